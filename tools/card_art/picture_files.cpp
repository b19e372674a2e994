#include "picture_files.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include "board_pictures.h"
#include "card_painter.h"
#include "icon.h"

namespace zarnith::art {
namespace {

// High enough that the small print of the rule texts shows no ringing.
constexpr int kJpegQuality = 95;

// Through a save file, so that a failed write leaves the picture that was there before rather
// than half a new one.
QString save(const QImage& image, const QString& path, const char* format, int quality = -1) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QString("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
  }
  QImageWriter writer(&file, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) {
    file.cancelWriting();
    return QString("cannot write %1: %2").arg(QDir::toNativeSeparators(path), writer.errorString());
  }
  if (!file.commit()) {
    return QString("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
  }
  return {};
}

}  // namespace

QString card_file_name(CardId id) {
  const std::string_view name = card(id).name;
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + ".jpg";
}

QString write_pictures(const QString& folder) {
  const QDir dir(folder);
  if (!dir.mkpath(".")) {
    return QString("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
  }
  for (CardId id = 0; id < kCardCount; ++id) {
    const QString error =
        save(render_card(id), dir.filePath(card_file_name(id)), "jpg", kJpegQuality);
    if (!error.isEmpty()) return error;
  }
  struct Board {
    const char* file;
    QImage image;
    const char* format;
  };
  const Board board[] = {{kBackgroundFile, render_background(), "jpg"},
                         {kWhiteFile, render_white(), "jpg"},
                         {kContinueFile, render_continue(), "png"}};
  for (const Board& b : board) {
    const QString error = save(b.image, dir.filePath(b.file), b.format, kJpegQuality);
    if (!error.isEmpty()) return error;
  }
  return {};
}

QString write_icons(const QString& folder) {
  for (const int size : kIconSizes) {
    const QString apps = QString("%1/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(apps)) {
      return QString("cannot create the folder %1").arg(QDir::toNativeSeparators(apps));
    }
    const QString error = save(render_icon(size), QDir(apps).filePath("zarnith.png"), "png");
    if (!error.isEmpty()) return error;
  }
  return {};
}

QString write_contact_sheet(const QString& file) {
  // The detail view's size, nine to a row.
  const QSize cell(233, 328);
  constexpr int kColumns = 9;
  constexpr int kGap = 12;
  const int rows = (kCardCount + kColumns - 1) / kColumns;
  QImage sheet(kGap + kColumns * (cell.width() + kGap), kGap + rows * (cell.height() + kGap),
               QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x30, 0x30));
  QPainter p(&sheet);
  for (CardId id = 0; id < kCardCount; ++id) {
    const QImage small =
        render_card(id).scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    p.drawImage(kGap + (id % kColumns) * (cell.width() + kGap),
                kGap + (id / kColumns) * (cell.height() + kGap), small);
  }
  p.end();
  const QFileInfo info(file);
  if (!info.absoluteDir().exists()) {
    return QString("cannot write %1: the folder does not exist")
        .arg(QDir::toNativeSeparators(file));
  }
  return save(sheet, file, "png");
}

}  // namespace zarnith::art
