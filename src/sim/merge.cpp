#include "sim/merge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/card_table.h"
#include "engine/scoring.h"
#include "sim/games.h"
#include "sim/report.h"
#include "sim/sim.h"
#include "sim/summary.h"
#include "state/text_files.h"
#include "state/turn_values.h"

namespace zarnith::sim {

namespace {

// What one document holds.
struct Part {
  std::string file;
  RunInfo run;
  std::vector<GameResult> games;
  std::uint64_t nodes = 0;
  // Time spent in computer steps, rebuilt from the nodes and their rate.
  std::optional<double> step_seconds;
  std::optional<double> step_ms_max;
  double wall_seconds = 0;
};

// A document that is not what `play --json` writes.
class NotARun : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A document laid out as `play --json` writes it that holds what no run
// can give: a game whose winners are not the seats with the best total, a
// time below 0. What it says follows the file's name.
class Impossible : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest document merge reads: a shard of tens of thousands of games
// with their logs is a few hundred megabytes.
constexpr std::uintmax_t kLargestDocument = std::uintmax_t{1} << 30;

// The member `key` of an object, or nullptr when `v` is no object or lacks it.
const nlohmann::json* find(const nlohmann::json& v, std::string_view key) {
  if (!v.is_object()) return nullptr;
  const auto it = v.find(key);
  return it != v.end() ? &*it : nullptr;
}

const nlohmann::json& member(const nlohmann::json& v, std::string_view key) {
  const nlohmann::json* m = find(v, key);
  if (m == nullptr) throw NotARun("no \"" + std::string(key) + "\"");
  return *m;
}

std::uint64_t whole(const nlohmann::json& v, std::string_view key) {
  const nlohmann::json& m = member(v, key);
  if (!m.is_number_unsigned()) throw NotARun("\"" + std::string(key) + "\" is not a whole number");
  return m.get<std::uint64_t>();
}

int small_whole(const nlohmann::json& v, std::string_view key, int high) {
  const std::uint64_t w = whole(v, key);
  if (w > static_cast<std::uint64_t>(high)) {
    throw NotARun("\"" + std::string(key) + "\" is out of range");
  }
  return static_cast<int>(w);
}

const nlohmann::json& array(const nlohmann::json& v, std::string_view key) {
  const nlohmann::json& a = member(v, key);
  if (!a.is_array()) throw NotARun("\"" + std::string(key) + "\" is not a list");
  return a;
}

std::vector<int> seats(const nlohmann::json& v, std::string_view key, int players, bool per_seat) {
  std::vector<int> values;
  for (const nlohmann::json& item : array(v, key)) {
    // Totals may in principle go below 0; they are whole numbers either way.
    if (!item.is_number() || item.get<double>() != std::trunc(item.get<double>())) {
      throw NotARun("\"" + std::string(key) + "\" holds a non-integer");
    }
    const double d = item.get<double>();
    if (std::abs(d) > std::numeric_limits<int>::max()) {
      throw NotARun("\"" + std::string(key) + "\" is out of range");
    }
    if (!per_seat && (!item.is_number_unsigned() || d >= players)) {
      throw NotARun("\"" + std::string(key) + "\" names no seat");
    }
    values.push_back(static_cast<int>(d));
  }
  if (per_seat && values.size() != static_cast<std::size_t>(players) && !values.empty()) {
    throw NotARun("\"" + std::string(key) + "\" does not give every seat");
  }
  return values;
}

std::optional<double> optional_number(const nlohmann::json& v, std::string_view key) {
  const nlohmann::json* m = find(v, key);
  return m != nullptr && m->is_number() ? std::optional(m->get<double>()) : std::nullopt;
}

GameResult game_of(const nlohmann::json& g, int players) {
  GameResult r;
  r.seed = whole(g, "seed");
  const nlohmann::json& finished = member(g, "finished");
  if (!finished.is_boolean()) throw NotARun("\"finished\" is not true or false");
  r.finished = finished.get<bool>();
  if (const nlohmann::json* stopped = find(g, "stopped"); stopped && stopped->is_string()) {
    r.stopped = stopped->get<std::string>();
  }
  r.winners = seats(g, "winners", players, false);
  r.totals = seats(g, "totals", players, true);
  r.honor_points = seats(g, "honor_points", players, true);
  r.turns = small_whole(g, "turns", 1 << 30);
  r.first_player = small_whole(g, "first_player", players - 1);
  r.steps = whole(g, "steps");
  r.nodes = whole(g, "nodes");
  if (const nlohmann::json* log = find(g, "log"); log && log->is_array()) {
    for (const nlohmann::json& line : *log) {
      if (!line.is_string()) throw NotARun("a log line is not text");
      r.log.push_back(line.get<std::string>());
    }
  }
  return r;
}

RunInfo run_of(const nlohmann::json& d) {
  RunInfo run;
  run.setup.players = small_whole(d, "players", 4);
  if (run.setup.players < 2) throw NotARun("\"players\" is out of range");
  run.setup.honor = small_whole(d, "honor", 32767);
  run.seed = whole(d, "seed");
  const nlohmann::json& names = array(d, "names");
  if (names.size() != static_cast<std::size_t>(run.setup.players)) {
    throw NotARun("\"names\" does not name every seat");
  }
  for (std::size_t seat = 0; seat < names.size(); ++seat) {
    if (!names[seat].is_string()) throw NotARun("a name is not text");
    run.setup.names[seat] = names[seat].get<std::string>();
  }
  // A document from before there were levels was played at Normal throughout.
  if (find(d, "levels") != nullptr) {
    const nlohmann::json& levels = array(d, "levels");
    if (levels.size() != names.size()) throw NotARun("\"levels\" does not give every seat");
    for (std::size_t seat = 0; seat < levels.size(); ++seat) {
      const nlohmann::json& name = levels[seat];
      const std::optional<Level> level =
          name.is_string() ? level_from_name(name.get<std::string>()) : std::nullopt;
      if (!level) throw NotARun("a level is not easy, normal, hard or expert");
      run.setup.levels[seat] = *level;
    }
  }
  return run;
}

std::string game_name(std::size_t index, const GameResult& r) {
  return "game " + std::to_string(index + 1) + " (seed " + std::to_string(r.seed) + ")";
}

// What the rules make of a game's end: a finished game is won by the seats
// with the best total, and only a finished game has winners.
void check_winners(const GameResult& r, int players, const std::string& game) {
  if (!r.finished) {
    if (!r.winners.empty()) throw Impossible(game + " did not finish, yet has winners");
    return;
  }
  if (r.totals.size() != static_cast<std::size_t>(players)) {
    throw Impossible(game + " finished without a total for every seat");
  }
  if (r.winners.empty()) throw Impossible(game + " finished without a winner");
  if (r.winners != winning_seats(r.totals)) {
    throw Impossible(game + " names winners that are not the seats with the best total");
  }
}

// A total is the seat's points and the printed Honor of its cards.
static_assert(std::ranges::all_of(detail::kCards, [](const Card& c) { return c.honor >= 0; }),
              "a total below its points would be possible");

// What the rules make of a game's counts: points are won, never lost, and
// held in a count of kNoLimit at most; a total adds the printed Honor of the
// seat's cards to its points; a game ends only once a gain has emptied its
// pool (which the points then add up to at least, whatever the closing
// turns add); play stops a game after kTurnLimit turns; and only a
// computer step visits positions.
void check_counts(const GameResult& r, int pool, const std::string& game) {
  if (r.turns > kTurnLimit) {
    throw Impossible(game + " gives \"turns\" " + std::to_string(r.turns) + ", past the " +
                     std::to_string(kTurnLimit) + " after which play stops a game");
  }
  if (r.nodes > 0 && r.steps == 0) {
    throw Impossible(game + " gives \"nodes\" " + std::to_string(r.nodes) +
                     " with \"steps\" 0: only a computer step visits positions");
  }
  if (r.honor_points.size() != r.totals.size()) {
    throw Impossible(game + " gives \"honor_points\" and \"totals\" for different seats");
  }
  std::int64_t sum = 0;
  for (std::size_t seat = 0; seat < r.honor_points.size(); ++seat) {
    const int points = r.honor_points[seat];
    const std::string says = game + " gives seat " + std::to_string(seat) + " \"honor_points\" " +
                             std::to_string(points);
    if (points < 0 || points > kNoLimit) {
      throw Impossible(says + ", outside 0 to " + std::to_string(kNoLimit));
    }
    if (points > r.totals[seat]) {
      throw Impossible(says + ", above its total of " + std::to_string(r.totals[seat]));
    }
    sum += points;
  }
  if (r.finished && sum < pool) {
    throw Impossible(game + " finished with \"honor_points\" adding up to " + std::to_string(sum) +
                     ", short of the pool (\"honor\") of " + std::to_string(pool) +
                     ": a game ends only once its pool is emptied");
  }
}

// Times are spans: none is below 0.
void check_times(const nlohmann::json& summary) {
  const auto check = [](std::optional<double> value, const std::string& what) {
    if (value && !(*value >= 0)) throw Impossible("its summary gives " + what + " below 0");
  };
  check(optional_number(summary, "nodes_per_second"), "nodes_per_second");
  check(optional_number(summary, "wall_seconds"), "wall_seconds");
  if (const nlohmann::json* ms = find(summary, "step_ms"); ms != nullptr) {
    for (const char* key : {"median", "p99", "max"}) {
      check(optional_number(*ms, key), std::string("step_ms ") + key);
    }
  }
}

Part part_of(const std::string& file, const nlohmann::json& d) {
  Part part;
  part.file = file;
  part.run = run_of(d);
  for (const nlohmann::json& g : array(d, "games")) {
    part.games.push_back(game_of(g, part.run.setup.players));
    const GameResult& r = part.games.back();
    const std::string game = game_name(part.games.size() - 1, r);
    check_winners(r, part.run.setup.players, game);
    check_counts(r, part.run.setup.honor, game);
    if (r.nodes > std::numeric_limits<std::uint64_t>::max() - part.nodes) {
      throw Impossible(game + " brings the nodes added up past 2^64 - 1");
    }
    part.nodes += r.nodes;
  }
  part.run.games = static_cast<int>(part.games.size());
  part.run.setup.keep_log =
      !part.games.empty() && std::all_of(part.games.begin(), part.games.end(),
                                         [](const GameResult& r) { return !r.log.empty(); });
  const nlohmann::json& summary = member(d, "summary");
  check_times(summary);
  if (const std::optional<double> rate = optional_number(summary, "nodes_per_second");
      rate && *rate > 0) {
    part.step_seconds = static_cast<double>(part.nodes) / *rate;
  } else if (part.nodes == 0) {
    part.step_seconds = 0;
  }
  if (const nlohmann::json* ms = find(summary, "step_ms"); ms != nullptr) {
    part.step_ms_max = optional_number(*ms, "max");
  }
  part.wall_seconds = optional_number(summary, "wall_seconds").value_or(0);
  return part;
}

// nlohmann-json's message without the tag it starts with,
// "[json.exception.parse_error.101] ": what is wrong and where.
std::string without_id(std::string_view message) {
  if (message.starts_with("["))
    message.remove_prefix(std::min(message.find("] ") + 2, message.size()));
  return std::string(message);
}

Part read_part(const std::string& file) {
  const TextFileRead read = read_text_file(file, kLargestDocument, "a play --json document");
  if (read.why == "is a folder")
    throw std::runtime_error(file + " is a folder, not a JSON document");
  if (!read.ok) throw std::runtime_error("cannot read " + file + ": it " + read.why);
  nlohmann::json d;
  try {
    d = nlohmann::json::parse(read.text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + " is not JSON: " + without_id(e.what()));
  }
  try {
    return part_of(file, d);
  } catch (const NotARun& e) {
    throw std::runtime_error(file + " is not the output of play --json: " + e.what());
  } catch (const Impossible& e) {
    throw std::runtime_error(file + " cannot be merged: " + e.what());
  }
}

// The counts the merged summary adds up, over every file read so far.
struct Counts {
  std::uint64_t nodes = 0;
  std::uint64_t steps = 0;
};

// Adds a part's games to the counts; a count that would pass 2^64 - 1
// would wrap around to a small one, and is refused.
void add_up(const Part& part, Counts& counts) {
  const auto add = [&](std::uint64_t& sum, std::uint64_t more, std::size_t index,
                       const char* what) {
    if (more > std::numeric_limits<std::uint64_t>::max() - sum) {
      throw std::runtime_error(part.file +
                               " cannot be merged: " + game_name(index, part.games[index]) +
                               " brings the " + what + " added up past 2^64 - 1");
    }
    sum += more;
  };
  for (std::size_t i = 0; i < part.games.size(); ++i) {
    const GameResult& g = part.games[i];
    add(counts.nodes, g.nodes, i, "nodes");
    add(counts.steps, g.steps, i, "steps");
  }
}

// Every part must have been played with the same seats and pool.
void check_alike(const Part& first, const Part& other) {
  const GameSetup& a = first.run.setup;
  const GameSetup& b = other.run.setup;
  std::string differs;
  if (a.players != b.players) {
    differs = "players";
  } else if (a.honor != b.honor) {
    differs = "honor";
  } else if (!std::equal(a.levels.begin(), a.levels.begin() + a.players, b.levels.begin())) {
    differs = "levels";
  } else if (!std::equal(a.names.begin(), a.names.begin() + a.players, b.names.begin())) {
    differs = "names";
  }
  if (!differs.empty()) {
    throw std::runtime_error(other.file + " differs from " + first.file + " in its " + differs);
  }
}

struct Seeded {
  GameResult game;
  const Part* part;
};

std::vector<Seeded> games_in_seed_order(std::vector<Part>& parts) {
  std::vector<Seeded> all;
  for (Part& part : parts) {
    for (GameResult& g : part.games) all.push_back({std::move(g), &part});
  }
  std::sort(all.begin(), all.end(),
            [](const Seeded& x, const Seeded& y) { return x.game.seed < y.game.seed; });
  for (std::size_t i = 1; i < all.size(); ++i) {
    if (all[i].game.seed != all[i - 1].game.seed) continue;
    throw std::runtime_error("seed " + std::to_string(all[i].game.seed) + " is played in both " +
                             all[i - 1].part->file + " and " + all[i].part->file);
  }
  return all;
}

// The step times themselves are not in the documents: their median and 99th
// percentile cannot be rebuilt and stay unset; the longest step is the
// longest of the parts', the rate is over the parts' time in steps, and the
// wall time is the parts' added up.
void merge_timings(Summary& s, const std::vector<Part>& parts) {
  s.step_ms_median.reset();
  s.step_ms_p99.reset();
  s.step_ms_max.reset();
  double seconds = 0;
  bool every_rate_known = true;
  s.wall_seconds = 0;
  for (const Part& p : parts) {
    if (p.step_ms_max) {
      s.step_ms_max = std::max(s.step_ms_max.value_or(*p.step_ms_max), *p.step_ms_max);
    }
    every_rate_known = every_rate_known && p.step_seconds.has_value();
    seconds += p.step_seconds.value_or(0);
    s.wall_seconds += p.wall_seconds;
  }
  s.nodes_per_second.reset();
  if (every_rate_known && seconds > 0) s.nodes_per_second = static_cast<double>(s.nodes) / seconds;
}

}  // namespace

int run_merge(const Options& options, std::ostream& out, std::ostream& err) {
  std::vector<Part> parts;
  Counts counts;
  try {
    for (const std::filesystem::path& file : options.inputs) {
      parts.push_back(read_part(file.string()));
      check_alike(parts.front(), parts.back());
      add_up(parts.back(), counts);
    }
  } catch (const std::runtime_error& e) {
    err << "zarnith-sim: " << e.what() << "\n";
    return kBadInput;
  }
  std::vector<Seeded> games;
  try {
    games = games_in_seed_order(parts);
  } catch (const std::runtime_error& e) {
    err << "zarnith-sim: " << e.what() << "\n";
    return kBadInput;
  }

  RunInfo run = parts.front().run;
  run.games = static_cast<int>(games.size());
  run.seed = games.empty() ? run.seed : games.front().game.seed;
  run.setup.keep_log =
      std::all_of(parts.begin(), parts.end(), [](const Part& p) { return p.run.setup.keep_log; });
  JsonReport report(out);
  SummaryBuilder summary(run.setup.players);
  bool unfinished = false;
  report.begin(run);
  for (std::size_t i = 0; i < games.size(); ++i) {
    summary.add(games[i].game);
    unfinished = unfinished || !games[i].game.finished;
    report.game(static_cast<int>(i), games[i].game);
  }
  Summary s = summary.finish(0);
  merge_timings(s, parts);
  report.end(s);
  out.flush();
  return unfinished ? kUnfinished : kOk;
}

}  // namespace zarnith::sim
