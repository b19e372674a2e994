#include "ui/input_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <thread>
#include <vector>

#include "ai/search.h"
#include "engine/apply_action.h"
#include "engine/clicks.h"
#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/heroes.h"
#include "engine/questions.h"
#include "engine/refusals.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "state/record.h"
#include "ui/board_focus.h"
#include "ui/board_help.h"
#include "ui/board_view.h"
#include "ui/computer_thinker.h"
#include "ui/game_keeper.h"
#include "ui/text.h"

namespace zarnith::ui {

InputController::InputController(QWidget& window, const InputParts& parts)
    : window_(window),
      g_(parts.game),
      view_(parts.view),
      keeper_(parts.keeper),
      thinker_(parts.thinker),
      help_(parts.help),
      host_(parts.host),
      level_players_(parts.memory),
      records_(parts.game) {
  records_.on_failure = [this](const QString& text) { host_.show_status(text); };
  keeper_.set_aside_record_with([this] { return records_.set_aside_current(); });
  // Every computer seat plays at Normal until a game is dealt or resumed.
  seat_computer_players(g_, level_players_.normal);
  // Why? tells every computer step: each keeps its account.
  level_players_.keep_accounts(true);
  // The board waits for a computer step: Expert's may use every core.
  level_players_.set_expert_threads(
      static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  take_clicks_from_view();
  connect(&thinker_, &ComputerThinker::step_chosen, this,
          &InputController::carry_out_computer_step);
  // Keys reach the board whichever of its controls has the focus.
  qApp->installEventFilter(this);
}

void InputController::take_clicks_from_view() {
  connect(&view_, &BoardView::card_clicked, this, [this](Zone zone, int i) {
    if (zone == Zone::hand) click_hand(i);
    if (zone == Zone::played) click_played(i);
    if (zone == Zone::constructs) click_construct(i);
  });
  connect(&view_, &BoardView::center_clicked, this, &InputController::click_center);
  connect(&view_, &BoardView::stock_clicked, this, &InputController::click_stock);
  connect(&view_, &BoardView::done_clicked, this, &InputController::press_done);
  connect(&view_, &BoardView::continue_clicked, this, &InputController::press_continue);
  connect(&view_, &BoardView::pile_clicked, this, &InputController::click_seat_pile);
}

void InputController::start() {
  if (keeper_.resume(level_players_)) {
    const QString record = records_.resumed();
    if (!record.isEmpty()) view_.message(record.toStdString());
    answer_questions();
    game_changed();
  } else {
    deal_and_start();
  }
}

// --- Cards.

void InputController::click_hand(int i) {
  host_.show_refusal(to_qstring(hand_click_refusal(g_, i)));
  person_input([this, i] {
    records_.action(clicked_action(g_, ClickZone::hand, i));
    hand_clicked(g_, i);
  });
}

void InputController::click_played(int i) {
  host_.show_refusal(to_qstring(click_refusal(g_, ClickZone::played, i)));
  person_input([this, i] {
    records_.action(clicked_action(g_, ClickZone::played, i));
    played_clicked(g_, i);
  });
}

void InputController::click_construct(int i) {
  host_.show_refusal(to_qstring(construct_click_refusal(g_, i)));
  person_input([this, i] {
    records_.action(clicked_action(g_, ClickZone::constructs, i));
    construct_clicked(g_, i);
  });
}

void InputController::click_center(int slot) { click_offer(slot); }

// The rules know the stock's cards as center slots 6 to 8.
void InputController::click_stock(int k) { click_offer(kStockRuneweaverSlot + k); }

void InputController::click_offer(int slot) {
  host_.show_refusal(to_qstring(center_click_refusal(g_, slot)));
  person_input([this, slot] {
    records_.action(clicked_action(g_, ClickZone::center, slot));
    center_clicked(g_, slot);
  });
}

void InputController::click_viewer(int i) {
  if (g_.board.viewer_shows(PileKind::discard, g_.human_seat))
    host_.show_refusal(to_qstring(click_refusal(g_, ClickZone::discard, i)));
  person_input([this, i] {
    // On any other pile than the person's discard pile a click only looks:
    // the record has nothing to replay.
    if (g_.board.viewer_shows(PileKind::discard, g_.human_seat))
      records_.action(clicked_action(g_, ClickZone::discard, i));
    viewer_clicked(g_, i);
  });
}

// Everybody's discard pile and constructs lie open; a hand and a deck only
// once the game is over.
void InputController::click_seat_pile(int seat, PileKind kind) {
  const bool open = kind == PileKind::discard || kind == PileKind::constructs ||
                    g_.action_mode == ActionMode::review;
  if (!open) {
    host_.show_refusal(QStringLiteral(
        "Hands and decks stay hidden until the game is over; the Discard and Consts numbers "
        "open at any time."));
    return;
  }
  const auto s = static_cast<std::size_t>(seat);
  const std::string& name = g_.player_names[s];
  switch (kind) {
    case PileKind::discard:
      view_.load_pictures(g_.discard[s], kind, seat, name + "'s Discard Pile");
      break;
    case PileKind::constructs:
      view_.load_pictures(g_.constructs[s], kind, seat, name + "'s Constructs");
      break;
    case PileKind::hand:
      view_.load_pictures(g_.hand[s], kind, seat, name + "'s Hand");
      break;
    case PileKind::deck:
      view_.load_pictures(g_.deck[s], kind, seat, name + "'s Deck");
      break;
  }
}

// --- Buttons.

void InputController::press_done() {
  host_.show_status({});
  // Done ends the person's own turn, or declines his optional choice; a
  // computer seat's turn is never his to end.
  person_input([this] {
    const std::optional<Action> done = done_action(g_);
    records_.action(done);
    if (done) apply_action(g_, *done);
  });
}

void InputController::press_continue() {
  // What the status line said belongs to the turn that ends here.
  host_.show_status({});
  person_input(
      [this] {
        records_.action(continue_action(g_));
        continue_clicked(g_);
      },
      Input::continuing);
}

void InputController::autoplay() {
  person_input([this] {
    std::vector<Action> taken;
    zarnith::autoplay(g_, [&taken](const Action& a) { taken.push_back(a); });
    records_.autoplay(taken);
  });
}

// --- Keys.

namespace {

// The menus keep their own keys: the arrows walk the menu bar and an open
// menu, a letter picks an entry. While the menu bar has the keys (after F10
// or Alt) or a menu is open, no key is the board's; an open menu even hands
// the arrows it does not use to the menu bar, which lies on the board.
bool menus_have_the_keys(const QWidget* w) {
  return QApplication::activePopupWidget() != nullptr || qobject_cast<const QMenuBar*>(w) ||
         qobject_cast<const QMenu*>(w);
}

}  // namespace

bool InputController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* w = qobject_cast<QWidget*>(watched);
  if (menus_have_the_keys(w)) return false;
  if (w != nullptr && focus_ != nullptr && focus_->takes_keys_of(*w) &&
      focus_->key_pressed(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (w == nullptr || w->window() != &window_) return false;
  // Undo's key reaches here only while Undo is greyed: say why.
  if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
    undo();
    return true;
  }
  return press_key(static_cast<QKeyEvent*>(event)->key());
}

bool InputController::persons_action() const {
  return g_.action_mode == ActionMode::action && is_human(g_, g_.current_player);
}

bool InputController::press_key(int key) {
  switch (key) {
    case Qt::Key_Space: {
      QAbstractButton* go_on = view_.continue_button();
      if (g_.action_mode != ActionMode::waiting || !go_on->isVisible()) return false;
      // As a click would, the button takes the focus.
      go_on->setFocus();
      press_continue();
      return true;
    }
    case Qt::Key_R:
      redo_turn();
      return true;
    case Qt::Key_N:
      new_game();
      return true;
    case Qt::Key_A:
      if (!persons_action()) return false;
      autoplay();
      return true;
    case Qt::Key_D:
      if (!persons_action()) return false;
      press_done();
      return true;
    case Qt::Key_H:
      help_.hint_pressed();
      return true;
    default:
      return false;
  }
}

// --- The game as a whole: a new one, the turn again, an action taken back.

void InputController::new_game() {
  if (keeper_.may_abandon()) deal_and_start();
}

void InputController::deal_and_start() {
  stop_thinking();
  host_.show_status({});
  help_.forget_computer_turn();
  host_.close_viewer();
  seat_levels(g_, level_players_, host_.chosen_levels());
  records_.dealt();
  zarnith::new_game(g_, view_.settings());
  // Redo Turn must always belong to the game on the board, from its first
  // turn on.
  save_turn_file(g_);
  keeper_.dealt();
  start_turn(g_);
  game_changed();
}

void InputController::redo_turn() {
  // A finished game has no turn left to play again.
  if (g_.action_mode == ActionMode::review) {
    host_.show_status(QStringLiteral("The game is over: press N for a new game."));
    return;
  }
  stop_thinking();
  help_.turn_restarted();
  records_.input(RecordInput::redo);
  const std::string refused = zarnith::redo_turn(g_);
  if (!refused.empty()) view_.message(refused);
  keeper_.turn_redone();
  game_changed();
}

void InputController::undo() {
  const QString why = keeper_.why_no_undo();
  if (!why.isEmpty()) {
    host_.show_status(why);
    return;
  }
  host_.show_status({});
  records_.input(RecordInput::undo);
  keeper_.undo();
  game_changed();
}

// --- Keeping every change.

void InputController::person_input(const std::function<void()>& input, Input kind) {
  keeper_.before_input();
  input();
  answer_questions();
  keeper_.after_input(kind == Input::choice);
  game_changed();
}

// A question the rules leave pending is put to the person in a box, and the
// answer carried out within the input that raised it.
void InputController::answer_questions() {
  while (is_human(g_, g_.current_player)) {
    const std::string_view question = pending_question(g_);
    if (question.empty()) return;
    answer_question(g_, view_.ask_yes_no(question));
  }
}

// The chosen action is carried out on the live game, with what its search
// did to its copy.
void InputController::carry_out_computer_step(AiAction action) {
  const SearchJob& job = thinker_.job();
  records_.computer_step();
  job.hand_back_to(g_);
  Events happened;
  g_.event_trace = &happened;
  finish_computer_step(g_, action, job.seconds(), thinker_.nodes());
  g_.event_trace = nullptr;
  help_.computer_step_carried_out(happened);
  game_changed();
}

void InputController::stop_thinking() { thinker_.cancel(); }

void InputController::game_changed() {
  keeper_.changed();
  records_.changed();
  run_self_check();
  emit changed();
}

// Saving and restoring the position must give back the same position; a
// difference means a value the record forgets, so it is reported at once.
void InputController::run_self_check() {
  const int seat = g_.human_seat;
  const std::string before = position_key_text(g_, seat);
  StateRecord record;
  const int saved = save_state(g_, record);
  const int restored = restore_state(g_, record);
  const std::string after = position_key_text(g_, seat);
  if (saved != restored) view_.message(join("Error loading: ", saved, " vs ", restored));
  if (before != after) view_.message(join("Error with gss: ", before, " vs ", after));
}

}  // namespace zarnith::ui
