#include "cards/rule_texts.h"

#include <array>

#include "cards/card_table.h"

namespace zarnith {
namespace {

// A card's picture and the card list are the places a player reads what the card does, so every
// card has a text here, even one whose whole effect is the Runes, Power or cards it gives. The text
// states everything the card does; the badges above it only repeat the Runes, Power, Honor and
// cards it gives, as a summary, so a card never gives the badge and the text on top of each other.
// clang-format off
constexpr std::array<RuleText, kCardCount> kRuleTexts{{
  // Base cards
  {"Runeweaver",                "Gain 2 Runes."},
  {"Pikeman",                   "Gain 1 Power."},
  {"Shield Guard",              "Gain 2 Power."},
  {"Grave Imp",                 "Always on offer. Defeat it to gain 1 Honor."},
  {"Novice",                    "Gain 1 Rune."},
  // Monsters
  {"Blightmaw",                 "Gain 3 Honor. Steal a random card from the hand of every other "
                                "player."},
  {"Storm Drake",               "Gain 3 Runes and 3 Honor."},
  {"Wailing Wisp",              "Gain 1 Honor and draw a card."},
  {"Deep Kraken",               "Gain 5 Honor. Every opponent puts Constructs into their discard "
                                "pile until they have only one left."},
  {"Goblin Prankster",          "Gain 1 Rune and 1 Honor."},
  {"Flawed Horror",             "Gain 4 Honor. You may banish a card from your discard pile and a "
                                "card from the center row."},
  {"Cinder Sprite",             "Gain 2 Honor. You may banish a card from the center row."},
  {"Stone Colossus",            "Gain 5 Honor and draw 2 cards."},
  {"Acid Spinner",              "Gain 3 Honor. Every opponent puts one of their Constructs into "
                                "their discard pile."},
  {"Herald of Ruin",            "Gain 4 Honor. Defeat or acquire any card in the center row for "
                                "free."},
  // Solmere
  {"Oracle Lens",               "Once per turn: draw a card."},
  {"Archive Keeper",            "Discard a card from your hand. If you do, draw 2 cards."},
  {"Hourglass of Echoes",       "Banish this Construct to take another turn after this one."},
  {"Pathfinder Sage",           "Draw a card. You may banish a card from the center row."},
  {"Valdren the Unbroken",      "Defeat a Monster with 6 Power or less for free."},
  {"Archon Kaleth",             "Draw 3 cards."},
  {"Hermit of the Silent Peak", "Draw 2 cards."},
  {"Ilsen Warden",              "Defeat a Monster with 4 Power or less for free."},
  {"Ilsen Acolyte",             "Draw a card."},
  {"Mirror Dancer",             "Copy the effect of another Hero you played this turn."},
  // Wildroot
  {"Elderbark Rod",             "Once per turn: gain 1 Power. Once per turn: pay 4 Runes to gain "
                                "3 Honor."},
  {"Fox Caller",                "Gain 1 Rune and draw a card."},
  {"Thistlebloom",              "Once per turn: gain 1 Rune. When you play your first Wildroot Hero "
                                "each turn, gain 1 Honor."},
  {"Glyph Werebeast",           "Gain 2 Runes, and 2 Power if you have already played a Wildroot "
                                "Hero this turn."},
  {"Wildroot Acolyte",          "Gain 1 Rune and 1 Honor."},
  {"Earthspeaker",              "Gain 3 Runes."},
  {"Briar Hag",                 "Gain 2 Honor and draw a card."},
  {"Maelis",                    "Acquire any Hero on offer for free and put it on top of your deck."},
  {"Grovekeepers",              "Acquire a Hero costing 3 or less for free and put it on top of "
                                "your deck."},
  // Umbrane
  {"Gloomfang",                 "Once per turn: gain 1 Power. When you first defeat a Monster other "
                                "than Grave Imp each turn, gain 1 Honor."},
  {"Umbrane Acolyte",           "Gain 1 Rune. You may banish a card from your hand or discard "
                                "pile."},
  {"Barbed Siren",              "Gain 1 Power and draw a card."},
  {"Dusk Ember",                "Once per turn: gain 1 Power."},
  {"Wraith of the Night Vigil", "Gain 2 Power. You may banish a card from your hand or discard "
                                "pile."},
  {"Dreadblade",                "Once per turn: gain 3 Power."},
  {"Tavrin",                    "Gain 4 Power."},
  {"Fiendbane",                 "Gain 3 Power."},
  {"Judge of the Brink",        "Draw 2 cards, then banish a card from your hand."},
  // Cogwright
  {"Clockwork Shrine",          "Once per turn: gain 1 Rune to spend only on a Cogwright "
                                "Construct."},
  {"Ideal Schematic",           "Once per turn: gain 2 Runes to spend only on a Cogwright "
                                "Construct."},
  {"Sky Runner Z-12",           "Once per turn: the next Cogwright Construct you acquire this turn "
                                "goes straight into play."},
  {"Furnace Friar",             "Gain 2 Runes, and 1 extra Rune to spend only on a Construct."},
  {"Cogwright Acolyte",         "Gain 1 Power or 1 Rune, as you choose."},
  {"Vesk",                      "Gain 2 Power. If you have two or more Constructs in play, draw a "
                                "card."},
  {"Prism Nexus Engine",        "On your turn, every Construct counts as Cogwright for you."},
  {"Prism Lance",               "Once per turn: gain 1 Power for each Cogwright Construct you have "
                                "in play, this one included."},
  {"Tunnelbot Series 4",        "The first time a Cogwright Construct comes into play each turn, "
                                "this one included, draw a card."},
  {"Brass Titan",               "Gain 2 Power, and 1 Honor for each faction among your "
                                "Constructs in play."},
}};
// clang-format on

// A card added to the table without a text, or a text left behind under an old name, stops the
// build here rather than printing a blank card.
consteval bool names_match_the_card_table() {
  for (int id = 0; id < kCardCount; ++id) {
    int found = 0;
    for (const RuleText& r : kRuleTexts) found += r.card == card_name_at(id) && !r.text.empty();
    if (found != 1) return false;
  }
  return true;
}
static_assert(names_match_the_card_table(), "every card needs exactly one rule text");

}  // namespace

std::span<const RuleText> rule_texts() { return kRuleTexts; }

std::string_view rule_text(std::string_view card_name) {
  for (const RuleText& r : kRuleTexts) {
    if (r.card == card_name) return r.text;
  }
  return {};
}

}  // namespace zarnith
