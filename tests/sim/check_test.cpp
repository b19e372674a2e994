// Checked games: the invariants and the search's restores are watched
// throughout, and a broken state stops the game with its seed and turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ai/search.h"
#include "engine/computer_turn.h"
#include "engine/deal.h"
#include "engine/headless_board.h"
#include "sim/bench.h"
#include "sim/games.h"
#include "sim/sim.h"
#include "sim_test_support.h"
#include "support/table.h"

namespace zarnith::sim {
namespace {

using test::sim;
using test::SimRun;

// A freshly dealt game between computer seats.
struct Dealt : zarnith::test::Dealt {
  Dealt(int players, std::uint64_t seed)
      : zarnith::test::Dealt(std::to_string(players), seed,
                             std::to_string(default_honor(players))) {
    computers_only();
  }
};

std::string check_failure_of(Dealt& d) {
  try {
    check_now(d.g, d.levels);
  } catch (const CheckFailure& e) {
    return e.what();
  }
  return {};
}

TEST(Check, GamesOfEverySizePass) {
  for (const char* players : {"2", "3", "4"}) {
    const SimRun r = sim(
        {"play", "--games", "4", "--players", players, "--seed", "11", "--check", "--jobs", "2"});
    EXPECT_EQ(r.code, kOk) << players << " players: " << r.err;
    EXPECT_EQ(r.err.find("check failed"), std::string::npos) << r.err;
  }
}

TEST(Check, ASoundDealPasses) {
  Dealt d(4, 5);
  EXPECT_EQ(check_failure_of(d), "");
}

TEST(Check, DamagedStatesAreCaught) {
  struct Damage {
    const char* what;
    void (*apply)(Dealt&);
  };
  const std::vector<Damage> damages{
      {"a card copied into a hand", [](Dealt& d) { pile_append(d.g.hand[0], d.g.deck[0][0]); }},
      {"a card lost from the center deck", [](Dealt& d) { pile_remove_at(d.g.center_deck, 0); }},
      {"a hand card that is no card", [](Dealt& d) { pile_set(d.g.hand[0], 0, 9999); }},
      {"a center slot that is no card", [](Dealt& d) { d.g.center_row[2] = 9999; }},
      {"an unknown mode", [](Dealt& d) { d.g.action_mode = static_cast<ActionMode>(77); }},
      {"a failed restore noted by the search",
       [](Dealt& d) { d.levels.normal.book().check_failure = "restore of slot 1 differs"; }},
  };
  for (const Damage& damage : damages) {
    Dealt d(3, 7);
    damage.apply(d);
    EXPECT_NE(check_failure_of(d), "") << damage.what;
  }
}

// The hook runs after the action is carried out and before the next turn
// starts, so a game never goes on from a broken state.
TEST(Check, ARealActionOnADamagedStateStopsBeforeTheNextTurn) {
  Dealt d(2, 3);
  arm_checks(d.g, d.levels);
  pile_append(d.g.hand[d.g.current_player], d.g.center_deck[0]);
  const int player = d.g.current_player;
  EXPECT_THROW(perform_computer_action(d.g, AiAction{ActionKind::end, 0, 0}), CheckFailure);
  EXPECT_EQ(d.g.current_player, player);
}

// A seat with Runes to spend and no card in hand to play first has choices
// to weigh, so the search goes down more than one ply.
void give_choices(Game& g) {
  pile_clear(g.hand[g.current_player]);
  g.turn_runes = 8;
}

// A ply that puts back a card other than the one it saved leaves a state
// whose record differs from the one saved. The moving seat's record is its
// hand's version, length and cards, then its deck's: the hand is empty here,
// so the deck's version is value 2 and its first card value 4. A pile whose
// version has not moved is not put back, so the version is spoilt as well.
TEST(Check, ARestoreThatDoesNotBringTheStateBackIsNoted) {
  Dealt d(2, 9);
  give_choices(d.g);
  ASSERT_GT(d.g.deck[d.g.current_player].size(), 0);
  SearchBook& book = d.levels.normal.book();
  book.check_restores = true;
  book.seen_check = [&book](const std::string&) {
    std::vector<std::int16_t>& mover = book.plies[1].mover;
    ++mover[2];
    mover[4] = mover[4] == cards::novice ? cards::pikeman : cards::novice;
    return false;
  };
  search_action(d.g, book);
  EXPECT_NE(book.check_failure.find("restore of slot"), std::string::npos) << book.check_failure;
  EXPECT_NE(check_failure_of(d), "");
}

TEST(Check, SoundRestoresLeaveNothingToReport) {
  Dealt d(4, 2);
  give_choices(d.g);
  SearchBook& book = d.levels.normal.book();
  book.check_restores = true;
  search_action(d.g, book);
  EXPECT_GT(book.nodes, 1u);
  EXPECT_EQ(book.check_failure, "");
}

std::filesystem::path repository() {
  const std::filesystem::path dir = ZARNITH_SOURCE_DIR;
  return std::filesystem::exists(dir / "bench" / "signature.txt") ? dir : std::filesystem::path{};
}

TEST(Bench, HashIsFnv1a) {
  EXPECT_EQ(fnv1a(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(fnv1a("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(fnv1a("b", fnv1a("a")), fnv1a("ab"));
}

TEST(Bench, CountsGamesAndPositionsInWords) {
  EXPECT_EQ(bench_totals_line(20, 1, 2.5), "20 games and 1 position in 2.5 s");
  EXPECT_EQ(bench_totals_line(1, 0, 1), "1 game and 0 positions in 1 s");
  EXPECT_EQ(bench_totals_line(20, 6, 3), "20 games and 6 positions in 3 s");
}

TEST(Bench, RefusesAFolderItCannotRead) {
  test::ScratchFolder folder;
  const SimRun missing = sim({"bench", "--positions", (folder / "none").string()});
  EXPECT_EQ(missing.code, kBadInput);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;

  test::write_file(folder / "odd.txt", "1\n");
  const SimRun unnamed = sim({"bench", "--positions", folder.path().string()});
  EXPECT_EQ(unnamed.code, kBadInput);
  EXPECT_NE(unnamed.err.find("_2p, _3p or _4p"), std::string::npos) << unnamed.err;
}

// What the computer players choose is pinned here: a change to the search
// that alters any choice changes this line.
TEST(Bench, MatchesTheSignatureKeptInTheRepository) {
  const std::filesystem::path root = repository();
  ASSERT_FALSE(root.empty()) << "bench/signature.txt not found";
  const SimRun r = sim({"bench", "--positions", (root / "bench" / "positions").string()});
  ASSERT_EQ(r.code, kOk) << r.err;
  EXPECT_EQ(r.out, test::read_file(root / "bench" / "signature.txt"))
      << "The computer players now choose differently. If that is intended, run\n"
         "  zarnith-sim bench > bench/signature.txt\n"
         "from the repository folder and commit the new line together with the change,\n"
         "saying in the message why the choices changed.";
}

}  // namespace
}  // namespace zarnith::sim
