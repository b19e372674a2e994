// A computer seat thinks on a thread of its own: the board goes on answering
// meanwhile, says who is thinking once it takes a while, stops the thinking
// for a new game or a closed window, ignores what would change the game, and
// ends the turn exactly where thinking on the spot would have. A hint being
// thought about is forgotten when the window closes, and nobody waits for it.
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "board_fixture.h"
#include "engine/headless_board.h"
#include "state/turn_file.h"
#include "ui/board_help.h"
#include "ui/pile_viewer.h"
#include "ui/search_job.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

// A rich four-seat turn kept for the benchmarks: seat 3 to move, a search of
// about two million positions.
const QString kRichTurn = QStringLiteral(ZARNITH_SOURCE_DIR "/bench/positions/slowest_step_4p.txt");

Settings four_players() {
  Settings s;
  s.number_of_players = std::to_string(4);
  return s;
}

// A board dealt for four, then sent by R to the rich turn.
bool start_at_the_rich_turn(BoardFixture& t) {
  if (!t.start(7, four_players())) return false;
  QFile::remove(t.data.filePath("save.txt"));
  if (!QFile::copy(kRichTurn, t.data.filePath("save.txt"))) return false;
  QTest::keyClick(t.window.get(), Qt::Key_R);
  return true;
}

// Until the computer seat has ended its actions, or paused them for a
// choice of the person's (this turn defeats an Acid Spinner).
void wait_until_played(BoardFixture& t) {
  QTRY_VERIFY_WITH_TIMEOUT(
      !t.window->thinker().thinking() && t.game().action_mode != ActionMode::action, 120000);
}

}  // namespace

class ThinkingTest : public QObject {
  Q_OBJECT
 private slots:
  void the_board_answers_while_the_computer_thinks();
  void the_turn_ends_where_thinking_on_the_spot_ends();
  void a_new_game_stops_the_thinking_for_good();
  void closing_the_board_stops_the_thinking();
  void a_stop_ends_the_work_and_its_answer_never_lands();
  void closing_the_board_forgets_the_hint_being_thought_about();
};

void ThinkingTest::the_board_answers_while_the_computer_thinks() {
  BoardFixture t;
  t.wait_for_computer = false;
  QVERIFY(start_at_the_rich_turn(t));
  Game& g = t.game();
  QCOMPARE(g.current_player, 3);
  QVERIFY(t.window->thinker().thinking());
  const std::string position = turn_file_text(g);

  // The event loop runs: the indicator comes up, names the seat and counts.
  QTRY_VERIFY_WITH_TIMEOUT(t.shown("thinkingLabel"), 5000);
  QVERIFY(t.text("thinkingLabel").startsWith(QStringLiteral("Green is thinking")));
  QVERIFY(t.text("thinkingLabel").endsWith(QStringLiteral(" positions")));

  // What would change the game is ignored; looking at a pile is not.
  QTest::keyClick(t.window.get(), Qt::Key_D);
  QTest::keyClick(t.window.get(), Qt::Key_A);
  t.click("handCard_0");
  t.click("seatDiscard_1");
  QVERIFY(t.window->viewer().isVisible());
  if (t.window->thinker().thinking()) QCOMPARE(turn_file_text(g), position);

  wait_until_played(t);
  QVERIFY(!t.shown("thinkingLabel"));
  QVERIFY(t.find<QPlainTextEdit>("logView")->toPlainText().contains(QStringLiteral("Green plays")));
}

void ThinkingTest::the_turn_ends_where_thinking_on_the_spot_ends() {
  BoardFixture elsewhere;
  elsewhere.wait_for_computer = false;
  BoardFixture on_the_spot;
  QVERIFY(start_at_the_rich_turn(elsewhere));
  QVERIFY(start_at_the_rich_turn(on_the_spot));
  wait_until_played(elsewhere);
  QCOMPARE(elsewhere.game().action_mode, on_the_spot.game().action_mode);

  QCOMPARE(elsewhere.find<QPlainTextEdit>("logView")->toPlainText(),
           on_the_spot.find<QPlainTextEdit>("logView")->toPlainText());
  QCOMPARE(turn_file_text(elsewhere.game()), turn_file_text(on_the_spot.game()));
  QVERIFY(elsewhere.game().rng == on_the_spot.game().rng);
}

void ThinkingTest::a_new_game_stops_the_thinking_for_good() {
  BoardFixture t;
  t.wait_for_computer = false;
  QVERIFY(start_at_the_rich_turn(t));
  QVERIFY(t.window->thinker().thinking());

  QTest::keyClick(t.window.get(), Qt::Key_N);
  // The new game's log holds no line of the stopped turn, now or later: its
  // answer never lands on the new game.
  const auto log = [&t] { return t.find<QPlainTextEdit>("logView")->toPlainText(); };
  QVERIFY(!log().contains(QStringLiteral("Green plays")));
  QTest::qWait(500);
  QVERIFY(!log().contains(QStringLiteral("Green plays")) || t.game().current_player == 3);
}

void ThinkingTest::closing_the_board_stops_the_thinking() {
  BoardFixture t;
  t.wait_for_computer = false;
  QVERIFY(start_at_the_rich_turn(t));
  QVERIFY(t.window->thinker().thinking());
  t.window->close();
  QVERIFY(!t.window->thinker().thinking());
}

// A stop reaches the work through the job's copy of the game: the work
// notices it and ends, the thread is joined before stop() returns, and the
// work's answer never lands.
void ThinkingTest::a_stop_ends_the_work_and_its_answer_never_lands() {
  HeadlessBoard board;
  Game g(board, 1);
  SearchJob job;
  int finished = 0;
  int ended = 0;
  QObject::connect(&job, &SearchJob::finished, [&finished] { ++finished; });
  QObject::connect(&job, &SearchJob::ended, [&ended] { ++ended; });
  auto noticed = std::make_shared<std::atomic<bool>>(false);
  job.start(g, [noticed](Game& copy) {
    while (!copy.stop_thinking.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    noticed->store(true);
  });
  QVERIFY(job.running());

  job.stop();
  QVERIFY(noticed->load());
  QVERIFY(!job.running());
  QCOMPARE(ended, 1);
  QTest::qWait(50);
  QCOMPARE(finished, 0);
  QCOMPARE(ended, 1);
}

void ThinkingTest::closing_the_board_forgets_the_hint_being_thought_about() {
  BoardFixture t;
  t.wait_for_computer = false;
  QVERIFY(start_at_the_rich_turn(t));
  t.window->thinker().cancel();
  // The rich turn's cards in the person's seat, and his turn to act.
  Game& g = t.game();
  g.hand[0] = g.hand[3];
  g.played[0] = g.played[3];
  g.constructs[0] = g.constructs[3];
  g.construct_used[0] = g.construct_used[3];
  g.current_player = 0;
  g.action_mode = ActionMode::action;

  BoardHelp& help = t.window->help();
  help.hint_pressed();
  QVERIFY(help.hint_pending());
  t.window->close();
  QVERIFY(!t.window->isVisible());
  QVERIFY(!help.hint_pending());
  QTest::qWait(200);
  auto* panel = t.window->findChild<QWidget*>(QStringLiteral("hintPanel"));
  QVERIFY(panel == nullptr || !panel->isVisible());
}

QTEST_MAIN(ThinkingTest)
#include "thinking_test.moc"
