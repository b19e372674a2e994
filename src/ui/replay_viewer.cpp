/*
 * Replays a game record step by step to build the viewer's frames, and shows them in a dialog.
 * replay_frames deals, then calls step until it stops, copying the position into a scratch game
 * before each step so that input_words and its helpers name what an input did in the position it
 * was taken from. Each frame keeps its turn, those words, an HTML page of every seat, the
 * computer's account, and a length into a log vector that frames share. ReplayViewer builds all
 * frames in its constructor, and every button, key and the turn box ends in show_frame, the one
 * method that redraws the panes.
 */
#include "ui/replay_viewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ai/record_replay.h"
#include "engine/clicks.h"
#include "engine/headless_board.h"
#include "engine/legal_actions.h"
#include "engine/scoring.h"
#include "ui/account_html.h"

namespace zarnith::ui {

namespace {

// The names are joined first and escaped as a whole, so a card name holding markup shows as text;
// an empty pile gets italic markup that is not escaped.
QString pile_text(const Pile& pile) {
  if (pile.empty()) return QStringLiteral("<i>none</i>");
  QStringList names;
  for (CardId id : pile)
    names << QString::fromUtf8(card(id).name.data(), static_cast<int>(card(id).name.size()));
  return names.join(QStringLiteral(", ")).toHtmlEscaped();
}

// Builds one seat's block per player, then the center row and the Honor pool. In the heading, the
// first arg call fills %1 to %3 (turn arrow, name, level) and the next two fill %4 and %5, so
// their order must match the placeholders.
QString seats_page(const Game& g, const GameRecord& record) {
  QString page;
  for (int seat = 0; seat < g.player_count; ++seat) {
    const auto s = static_cast<std::size_t>(seat);
    const QString who = QString::fromStdString(g.player_names[s]).toHtmlEscaped();
    // The person's seat shows no level; every other seat names the level stored for it in the
    // record.
    const QString level = seat == record.human_seat
                              ? QStringLiteral("the person")
                              : QString::fromUtf8(level_name(record.levels[s]).data());
    page += QStringLiteral("<h3>%1%2 <small>(%3) — %4 Honor, total %5</small></h3>")
                .arg(seat == g.current_player ? QStringLiteral("▶ ") : QString(), who, level)
                .arg(g.honor_points[seat])
                .arg(final_total(g, seat));
    const auto row = [&page](const char* name, const Pile& pile) {
      page += QStringLiteral("<p><b>%1 (%2):</b> %3</p>")
                  .arg(QString::fromLatin1(name))
                  .arg(pile.size())
                  .arg(pile_text(pile));
    };
    row("Hand", g.hand[seat]);
    row("Played", g.played[seat]);
    row("Constructs", g.constructs[seat]);
    row("Deck", g.deck[seat]);
    row("Discard", g.discard[seat]);
  }
  // Empty slots hold a negative id and are left out, so the center line lists only the cards on
  // offer.
  Pile center;
  for (int slot = 0; slot < kCenterRowSlots; ++slot) {
    const CardId id = g.center_row[static_cast<std::size_t>(slot)];
    if (id >= 0) pile_append(center, id);
  }
  page += QStringLiteral("<h3>Center row</h3><p>%1</p><p>Honor pool: %2</p>")
              .arg(pile_text(center))
              .arg(g.honor_pool);
  return page;
}

std::string name_at(const Pile& pile, int position) {
  // A position outside the pile gives "a card" rather than reading past the end, so a stale or
  // damaged index still yields words.
  if (position < 0 || position >= pile.size()) return "a card";
  return std::string(card(pile[position]).name);
}

std::string offer_at(const Game& g, int slot) {
  // Out-of-range slots give "a card"; a slot whose id is not a valid card reads "an empty place".
  if (slot < 0 || slot >= kCenterSlots) return "a card";
  const CardId c = g.center_row[static_cast<std::size_t>(slot)];
  return c >= 0 && c < kCardCount ? std::string(card(c).name) : "an empty place";
}

// What an action of the person's did, in the position it was taken from.
std::string action_words(const Game& g, const Action& a) {
  // Every pile named here is the person's, since only the person's actions are put into words this
  // way.
  const auto seat = static_cast<std::size_t>(g.human_seat);
  const int i = a.index;
  switch (a.type) {
    case ActionType::play:
      return "play " + name_at(g.hand[seat], i);
    case ActionType::take: {
      // The same take reads "defeat" when the offered card is a monster and "acquire" otherwise;
      // an invalid slot counts as no monster.
      const CardId c = i >= 0 && i < kCenterSlots ? g.center_row[static_cast<std::size_t>(i)] : -1;
      const bool monster = c >= 0 && c < kCardCount && card(c).is_monster();
      return (monster ? "defeat " : "acquire ") + offer_at(g, i);
    }
    case ActionType::use:
      return "use " + name_at(g.constructs[seat], i);
    case ActionType::banish_hand:
      return "banish " + name_at(g.hand[seat], i) + " from the hand";
    case ActionType::banish_discard:
      return "banish " + name_at(g.discard[seat], i) + " from the discard pile";
    case ActionType::banish_center:
      return "banish " + offer_at(g, i) + " from the center row";
    case ActionType::free_defeat:
      return "defeat " + offer_at(g, i) + " for free";
    case ActionType::free_acquire:
      return "acquire " + offer_at(g, i) + " for free";
    case ActionType::herald_take:
      return "take " + offer_at(g, i) + " for free";
    case ActionType::archive_discard:
      return "discard " + name_at(g.hand[seat], i) + " and draw two";
    case ActionType::copy:
      return "copy " + name_at(g.played[seat], i);
    case ActionType::give_up:
      return "give up " + name_at(g.constructs[seat], i);
    // These actions have no card to name and fall through to the plain "act".
    case ActionType::end_turn:
    case ActionType::go_on:
    case ActionType::yes:
    case ActionType::no:
    case ActionType::decline:
      break;
  }
  return "act";
}

// Where a click of the record's landed, for one that meant nothing.
std::string clicked_words(const Game& g, RecordInput input, int position) {
  // The position is the one the click carried, looked up in the person's piles.
  const auto seat = static_cast<std::size_t>(g.human_seat);
  switch (input) {
    case RecordInput::hand:
      return name_at(g.hand[seat], position) + " in the hand";
    case RecordInput::played:
      return name_at(g.played[seat], position) + " among the played cards";
    case RecordInput::construct:
      return name_at(g.constructs[seat], position);
    case RecordInput::center:
      return offer_at(g, position);
    // Any other input, the viewer's included, names a card in the discard pile.
    default:
      break;
  }
  return name_at(g.discard[seat], position) + " in the discard pile";
}

// Inputs that are clicks on a zone map to the zone action_for_click expects; the viewer's clicks
// count as the discard zone. Anything else gives nullopt, which input_words takes as a button or
// command rather than a click.
std::optional<ClickZone> zone_of(RecordInput input) {
  switch (input) {
    case RecordInput::hand:
      return ClickZone::hand;
    case RecordInput::played:
      return ClickZone::played;
    case RecordInput::construct:
      return ClickZone::constructs;
    case RecordInput::center:
      return ClickZone::center;
    case RecordInput::viewer:
      return ClickZone::discard;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::string input_words(const Game& before, RecordInput input, int position) {
  if (const std::optional<ClickZone> zone = zone_of(input)) {
    const std::optional<Action> a = action_for_click(before, *zone, position);
    // A click that maps to no action, or to one why_not refuses, changed nothing, so it is told as
    // where it landed.
    if (!a || !why_not(before, *a).empty()) {
      return "click " + clicked_words(before, input, position) + ", which does nothing";
    }
    return action_words(before, *a);
  }
  const int mover = before.current_player;
  switch (input) {
    case RecordInput::done:
      // The same Done button ends the turn in the action phase and answers a prompt in any other
      // mode.
      return before.action_mode == ActionMode::action ? "end the turn" : "Done";
    case RecordInput::go_on:
      // Names the seat whose turn just ran, only when it is not the person's and the index is in
      // range; otherwise plain "Continue".
      return mover != before.human_seat && mover >= 0 && mover < before.player_count
                 ? "Continue after " + before.player_names[static_cast<std::size_t>(mover)] +
                       "'s turn"
                 : "Continue";
    case RecordInput::autoplay:
      return "play everything that needs no choice (A)";
    case RecordInput::undo:
      return "Undo";
    case RecordInput::redo:
      return "Redo Turn";
    case RecordInput::resumed:
      return "the game taken up again after the program was closed";
    default:
      break;
  }
  // Any other input falls back to its raw record name.
  return std::string(input_name(input));
}

namespace {

// The record's name for the input, with its position: "center 1".
std::optional<std::pair<RecordInput, int>> read_input(const std::string& text) {
  // Everything before the first space is the name; with no space the whole text is. The number
  // after it goes through atoi, so "center 1" gives center and 1, a missing number gives 0, and a
  // name that no input has gives nullopt.
  const std::size_t space = text.find(' ');
  const std::string name = text.substr(0, space);
  // Relies on resumed being the last input, so every input from 0 to it is tried.
  for (int k = 0; k <= static_cast<int>(RecordInput::resumed); ++k) {
    const auto input = static_cast<RecordInput>(k);
    if (input_name(input) != name) continue;
    int position = 0;
    if (space != std::string::npos) position = std::atoi(text.c_str() + space + 1);
    return std::pair{input, position};
  }
  return std::nullopt;
}

// An action of a record of actions, in the words its click would have had.
std::string taken_words(const Game& before, const Action& a) {
  // Records that store actions, not clicks, are told as the click would have been: go_on reads as
  // Continue and both end_turn and decline read as Done.
  switch (a.type) {
    case ActionType::go_on:
      return input_words(before, RecordInput::go_on, 0);
    case ActionType::end_turn:
    case ActionType::decline:
      return input_words(before, RecordInput::done, 0);
    case ActionType::yes:
      return "answer Yes";
    case ActionType::no:
      return "answer No";
    default:
      break;
  }
  return action_words(before, a);
}

std::string step_words(const RecordReplay& replay, const Game& before, const std::string& mover) {
  // The person's steps are named after the human seat when it is valid, otherwise after whoever
  // moved.
  if (!replay.last_was_computer()) {
    const std::string person =
        before.human_seat >= 0 && before.human_seat < before.player_count
            ? before.player_names[static_cast<std::size_t>(before.human_seat)]
            : mover;
    // A step with an action is told from the action; otherwise from the input text.
    if (const std::optional<Action>& a = replay.last_action()) {
      return person + ": " + taken_words(before, *a);
    }
    // An input starting with "autoplay" is matched by prefix, since its text may carry more than
    // the bare name.
    if (replay.last_input().rfind("autoplay", 0) == 0) {
      return person + ": " + input_words(before, RecordInput::autoplay, 0);
    }
    const auto input = read_input(replay.last_input());
    // Input text that read_input cannot parse is shown as it stands.
    if (!input) return person + ": " + replay.last_input();
    return person + ": " + input_words(before, input->first, input->second);
  }
  // A computer step shows the text of the choice it made, when the replay explained it.
  if (replay.last_explained()) return mover + ": " + replay.last_explained()->chosen.text;
  return mover + ": a computer step";
}

// The turn a frame belongs to, counted as the simulator counts a replay's
// turns: the start of a turn after the game's end is the position it ended
// in, not a turn played.
int turn_of(const RecordReplay& replay) {
  // Example: a game over in review mode whose replay reads turn 12 labels the frame turn 11; turn
  // 1 is never lowered.
  const bool over = replay.game().action_mode == ActionMode::review;
  return over && replay.turn() > 1 ? replay.turn() - 1 : replay.turn();
}

}  // namespace

ReplayFrames replay_frames(const GameRecord& record) {
  ReplayFrames out;
  RecordReplay replay(record);
  // Accounts are switched on before the deal, so that computer steps can carry the explanation
  // shown in the Why pane.
  replay.keep_accounts(true);
  replay.deal();
  // The log is shared by all frames: while lines are only added, new ones are appended to this
  // vector and earlier frames keep their shorter log_length, so each still shows only its own
  // prefix.
  auto log = std::make_shared<std::vector<std::string>>(replay.board().log);
  // Captures the replay's position at the moment it is called, with the current log pointer and
  // length.
  const auto frame = [&](std::string what, QString why) {
    out.frames.push_back({turn_of(replay), std::move(what), seats_page(replay.game(), record), log,
                          log->size(), std::move(why)});
  };
  frame("Deal", {});
  // The position each input is taken from, to name what it did.
  HeadlessBoard scratch;
  // before lives on its own scratch board, so naming a step never touches the replay's game.
  const std::unique_ptr<Game> before = clone_position(replay.game(), scratch);
  for (;;) {
    const Game& g = replay.game();
    // The mover is read before step, which moves play on to the next player.
    const std::string mover = g.player_names[static_cast<std::size_t>(g.current_player)];
    // Refreshes the copy to the position this step starts from.
    copy_position(g, *before);
    if (!replay.step()) break;
    const std::vector<std::string>& lines = replay.board().log;
    // Undo and Redo Turn take lines back: the log from there is another.
    const bool cut =
        lines.size() < log->size() || !std::equal(log->begin(), log->end(), lines.begin());
    // The short-circuit checks the size first, so std::equal never reads past the end of lines.
    // After a cut, a fresh vector starts and earlier frames keep the old one.
    if (cut) {
      log = std::make_shared<std::vector<std::string>>(lines);
    } else {
      log->insert(log->end(), lines.begin() + static_cast<std::ptrdiff_t>(log->size()),
                  lines.end());
    }
    QString why;
    // Only explained computer steps get an account; the person's steps leave why empty.
    if (replay.last_explained()) why = turn_account_html({*replay.last_explained()});
    frame(step_words(replay, *before, mover), why);
  }
  // A record that stopped replaying still gives every frame up to that point, with a message
  // naming the turn.
  if (replay.diverged()) {
    out.exact = false;
    out.divergence = QStringLiteral("The record stops replaying at turn %1: %2.")
                         .arg(replay.diverged_turn())
                         .arg(QString::fromStdString(replay.divergence()));
  }
  return out;
}

ReplayViewer::ReplayViewer(const GameRecord& record, const QString& title, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("replayViewer"));
  setWindowTitle(QStringLiteral("Replay — %1").arg(title));
  // All frames are built here before any widget exists, under a wait cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  replay_ = replay_frames(record);
  QApplication::restoreOverrideCursor();
  // The order matters: build reads the frames and the divergence, and show_frame needs the widgets
  // build makes.
  build();
  add_keys();
  show_frame(0);
  // The arrows step through the game from the start.
  setFocus();
  resize(1100, 760);
}

void ReplayViewer::build() {
  auto* layout = new QVBoxLayout(this);
  where_ = new QLabel(this);
  where_->setObjectName(QStringLiteral("replayWhere"));
  layout->addWidget(where_);
  if (!replay_.exact) {
    auto* warning = new QLabel(replay_.divergence, this);
    warning->setObjectName(QStringLiteral("replayDivergence"));
    warning->setStyleSheet(QStringLiteral("color: #a00000"));
    warning->setWordWrap(true);
    layout->addWidget(warning);
  }
  auto* buttons = new QHBoxLayout;
  // Buttons take no focus and are not auto-default, so clicking one leaves the keys with the
  // dialog and Enter never presses one.
  const auto button = [&](const char* name, const QString& caption, auto slot) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
  };
  button("replayStart", QStringLiteral("|◀ Start"), [this] { show_frame(0); });
  button("replayTurnBack", QStringLiteral("◀◀ Turn"), [this] { step_turn(-1); });
  button("replayBack", QStringLiteral("◀ Action"), [this] { step_action(-1); });
  button("replayForward", QStringLiteral("Action ▶"), [this] { step_action(1); });
  button("replayTurnForward", QStringLiteral("Turn ▶▶"), [this] { step_turn(1); });
  button("replayEnd", QStringLiteral("End ▶|"), [this] { show_frame(frames() - 1); });
  buttons->addStretch();
  auto* turn_caption = new QLabel(QStringLiteral("&Turn:"), this);
  buttons->addWidget(turn_caption);
  turn_box_ = new QSpinBox(this);
  turn_caption->setBuddy(turn_box_);
  turn_box_->setObjectName(QStringLiteral("replayTurn"));
  // The top turn is the last frame's, which turn_of has already lowered for a finished game.
  turn_box_->setRange(1, replay_.frames.empty() ? 1 : replay_.frames.back().turn);
  // valueChanged fires once a number is confirmed, not on each digit typed.
  turn_box_->setKeyboardTracking(false);
  connect(turn_box_, &QSpinBox::valueChanged, this, [this](int turn) {
    // Typing the turn already shown keeps the current frame instead of going back to the turn's
    // first frame. frame_ is valid because replay_frames always adds the Deal frame.
    if (replay_.frames[static_cast<std::size_t>(frame_)].turn != turn) jump_to_turn(turn);
  });
  buttons->addWidget(turn_box_);
  layout->addLayout(buttons);

  auto* split = new QSplitter(Qt::Horizontal, this);
  seats_ = new QTextBrowser(split);
  seats_->setObjectName(QStringLiteral("replaySeats"));
  auto* right = new QSplitter(Qt::Vertical, split);
  log_ = new QPlainTextEdit(right);
  log_->setObjectName(QStringLiteral("replayLog"));
  log_->setReadOnly(true);
  why_ = new QTextBrowser(right);
  why_->setObjectName(QStringLiteral("replayWhy"));
  // The arrows, Page Up/Down, Home and End step through the game wherever
  // the pointer is: the panes only show, and take no keys.
  for (QWidget* pane :
       {static_cast<QWidget*>(seats_), static_cast<QWidget*>(log_), static_cast<QWidget*>(why_)}) {
    pane->setFocusPolicy(Qt::NoFocus);
  }
  // The turn's number is typed after Tab or Alt+T; Tab again gives the
  // arrows back to stepping through the game.
  turn_box_->setFocusPolicy(Qt::StrongFocus);
  setFocusPolicy(Qt::StrongFocus);
  // The seats pane gets three parts of the width, the log and Why column two.
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  layout->addWidget(split, 1);
}

void ReplayViewer::add_keys() {
  const auto key = [this](int k, auto slot) {
    auto* s = new QShortcut(QKeySequence(k), this);
    // Window context lets the keys work wherever focus sits in the dialog.
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, slot);
  };
  key(Qt::Key_Left, [this] { step_action(-1); });
  key(Qt::Key_Right, [this] { step_action(1); });
  key(Qt::Key_PageUp, [this] { step_turn(-1); });
  key(Qt::Key_PageDown, [this] { step_turn(1); });
  key(Qt::Key_Home, [this] { show_frame(0); });
  key(Qt::Key_End, [this] { show_frame(frames() - 1); });
}

void ReplayViewer::show_frame(int index) {
  if (replay_.frames.empty()) return;
  // Clamping keeps steps past either end on the first or last frame. The Deal is action 0, so a
  // replay of 40 frames reads "action 39 of 39" at its end.
  frame_ = std::clamp(index, 0, frames() - 1);
  const ReplayFrame& f = replay_.frames[static_cast<std::size_t>(frame_)];
  where_->setText(QStringLiteral("Turn %1 · action %2 of %3 · %4")
                      .arg(f.turn)
                      .arg(frame_)
                      .arg(frames() - 1)
                      .arg(QString::fromStdString(f.what).toHtmlEscaped()));
  // Without the blocker, setting the box would fire valueChanged and jump to the turn's first
  // frame.
  const QSignalBlocker quiet(turn_box_);
  turn_box_->setValue(f.turn);
  // The seats scroll position is kept across frames, so the same seat stays in view while
  // stepping.
  const int scroll =
      seats_->verticalScrollBar() != nullptr ? seats_->verticalScrollBar()->value() : 0;
  seats_->setHtml(f.seats);
  seats_->verticalScrollBar()->setValue(scroll);
  QStringList lines;
  // Only the first log_length lines of the shared vector belong to this frame.
  for (std::size_t k = 0; k < f.log_length; ++k) lines << QString::fromStdString((*f.log)[k]);
  log_->setPlainText(lines.join(QLatin1Char('\n')));
  // Moves to the end so the newest lines are in view.
  log_->moveCursor(QTextCursor::End);
  why_->setHtml(f.why.isEmpty() ? QStringLiteral("<i>Why? tells what a computer step weighed; "
                                                 "this action is not one.</i>")
                                : f.why);
}

void ReplayViewer::step_action(int by) { show_frame(frame_ + by); }

// Example with frame turns 1,1,2,2,2: back from frame 4 goes to frame 2; back from frame 2 jumps
// to turn 1, frame 0. Forward goes to the first frame of the next turn.
void ReplayViewer::step_turn(int by) {
  const int turn = replay_.frames[static_cast<std::size_t>(frame_)].turn;
  if (by < 0) {
    // Back to the start of this turn, or of the one before when there already.
    int first = frame_;
    while (first > 0 && replay_.frames[static_cast<std::size_t>(first - 1)].turn == turn) --first;
    if (first < frame_) {
      show_frame(first);
    } else {
      jump_to_turn(turn - 1);
    }
    return;
  }
  jump_to_turn(turn + 1);
}

void ReplayViewer::jump_to_turn(int turn) {
  for (int k = 0; k < frames(); ++k) {
    // Picks the first frame whose turn is at least the one asked for, so turn 0 gives frame 0.
    if (replay_.frames[static_cast<std::size_t>(k)].turn >= turn) {
      show_frame(k);
      return;
    }
  }
  // A turn past the last one shows the last frame.
  show_frame(frames() - 1);
}

}  // namespace zarnith::ui
