// Everything one game holds: the piles, the per-seat values, the values of
// the turn, and what the game talks to (its board, its random generator, its
// data folder). There are no globals: tests and the simulator build as many
// games as they like, on as many threads as they like.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cards/card_table.h"
#include "state/action_mode.h"
#include "state/pile.h"
#include "state/rules.h"

namespace zarnith {

// The interfaces a game talks through, declared by the engine above.
class Board;
class ComputerPlayer;
class ThinkingPlace;
struct Event;

inline constexpr int kNoSeat = -1;

// The game's own state: what a position is. It copies like any value, so a
// window can hand a copy to another thread to think about, and a hint can
// play on a copy without touching the game.
struct GameState {
  // --- piles
  PlayerPile deck{}, hand{}, played{}, discard{}, constructs{};
  // One value per constructs slot: 0 usable, 1 used or passive, 2 and 3 an
  // Elderbark Rod half used. The value beside a pile's end is kept too: it
  // travels in the state record.
  PerSeat<std::array<std::int16_t, kPileCapacity + 1>> construct_used{};
  Pile center_deck{}, banished{};
  std::array<CardId, kCenterSlots> center_row{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // --- per seat
  PerSeat<std::int16_t> honor_points{};
  PerSeat<std::string> player_names{};

  // --- turn and game values
  std::int16_t player_count = 2;
  std::int16_t current_player = 0;
  std::int16_t last_turn_player = 0;
  std::int16_t game_ending = 0;
  // The honor pool as a number: a pool text that does not read as a number
  // is 0 from the moment it is dealt.
  std::int16_t honor_pool = 0;
  std::int16_t runeweaver_stock = kRuneweaverStock;
  std::int16_t guard_stock = kGuardStock;
  std::int16_t turn_runes = 0;
  std::int16_t turn_power = 0;
  std::int16_t cog_runes = 0;
  std::int16_t construct_runes = 0;
  std::int16_t wildroot_hero_played = 0;
  std::int16_t monster_defeated = 0;
  std::int16_t cog_construct_played = 0;
  std::int16_t courier_pending = 0;
  std::int16_t extra_turns = 0;
  // The most a free pick may take; while the Elderbark Rod's question waits,
  // the position among the constructs of the Rod it is about.
  std::int16_t choice_limit = 0;
  ActionMode action_mode = ActionMode::action;
  // True while a computer player searches ahead: display work and shuffling
  // are off. Never part of the state record.
  bool simulating = false;
};

// What the computer turn under way has cost so far, and where it was taken
// up: a computer turn is bounded in steps and in positions searched
// (engine/computer_turn.h). Set afresh whenever a turn starts.
struct ComputerTurnWork {
  int steps = 0;
  std::uint64_t positions = 0;
  // The state record, seat and log length the turn was taken up from, to
  // put it back there should it never come to its end.
  bool began = false;
  std::vector<std::int16_t> start;
  int start_seat = 0;
  std::size_t start_log_lines = 0;
  // The turn reached its bound of steps and was put back where it began.
  bool cut_short = false;
};

struct Game : GameState {
  Game(Board& board, std::uint64_t seed);
  // Seeded from std::random_device.
  explicit Game(Board& board);

  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // --- what the game talks to
  Board& board;
  // Who decides for each computer seat; a seat nobody plays ends its actions.
  PerSeat<ComputerPlayer*> computer_players{};
  // Where the computer seats think; none: on the spot.
  ThinkingPlace* thinking_place = nullptr;
  std::mt19937_64 rng;
  // Folder of settings.txt and save.txt; empty: no save.txt is written.
  std::filesystem::path data_dir;
  // Where the turn file goes instead of data_dir/save.txt, when set (the
  // simulator's --turn-files). Receives the file's full text.
  std::function<void(Game&, const std::string&)> turn_file_sink;
  // Told the turn file's text at every start of a turn, wherever the file
  // goes: the game's record notes the position there.
  std::function<void(const std::string&)> on_turn_start;
  // Told each answer the person gives to a yes/no question of the rules.
  std::function<void(bool)> on_answer;
  // The seat the person at the board plays, or kNoSeat in a game between
  // computer players.
  int human_seat = 0;
  // A turn file that cannot be written is reported once, not at every turn.
  bool turn_file_failure_reported = false;
  // The last turn file could not be written: what save.txt holds, if
  // anything, is not this turn's.
  bool turn_file_stale = false;
  // Why it could not, in the system's words.
  std::string turn_file_why;

  // Where apply_action gathers the events of the action it carries out.
  std::vector<Event>* event_trace = nullptr;

  // --- computer steps
  // Told after every computer step: how long it took and how many positions
  // its search visited. The simulator's statistics come from here.
  std::function<void(double seconds, std::uint64_t nodes)> on_computer_step;
  ComputerTurnWork computer_turn;
  // Checked runs only. Called after each action a computer seat takes for
  // real, before the next seat's turn starts.
  std::function<void(Game&)> after_computer_action;
  // Another thread may ask a step thought about on this game to stop (the
  // window closing, a new game) and watch how far it has got: positions
  // searched, published every few thousand.
  std::atomic<bool> stop_thinking{false};
  std::atomic<std::uint64_t> thinking_progress{0};
  // Which version of the other seats (all but the one that moves) the state
  // holds: a rule that changes one of them gives them a version never given
  // before, and a search putting a ply back gives them that ply's. Equal
  // versions, equal seats; a search puts the other seats back only when the
  // version moved. No version given is 0.
  std::uint64_t others_version = 1;
  std::uint64_t others_versions_given = 1;
};

// Told by a rule before it changes a seat other than the one that moves (its
// piles, constructs or Honor), and by a search as it starts: the other seats
// may have changed since it last saved a ply, in turns of their own.
inline void other_seat_changes(Game& g) { g.others_version = ++g.others_versions_given; }

// Makes `to` the same position as `from`: its whole state, the random
// generator, the person's seat, the seats' players and what the computer turn
// under way has cost, so that a step thought about on the copy is bounded as
// on the game. What each game talks to (its board, its files, who listens to
// its computer steps) stays its own.
void copy_position(const Game& from, Game& to);
// A new game in the same position as `from`, talking to `board`: what the
// hint and playing ahead work on. On the heap, as a game holds tens of
// kilobytes of piles.
std::unique_ptr<Game> clone_position(const Game& from, Board& board);

// The seat of the person at the board, tested in one place.
inline bool is_human(const Game& g, int seat) { return seat == g.human_seat; }
// The person decides (prompts and waits) only on his own turn, outside a search.
inline bool human_decides(const Game& g) { return is_human(g, g.current_player) && !g.simulating; }

}  // namespace zarnith
