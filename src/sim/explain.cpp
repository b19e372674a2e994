#include "sim/explain.h"

#include <cstdio>

#include "ai/action_text.h"
#include "sim/json_text.h"

namespace zarnith::sim {

namespace {

// 17 significant digits: every double reads back exactly, and the lines
// have always carried this many.
std::string seventeen_digits(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

Json action_object(const Game& g, const AiAction& action, double score) {
  return {{"action", action_text(g, g.current_player, action)}, {"score", score}};
}

Json parts_object(const EvaluationFigures& end) {
  return {{"owned", end.owned},
          {"honor", end.honor},
          {"pressure", end.pressure},
          {"runes_density", end.density_runes},
          {"power_density", end.density_power},
          {"endgame", end.endgame}};
}

// Hard's score: the Honor held, plus the turns left times the Honor a turn.
Json hard_parts_object(const EvaluationFigures& end) {
  return {{"honor", end.honor},
          {"pool", end.pool},
          {"turns_left", end.turns_left},
          {"honor_per_turn", end.honor_per_turn}};
}

std::string_view rule_name(PlainRule rule) {
  switch (rule) {
    case PlainRule::hand_first:
      return "hand_first";
    case PlainRule::constructs_next:
      return "constructs_next";
    case PlainRule::best_offer:
      return "best_offer";
    case PlainRule::nothing_left:
    case PlainRule::none:
      break;
  }
  return "nothing_left";
}

// Easy weighs nothing: its line names the plain rule that picked the step,
// and for an offer taken, what each offer was worth to it.
std::string easy_line(const Game& g, const StepAccount& account, int step) {
  Json line = {{"step", step},
               {"level", "easy"},
               {"chosen", {{"action", action_text(g, g.current_player, account.chosen)}}},
               {"rule", rule_name(account.rule)}};
  if (account.rule == PlainRule::best_offer) {
    Json offers = Json::array();
    for (const StepAccount::Candidate& c : account.candidates) {
      offers.push_back({{"action", action_text(g, g.current_player, c.action)},
                        {"worth", static_cast<int>(c.score * 100 + 0.5)}});
    }
    line["offers"] = offers;
  }
  return "explain " + json_line(line, seventeen_digits);
}

}  // namespace

bool explains(const StepAccount& account) {
  return account.searched || account.rule != PlainRule::none;
}

std::string explain_line(const Game& g, const StepAccount& account, int step) {
  if (account.level == Level::easy) return easy_line(g, account, step);
  Json candidates = Json::array();
  for (const StepAccount::Candidate& c : account.candidates) {
    Json candidate = action_object(g, c.action, c.score);
    if (c.continuations > 0) {
      candidate["continuations"] = c.continuations;
      candidate["won"] = c.won;
    }
    candidates.push_back(candidate);
  }
  Json line = {{"step", step},
               {"nodes", account.nodes},
               {"chosen", action_object(g, account.chosen, account.score)},
               {"candidates", candidates},
               {"parts", !account.line_end_known ? Json(nullptr)
                         : account.line_end.hard ? hard_parts_object(account.line_end)
                                                 : parts_object(account.line_end)}};
  // Normal's lines are as they always were; another level's name its level.
  if (account.level != Level::normal) line["level"] = std::string(level_name(account.level));
  // A step that reached its bound says so; every other line is as it was.
  if (account.bound_reached) line["bound_reached"] = true;
  return "explain " + json_line(line, seventeen_digits);
}

}  // namespace zarnith::sim
