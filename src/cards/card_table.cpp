/*
 * Gives factions and kinds their display names, and checks at compile time that counting names up
 * to the terminator yields kCardCount.
 */
#include "cards/card_table.h"

namespace zarnith {

static_assert(card_count() == kCardCount);

std::string_view faction_name(Faction f) {
  switch (f) {
    case Faction::solmere:
      return "Solmere";
    case Faction::wildroot:
      return "Wildroot";
    case Faction::umbrane:
      return "Umbrane";
    case Faction::cogwright:
      return "Cogwright";
    // Faction none has no display name: it falls through to the empty view.
    case Faction::none:
      break;
  }
  return "";
}

std::string_view kind_name(Kind k) {
  switch (k) {
    case Kind::hero:
      return "Hero";
    case Kind::monster:
      return "Monster";
    case Kind::construct:
      return "Construct";
  }
  return "";
}

}  // namespace zarnith
