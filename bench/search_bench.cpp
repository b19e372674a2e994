// The computer players' search on fixed positions: one computer step each,
// reported as searched nodes per second, and the save and restore pair that
// every searched node pays for.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "ai/candidates.h"
#include "ai/level_players.h"
#include "ai/ply_record.h"
#include "ai/search.h"
#include "engine/constructs.h"
#include "engine/deal.h"
#include "engine/headless_board.h"
#include "engine/play.h"
#include "kept_turn.h"
#include "large_pages.h"
#include "state/game.h"
#include "state/record.h"

namespace zarnith {
namespace {

void set(Pile& p, std::initializer_list<CardId> cards) {
  pile_clear(p);
  for (CardId c : cards) pile_append(p, c);
}

// A four-seat game between computer players, seat 1 to move.
struct Position {
  HeadlessBoard board;
  Game g{board, 7};

  Position() {
    g.human_seat = kNoSeat;
    g.player_count = 4;
    g.current_player = 1;
    g.last_turn_player = 0;
    g.honor_pool = 60;
    for (int s = 0; s < 4; ++s) g.player_names[s] = "Seat";
    g.center_row[kStockRuneweaverSlot] = cards::runeweaver;
    g.center_row[kStockGuardSlot] = cards::shield_guard;
    g.center_row[kStockImpSlot] = cards::grave_imp;
    g.action_mode = ActionMode::action;
  }

  void center(std::initializer_list<CardId> cards) {
    std::size_t i = 0;
    for (CardId c : cards) g.center_row[i++] = c;
  }

  // Every seat's other piles, so the evaluation and pressure have work.
  void opponents() {
    using namespace cards;
    for (int s : {0, 2, 3}) {
      const auto row = static_cast<std::size_t>(s);
      set(g.hand[row], {novice, novice, pikeman, novice, runeweaver});
      set(g.deck[row], {novice, pikeman, novice, shield_guard, novice, novice, pikeman});
      set(g.discard[row], {novice, vesk, cards::fiendbane, novice});
      set(g.constructs[row], {dusk_ember});
    }
  }
};

// The first hand of a freshly dealt game, its forced plays made.
struct Opening : Position {
  Opening() {
    board.current_settings.number_of_players = std::to_string(4);
    new_game(g, g.board.settings());
    const int seat = g.current_player;
    for (AiAction r{}; forced_action(g, seat, r); r = {}) {
      const CardId c = g.hand[static_cast<std::size_t>(seat)][r.index];
      if (r.kind == ActionKind::play) {
        play_card(g, c, &r);
      } else {
        use_construct(g, seat, r.index);
      }
    }
  }
};

// Mid-game: 8 Runes and 6 Power to spend, a few cards still to decide on.
struct MidGame : Position {
  MidGame() {
    using namespace cards;
    opponents();
    g.turn_runes = 8;
    g.turn_power = 6;
    set(g.hand[1], {cogwright_acolyte, glyph_werebeast, umbrane_acolyte});
    set(g.played[1],
        {runeweaver, runeweaver, novice, cards::earthspeaker, cards::tavrin, shield_guard});
    set(g.deck[1], {novice, pikeman, vesk, novice, shield_guard, novice, pikeman, runeweaver});
    set(g.discard[1], {novice, novice, pikeman, furnace_friar});
    set(g.constructs[1], {dusk_ember, elderbark_rod});
    g.construct_used[1][0] = 1;
    g.construct_used[1][1] = 2;
    center({cards::fiendbane, furnace_friar, cinder_sprite, briar_hag, cards::wailing_wisp, vesk});
    set(g.center_deck,
        {wildroot_acolyte, cards::goblin_prankster, brass_titan, pathfinder_sage, dusk_ember,
         wraith, ilsen_warden, clockwork_shrine, umbrane_acolyte, cards::fox_caller});
  }
};

// Late game: a big hand of cards to decide on, constructs to use, much to
// spend on a strong center row.
struct LateGame : Position {
  LateGame() {
    using namespace cards;
    opponents();
    g.honor_pool = 24;
    g.turn_runes = 10;
    g.turn_power = 7;
    set(g.hand[1], {cogwright_acolyte, glyph_werebeast});
    set(g.played[1],
        {cards::earthspeaker, runeweaver, runeweaver, cards::tavrin, furnace_friar, vesk});
    set(g.deck[1], {novice, cards::fiendbane, vesk, novice, shield_guard, runeweaver, pikeman,
                    cards::tavrin, furnace_friar, novice, briar_hag, runeweaver});
    set(g.discard[1], {novice, novice, pikeman, furnace_friar, shield_guard, vesk});
    set(g.constructs[1], {prism_lance, elderbark_rod, clockwork_shrine, hourglass_of_echoes});
    g.construct_used[1][0] = 0;
    g.construct_used[1][1] = 2;
    g.construct_used[1][2] = 1;
    g.construct_used[1][3] = 0;
    center({cards::fiendbane, ideal_schematic, cards::wailing_wisp, briar_hag, cinder_sprite,
            cards::goblin_prankster});
    set(g.center_deck,
        {wildroot_acolyte, brass_titan, pathfinder_sage, dusk_ember, wraith, ilsen_warden,
         clockwork_shrine, umbrane_acolyte, cards::fox_caller, vesk, sky_runner, tunnelbot});
  }
};

template <typename P>
void search_step(benchmark::State& state, P& p, Level level = Level::normal) {
  LevelPlayers players(bench_memory());
  ComputerPlayer& player = players.of(level);
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    // A kept turn starts each run from its file again (see below).
    if constexpr (requires { p.reset(); }) {
      state.PauseTiming();
      p.reset();
      state.ResumeTiming();
    }
    const std::uint64_t before = player.positions_searched();
    benchmark::DoNotOptimize(player.choose_action(p.g));
    nodes += player.positions_searched() - before;
  }
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_SearchOpening(benchmark::State& state) {
  Opening p;
  search_step(state, p);
}
BENCHMARK(BM_SearchOpening)->Unit(benchmark::kMicrosecond);

void BM_SearchMidGame(benchmark::State& state) {
  MidGame p;
  search_step(state, p);
}
BENCHMARK(BM_SearchMidGame)->Unit(benchmark::kMillisecond);

void BM_SearchLateGame(benchmark::State& state) {
  LateGame p;
  search_step(state, p);
}
BENCHMARK(BM_SearchLateGame)->Unit(benchmark::kMillisecond);

// The slowest computer step found in seeded four-seat games. Each run starts
// from the file again: a search leaves the generator moved on after a line
// through Blightmaw's steal, and the next run would search other lines.
void BM_SearchSlowestFound(benchmark::State& state) {
  KeptTurn p("positions/slowest_step_4p.txt", 4, 7);
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    p.reset();
    state.ResumeTiming();
    const std::uint64_t before = p.player.positions_searched();
    benchmark::DoNotOptimize(p.player.choose_action(p.g));
    nodes += p.player.positions_searched() - before;
  }
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
  state.counters["nodes_per_second"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["seen_positions"] = static_cast<double>(p.player.book().seen.size());
}
BENCHMARK(BM_SearchSlowestFound)->Unit(benchmark::kMillisecond);

// One step of each level (0 Easy, 1 Normal, 2 Hard) from the same positions:
// a level's search may take up to twice as long as Normal's.
void BM_LevelStepMidGame(benchmark::State& state) {
  const Level level = kLevels[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(level_name(level)));
  MidGame p;
  search_step(state, p, level);
}
BENCHMARK(BM_LevelStepMidGame)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_LevelStepSlowestFound(benchmark::State& state) {
  const Level level = kLevels[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(level_name(level)));
  KeptTurn p("positions/slowest_step_4p.txt", 4, 7);
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  search_step(state, p, level);
}
BENCHMARK(BM_LevelStepSlowestFound)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_SaveRestorePair(benchmark::State& state) {
  MidGame p;
  StateRecord record;
  for (auto _ : state) {
    benchmark::DoNotOptimize(save_state(p.g, record));
    benchmark::DoNotOptimize(restore_state(p.g, record));
  }
}
BENCHMARK(BM_SaveRestorePair);

// The same on the long turn's position: two seats with big piles.
void BM_SaveRestoreLongTurn(benchmark::State& state) {
  KeptTurn p("long_turns/seed3_turn198_2p.txt", 2, 1);
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  StateRecord record;
  for (auto _ : state) {
    benchmark::DoNotOptimize(save_state(p.g, record));
    benchmark::DoNotOptimize(restore_state(p.g, record));
  }
}
BENCHMARK(BM_SaveRestoreLongTurn);

// What a search's ply does there instead: its own record, the other seat
// put back only when a rule has changed it (/1: as if one had, every time).
void BM_PlyRecordLongTurn(benchmark::State& state) {
  KeptTurn p("long_turns/seed3_turn198_2p.txt", 2, 1);
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  const int seat = p.g.current_player;
  for (auto _ : state) {
    save_ply(p.g, p.player.book(), seat, 1);
    if (state.range(0) == 1) other_seat_changes(p.g);
    restore_ply(p.g, p.player.book(), 1);
    benchmark::DoNotOptimize(p.g.hand[seat].size());
  }
}
BENCHMARK(BM_PlyRecordLongTurn)->Arg(0)->Arg(1);

}  // namespace
}  // namespace zarnith
