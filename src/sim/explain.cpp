#include "sim/explain.h"

#include <cstdio>

#include "ai/action_text.h"
#include "sim/report.h"

namespace zarnith::sim {

namespace {

std::string number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string action_object(const Game& g, const AiAction& action, double score) {
  return "{\"action\": " + json_string(action_text(g, g.current_player, action)) +
         ", \"score\": " + number(score) + "}";
}

std::string parts_object(const EvaluationFigures& end) {
  return "{\"owned\": " + std::to_string(end.owned) + ", \"honor\": " + std::to_string(end.honor) +
         ", \"pressure\": " + std::to_string(end.pressure) +
         ", \"runes_density\": " + number(end.density_runes) +
         ", \"power_density\": " + number(end.density_power) +
         ", \"endgame\": " + (end.endgame ? "true" : "false") + "}";
}

}  // namespace

std::string explain_line(const Game& g, const StepAccount& account, int step) {
  std::string line = "explain {\"step\": " + std::to_string(step) +
                     ", \"nodes\": " + std::to_string(account.nodes) +
                     ", \"chosen\": " + action_object(g, account.chosen, account.score) +
                     ", \"candidates\": [";
  for (std::size_t i = 0; i < account.candidates.size(); ++i) {
    if (i > 0) line += ", ";
    line += action_object(g, account.candidates[i].action, account.candidates[i].score);
  }
  line += "], \"parts\": ";
  line += account.line_end_known ? parts_object(account.line_end) : "null";
  line += "}";
  return line;
}

}  // namespace zarnith::sim
