/*
 * Checks the engine's card rules one call at a time on a small Table fixture. Each test sets
 * piles, stocks and turn flags on t.g directly, calls the rule, then reads back the state and what
 * t.board logged or showed. The playability tests cover per-card conditions and the seats where a
 * computer may not play a card. The play tests follow a card from the hand into played or
 * constructs, along with the turn flags (Wildroot hero, Cogwright construct) that later triggers
 * in the same turn read.
 */
#include "engine/play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table.h"

namespace zarnith {
namespace {

using test::cards_of;
using test::Table;
using Cards = std::vector<CardId>;
using Lines = std::vector<std::string>;

// Seat 1 is a computer seat on these tables, and its plays are logged under the name Red. Seat 0
// is the person's seat unless computers_only is called.
constexpr int kComputer = 1;

// Mirror Dancer needs some other card already played by the seat, since Mirror Dancers alone give
// it nothing to copy. A computer seat cannot play it even with Archon Kaleth in play.
TEST(CanPlay, MirrorDancerNeedsACopyableHeroAndTheHumanSeat) {
  struct Case {
    const char* what;
    int seat;
    Cards played;
    bool expected;
  };
  const Case cases[] = {
      {"nothing played", 0, {}, false},
      {"only Mirror Dancers played", 0, {cards::mirror_dancer, cards::mirror_dancer}, false},
      {"a hero played", 0, {cards::mirror_dancer, cards::archon_kaleth}, true},
      {"computer seat", kComputer, {cards::archon_kaleth}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    // can_play is asked about c.seat, so that seat is made the current player before its played
    // pile is filled.
    t.g.current_player = static_cast<std::int16_t>(c.seat);
    auto& played = t.g.played[static_cast<std::size_t>(c.seat)];
    for (CardId id : c.played) pile_append(played, id);
    EXPECT_EQ(can_play(t.g, c.seat, cards::mirror_dancer), c.expected);
  }
}

// A copied Grovekeepers still needs something to take. Maelis in the center does not count, so
// only putting one card back in the Shield Guard stock makes the Mirror Dancer playable.
TEST(CanPlay, MirrorDancerCannotCopyAGrovekeepersWithNothingToTake) {
  Table t(2);
  t.played(0, {cards::grovekeepers}).center({cards::maelis});
  t.g.runeweaver_stock = 0;
  t.g.guard_stock = 0;
  EXPECT_FALSE(can_play(t.g, 0, cards::mirror_dancer));
  t.g.guard_stock = 1;
  EXPECT_TRUE(can_play(t.g, 0, cards::mirror_dancer));
}

// Grovekeepers is playable while either stock holds a card or the center offers Fox Caller. Maelis
// needs a hero in the center; monsters and constructs do not count.
TEST(CanPlay, FreeAcquisitionsNeedAHeroOnOffer) {
  struct Case {
    const char* what;
    CardId hero;
    Cards center;
    int runeweaver_stock, guard_stock;
    bool expected;
  };
  const CardId none = kNoCard;
  const Case cases[] = {
      {"Grovekeepers: the Runeweaver stock alone", cards::grovekeepers, {}, 30, 0, true},
      {"Grovekeepers: the Shield Guard stock alone", cards::grovekeepers, {}, 0, 29, true},
      {"Grovekeepers: both stocks empty", cards::grovekeepers, {cards::maelis, none}, 0, 0, false},
      {"Grovekeepers: a cheap center hero",
       cards::grovekeepers,
       {none, cards::fox_caller},
       0,
       0,
       true},
      {"Maelis: any center hero", cards::maelis, {cards::archon_kaleth}, 0, 0, true},
      {"Maelis: monsters and constructs only",
       cards::maelis,
       {cards::blightmaw, cards::dreadblade, none},
       0,
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    std::size_t i = 0;
    // Cards fill the center row from slot 0, and a kNoCard entry leaves its slot empty, so {none,
    // fox_caller} puts Fox Caller in slot 1.
    for (CardId id : c.center) t.g.center_row[i++] = id;
    t.g.runeweaver_stock = static_cast<std::int16_t>(c.runeweaver_stock);
    t.g.guard_stock = static_cast<std::int16_t>(c.guard_stock);
    EXPECT_EQ(can_play(t.g, 0, c.hero), c.expected);
  }
}

// Archive Keeper and Judge of the Brink are playable by the person's seat only. Seats 1 and 2 of a
// three-seat table are refused, and so is seat 0 once every seat is a computer, while ordinary
// cards stay playable by a computer.
TEST(CanPlay, CardsTheComputerNeverPlays) {
  for (CardId id : {cards::archive_keeper, cards::judge_of_the_brink}) {
    Table t(3);
    EXPECT_TRUE(can_play(t.g, 0, id));
    EXPECT_FALSE(can_play(t.g, kComputer, id));
    EXPECT_FALSE(can_play(t.g, 2, id));
    t.computers_only();
    EXPECT_FALSE(can_play(t.g, 0, id)) << "seat 0 is a computer seat in an AI-only game";
  }
  Table t(2);
  EXPECT_TRUE(can_play(t.g, kComputer, cards::archon_kaleth));
  EXPECT_TRUE(can_play(t.g, kComputer, cards::dreadblade));
}

TEST(PlayCard, MovesTheFirstCopyAndLogsThePlay) {
  Table t(2);
  t.hand(0, {cards::pikeman, cards::novice, cards::vesk, cards::novice});
  // Only the first Novice leaves the hand, from index 1, while the copy at index 3 stays, and the
  // turn gains 1 Rune.
  play_card(t.g, cards::novice, nullptr);
  // The person's hand is shown, and so kept, in card order.
  EXPECT_EQ(cards_of(t.g.hand[0]), (Cards{cards::pikeman, cards::novice, cards::vesk}));
  EXPECT_EQ(cards_of(t.g.played[0]), (Cards{cards::novice}));
  EXPECT_EQ(t.g.turn_runes, 1);
  EXPECT_EQ(t.board.log, (Lines{"Human plays Novice"}));
}

TEST(PlayCard, ConstructsEnterPlayUsableUnlessPassive) {
  Table t(2);
  t.hand(0, {cards::dusk_ember, cards::prism_nexus_engine, cards::tunnelbot})
      .constructs(0, {cards::oracle_lens}, {1});
  // Constructs skip the played pile and are appended after those already in play, each with its
  // own used value. Here each enters at 1 except Dusk Ember at 0, and Oracle Lens keeps its 1.
  // Prism Nexus Engine is played first, so Dusk Ember's line is the log's second.
  play_card(t.g, cards::prism_nexus_engine, nullptr);
  play_card(t.g, cards::dusk_ember, nullptr);
  play_card(t.g, cards::tunnelbot, nullptr);
  EXPECT_TRUE(t.g.hand[0].empty());
  EXPECT_TRUE(t.g.played[0].empty());
  EXPECT_EQ(cards_of(t.g.constructs[0]), (Cards{cards::oracle_lens, cards::prism_nexus_engine,
                                                cards::dusk_ember, cards::tunnelbot}));
  const auto& used = t.g.construct_used[0];
  EXPECT_EQ((Cards{used[0], used[1], used[2], used[3]}), (Cards{1, 1, 0, 1}));
  EXPECT_EQ(t.board.log[1], "Human plays Dusk Ember");
}

TEST(PlayCard, GlyphWerebeastSeesTheTurnBeforeItsOwnTrigger) {
  struct Case {
    const char* what;
    Cards plays;
    int power;  // all plays together
  };
  const Case cases[] = {
      {"first Wildroot hero of the turn", {cards::glyph_werebeast}, 0},
      {"after another Wildroot hero", {cards::fox_caller, cards::glyph_werebeast}, 2},
      {"after a hero of another faction", {cards::vesk, cards::glyph_werebeast}, 2},
      {"the second of two Werebeasts", {cards::glyph_werebeast, cards::glyph_werebeast}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    for (CardId id : c.plays) pile_append(t.g.hand[0], id);
    for (CardId id : c.plays) play_card(t.g, id, nullptr);
    EXPECT_EQ(t.g.turn_power, c.power);
    // Glyph Werebeast's trigger reads the turn before it sets wildroot_hero_played itself. Played
    // alone it adds no Power, and after any earlier hero the plays total 2. A second Werebeast
    // finds the flag already set by the first.
    EXPECT_EQ(t.g.wildroot_hero_played, 1);
  }
}

TEST(PlayCard, ThistlebloomAnswersTheFirstWildrootHeroOnly) {
  Table t(2);
  t.hand(0, {cards::fox_caller, cards::elderbark_rod, cards::briar_hag, cards::pikeman})
      .constructs(0, {cards::thistlebloom, cards::oracle_lens, cards::thistlebloom});
  t.deck(0, {cards::novice, cards::novice, cards::novice});
  play_card(t.g, cards::pikeman, nullptr);
  play_card(t.g, cards::elderbark_rod, nullptr);  // Wildroot, but not a hero
  EXPECT_EQ(t.g.wildroot_hero_played, 0);
  // Fox Caller is the turn's first Wildroot hero, so each of the two Thistleblooms logs 1 Honor
  // right after its play line. Oracle Lens between them adds nothing, and Briar Hag finds the flag
  // already set.
  play_card(t.g, cards::fox_caller, nullptr);
  play_card(t.g, cards::briar_hag, nullptr);
  const std::string honor = "  Thistlebloom generates 1 Honor.";
  EXPECT_EQ(t.board.log, (Lines{"Human plays Pikeman", "Human plays Elderbark Rod",
                                "Human plays Fox Caller", honor, honor, "Human plays Briar Hag"}));
  EXPECT_EQ(t.g.wildroot_hero_played, 1);
  EXPECT_EQ(t.g.honor_points[0], 2 + 2) << "two Thistleblooms once, then Briar Hag's own";
  EXPECT_EQ(t.g.honor_pool, 86);
}

TEST(PlayCard, TheFirstCogwrightConstructSpendsTheTunnelbotTrigger) {
  struct Case {
    const char* what;
    Cards in_play;
    Cards plays;
    int cog_flag;
    int tunnelbot_lines;
  };
  const Case cases[] = {
      {"a Tunnelbot draws for itself", {}, {cards::tunnelbot}, 1, 1},
      {"each Tunnelbot in play draws", {cards::tunnelbot}, {cards::clockwork_shrine}, 1, 1},
      {"only the first construct of the turn",
       {cards::tunnelbot},
       {cards::sky_runner, cards::ideal_schematic},
       1,
       1},
      {"spent without a Tunnelbot", {}, {cards::sky_runner, cards::tunnelbot}, 1, 0},
      {"a Solmere construct does not count", {cards::tunnelbot}, {cards::oracle_lens}, 0, 0},
      {"it counts beside a Prism Nexus Engine",
       {cards::tunnelbot, cards::prism_nexus_engine},
       {cards::oracle_lens},
       1,
       1},
      {"a hero never counts",
       {cards::tunnelbot, cards::prism_nexus_engine},
       {cards::furnace_friar},
       0,
       0},
  };
  // cog_construct_played is set by the turn's first construct that counts as Cogwright. At that
  // moment each Tunnelbot in play, including one just played, draws one card, and later constructs
  // draw nothing. Sky Runner spends the trigger before a Tunnelbot arrives, and Oracle Lens counts
  // only beside a Prism Nexus Engine.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table t(2);
    for (CardId id : c.in_play) pile_append(t.g.constructs[0], id);
    for (CardId id : c.plays) pile_append(t.g.hand[0], id);
    t.deck(0, {cards::novice, cards::novice, cards::novice});
    for (CardId id : c.plays) play_card(t.g, id, nullptr);
    EXPECT_EQ(t.g.cog_construct_played, c.cog_flag);
    int lines = 0;
    for (const auto& line : t.board.log) lines += line == "  Tunnelbot draws a card." ? 1 : 0;
    EXPECT_EQ(lines, c.tunnelbot_lines);
    // The hand starts empty and every card played here leaves it, so its size equals the number of
    // draws.
    EXPECT_EQ(t.g.hand[0].size(), c.tunnelbot_lines) << "one card drawn per line";
  }
}

TEST(PlayCard, ThePersonGetsTheMainPromptBackUnlessAChoiceIsPending) {
  Table t(2);
  t.hand(0, {cards::novice, cards::valdren});
  play_card(t.g, cards::novice, nullptr);
  EXPECT_EQ(t.board.prompt, "Choose a card to play / acquire / defeat");
  EXPECT_TRUE(t.board.done_visible);
  EXPECT_EQ(t.board.done_caption, "Done");
  // Valdren opens a choice, so the prompt asks for a monster and Done stays hidden until the
  // choice is answered.
  play_card(t.g, cards::valdren, nullptr);
  EXPECT_EQ(t.board.prompt, "Pick a monster with power 6 or less.");
  EXPECT_FALSE(t.board.done_visible);
}

TEST(PlayCard, AComputerPlayLeavesThePromptAlone) {
  Table t(2);
  t.g.current_player = kComputer;
  t.hand(kComputer, {cards::novice});
  const AiAction record{ActionKind::play, 0, 0};
  // With a record for a computer seat, play_card leaves the prompt hidden and the mode at action.
  play_card(t.g, cards::novice, &record);
  EXPECT_FALSE(t.board.prompt_visible);
  EXPECT_EQ(t.g.action_mode, ActionMode::action);
  EXPECT_EQ(t.board.log, (Lines{"Red plays Novice"}));
}

TEST(Cogwright, PrismNexusEngineCountsForItsOwnerOnHisTurn) {
  Table t(2);
  t.constructs(kComputer, {cards::prism_nexus_engine});
  // Sky Runner counts whoever's turn it is. Hourglass of Echoes and Thistlebloom count only while
  // the current player owns a Prism Nexus Engine, and a Cogwright hero such as Brass Titan never
  // counts.
  EXPECT_TRUE(counts_as_cogwright(t.g, cards::sky_runner));
  EXPECT_FALSE(counts_as_cogwright(t.g, cards::hourglass_of_echoes));
  EXPECT_FALSE(counts_as_cogwright(t.g, cards::brass_titan)) << "a Cogwright hero";
  t.g.current_player = kComputer;
  EXPECT_TRUE(counts_as_cogwright(t.g, cards::hourglass_of_echoes));
  EXPECT_TRUE(counts_as_cogwright(t.g, cards::thistlebloom));
  EXPECT_FALSE(counts_as_cogwright(t.g, cards::vesk));
}

TEST(Triggers, GloomfangGivesHonorPerCopyAndSetsTheFlag) {
  Table t(2);
  t.constructs(0, {cards::gloomfang, cards::dusk_ember, cards::gloomfang});
  // Each Gloomfang among the current player's constructs gives 1 Honor, so two copies give 2, and
  // Dusk Ember between them adds nothing.
  gloomfang_trigger(t.g);
  EXPECT_EQ(t.g.monster_defeated, 1);
  const std::string honor = "  Gloomfang generates 1 Honor.";
  EXPECT_EQ(t.board.log, (Lines{honor, honor}));
  EXPECT_EQ(t.g.honor_points[0], 2);
}

TEST(RemoveConstruct, UsedValuesTravelWithTheirConstructs) {
  Table t(2);
  t.constructs(0, {cards::hourglass_of_echoes, cards::oracle_lens, cards::elderbark_rod},
               {1, 0, 2, 3});  // 3 sits beside the row's end
  // Removing index 0 shifts each later used value down with its construct, including the 3 past
  // the row's end, giving {0, 2, 3}.
  remove_construct(t.g, 0, 0);
  EXPECT_EQ(cards_of(t.g.constructs[0]), (Cards{cards::oracle_lens, cards::elderbark_rod}));
  const auto& used = t.g.construct_used[0];
  EXPECT_EQ((Cards{used[0], used[1], used[2]}), (Cards{0, 2, 3}));
  // An index past the end of the row leaves the constructs untouched.
  remove_construct(t.g, 0, 5);  // no such construct
  EXPECT_EQ(t.g.constructs[0].size(), 2);
}

TEST(DiscardFromHand, LogsAndMovesTheCard) {
  Table t(2);
  t.hand(0, {cards::pikeman, cards::novice}).discard(0, {cards::vesk});
  // The discard pile is kept in card order, so Novice lands before Vesk instead of after it.
  discard_from_hand(t.g, 0, 1);
  EXPECT_EQ(cards_of(t.g.hand[0]), (Cards{cards::pikeman}));
  EXPECT_EQ(cards_of(t.g.discard[0]), (Cards{cards::novice, cards::vesk}));  // in card order
  EXPECT_EQ(t.board.log, (Lines{"Human discards Novice"}));
}

TEST(PlayCard, ASearchChangesTheStateButShowsNothing) {
  Table t(2);
  t.g.current_player = kComputer;
  // With simulating set, plays change the state exactly as they would for real, but nothing is
  // logged and the board is never refreshed.
  t.g.simulating = true;
  t.hand(kComputer, {cards::fox_caller, cards::clockwork_shrine})
      .constructs(kComputer, {cards::thistlebloom, cards::tunnelbot}, {0, 1});
  t.deck(kComputer, {cards::novice, cards::novice});
  play_card(t.g, cards::fox_caller, nullptr);
  play_card(t.g, cards::clockwork_shrine, nullptr);
  EXPECT_EQ(t.g.constructs[kComputer].size(), 3);
  EXPECT_EQ(t.g.turn_runes, 1);
  EXPECT_EQ(t.g.wildroot_hero_played, 1);
  EXPECT_EQ(t.g.cog_construct_played, 1);
  EXPECT_TRUE(t.board.log.empty());
  EXPECT_EQ(t.board.refreshes, 0);
}

}  // namespace
}  // namespace zarnith
