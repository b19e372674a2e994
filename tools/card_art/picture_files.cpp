/*
 * Writes the card, board and icon pictures to disk, and keeps a sha256 list beside the card and
 * board pictures so a later run can tell which ones to draw again. all_pictures lists each file
 * with its renderer and format. draw_pictures walks that list and asks a predicate whether to draw
 * each picture. It saves through save, records the checksum read back from disk, and rewrites the
 * list at the end. write_pictures draws everything, repair_pictures draws only what the list does
 * not vouch for, and pictures_intact runs the same check without drawing anything. Icons and the
 * contact sheet go through save but not the list.
 */
#include "picture_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <functional>
#include <map>
#include <vector>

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
  // QSaveFile writes to a temporary file and replaces `path` only on commit, so every return
  // before a successful commit leaves the earlier file in place.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QString("cannot write %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
  }
  QImageWriter writer(&file, format);
  // A quality of -1 leaves the writer's default; the PNG callers pass none.
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) {
    // Cancelling makes the QSaveFile discard its temporary file instead of replacing the old
    // picture with a partial one.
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
  // The name is converted from its UTF-8 bytes using the view's length, so the view need not end
  // in a null.
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + ".jpg";
}

namespace {

struct Picture {
  QString file;
  std::function<QImage()> render;
  const char* format;
};

// Every picture the game reads, with how to draw it.
std::vector<Picture> all_pictures() {
  std::vector<Picture> pictures;
  for (CardId id = 0; id < kCardCount; ++id) {
    // Each lambda captures id by value, so it renders its own card when it is called later. Cards
    // come first, in id order, followed by the three board pictures.
    pictures.push_back({card_file_name(id), [id] { return render_card(id); }, "jpg"});
  }
  pictures.push_back({kBackgroundFile, render_background, "jpg"});
  pictures.push_back({kWhiteFile, render_white, "jpg"});
  pictures.push_back({kContinueFile, render_continue, "png"});
  return pictures;
}

QString checksum_of(const QString& path) {
  QFile file(path);
  // A file that is missing or unreadable gives an empty checksum. That never equals a sum from
  // read_list, which keeps only lines with text before the gap.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

// The list of what was written: "<sha256>  <file>" a line, as sha256sum writes it.
std::map<QString, QString> read_list(const QDir& dir) {
  std::map<QString, QString> sums;
  QFile file(dir.filePath(kPictureListFile));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return sums;
  while (!file.atEnd()) {
    QString line = QString::fromUtf8(file.readLine());
    if (line.endsWith('\n')) line.chop(1);
    // Worked: "ab12…  board-white.jpg" splits at the first double space into key "board-white.jpg"
    // and sum "ab12…". A line with no double space, or one that starts with it, is skipped. A
    // later line for the same file overwrites an earlier one.
    const qsizetype gap = line.indexOf(QStringLiteral("  "));
    if (gap > 0) sums[line.mid(gap + 2)] = line.left(gap);
  }
  return sums;
}

QString write_list(const QDir& dir, const std::map<QString, QString>& sums) {
  QSaveFile file(dir.filePath(kPictureListFile));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
    return QString("cannot write %1: %2")
        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
  }
  // std::map iterates in file-name order, so the same sums always produce the same list file.
  for (const auto& [name, sum] : sums) file.write((sum + "  " + name + "\n").toUtf8());
  if (!file.commit()) {
    return QString("cannot write %1: %2")
        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
  }
  return {};
}

// Draws the pictures that `redraw` picks, and brings the list up to date.
QString draw_pictures(
    const QString& folder,
    const std::function<bool(const Picture&, const QString&, const QString&)>& redraw,
    QStringList* drawn) {
  const QDir dir(folder);
  if (!dir.mkpath(".")) {
    return QString("cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
  }
  // A missing or unreadable list gives an empty map, and then no picture has a recorded sum.
  std::map<QString, QString> sums = read_list(dir);
  for (const Picture& picture : all_pictures()) {
    const QString path = dir.filePath(picture.file);
    // Looking up sums[picture.file] inserts an empty sum for a file the list lacks. The repair
    // predicate takes that empty sum as a reason to draw the picture.
    if (!redraw(picture, path, sums[picture.file])) continue;
    const QString error = save(picture.render(), path, picture.format, kJpegQuality);
    // Returning here skips write_list, so pictures already drawn in this run keep their old sums
    // in the list. A later repair therefore sees them as changed and draws them again.
    if (!error.isEmpty()) return error;
    // The sum is read back from the committed file, so it covers exactly the bytes on disk.
    sums[picture.file] = checksum_of(path);
    if (drawn != nullptr) *drawn << picture.file;
  }
  // The list is rewritten even when nothing was drawn, and entries for files outside all_pictures
  // are carried over unchanged.
  return write_list(dir, sums);
}

}  // namespace

QString write_pictures(const QString& folder) {
  return draw_pictures(
      folder, [](const Picture&, const QString&, const QString&) { return true; }, nullptr);
}

bool pictures_intact(const QString& folder) {
  const QDir dir(folder);
  const std::map<QString, QString> sums = read_list(dir);
  for (const Picture& picture : all_pictures()) {
    const auto written = sums.find(picture.file);
    // Stops at the first picture that is unlisted, unreadable or changed. Extra entries in the
    // list are never looked at.
    if (written == sums.end() || checksum_of(dir.filePath(picture.file)) != written->second) {
      return false;
    }
  }
  return true;
}

QString repair_pictures(const QString& folder, QStringList& redrawn) {
  // A picture is taken as drawn when its bytes are still the ones written; a missing picture, a
  // damaged one, or one the list does not know is drawn again.
  return draw_pictures(
      folder,
      [](const Picture&, const QString& path, const QString& written) {
        // An empty `written` means the list had no entry for this file.
        return written.isEmpty() || checksum_of(path) != written;
      },
      &redrawn);
}

QString write_icons(const QString& folder) {
  for (const int size : kIconSizes) {
    // Worked: folder "icons" and size 48 give "icons/48x48/apps".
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
  // Ceiling division: 53 cards give (53 + 8) / 9 = 6 rows, so the sheet is 12 + 9 × 245 = 2217 by
  // 12 + 6 × 340 = 2052 pixels.
  const int rows = (kCardCount + kColumns - 1) / kColumns;
  QImage sheet(kGap + kColumns * (cell.width() + kGap), kGap + rows * (cell.height() + kGap),
               QImage::Format_RGB32);
  sheet.fill(QColor(0x30, 0x30, 0x30));
  QPainter p(&sheet);
  for (CardId id = 0; id < kCardCount; ++id) {
    const QImage small =
        render_card(id).scaled(cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // id % kColumns picks the column and id / kColumns picks the row, each step being a cell plus
    // one gap.
    p.drawImage(kGap + (id % kColumns) * (cell.width() + kGap),
                kGap + (id / kColumns) * (cell.height() + kGap), small);
  }
  // The painter is ended before the image is saved, so every drawing on the sheet has finished.
  p.end();
  const QFileInfo info(file);
  // Unlike write_pictures, this does not create the folder; it refuses when the folder is absent,
  // after the sheet has already been drawn.
  if (!info.absoluteDir().exists()) {
    return QString("cannot write %1: the folder does not exist")
        .arg(QDir::toNativeSeparators(file));
  }
  return save(sheet, file, "png");
}

}  // namespace zarnith::art
