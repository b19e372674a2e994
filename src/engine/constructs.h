// Using a construct in play.
#pragma once

#include <string_view>

#include "state/game.h"

namespace zarnith {

void use_construct(Game& g, int seat, int position);
void banish_construct(Game& g, int seat, int position);

// The Elderbark Rod's questions to the person.
inline constexpr std::string_view kRodWhichHalf =
    "Would you like to add 1 power?  Choosing 'No' will trade 4 Runes for 3 Honor.";
inline constexpr std::string_view kRodConfirmTrade =
    "Are you sure you want to trade 4 Runes for 3 Honor?.";
// Why the person's Rod cannot be used again: its trade needs Runes.
inline constexpr std::string_view kRodTooFewRunes =
    "You do not have enough Runes to activate this Construct.";

// A Rod whose Power is taken, its trade left, without the Runes to trade.
bool rod_lacks_runes(const Game& g, int seat, int position);
// The answer to the Rod's pending question (rod_half: yes the Power, no the
// trade; rod_trade: yes trades).
void answer_rod(Game& g, bool yes);

}  // namespace zarnith
