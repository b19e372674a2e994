// The window keeps the record of every game as it is played: a game played
// through the input controller, with Undo and a restart of the program in
// it, leaves a record that replays exactly without a window; the last 100
// finished games are kept; the viewer steps through every turn of one, and
// a damaged record is refused in words.
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <random>

#include "ai/record_replay.h"
#include "board_fixture.h"
#include "engine/heroes.h"
#include "engine/scoring.h"
#include "engine/statistics.h"
#include "state/text_files.h"
#include "state/turn_file.h"
#include "ui/game_keeper.h"
#include "ui/record_keeper.h"
#include "ui/record_menus.h"
#include "ui/replay_viewer.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

// One input of the person's through the controller, chosen as a person
// might: Continue after a computer turn, else a card, now and then Done or
// Undo.
void next_input(BoardFixture& window, std::mt19937_64& rng) {
  InputController& c = window.window->input();
  const Game& g = window.game();
  if (g.action_mode == ActionMode::waiting) {
    c.press_continue();
    return;
  }
  if (rng() % 9 == 0 && window.window->keeper().why_no_undo().isEmpty()) {
    c.undo();
    return;
  }
  const int seat = g.human_seat;
  const int cards = static_cast<int>(g.hand[seat].size());
  switch (rng() % 6) {
    case 0:
      c.press_done();
      break;
    case 1:
    case 2:
      c.click_center(static_cast<int>(rng() % 6));
      break;
    case 3:
      c.click_stock(static_cast<int>(rng() % 3));
      break;
    default:
      if (cards > 0) c.click_hand(static_cast<int>(rng() % static_cast<std::uint64_t>(cards)));
      break;
  }
}

std::filesystem::path records_folder(BoardFixture& window) {
  return std::filesystem::path(window.data.path().toStdString()) / kRecordsFolderName;
}

}  // namespace

class RecordsTest : public QObject {
  Q_OBJECT
 private slots:
  void a_window_game_replays_exactly_and_is_kept();
  void a_damaged_record_is_refused();
  void a_refused_games_record_goes_aside_with_it();
};

void RecordsTest::a_window_game_replays_exactly_and_is_kept() {
  Settings settings;
  settings.number_of_players = "2";
  settings.honor = "20";
  BoardFixture window;
  QVERIFY(window.start(7, settings));
  // A hundred older games are kept already: the oldest goes when this one ends.
  const std::filesystem::path folder = records_folder(window);
  std::filesystem::create_directories(folder);
  std::string why;
  for (int k = 0; k < kKeptRecords; ++k) {
    char name[40];
    std::snprintf(name, sizeof name, "2000-01-01_00-%02d-%02d.txt", k / 60, k % 60);
    QVERIFY(write_file_safely(folder / name, "old\n", why));
  }

  std::mt19937_64 rng(7);
  bool restarted = false;
  for (int i = 0; i < 3000 && window.game().action_mode != ActionMode::review; ++i) {
    next_input(window, rng);
    // The program closed and started again in the middle of the person's
    // turn, and Undo goes on where it stood.
    if (!restarted && i >= 12 && window.window->keeper().why_no_undo().isEmpty()) {
      QVERIFY(window.restart(7, settings));
      restarted = true;
      QVERIFY(window.window->keeper().why_no_undo().isEmpty());
      window.window->input().undo();
    }
  }
  QVERIFY(restarted);
  QCOMPARE(window.game().action_mode, ActionMode::review);
  window.window->input().records().keep_now();

  const std::vector<std::filesystem::path> kept = window.window->input().records().kept();
  QCOMPARE(static_cast<int>(kept.size()), kKeptRecords);
  QVERIFY(kept.front().filename().string().rfind("2000-", 0) != 0);
  QVERIFY(!std::filesystem::exists(folder / "2000-01-01_00-00-00.txt"));

  const RecordRead read = read_record_file(kept.front());
  QVERIFY2(read.ok, read.why.c_str());
  const std::string text = read_text_file(kept.front(), kLargestRecord, "a record").text;
  for (const char* line : {"\nresumed\nundo\n", "\nstep\n", "\ngo_on\n", "\nend_turn\n"})
    QVERIFY2(text.find(line) != std::string::npos, line);
  QCOMPARE(read.record.human_seat, 0);
  RecordReplay replay(read.record);
  replay.deal();
  QVERIFY2(replay.run(), replay.divergence().c_str());
  QCOMPARE(turn_file_text(replay.game()), turn_file_text(window.game()));
  QVERIFY(replay.turn() >= 4);
  // The record of the game on the board is the same as the kept one.
  QCOMPARE(read_text_file(folder / kCurrentRecordName, kLargestRecord, "a record").text,
           read_text_file(kept.front(), kLargestRecord, "a record").text);

  // The viewer: every turn, forward and back, by action and by key.
  ReplayViewer viewer(read.record, QStringLiteral("test"));
  QVERIFY(viewer.replay().exact);
  QVERIFY(viewer.frames() > replay.turn());
  // Its turns counted as the simulator counts them: the start of a turn
  // after the end is the position the game ended in, not a turn played.
  const int turns = replay.turn() - 1;
  QCOMPARE(viewer.replay().frames.back().turn, turns);
  viewer.show();
  QVERIFY(QTest::qWaitForWindowExposed(&viewer));
  viewer.activateWindow();
  viewer.setFocus();
  QVERIFY(QTest::qWaitForWindowActive(&viewer));
  int turns_seen = 1;
  for (int k = 0; k < turns + 2; ++k) {
    QTest::keyClick(&viewer, Qt::Key_PageDown);
    turns_seen =
        std::max(turns_seen, viewer.replay().frames[static_cast<std::size_t>(viewer.frame())].turn);
  }
  QCOMPARE(turns_seen, turns);
  QTest::keyClick(&viewer, Qt::Key_Home);
  QCOMPARE(viewer.frame(), 0);
  QTest::keyClick(&viewer, Qt::Key_Right);
  QCOMPARE(viewer.frame(), 1);
  QTest::keyClick(&viewer, Qt::Key_End);
  QCOMPARE(viewer.frame(), viewer.frames() - 1);
  QTest::keyClick(&viewer, Qt::Key_Left);
  QCOMPARE(viewer.frame(), viewer.frames() - 2);
  viewer.jump_to_turn(3);
  QCOMPARE(viewer.replay().frames[static_cast<std::size_t>(viewer.frame())].turn, 3);
  QTest::keyClick(&viewer, Qt::Key_PageUp);
  QCOMPARE(viewer.replay().frames[static_cast<std::size_t>(viewer.frame())].turn, 2);
  // The log grows with the actions, and a computer step says why.
  const auto& frames = viewer.replay().frames;
  QVERIFY(frames.back().log_length > frames.front().log_length);
  QVERIFY(std::any_of(frames.begin(), frames.end(),
                      [](const ReplayFrame& f) { return !f.why.isEmpty(); }));
  // Each action is named as a player says it, by who took it: the person's
  // inputs by what they did, never by the record's own words for them.
  const std::string person = read.record.names[0] + ": ";
  const QRegularExpression raw(QStringLiteral(
      ": (hand|played|construct|center|viewer|done|continue|autoplay|undo|redo|resumed)( \\d+)?$"));
  for (const ReplayFrame& f : frames) {
    QVERIFY2(!raw.match(QString::fromStdString(f.what)).hasMatch(), f.what.c_str());
  }
  for (const std::string& said :
       {person + "play ", person + "Continue after ", person + "Undo", person + "end the turn"}) {
    QVERIFY2(std::any_of(frames.begin(), frames.end(),
                         [&](const ReplayFrame& f) { return f.what.rfind(said, 0) == 0; }),
             said.c_str());
  }

  // The Replays list tells who won the game and each seat's total.
  const StatisticsRead statistics = read_statistics(
      std::filesystem::path(window.data.path().toStdString()) / kStatisticsFileName);
  const QString row = replay_row_text(kept.front(), statistics.games);
  QVERIFY2(
      row.contains(QStringLiteral(" won · ")) || row.contains(QStringLiteral("shared the win")),
      qPrintable(row));
  const std::vector<int> totals = final_totals(window.game());
  for (int seat = 0; seat < 2; ++seat) {
    const QString total =
        QStringLiteral("%1 %2")
            .arg(QString::fromStdString(read.record.names[static_cast<std::size_t>(seat)]))
            .arg(totals[static_cast<std::size_t>(seat)]);
    QVERIFY2(row.contains(total), qPrintable(row));
  }
  // A record whose game the statistics do not hold names only who sat.
  QVERIFY(!replay_row_text(kept.front(), {}).contains(QStringLiteral(" won")));
}

void RecordsTest::a_damaged_record_is_refused() {
  BoardFixture window;
  QVERIFY(window.start(3));
  window.window->input().records().keep_now();
  const std::filesystem::path current = records_folder(window) / kCurrentRecordName;
  std::string text = read_text_file(current, kLargestRecord, "a record").text;
  QVERIFY(text.rfind("zarnith-record 2\n", 0) == 0);
  text.replace(text.find("players "), 9, "players 3");
  const std::filesystem::path damaged = records_folder(window) / "damaged.txt";
  std::string why;
  QVERIFY(write_file_safely(damaged, text, why));
  const QString said = open_record(window.window.get(), damaged, window.dialogs);
  QVERIFY2(said.contains(QStringLiteral("is damaged: line ")), qPrintable(said));
  QCOMPARE(window.dialogs.messages.size(), 1);
}

// A kept game that cannot be resumed takes its record aside with it: the
// next game's record is written beside it, not over it, and a record put
// aside is no finished game of the Replays list.
void RecordsTest::a_refused_games_record_goes_aside_with_it() {
  BoardFixture window;
  QVERIFY(window.start(3));
  window.window.reset();
  const std::filesystem::path folder = records_folder(window);
  const std::string record =
      read_text_file(folder / kCurrentRecordName, kLargestRecord, "a record").text;
  QVERIFY(!record.empty());
  std::string why;
  QVERIFY(write_file_safely(window.data.filePath(kGameFileName).toStdString(), "damaged\n", why));

  QVERIFY(window.start(4));
  QCOMPARE(window.dialogs.messages.size(), 1);
  const QString said = window.dialogs.messages.front();
  QVERIFY2(said.endsWith("It is put aside as game.refused.txt, and a new game is dealt. Its record "
                         "is put aside as records/current.refused.txt."),
           qPrintable(said));
  QCOMPARE(read_text_file(folder / kRefusedRecordName, kLargestRecord, "a record").text, record);
  window.window->input().records().keep_now();
  const RecordRead now = read_record_file(folder / kCurrentRecordName);
  QVERIFY2(now.ok, now.why.c_str());
  QVERIFY(read_text_file(folder / kCurrentRecordName, kLargestRecord, "a record").text != record);
  QVERIFY(window.window->input().records().kept().empty());
}

QTEST_MAIN(RecordsTest)
#include "records_test.moc"
