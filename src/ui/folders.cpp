#include "ui/folders.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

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
    // A folder named that is not there yet is made, its parents with it, as
    // any program that is told where to write does.
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(path).toStdString(), error);
    if (!QFileInfo(path).isDir()) {
      const QString why = error ? QString::fromLocal8Bit(error.message())
                                : QStringLiteral("something else is in its place");
      return {path, QStringLiteral("the data folder \"%1\" cannot be created (%2)").arg(path, why),
              false};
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

namespace {

// What stands under the lock's name before the lock is taken.
struct LockFound {
  enum { free, held, refused } state = free;
  // Why a refused lock cannot be taken over, in words that follow its name.
  QString why;
};

QString system_error() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Only a lock made by an earlier window is ever opened: a link (which may
// lead to a device that never ends), a pipe (whose open waits for a writer
// for ever) or an empty folder holds no window's lock and goes unopened.
LockFound clear_what_is_no_lock(const QByteArray& path, mode_t mode) {
  if (S_ISDIR(mode)) {
    if (::rmdir(path.constData()) == 0) return {};
    return {LockFound::refused, QStringLiteral("is a folder")};
  }
  if (::unlink(path.constData()) == 0 || errno == ENOENT) return {};
  return {LockFound::refused,
          QStringLiteral("is not a file and cannot be removed (%1)").arg(system_error())};
}

// Whether the process a lock's first line names is running.
bool names_a_running_process(int fd) {
  char text[64] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return false;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  if (end == text || *end != '\n' || pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A window holds its lock file under the system's own lock for as long as
// it runs (and no longer: the system lets go of it when the process ends,
// however it ends). A lock file nobody holds so is what a window killed or a
// power cut left behind, whatever it holds (a power cut between making and
// filling it leaves it empty): it is taken over. Where the file system has
// no such locks, the process its first line names decides.
LockFound take_over_what_nobody_holds(const QByteArray& path) {
  struct stat found {};
  if (::lstat(path.constData(), &found) != 0) {
    if (errno == ENOENT) return {};
    return {LockFound::refused, QStringLiteral("cannot be read (%1)").arg(system_error())};
  }
  if (!S_ISREG(found.st_mode)) return clear_what_is_no_lock(path, found.st_mode);
  const int fd =
      ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return {LockFound::refused, QStringLiteral("cannot be read (%1)").arg(system_error())};
  }
  LockFound result;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK || names_a_running_process(fd)) result.state = LockFound::held;
  }
  // Only the very file looked at goes, never one a window that started
  // meanwhile has just made.
  struct stat opened {};
  struct stat now {};
  if (result.state == LockFound::free && ::fstat(fd, &opened) == 0 &&
      ::lstat(path.constData(), &now) == 0 && opened.st_ino == now.st_ino &&
      opened.st_dev == now.st_dev) {
    ::unlink(path.constData());
  }
  ::close(fd);
  return result;
}

}  // namespace

DataFolderLock lock_data_folder(const QString& folder) {
  DataFolderLock taken;
  const QString path = QDir(folder).filePath(QLatin1String(kLockFileName));
  const LockFound found = take_over_what_nobody_holds(QFile::encodeName(path));
  if (found.state == LockFound::held) {
    taken.held_elsewhere = true;
    return taken;
  }
  if (found.state == LockFound::refused) {
    taken.problem =
        QStringLiteral("the data folder \"%1\" cannot be locked: its lock file \"%2\" %3")
            .arg(folder, path, found.why);
    return taken;
  }
  auto lock = std::make_unique<QLockFile>(path);
  // What is left of a window that is gone has been cleared above: a lock
  // found now is another window's, made this very moment.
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
