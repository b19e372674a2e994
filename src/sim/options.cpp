#include "sim/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <type_traits>

#include "engine/game_record.h"
#include "engine/settings_file.h"

namespace zarnith::sim {

namespace {

constexpr std::string_view kUsage =
    "usage:\n"
    "  zarnith-sim play [--games N] [--players P] [--honor H] [--seed S] [--jobs J]\n"
    "                   [--names A,B,C,D] [--levels L0,L1,...] [--log] [--turn-files DIR]\n"
    "                   [--json] [--check] [--bound N] [--records DIR]\n"
    "  zarnith-sim turn --players P --turn-file IN [--names A,B,C,D] [--seed S] [--out OUT]\n"
    "                   [--level L] [--explain] [--bound N]\n"
    "  zarnith-sim deal --players P [--honor H] [--seed S] [--out OUT]\n"
    "  zarnith-sim bench [--positions DIR]\n"
    "  zarnith-sim merge FILE...\n"
    "  zarnith-sim replay FILE [--log] [--turn-files DIR]\n"
    "\n"
    "  play  plays N games between computer players (default 1) and prints each game's\n"
    "        result and a summary; game i uses seed S + i.\n"
    "  turn  lets the computer play the actions of the seat to move in a turn file.\n"
    "  deal  deals a new game and writes its turn file.\n"
    "  bench plays a fixed set of games and one computer step from each turn file in\n"
    "        DIR, and prints the positions searched and a hash of the final states.\n"
    "  merge reads the JSON output of play runs over disjoint seeds (same players,\n"
    "        honor and levels) and prints it as the JSON output of one run.\n"
    "  replay plays a game's record again, checking the position at the start of every\n"
    "        turn, and prints its result: exit 0 when it replays exactly, 1 when it\n"
    "        diverges (naming the turn), 2 when the record cannot be read or is damaged.\n"
    "\n"
    "  --games N        1 to 1000000\n"
    "  --players P      2 to 4 (play: default 4)\n"
    "  --honor H        the honor pool, 1 to 32767 (default 60, 75 or 90 for 2, 3 or 4 players)\n"
    "  --seed S         0 to 18446744073709551615 (default: drawn at random and printed)\n"
    "  --jobs J         threads to play on, 1 to 256 (default 1)\n"
    "  --names A,B,...  up to four names, default Blue,Red,Yellow,Green\n"
    "  --levels L0,...  each seat's level in order: easy, normal, hard or expert\n"
    "                   (default normal)\n"
    "  --log            print each game's log\n"
    "  --turn-files DIR write the turn file at every change of turn as DIR/<seed>-<turn>.txt\n"
    "  --records DIR    write each game's record as DIR/<seed>.record.txt\n"
    "  --json           print the results as one JSON document\n"
    "  --turn-file IN   the turn file to play from\n"
    "  --out OUT        write the resulting turn file to OUT instead of standard output\n"
    "  --level L        turn: the level that plays the seat to move: easy, normal, hard\n"
    "                   or expert (default normal)\n"
    "  --explain        for each computer step that searched (Easy: each step its rules\n"
    "                   picked), write what it weighed to standard error: a line \"explain \"\n"
    "                   and one JSON object\n"
    "  --check          check the game's invariants after every action and every restore\n"
    "                   in the search; a failure stops the game and names its seed and turn\n"
    "  --positions DIR  turn files named <name>_<P>p.txt (default bench/positions)\n"
    "  --bound N        the most positions one computer step searches, 1 to\n"
    "                   1000000000000, or none for the exact search however long it\n"
    "                   takes (default 50000000, and at most 6291456 kept)\n";

constexpr unsigned kPlay = 1, kTurn = 2, kDeal = 4, kBench = 8, kMerge = 16, kReplay = 32;

using Setter = std::function<bool(Options&, std::string_view, std::string&)>;

struct OptionSpec {
  std::string_view name;
  bool takes_value;
  unsigned commands;
  Setter set;
};

// A whole number in decimal digits from `low` to `high`, into an int or an
// optional.
template <typename Field>
Setter whole_number(Field Options::*field, std::uint64_t low, std::uint64_t high) {
  return [field, low, high](Options& o, std::string_view text, std::string& error) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos ||
        ec != std::errc{} || at != end || value < low || value > high) {
      error = "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
      return false;
    }
    if constexpr (std::is_same_v<Field, int>) {
      o.*field = static_cast<int>(value);
    } else {
      o.*field = static_cast<typename Field::value_type>(value);
    }
    return true;
  };
}

// The items of a comma-separated list, empty ones included.
std::vector<std::string_view> items(std::string_view text) {
  std::vector<std::string_view> found;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    found.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return found;
    start = comma + 1;
  }
}

// Names end up in log lines, one per line, so a name may not break a line,
// nor hold a character that shows as nothing.
bool set_names(Options& o, std::string_view text, std::string& error) {
  const std::vector<std::string_view> names = items(text);
  if (names.size() > o.names.size()) {
    error = "takes at most four names";
    return false;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].empty()) {
      error = "has an empty name";
      return false;
    }
    if (holds_control_character(names[i])) {
      error = "has a name with a control character";
      return false;
    }
    o.names[i] = std::string(names[i]);
  }
  return true;
}

bool set_levels(Options& o, std::string_view text, std::string& error) {
  const std::vector<std::string_view> names = items(text);
  for (std::size_t seat = 0; seat < names.size(); ++seat) {
    if (seat == o.levels.size()) {
      error = "takes at most four levels";
      return false;
    }
    const std::optional<Level> level = level_from_name(names[seat]);
    if (!level) {
      error = "takes easy, normal, hard or expert for each seat";
      return false;
    }
    o.levels[seat] = *level;
  }
  o.levels_given = static_cast<int>(names.size());
  return true;
}

bool set_level(Options& o, std::string_view text, std::string& error) {
  const std::optional<Level> level = level_from_name(text);
  if (!level) {
    error = "takes easy, normal, hard or expert";
    return false;
  }
  o.level = *level;
  return true;
}

// A value as a message quotes it: a control character would break the
// message's line or show as nothing, and is written as \xNN.
std::string shown(std::string_view value) {
  std::string text;
  for (const char c : value) {
    if (!holds_control_character(std::string_view(&c, 1))) {
      text += c;
      continue;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    text += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
  }
  return text;
}

// A path, or an optional one.
template <typename Field>
Setter path(Field Options::*field) {
  return [field](Options& o, std::string_view text, std::string&) {
    o.*field = std::filesystem::path(text);
    return true;
  };
}

// A bound on each computer step: a number of positions visited (those kept
// never more than the table's own limit), or none at all.
bool set_bound(Options& o, std::string_view text, std::string& error) {
  if (text == "none") {
    o.bound = SearchBound::none();
    return true;
  }
  const Setter number = whole_number(&Options::bound_visited, 1, kMostBoundVisited);
  if (!number(o, text, error)) {
    error += ", or none";
    return false;
  }
  o.bound.visited = *o.bound_visited;
  o.bound.kept = std::min(SearchBound{}.kept, o.bound.visited);
  return true;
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
      {"--honor", true, kPlay | kDeal,
       whole_number(&Options::honor, 1, std::numeric_limits<std::int16_t>::max())},
      {"--seed", true, kPlay | kTurn | kDeal,
       whole_number(&Options::seed, 0, std::numeric_limits<std::uint64_t>::max())},
      {"--jobs", true, kPlay, whole_number(&Options::jobs, 1, 256)},
      {"--names", true, kPlay | kTurn, set_names},
      {"--levels", true, kPlay, set_levels},
      {"--log", false, kPlay | kReplay, flag(&Options::log)},
      {"--turn-files", true, kPlay | kReplay, path(&Options::turn_files)},
      {"--records", true, kPlay, path(&Options::records)},
      {"--json", false, kPlay, flag(&Options::json)},
      {"--turn-file", true, kTurn, path(&Options::turn_file)},
      {"--out", true, kTurn | kDeal, path(&Options::out)},
      {"--check", false, kPlay, flag(&Options::check)},
      {"--level", true, kTurn, set_level},
      {"--explain", false, kTurn, flag(&Options::explain)},
      {"--positions", true, kBench, path(&Options::positions)},
      {"--bound", true, kPlay | kTurn, set_bound},
  };
  return specs;
}

struct CommandSpec {
  std::string_view name;
  Command command;
  unsigned bit;
};

constexpr std::array<CommandSpec, 6> kCommands{{{"play", Command::play, kPlay},
                                                {"turn", Command::turn, kTurn},
                                                {"deal", Command::deal, kDeal},
                                                {"bench", Command::bench, kBench},
                                                {"merge", Command::merge, kMerge},
                                                {"replay", Command::replay, kReplay}}};

// The command line as CLI11 reads it: one command, the options it takes
// with a value after a space or an equals sign, its flags, merge's files,
// and --help or -h anywhere. What CLI11 collects is then read in the order
// given and judged in our own words. The values are read by the setters
// above, not by CLI11: it reads a number in any base ("010" would be 8),
// takes "-1" as the largest seed, and drops an empty last item from a list
// ("hard," would pass).
class CommandLine {
 public:
  CommandLine() {
    app_.set_help_flag("--help,-h");
    app_.add_subcommand("help")->allow_extras();
    // A command's name after the command is an argument like any other.
    app_.require_subcommand(0, 1);
    // Arguments nobody takes are kept, to be named in the message.
    app_.allow_extras();
    for (const CommandSpec& c : kCommands) {
      CLI::App* command = app_.add_subcommand(std::string(c.name));
      command->allow_extras();
      for (const OptionSpec& s : option_specs()) {
        if ((s.commands & c.bit) == 0) continue;
        // A value is optional to CLI11, so that an option followed by
        // another (or by nothing) is read as given no value, not as taking
        // the other as its value.
        CLI::Option* option = s.takes_value
                                  ? command->add_option(std::string(s.name))->expected(0, 1)
                                  : command->add_flag(std::string(s.name));
        // Every occurrence is kept, so that one given twice is refused.
        option->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
        specs_[option] = &s;
      }
      if (c.command == Command::merge || c.command == Command::replay)
        command->add_option("FILE", files_);
    }
  }

  // False with `error` set when the arguments do not read as a command.
  bool read(const std::vector<std::string>& args, Options& options, std::string& error) {
    try {
      // CLI11 takes the arguments last first.
      app_.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::CallForHelp&) {
      options.command = Command::help;
      return true;
    } catch (const CLI::ParseError& e) {
      // Nothing above leaves CLI11 anything to refuse; should it, its words.
      error = e.what();
      return false;
    }
    const std::vector<CLI::App*> chosen = app_.get_subcommands();
    if (chosen.empty() || args[0] != chosen.front()->get_name()) {
      error = "unknown command \"" + args[0] + "\"";
      return false;
    }
    const CLI::App& command = *chosen.front();
    if (command.get_name() == "help") {
      options.command = Command::help;
      return true;
    }
    options.command = std::find_if(kCommands.begin(), kCommands.end(), [&](const CommandSpec& c) {
                        return c.name == command.get_name();
                      })->command;
    if (!read_options(command, options, error)) return false;
    options.inputs.assign(files_.begin(), files_.end());

    const auto require = [&](std::string_view name) {
      if (command.get_option(std::string(name))->count() > 0) return true;
      error = command.get_name() + " needs " + std::string(name);
      return false;
    };
    if (options.command == Command::turn) return require("--players") && require("--turn-file");
    if (options.command == Command::deal) return require("--players");
    if (options.command == Command::merge && options.inputs.empty()) {
      error = "merge needs at least one FILE";
      return false;
    }
    if (options.command == Command::replay && options.inputs.size() != 1) {
      error = "replay needs one FILE";
      return false;
    }
    return true;
  }

 private:
  bool read_options(const CLI::App& command, Options& options, std::string& error) {
    // The first argument the command does not take. After "--", which CLI11
    // reads as the end of the options, the arguments go back to the program.
    std::vector<std::string> left = command.remaining();
    for (const std::string& arg : app_.remaining()) left.push_back(arg);
    if (!left.empty()) {
      error = (left[0].starts_with("-") ? "unknown option " : "unexpected argument ") + left[0] +
              " for " + command.get_name();
      return false;
    }
    std::set<const CLI::Option*> given;
    for (const CLI::Option* option : command.parse_order()) {
      const auto known = specs_.find(option);
      if (known == specs_.end()) continue;  // merge's files
      const std::string name = option->get_name();
      if (!given.insert(option).second) {
        error = name + " is given twice";
        return false;
      }
      // An option given no value holds an empty one; a flag holds "true",
      // or the value it was given.
      const std::string& value = option->results().front();
      if (known->second->takes_value && value.empty()) {
        error = name + " needs a value";
        return false;
      }
      if (!known->second->takes_value && value != "true") {
        error = name + " takes no value";
        return false;
      }
      std::string why;
      if (!known->second->set(options, value, why)) {
        error = name + " " + why + " (got \"" + shown(value) + "\")";
        return false;
      }
    }
    return true;
  }

  CLI::App app_{"", "zarnith-sim"};
  std::map<const CLI::Option*, const OptionSpec*> specs_;
  std::vector<std::string> files_;
};

}  // namespace

std::string_view usage() { return kUsage; }

bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error) {
  options = Options{};
  if (args.empty()) {
    error = "no command given";
    return false;
  }
  if (!CommandLine().read(args, options, error)) return false;
  if (options.levels_given > options.players) {
    error = "--levels gives " + std::to_string(options.levels_given) + " levels for " +
            std::to_string(options.players) + " players";
    return false;
  }
  return true;
}

}  // namespace zarnith::sim
