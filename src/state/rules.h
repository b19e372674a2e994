// The numbers the rules are built on, named once.
#pragma once

#include <cstdint>

namespace zarnith {

// Two to four seats: the board has a row for each of four.
inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 4;

inline constexpr int kHandSize = 5;
inline constexpr int kStartingNovices = 8;
inline constexpr int kStartingPikemen = 2;

// Slots of center_row: 0-5 the center row, 6-8 the stock (Runeweaver,
// Shield Guard, Grave Imp); slot 9 is never used.
inline constexpr int kCenterRowSlots = 6;
inline constexpr int kCenterSlots = 10;
inline constexpr int kStockRuneweaverSlot = 6;
inline constexpr int kStockGuardSlot = 7;
inline constexpr int kStockImpSlot = 8;

// The stocks a game starts with; one Shield Guard fewer than Runeweavers.
inline constexpr std::int16_t kRuneweaverStock = 30;
inline constexpr std::int16_t kGuardStock = 29;

// What construct_used holds for a construct: ready, used up for the turn
// (passive constructs always are), or an Elderbark Rod used for one of its
// two halves and still open for the other.
inline constexpr std::int16_t kConstructReady = 0;
inline constexpr std::int16_t kConstructUsed = 1;
inline constexpr std::int16_t kRodPowerTaken = 2;
inline constexpr std::int16_t kRodTradeTaken = 3;
inline constexpr int kMaxUsedMark = kRodTradeTaken;

// A free acquisition's limit that no card's cost reaches: "any hero".
inline constexpr int kAnyCost = 99;

// The honor pool a game of so many players is dealt unless the person asks
// for another: the settings dialog and the simulator both offer it.
constexpr int default_honor(int players) { return players == 2 ? 60 : players == 3 ? 75 : 90; }

}  // namespace zarnith
