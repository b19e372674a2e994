#include "ai/explained_step.h"

#include <cstdio>

#include "ai/action_text.h"
#include "ai/hard_evaluation.h"
#include "ai/search.h"

namespace zarnith {

namespace {

// The weights the evaluation gives a deck's Runes and Power per card drawn,
// and the densities past which more counts for nothing.
constexpr double kRunesWeight = 80 / 1.4;
constexpr double kPowerWeight = 60 / 1.4;
constexpr double kRunesCap = 1.4;
constexpr double kPowerCap = 2;
constexpr int kEndgamePool = 15;

// A space no line breaks at: a figure stays with its unit.
constexpr const char* kFixedSpace = "\u00a0";
// Continuations whose end more than one player shares as winners.
constexpr const char* kSharedWins =
    " (a win shared with one other player counts half, with two others a third)";

std::string figure(double value, int decimals) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

CardId card_at(const Pile& pile, int position) {
  return position >= 0 && position < pile.size() ? pile[position] : kNoCard;
}

CardId card_of(const Game& g, int seat, const AiAction& action) {
  switch (action.kind) {
    case ActionKind::play:
      return card_at(g.hand[seat], action.index);
    case ActionKind::take:
      return action.index >= 0 && action.index < kCenterSlots
                 ? g.center_row[static_cast<std::size_t>(action.index)]
                 : kNoCard;
    case ActionKind::use:
      return card_at(g.constructs[seat], action.index);
    case ActionKind::end:
      break;
  }
  return kNoCard;
}

// The action as a player would say it. Cogwright Acolyte's choice is the
// one a player reads from the option: Power or a Rune.
std::string player_text(const Game& g, int seat, const AiAction& action) {
  if (action.kind == ActionKind::end) return "end the turn";
  if (action.kind == ActionKind::play && card_of(g, seat, action) == cards::cogwright_acolyte) {
    return action.option == 0 ? "play Cogwright Acolyte for 1 Power"
                              : "play Cogwright Acolyte for 1 Rune";
  }
  return action_text(g, seat, action);
}

ForcedReason forced_reason(const ExplainedStep& step) {
  if (step.searched || step.rule != PlainRule::none || step.card == kNoCard) {
    return ForcedReason::none;
  }
  if (step.card == cards::hourglass_of_echoes && step.chosen.action.kind == ActionKind::use) {
    return ForcedReason::hourglass;
  }
  if (step.chosen.action.kind == ActionKind::play && card(step.card).is_construct()) {
    return ForcedReason::construct;
  }
  return ForcedReason::no_decision;
}

std::string forced_words(const ExplainedStep& step) {
  switch (step.forced) {
    case ForcedReason::construct:
      return step.chosen.text + ": no choice to weigh, a construct in hand always goes into " +
             "play first";
    case ForcedReason::hourglass:
      return step.chosen.text + ": no choice to weigh, with the honor pool nearly gone the " +
             "extra turn is always taken";
    case ForcedReason::no_decision:
    case ForcedReason::none:
      break;
  }
  return step.chosen.text + ": no choice to weigh, a card that needs no decision is " +
         (step.chosen.action.kind == ActionKind::use ? "used" : "played") + " at once";
}

// The best action other than the chosen one: the highest score, the
// earliest of equal ones.
const ExplainedAction* next_best(const ExplainedStep& step) {
  const ExplainedAction* best = nullptr;
  for (const ExplainedAction& c : step.candidates) {
    if (c.action == step.chosen.action) continue;
    if (best == nullptr || c.score > best->score) best = &c;
  }
  return best;
}

// What a plain eye sees on an offer: the Honor a monster gives, the Runes
// and Power printed on any other card.
std::string plain_worth(CardId c) {
  const Card& k = card(c);
  const std::string name(k.name);
  if (k.is_monster()) return name + " gives " + std::to_string(k.honor) + " Honor";
  std::string printed;
  if (k.runes > 0) printed = count_words(static_cast<std::uint64_t>(k.runes), "Rune", "Runes");
  if (k.power > 0) printed += (printed.empty() ? "" : " and ") + std::to_string(k.power) + " Power";
  if (printed.empty()) printed = "no Runes or Power";
  return name + " has " + printed + " printed on it";
}

std::string best_offer_words(const ExplainedStep& step) {
  std::string words = step.chosen.text +
                      ": with its hand played out and its constructs used, it takes what looks "
                      "best at a glance: a monster by the Honor it gives, any other card by the "
                      "Runes and Power printed on it";
  if (step.card == kNoCard) return words;
  words += ". " + plain_worth(step.card);
  if (step.candidates.size() > 1) {
    words += ", the best of the " + std::to_string(step.candidates.size()) + " cards it could take";
  }
  return words;
}

// An Easy step told by the plain rule that picked it.
std::string plain_rule_words(const ExplainedStep& step) {
  switch (step.rule) {
    case PlainRule::hand_first:
      return step.chosen.text + ": a card in hand is played before anything else";
    case PlainRule::constructs_next:
      return step.chosen.text + ": with its hand played out, each construct it can use is used";
    case PlainRule::best_offer:
      return best_offer_words(step);
    case PlainRule::nothing_left:
    case PlainRule::none:
      break;
  }
  return step.chosen.text + ": nothing is left that it can play, use or take";
}

}  // namespace

ExplainedStep explain_step(const Game& g, const StepAccount& account) {
  ExplainedStep step;
  step.seat = g.current_player;
  step.player = g.player_names[g.current_player];
  step.level = account.level;
  step.searched = account.searched;
  step.rule = account.rule;
  step.nodes = account.nodes;
  step.bound_reached = account.bound_reached;
  step.chosen = {account.chosen, player_text(g, step.seat, account.chosen), account.score};
  for (const StepAccount::Candidate& c : account.candidates) {
    if (!(c.action == account.chosen)) continue;
    step.chosen.continuations = c.continuations;
    step.chosen.won = c.won;
  }
  step.card = card_of(g, step.seat, account.chosen);
  for (const StepAccount::Candidate& c : account.candidates) {
    step.candidates.push_back(
        {c.action, player_text(g, step.seat, c.action), c.score, c.continuations, c.won});
  }
  step.parts = account.line_end;
  step.parts_known = account.searched && account.line_end_known;
  step.forced = forced_reason(step);
  return step;
}

std::string score_text(double score) { return figure(score, 1); }

std::string count_words(std::uint64_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string continuations_words(const ExplainedAction& a) {
  return "won " + figure(a.won, a.won == static_cast<int>(a.won) ? 0 : 1) + " of " +
         count_words(static_cast<std::uint64_t>(a.continuations), "continuation", "continuations") +
         " (" + score_text(a.score) + kFixedSpace + "%)";
}

namespace {

// What the step chose and what it preferred it to.
std::string choice_and_rivals(const ExplainedStep& step) {
  std::string words = step.chosen.text + ": " + score_text(step.chosen.score);
  const ExplainedAction* other = next_best(step);
  if (other == nullptr) return words + " — the only choice";
  words += " — best of " + std::to_string(step.candidates.size());
  if (other->score == kSearchedBefore) {
    return words + "; every other choice leads where another order of the same plays goes";
  }
  if (other->score == step.chosen.score) {
    return words + "; tied with " + other->text + ", and the one tried first stands";
  }
  return words + "; next best: " + other->text + " " + score_text(other->score);
}

// Expert's choice: the search's first choice stands unless another action
// won clearly more of the same continuations.
std::string expert_choice_words(const ExplainedStep& step) {
  std::string words = step.chosen.text + ": " + continuations_words(step.chosen);
  const bool search_choice =
      !step.candidates.empty() && step.candidates.front().action == step.chosen.action;
  words += search_choice ? " — the search's own choice, and no other action won clearly more often "
                           "on the same deals"
                         : " — it won clearly more often than the search's own choice, " +
                               step.candidates.front().text + ", on the same deals";
  words += "; " + count_words(step.candidates.size(), "action", "actions") + " played on";
  if (step.chosen.won != static_cast<int>(step.chosen.won)) words += kSharedWins;
  return words;
}

// An Expert step that played nothing on (one action worth trying, or a turn
// near the end of what it may search) took Hard's search's choice as it
// stood: its figures are Hard's worth of the line's end, not shares of wins.
std::string expert_unplayed_words(const ExplainedStep& step) {
  return choice_and_rivals(step) +
         "; no continuation was played on for this step, so the figure is the worth Hard's "
         "search gave the end of the line, not a share of wins";
}

}  // namespace

std::string choice_words(const ExplainedStep& step) {
  if (step.rule != PlainRule::none) return plain_rule_words(step);
  if (!step.searched) return forced_words(step);
  if (step.level == Level::expert) {
    return step.chosen.continuations > 0 ? expert_choice_words(step) : expert_unplayed_words(step);
  }
  std::string words = choice_and_rivals(step);
  if (step.bound_reached) {
    words +=
        " (the search looked at as many positions as one step may, and took the best line "
        "found by then)";
  }
  return words;
}

std::string candidate_words(const ExplainedAction& candidate) {
  if (candidate.continuations > 0) return candidate.text + ": " + continuations_words(candidate);
  if (candidate.score == kSearchedBefore) {
    return candidate.text + ": the same as another order of these plays, weighed already";
  }
  return candidate.text + ": " + score_text(candidate.score);
}

namespace {

// A figure as it is shown, read back: what a reader adds up.
double shown(double value, int decimals) { return std::stod(figure(value, decimals)); }

// The fewest decimals, from `least`, at which the parts shown give the
// total shown: `sum` works the total out of the parts as shown at so many
// decimals. Rounded to one decimal each, "4 + 20.23 × 1.05" would not
// make the 25.1 the line was worth.
template <typename Sum>
int decimals_that_add_up(int least, double total, const Sum& sum) {
  constexpr int kMost = 9;
  for (int decimals = least; decimals < kMost; ++decimals) {
    if (score_text(sum(decimals)) == score_text(total)) return decimals;
  }
  return kMost;
}

std::vector<std::string> hard_parts_words(const EvaluationFigures& p) {
  const double total = p.honor + p.turns_left * p.honor_per_turn;
  const int d = decimals_that_add_up(2, total, [&p](int decimals) {
    return p.honor + shown(p.turns_left, decimals) * shown(p.honor_per_turn, decimals);
  });
  return {
      "Honor held: +" + std::to_string(p.honor) +
          " (Honor won plus the Honor printed on every card owned)",
      "Turns left: " + figure(p.turns_left, d) + " (the honor pool of " + std::to_string(p.pool) +
          " at the start of the step, as each player takes about " + figure(kPoolDrainPerTurn, 1) +
          " Honor a turn; none once the last turns have begun)",
      "Honor the cards bring per turn: " + figure(p.honor_per_turn, d) + " (five cards drawn, " +
          figure(kRuneWorth, 2) + " Honor a Rune and " + figure(kPowerWorth, 2) +
          " Honor a Power, and what the constructs in play yield)",
      "Worth at the end of the line: " + std::to_string(p.honor) + " + " + figure(p.turns_left, d) +
          " × " + figure(p.honor_per_turn, d) + " = " + score_text(total),
  };
}

}  // namespace

std::vector<std::string> parts_words(const ExplainedStep& step) {
  if (!step.parts_known) return {};
  const EvaluationFigures& p = step.parts;
  if (p.hard) return hard_parts_words(p);
  if (p.endgame) {
    return {"The honor pool is down to " + std::to_string(kEndgamePool) +
                " or less, so only Honor counts now.",
            "Honor at the end of the line: " + std::to_string(p.honor) +
                " (Honor won plus the Honor printed on every card owned)."};
  }
  const double runes = p.density_runes * kRunesWeight;
  const double power = p.density_power * kPowerWeight;
  const int whole = (p.owned + p.honor) - p.pressure;
  const double total = whole + runes + power;
  const int d = decimals_that_add_up(1, total, [&](int decimals) {
    return whole + shown(runes, decimals) + shown(power, decimals);
  });
  return {
      "Cards owned: +" + std::to_string(p.owned) +
          " (what every card owned cost, constructs in play twice)",
      "Honor: +" + std::to_string(p.honor) +
          " (Honor won plus the Honor printed on every card owned)",
      "The other players' hands and constructs: −" + std::to_string(p.pressure) +
          " (a card in hand 1, a construct in play 4)",
      "Runes per card drawn: " + figure(p.density_runes, 2) + " (counted up to " +
          figure(kRunesCap, 1) + "): +" + figure(runes, d),
      "Power per card drawn: " + figure(p.density_power, 2) + " (counted up to " +
          figure(kPowerCap, 0) + "): +" + figure(power, d),
      "Worth at the end of the line: " + score_text(total),
  };
}

}  // namespace zarnith
