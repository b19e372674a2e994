/*
 * Implements turn, which plays one computer turn from a turn file, and deal, which writes the turn
 * file of a freshly dealt game. Both build a Game on a HeadlessBoard with settings taken from the
 * options and no human seat, then pass the resulting turn file to put_turn_file. run_turn reads
 * and checks the file before any game is built. It seats the computer player of the chosen level,
 * restores the position and starts the turn. It then prints the log, the new turn file and the
 * step counts, and only after that decides whether the turn came to its end.
 */
#include "sim/turn_commands.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "ai/level_players.h"
#include "ai/search.h"
#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/headless_board.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "sim/explain.h"
#include "sim/games.h"
#include "sim/sim.h"
#include "state/record.h"
#include "state/turn_file.h"

namespace zarnith::sim {

namespace {

// The turn file goes to --out, or after a marker line on standard output.
int put_turn_file(const Options& options, const std::string& text, std::ostream& out,
                  std::ostream& err, std::string_view marker) {
  // Without --out, the file is printed after the marker. deal passes an empty marker, so its
  // output is just the file.
  if (!options.out) {
    out << marker << text;
    return kOk;
  }
  // A failed write becomes kBadInput, with the message on err.
  try {
    write_text_file(*options.out, text);
  } catch (const RunError& e) {
    err << "zarnith-sim: " << e.what() << "\n";
    return kBadInput;
  }
  return kOk;
}

std::string seconds_text(double seconds) {
  char buffer[32];
  // Three decimals, so 0.0421 seconds prints as "0.042".
  std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
  return buffer;
}

Settings settings_for(const Options& options, int honor) {
  Settings s;
  s.number_of_players = std::to_string(options.players);
  s.honor = std::to_string(honor);
  s.names = options.names;
  return s;
}

}  // namespace

int run_turn(const Options& options, std::uint64_t seed, std::ostream& out, std::ostream& err) {
  const std::string in = options.turn_file.string();
  const TurnFileRead read = read_turn_file(options.turn_file, options.players);
  if (read.unreadable) {
    err << "zarnith-sim: cannot read turn file " << in << ": it " << read.why << "\n";
    return kBadInput;
  }
  if (!read.ok) {
    err << "zarnith-sim: " << in << " is not a turn file for " << options.players
        << " players: " << read.why << "\n";
    return kBadInput;
  }
  err << "seed " << seed << "\n";

  HeadlessBoard board;
  // Honor is always the player count's default here; --honor is not read.
  board.current_settings = settings_for(options, default_honor(options.players));
  auto game = std::make_unique<Game>(board, seed);
  Game& g = *game;
  g.human_seat = kNoSeat;
  LevelPlayers players(options.memory);
  players.set_bound(options.bound);
  ComputerPlayer& player = players.of(options.level);
  seat_computer_players(g, player);
  for (std::size_t seat = 0; seat < options.names.size(); ++seat) {
    g.player_names[static_cast<int>(seat)] = options.names[seat];
  }
  restore_turn_file(g, read.file);

  std::size_t steps = 0;
  std::uint64_t nodes = 0;
  // Accounts are kept only with --explain, which is why the callback checks last_account for null.
  player.keep_accounts(options.explain);
  // Told after each choice, before the action is taken: the position the
  // account's actions are named in. A line's step counts every computer
  // step, forced ones too, so it lines up with the turn's log.
  g.on_computer_step = [&](double, std::uint64_t step_nodes) {
    ++steps;
    nodes += step_nodes;
    const StepAccount* account = player.last_account();
    if (account != nullptr && explains(*account)) {
      err << explain_line(g, *account, static_cast<int>(steps)) << "\n";
    }
  };
  const auto start = std::chrono::steady_clock::now();
  start_turn(g);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

  for (const std::string& line : board.log) out << line << "\n";
  // The turn file is written before the checks below, so a turn that was cut short or left unended
  // still produces a file.
  const int written = put_turn_file(options, turn_file_text(g), out, err, "=== turn file\n");
  // The totals are printed even when the write failed.
  err << "computer steps: " << steps << ", nodes searched: " << nodes
      << ", time taken: " << seconds_text(taken.count()) << " s\n";
  // A write failure takes precedence over the turn's own status.
  if (written != kOk) return written;
  if (g.computer_turn.cut_short) {
    err << "zarnith-sim: the computer's turn did not come to its end in " << kComputerTurnSteps
        << " steps; the turn file is the one it began from\n";
    return kUnfinished;
  }
  // The turn counts as done only when the game is back in waiting mode; any other mode gives
  // kUnfinished.
  if (g.action_mode != ActionMode::waiting) {
    err << "zarnith-sim: the computer did not end its actions (action_mode \""
        << mode_name(g.action_mode) << "\")\n";
    return kUnfinished;
  }
  return kOk;
}

int run_deal(const Options& options, std::uint64_t seed, std::ostream& out, std::ostream& err) {
  err << "seed " << seed << "\n";
  HeadlessBoard board;
  // Unlike turn, deal uses --honor when it is given.
  board.current_settings =
      settings_for(options, options.honor.value_or(default_honor(options.players)));
  auto game = std::make_unique<Game>(board, seed);
  Game& g = *game;
  g.human_seat = kNoSeat;
  // Deals a new game from the board's settings; the turn file written is that game's starting
  // position.
  new_game(g, board.current_settings);
  return put_turn_file(options, turn_file_text(g), out, err, "");
}

}  // namespace zarnith::sim
