/*
 * Decodes every card picture and the board's own pictures from one folder, and hands out smoothly
 * scaled copies kept in a cache. load stops at the first picture that will not decode and returns
 * its message, leaving loaded_ as it was. It empties the cache only once every picture is read.
 * at_size finds copies by the picture's cache key and the target size, and empties the whole cache
 * once it holds kScaledCopiesKept copies.
 */
#include "ui/pictures.h"

#include <QDir>
#include <QImage>
#include <QImageReader>

#include "ui/text.h"

namespace zarnith::ui {

namespace {

// Enough scaled copies for every box of a few window sizes; a resize that
// goes past it starts the collection afresh.
constexpr int kScaledCopiesKept = 600;

// An empty text means success; on failure `out` is left untouched and the message names the native
// path and the reader's reason.
QString read_picture(const QDir& folder, const QString& file, QPixmap& out) {
  const QString path = folder.filePath(file);
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) {
    return QStringLiteral("Cannot load the picture %1: %2")
        .arg(QDir::toNativeSeparators(path), reader.errorString());
  }
  out = QPixmap::fromImage(image);
  return {};
}

}  // namespace

QString PictureStore::load(const QString& folder) {
  const QDir dir(folder);
  for (int id = 0; id < kCardCount; ++id) {
    const QString file = to_qstring(zarnith::card(static_cast<CardId>(id)).name) + ".jpg";
    if (QString error = read_picture(dir, file, cards_[static_cast<std::size_t>(id)]);
        !error.isEmpty()) {
      return error;
    }
  }
  for (auto [file, target] :
       {std::pair{kBackgroundFile, &background_}, std::pair{kWhiteFile, &white_},
        std::pair{kContinueFile, &continue_face_}}) {
    if (QString error = read_picture(dir, QString::fromLatin1(file), *target); !error.isEmpty()) {
      return error;
    }
  }
  // The pictures just read are new pixmaps, so copies scaled from the old ones could never be
  // found again and would only take room.
  scaled_.clear();
  loaded_ = true;
  return {};
}

QPixmap PictureStore::at_size(const QPixmap& picture, QSize size) const {
  // A null picture or an empty size gives a null pixmap; a picture already at the size is handed
  // back as it is and not cached.
  if (picture.isNull() || size.isEmpty()) return {};
  if (picture.size() == size) return picture;
  const QString key =
      QStringLiteral("%1/%2x%3").arg(picture.cacheKey()).arg(size.width()).arg(size.height());
  if (auto it = scaled_.constFind(key); it != scaled_.constEnd()) return *it;
  if (scaled_.size() >= kScaledCopiesKept) scaled_.clear();
  const QPixmap scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled_.insert(key, scaled);
  return scaled;
}

}  // namespace zarnith::ui
