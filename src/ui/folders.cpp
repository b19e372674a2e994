#include "ui/folders.h"

#include <QDir>
#include <QFileInfo>

namespace zarnith::ui {

namespace {

// An installation's pictures, as a path from the folder of its programs;
// the build derives it from the install layout.
constexpr const char* kInstalledImages = ZARNITH_IMAGES_FROM_PROGRAM;
constexpr const char* kImagesBeside = "images";

// $XDG_DATA_HOME/zarnith, or ~/.local/share/zarnith when it is unset or not
// absolute, as the desktop's rules ask (Qt takes a relative one as it is,
// which would scatter the files into whatever folder the game started in).
QString user_data_folder() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (!QDir::isAbsolutePath(base)) {
    const QString home = QDir::homePath();
    if (home.isEmpty() || home == QDir::rootPath()) return {};
    base = QDir(home).filePath(QStringLiteral(".local/share"));
  }
  return QDir(base).filePath(QStringLiteral("zarnith"));
}

DataFolder writable_or_why(const QString& path) {
  if (QFileInfo(path).isWritable()) return {path, {}};
  return {path, QStringLiteral("the data folder \"%1\" cannot be written").arg(path)};
}

}  // namespace

QString default_images_folder(const QString& program_folder) {
  const QDir program(program_folder);
  if (program.exists(QLatin1String(kImagesBeside))) {
    return program.filePath(QLatin1String(kImagesBeside));
  }
  return QDir::cleanPath(program.filePath(QLatin1String(kInstalledImages)));
}

ProgramFolder ProgramFolder::of(const QString& path) {
  const QFileInfo info(path);
  return {QDir(path).absolutePath(), QDir(path).exists(QLatin1String(kImagesBeside)),
          info.isDir() && info.isWritable()};
}

DataFolder choose_data_folder(const ProgramFolder& program, const QString& chosen) {
  if (!chosen.isEmpty()) {
    const QString path = QDir(chosen).absolutePath();
    if (!QFileInfo(path).isDir()) {
      return {path, QStringLiteral("the data folder \"%1\" does not exist").arg(path), false};
    }
    return writable_or_why(path);
  }
  if (program.holds_pictures && program.writable) return {program.path, {}};

  const QString path = user_data_folder();
  if (path.isEmpty()) {
    return {path, QStringLiteral("there is no home folder to keep the settings and turns in"),
            false};
  }
  if (!QDir().mkpath(path)) {
    return {path, QStringLiteral("the data folder \"%1\" cannot be created").arg(path), false};
  }
  return writable_or_why(path);
}

DataFolderLock lock_data_folder(const QString& folder) {
  DataFolderLock taken;
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QLatin1String(kLockFileName)));
  // Only a lock whose process is gone is stale: a window left open for
  // days still holds its folder.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    taken.lock = std::move(lock);
    return taken;
  }
  if (lock->error() == QLockFile::LockFailedError) {
    taken.held_elsewhere = true;
    return taken;
  }
  taken.problem = QStringLiteral(
                      "the data folder \"%1\" cannot be written (its lock file %2 "
                      "cannot be made)")
                      .arg(folder, QLatin1String(kLockFileName));
  return taken;
}

QString folder_in_use_text(const QString& folder) {
  return QStringLiteral(
             "Another Zarnith window is using the data folder \"%1\". This one opens "
             "nothing, so that neither loses the other's game: close the other "
             "window first, or start this one with --data-dir and a folder of its "
             "own.")
      .arg(folder);
}

}  // namespace zarnith::ui
