// Every picture the board shows, decoded once at start-up and shared by the
// board and its pile viewer. A picture is drawn at the size it takes on the
// screen, scaled from the decoded original, so it stays crisp at any window
// size; the scaled copies are kept until the sizes change.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>

#include "cards/card_table.h"

namespace zarnith::ui {

class PictureStore {
 public:
  // Decodes the 53 card pictures (<name>.jpg) and the board's own three from
  // `folder`. Returns an empty text, or the reason start-up cannot go on,
  // naming the file.
  QString load(const QString& folder);
  bool loaded() const { return loaded_; }

  const QPixmap& card(CardId id) const { return cards_[static_cast<std::size_t>(id)]; }
  const QPixmap& background() const { return background_; }
  const QPixmap& white() const { return white_; }
  const QPixmap& continue_face() const { return continue_face_; }

  // `picture` scaled smoothly to `size` device pixels.
  QPixmap at_size(const QPixmap& picture, QSize size) const;

  // File names of the board's own pictures, beside the card pictures.
  static constexpr const char* kBackgroundFile = "board-background.jpg";
  static constexpr const char* kWhiteFile = "board-white.jpg";
  static constexpr const char* kContinueFile = "board-continue.png";

 private:
  std::array<QPixmap, kCardCount> cards_;
  QPixmap background_, white_, continue_face_;
  bool loaded_ = false;
  mutable QHash<QString, QPixmap> scaled_;
};

}  // namespace zarnith::ui
