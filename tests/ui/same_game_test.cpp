// The window draws the game and never plays it: from one seed and one list of
// the person's inputs, the window (real clicks on its cards and buttons, or
// the input controller's operations that keys will call) and the headless
// board (the same inputs handed to the rules) reach byte-identical turn files
// after every input, with the center row sorted and not.
#include <QTest>
#include <random>

#include "ai/level_players.h"
#include "board_fixture.h"
#include "engine/clicks.h"
#include "engine/deal.h"
#include "engine/headless_board.h"
#include "engine/heroes.h"
#include "engine/questions.h"
#include "engine/turn.h"
#include "state/turn_file.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

// One input of the person's: a control of the window, the input
// controller's operation, and the rules' own call.
struct Input {
  QString control;
  void (*operation)(InputController& c, int position) = nullptr;
  void (*call)(Game& g, int position) = nullptr;
  int position = 0;
};

void hand(InputController& c, int i) { c.click_hand(i); }
void hand(Game& g, int i) { hand_clicked(g, i); }
void played(InputController& c, int i) { c.click_played(i); }
void played(Game& g, int i) { played_clicked(g, i); }
void construct(InputController& c, int i) { c.click_construct(i); }
void construct(Game& g, int i) { construct_clicked(g, i); }
void center(InputController& c, int slot) { c.click_center(slot); }
void stock(InputController& c, int slot) { c.click_stock(slot - kStockRuneweaverSlot); }
void center(Game& g, int slot) { center_clicked(g, slot); }
void done(InputController& c, int) { c.press_done(); }
void done(Game& g, int) { done_clicked(g); }
void go_on(InputController& c, int) { c.press_continue(); }
void go_on(Game& g, int) { continue_clicked(g); }

QString member(const char* family, int i) { return QStringLiteral("%1_%2").arg(family).arg(i); }

// What the person does next, chosen from what the board shows: Continue
// after a computer turn, else a card of his or of the center and stock, and
// now and then the Done button. Both boards are asked the same questions,
// so both draw the same numbers.
Input next_input(const Game& g, bool done_shown, bool continue_shown, std::mt19937_64& rng) {
  if (continue_shown) return {QStringLiteral("continueButton"), go_on, go_on, 0};
  const int seat = g.human_seat;
  std::vector<Input> inputs;
  for (int i = 0; i < g.hand[seat].size(); ++i)
    inputs.push_back({member("handCard", i), hand, hand, i});
  for (int i = 0; i < g.played[seat].size(); ++i)
    inputs.push_back({member("playedCard", i), played, played, i});
  for (int i = 0; i < g.constructs[seat].size(); ++i)
    inputs.push_back({member("constructCard", i), construct, construct, i});
  for (int slot = 0; slot < kCenterRowSlots; ++slot) {
    if (g.center_row[static_cast<std::size_t>(slot)] >= 0)
      inputs.push_back({member("centerCard", slot), center, center, slot});
  }
  for (int k = 0; k < 2; ++k)
    inputs.push_back({member("stockCard", k), stock, center, kStockRuneweaverSlot + k});
  // Done one time in eight, so that turns are played out but do end.
  if (done_shown && (inputs.empty() || rng() % 8 == 0))
    return {QStringLiteral("doneButton"), done, done, 0};
  if (inputs.empty()) return {};
  return inputs[rng() % inputs.size()];
}

// The same game on a headless board, dealt as the window deals it.
struct HeadlessGame {
  HeadlessBoard board;
  Game g;
  LevelPlayers players;

  HeadlessGame(std::uint64_t seed, const Settings& settings) : g(board, seed) {
    board.current_settings = settings;
    seat_levels(g, players, {});
    new_game(g, g.board.settings());
    start_turn(g);
  }
};

}  // namespace

class SameGameTest : public QObject {
  Q_OBJECT
 private slots:
  void window_and_headless_board_agree_data();
  void window_and_headless_board_agree();
};

void SameGameTest::window_and_headless_board_agree_data() {
  QTest::addColumn<int>("players");
  QTest::addColumn<bool>("sort_center");
  QTest::addColumn<quint64>("seed");
  QTest::addColumn<bool>("clicks");  // false: the input controller's operations
  QTest::newRow("2 players, center as dealt") << 2 << false << quint64{3} << true;
  QTest::newRow("2 players, center sorted") << 2 << true << quint64{3} << true;
  QTest::newRow("3 players, center sorted") << 3 << true << quint64{11} << true;
  QTest::newRow("2 players, through the controller") << 2 << false << quint64{3} << false;
}

void SameGameTest::window_and_headless_board_agree() {
  QFETCH(int, players);
  QFETCH(bool, sort_center);
  QFETCH(quint64, seed);
  QFETCH(bool, clicks);
  Settings settings;
  settings.number_of_players = std::to_string(players);
  settings.honor = "20";
  settings.sort_center = sort_center;

  BoardFixture window;
  QVERIFY(window.start(seed, settings));
  HeadlessGame headless(seed, settings);
  std::mt19937_64 rng(seed);

  constexpr int kInputs = 400;
  int turns = 0;
  for (int i = 0; i < kInputs; ++i) {
    const Game& g = window.game();
    QCOMPARE(turn_file_text(g), turn_file_text(headless.g));
    QCOMPARE(window.shown(QStringLiteral("doneButton")), headless.board.done_visible);
    QCOMPARE(window.shown(QStringLiteral("continueButton")), headless.board.continue_visible);
    if (g.action_mode == ActionMode::review) break;
    const int mover = g.current_player;
    const Input input =
        next_input(g, headless.board.done_visible, headless.board.continue_visible, rng);
    QVERIFY2(input.call != nullptr, "the person has nothing to click");
    if (clicks) {
      // The board shows the played cards in the order played: the card at
      // the pile's position is on the box that shows it.
      QString control = input.control;
      if (control.startsWith(QLatin1String("playedCard_"))) {
        const CardId card = g.played[g.human_seat][input.position];
        control =
            QStringLiteral("playedCard_%1").arg(window.shown_tags("playedCard").indexOf(card));
      }
      window.click(control);
    } else {
      input.operation(window.window->input(), input.position);
    }
    input.call(headless.g, input.position);
    // The window's boxes answer No when nobody has said otherwise.
    while (!pending_question(headless.g).empty()) answer_question(headless.g, false);
    if (window.game().current_player != mover) ++turns;
  }
  QCOMPARE(turn_file_text(window.game()), turn_file_text(headless.g));
  QVERIFY2(turns >= 4, "the script never got the game past a few turns");
}

QTEST_MAIN(SameGameTest)
#include "same_game_test.moc"
