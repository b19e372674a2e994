#include "sim/replay_command.h"

#include <system_error>

#include "ai/record_replay.h"
#include "engine/scoring.h"
#include "sim/games.h"
#include "sim/sim.h"

namespace zarnith::sim {

namespace {

// "winner Red; Blue 31 (25 from points), Red 40 (30 from points)", as play
// says it; a game the record leaves unfinished has no winner yet.
std::string result_line(const Game& g) {
  std::string line;
  const std::vector<int> totals = final_totals(g);
  if (g.action_mode != ActionMode::review) {
    line = "unfinished";
  } else {
    const std::vector<int> winners = winning_seats(totals);
    line = winners.size() == 1 ? "winner " : "winners ";
    for (std::size_t i = 0; i < winners.size(); ++i) {
      if (i > 0) line += i + 1 == winners.size() ? " and " : ", ";
      line += g.player_names[winners[i]];
    }
  }
  for (int seat = 0; seat < g.player_count; ++seat) {
    line += (seat == 0 ? "; " : ", ") + g.player_names[seat] + " " +
            std::to_string(totals[static_cast<std::size_t>(seat)]) + " (" +
            std::to_string(g.honor_points[seat]) + " from points)";
  }
  return line;
}

}  // namespace

int run_replay(const Options& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path& path = options.inputs.front();
  const RecordRead read = read_record_file(path);
  if (!read.ok) {
    err << "zarnith-sim: " << path.string() << " " << read.why << "\n";
    return kBadInput;
  }
  if (options.turn_files) {
    std::error_code ec;
    std::filesystem::create_directories(*options.turn_files, ec);
    if (ec) {
      err << "zarnith-sim: cannot create " << options.turn_files->string() << ": " << ec.message()
          << "\n";
      return kBadInput;
    }
  }
  RecordReplay replay(read.record, options.memory);
  // Named as play names them: by seed, or by the record's own name.
  const std::string stem =
      read.record.seed ? std::to_string(*read.record.seed) : path.stem().string();
  std::string write_error;
  if (options.turn_files) {
    replay.on_turn_file = [&](int turn, const std::string& text) {
      if (!write_error.empty()) return;
      try {
        write_text_file(*options.turn_files / (stem + "-" + std::to_string(turn) + ".txt"), text);
      } catch (const RunError& e) {
        write_error = e.what();
      }
    };
  }
  replay.deal();
  const bool exact = replay.run();
  if (!write_error.empty()) {
    err << "zarnith-sim: " << write_error << "\n";
    return kBadInput;
  }
  if (options.log) {
    for (const std::string& line : replay.board().log) out << line << "\n";
  }
  if (!exact) {
    out.flush();
    err << "zarnith-sim: " << path.string() << " diverges at turn " << replay.diverged_turn()
        << ": " << replay.divergence() << "\n";
    return kUnfinished;
  }
  // Counted as play counts them: a finished game's last turn start is the
  // position it ended in, not a turn played.
  const bool over = replay.game().action_mode == ActionMode::review;
  const int turns = over ? replay.turn() - 1 : replay.turn();
  out << "replayed exactly: " << turns << (turns == 1 ? " turn; " : " turns; ")
      << result_line(replay.game()) << "\n";
  return kOk;
}

}  // namespace zarnith::sim
