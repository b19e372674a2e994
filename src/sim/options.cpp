#include "sim/options.h"

#include <charconv>
#include <functional>
#include <limits>
#include <set>

namespace zarnith::sim {

namespace {

constexpr std::string_view kUsage =
    "usage:\n"
    "  zarnith-sim play [--games N] [--players P] [--honor H] [--seed S] [--jobs J]\n"
    "                   [--names A,B,C,D] [--log] [--turn-files DIR] [--json] [--check]\n"
    "  zarnith-sim turn --players P --turn-file IN [--names A,B,C,D] [--seed S] [--out OUT]\n"
    "                   [--explain]\n"
    "  zarnith-sim deal --players P [--honor H] [--seed S] [--out OUT]\n"
    "  zarnith-sim bench [--positions DIR]\n"
    "\n"
    "  play  plays N games between computer players (default 1) and prints each game's\n"
    "        result and a summary; game i uses seed S + i.\n"
    "  turn  lets the computer play the actions of the seat to move in a turn file.\n"
    "  deal  deals a new game and writes its turn file.\n"
    "  bench plays a fixed set of games and one computer step from each turn file in\n"
    "        DIR, and prints the positions searched and a hash of the final states.\n"
    "\n"
    "  --games N        1 to 1000000\n"
    "  --players P      2 to 4 (play: default 4)\n"
    "  --honor H        the honor pool, 1 to 32767 (default 60, 75 or 90 for 2, 3 or 4 players)\n"
    "  --seed S         0 to 18446744073709551615 (default: drawn at random and printed)\n"
    "  --jobs J         threads to play on, 1 to 256 (default 1)\n"
    "  --names A,B,...  up to four names, default Blue,Red,Yellow,Green\n"
    "  --log            print each game's log\n"
    "  --turn-files DIR write the turn file at every change of turn as DIR/<seed>-<turn>.txt\n"
    "  --json           print the results as one JSON document\n"
    "  --turn-file IN   the turn file to play from\n"
    "  --out OUT        write the resulting turn file to OUT instead of standard output\n"
    "  --explain        for each computer step that searched, write what the search weighed\n"
    "                   to standard error: a line \"explain \" and one JSON object\n"
    "  --check          check the game's invariants after every action and every restore\n"
    "                   in the search; a failure stops the game and names its seed and turn\n"
    "  --positions DIR  turn files named <name>_<P>p.txt (default bench/positions)\n";

constexpr unsigned kPlay = 1, kTurn = 2, kDeal = 4, kBench = 8;

using Setter = std::function<bool(Options&, std::string_view, std::string&)>;

struct OptionSpec {
  std::string_view name;
  bool takes_value;
  unsigned commands;
  Setter set;
};

bool parse_whole(std::string_view text, std::uint64_t& value) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

Setter whole_number(int Options::*field, int low, int high) {
  return [field, low, high](Options& o, std::string_view text, std::string& error) {
    std::uint64_t value = 0;
    if (!parse_whole(text, value) || value < static_cast<std::uint64_t>(low) ||
        value > static_cast<std::uint64_t>(high)) {
      error = "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
      return false;
    }
    o.*field = static_cast<int>(value);
    return true;
  };
}

bool set_honor(Options& o, std::string_view text, std::string& error) {
  std::uint64_t value = 0;
  const auto high = static_cast<std::uint64_t>(std::numeric_limits<std::int16_t>::max());
  if (!parse_whole(text, value) || value < 1 || value > high) {
    error = "must be a whole number from 1 to " + std::to_string(high);
    return false;
  }
  o.honor = static_cast<int>(value);
  return true;
}

bool set_seed(Options& o, std::string_view text, std::string& error) {
  std::uint64_t value = 0;
  if (!parse_whole(text, value)) {
    error = "must be a whole number from 0 to " +
            std::to_string(std::numeric_limits<std::uint64_t>::max());
    return false;
  }
  o.seed = value;
  return true;
}

// Names end up in log lines, one per line, so a name may not break a line.
bool set_names(Options& o, std::string_view text, std::string& error) {
  std::vector<std::string_view> names;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    names.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (names.size() > o.names.size()) {
    error = "takes at most four names";
    return false;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) {
      error = "has an empty name";
      return false;
    }
    for (char c : names[i]) {
      if (static_cast<unsigned char>(c) < 0x20) {
        error = "has a name with a control character";
        return false;
      }
    }
    o.names[i] = std::string(names[i]);
  }
  return true;
}

Setter path(std::filesystem::path Options::*field) {
  return [field](Options& o, std::string_view text, std::string&) {
    o.*field = std::filesystem::path(text);
    return true;
  };
}

Setter optional_path(std::optional<std::filesystem::path> Options::*field) {
  return [field](Options& o, std::string_view text, std::string&) {
    o.*field = std::filesystem::path(text);
    return true;
  };
}

Setter flag(bool Options::*field) {
  return [field](Options& o, std::string_view, std::string&) {
    o.*field = true;
    return true;
  };
}

const std::vector<OptionSpec>& option_specs() {
  static const std::vector<OptionSpec> specs{
      {"--games", true, kPlay, whole_number(&Options::games, 1, 1000000)},
      {"--players", true, kPlay | kTurn | kDeal, whole_number(&Options::players, 2, 4)},
      {"--honor", true, kPlay | kDeal, set_honor},
      {"--seed", true, kPlay | kTurn | kDeal, set_seed},
      {"--jobs", true, kPlay, whole_number(&Options::jobs, 1, 256)},
      {"--names", true, kPlay | kTurn, set_names},
      {"--log", false, kPlay, flag(&Options::log)},
      {"--turn-files", true, kPlay, optional_path(&Options::turn_files)},
      {"--json", false, kPlay, flag(&Options::json)},
      {"--turn-file", true, kTurn, path(&Options::turn_file)},
      {"--out", true, kTurn | kDeal, optional_path(&Options::out)},
      {"--check", false, kPlay, flag(&Options::check)},
      {"--explain", false, kTurn, flag(&Options::explain)},
      {"--positions", true, kBench, path(&Options::positions)},
  };
  return specs;
}

std::string_view command_name(Command c) {
  switch (c) {
    case Command::play:
      return "play";
    case Command::turn:
      return "turn";
    case Command::deal:
      return "deal";
    case Command::bench:
      return "bench";
    case Command::help:
      break;
  }
  return "help";
}

unsigned command_bit(Command c) {
  switch (c) {
    case Command::play:
      return kPlay;
    case Command::turn:
      return kTurn;
    case Command::deal:
      return kDeal;
    case Command::bench:
      return kBench;
    case Command::help:
      break;
  }
  return 0;
}

bool is_help(std::string_view arg) { return arg == "--help" || arg == "-h" || arg == "help"; }

}  // namespace

std::string_view usage() { return kUsage; }

bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error) {
  options = Options{};
  if (args.empty()) {
    error = "no command given";
    return false;
  }
  const std::string_view first = args[0];
  if (is_help(first)) {
    options.command = Command::help;
    return true;
  }
  if (first == "play") {
    options.command = Command::play;
  } else if (first == "turn") {
    options.command = Command::turn;
  } else if (first == "deal") {
    options.command = Command::deal;
  } else if (first == "bench") {
    options.command = Command::bench;
  } else {
    error = "unknown command \"" + std::string(first) + "\"";
    return false;
  }

  std::set<std::string_view> given;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.command = Command::help;
      return true;
    }
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* known = nullptr;
    for (const OptionSpec& s : option_specs()) {
      if (s.name == name) known = &s;
    }
    if (known == nullptr || (known->commands & command_bit(options.command)) == 0) {
      error = (arg.starts_with("-") ? "unknown option " : "unexpected argument ") +
              std::string(arg) + " for " + std::string(command_name(options.command));
      return false;
    }
    if (!given.insert(known->name).second) {
      error = std::string(known->name) + " is given twice";
      return false;
    }
    std::string_view value;
    if (known->takes_value) {
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
        value = args[++i];
      } else {
        error = std::string(known->name) + " needs a value";
        return false;
      }
      if (value.empty()) {
        error = std::string(known->name) + " needs a value";
        return false;
      }
    } else if (equals != std::string_view::npos) {
      error = std::string(known->name) + " takes no value";
      return false;
    }
    std::string why;
    if (!known->set(options, value, why)) {
      error = std::string(known->name) + " " + why + " (got \"" + std::string(value) + "\")";
      return false;
    }
  }

  const auto require = [&](std::string_view name) {
    if (given.contains(name)) return true;
    error = std::string(command_name(options.command)) + " needs " + std::string(name);
    return false;
  };
  if (options.command == Command::turn) return require("--players") && require("--turn-file");
  if (options.command == Command::deal) return require("--players");
  return true;
}

}  // namespace zarnith::sim
