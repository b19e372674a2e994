// What a screen reader reads on the board: every card box named by its card
// and where it lies ("Novice, your hand, 1 of 5"; "Fiendbane, center row,
// costs 4 Runes") with its rule text for a description, every counter and
// score cell named with what it counts, the buttons, the prompt, the status
// line and the log. Names are set only when they change, and a change of a
// name reaches the screen reader as an event of its own.
#pragma once

#include <QObject>
#include <QString>

#include "cards/card_table.h"

class QWidget;

namespace zarnith::ui {

class BoardWindow;
class InputController;

// A card's name and what taking it asks: "costs 4 Runes" for a hero or a
// construct, "defeat with 3 Power" for a monster.
QString card_price(CardId card);

class AccessibleNames : public QObject {
  Q_OBJECT
 public:
  AccessibleNames(BoardWindow& board, InputController& input);

  // Names everything the board shows now.
  void name_all();

 private:
  void name_cards();
  void name_offer();
  void name_counters();
  void name_scoreboard();
  void name_viewer();
  // The log's newest line is its description: a computer's action, as it
  // happens, reaches the screen reader.
  void tell_last_line();

  BoardWindow& board_;
};

// Sets a widget's accessible name (and description) when they differ.
void set_accessible(QWidget* w, const QString& name, const QString& description = {});

}  // namespace zarnith::ui
