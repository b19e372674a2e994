// The 53 kinds of card. The table is fixed, built at compile time and never
// changes; every other part of the game refers to a card by its id, the row
// number here, so the order of the rows is part of every saved turn file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zarnith {

using CardId = std::int16_t;
// A negative id meaning no card: card_index_of returns it for an unknown name, and card() must not
// be called with it.
inline constexpr CardId kNoCard = -1;

// none comes first, so a zero-valued Faction is none; the fifteen rows with ids 0–14, the base
// cards and the monsters, use it.
enum class Faction : std::uint8_t { none, solmere, wildroot, umbrane, cogwright };

// Exactly one kind per row; every monster in the table has faction none and cost 0.
enum class Kind : std::uint8_t { hero, monster, construct };

// One row of the table; every member is a plain value, so the whole array is a constant expression
// usable in constexpr and consteval lookups.
struct Card {
  // Unique within the table; card_index_of returns the first match, so a repeated name would
  // resolve to the earlier row.
  std::string_view name;
  Kind kind;
  Faction faction;
  // Ranges 0 to 8 in the table: 0 for every monster and for Pikeman and Novice, 8 for Prism Lance
  // alone.
  std::int16_t cost;
  // Ranges 0 to 3; Storm Drake and Earthspeaker hold 3.
  std::int16_t runes;
  // Ranges 0 to 7, the highest on Herald of Ruin; every monster has at least 2.
  std::int16_t power;
  // Ranges 0 to 3; Archon Kaleth alone holds 3.
  std::int16_t draws;
  // Ranges 0 to 8; the five base rows hold 0 or 1.
  std::int16_t honor;
  // 0 for the five base rows (ids 0–4), 1 to 4 for every other row.
  std::int16_t copies;
  // True for ids 0–4 only, which include one monster, Grave Imp.
  bool is_base;
  // True on each base hero and on no monster; among faction cards it varies row by row.
  bool decisionless;
  // True on three rows only: Archive Keeper, Mirror Dancer and Judge of the Brink.
  bool ai_excluded;
  // True on two constructs only: Prism Nexus Engine and Tunnelbot Series 4.
  bool is_passive;
  // Nonzero on two rows only: 2 for Pathfinder Sage, 1 for Cogwright Acolyte.
  std::int16_t density_credit;

  // The three tests read kind alone, so exactly one is true for any row.
  constexpr bool is_hero() const { return kind == Kind::hero; }
  constexpr bool is_monster() const { return kind == Kind::monster; }
  constexpr bool is_construct() const { return kind == Kind::construct; }
};

// Sizes the array below, so it must match the row count; the static_assert in card_table.cpp fails
// if any row's name equals the terminator text, since card_count would then stop early.
inline constexpr int kCardCount = 53;

namespace detail {
using enum Kind;
using enum Faction;
// clang-format off
inline constexpr std::array<Card, kCardCount> kCards{{
  // name                         kind       faction    cost runes power draws honor copies base  decisionless ai_excl passive credit
  {"Runeweaver",                  hero,      none,      3,   2,    0,    0,    1,    0,     true,  true,  false, false, 0},
  {"Pikeman",                     hero,      none,      0,   0,    1,    0,    0,    0,     true,  true,  false, false, 0},
  {"Shield Guard",                hero,      none,      2,   0,    2,    0,    1,    0,     true,  true,  false, false, 0},
  {"Grave Imp",                   monster,   none,      0,   0,    2,    0,    1,    0,     true,  false, false, false, 0},
  {"Novice",                      hero,      none,      0,   1,    0,    0,    0,    0,     true,  true,  false, false, 0},
  {"Blightmaw",                   monster,   none,      0,   0,    6,    0,    3,    1,     false, false, false, false, 0},
  {"Storm Drake",                 monster,   none,      0,   3,    5,    0,    3,    3,     false, false, false, false, 0},
  {"Wailing Wisp",                monster,   none,      0,   0,    3,    1,    1,    3,     false, false, false, false, 0},
  {"Deep Kraken",                 monster,   none,      0,   0,    5,    0,    5,    3,     false, false, false, false, 0},
  {"Goblin Prankster",            monster,   none,      0,   1,    3,    0,    1,    4,     false, false, false, false, 0},
  {"Flawed Horror",               monster,   none,      0,   0,    4,    0,    4,    4,     false, false, false, false, 0},
  {"Cinder Sprite",               monster,   none,      0,   0,    3,    0,    2,    3,     false, false, false, false, 0},
  {"Stone Colossus",              monster,   none,      0,   0,    6,    2,    5,    2,     false, false, false, false, 0},
  {"Acid Spinner",                monster,   none,      0,   0,    4,    0,    3,    4,     false, false, false, false, 0},
  {"Herald of Ruin",              monster,   none,      0,   0,    7,    0,    4,    1,     false, false, false, false, 0},
  {"Oracle Lens",                 construct, solmere,   6,   0,    0,    2,    2,    1,     false, true,  false, false, 0},
  {"Archive Keeper",              hero,      solmere,   2,   0,    0,    0,    1,    3,     false, false, true,  false, 0},
  {"Hourglass of Echoes",         construct, solmere,   5,   0,    0,    0,    2,    1,     false, false, false, false, 0},
  {"Pathfinder Sage",             hero,      solmere,   2,   0,    0,    1,    1,    3,     false, false, false, false, 2},
  {"Valdren the Unbroken",        hero,      solmere,   6,   0,    0,    0,    3,    1,     false, false, false, false, 0},
  {"Archon Kaleth",               hero,      solmere,   7,   0,    0,    3,    3,    1,     false, true,  false, false, 0},
  {"Hermit of the Silent Peak",   hero,      solmere,   5,   0,    0,    2,    2,    2,     false, true,  false, false, 0},
  {"Ilsen Warden",                hero,      solmere,   4,   0,    0,    0,    3,    2,     false, false, false, false, 0},
  {"Ilsen Acolyte",               hero,      solmere,   1,   0,    0,    1,    3,    3,     false, true,  false, false, 0},
  {"Mirror Dancer",               hero,      solmere,   4,   0,    0,    0,    2,    1,     false, false, true,  false, 0},
  {"Elderbark Rod",               construct, wildroot,  4,   0,    2,    0,    2,    2,     false, true,  false, false, 0},
  {"Fox Caller",                  hero,      wildroot,  3,   1,    0,    1,    1,    3,     false, true,  false, false, 0},
  {"Thistlebloom",                construct, wildroot,  5,   2,    0,    0,    2,    2,     false, true,  false, false, 0},
  {"Glyph Werebeast",             hero,      wildroot,  3,   2,    0,    0,    1,    2,     false, false, false, false, 0},
  {"Wildroot Acolyte",            hero,      wildroot,  1,   1,    0,    0,    1,    3,     false, true,  false, false, 0},
  {"Earthspeaker",                hero,      wildroot,  6,   3,    0,    0,    3,    1,     false, true,  false, false, 0},
  {"Briar Hag",                   hero,      wildroot,  5,   0,    0,    1,    2,    2,     false, true,  false, false, 0},
  {"Maelis",                      hero,      wildroot,  7,   0,    0,    0,    4,    1,     false, false, false, false, 0},
  {"Grovekeepers",                hero,      wildroot,  4,   0,    0,    0,    3,    3,     false, false, false, false, 0},
  {"Gloomfang",                   construct, umbrane,   5,   0,    2,    0,    3,    2,     false, true,  false, false, 0},
  {"Umbrane Acolyte",             hero,      umbrane,   1,   1,    0,    0,    1,    3,     false, false, false, false, 0},
  {"Barbed Siren",                hero,      umbrane,   2,   0,    1,    1,    1,    2,     false, true,  false, false, 0},
  {"Dusk Ember",                  construct, umbrane,   3,   0,    2,    0,    2,    2,     false, true,  false, false, 0},
  {"Wraith of the Night Vigil",   hero,      umbrane,   3,   0,    2,    0,    1,    3,     false, false, false, false, 0},
  {"Dreadblade",                  construct, umbrane,   7,   0,    6,    0,    4,    1,     false, true,  false, false, 0},
  {"Tavrin",                      hero,      umbrane,   6,   0,    4,    0,    3,    1,     false, true,  false, false, 0},
  {"Fiendbane",                   hero,      umbrane,   4,   0,    3,    0,    2,    2,     false, true,  false, false, 0},
  {"Judge of the Brink",          hero,      umbrane,   4,   0,    0,    2,    1,    2,     false, false, true,  false, 0},
  {"Clockwork Shrine",            construct, cogwright, 5,   0,    0,    0,    5,    2,     false, true,  false, false, 0},
  {"Ideal Schematic",             construct, cogwright, 6,   0,    0,    0,    6,    2,     false, true,  false, false, 0},
  {"Sky Runner Z-12",             construct, cogwright, 4,   0,    0,    0,    4,    2,     false, true,  false, false, 0},
  {"Furnace Friar",               hero,      cogwright, 4,   2,    0,    0,    2,    2,     false, true,  false, false, 0},
  {"Cogwright Acolyte",           hero,      cogwright, 1,   0,    0,    0,    1,    3,     false, false, false, false, 1},
  {"Vesk",                        hero,      cogwright, 3,   0,    2,    0,    2,    1,     false, true,  false, false, 0},
  {"Prism Nexus Engine",          construct, cogwright, 7,   0,    0,    0,    7,    1,     false, true,  false, true,  0},
  {"Prism Lance",                 construct, cogwright, 8,   0,    0,    0,    8,    1,     false, false, false, false, 0},
  {"Tunnelbot Series 4",          construct, cogwright, 3,   0,    0,    0,    3,    2,     false, true,  false, true,  0},
  {"Brass Titan",                 hero,      cogwright, 4,   0,    2,    0,    2,    2,     false, false, false, false, 0},
}};
// clang-format on
}  // namespace detail

// The name column ends with this text, the way -1 ends a pile.
inline constexpr std::string_view kNameTerminator = "-1";

// Indexes the table directly; id must lie in 0..52, so kNoCard has to be ruled out before calling.
constexpr const Card& card(CardId id) { return detail::kCards[static_cast<std::size_t>(id)]; }

// The name of row `id`, and the terminator text one past the last card.
constexpr std::string_view card_name_at(int id) {
  // Any id from kCardCount up gives the terminator, so a loop can run until it without knowing the
  // count; card_name_at(52) is "Brass Titan" and card_name_at(53) is "-1".
  return id < kCardCount ? detail::kCards[static_cast<std::size_t>(id)].name : kNameTerminator;
}

// First id whose name equals `name` exactly (case matters), or -1. The scan
// stops at the terminator, so "-1" itself is never found.
constexpr CardId card_index_of(std::string_view name) {
  // Linear scan of at most 53 names; named runs it during compilation, so no lookup happens at run
  // time. For example "Novice" gives 4, while "novice" gives -1.
  for (int id = 0; card_name_at(id) != kNameTerminator; ++id) {
    if (card_name_at(id) == name) return static_cast<CardId>(id);
  }
  return kNoCard;
}

// The number of cards, counted the way a pile is: names up to the terminator.
constexpr int card_count() {
  // Counts up from 0 until the terminator: with 53 rows, ids 0–52 have names and id 53 stops the
  // loop, so n ends at 53.
  int n = 0;
  while (card_name_at(n) != kNameTerminator) ++n;
  return n;
}

// Display names; Faction none and any unlisted value give an empty view.
std::string_view faction_name(Faction f);
std::string_view kind_name(Kind k);

// Every card by name, in table order. Each is looked up by its name at
// compile time, so a misspelt name fails the build instead of a rule.
namespace cards {
// consteval forces a compile-time call; throwing inside a constant evaluation makes it ill-formed,
// so an unknown name stops the build instead of throwing at run time.
consteval CardId named(std::string_view name) {
  const CardId id = card_index_of(name);
  // The only failure path; reaching it during compilation is the build error.
  if (id < 0) throw "no card of that name";
  return id;
}
// Each constant below equals its row index, in table order: runeweaver is 0, shield_guard 2,
// brass_titan 52.
inline constexpr CardId runeweaver = named("Runeweaver");
inline constexpr CardId pikeman = named("Pikeman");
inline constexpr CardId shield_guard = named("Shield Guard");
// Id 3: a monster among the base rows, before the other monsters.
inline constexpr CardId grave_imp = named("Grave Imp");
inline constexpr CardId novice = named("Novice");
// Id 5, the first row that is not a base card; the monsters run from here to herald_of_ruin, id
// 14.
inline constexpr CardId blightmaw = named("Blightmaw");
inline constexpr CardId storm_drake = named("Storm Drake");
inline constexpr CardId wailing_wisp = named("Wailing Wisp");
inline constexpr CardId deep_kraken = named("Deep Kraken");
inline constexpr CardId goblin_prankster = named("Goblin Prankster");
inline constexpr CardId flawed_horror = named("Flawed Horror");
inline constexpr CardId cinder_sprite = named("Cinder Sprite");
inline constexpr CardId stone_colossus = named("Stone Colossus");
inline constexpr CardId acid_spinner = named("Acid Spinner");
inline constexpr CardId herald_of_ruin = named("Herald of Ruin");
// Id 15, first of the Solmere rows, which run to mirror_dancer at 24.
inline constexpr CardId oracle_lens = named("Oracle Lens");
inline constexpr CardId archive_keeper = named("Archive Keeper");
inline constexpr CardId hourglass_of_echoes = named("Hourglass of Echoes");
inline constexpr CardId pathfinder_sage = named("Pathfinder Sage");
// The constant's name is shorter than the card's; the lookup still uses the full name, as with
// wraith, sky_runner and tunnelbot.
inline constexpr CardId valdren = named("Valdren the Unbroken");
inline constexpr CardId archon_kaleth = named("Archon Kaleth");
inline constexpr CardId hermit_of_the_silent_peak = named("Hermit of the Silent Peak");
inline constexpr CardId ilsen_warden = named("Ilsen Warden");
inline constexpr CardId ilsen_acolyte = named("Ilsen Acolyte");
inline constexpr CardId mirror_dancer = named("Mirror Dancer");
// Id 25, first Wildroot row; the block ends with grovekeepers at 33.
inline constexpr CardId elderbark_rod = named("Elderbark Rod");
inline constexpr CardId fox_caller = named("Fox Caller");
inline constexpr CardId thistlebloom = named("Thistlebloom");
inline constexpr CardId glyph_werebeast = named("Glyph Werebeast");
inline constexpr CardId wildroot_acolyte = named("Wildroot Acolyte");
inline constexpr CardId earthspeaker = named("Earthspeaker");
inline constexpr CardId briar_hag = named("Briar Hag");
inline constexpr CardId maelis = named("Maelis");
inline constexpr CardId grovekeepers = named("Grovekeepers");
// Id 34, first Umbrane row; the block ends with judge_of_the_brink at 42.
inline constexpr CardId gloomfang = named("Gloomfang");
inline constexpr CardId umbrane_acolyte = named("Umbrane Acolyte");
inline constexpr CardId barbed_siren = named("Barbed Siren");
inline constexpr CardId dusk_ember = named("Dusk Ember");
inline constexpr CardId wraith = named("Wraith of the Night Vigil");
inline constexpr CardId dreadblade = named("Dreadblade");
inline constexpr CardId tavrin = named("Tavrin");
inline constexpr CardId fiendbane = named("Fiendbane");
inline constexpr CardId judge_of_the_brink = named("Judge of the Brink");
// Id 43, first Cogwright row; this block fills the last ten ids, 43–52.
inline constexpr CardId clockwork_shrine = named("Clockwork Shrine");
inline constexpr CardId ideal_schematic = named("Ideal Schematic");
inline constexpr CardId sky_runner = named("Sky Runner Z-12");
inline constexpr CardId furnace_friar = named("Furnace Friar");
inline constexpr CardId cogwright_acolyte = named("Cogwright Acolyte");
inline constexpr CardId vesk = named("Vesk");
inline constexpr CardId prism_nexus_engine = named("Prism Nexus Engine");
inline constexpr CardId prism_lance = named("Prism Lance");
inline constexpr CardId tunnelbot = named("Tunnelbot Series 4");
// Id 52, the last row; card_name_at(53) already returns the terminator.
inline constexpr CardId brass_titan = named("Brass Titan");
}  // namespace cards

}  // namespace zarnith
