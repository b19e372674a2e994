// The computer's activity area, over the center row while a computer seat's
// turn is shown: what it played and used, bought and defeated, one column
// each, under a caption, on a white backdrop; and the end of the game, on
// the same backdrop.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <vector>

#include "engine/board_shown.h"
#include "ui/card_zones.h"

class QLabel;

namespace zarnith::ui {

class BoardCanvas;
class PictureBox;
class PictureStore;

class ActivityArea : public QObject {
  Q_OBJECT
 public:
  // The columns are the activity zones of `zones`.
  ActivityArea(BoardCanvas& canvas, const PictureStore& pictures, CardZones& zones,
               QObject* parent);

  // The area's controls, each made at its layer of the board: the backdrop
  // in front of the resources it covers, the captions with the board's
  // other captions, the end of the game in front of the scoreboard.
  void build_backdrop();
  void build_captions();
  void build_result();
  // Start-up: the backdrop's picture, and the end-of-game text on it.
  void lay_out();
  void show_pictures();

  // Opens the area on the turn of the seat named; true when it was closed
  // until now.
  bool open(const QString& seat_name);
  // A card in a column, marked or not. A construct used after it was played
  // in the same turn, or used again, is told on the card already shown, so
  // that no card stands twice in the played column.
  void add(Zone column, CardId card, const QString& mark);
  // Closes the area and empties its columns.
  void close();
  // The end of the game, over the area.
  void show_result(const QString& text);
  void hide_result();

  // What the area shows, for the board read back.
  void describe(BoardShown& shown) const;
  // The backdrop stands while the area is open, and behind the end of the
  // game.
  bool backdrop_shown() const;

 private:
  BoardCanvas& canvas_;
  const PictureStore& pictures_;
  CardZones& zones_;
  PictureBox* backdrop_ = nullptr;
  QLabel* played_caption_ = nullptr;
  QLabel* bought_caption_ = nullptr;
  QLabel* result_ = nullptr;
  // What each column was told, in order, as the board reads it back: the
  // columns draw a card used after its play on the card played.
  std::array<std::vector<ActivityEntry>, 3> entries_;
  // The text of the end of the game, as the game wrote it.
  QString result_text_;
};

}  // namespace zarnith::ui
