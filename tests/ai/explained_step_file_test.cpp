// The account of a computer turn kept in game.txt: read back, every step is
// the step that was told, to the last digit of its scores; damage is named
// by its line in the file.
#include "ai/explained_step_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarnith {
namespace {

// A step that tests the text format hard. The name holds a backslash, quotes and a tab, and the
// node count is the largest 64-bit value. Scores such as 0.1 + 0.2 and -3.25e-7 need every digit,
// and the chosen action also appears among the candidates.
ExplainedStep hard_step() {
  ExplainedStep s;
  s.seat = 3;
  s.player = "Blue \\ the \"second\"\tone";
  s.level = Level::hard;
  s.searched = true;
  s.nodes = 18'446'744'073'709'551'615u;
  s.bound_reached = true;
  s.chosen = {{ActionKind::take, 4, 2}, "acquire Fiendbane", 112.4};
  s.card = 52;
  s.candidates = {{{ActionKind::play, 0, 1}, "play Cogwright Acolyte for 1 Rune", 0.1 + 0.2},
                  s.chosen,
                  {{ActionKind::end, 0, 0}, "end the turn", -3.25e-7}};
  // Twelve figures in the struct's field order. The thirds and sevenths check that doubles come
  // back exact.
  s.parts = {10.0 / 3, 1.4, 2.0 / 7, 112.4, 31, 7, 5, true, true, 42, 4.5, 1.0 / 3};
  s.parts_known = true;
  return s;
}

// Expert's actions carry the continuations they were played on.
ExplainedStep expert_step() {
  ExplainedStep s = hard_step();
  s.level = Level::expert;
  s.parts_known = false;
  for (ExplainedAction* a : {&s.chosen, &s.candidates[0], &s.candidates[1]}) {
    a->continuations = 64;
    a->won = 40.5;
    // 100 × 40.5 / 64 = 63.28125, the share of continuations won, in percent.
    a->score = 100 * 40.5 / 64;
  }
  return s;
}

// The smallest step: the easy level with the rule it used, no search and no candidates.
ExplainedStep easy_step() {
  ExplainedStep s;
  s.seat = 1;
  s.player = "Red";
  s.level = Level::easy;
  s.rule = PlainRule::best_offer;
  s.chosen = {{ActionKind::end, 0, 0}, "end the turn", 0};
  return s;
}

// Compares field by field rather than with ==, so a failure names the field that differs.
void expect_same(const ExplainedStep& a, const ExplainedStep& b) {
  EXPECT_EQ(a.seat, b.seat);
  EXPECT_EQ(a.player, b.player);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.searched, b.searched);
  EXPECT_EQ(a.rule, b.rule);
  EXPECT_EQ(a.forced, b.forced);
  EXPECT_EQ(a.nodes, b.nodes);
  EXPECT_EQ(a.bound_reached, b.bound_reached);
  EXPECT_EQ(a.card, b.card);
  EXPECT_EQ(a.parts_known, b.parts_known);
  ASSERT_EQ(a.candidates.size(), b.candidates.size());
  // The loop runs one past the candidates so that its last pass compares the chosen actions.
  for (std::size_t i = 0; i <= a.candidates.size(); ++i) {
    const ExplainedAction& x = i == a.candidates.size() ? a.chosen : a.candidates[i];
    const ExplainedAction& y = i == a.candidates.size() ? b.chosen : b.candidates[i];
    EXPECT_EQ(x.action, y.action);
    EXPECT_EQ(x.text, y.text);
    EXPECT_EQ(x.score, y.score);  // exactly: the page shows the same digits
    EXPECT_EQ(x.continuations, y.continuations);
    EXPECT_EQ(x.won, y.won);
  }
  const EvaluationFigures &p = a.parts, &q = b.parts;
  EXPECT_EQ(p.deck_count, q.deck_count);
  EXPECT_EQ(p.density_power, q.density_power);
  EXPECT_EQ(p.density_runes, q.density_runes);
  EXPECT_EQ(p.score, q.score);
  EXPECT_EQ(p.owned, q.owned);
  EXPECT_EQ(p.honor, q.honor);
  EXPECT_EQ(p.pressure, q.pressure);
  EXPECT_EQ(p.endgame, q.endgame);
  EXPECT_EQ(p.hard, q.hard);
  EXPECT_EQ(p.pool, q.pool);
  EXPECT_EQ(p.turns_left, q.turns_left);
  EXPECT_EQ(p.honor_per_turn, q.honor_per_turn);
}

TEST(ExplainedStepFile, EveryStepComesBackAsItWasTold) {
  const std::vector<ExplainedStep> finished{hard_step(), easy_step()},
      current{easy_step(), expert_step()};
  const std::vector<std::string> lines = computer_turn_lines(finished, current);
  // No written line may hold a carriage return or line feed, so a name or action text cannot split
  // a record.
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  KeptComputerTurn turn;
  std::string why;
  // The 1 is the file line number of the first of these lines. Damage messages count from it, as
  // the next test shows with 100.
  ASSERT_TRUE(parse_computer_turn(lines, 1, turn, why)) << why;
  ASSERT_EQ(turn.finished.size(), 2u);
  ASSERT_EQ(turn.current.size(), 2u);
  expect_same(turn.finished[0], finished[0]);
  expect_same(turn.finished[1], finished[1]);
  expect_same(turn.current[0], current[0]);
  expect_same(turn.current[1], current[1]);
  // Writing out what was read gives the same lines, so a read and write loses nothing.
  EXPECT_EQ(computer_turn_lines(turn.finished, turn.current), lines);
  // No turn at all: no lines.
  EXPECT_TRUE(computer_turn_lines({}, {}).empty());
  // Reading no lines succeeds and leaves turn with empty finished and current lists, replacing
  // what the earlier read put there.
  ASSERT_TRUE(parse_computer_turn({}, 1, turn, why));
  EXPECT_TRUE(turn.finished.empty() && turn.current.empty());
}

TEST(ExplainedStepFile, NamesTheDamagedLine) {
  const std::vector<std::string> good = computer_turn_lines({hard_step()}, {});
  ASSERT_EQ(good[1].rfind("seat ", 0), 0u);
  const auto with = [&good](std::size_t at, std::string line) {
    std::vector<std::string> lines = good;
    lines[at] = std::move(line);
    return lines;
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* says;
  };
  const std::vector<Case> cases{
      {"a turn neither finished nor current", with(0, "step later"),
       "line 100 should say \"step finished\" or \"step current\""},
      {"a seat past the last", with(1, "seat 4 hard yes 0 0 1 no 3 yes"),
       "line 101 does not describe a computer's step"},
      {"a level nobody knows", with(1, "seat 1 clever yes 0 0 1 no 3 yes"),
       "line 101 does not describe"},
      {"a card that does not exist", with(1, "seat 1 hard yes 0 0 1 no 53 yes"),
       "line 101 does not describe"},
      {"a stray backslash in the name", with(2, "player Bl\\ue"), "line 102 holds a backslash"},
      {"a score that is no number", with(3, "chosen 1 4 2 lots acquire Fiendbane"),
       "line 103 does not describe an action"},
      {"the parts missing one", with(good.size() - 1, "parts 1 2 3 4 5 6 7 yes yes 42 4.5"),
       "does not hold the parts"},
      {"cut before its parts", {good.begin(), good.end() - 1}, "ends before \"parts\""},
      {"more continuations won than played",
       [&good] {
         // Inserted after the chosen line, this claims 17 continuations won out of 16 played.
         std::vector<std::string> lines = good;
         lines.insert(lines.begin() + 4, "continuations 16 17");
         return lines;
       }(),
       "line 104 does not give how many continuations were played and won"},
  };
  for (const Case& c : cases) {
    KeptComputerTurn untouched{{easy_step()}, {}};
    std::string why;
    // Each refusal must name the damaged line and start with "is damaged: ". It must also leave
    // the target as it was, so the one easy step put there beforehand must still be the only one.
    EXPECT_FALSE(parse_computer_turn(c.lines, 100, untouched, why)) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(why.rfind("is damaged: ", 0), 0u) << c.what << ": " << why;
    EXPECT_EQ(untouched.finished.size(), 1u) << c.what << ": a refused account was half read";
  }
}

}  // namespace
}  // namespace zarnith
