// Keyboard play: where the keyboard stands on the board, and what Enter does
// there. The board's areas (the person's hand, played cards and constructs,
// the center row, the stock, the buttons, the scoreboard's pile numbers, the
// pile viewer and the log) are visited in turn with Tab and Shift+Tab, their
// items with the arrow keys; Enter does what a click on the item does, by
// the very same path a click takes, and Esc declines a pending choice or
// closes the pile viewer. A ring drawn around the item shows where the
// keyboard stands, in a shape that needs no colour to be seen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <vector>

#include "state/action_mode.h"
#include "ui/focus_ring.h"

class QKeyEvent;

namespace zarnith::ui {

class BoardWindow;
class InputController;

class BoardFocus : public QObject {
  Q_OBJECT
 public:
  enum class Area { hand, played, constructs, center, stock, buttons, piles, viewer, log };

  BoardFocus(BoardWindow& board, InputController& input);

  // A key pressed on the board or in the pile viewer: true when it was one
  // of keyboard play's (Tab, the arrows, Enter, Esc) and has been handled.
  bool key_pressed(const QKeyEvent& event);
  // The board's window and the pile viewer's.
  bool takes_keys_of(const QWidget& w) const;

  // Where the keyboard stands: an area and a place in it; null when the
  // area has nothing in it.
  Area area() const { return area_; }
  QWidget* current() const;
  // Puts the keyboard on an area's item (clamped to the area).
  void go_to(Area area, int index = 0);

  // The board was redrawn: the place is kept where it still makes sense, or
  // moved where the person is now asked to act.
  void board_changed();

 protected:
  // A board made larger or smaller moves its items: the ring follows.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QWidget*> items(Area area) const;
  void move_area(int step);
  void move_within(int step);
  void activate();
  void escape();
  void show_focus();
  // Where the keyboard starts when the game comes to the person.
  Area start_area() const;
  // Puts the keyboard on the first offer a pending choice would take; false
  // when no such choice is pending or no offer would do.
  bool go_to_accepted_offer();
  QRect visible_part(QWidget* item) const;
  // The board's texts the ring around `outline` would cross, `item`'s own
  // left out, in the window's pixels.
  std::vector<QRect> texts_crossed(const QRect& outline, const QWidget* item) const;
  // Keys go to the window the ring is in, when they went to the board's or
  // the viewer's before.
  void follow_with_keys(QWidget* window);

  BoardWindow& board_;
  InputController& input_;
  FocusRing* ring_ = nullptr;
  QPointer<FocusRing> viewer_ring_;
  Area area_ = Area::hand;
  int index_ = 0;
  // The pile number the viewer was opened from, where Esc comes back to.
  int pile_index_ = -1;
  // What the game asked of the person when the place was last chosen.
  ActionMode mode_ = ActionMode::review;
  int player_ = -1;
  // A modal box stands over the board: it has the keys, and no ring shows.
  bool blocked_ = false;
};

}  // namespace zarnith::ui
