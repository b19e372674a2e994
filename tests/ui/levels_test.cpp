// The computer seats' levels in the window: chosen in the settings dialog,
// kept in levels.txt, shown on the scoreboard and played by the game's
// players from the next deal on.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "board_fixture.h"
#include "engine/computer_player.h"
#include "ui/settings_dialog.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

void write_levels(BoardFixture& t, const QByteArray& text) {
  QFile f(t.data.filePath("levels.txt"));
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

QByteArray levels_file(BoardFixture& t) {
  QFile f(t.data.filePath("levels.txt"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each seat's level as its player gives it, and the scoreboard's caption
// under each name ("-" where none shows).
QString seated(BoardFixture& t) {
  QStringList seats;
  for (int seat = 0; seat < t.game().player_count; ++seat) {
    const QString level = QString::fromLatin1(level_name(t.game().computer_players[seat]->level()));
    const QString name = QStringLiteral("seatLevel_%1").arg(seat);
    seats << level + "/" + (t.shown(name) ? t.text(name) : QStringLiteral("-"));
  }
  return seats.join(' ');
}

Settings players(const char* count) {
  Settings s;
  s.number_of_players = count;
  return s;
}

}  // namespace

class LevelsTest : public QObject {
  Q_OBJECT
 private slots:
  void without_a_file_every_computer_seat_is_normal();
  void chosen_levels_are_saved_dealt_and_shown();
  void a_kept_file_is_played_from_the_first_deal();
  void a_resumed_game_keeps_the_levels_it_was_dealt_with();
  void a_damaged_file_means_normal_and_is_told_once_data();
  void a_damaged_file_means_normal_and_is_told_once();
  void a_damaged_settings_file_is_told_once_data();
  void a_damaged_settings_file_is_told_once();
  void a_levels_file_that_cannot_be_written_is_reported();
};

void LevelsTest::without_a_file_every_computer_seat_is_normal() {
  BoardFixture t;
  QVERIFY(t.start(1));
  QCOMPARE(seated(t), QStringLiteral("normal/- normal/Normal normal/Normal normal/Normal"));
  QVERIFY(t.dialogs.messages.isEmpty());
  QVERIFY(!QFile::exists(t.data.filePath("levels.txt")));
}

void LevelsTest::chosen_levels_are_saved_dealt_and_shown() {
  BoardFixture t;
  QVERIFY(t.start(1));
  t.find<QAction>("settingsAction")->trigger();
  // The person's seat has no level to choose.
  QVERIFY(t.window->findChild<QComboBox*>("seatLevelBox_0") == nullptr);
  t.window->findChild<QComboBox*>("seatLevelBox_1")->setCurrentText("Hard");
  t.window->findChild<QComboBox*>("seatLevelBox_2")->setCurrentText("Expert");
  t.window->findChild<QComboBox*>("seatLevelBox_3")->setCurrentText("Easy");
  t.click("saveButton");
  QCOMPARE(levels_file(t), QByteArray("zarnith levels 1\nhard\nexpert\neasy\n"));
  QCOMPARE(seated(t), QStringLiteral("normal/- hard/Hard expert/Expert easy/Easy"));
  // A screen reader says whose level a caption is.
  QCOMPARE(t.find<QLabel>("seatLevel_2")->accessibleName(),
           QStringLiteral("Yellow plays at Expert"));

  // Fewer players: the seats past them keep their level but show none.
  t.find<QAction>("settingsAction")->trigger();
  auto* count = t.window->findChild<QComboBox*>("playerCountBox");
  count->setCurrentText("2");
  t.click("saveButton");
  QCOMPARE(seated(t), QStringLiteral("normal/- hard/Hard"));
  QVERIFY(!t.shown("seatLevel_2") && !t.shown("seatLevel_3"));
  SettingsDialog again(t.data.path().toStdString(), nullptr);
  QCOMPARE(again.levels(), (ComputerLevels{Level::hard, Level::expert, Level::easy}));
}

void LevelsTest::a_kept_file_is_played_from_the_first_deal() {
  BoardFixture t;
  write_levels(t, "zarnith levels 1\neasy\nhard\nnormal\n");
  // Player 3 opens the game, so its first turn is thought by the Hard player.
  const Settings s = players("3");
  QVERIFY(t.start(seed_where_first(2, s), s));
  QCOMPARE(seated(t), QStringLiteral("normal/- easy/Easy hard/Hard"));
  QVERIFY(t.dialogs.messages.isEmpty());
  QVERIFY(t.game().current_player != 2 || t.game().action_mode == ActionMode::waiting);
}

void LevelsTest::a_resumed_game_keeps_the_levels_it_was_dealt_with() {
  BoardFixture t;
  write_levels(t, "zarnith levels 1\nhard\neasy\nnormal\n");
  const Settings s = players("4");
  QVERIFY(t.start(5, s));
  QCOMPARE(seated(t), QStringLiteral("normal/- hard/Hard easy/Easy normal/Normal"));
  // Levels chosen for the next deal do not change the game in progress.
  write_levels(t, "zarnith levels 1\neasy\nnormal\nhard\n");
  QVERIFY(t.restart(5, s));
  QCOMPARE(seated(t), QStringLiteral("normal/- hard/Hard easy/Easy normal/Normal"));
}

void LevelsTest::a_damaged_file_means_normal_and_is_told_once_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::newRow("cut short") << QByteArray("zarnith levels 1\nhard\nea");
  QTest::newRow("a name it does not know") << QByteArray("zarnith levels 1\nhard\nmaster\neasy\n");
  QTest::newRow("another file") << QByteArray(" 2 \r\n4\r\n90\r\nHuman\r\nRed\r\nYellow\r\n");
  QTest::newRow("empty") << QByteArray();
}

void LevelsTest::a_damaged_file_means_normal_and_is_told_once() {
  QFETCH(QByteArray, text);
  BoardFixture t;
  write_levels(t, text);
  QVERIFY(t.start(1));
  QCOMPARE(seated(t), QStringLiteral("normal/- normal/Normal normal/Normal normal/Normal"));
  QCOMPARE(t.dialogs.messages.size(), 1);
  QVERIFY(t.dialogs.messages[0].contains("levels.txt"));
  // Another deal, and a dialog made again from the same file, say nothing more.
  QTest::keyClick(t.window.get(), Qt::Key_N);
  t.find<QAction>("settingsAction")->trigger();
  t.window->findChild<QWidget*>("settingsDialog")->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QTest::keyClick(t.window.get(), Qt::Key_N);
  QCOMPARE(t.dialogs.messages.size(), 1);
  // The file is left as it was until the person saves.
  QCOMPARE(levels_file(t), text);
  t.find<QAction>("settingsAction")->trigger();
  t.click("saveButton");
  QCOMPARE(levels_file(t), QByteArray("zarnith levels 1\nnormal\nnormal\nnormal\n"));
}

void LevelsTest::a_damaged_settings_file_is_told_once_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("says");  // empty: nothing is said
  const QByteArray good(" 2 \r\n 3 \r\n 75 \r\nAnn\r\nRed\r\nYellow\r\nGreen\r\n 1 \r\n");
  QTest::newRow("a good file") << good << QString();
  QTest::newRow("another file") << QByteArray("zarnith levels 1\nhard\n")
                                << QStringLiteral("is not a settings file");
  QTest::newRow("players out of range") << QByteArray(good).replace(" 3 \r\n 75", " 9 \r\n 75")
                                        << QStringLiteral("1 of its 7 values cannot be used");
  QTest::newRow("cut short") << good.left(12) << QStringLiteral("of its 7 values cannot be used");
  QTest::newRow("far too large") << QByteArray(100000, ' ') << QStringLiteral("far too large");
}

// A settings.txt that cannot be used whole is said once, as levels.txt is;
// what it can give is used, and the file is left as it was.
void LevelsTest::a_damaged_settings_file_is_told_once() {
  QFETCH(QByteArray, text);
  QFETCH(QString, says);
  BoardFixture t;
  {
    QFile f(t.data.filePath("settings.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  BoardStart start;
  start.seed = 1;
  start.data_dir = t.data.path().toStdString();
  start.wait_for_computer = true;
  t.window = std::make_unique<BoardWindow>(t.dialogs, start);
  QVERIFY(t.window->load(t.images.path()));
  if (says.isEmpty()) {
    QCOMPARE(t.dialogs.messages, QStringList{});
    QCOMPARE(t.window->settings().names[0], std::string("Ann"));
    return;
  }
  QCOMPARE(t.dialogs.messages.size(), 1);
  QVERIFY2(t.dialogs.messages[0].contains("settings.txt") && t.dialogs.messages[0].contains(says),
           qPrintable(t.dialogs.messages[0]));
  QTest::keyClick(t.window.get(), Qt::Key_N);
  QCOMPARE(t.dialogs.messages.size(), 1);
  QFile f(t.data.filePath("settings.txt"));
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), text);
}

void LevelsTest::a_levels_file_that_cannot_be_written_is_reported() {
  BoardFixture t;
  QVERIFY(QDir(t.data.path()).mkdir("levels.txt"));
  QVERIFY(t.start(1));
  t.dialogs.messages.clear();
  t.find<QAction>("settingsAction")->trigger();
  t.window->findChild<QComboBox*>("seatLevelBox_2")->setCurrentText("Hard");
  t.click("saveButton");
  QCOMPARE(t.dialogs.messages.size(), 1);
  QVERIFY(t.dialogs.messages[0].contains("could not be saved"));
  QVERIFY(t.dialogs.messages[0].contains("levels.txt"));
  // The game is dealt with the choice all the same.
  QCOMPARE(t.game().computer_players[2]->level(), Level::hard);
}

QTEST_MAIN(LevelsTest)
#include "levels_test.moc"
