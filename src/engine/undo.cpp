/*
 * Records the person's actions for step-by-step undo within his own turn. before_input notes the
 * position's text key and, in his turn, a whole Step plus a mark of what is hidden; after_input
 * compares keys and either pushes that Step, clears the history, or wipes the steps when something
 * hidden came to light. The two must be called in pairs around each input. undo pops the last Step
 * back into the game, and kept and restore carry the steps as turn file text through a saved game.
 */
#include "engine/undo.h"

#include <utility>

#include "engine/board.h"
#include "state/turn_file.h"

namespace zarnith {

namespace {

// The person's own turn, with nothing finished or waiting.
bool persons_turn(const Game& g) {
  return is_human(g, g.current_player) && g.action_mode != ActionMode::waiting &&
         g.action_mode != ActionMode::review;
}

// What came to light since the mark, in the person's words.
std::string what_came_to_light(const Game& g, const UnseenMark& mark, int seat) {
  // Checks run in a fixed order and the first match names the cause; a deck that merely grew, with
  // nothing else changed, falls through to the last message.
  for (int s = 0; s < g.player_count; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (i < mark.deck_sizes.size() && g.deck[s].size() < mark.deck_sizes[i])
      return "a card was drawn";
  }
  if (g.center_deck.size() != mark.center_deck_size) return "a new card was turned up";
  for (int s = 0; s < g.player_count; ++s) {
    const auto i = static_cast<std::size_t>(s);
    if (s != seat && i < mark.hand_sizes.size() && g.hand[s].size() != mark.hand_sizes[i]) {
      return "a card was taken from a hand";
    }
  }
  if (g.rng != mark.rng) return "cards were shuffled";
  return "a card went onto a deck";
}

}  // namespace

// The turn file text holds no action mode, so mode and choice limit are added; without them, an
// input that only opened or answered a choice would look like no change.
std::string UndoHistory::key_of(const Game& g) {
  return turn_file_text(g) + std::string(mode_name(g.action_mode)) + " " +
         std::to_string(g.choice_limit);
}

void UndoHistory::before_input(Game& g) {
  before_.reset();
  std::string position = turn_file_text(g);
  // Built even outside the person's turn so that after_input can still report whether the input
  // changed anything.
  before_key_ =
      position + std::string(mode_name(g.action_mode)) + " " + std::to_string(g.choice_limit);
  if (!persons_turn(g)) return;
  before_ = Step{static_cast<const GameState&>(g), g.rng, g.board.shown(),
                 g.board.log_lines().size(), std::move(position)};
  mark_ = mark_unseen(g);
}

bool UndoHistory::after_input(Game& g) {
  // Taking before_ out leaves it empty, so an after_input with no before_input in between finds no
  // step to push.
  std::optional<Step> before = std::exchange(before_, std::nullopt);
  if (key_of(g) == before_key_) return false;  // nothing happened: nothing to undo
  // A used-up extra turn lowers extra_turns and starts a new turn for the same seat, which this
  // treats as leaving the turn.
  const bool same_turn = before && is_human(g, g.current_player) &&
                         g.current_player == before->state.current_player &&
                         g.extra_turns >= before->state.extra_turns && persons_turn(g);
  if (!same_turn) {
    forget();
  } else if (came_to_light(g, mark_, g.human_seat)) {
    steps_.clear();
    stopped_by_ = what_came_to_light(g, mark_, g.human_seat);
  } else {
    steps_.push_back(std::move(*before));
  }
  return true;
}

std::string UndoHistory::why_not(const Game& g) const {
  if (g.action_mode == ActionMode::review) return "The game is over: there is nothing to undo.";
  if (!persons_turn(g)) return "Undo takes back your own actions, in your own turn.";
  if (!steps_.empty()) return {};
  if (!stopped_by_.empty()) return "Cannot undo further: " + stopped_by_ + ".";
  return "Nothing to undo: you have not acted yet this turn.";
}

void UndoHistory::undo(Game& g) {
  if (!can_undo(g)) return;
  Step step = std::move(steps_.back());
  steps_.pop_back();
  // Only the GameState part is overwritten; the board, seats and callbacks of Game stay as they
  // are.
  static_cast<GameState&>(g) = step.state;
  g.rng = step.rng;
  // Drops the log lines this action wrote, back to the length noted before it.
  g.board.cut_log(step.log_length);
  show_again(g, step.shown);
}

UndoHistory::Kept UndoHistory::kept() const {
  Kept kept{{}, stopped_by_};
  kept.steps.reserve(steps_.size());
  for (const Step& s : steps_) {
    kept.steps.push_back(
        {s.position, s.state.action_mode, s.state.choice_limit, s.rng, s.shown, s.log_length});
  }
  return kept;
}

void UndoHistory::restore(Game& g, const Kept& kept) {
  forget();
  stopped_by_ = kept.stopped_by;
  // Each position is read into the game itself, which then gets its own
  // back: a state is only ever made whole by reading a record into a game.
  const GameState now = g;
  for (const KeptStep& k : kept.steps) {
    TurnFile file;
    std::string why;
    // A step whose text will not parse is skipped, not an error, so the restored history may be
    // shorter than the kept one.
    if (!parse_turn_file(k.position, g.player_count, file, why)) continue;
    load_turn_file(g, file);
    g.action_mode = k.mode;
    g.choice_limit = static_cast<std::int16_t>(k.choice_limit);
    steps_.push_back(
        Step{static_cast<const GameState&>(g), k.rng, k.shown, k.log_length, k.position});
    static_cast<GameState&>(g) = now;
  }
}

void UndoHistory::forget() {
  steps_.clear();
  before_.reset();
  stopped_by_.clear();
}

}  // namespace zarnith
