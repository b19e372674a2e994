// The simulator's command line: its commands, each with its own options.
// The options and their spelling are an interface other tools rely on.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/search_book.h"
#include "state/level.h"
#include "state/rules.h"

namespace zarnith::sim {

enum class Command { play, turn, deal, bench, merge, replay, help };

inline constexpr std::array<std::string_view, 4> kDefaultNames{"Blue", "Red", "Yellow", "Green"};

struct Options {
  Command command = Command::help;
  int games = 1;
  int players = 4;
  // The pool the settings dialog offers for the number of players, unless given.
  std::optional<int> honor;
  // Drawn at random when not given, and printed so that the run can be replayed.
  std::optional<std::uint64_t> seed;
  int jobs = 1;
  std::array<std::string, 4> names{std::string(kDefaultNames[0]), std::string(kDefaultNames[1]),
                                   std::string(kDefaultNames[2]), std::string(kDefaultNames[3])};
  // The level of each seat; seats not named play at Normal.
  std::array<Level, 4> levels{Level::normal, Level::normal, Level::normal, Level::normal};
  int levels_given = 0;
  bool log = false;
  bool json = false;
  std::optional<std::filesystem::path> turn_files;      // play, replay: a folder for the turn files
  std::optional<std::filesystem::path> records;         // play: a folder for the games' records
  std::filesystem::path turn_file;                      // turn: the file to play from
  std::optional<std::filesystem::path> out;             // turn, deal: where the turn file goes
  bool check = false;                                   // play: check the invariants throughout
  bool explain = false;                                 // turn: say what each search weighed
  Level level = Level::normal;                          // turn: the level of the seat to move
  std::filesystem::path positions = "bench/positions";  // bench: the turn files to step from
  std::vector<std::filesystem::path> inputs;            // merge: the documents; replay: the record
  // How far each computer step may search.
  SearchBound bound;
  std::optional<std::uint64_t> bound_visited;  // --bound's number, as read
  // Where the searches keep their tables; the program hands it over.
  std::pmr::memory_resource* memory = std::pmr::get_default_resource();
};

// Reads the arguments after the program name. On failure returns false and
// says what is wrong in `error` (one line, without the usage text).
bool parse_options(const std::vector<std::string>& args, Options& options, std::string& error);

// The usage text, several lines, each ended by a newline.
std::string_view usage();

}  // namespace zarnith::sim
