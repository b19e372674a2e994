/*
 * Parses the simulator's arguments and dispatches to one command; the play command is run here.
 * run_sim installs the caller's memory resource in the options and hands them to the chosen
 * runner. run_play builds a GameSetup and RunInfo, creates the output folders, chooses a text or
 * JSON report, and feeds each game's result from play_games's callback to a SummaryBuilder, the
 * report and a progress bar on err. The bar is cleared before anything is written and drawn again
 * afterwards, so it never mixes with result lines on a shared terminal. Usage and file problems
 * return kBadInput, unfinished games kUnfinished, and exceptions kFailure.
 */
#include "sim/sim.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "sim/bench.h"
#include "sim/games.h"
#include "sim/merge.h"
#include "sim/options.h"
#include "sim/replay_command.h"
#include "sim/report.h"
#include "sim/summary.h"
#include "sim/turn_commands.h"

namespace zarnith::sim {

namespace {

// Runs of more than this many games get a progress bar on a terminal.
constexpr int kFewGames = 4;

// A bar on one terminal line, redrawn in place. The results go to another
// stream that may share the terminal, so the bar steps aside while they print.
class ProgressBar {
 public:
  ProgressBar(std::ostream& err, int total, bool enabled)
      : err_(err), total_(total), enabled_(enabled) {}
  ~ProgressBar() { clear(); }

  void show(int done) {
    if (!enabled_) return;
    constexpr int kWidth = 30;
    // With a total of 0 the bar is drawn full instead of dividing by zero. Otherwise the fill uses
    // integer division: 5 of 12 games fills 5*30/12 = 12 cells.
    const int filled = total_ > 0 ? done * kWidth / total_ : kWidth;
    // The leading \r returns to the start of the line so each draw overwrites the last. The flush
    // is needed because no newline follows.
    err_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kWidth - filled), '-') << "] " << done << "/"
         << total_ << " games" << std::flush;
    shown_ = true;
  }
  void clear() {
    // shown_ makes clear do nothing when no bar is on screen, so a disabled bar and the destructor
    // write nothing.
    if (!shown_) return;
    // After \r, the erase-to-end-of-line escape blanks the bar so the next output starts on an
    // empty line.
    err_ << "\r\033[K" << std::flush;
    shown_ = false;
  }

 private:
  std::ostream& err_;
  int total_;
  bool enabled_;
  bool shown_ = false;
};

std::uint64_t seed_of(const Options& options) {
  if (options.seed) return *options.seed;
  // Without --seed, one value is drawn from random_device. The reports print the seed so the run
  // can be repeated with --seed.
  return std::random_device{}();
}

GameSetup setup_of(const Options& options) {
  GameSetup setup;
  setup.players = options.players;
  // Without --honor, the default for the player count is used.
  setup.honor = options.honor.value_or(default_honor(options.players));
  setup.names = options.names;
  setup.levels = options.levels;
  setup.keep_log = options.log;
  setup.turn_files = options.turn_files;
  setup.records = options.records;
  setup.check = options.check;
  setup.memory = options.memory;
  setup.bound = options.bound;
  return setup;
}

int run_play(const Options& options, std::ostream& out, std::ostream& err, bool err_is_terminal) {
  const auto start = std::chrono::steady_clock::now();
  RunInfo run{setup_of(options), options.games, seed_of(options)};
  // Both optional folders are created before the report begins, so a bad path fails with kBadInput
  // and nothing goes to out.
  for (const auto& folder : {run.setup.turn_files, run.setup.records}) {
    if (!folder) continue;
    std::error_code ec;
    std::filesystem::create_directories(*folder, ec);
    if (ec) {
      err << "zarnith-sim: cannot create " << folder->string() << ": " << ec.message() << "\n";
      return kBadInput;
    }
  }

  std::unique_ptr<Report> report;
  if (options.json) {
    report = std::make_unique<JsonReport>(out);
  } else {
    report = std::make_unique<TextReport>(out);
  }
  SummaryBuilder summary(options.players);
  // The bar is drawn only when err is a terminal and there are more than kFewGames games, that is
  // 5 or more.
  ProgressBar progress(err, options.games, err_is_terminal && options.games > kFewGames);
  int unfinished = 0;
  int check_failures = 0;

  report->begin(run);
  progress.show(0);
  try {
    play_games(run.setup, run.seed, options.games, options.jobs,
               [&](int index, GameResult& result) {
                 summary.add(result);
                 if (!result.finished) ++unfinished;
                 progress.clear();
                 if (result.check_failed) {
                   ++check_failures;
                   err << "zarnith-sim: check failed: seed " << result.seed << ", turn "
                       << result.failed_turn << ": " << result.failure << "\n";
                 }
                 report->game(index, result);
                 out.flush();
                 progress.show(index + 1);
               });
  } catch (const RunError& e) {
    progress.clear();
    out.flush();
    err << "zarnith-sim: " << e.what() << "\n";
    return kBadInput;
  }
  progress.clear();
  // Wall time counts from entry into run_play, so folder creation is included.
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  report->end(summary.finish(wall.count()));
  out.flush();
  if (check_failures > 0) {
    err << "zarnith-sim: check failed in " << check_failures << " of " << options.games
        << (options.games == 1 ? " game\n" : " games\n");
  }
  // Check failures go to err but do not change the exit code; only unfinished games give
  // kUnfinished.
  return unfinished > 0 ? kUnfinished : kOk;
}

int usage_error(std::ostream& err, const std::string& error) {
  err << "zarnith-sim: " << error << "\n" << usage();
  return kBadInput;
}

}  // namespace

int run_sim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            bool err_is_terminal, std::pmr::memory_resource* memory) {
  Options options;
  std::string error;
  if (!parse_options(args, options, error)) return usage_error(err, error);
  // Set after parsing, so the caller's resource replaces the one the options held.
  options.memory = memory;
  try {
    switch (options.command) {
      case Command::help:
        out << usage();
        return kOk;
      case Command::play:
        return run_play(options, out, err, err_is_terminal);
      case Command::turn:
        // turn and deal choose their seed the same way play does.
        return run_turn(options, seed_of(options), out, err);
      case Command::deal:
        return run_deal(options, seed_of(options), out, err);
      case Command::bench:
        return run_bench(options, out, err);
      case Command::merge:
        return run_merge(options, out, err);
      case Command::replay:
        return run_replay(options, out, err);
    }
  } catch (const std::exception& e) {
    err << "zarnith-sim: " << e.what() << "\n";
  }
  // Reached only after a caught exception, or when the command matches no case, because every case
  // returns.
  return kFailure;
}

}  // namespace zarnith::sim
