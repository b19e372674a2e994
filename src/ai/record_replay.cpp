#include "ai/record_replay.h"

#include <sstream>
#include <vector>

#include "engine/apply_action.h"
#include "engine/clicks.h"
#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/display.h"
#include "engine/heroes.h"
#include "engine/legal_actions.h"
#include "engine/questions.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "state/check_value.h"
#include "state/turn_file.h"

namespace zarnith {

// A record's bound is read against the one its game was played with.
static_assert(SearchBound{}.kept == kMostBoundKept);
static_assert(bound_of_a_game(SearchBound{}.visited, SearchBound{}.kept));

RecordReplay::RecordReplay(GameRecord record, std::pmr::memory_resource* memory)
    : record_(std::move(record)), players_(memory) {
  board_.current_settings = record_.settings();
  // A game holds tens of kilobytes of piles: off the stack.
  game_ = std::make_unique<Game>(board_, record_.seed.value_or(0));
  Game& g = *game_;
  if (!record_.seed) {
    std::istringstream state(record_.generator);
    state >> g.rng;
  }
  g.human_seat = record_.human_seat;
  g.thinking_place = &place_;
  players_.set_bound({record_.bound_visited, record_.bound_kept});
  seat_levels(
      g, players_,
      std::span<const Level>(record_.levels.data(), static_cast<std::size_t>(record_.players)));
  g.on_turn_start = [this](const std::string& text) { turn_started(text); };
}

RecordReplay::~RecordReplay() = default;

const RecordEntry* RecordReplay::next_entry() const {
  return next_ < record_.entries.size() ? &record_.entries[next_] : nullptr;
}

bool RecordReplay::at_end() const { return diverged() || (next_entry() == nullptr); }

void RecordReplay::diverge(int turn, std::string why) {
  if (diverged()) return;
  diverged_turn_ = turn;
  divergence_ = std::move(why);
}

void RecordReplay::deal() {
  Game& g = *game_;
  new_game(g, record_.settings());
  // The first turn starts from the deal, which no change of turn saves.
  turn_started(turn_file_text(g));
  start_turn(g);
}

void RecordReplay::turn_started(const std::string& text) {
  ++turn_;
  turn_text_ = text;
  if (on_turn_file) on_turn_file(turn_, text);
  if (diverged()) return;
  const RecordEntry* e = next_entry();
  if (e == nullptr || e->kind != RecordEntry::Kind::turn) {
    diverge(turn_, "turn " + std::to_string(turn_) + " started where the record (line " +
                       std::to_string(e != nullptr ? e->line : 0) + ") does not start one");
    return;
  }
  ++next_;
  if (e->check != check_value(text)) {
    diverge(turn_, "the position at the start of turn " + std::to_string(turn_) +
                       " is not the one the record noted (line " + std::to_string(e->line) + ")");
  }
}

bool RecordReplay::step() {
  if (diverged()) return false;
  // The sort option changed between inputs: the window showed it so.
  while (next_entry() != nullptr && next_entry()->kind == RecordEntry::Kind::sort) {
    board_.current_settings.sort_center = next_entry()->yes;
    ++next_;
  }
  const RecordEntry* e = next_entry();
  if (e == nullptr) return false;
  switch (e->kind) {
    case RecordEntry::Kind::step:
      ++next_;
      if (!place_.due) {
        diverge(turn_, "no computer seat is at its turn where the record (line " +
                           std::to_string(e->line) + ") has a computer step");
        return false;
      }
      computer_step();
      break;
    case RecordEntry::Kind::input:
      ++next_;
      person_input(*e);
      break;
    case RecordEntry::Kind::action:
    case RecordEntry::Kind::autoplay:
      ++next_;
      person_actions(*e);
      break;
    case RecordEntry::Kind::turn:
      diverge(turn_ + 1, "turn " + std::to_string(turn_ + 1) +
                             " does not start where the record (line " + std::to_string(e->line) +
                             ") starts it");
      return false;
    case RecordEntry::Kind::answer:
    case RecordEntry::Kind::sort:
      diverge(turn_,
              "the record (line " + std::to_string(e->line) + ") answers a question nobody asked");
      return false;
  }
  return !diverged();
}

bool RecordReplay::run() {
  while (step()) {
  }
  return !diverged();
}

void RecordReplay::computer_step() {
  Game& g = *game_;
  place_.due = false;
  last_was_computer_ = true;
  last_input_.clear();
  last_action_.reset();
  last_explained_.reset();
  const int seat = g.current_player;
  const AiAction action = computer_choice(g);
  const ComputerPlayer* player = g.computer_players[seat];
  if (explain_ && player != nullptr && player->last_account() != nullptr)
    last_explained_ = explain_step(g, *player->last_account());
  finish_computer_step(g, action, 0, 0);
}

namespace {

std::string action_words(const Action& a) {
  std::string words(action_type_name(a.type));
  if (action_takes_position(a.type)) words += " " + std::to_string(a.index);
  return words;
}

}  // namespace

bool RecordReplay::take(const RecordEntry& entry) {
  Game& g = *game_;
  const std::string refused = why_not(g, entry.action);
  // Only the person's actions are kept: a computer seat chooses its own.
  const bool persons = acting_seat(g) == g.human_seat ||
                       (g.human_seat == kNoSeat && g.action_mode == ActionMode::waiting);
  if (!refused.empty() || !persons) {
    diverge(turn_, "the record (line " + std::to_string(entry.line) + ") holds " +
                       action_words(entry.action) + ", which cannot be taken here: " +
                       (refused.empty() ? "it is not the person's to take" : refused));
    return false;
  }
  apply_action(g, entry.action);
  return true;
}

// One input of the person's, as one step back for Undo: an action, or
// autoplay's actions; then his answers to what it asked.
void RecordReplay::person_actions(const RecordEntry& entry) {
  Game& g = *game_;
  last_was_computer_ = false;
  last_explained_.reset();
  last_input_ = entry.kind == RecordEntry::Kind::autoplay ? "autoplay" : action_words(entry.action);
  last_action_.reset();
  if (entry.kind == RecordEntry::Kind::action) last_action_ = entry.action;
  history_.before_input(g);
  std::vector<const RecordEntry*> taken;
  if (entry.kind == RecordEntry::Kind::action) taken.push_back(&entry);
  for (int k = 0; k < entry.count && next_entry() != nullptr; ++k)
    taken.push_back(&record_.entries[next_++]);
  if (entry.kind == RecordEntry::Kind::autoplay) {
    for (std::size_t k = 0; k < taken.size(); ++k)
      last_input_ += (k == 0 ? ": " : ", ") + action_words(taken[k]->action);
  }
  for (const RecordEntry* e : taken) {
    if (!take(*e)) return;
  }
  if (!take_answers(entry)) return;
  history_.after_input(g);
}

// The answers that follow an input, as the window gives them within it; a
// question left pending is one the record leaves unanswered.
bool RecordReplay::take_answers(const RecordEntry& entry) {
  const auto answer = [this] {
    const RecordEntry* e = next_entry();
    return e != nullptr && e->kind == RecordEntry::Kind::action &&
           (e->action.type == ActionType::yes || e->action.type == ActionType::no);
  };
  while (answer()) {
    const RecordEntry& e = record_.entries[next_++];
    if (!take(e)) return false;
  }
  if (!pending_question(*game_).empty() && is_human(*game_, game_->current_player)) {
    diverge(turn_, "the input on line " + std::to_string(entry.line) +
                       " asked a question the record does not answer");
    return false;
  }
  return true;
}

void RecordReplay::person_input(const RecordEntry& entry) {
  last_was_computer_ = false;
  last_explained_.reset();
  last_action_.reset();
  last_input_ = std::string(input_name(entry.input));
  if (input_takes_position(entry.input)) last_input_ += " " + std::to_string(entry.position);
  // In a record of actions, the inputs it keeps as they are (Undo, Redo
  // Turn, the game taken up again) are followed by the answers given after
  // them as actions.
  if (record_.version != kClickRecordFormat) {
    apply(entry);
    take_answers(entry);
    return;
  }
  // The answers to what this input asks follow it.
  std::vector<bool> answers;
  while (next_entry() != nullptr && next_entry()->kind == RecordEntry::Kind::answer) {
    answers.push_back(next_entry()->yes);
    ++next_;
  }
  apply(entry);
  const std::size_t given = answers.size();
  std::size_t asked = 0;
  for (; !pending_question(*game_).empty(); ++asked) {
    if (asked == given) {
      ++asked;
      break;
    }
    answer_question(*game_, answers[asked]);
  }
  if (asked != given) {
    diverge(turn_, "the input on line " + std::to_string(entry.line) + " asked " +
                       std::to_string(asked) + " questions where the record answers " +
                       std::to_string(given));
  }
}

void RecordReplay::apply(const RecordEntry& entry) {
  Game& g = *game_;
  const int p = entry.position;
  switch (entry.input) {
    case RecordInput::undo:
      history_.undo(g);
      return;
    case RecordInput::redo:
      redo_turn();
      return;
    case RecordInput::resumed:
      // The window takes Undo's steps up again with the game (game.txt
      // keeps them): the replay's go on as they were.
      return;
    default:
      break;
  }
  history_.before_input(g);
  switch (entry.input) {
    case RecordInput::hand:
      hand_clicked(g, p);
      break;
    case RecordInput::played:
      played_clicked(g, p);
      break;
    case RecordInput::construct:
      construct_clicked(g, p);
      break;
    case RecordInput::center:
      center_clicked(g, p);
      break;
    case RecordInput::viewer:
      // The window passes on a click in the viewer only while it shows the
      // person's discard pile, whoever opened it there.
      if (!board_.viewer_shows(PileKind::discard, g.human_seat))
        load_pictures(g, PileKind::discard, g.human_seat, "Your Discard Pile");
      viewer_clicked(g, p);
      break;
    case RecordInput::done:
      done_clicked(g);
      break;
    case RecordInput::go_on:
      continue_clicked(g);
      break;
    case RecordInput::autoplay:
      autoplay(g);
      break;
    default:
      break;
  }
  history_.after_input(g);
}

// As Redo Turn in the window, from the turn file the turn started with.
void RecordReplay::redo_turn() {
  Game& g = *game_;
  if (g.action_mode == ActionMode::review) return;
  TurnFile file;
  std::string error;
  if (!parse_turn_file(turn_text_, g.player_count, file, error)) {
    diverge(turn_, "the turn cannot be played again: " + error);
    return;
  }
  // A computer step the window was thinking about is dropped with the turn.
  place_.due = false;
  history_.forget();
  play_turn_again(g, file);
}

}  // namespace zarnith
