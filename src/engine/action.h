// One thing the seat to act may do: the person's clicks and keys and a
// computer seat's steps are all actions. What a card action means depends on
// the choice the game waits for (the action mode): a hand card is played on
// the seat's own turn, but banished while a banish from the hand waits.
#pragma once

#include <cstdint>
#include <string_view>

#include "state/ai_action.h"

namespace zarnith {

enum class ActionType : std::uint8_t {
  play,             // play hand card `index`
  take,             // acquire or defeat the offer in slot `index` (row 0-5, stock 6-8)
  use,              // use construct `index`
  end_turn,         // Done: the seat's actions for this turn are over
  go_on,            // Continue, after a computer seat's turn
  banish_hand,      // banish hand card `index`
  banish_discard,   // banish discard card `index`
  banish_center,    // banish the center row's card in slot `index`
  free_defeat,      // defeat the monster in slot `index` for free
  free_acquire,     // acquire the hero in slot `index` for free, onto the deck
  herald_take,      // Herald of Ruin: take the center card in slot `index` for free
  archive_discard,  // Archive Keeper: discard hand card `index`, then draw two
  copy,             // Mirror Dancer: copy played hero `index`
  give_up,          // Deep Kraken, Acid Spinner: discard construct `index`
  yes,              // the answer to the question the rules ask
  no,
  decline,  // leave the optional choice unmade
};

inline constexpr int kActionTypeCount = static_cast<int>(ActionType::decline) + 1;

struct Action {
  ActionType type = ActionType::end_turn;
  std::int16_t index = 0;
  // A computer seat's choice read while its card takes effect: Cogwright
  // Acolyte 0 the Power, 1 the Rune; Pathfinder Sage the center slot it
  // banishes, -1 none.
  std::int16_t option = 0;

  friend bool operator==(const Action&, const Action&) = default;
};

// The action's type as records and checks name it ("play", "banish_hand").
std::string_view action_type_name(ActionType type);

// A computer seat's action as its players choose it, and back.
Action from_ai_action(const AiAction& a);
// Only play, take, use and end_turn have one.
bool to_ai_action(const Action& a, AiAction& out);

}  // namespace zarnith
