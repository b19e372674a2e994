// Whole games with a random person at seat 0 and computer players at the
// other seats, from fixed seeds. After every input the person gives, and
// after every action a computer seat takes, the invariants must hold and the
// turn file of the state must read back and restore to the very same state;
// an input that must be ignored must change nothing; and the game must never
// be left where the person has nothing to press. The run also counts which
// modes the games reached, so it cannot quietly stop covering a choice.
//
// ZARNITH_PLAYOUT_GAMES sets the number of games (CI plays hundreds under the
// sanitizers), ZARNITH_PLAYOUT_FIRST_SEED the first seed; game i plays seed
// first + i, so a failing game replays on its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/deal.h"
#include "engine/turn.h"
#include "random_person.h"
#include "state/invariants.h"
#include "state/record.h"
#include "state/turn_file.h"
#include "support/table.h"

namespace zarnith {
namespace {

using test::Click;
using test::Input;
using test::RandomPerson;
using test::Table;

constexpr int kDefaultGames = 12;
// Far beyond any game seen; a game still running stops here and counts as
// unfinished, which is no failure in itself.
constexpr int kTurnLimit = 600;
// Inputs in a row that change nothing before a game counts as stuck. A choice
// the person can finish is finished long before, at random.
constexpr int kStallLimit = 1000;
constexpr int kClicksAfterTheEnd = 10;
// A run of this many games reaches every mode; a shorter one may miss the
// rarest choices (a computer seat defeating Deep Kraken while the person has
// two constructs, say).
constexpr int kCoverageGames = 200;

std::uint64_t env_number(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  return *end == '\0' && value > 0 ? value : fallback;
}

// Every table size, with the pool the settings dialog gives, and now and
// then a small pool that ends the game early. (Larger pools than the usual
// let a computer seat grow so rich against a random person that a single
// step of its search takes minutes.)
Settings settings_for(std::uint64_t seed) {
  Settings s;
  const int players = 2 + static_cast<int>(seed % 3);
  s.number_of_players = std::to_string(players);
  s.honor = seed % 4 == 0 ? "20" : std::to_string(default_honor(players));
  return s;
}

std::string quoted(ActionMode m) { return "\"" + std::string(mode_name(m)) + "\""; }

std::optional<std::string> read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What an input that must be ignored leaves exactly as it was: the state
// record with the seat to play, the mode, and what the person sees.
struct Look {
  std::string turn_file;
  ActionMode mode;
  std::int16_t choice_limit;
  std::size_t log_lines, messages;
  std::string prompt;
  bool prompt_visible, done_visible, continue_visible;
  std::string done_caption;
  friend bool operator==(const Look&, const Look&) = default;
};

Look look(Game& g, const HeadlessBoard& b) {
  Look l;
  l.turn_file = turn_file_text(g);
  l.mode = g.action_mode;
  l.choice_limit = g.choice_limit;
  l.log_lines = b.log.size();
  l.messages = b.messages.size();
  l.prompt = b.prompt;
  l.prompt_visible = b.prompt_visible;
  l.done_visible = b.done_visible;
  l.continue_visible = b.continue_visible;
  l.done_caption = b.done_caption;
  return l;
}

struct GameRun {
  std::string failure;  // empty when every check held
  std::array<bool, kActionModeCount> reached{};
  int turns = 0;
  int steps = 0;
  bool over = false;
};

class Playout {
 public:
  explicit Playout(std::uint64_t seed)
      : settings_(settings_for(seed)),
        live_(std::make_unique<Table>(players(), seed)),
        copy_(std::make_unique<Table>(players())),
        person_(seed),
        folder_(std::filesystem::temp_directory_path() /
                ("zarnith-playout-" + std::to_string(getpid()) + "-" + std::to_string(seed))) {
    // Redo Turn reads the save.txt that every change of turn writes here.
    std::filesystem::create_directories(folder_);
    live_->g.data_dir = folder_;
    live_->board.current_settings = settings_;
    check_computer_actions();
  }
  ~Playout() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  Playout(const Playout&) = delete;
  Playout& operator=(const Playout&) = delete;

  GameRun play();
  std::string describe() const {
    return settings_.number_of_players + " players, honor " + settings_.honor;
  }

 private:
  int players() const { return std::stoi(settings_.number_of_players); }
  Game& g() { return live_->g; }
  HeadlessBoard& board() { return live_->board; }

  void check_computer_actions();
  std::string step(GameRun& run, bool& changed);
  std::string check_state(Game& g, const std::string& turn_file);
  std::string check_click(const Click& click, bool ignored, const Look& before, const Look& after,
                          const std::optional<std::string>& saved);
  std::string check_way_on();

  Settings settings_;
  std::unique_ptr<Table> live_;
  // The game each turn file is restored into.
  std::unique_ptr<Table> copy_;
  RandomPerson person_;
  std::filesystem::path folder_;
  std::string computer_failure_;
  int stalled_ = 0;
};

// Every action a computer seat takes for real is checked as it is taken, and
// so is every position its search restores. The first failure waits for the
// input that set the computer turns going to report it.
void Playout::check_computer_actions() {
  live_->levels.check_restores();
  live_->g.after_computer_action = [this](Game& g) {
    if (!computer_failure_.empty()) return;
    std::string broken = live_->levels.check_failure();
    if (broken.empty()) broken = check_state(g, turn_file_text(g));
    if (broken.empty()) return;
    computer_failure_ = "after an action of " +
                        g.player_names[static_cast<std::size_t>(g.current_player)] + ": " + broken;
  };
}

GameRun Playout::play() {
  GameRun run;
  // As the window starts: a deal, then the first turn, which may well be a
  // computer seat's.
  new_game(g(), g().board.settings());
  start_turn(g());
  run.failure = computer_failure_ + check_state(g(), turn_file_text(g()));
  bool changed = true;
  while (run.failure.empty() && g().action_mode != ActionMode::review && run.turns < kTurnLimit) {
    run.failure = step(run, changed);
  }
  run.over = g().action_mode == ActionMode::review;
  // Once the game is over, nothing but the viewer and the keys does anything.
  for (int i = 0; run.failure.empty() && run.over && i < kClicksAfterTheEnd; ++i) {
    const Click click = person_.stray(g(), board());
    const bool ignored = test::must_be_ignored(g(), board(), click);
    const Look before = look(g(), board());
    test::give(g(), board(), click);
    run.failure = check_click(click, ignored, before, look(g(), board()), std::nullopt);
    if (!run.failure.empty())
      run.failure = "after the end, " + click.text(g()) + ": " + run.failure;
  }
  return run;
}

std::string Playout::step(GameRun& run, bool& changed) {
  ++run.steps;
  // Redo Turn and New Game only come right after a change, so a choice the
  // person cannot finish shows as a stall instead of being thrown away.
  const Click click = person_.choose(g(), board(), changed);
  const ActionMode mode = g().action_mode;
  const bool ignored = test::must_be_ignored(g(), board(), click);
  const bool ends_turn = (click.input == Input::done && mode == ActionMode::action) ||
                         (click.input == Input::go_on && mode == ActionMode::waiting);
  std::optional<std::string> saved;
  if (click.input == Input::redo) saved = read_text(folder_ / "save.txt");
  const Look before = look(g(), board());

  test::give(g(), board(), click);
  if (ends_turn) ++run.turns;
  run.reached[static_cast<std::size_t>(g().action_mode)] = true;

  const Look after = look(g(), board());
  changed = !(after.turn_file == before.turn_file && after.mode == before.mode);
  stalled_ = changed ? 0 : stalled_ + 1;
  std::string broken = computer_failure_;
  if (broken.empty()) broken = check_state(g(), after.turn_file);
  if (broken.empty()) broken = check_click(click, ignored, before, after, saved);
  if (broken.empty()) broken = check_way_on();
  if (broken.empty()) return {};
  return "turn " + std::to_string(run.turns + 1) + ", step " + std::to_string(run.steps) + ", " +
         click.text(g()) + " in " + quoted(mode) + ": " + broken;
}

// The invariants, and the turn file's round trip: it must read back, and
// restored into another game it must give the same turn file again.
std::string Playout::check_state(Game& g, const std::string& turn_file) {
  if (std::string broken = check_invariants(g); !broken.empty()) return broken;
  TurnFile file;
  std::string why;
  if (!parse_turn_file(turn_file, g.player_count, file, why)) {
    return "the turn file does not read back: it " + why;
  }
  Game& copy = copy_->g;
  copy.player_count = g.player_count;
  load_turn_file(copy, file);
  if (turn_file_text(copy) != turn_file) return "the turn file restores to another state";
  if (std::string broken = check_invariants(copy); !broken.empty()) {
    return "the state restored from the turn file breaks an invariant: " + broken;
  }
  return {};
}

std::string Playout::check_click(const Click& click, bool ignored, const Look& before,
                                 const Look& after, const std::optional<std::string>& saved) {
  if (ignored && !(after == before)) {
    return after.turn_file != before.turn_file ? "an input that must be ignored changed the state"
                                               : "an input that must be ignored changed the board";
  }
  if (click.input != Input::redo) return {};
  const bool refused = after.messages > before.messages &&
                       board().messages.back().rfind("Cannot redo the turn", 0) == 0;
  if (!saved) {
    if (!refused) return "Redo Turn went on without a save.txt";
    return after.turn_file == before.turn_file ? "" : "a refused Redo Turn changed the state";
  }
  if (refused) return "Redo Turn refused the game's own save.txt: " + board().messages.back();
  // The person's own turn starts over exactly as the file has it; a computer
  // seat's has been played again by now.
  if (is_human(g(), g().current_player) && after.mode == ActionMode::action &&
      after.turn_file != *saved) {
    return "Redo Turn did not restore the turn as save.txt holds it";
  }
  return {};
}

// Whatever the mode, the person has something to press.
std::string Playout::check_way_on() {
  const Game& game = g();
  const bool persons_turn = is_human(game, game.current_player);
  switch (game.action_mode) {
    case ActionMode::action:
      if (!persons_turn) return "a computer seat's turn stopped halfway, in \"action\"";
      if (!board().done_visible) return "the person's turn has no Done button";
      break;
    case ActionMode::waiting:
      if (persons_turn || !board().continue_visible) {
        return "a finished computer turn shows no Continue button";
      }
      break;
    case ActionMode::banish_center:
    case ActionMode::banish_hand_or_discard:
    case ActionMode::flawed_horror:
      if (!board().done_visible) return "an optional banish has no button to decline it";
      break;
    default:
      break;
  }
  if (stalled_ > kStallLimit) {
    return "stuck in " + quoted(game.action_mode) + ": " + std::to_string(stalled_) +
           " inputs in a row changed nothing";
  }
  return {};
}

// What a run of games reached: how many games reached each mode, and how
// many came to their end.
struct Coverage {
  std::array<int, kActionModeCount> games_reaching{};
  int over = 0;

  void add(const GameRun& run) {
    for (std::size_t m = 0; m < games_reaching.size(); ++m) games_reaching[m] += run.reached[m];
    over += run.over ? 1 : 0;
  }
  std::string missed() const {
    std::string names;
    for (int m = 0; m < kActionModeCount; ++m) {
      if (games_reaching[static_cast<std::size_t>(m)] == 0) names += " " + quoted(ActionMode(m));
    }
    return names;
  }
  std::string summary() const {
    std::ostringstream out;
    out << over << " over; games reaching each mode:";
    for (int m = 0; m < kActionModeCount; ++m) {
      out << " " << mode_name(ActionMode(m)) << " " << games_reaching[static_cast<std::size_t>(m)];
    }
    return out.str();
  }
};

// The end of the game's line; its start is printed before the game is played,
// so that a crash under the sanitizers still shows which seed it was.
std::string outcome(const GameRun& run) {
  std::ostringstream out;
  out << run.turns << " turns, " << run.steps << " inputs, "
      << (run.over ? "over" : "stopped at the turn limit") << "; choices:";
  // The first three modes are the turns' own; the rest are the choices.
  bool any = false;
  for (int m = static_cast<int>(ActionMode::banish_center); m < kActionModeCount; ++m) {
    if (!run.reached[static_cast<std::size_t>(m)]) continue;
    out << " " << mode_name(ActionMode(m));
    any = true;
  }
  if (!any) out << " none";
  return out.str();
}

TEST(Playout, ARandomPersonKeepsEveryGameSound) {
  const std::uint64_t games = env_number("ZARNITH_PLAYOUT_GAMES", kDefaultGames);
  const std::uint64_t first = env_number("ZARNITH_PLAYOUT_FIRST_SEED", 1);
  Coverage coverage;
  for (std::uint64_t seed = first; seed < first + games; ++seed) {
    Playout playout(seed);
    std::cout << "seed " << seed << " (" << playout.describe() << "): " << std::flush;
    const GameRun run = playout.play();
    std::cout << outcome(run) << std::endl;
    EXPECT_EQ(run.failure, "") << "seed " << seed << " (" << playout.describe() << "), "
                               << run.failure << "\nreplay: ZARNITH_PLAYOUT_FIRST_SEED=" << seed
                               << " ZARNITH_PLAYOUT_GAMES=1 engine_tests --gtest_filter=Playout.*";
    coverage.add(run);
  }
  std::cout << games << " games, " << coverage.summary() << std::endl;
  if (games >= kCoverageGames) {
    EXPECT_EQ(coverage.missed(), "")
        << "modes that no game reached in " << games << " games from seed " << first;
  }
  EXPECT_GT(coverage.over, 0) << "no game came to its end";
}

}  // namespace
}  // namespace zarnith
