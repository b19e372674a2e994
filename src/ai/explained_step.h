// A computer step told in a player's words: what the search chose, what it
// preferred it to and by how much, and what the position at the end of the
// chosen line was worth. The board's account of a computer turn and the hint
// are both made of these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ai/step_account.h"
#include "state/ai_action.h"
#include "state/game.h"

namespace zarnith {

struct ExplainedAction {
  AiAction action;
  std::string text;  // "acquire Fiendbane", "play Cogwright Acolyte for 1 Rune", "end the turn"
  double score = 0;
  // Expert's: the continuations played on after the action and the ones won.
  int continuations = 0;
  double won = 0;
};

// Why a step was taken without a search.
enum class ForcedReason : std::uint8_t {
  none,         // it was searched
  construct,    // a construct in hand always goes into play first
  no_decision,  // a card that needs no decision is played, or used, at once
  hourglass,    // an Hourglass of Echoes whose extra turn is due
};

struct ExplainedStep {
  int seat = 0;
  std::string player;  // the seat's name
  Level level = Level::normal;
  bool searched = false;
  // Easy's plain rule that picked the step; none for every other step.
  PlainRule rule = PlainRule::none;
  ForcedReason forced = ForcedReason::none;
  std::uint64_t nodes = 0;
  // The search reached the most a step may search, and took the best line
  // it had found by then.
  bool bound_reached = false;
  ExplainedAction chosen;
  // The card the chosen action plays, takes or uses (none for the end).
  CardId card = kNoCard;
  // Every action weighed at the top, in the order the search tried them;
  // for Easy's offer, every offer it looked at, with its worth to it.
  std::vector<ExplainedAction> candidates;
  // What the step's card made the rules choose for it, by their fixed
  // choices ("  Red banishes Novice from the discard."), as the log says it.
  std::vector<std::string> fixed_choices;
  // The parts of the position the chosen line ends in.
  EvaluationFigures parts;
  bool parts_known = false;
};

// The step the current seat is about to take, from the account its search
// kept, named in the position it is taken from.
ExplainedStep explain_step(const Game& g, const StepAccount& account);

// A count with its noun, one or many: "1 action", "7 actions".
std::string count_words(std::uint64_t count, std::string_view one, std::string_view many);

// A score as the account shows it: one decimal, "112.4".
std::string score_text(double score);

// An Expert action's continuations: "won 31 of 48 continuations (64.6 %)",
// the figure and its unit held together on one line.
std::string continuations_words(const ExplainedAction& candidate);

// What the step chose and what it preferred it to, in one line:
// "acquire Fiendbane: 112.4 — best of 7; next best: defeat Cinder Sprite 108.1".
// A forced step says why no choice was weighed; an Easy step names the
// plain rule that picked it.
std::string choice_words(const ExplainedStep& step);

// The chosen line's end position, part by part, one line each, the last
// giving the total; empty for a step without a search. The parts are shown
// with as many decimals as it takes for them to add up to the total shown.
std::vector<std::string> parts_words(const ExplainedStep& step);

// The text of one weighed action and its score, for a list of them; a line
// that reached a position another order had weighed says so instead.
std::string candidate_words(const ExplainedAction& candidate);

}  // namespace zarnith
