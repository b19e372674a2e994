// The rules as a game model: random games played through legal_actions and
// apply_action alone, every seat's action drawn at random among the legal
// ones, with the state checked after every action.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <tuple>

#include "engine/apply_action.h"
#include "engine/clicks.h"
#include "engine/computer_player.h"
#include "engine/deal.h"
#include "engine/game_file.h"
#include "engine/legal_actions.h"
#include "engine/log_words.h"
#include "engine/refusals.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "state/invariants.h"
#include "state/turn_file.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::Table;

// Computer steps wait there for the test to choose them.
using WaitingPlace = test::NoThinking;

std::string text_of(const Action& a) {
  return std::string(action_type_name(a.type)) + " " + std::to_string(a.index) + " " +
         std::to_string(a.option);
}

// Everything a position must keep: its invariants, every legal action legal,
// the turn file and game.txt read back into another game as the same
// position, and a clone with the same legal actions.
std::string check_position(const Game& g, const std::vector<Action>& legal) {
  if (std::string broken = check_invariants(g); !broken.empty()) return broken;
  for (const Action& a : legal) {
    if (!why_not(g, a).empty()) return "the legal " + text_of(a) + " is refused: " + why_not(g, a);
  }
  const std::string saved = turn_file_text(g);
  TurnFile file;
  std::string why;
  if (!parse_turn_file(saved, g.player_count, file, why)) return "the turn file " + why;

  GameFile kept;
  if (!parse_game_file(game_file_text(g, {}), kept, why)) return "game.txt " + why;
  HeadlessBoard board;
  Game restored(board, 1);
  restored.player_count = g.player_count;
  restore_game_file(restored, kept);
  if (turn_file_text(restored) != saved) return "game.txt restores another position";
  if (restored.action_mode != g.action_mode || restored.choice_limit != g.choice_limit)
    return "game.txt restores another pending choice";

  const auto clone = clone_position(g, board);
  if (turn_file_text(*clone) != saved || legal_actions(*clone) != legal)
    return "a clone is another position";
  return {};
}

// The zone a person's action is clicked in; none for the buttons and the
// question's box.
std::optional<ClickZone> zone_of(ActionType t) {
  switch (t) {
    case ActionType::play:
    case ActionType::banish_hand:
    case ActionType::archive_discard:
      return ClickZone::hand;
    case ActionType::take:
    case ActionType::free_defeat:
    case ActionType::free_acquire:
    case ActionType::banish_center:
    case ActionType::herald_take:
      return ClickZone::center;
    case ActionType::use:
    case ActionType::give_up:
      return ClickZone::constructs;
    case ActionType::copy:
      return ClickZone::played;
    case ActionType::banish_discard:
      return ClickZone::discard;
    default:
      return std::nullopt;
  }
}

int extent(const Game& g, ClickZone zone) {
  const auto seat = static_cast<std::size_t>(g.human_seat);
  switch (zone) {
    case ClickZone::hand:
      return g.hand[seat].size();
    case ClickZone::played:
      return g.played[seat].size();
    case ClickZone::constructs:
      return g.constructs[seat].size();
    case ClickZone::discard:
      return g.discard[seat].size();
    case ClickZone::center:
      break;
  }
  return kStockImpSlot + 1;
}

void click(Game& g, ClickZone zone, int position) {
  switch (zone) {
    case ClickZone::hand:
      return hand_clicked(g, position);
    case ClickZone::center:
      return center_clicked(g, position);
    case ClickZone::played:
      return played_clicked(g, position);
    case ClickZone::constructs:
      return construct_clicked(g, position);
    case ClickZone::discard:
      return viewer_clicked(g, position);
  }
}

std::string position_text(const Game& g) {
  return turn_file_text(g) + mode_name(g.action_mode).data() + std::to_string(g.choice_limit);
}

// While the game waits for the person, every legal action is a click on its
// card (or a button, or the question's box). Whatever it waits for, a click
// on a card acts exactly when its action is the person's and legal, and a
// click that does not act says why.
std::string check_clicks(const Game& g, const std::vector<Action>& legal) {
  if (g.human_seat == kNoSeat) return {};
  const bool persons = acting_seat(g) == g.human_seat;
  for (const Action& a : persons ? legal : std::vector<Action>{}) {
    const std::optional<ClickZone> zone = zone_of(a.type);
    if (zone && action_for_click(g, *zone, a.index) != a) {
      return "the legal " + text_of(a) + " is no click";
    }
  }
  constexpr ClickZone kZones[] = {ClickZone::hand, ClickZone::center, ClickZone::played,
                                  ClickZone::constructs, ClickZone::discard};
  const std::string before = position_text(g);
  for (ClickZone zone : kZones) {
    for (int i = 0; i < extent(g, zone); ++i) {
      const std::optional<Action> a = action_for_click(g, zone, i);
      const bool legal_click = persons && a && why_not(g, *a).empty();
      HeadlessBoard board;
      const auto copy = clone_position(g, board);
      board.load_pictures(g.discard[static_cast<std::size_t>(g.human_seat)], PileKind::discard,
                          g.human_seat, "Your Discard Pile");
      click(*copy, zone, i);
      const bool acted = position_text(*copy) != before;
      const std::string where =
          "click " + std::to_string(static_cast<int>(zone)) + "/" + std::to_string(i);
      if (acted != legal_click) return where + (acted ? " acts unlisted" : " is listed but idle");
      const bool on_a_card =
          zone != ClickZone::center || g.center_row[static_cast<std::size_t>(i)] != kNoCard;
      if (!acted && on_a_card && click_refusal(g, zone, i).empty())
        return where + " does nothing and says nothing";
    }
  }
  return {};
}

// The log tells what happened and nothing else: the lines an action added
// are those its events make, in order.
std::string check_log(const std::vector<std::string>& log, std::size_t before,
                      const PerSeat<std::string>& names, const Events& events) {
  std::vector<std::string> told;
  for (const Event& e : events) {
    if (e.type == EventType::cut_short) return {};  // the turn's lines were taken back
    log_lines(e, names, told);
  }
  const std::vector<std::string> added(log.begin() + static_cast<std::ptrdiff_t>(before),
                                       log.end());
  if (added == told) return {};
  std::string why = "the log's new lines are not its events' lines:";
  for (const std::string& line : added) why += "\n  log:   " + line;
  for (const std::string& line : told) why += "\n  event: " + line;
  return why;
}

struct Outcome {
  std::string failure;
  bool over = false;
  int actions = 0;
};

// Mostly anything but ending the turn or declining, so that decks grow and
// the rarer choices come up; half the time the dearest offer on the table.
Action pick(const Game& g, const std::vector<Action>& legal, std::mt19937_64& rng) {
  std::vector<Action> going_on;
  const Action* dearest = nullptr;
  int dearest_price = -1;
  for (const Action& a : legal) {
    if (a.type == ActionType::end_turn || a.type == ActionType::decline) continue;
    going_on.push_back(a);
    if (a.type != ActionType::take) continue;
    const Card& k = card(g.center_row[static_cast<std::size_t>(a.index)]);
    const int price = k.is_monster() ? k.power : k.cost;
    if (price > dearest_price) {
      dearest_price = price;
      dearest = &a;
    }
  }
  if (going_on.empty() || rng() % 10 == 0) return legal[rng() % legal.size()];
  if (dearest != nullptr && rng() % 2 == 0) return *dearest;
  return going_on[rng() % going_on.size()];
}

Outcome play_random_game(int players, bool person, std::uint64_t seed) {
  // A small pool for most games, a full one now and then for long games.
  test::Dealt t(std::to_string(players), seed, seed % 4 == 0 ? "90" : "30");
  if (!person) t.computers_only();
  WaitingPlace place;
  t.g.thinking_place = &place;
  start_turn(t.g);
  std::mt19937_64 rng(seed);
  constexpr int kActionLimit = 20000;
  Outcome out;
  for (; out.actions < kActionLimit; ++out.actions) {
    const std::vector<Action> legal = legal_actions(t.g);
    out.failure = check_position(t.g, legal);
    if (out.failure.empty() && person && seed % 4 == 1) out.failure = check_clicks(t.g, legal);
    if (!out.failure.empty() || t.g.action_mode == ActionMode::review) break;
    if (legal.empty()) {
      out.failure = "nothing is legal in " + std::string(mode_name(t.g.action_mode));
      break;
    }
    const std::size_t lines_before = t.board.log.size();
    const Events events = apply_action(t.g, pick(t.g, legal, rng));
    out.failure = check_log(t.board.log, lines_before, t.g.player_names, events);
    if (!out.failure.empty()) break;
  }
  out.over = t.g.action_mode == ActionMode::review;
  if (!out.failure.empty()) {
    out.failure = "seed " + std::to_string(seed) + ", action " + std::to_string(out.actions) +
                  " in " + std::string(mode_name(t.g.action_mode)) + ": " + out.failure;
  }
  return out;
}

// Forty games for each number of seats with the person at seat 0 (a quarter
// of them with every click tried at every step), and forty without, each
// forty in two runs of twenty.
class RandomGames : public ::testing::TestWithParam<std::tuple<int, bool, int>> {};

TEST_P(RandomGames, ThroughLegalActionsKeepEveryInvariant) {
  const auto [players, person, half] = GetParam();
  int over = 0;
  int games = 0;
  const std::uint64_t first = half == 0 ? 1 : 21;
  for (std::uint64_t seed = first; seed < first + 20; ++seed) {
    const Outcome out = play_random_game(players, person, seed * 100 + players);
    ASSERT_EQ(out.failure, "");
    over += out.over ? 1 : 0;
    ++games;
  }
  // Random play ends most games; a few may run out of actions first.
  EXPECT_GE(over, games / 2);
}

INSTANTIATE_TEST_SUITE_P(GameModel, RandomGames,
                         ::testing::Combine(::testing::Values(2, 3, 4), ::testing::Bool(),
                                            ::testing::Values(0, 1)));

// Each kind of choice the game puts to the person, on a table with a card of
// every kind in every zone: some the choice takes, some it refuses.
TEST(GameModel, EveryClickOnEveryKindOfChoiceIsALegalActionOrSaysWhyNot) {
  struct Case {
    ActionMode mode;
    int limit;  // the free pick's, or the Rod's position
    std::int16_t rod_mark;
    int seat_to_play;
  };
  const Case cases[] = {
      {ActionMode::action, 0, kConstructReady, 0},
      {ActionMode::action, 0, kRodPowerTaken, 0},
      {ActionMode::action, 0, kConstructReady, 1},
      {ActionMode::waiting, 0, kConstructReady, 1},
      {ActionMode::review, 0, kConstructReady, 0},
      {ActionMode::banish_center, 0, kConstructReady, 0},
      {ActionMode::free_monster, 4, kConstructReady, 0},
      {ActionMode::free_hero, 3, kConstructReady, 0},
      {ActionMode::banish_hand, 0, kConstructReady, 0},
      {ActionMode::banish_hand_or_discard, 0, kConstructReady, 0},
      {ActionMode::archive_keeper, 0, kConstructReady, 0},
      {ActionMode::mirror_dancer, 0, kConstructReady, 0},
      {ActionMode::deep_kraken, 0, kConstructReady, 1},
      {ActionMode::acid_spinner, 0, kConstructReady, 1},
      {ActionMode::herald_of_ruin, 0, kConstructReady, 0},
      {ActionMode::flawed_horror, 0, kConstructReady, 0},
      {ActionMode::acolyte_gain, 0, kConstructReady, 0},
      {ActionMode::rod_half, 1, kConstructReady, 0},
      {ActionMode::rod_trade, 1, kRodPowerTaken, 0},
  };
  std::array<bool, kActionModeCount> covered{};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(mode_name(c.mode)) + " on seat " + std::to_string(c.seat_to_play));
    Table t(3);
    t.hand(0, {cards::novice, cards::mirror_dancer, cards::grovekeepers, cards::vesk});
    t.played(0, {cards::tavrin, cards::mirror_dancer, cards::pikeman});
    t.discard(0, {cards::novice, cards::briar_hag});
    t.constructs(0, {cards::dusk_ember, cards::elderbark_rod, cards::tunnelbot},
                 {kConstructReady, c.rod_mark, 1});
    t.center({cards::wailing_wisp, cards::fiendbane, cards::dusk_ember, cards::herald_of_ruin,
              cards::tavrin, cards::briar_hag});
    t.center_deck({cards::vesk, cards::vesk, cards::vesk});
    t.g.runeweaver_stock = 0;
    t.g.turn_runes = 3;
    t.g.turn_power = 3;
    t.g.current_player = static_cast<std::int16_t>(c.seat_to_play);
    t.g.action_mode = c.mode;
    t.g.choice_limit = static_cast<std::int16_t>(c.limit);
    const std::vector<Action> legal = legal_actions(t.g);
    if (c.mode != ActionMode::review && acting_seat(t.g) == 0) {
      EXPECT_FALSE(legal.empty());
    }
    EXPECT_EQ(check_clicks(t.g, legal), "");
    covered[static_cast<std::size_t>(c.mode)] = true;
  }
  EXPECT_EQ(std::count(covered.begin(), covered.end(), false), 0) << "a choice left out";
}

TEST(GameModel, EveryActionNotListedIsRefusedWithAReason) {
  test::Dealt t("3", 7, "60");
  WaitingPlace place;
  t.g.thinking_place = &place;
  start_turn(t.g);
  std::mt19937_64 rng(7);
  for (int step = 0; step < 600 && t.g.action_mode != ActionMode::review; ++step) {
    const std::vector<Action> legal = legal_actions(t.g);
    for (int type = 0; type < kActionTypeCount; ++type) {
      for (int index = -1; index <= kStockImpSlot + 1; ++index) {
        const Action a{static_cast<ActionType>(type), static_cast<std::int16_t>(index), 0};
        const bool listed = std::find(legal.begin(), legal.end(), a) != legal.end();
        EXPECT_EQ(why_not(t.g, a).empty(), listed) << text_of(a) << " at step " << step;
      }
    }
    ASSERT_FALSE(legal.empty());
    apply_action(t.g, legal[rng() % legal.size()]);
  }
}

}  // namespace
}  // namespace zarnith
