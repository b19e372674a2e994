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

}  // namespace

std::string explain_line(const Game& g, const StepAccount& account, int step) {
  Json candidates = Json::array();
  for (const StepAccount::Candidate& c : account.candidates) {
    candidates.push_back(action_object(g, c.action, c.score));
  }
  Json line = {{"step", step},
               {"nodes", account.nodes},
               {"chosen", action_object(g, account.chosen, account.score)},
               {"candidates", candidates},
               {"parts", account.line_end_known ? parts_object(account.line_end) : Json(nullptr)}};
  // A step that reached its bound says so; every other line is as it was.
  if (account.bound_reached) line["bound_reached"] = true;
  return "explain " + json_line(line, seventeen_digits);
}

}  // namespace zarnith::sim
