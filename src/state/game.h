// Everything one game holds: the piles, the per-seat values, the values of
// the turn, and what the game talks to (its board, its random generator, its
// data folder). There are no globals: tests and the simulator build as many
// games as they like, on as many threads as they like.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "cards/card_table.h"
#include "state/action_mode.h"
#include "state/level.h"
#include "state/pile.h"
#include "state/search_state.h"

namespace zarnith {

class Board;

inline constexpr int kCenterSlots = 10;  // 0-5 center row, 6-8 stock, 9 unused
inline constexpr int kStockRuneweaverSlot = 6;
inline constexpr int kStockGuardSlot = 7;
inline constexpr int kStockImpSlot = 8;
inline constexpr int kNoSeat = -1;

// The four figures of the last position evaluation, kept as the board's
// hidden readouts would hold them (rounded to 15 significant digits).
struct EvaluationFigures {
  double deck_count = 0;
  double density_power = 0;
  double density_runes = 0;
  double score = 0;
};

struct Game {
  Game(Board& board, std::uint64_t seed);
  // Seeded from std::random_device.
  explicit Game(Board& board);

  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // --- what the game talks to
  Board& board;
  std::mt19937_64 rng;
  // Folder of settings.txt and save.txt; empty: no save.txt is written.
  std::filesystem::path data_dir;
  // Where the turn file goes instead of data_dir/save.txt, when set (the
  // simulator's --turn-files). Receives the file's full text.
  std::function<void(Game&, const std::string&)> turn_file_sink;
  // The seat the person at the board plays, or kNoSeat in a game between
  // computer players.
  int human_seat = 0;
  // A turn file that cannot be written is reported once, not at every turn.
  bool turn_file_failure_reported = false;

  // --- piles
  PlayerPile deck{}, hand{}, played{}, discard{}, constructs{};
  // One value per constructs slot: 0 usable, 1 used or passive, 2 and 3 an
  // Elderbark Rod half used. The value beside a pile's end is kept too: it
  // travels in the state record.
  std::array<std::array<std::int16_t, kPileCapacity + 1>, kSeatRows> construct_used{};
  Pile center_deck{}, banished{};
  std::array<CardId, kCenterSlots> center_row{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // --- per seat
  std::array<std::int16_t, kSeatRows> honor_points{};
  std::array<std::string, kSeatRows> player_names{};

  // --- turn and game values
  std::int16_t player_count = 2;
  std::int16_t current_player = 0;
  std::int16_t last_turn_player = 0;
  std::int16_t game_ending = 0;
  // The honor pool as a number: a pool text that does not read as a number
  // is 0 from the moment it is dealt.
  std::int16_t honor_pool = 0;
  std::int16_t runeweaver_stock = 30;
  std::int16_t guard_stock = 29;
  std::int16_t turn_runes = 0;
  std::int16_t turn_power = 0;
  std::int16_t cog_runes = 0;
  std::int16_t construct_runes = 0;
  std::int16_t wildroot_hero_played = 0;
  std::int16_t monster_defeated = 0;
  std::int16_t cog_construct_played = 0;
  std::int16_t courier_pending = 0;
  std::int16_t extra_turns = 0;
  std::int16_t choice_limit = 0;
  ActionMode action_mode = ActionMode::action;
  std::int16_t simulating = 0;
  std::int32_t next_snapshot_slot = 1;

  // --- computer players
  // The level each computer seat plays at.
  std::array<Level, kSeatRows> levels = [] {
    std::array<Level, kSeatRows> all{};
    all.fill(Level::normal);
    return all;
  }();
  EvaluationFigures figures;
  SearchState search;
};

// The seat of the person at the board, tested in one place.
inline bool is_human(const Game& g, int seat) { return seat == g.human_seat; }
// The person decides (prompts and waits) only on his own turn, outside a search.
inline bool human_decides(const Game& g) {
  return is_human(g, g.current_player) && g.simulating == 0;
}

// Reads a text as a number the way the settings are read: leading blanks,
// an optional sign and digits; anything else reads as 0. Clamped to 16 bits.
std::int16_t read_number(std::string_view text);

// Length of a seat's row, with the board's diagnostics for a seat beyond the
// four the board has room for and for a pile that has grown implausibly.
int pile_length(Game& g, const PlayerPile& pile, int seat);

}  // namespace zarnith
