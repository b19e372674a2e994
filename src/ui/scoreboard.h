// The scoreboard: a row for each seat in play with its name, a computer
// seat's level under it, the sizes of its hand, discard pile, deck and
// constructs, and its Honor; the seat to move in red, with a pointer. A click on a pile's
// number asks for that pile in the viewer.
#pragma once

#include <QObject>
#include <array>

#include "engine/board_shown.h"

class QLabel;

namespace zarnith {
struct Game;
}

namespace zarnith::ui {

class BoardCanvas;
class NameLabel;
struct FontSpec;

inline constexpr int kScoreRows = 4;

class Scoreboard : public QObject {
  Q_OBJECT
 public:
  // Makes the headings and the rows on the canvas.
  Scoreboard(BoardCanvas& canvas, QObject* parent);

  // Rows for the seats in play only; no level for the person's seat.
  void show_rows(int player_count, int person_seat);
  void show(const Game& g);

 signals:
  void pile_clicked(int seat, PileKind kind);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    NameLabel* name;
    QLabel* hand;
    QLabel* discard;
    QLabel* deck;
    QLabel* constructs;
    QLabel* honor;
    // A computer seat's level, under its name; hidden for the person's seat.
    QLabel* level;
    // The pointer left of the name of the seat to play: the row's red says
    // the same to those who tell red from black.
    QLabel* turn;
    std::array<QLabel*, 6> all() const;
  };

  void build_headings();
  void build_row(int r, const FontSpec& number_font);
  void paint_row(const Row& row, const QColor& colour);

  BoardCanvas& canvas_;
  std::array<Row, kScoreRows> rows_{};
};

}  // namespace zarnith::ui
