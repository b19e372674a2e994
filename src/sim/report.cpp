/*
 * Renders play's results in two forms behind the Report interface: TextReport writes readable
 * lines, and JsonReport builds one JSON document piece by piece. Each class keeps a copy of the
 * RunInfo given to begin, because game and end need the seat names, the player count and keep_log
 * from it. Calls must come as begin, then game once per game, then end. JsonReport's begin opens
 * the object and the games array, game appends to the array, and end closes both, so a missing or
 * reordered call leaves the JSON unbalanced. In both forms, an unset optional figure shows as "-"
 * in text and as null in JSON.
 */
#include "sim/report.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "sim/json_text.h"

namespace zarnith::sim {

namespace {

// Fixed decimals, with the zeros that say nothing trimmed: 6.50 -> 6.5, 7.00 -> 7.
std::string trimmed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text(buffer);
  // Zeros are stripped only when there is a point. With 0 decimals the text is an integer such as
  // "70", whose trailing zero is significant.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    // A value that trims to a whole number loses its point too: 7.00 becomes "7." and then "7".
    if (text.back() == '.') text.pop_back();
  }
  // A small negative such as -0.001 at 2 decimals prints as "-0.00" and trims to "-0", so it is
  // shown as "0".
  if (text == "-0") text = "0";
  return text;
}

// Unlike trimmed, this keeps every decimal: fixed(6.5, 2) gives "6.50".
std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// An unset figure prints as "-". This is what a statistic shows when no game finished or no
// computer step was taken.
std::string fixed(const std::optional<double>& value, int decimals) {
  return value ? fixed(*value, decimals) : "-";
}

}  // namespace

// --- text

std::string TextReport::name(int seat) const {
  // Reads the names stored by begin, so it gives the run's names only after begin has been called.
  return run_.setup.names[static_cast<std::size_t>(seat)];
}

void TextReport::begin(const RunInfo& run) {
  // Stored so that game and end can use the names, the player count and keep_log.
  run_ = run;
  out_ << "zarnith-sim play: " << run.games << (run.games == 1 ? " game, " : " games, ")
       << run.setup.players << " players (";
  for (int seat = 0; seat < run.setup.players; ++seat) {
    out_ << (seat > 0 ? ", " : "") << name(seat);
  }
  out_ << "), honor " << run.setup.honor << ", seed " << run.seed << "\n";
  out_ << "levels: ";
  for (int seat = 0; seat < run.setup.players; ++seat) {
    out_ << (seat > 0 ? ", " : "") << name(seat) << " "
         << level_name(run.setup.levels[static_cast<std::size_t>(seat)]);
  }
  out_ << "\n";
}

void TextReport::game(int index, const GameResult& r) {
  // With a kept log, the game's whole log comes before its result line, under a header that gives
  // the game's 1-based number and seed.
  if (run_.setup.keep_log) {
    out_ << "=== game " << index + 1 << " (seed " << r.seed << ") log\n";
    for (const std::string& line : r.log) out_ << line << "\n";
  }
  out_ << "game " << index + 1 << " (seed " << r.seed << "): ";
  // An unfinished game has no winner; r.stopped is printed in its place.
  if (!r.finished) {
    out_ << "unfinished, " << r.stopped;
  } else {
    out_ << (r.winners.size() == 1 ? "winner " : "winners ");
    for (std::size_t i = 0; i < r.winners.size(); ++i) {
      // Joins the winners with commas and puts "and" before the last one. Two winners in seats 0
      // and 2 with the default names print as "winners Blue and Yellow".
      if (i > 0) out_ << (i + 1 == r.winners.size() ? " and " : ", ");
      out_ << name(r.winners[i]);
    }
  }
  // Lists one entry for each element of r.totals, whatever the number of seats in setup.
  for (std::size_t seat = 0; seat < r.totals.size(); ++seat) {
    out_ << (seat == 0 ? "; " : ", ") << name(static_cast<int>(seat)) << " " << r.totals[seat]
         << " (" << r.honor_points[seat] << " from points)";
  }
  out_ << "; " << r.turns << (r.turns == 1 ? " turn" : " turns") << "; first player "
       << name(r.first_player) << "\n";
}

void TextReport::end(const Summary& s) {
  // Gives one value per seat for setup.players seats. A seat past the end of values prints "-";
  // this is how mean_totals shows when no game finished and the list was left empty.
  const auto per_seat = [&](const std::vector<double>& values, int decimals) {
    std::string text;
    for (int seat = 0; seat < run_.setup.players; ++seat) {
      const auto k = static_cast<std::size_t>(seat);
      text += (seat > 0 ? ", " : "") + name(seat) + " " +
              (k < values.size() ? trimmed(values[k], decimals) : "-");
    }
    return text;
  };
  out_ << "summary: " << s.games << (s.games == 1 ? " game, " : " games, ") << s.finished
       << " finished\n";
  // Two decimals because a tie shares a win: two tied seats each get 0.5, so a seat can have 2.5
  // wins.
  out_ << "wins: " << per_seat(s.wins, 2) << "\n";
  out_ << "mean totals: " << per_seat(s.mean_totals, 1) << "\n";
  out_ << "mean turns: " << fixed(s.mean_turns, 1) << "\n";
  out_ << "first player win rate: " << fixed(s.first_player_win_rate, 3) << "\n";
  out_ << "computer steps: " << s.steps << "; step latency ms: median "
       << fixed(s.step_ms_median, 4) << ", p99 " << fixed(s.step_ms_p99, 4) << ", max "
       << fixed(s.step_ms_max, 4) << "\n";
  // Rounded to a whole number before it is formatted with no decimals. It is unset when no time
  // was spent in computer steps.
  out_ << "nodes searched: " << s.nodes << " ("
       << (s.nodes_per_second ? fixed(std::round(*s.nodes_per_second), 0) : "-")
       << " per second)\n";
  out_ << "wall time: " << fixed(s.wall_seconds, 2) << " s\n";
}

// --- JSON

void JsonReport::begin(const RunInfo& run) {
  run_ = run;
  Json names = Json::array();
  Json levels = Json::array();
  for (int seat = 0; seat < run.setup.players; ++seat) {
    const auto k = static_cast<std::size_t>(seat);
    names.push_back(run.setup.names[k]);
    levels.push_back(std::string(level_name(run.setup.levels[k])));
  }
  const Json head = {{"players", run.setup.players},
                     {"honor", run.setup.honor},
                     {"names", names},
                     {"levels", levels},
                     {"seed", run.seed}};
  // The object is opened and left open. Every head entry ends with a comma because "games" and
  // then "summary" follow it.
  out_ << "{\n";
  for (auto it = head.begin(); it != head.end(); ++it) {
    out_ << "  " << json_string(it.key()) << ": " << json_line(it.value()) << ",\n";
  }
  // The games array stays open; game appends to it and end closes it.
  out_ << "  \"games\": [";
}

void JsonReport::game(int index, const GameResult& r) {
  Json game = {{"game", index + 1}, {"seed", r.seed}, {"finished", r.finished}};
  // "stopped" is present only for unfinished games; the other keys are always written.
  if (!r.finished) game["stopped"] = r.stopped;
  game["winners"] = r.winners;
  game["totals"] = r.totals;
  game["honor_points"] = r.honor_points;
  game["turns"] = r.turns;
  game["first_player"] = r.first_player;
  game["steps"] = r.steps;
  game["nodes"] = r.nodes;
  if (run_.setup.keep_log) game["log"] = r.log;
  // first_game_ chooses the separator. The first game follows "[" on a new line, and each later
  // game is preceded by a comma, so the array never ends with a trailing comma. Each game is
  // written as one line, indented four spaces.
  out_ << (first_game_ ? "\n" : ",\n") << "    " << json_line(game);
  first_game_ = false;
}

void JsonReport::end(const Summary& s) {
  const auto figure = [](const std::optional<double>& value) {
    // An unset figure becomes null rather than being left out, so the summary always has the same
    // keys. mean_totals is also null when no game finished.
    return value ? Json(*value) : Json(nullptr);
  };
  const Json summary = {{"games", s.games},
                        {"finished", s.finished},
                        {"wins", s.wins},
                        {"mean_totals", s.finished > 0 ? Json(s.mean_totals) : Json(nullptr)},
                        {"mean_turns", figure(s.mean_turns)},
                        {"first_player_win_rate", figure(s.first_player_win_rate)},
                        {"steps", s.steps},
                        {"step_ms",
                         {{"median", figure(s.step_ms_median)},
                          {"p99", figure(s.step_ms_p99)},
                          {"max", figure(s.step_ms_max)}}},
                        {"nodes", s.nodes},
                        {"nodes_per_second", figure(s.nodes_per_second)},
                        {"wall_seconds", s.wall_seconds}};
  // With no games, first_game_ is still true and the array closes straight after "[" as "[]".
  // Otherwise the closing bracket goes on its own line after the last game.
  out_ << (first_game_ ? "],\n" : "\n  ],\n") << "  \"summary\": {\n";
  // Every key except the first is preceded by ",\n", so the last entry has no trailing comma.
  for (auto it = summary.begin(); it != summary.end(); ++it) {
    out_ << (it == summary.begin() ? "" : ",\n") << "    " << json_string(it.key()) << ": "
         << json_line(it.value());
  }
  // Closes the summary object and then the top-level object.
  out_ << "\n  }\n}\n";
}

}  // namespace zarnith::sim
