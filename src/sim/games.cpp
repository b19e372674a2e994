#include "sim/games.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "ai/level_players.h"
#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/game_record.h"
#include "engine/headless_board.h"
#include "engine/scoring.h"
#include "engine/turn.h"
#include "state/invariants.h"
#include "state/text_files.h"
#include "state/turn_file.h"

namespace zarnith::sim {

namespace {

Settings settings_for(const GameSetup& setup) {
  Settings s;
  s.number_of_players = std::to_string(setup.players);
  s.honor = std::to_string(setup.honor);
  s.names = setup.names;
  s.sort_center = false;
  return s;
}

// Turns the game through Continue until it ends, stalls or runs too long.
// The rules call the turn-file sink from inside end_turn, so a failed write
// is noted there and acted on here, outside the rules.
void play_turns(Game& g, HeadlessBoard& board, const LevelPlayers& players, const GameSetup& setup,
                GameResult& result, int& coming_turn, const std::string& write_error,
                RecordWriter& record) {
  while (g.action_mode != ActionMode::review) {
    if (!write_error.empty()) throw RunError(write_error);
    if (result.turns == setup.turn_limit) {
      result.stopped = "still running after " + std::to_string(setup.turn_limit) + " turns";
      return;
    }
    if (g.computer_turn.cut_short) {
      result.stopped = "turn " + std::to_string(result.turns + 1) + " did not come to its end in " +
                       std::to_string(kComputerTurnSteps) + " steps";
      return;
    }
    if (g.action_mode != ActionMode::waiting) {
      result.stopped = "stalled in \"" + std::string(mode_name(g.action_mode)) + "\"";
      return;
    }
    // Without --log nobody reads the log: keep it from growing for 1,000 turns.
    if (!setup.keep_log) board.log.clear();
    ++result.turns;
    coming_turn = result.turns + 1;
    // Continue is the one action a game without a person waits for.
    record.action({ActionType::go_on, 0, 0});
    continue_clicked(g);
    if (setup.check) check_now(g, players);
  }
  if (!write_error.empty()) throw RunError(write_error);
  result.finished = true;
}

}  // namespace

void check_now(const Game& g, const LevelPlayers& players) {
  if (!players.check_failure().empty()) throw CheckFailure(players.check_failure());
  std::string broken = check_invariants(g);
  if (!broken.empty()) throw CheckFailure(broken);
}

void arm_checks(Game& g, LevelPlayers& players) {
  players.check_restores();
  g.after_computer_action = [&players](Game& game) { check_now(game, players); };
}

std::filesystem::path turn_file_path(const std::filesystem::path& folder, std::uint64_t seed,
                                     int turn) {
  return folder / (std::to_string(seed) + "-" + std::to_string(turn) + ".txt");
}

std::filesystem::path record_path(const std::filesystem::path& folder, std::uint64_t seed) {
  return folder / (std::to_string(seed) + ".record.txt");
}

void write_text_file(const std::filesystem::path& path, const std::string& text) {
  // An output named on the command line may be a device or a pipe
  // (/dev/null, a FIFO a reader waits on): it is written into, as the shell
  // would, and never replaced by a file. Anything else goes through the
  // safe write, which refuses a folder or a socket.
  std::error_code ec;
  const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
  const bool in_place = type == std::filesystem::file_type::character ||
                        type == std::filesystem::file_type::block ||
                        type == std::filesystem::file_type::fifo;
  std::string why;
  if (!(in_place ? write_into(path, text, why) : write_file_safely(path, text, why)))
    throw RunError("cannot write " + path.string() + ": " + why);
}

GameResult play_game(const GameSetup& setup, std::uint64_t seed) {
  GameResult result;
  result.seed = seed;
  HeadlessBoard board;
  board.current_settings = settings_for(setup);
  // A game holds tens of kilobytes of piles; keep them off the thread's stack,
  // which the search needs for its recursion.
  auto game = std::make_unique<Game>(board, seed);
  Game& g = *game;
  g.human_seat = kNoSeat;
  LevelPlayers players(setup.memory);
  players.set_bound(setup.bound);
  seat_levels(g, players, setup.levels);

  std::string write_error;
  int coming_turn = 1;
  RecordWriter record;
  if (setup.records) {
    record.begin(g, board.current_settings, seed, setup.bound.visited, setup.bound.kept);
    record.listen_to(g);
  }
  g.on_computer_step = [&result, &record](double seconds, std::uint64_t nodes) {
    record.computer_step();
    result.step_seconds.push_back(seconds);
    ++result.steps;
    result.nodes += nodes;
  };
  if (setup.turn_files) {
    g.turn_file_sink = [&](Game&, const std::string& text) {
      if (!write_error.empty()) return;
      try {
        write_text_file(turn_file_path(*setup.turn_files, seed, coming_turn), text);
      } catch (const RunError& e) {
        write_error = e.what();
      }
    };
  }

  if (setup.check) arm_checks(g, players);

  try {
    new_game(g, board.current_settings);
    result.first_player = g.current_player;
    if (setup.check) check_now(g, players);
    // The first turn starts from the deal, which no change of turn writes.
    if (setup.turn_files) {
      write_text_file(turn_file_path(*setup.turn_files, seed, 1), turn_file_text(g));
    }
    record.turn_started(turn_file_text(g));
    start_turn(g);
    play_turns(g, board, players, setup, result, coming_turn, write_error, record);
  } catch (const CheckFailure& e) {
    result.finished = false;
    result.check_failed = true;
    result.failed_turn = coming_turn;
    result.failure = e.what();
    result.stopped = "check failed in turn " + std::to_string(coming_turn) + ": " + e.what();
  }

  // The record of a game that stopped short still replays as far as it went.
  if (setup.records) write_text_file(record_path(*setup.records, seed), record.text());
  if (result.check_failed) {
    // A broken state is not read further: its piles may not hold what they claim.
    if (setup.keep_log) result.log = std::move(board.log);
    return result;
  }
  result.totals = final_totals(g);
  for (int seat = 0; seat < g.player_count; ++seat) {
    result.honor_points.push_back(g.honor_points[seat]);
  }
  if (result.finished) result.winners = winning_seats(result.totals);
  if (setup.keep_log) result.log = std::move(board.log);
  if (setup.keep_final_state && !result.check_failed) result.final_state = turn_file_text(g);
  return result;
}

void play_games(const GameSetup& setup, std::uint64_t first_seed, int count, int jobs,
                const std::function<void(int index, GameResult&)>& on_result) {
  std::vector<std::optional<GameResult>> results(static_cast<std::size_t>(count));
  std::mutex mutex;
  std::condition_variable done;
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  std::string fatal;

  const auto worker = [&] {
    for (int index = next++; index < count && !stop; index = next++) {
      const std::uint64_t seed = first_seed + static_cast<std::uint64_t>(index);
      GameResult result;
      try {
        result = play_game(setup, seed);
      } catch (const RunError& e) {
        std::lock_guard lock(mutex);
        if (!stop.exchange(true)) fatal = e.what();
        done.notify_all();
        return;
      } catch (const std::exception& e) {
        // One broken game must not take the others with it.
        result = GameResult{};
        result.seed = seed;
        result.stopped = std::string("failed: ") + e.what();
      }
      std::lock_guard lock(mutex);
      results[static_cast<std::size_t>(index)] = std::move(result);
      done.notify_all();
    }
  };

  std::vector<std::thread> threads;
  // Whatever leaves this function, no thread may outlive the results it writes.
  struct JoinAll {
    std::vector<std::thread>& threads;
    std::atomic<bool>& stop;
    ~JoinAll() {
      stop = true;
      for (std::thread& t : threads) t.join();
    }
  } join_all{threads, stop};
  for (int j = 0; j < std::min(jobs, count); ++j) threads.emplace_back(worker);

  for (int index = 0; index < count; ++index) {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return stop || results[static_cast<std::size_t>(index)].has_value(); });
    if (stop) throw RunError(fatal);
    GameResult result = std::move(*results[static_cast<std::size_t>(index)]);
    results[static_cast<std::size_t>(index)].reset();
    lock.unlock();
    on_result(index, result);
  }
}

}  // namespace zarnith::sim
