/*
 * Keeps a keyboard focus over the board window and its pile viewer: the board is split into areas,
 * Tab and Shift+Tab step between areas that hold something, the arrows go round inside one, Enter
 * clicks the item and Esc declines, closes the viewer or explains. The focus is only an area and
 * an index; each area's items are read anew from the widgets shown every time, so the index is
 * clamped to whatever the area holds now. show_focus draws the ring, moves the real focus and
 * shows the card's details. board_changed runs after each change of the input controller, each
 * click or Esc here and each unblocking of the window; it keeps the place, or on a new mode or
 * seat picks where to start.
 */
#include "ui/board_focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <array>

#include "engine/refusals.h"
#include "state/game.h"
#include "ui/board_view.h"
#include "ui/board_window.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/input_controller.h"
#include "ui/pile_viewer.h"
#include "ui/scoreboard.h"

namespace zarnith::ui {

namespace {

// The order Tab walks through the areas; Shift+Tab walks it backwards, and both wrap from one end
// to the other.
constexpr std::array kAreas{
    BoardFocus::Area::hand,   BoardFocus::Area::played, BoardFocus::Area::constructs,
    BoardFocus::Area::center, BoardFocus::Area::stock,  BoardFocus::Area::buttons,
    BoardFocus::Area::piles,  BoardFocus::Area::viewer, BoardFocus::Area::log};

// A scoreboard number's object name is its family, an underscore and the seat, as in "seatDeck_2"
// for the deck count of seat 2.
struct PileNumber {
  const char* family;
  PileKind kind;
};
// The scoreboard's numbers that open a pile, in the order of its columns.
constexpr std::array<PileNumber, 4> kPileNumbers{{{"seatHand", PileKind::hand},
                                                  {"seatDiscard", PileKind::discard},
                                                  {"seatDeck", PileKind::deck},
                                                  {"seatConstructs", PileKind::constructs}}};

// Where a label's text is drawn, in its own pixels.
QRect text_rect(const QLabel& label) {
  // Alignment and word wrap are passed on, so the measured box matches where the label lays out
  // its text inside its contents.
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  return label.fontMetrics().boundingRect(label.contentsRect(), flags, label.text());
}

// True for a widget that would show with its window, even while that window is hidden; null counts
// as not shown.
bool shown_in_window(const QWidget* w) { return w != nullptr && w->isVisibleTo(w->window()); }

// A choice that may be declined, by the button that the prompt shows.
bool may_decline(ActionMode m) {
  return m == ActionMode::banish_hand_or_discard || m == ActionMode::banish_center ||
         m == ActionMode::flawed_horror;
}

// Any mode but these three is a question put to the seat on turn.
bool is_choice(ActionMode m) {
  return m != ActionMode::action && m != ActionMode::waiting && m != ActionMode::review;
}

}  // namespace

// --- The focus model.

BoardFocus::BoardFocus(BoardWindow& board, InputController& input)
    : QObject(&board), board_(board), input_(input) {
  setObjectName(QStringLiteral("boardFocus"));
  // The board's ring belongs to the board; the viewer gets a ring of its own once the focus first
  // goes there.
  ring_ = new FocusRing(&board_);
  connect(&input_, &InputController::changed, this, &BoardFocus::board_changed);
  // The canvas is watched for its resizes, the board for being blocked and unblocked by a box.
  board_.canvas().installEventFilter(this);
  board_.installEventFilter(this);
}

bool BoardFocus::eventFilter(QObject* watched, QEvent* event) {
  // A box over the board (a question, a message) has the keys while it is
  // open, and the board behind it may be half way through a change: no ring
  // says otherwise. It comes back where the board stands once the box goes.
  if (watched == &board_ && event->type() == QEvent::WindowBlocked) {
    blocked_ = true;
    ring_->hide();
    if (viewer_ring_) viewer_ring_->hide();
  } else if (watched == &board_ && event->type() == QEvent::WindowUnblocked) {
    blocked_ = false;
    QTimer::singleShot(0, this, [this] { board_changed(); });
  }
  // Events are only watched here, never eaten: each goes on to its target.
  if (watched == &board_) return QObject::eventFilter(watched, event);
  // The canvas places its items once the event has reached it: the ring
  // follows after that. The first such event comes as the window opens,
  // before the ring shows: it follows that one too.
  if (event->type() == QEvent::Resize && !ring_->isHidden()) {
    QTimer::singleShot(0, this, [this] { show_focus(); });
  }
  return QObject::eventFilter(watched, event);
}

// The area's items in the order the keys go through them; an empty list means the area is skipped
// by Tab.
std::vector<QWidget*> BoardFocus::items(Area area) const {
  std::vector<QWidget*> out;
  BoardView& view = board_.view();
  const auto zone = [&](Zone z) {
    for (int i = 0; i < view.zone_size(z); ++i) {
      QWidget* box = view.zone_box(z, i);
      // A zone's list ends at its first box not shown, even if later boxes show.
      if (!shown_in_window(box)) break;
      out.push_back(box);
    }
  };
  const auto offers = [&](int first, int last) {
    for (int slot = first; slot <= last; ++slot) {
      QWidget* box = view.offer_box(slot);
      if (shown_in_window(box)) out.push_back(box);
    }
  };
  switch (area) {
    case Area::hand:
      zone(Zone::hand);
      break;
    case Area::played:
      zone(Zone::played);
      break;
    case Area::constructs:
      zone(Zone::constructs);
      break;
    case Area::center:
      offers(0, kCenterRowSlots - 1);
      break;
    case Area::stock:
      offers(kStockRuneweaverSlot, kStockImpSlot);
      break;
    case Area::buttons:
      for (QWidget* w : {view.done_button(), static_cast<QWidget*>(view.continue_button()),
                         board_.findChild<QWidget*>(QStringLiteral("whyButton")),
                         board_.findChild<QWidget*>(QStringLiteral("whyNotLink"))}) {
        if (shown_in_window(w)) out.push_back(w);
      }
      break;
    case Area::piles: {
      const bool over = board_.game().action_mode == ActionMode::review;
      for (int seat = 0; seat < kScoreRows; ++seat) {
        for (const PileNumber& p : kPileNumbers) {
          // Outside review mode only the discard and constructs numbers open a pile; in review the
          // hand and deck numbers do too.
          const bool open = over || p.kind == PileKind::discard || p.kind == PileKind::constructs;
          auto* label = board_.findChild<QLabel*>(
              QStringLiteral("%1_%2").arg(QLatin1String(p.family)).arg(seat));
          if (open && shown_in_window(label)) out.push_back(label);
        }
      }
      break;
    }
    case Area::viewer:
      if (PileViewer* viewer = board_.viewer_if_made(); viewer != nullptr && viewer->isVisible()) {
        for (int i = 0; i < viewer->box_count(); ++i) {
          CardBox* box = viewer->box(i);
          // The viewer's cards end at the first hidden box or one with a negative tag.
          if (box->isHidden() || box->tag() < 0) break;
          out.push_back(box);
        }
      }
      break;
    case Area::log:
      if (auto* log = board_.findChild<QWidget*>(QStringLiteral("logView"))) out.push_back(log);
      break;
  }
  return out;
}

QWidget* BoardFocus::current() const {
  const std::vector<QWidget*> all = items(area_);
  if (all.empty()) return nullptr;
  // The area may have shrunk since index_ was set: with index 5 and three items the focus is on
  // the last, item 2.
  return all[static_cast<std::size_t>(std::clamp(index_, 0, static_cast<int>(all.size()) - 1))];
}

void BoardFocus::go_to(Area area, int index) {
  area_ = area;
  const int n = static_cast<int>(items(area).size());
  // For an empty area n - 1 is -1, and std::max keeps the upper bound at 0 so the clamp's bounds
  // stay in order; current() then gives null and the ring hides.
  index_ = std::clamp(index, 0, std::max(0, n - 1));
  show_focus();
}

bool BoardFocus::takes_keys_of(const QWidget& w) const {
  const QWidget* window = w.window();
  return window == &board_ ||
         (window != nullptr && window == static_cast<QWidget*>(board_.viewer_if_made()));
}

bool BoardFocus::key_pressed(const QKeyEvent& event) {
  // Keys with Control, Alt or Meta are left to whoever handles them after; false means not handled
  // here.
  if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
    return false;
  }
  const bool shift = (event.modifiers() & Qt::ShiftModifier) != 0;
  switch (event.key()) {
    case Qt::Key_Tab:
      move_area(shift ? -1 : 1);
      return true;
    case Qt::Key_Backtab:
      move_area(-1);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
      // The log scrolls with its own keys.
      if (area_ == Area::log) return false;
      move_within(-1);
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (area_ == Area::log) return false;
      move_within(1);
      return true;
    case Qt::Key_Home:
    case Qt::Key_End:
      if (area_ == Area::log) return false;
      // End on an empty area asks for -1, which go_to clamps to 0.
      go_to(area_, event.key() == Qt::Key_Home ? 0 : static_cast<int>(items(area_).size()) - 1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      activate();
      return true;
    case Qt::Key_Escape:
      escape();
      return true;
    default:
      return false;
  }
}

// The next area that has something in it, all the way round if need be.
void BoardFocus::move_area(int step) {
  const int n = static_cast<int>(kAreas.size());
  int at = static_cast<int>(std::find(kAreas.begin(), kAreas.end(), area_) - kAreas.begin());
  for (int tried = 0; tried < n; ++tried) {
    // Adding n keeps the step from going negative: from the hand, at 0, a step of -1 gives (0 - 1
    // + 9) % 9 = 8, the log. After n tries with no area holding items the focus stays where it
    // was.
    at = (at + step + n) % n;
    const Area next = kAreas[static_cast<std::size_t>(at)];
    if (!items(next).empty()) {
      go_to(next, 0);
      return;
    }
  }
}

// Within an area the keys go round from the last item to the first.
void BoardFocus::move_within(int step) {
  const int n = static_cast<int>(items(area_).size());
  if (n == 0) {
    // An area emptied under the focus hands it on to the next area that has items.
    move_area(1);
    return;
  }
  // With four items and the focus on the last, a step of 1 gives (3 + 1 + 4) % 4 = 0, the first.
  go_to(area_, (std::clamp(index_, 0, n - 1) + step + n) % n);
}

// What a click on the item does, by the path the click takes.
void BoardFocus::activate() {
  QWidget* w = current();
  if (w == nullptr) return;
  if (auto* card = qobject_cast<CardBox*>(w)) {
    card->click();
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->click();
  } else if (area_ == Area::piles) {
    const QString name = w->objectName();
    // The seat is the text after the underscore: "seatHand_1" gives 1.
    const int seat = name.section(QLatin1Char('_'), 1).toInt();
    for (const PileNumber& p : kPileNumbers) {
      if (name.startsWith(QLatin1String(p.family) + QLatin1Char('_'))) {
        input_.click_seat_pile(seat, p.kind);
      }
    }
    // The pile opened: the keys go on to its cards, and Esc comes back here.
    if (!items(Area::viewer).empty()) {
      // The pile's number is kept so that Esc in the viewer comes back to it.
      pile_index_ = index_;
      go_to(Area::viewer, 0);
    }
  }
  // The click may have left the game as it was: the ring stays in view.
  board_changed();
}

void BoardFocus::escape() {
  const Game& g = board_.game();
  QWidget* done = board_.view().done_button();
  PileViewer* viewer = board_.viewer_if_made();
  // Declining comes before closing the viewer: a declinable choice may be asked while the viewer
  // is open.
  if (may_decline(g.action_mode) && shown_in_window(done)) {
    static_cast<QAbstractButton*>(done)->click();
  } else if (viewer != nullptr && viewer->isVisible()) {
    viewer->close();
    // The keys go back to the board once the viewer has closed.
    board_.activateWindow();
    if (area_ == Area::viewer && pile_index_ >= 0) {
      area_ = Area::piles;
      index_ = pile_index_;
    }
  } else if (is_choice(g.action_mode) && is_human(g, g.current_player)) {
    board_.show_status(
        QStringLiteral("This choice cannot be declined: pick one of the cards the prompt names."));
  }
  board_changed();
}

BoardFocus::Area BoardFocus::start_area() const {
  const Game& g = board_.game();
  const auto first_with_items = [this](std::initializer_list<Area> areas) {
    for (Area a : areas) {
      if (!items(a).empty()) return a;
    }
    // With nothing anywhere in the list, the focus starts on the log.
    return Area::log;
  };
  switch (g.action_mode) {
    case ActionMode::action:
      return first_with_items({Area::hand, Area::center, Area::buttons});
    case ActionMode::waiting:
      return first_with_items({Area::buttons});
    case ActionMode::review:
      return first_with_items({Area::piles});
    case ActionMode::banish_center:
    case ActionMode::free_monster:
    case ActionMode::free_hero:
    case ActionMode::herald_of_ruin:
      return first_with_items({Area::center, Area::stock, Area::buttons});
    case ActionMode::banish_hand:
    case ActionMode::archive_keeper:
    case ActionMode::banish_hand_or_discard:
      return first_with_items({Area::hand, Area::viewer, Area::buttons});
    case ActionMode::flawed_horror:
      return first_with_items({Area::viewer, Area::buttons});
    case ActionMode::mirror_dancer:
      return first_with_items({Area::played, Area::buttons});
    case ActionMode::deep_kraken:
    case ActionMode::acid_spinner:
      return first_with_items({Area::constructs, Area::buttons});
    case ActionMode::acolyte_gain:
    case ActionMode::rod_half:
    case ActionMode::rod_trade:
      // Its box has the keys; the board waits behind it.
      return first_with_items({Area::hand, Area::buttons});
  }
  // A mode not named in the switch starts on the log.
  return Area::log;
}

void BoardFocus::board_changed() {
  const Game& g = board_.game();
  // A new mode or a new seat on turn is a new question; mode_ and player_ keep the last seen so
  // the next call can tell.
  const bool asked_anew = g.action_mode != mode_ || g.current_player != player_;
  mode_ = g.action_mode;
  player_ = g.current_player;
  if (asked_anew || items(area_).empty()) {
    // Only a new question jumps to an accepted offer; an area that merely emptied falls back to
    // the start area.
    if (asked_anew && go_to_accepted_offer()) return;
    Area start = start_area();
    go_to(start, 0);
    // Continue is where a finished computer turn waits.
    if (start == Area::buttons && g.action_mode == ActionMode::waiting) {
      const std::vector<QWidget*> buttons = items(Area::buttons);
      const auto at = std::find(buttons.begin(), buttons.end(),
                                static_cast<QWidget*>(board_.view().continue_button()));
      if (at != buttons.end()) go_to(start, static_cast<int>(at - buttons.begin()));
    }
    return;
  }
  // Same question, same area: the place is kept, re-clamped to the area's items and the ring
  // redrawn.
  go_to(area_, index_);
}

// A choice from the center row or the stock starts on the first card the
// rules would take, rather than on one they would refuse.
bool BoardFocus::go_to_accepted_offer() {
  const Game& g = board_.game();
  const ActionMode m = g.action_mode;
  if (!is_human(g, g.current_player) ||
      (m != ActionMode::free_monster && m != ActionMode::free_hero &&
       m != ActionMode::banish_center && m != ActionMode::herald_of_ruin)) {
    return false;
  }
  // The center row's slots come before the stock's, so a card the rules take in the center row
  // wins over one in the stock.
  for (int slot = 0; slot <= kStockImpSlot; ++slot) {
    QWidget* box = board_.view().offer_box(slot);
    // An empty refusal from center_click_refusal means the rules would take the card.
    if (!shown_in_window(box) || !center_click_refusal(g, slot).empty()) continue;
    const Area area = slot < kCenterRowSlots ? Area::center : Area::stock;
    const std::vector<QWidget*> all = items(area);
    const auto at = std::find(all.begin(), all.end(), box);
    if (at == all.end()) continue;
    go_to(area, static_cast<int>(at - all.begin()));
    return true;
  }
  return false;
}

// Of a cascaded card only its top shows: the ring goes round what shows.
QRect BoardFocus::visible_part(QWidget* item) const {
  QRect r = item->geometry();
  const std::vector<QWidget*> all = items(area_);
  const auto at = std::find(all.begin(), all.end(), item);
  if (at != all.end() && at + 1 != all.end()) {
    const QRect next = (*(at + 1))->geometry();
    // A box at 100 with bottom 299, followed in the same column by one at top 140, keeps rows 100
    // to 139: the card over it hides the rest.
    if (next.left() == r.left() && next.top() > r.top() && next.top() < r.bottom()) {
      r.setBottom(next.top() - 1);
    }
  }
  return r;
}

std::vector<QRect> BoardFocus::texts_crossed(const QRect& outline, const QWidget* item) const {
  std::vector<QRect> out;
  // Only labels set straight on the canvas are looked at, not those inside other widgets.
  for (const QLabel* label : board_.canvas().findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label == item || label->text().isEmpty() || !shown_in_window(label)) continue;
    const QRect text = text_rect(*label);
    const QRect in_window(label->mapTo(&board_, text.topLeft()), text.size());
    // Each text crossed by the outline is grown by one pixel on every side and handed to the ring
    // with the outline.
    if (in_window.intersects(outline)) out.push_back(in_window.adjusted(-1, -1, 1, 1));
  }
  return out;
}

void BoardFocus::follow_with_keys(QWidget* window) {
  QWidget* active = QApplication::activeWindow();
  const QWidget* viewer = board_.viewer_if_made();
  // The keys move only between the board and the viewer: while another window, such as a box, is
  // active, activation is left alone.
  if (active != window && (active == &board_ || (active != nullptr && active == viewer))) {
    window->activateWindow();
  }
}

void BoardFocus::show_focus() {
  QWidget* w = current();
  if (w == nullptr || blocked_) {
    ring_->hide();
    if (viewer_ring_) viewer_ring_->hide();
    return;
  }
  QWidget* window = w->window();
  const QRect part = visible_part(w);
  // The item's geometry is in its parent's coordinates, so it is mapped from the parent into the
  // window that holds it.
  const QRect in_window(w->parentWidget()->mapTo(window, part.topLeft()), part.size());
  // Leaving the viewer forgets which pile number opened it.
  if (area_ != Area::viewer) pile_index_ = -1;
  follow_with_keys(window);
  if (window == &board_) {
    if (viewer_ring_) viewer_ring_->hide();
    ring_->ring(in_window, texts_crossed(FocusRing::outline(in_window), w));
  } else {
    ring_->hide();
    if (!viewer_ring_) viewer_ring_ = new FocusRing(window);
    viewer_ring_->ring(in_window);
  }
  // The real focus follows, so that a screen reader says what is focused.
  w->setFocus(Qt::TabFocusReason);
  // A negative tag holds no card, so no details are shown for it.
  if (auto* card = qobject_cast<CardBox*>(w); card != nullptr && card->tag() >= 0) {
    board_.view().show_details(card->tag());
  }
}

}  // namespace zarnith::ui
