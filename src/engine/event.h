// What happened, as data: the rules say each thing that happens to the game
// as an event, and whoever watches (the window, a headless log, a record, a
// review) makes of it what it needs — log lines, announcements, animation,
// another language. An event carries no text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "cards/card_table.h"

namespace zarnith {

enum class EventType : std::uint8_t {
  played,          // seat plays card from its hand
  used,            // seat uses construct card
  acquired,        // seat acquires card (free: taken through an effect)
  defeated,        // seat defeats monster card (free: through an effect)
  banished,        // seat banishes card from zone
  discarded,       // seat discards card from its hand
  gave_up,         // seat puts its construct card into its discard pile
  copied,          // seat copies the hero card in play
  stole,           // seat steals card from the hand of seat `other`
  effect,          // a card's rule worked for seat: which one says `effect`
  shuffled,        // seat's discard pile became its deck (other: kNoSeat), or the center deck
  moved,           // cards moved: the piles are drawn again
  dealt,           // a new game is dealt: the board starts afresh from the state
  refilled,        // center slot `number` now holds card (kNoCard: stays empty)
  turn_began,      // seat's turn began
  turn_ended,      // seat is done
  extra_turn,      // seat takes an extra turn
  asked,           // the person is asked something: `prompt` says what, `number` its limit
  answered,        // the person's choice of a pile's card is made: the pile shown for it closes
  resumed,         // seat's turn goes on (or starts) in its main phase
  waiting,         // seat's computer turn has ended and waits for Continue
  cut_short,       // seat's computer turn never came to its end: it was put back where it began
  pool_emptied,    // the honor pool has run out: the last round is under way
  turn_not_saved,  // the turn file could not be written (told the first time only)
  fault,           // a check of the program's own consistency failed: `fault` says which
  game_ended,      // the game is over
};

// What the person is asked: each its own words, its own Done button (shown
// with a caption of its own, hidden, or left as it is) and maybe the pile
// shown to choose from.
enum class Prompt : std::uint8_t {
  hidden,                  // nothing is asked any more (the Done button stays as it is)
  closed,                  // nothing is asked, and there is no Done button
  main,                    // the seat's own turn
  free_monster,            // a monster of power `number` or less, for free
  free_hero,               // a hero costing `number` or less (99: any) onto the deck
  archive_discard,         // a card of the hand to discard
  sage_banish,             // a card of the center row to banish, or none
  mirror_copy,             // a hero in play to copy
  hand_or_discard_banish,  // a card of the hand or the discard pile to banish, or none
  hand_banish_optional,    // a card of the hand to banish, or none
  hand_banish,             // a card of the hand to banish
  give_up_construct,       // a construct to put into the discard pile
  horror_discard_banish,   // a card of the discard pile to banish, or none
  herald_take,             // a card of the center row to take for free
  center_banish,           // a card of the center row to banish, or none
};

// Where a banished card came from.
enum class EventZone : std::uint8_t { none, hand, discard, center };

// The rules whose working is told by itself.
enum class EventEffect : std::uint8_t {
  none,
  rod_power,      // Elderbark Rod adds 1 Power
  rod_honor,      // Elderbark Rod converts 4 Runes into 3 Honor
  acolyte_power,  // Cogwright Acolyte adds 1 Power
  acolyte_rune,   // Cogwright Acolyte adds 1 Rune
  extra_card,     // an extra card is drawn
  sky_runner,     // the acquired construct goes directly into play
  thistlebloom,   // Thistlebloom generates 1 Honor
  tunnelbot,      // Tunnelbot draws a card
  gloomfang,      // Gloomfang generates 1 Honor
};

// The consistency checks a game reports even in the middle of a search.
enum class Fault : std::uint8_t {
  none,
  missing_card,  // a computer step names no card; `number`: 1 for a construct used
  bad_depth,     // a search below its top level outside a search
};

struct Event {
  EventType type = EventType::turn_began;
  std::int8_t seat = -1;
  std::int8_t other = -1;
  CardId card = kNoCard;
  bool free = false;
  EventZone zone = EventZone::none;
  EventEffect effect = EventEffect::none;
  Prompt prompt = Prompt::hidden;
  Fault fault = Fault::none;
  std::int16_t number = 0;

  friend bool operator==(const Event&, const Event&) = default;
};

using Events = std::vector<Event>;

// Short names, for tests and traces: "played", "rod_power", …
std::string_view event_type_name(EventType type);

}  // namespace zarnith
