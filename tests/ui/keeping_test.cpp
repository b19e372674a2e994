// Never losing a game: the game in progress kept and resumed, the question
// before one is thrown away, Undo, and the statistics of finished games.
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <sstream>

#include "board_fixture.h"
#include "engine/display.h"
#include "engine/game_file.h"
#include "engine/scoring.h"
#include "engine/statistics.h"
#include "engine/turn.h"
#include "state/check_value.h"
#include "state/turn_file.h"
#include "ui/board_help.h"
#include "ui/game_keeper.h"
#include "ui/pile_viewer.h"
#include "ui/statistics_dialog.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

Settings players(int n, const char* honor = nullptr) {
  Settings s;
  s.number_of_players = std::to_string(n);
  s.honor = honor != nullptr ? honor : std::to_string(default_honor(n));
  return s;
}

// A card of the center deck (or row) into the person's hand; the row gets
// the deck's next card. The game keeps every card it had.
void into_hand(Game& g, CardId c) {
  const int at = pile_find(g.center_deck, c);
  if (at >= 0) {
    pile_remove_at(g.center_deck, at);
  } else {
    for (int slot = 0; slot < kCenterRowSlots; ++slot) {
      auto& place = g.center_row[static_cast<std::size_t>(slot)];
      if (place != c) continue;
      place = g.center_deck[0];
      pile_remove_first(g.center_deck);
      break;
    }
  }
  pile_append(g.hand[0], c);
}

// What a person finds on the board, and what decides what comes next.
struct Seen {
  QString turn_file;
  int mode = 0;
  int limit = 0;
  QString rng;
  QStringList log;
  QString log_box;
  BoardShown shown;
};

Seen seen(BoardFixture& t) {
  Game& g = t.game();
  Seen s;
  s.turn_file = QString::fromStdString(turn_file_text(g));
  s.mode = static_cast<int>(g.action_mode);
  s.limit = g.choice_limit;
  std::ostringstream rng;
  rng << g.rng;
  s.rng = QString::fromStdString(rng.str());
  for (const std::string& line : t.window->view().log_lines())
    s.log << QString::fromStdString(line);
  s.log_box = t.find<QPlainTextEdit>("logView")->toPlainText();
  s.shown = t.window->view().shown();
  return s;
}

void compare(const Seen& a, const Seen& b) {
  QCOMPARE(a.mode, b.mode);
  QCOMPARE(a.limit, b.limit);
  QCOMPARE(a.turn_file, b.turn_file);
  QCOMPARE(a.rng, b.rng);
  QCOMPARE(a.log, b.log);
  QCOMPARE(a.log_box, b.log_box);
  QCOMPARE(QString::fromStdString(a.shown.prompt), QString::fromStdString(b.shown.prompt));
  QCOMPARE(QString::fromStdString(a.shown.done_caption),
           QString::fromStdString(b.shown.done_caption));
  QVERIFY(a.shown == b.shown);
}

// The next input a person would give to get on: the pending discard
// banish answered with its first card, Continue, or Done.
void step(BoardFixture& t) {
  Game& g = t.game();
  if (g.action_mode == ActionMode::banish_hand_or_discard) {
    QTest::mouseClick(t.window->viewer().box(0), Qt::LeftButton);
  } else if (t.shown("continueButton")) {
    t.click("continueButton");
  } else if (is_human(g, g.current_player) && g.action_mode == ActionMode::action) {
    t.click("doneButton");
  }
}

QByteArray read_file(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& text) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text);
}

// Every file under a folder, by its path there, and what it holds.
QMap<QString, QByteArray> files_under(const QString& folder) {
  QMap<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[QDir(folder).relativeFilePath(path)] = read_file(path);
  }
  return files;
}

QString hand_box(const Game& g, CardId c) {
  return QStringLiteral("handCard_%1").arg(pile_find(g.hand[0], c));
}

void press_undo_key(BoardFixture& t) {
  QTest::keyClick(t.window.get(), Qt::Key_Z, Qt::ControlModifier);
}

}  // namespace

class KeepingTest : public QObject {
  Q_OBJECT
 private slots:
  void quitting_mid_turn_and_starting_again_goes_on_the_same();
  void quitting_while_the_computer_thinks_thinks_again_on_start();
  void a_damaged_kept_game_is_refused_and_a_new_game_dealt_data();
  void a_damaged_kept_game_is_refused_and_a_new_game_dealt();
  void undo_takes_back_each_action_and_says_why_it_stops();
  void undo_and_why_go_on_after_a_restart();
  void a_game_is_thrown_away_only_after_a_question();
  void closing_keeps_the_game_and_asks_only_when_it_cannot();
  void a_finished_game_is_recorded_once_and_shown();
  void a_record_that_cannot_be_written_is_said_once();
  void a_window_without_its_folder_writes_nothing_there();
};

// A choice waits in the person's turn, with the viewer open; the window
// closes and the program starts again (with another seed, which the kept
// game's own generator overrides). The board comes back as it was, and
// the game then goes exactly as the same game played without quitting.
void KeepingTest::quitting_mid_turn_and_starting_again_goes_on_the_same() {
  const Settings two = players(2);
  const std::uint64_t seed = seed_where_first(0, two);
  BoardFixture kept, plain;
  for (BoardFixture* t : {&kept, &plain}) {
    QVERIFY(t->start(seed, two));
    Game& g = t->game();
    into_hand(g, cards::umbrane_acolyte);
    pile_append(g.discard[0], g.deck[0][0]);
    pile_remove_first(g.deck[0]);
    zarnith::refresh_lists(g);
    t->click(hand_box(g, cards::umbrane_acolyte));
    QCOMPARE(g.action_mode, ActionMode::banish_hand_or_discard);
  }
  const Seen before = seen(kept);
  QVERIFY(before.shown.viewer_visible);

  QVERIFY(kept.restart(seed + 1, players(4)));
  compare(seen(kept), before);
  QCOMPARE(kept.dialogs.messages, QStringList{});
  QCOMPARE(kept.find<PileViewer>("pileViewer")->windowTitle(), QStringLiteral("Your Discard Pile"));

  for (int i = 0; i < 16; ++i) {
    step(kept);
    step(plain);
    compare(seen(kept), seen(plain));
    if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("after input %1").arg(i + 1)));
  }
  QVERIFY(kept.game().current_player == 0 || kept.game().action_mode == ActionMode::waiting);
}

// The computer seat to move is thinking on its own thread when the window
// closes: the game kept is the live one, untouched by the thinking. On
// start that seat thinks again, and its turn ends where it would have
// without quitting.
void KeepingTest::quitting_while_the_computer_thinks_thinks_again_on_start() {
  const Settings two = players(2);
  const std::uint64_t seed = seed_where_first(1, two);
  BoardFixture plain;
  QVERIFY(plain.start(seed, two));
  BoardFixture kept;
  kept.wait_for_computer = false;
  QVERIFY(kept.start(seed, two));
  QVERIFY(kept.window->thinker().thinking());
  TurnFile live;
  std::string why;
  QVERIFY(parse_turn_file(turn_file_text(kept.game()), 2, live, why));

  kept.window->close();
  QVERIFY(!kept.window->thinker().thinking());
  const GameFileRead read = read_game_file(kept.data.filePath(kGameFileName).toStdString());
  QVERIFY(read.ok);
  QVERIFY(read.file.position.record == live.record);

  // The seat thinks again as the window opens, and goes on while it waits.
  QVERIFY(kept.restart(seed + 1, players(3)));
  QTRY_VERIFY_WITH_TIMEOUT(kept.shown("continueButton"), 60000);
  QVERIFY(plain.shown("continueButton"));
  compare(seen(kept), seen(plain));
  QCOMPARE(kept.dialogs.messages, QStringList{});
}

void KeepingTest::a_damaged_kept_game_is_refused_and_a_new_game_dealt_data() {
  QTest::addColumn<QString>("damage");
  QTest::addColumn<QString>("says");
  QTest::newRow("empty") << "empty"
                         << "is empty";
  QTest::newRow("another program's file") << "foreign"
                                          << "is not a kept game";
  QTest::newRow("another version") << "version"
                                   << "another version of the game";
  QTest::newRow("cut short") << "short"
                             << "is short";
  QTest::newRow("a number out of range") << "players"
                                         << "from 2 to 4";
  QTest::newRow("a damaged position") << "position"
                                      << "its position, from line";
  QTest::newRow("a random state that is not one") << "random"
                                                  << "random generator";
  // Damage the check value does not see: the account's own reader finds it.
  QTest::newRow("a damaged account of the computer's turn")
      << "computer"
      << "should say \"step finished\" or \"step current\"";
}

void KeepingTest::a_damaged_kept_game_is_refused_and_a_new_game_dealt() {
  QFETCH(QString, damage);
  QFETCH(QString, says);
  BoardFixture t;
  QVERIFY(t.start(3, players(2)));
  QVERIFY(t.window->keeper().keep_now());
  const QString path = t.data.filePath(kGameFileName);
  QList<QByteArray> lines = read_file(path).split('\n');
  const auto replace = [&lines](const char* key, const QByteArray& line) {
    for (QByteArray& l : lines) {
      if (l.startsWith(key)) {
        l = line + "\r";
        return;
      }
    }
  };
  if (damage == "version") replace("zarnith game", "zarnith game 7");
  if (damage == "players") replace("players", "players 9");
  if (damage == "random") replace("random", "random 12 x");
  if (damage == "position") {
    for (int i = 0; i < lines.size(); ++i) {
      if (lines[i].startsWith("position")) lines[i + 5] = " 9999 \r";
    }
  }
  if (damage == "short") lines = lines.mid(0, lines.size() / 2);
  if (damage == "computer") {
    for (int i = 0; i < lines.size(); ++i) {
      if (!lines[i].startsWith("computer ")) continue;
      lines[i] = "computer " + QByteArray::number(lines[i].mid(9).trimmed().toInt() + 1) + "\r";
      lines.insert(i + 1, "step later\r");
      break;
    }
    // The file ends in its check line and the empty piece after it.
    const qsizetype check = lines.size() - 2;
    const QByteArray body = lines.mid(0, check).join('\n') + '\n';
    lines[check] =
        "check " +
        QByteArray::number(
            static_cast<qulonglong>(check_value(std::string_view(body.constData(), body.size()))),
            16)
            .rightJustified(16, '0') +
        "\r";
  }
  QByteArray text = lines.join('\n');
  if (damage == "empty") text.clear();
  if (damage == "foreign") text = " 0 \r\n 5 \r\n";
  write_file(path, text);

  QVERIFY(t.restart(3, players(3)));
  QCOMPARE(t.dialogs.messages.size(), 1);
  const QString message = t.dialogs.messages.front();
  QVERIFY2(message.contains(QStringLiteral("game.txt ")) && message.contains(says),
           qPrintable(message));
  QVERIFY2(!message.contains('\n'), qPrintable(message));
  // Nothing of it was used: a new game of three, as the settings now say.
  QCOMPARE(int(t.game().player_count), 3);
  QCOMPARE(int(t.game().honor_pool), 75);
  // The refused file is put aside, and the new game kept in its place.
  QCOMPARE(read_file(t.data.filePath(kRefusedGameFileName)), text);
  QVERIFY(message.contains(QStringLiteral("put aside as game.refused.txt")));
  QVERIFY(t.window->keeper().keep_now());
  QVERIFY(read_game_file(path.toStdString()).ok);

  // A second refused file goes beside the first, never over it.
  write_file(path, "damaged");
  QVERIFY(t.restart(3, players(3)));
  QCOMPARE(read_file(t.data.filePath(kRefusedGameFileName)), text);
  QCOMPARE(read_file(t.data.filePath(QStringLiteral("game.refused-2.txt"))), QByteArray("damaged"));
  QVERIFY2(t.dialogs.messages.back().contains(QStringLiteral("put aside as game.refused-2.txt")),
           qPrintable(t.dialogs.messages.back()));
}

void KeepingTest::undo_takes_back_each_action_and_says_why_it_stops() {
  const Settings two = players(2);
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, two), two));
  Game& g = t.game();
  auto* undo = t.find<QAction>("undoAction");
  QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
  QVERIFY(!undo->isEnabled());
  press_undo_key(t);
  QCOMPARE(t.window->status(),
           QStringLiteral("Nothing to undo: you have not acted yet this turn."));

  // Two cards played (a starting hand holds only Pikemen and Novices, none
  // of which draws), then taken back one at a time, by key and by menu.
  const Seen first = seen(t);
  t.click("handCard_0");
  QVERIFY(undo->isEnabled());
  const Seen second = seen(t);
  t.click("handCard_0");
  press_undo_key(t);
  compare(seen(t), second);
  undo->trigger();
  compare(seen(t), first);
  QVERIFY(!undo->isEnabled());

  // A card that draws: nothing before it can come back.
  t.click("handCard_0");
  into_hand(g, cards::pathfinder_sage);
  zarnith::refresh_lists(g);
  t.click(hand_box(g, cards::pathfinder_sage));
  const QString why = QStringLiteral("Cannot undo further: a card was drawn.");
  QVERIFY(!undo->isEnabled());
  QCOMPARE(undo->statusTip(), why);
  t.window->show_status({});
  press_undo_key(t);
  QCOMPARE(t.window->status(), why);
  t.window->show_status({});
  emit t.find<QMenu>("editMenu")->aboutToShow();
  QCOMPARE(t.window->status(), why);
}

// A computer turn read behind Why?, then two cards of the person's played;
// the window closes and the program starts again. Why? tells the same turn
// on the same page, and Ctrl+Z takes back each card exactly as it would
// have without the restart.
void KeepingTest::undo_and_why_go_on_after_a_restart() {
  const Settings two = players(2);
  const std::uint64_t seed = seed_where_first(1, two);
  BoardFixture t;
  QVERIFY(t.start(seed, two));
  QVERIFY(t.shown("whyButton"));
  const auto why_page = [&t] {
    t.window->help().why_pressed();
    return t.find<QTextBrowser>("whyPanelText")->toHtml();
  };
  const QString why = why_page();
  QVERIFY(why.contains(QStringLiteral("Why Red played what it played")));
  t.click("continueButton");
  QCOMPARE(t.game().current_player, std::int16_t{0});
  std::vector<Seen> before;
  for (int i = 0; i < 2; ++i) {
    before.push_back(seen(t));
    t.click("handCard_0");
  }
  QVERIFY2(t.window->keeper().why_no_undo().isEmpty(),
           qPrintable(t.window->keeper().why_no_undo()));
  const Seen last = seen(t);

  QVERIFY(t.restart(seed + 1, two));
  QCOMPARE(t.dialogs.messages, QStringList{});
  compare(seen(t), last);
  QCOMPARE(why_page(), why);
  while (!before.empty()) {
    QVERIFY2(t.window->keeper().why_no_undo().isEmpty(),
             qPrintable(t.window->keeper().why_no_undo()));
    press_undo_key(t);
    compare(seen(t), before.back());
    before.pop_back();
  }
  QCOMPARE(t.window->keeper().why_no_undo(),
           QStringLiteral("Nothing to undo: you have not acted yet this turn."));
}

void KeepingTest::a_game_is_thrown_away_only_after_a_question() {
  const Settings two = players(2);
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, two), two));
  Game& g = t.game();
  const QStringList asked{QString::fromLatin1(kAbandonQuestion)};
  const auto deal = [&] { return QString::fromStdString(turn_file_text(g)); };

  // Nothing done yet: nothing to lose.
  QString before = deal();
  QTest::keyClick(t.window.get(), Qt::Key_N);
  QCOMPARE(t.dialogs.questions, QStringList{});
  QVERIFY(deal() != before);

  // A card played: N, File > New Game and the settings' Save ask first.
  while (!is_human(g, g.current_player)) step(t);
  t.click("handCard_0");
  before = deal();
  QTest::keyClick(t.window.get(), Qt::Key_N);
  QCOMPARE(t.dialogs.questions, asked);
  QCOMPARE(deal(), before);
  t.find<QAction>("settingsAction")->trigger();
  t.click("saveButton");
  QCOMPARE(t.dialogs.questions, asked + asked);
  QCOMPARE(deal(), before);
  t.dialogs.answers = {true};
  t.find<QAction>("newGameAction")->trigger();
  QCOMPARE(t.dialogs.questions.size(), 3);
  QVERIFY(deal() != before);

  // A finished game has nothing left to lose.
  while (!is_human(g, g.current_player)) step(t);
  t.click("handCard_0");
  end_game(g);
  before = deal();
  QTest::keyClick(t.window.get(), Qt::Key_N);
  QCOMPARE(t.dialogs.questions.size(), 3);
  QVERIFY(deal() != before);
}

void KeepingTest::closing_keeps_the_game_and_asks_only_when_it_cannot() {
  const Settings two = players(2);
  {
    BoardFixture t;
    QVERIFY(t.start(seed_where_first(0, two), two));
    t.click("handCard_0");
    t.window->close();
    QVERIFY(!t.window->isVisible());
    QCOMPARE(t.dialogs.questions, QStringList{});
    const GameFileRead kept = read_game_file(t.data.filePath(kGameFileName).toStdString());
    QVERIFY(kept.ok);
    QCOMPARE(kept.file.position.record, [&] {
      TurnFile now;
      std::string why;
      parse_turn_file(turn_file_text(t.game()), 2, now, why);
      return now.record;
    }());
  }
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, two), two));
  QVERIFY(t.data.remove());
  t.click("handCard_0");
  QTest::qWait(10);
  t.click("handCard_0");
  QTest::qWait(10);
  QCOMPARE(t.dialogs.messages.size(), 1);
  QVERIFY2(t.dialogs.messages.front().startsWith("The game cannot be kept"),
           qPrintable(t.dialogs.messages.front()));
  t.window->close();
  QCOMPARE(t.dialogs.questions, QStringList{QString::fromLatin1(kAbandonQuestion)});
  QVERIFY(t.window->isVisible());
  t.dialogs.answers = {true};
  t.window->close();
  QVERIFY(!t.window->isVisible());
}

// Honor 1 ends the game in its first round or so.
void KeepingTest::a_finished_game_is_recorded_once_and_shown() {
  const Settings quick = players(2, "1");
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, quick), quick));
  Game& g = t.game();
  for (int i = 0; i < 400 && g.action_mode != ActionMode::review; ++i) step(t);
  QCOMPARE(g.action_mode, ActionMode::review);
  QVERIFY(t.window->keeper().keep_now());

  const std::filesystem::path file = t.data.filePath(kStatisticsFileName).toStdString();
  StatisticsRead read = read_statistics(file);
  QCOMPARE(read.games.size(), std::size_t{1});
  const GameResult& r = read.games.front();
  QCOMPARE(r.players, 2);
  QCOMPARE(r.honor, 1);
  QVERIFY(r.seats[0] == (SeatResult{"Human", "person", final_total(g, 0)}));
  QVERIFY(r.seats[1] == (SeatResult{"Red", "computer normal", final_total(g, 1)}));
  QVERIFY(r.winners == winning_seats(final_totals(g)));

  // The finished game comes back on its result, and is not counted again.
  const Seen over = seen(t);
  QVERIFY(t.restart(1, quick));
  compare(seen(t), over);
  QVERIFY(t.shown("endGameLabel"));
  QVERIFY(t.window->keeper().keep_now());
  QCOMPARE(read_statistics(file).games.size(), std::size_t{1});

  const auto dialog = [&t] {
    t.find<QAction>("statisticsAction")->trigger();
    return t.window->findChildren<StatisticsDialog*>().last();
  };
  StatisticsDialog* d = dialog();
  QCOMPARE(d->findChild<QTableWidget*>("playersTable")->rowCount(), 2);
  QCOMPARE(d->findChild<QTableWidget*>("lastGamesTable")->rowCount(), 1);
  QCOMPARE(d->findChild<QTableWidget*>("playersTable")->item(0, 1)->text(), QStringLiteral("1"));

  // A damaged line is skipped, said once, and kept.
  write_file(t.data.filePath(kStatisticsFileName),
             read_file(t.data.filePath(kStatisticsFileName)) + "not a game\r\n");
  d = dialog();
  QCOMPARE(d->findChild<QTableWidget*>("lastGamesTable")->rowCount(), 1);
  QVERIFY2(d->findChild<QLabel*>("statisticsNote")->text().contains("line 2"),
           qPrintable(d->findChild<QLabel*>("statisticsNote")->text()));

  // Cleared only after a question.
  QTest::mouseClick(d->findChild<QWidget*>("clearStatisticsButton"), Qt::LeftButton);
  QCOMPARE(read_statistics(file).games.size(), std::size_t{1});
  t.dialogs.answers = {true};
  QTest::mouseClick(d->findChild<QWidget*>("clearStatisticsButton"), Qt::LeftButton);
  QVERIFY(t.dialogs.questions.back().startsWith("Clear the record of the one finished game?"));
  QCOMPARE(read_statistics(file).games.size(), std::size_t{0});
  QCOMPARE(d->findChild<QTableWidget*>("playersTable")->rowCount(), 0);
}

void KeepingTest::a_record_that_cannot_be_written_is_said_once() {
  const Settings quick = players(2, "1");
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, quick), quick));
  QVERIFY(QDir(t.data.path()).mkdir(QString::fromLatin1(kStatisticsFileName)));
  Game& g = t.game();
  for (int i = 0; i < 400 && g.action_mode != ActionMode::review; ++i) {
    step(t);
    QTest::qWait(1);
  }
  QCOMPARE(g.action_mode, ActionMode::review);
  QVERIFY(t.window->keeper().keep_now());
  QCOMPARE(t.dialogs.messages.filter("could not be added").size(), 1);
  // Play goes on: the game is kept, and a new one can be dealt.
  QVERIFY(read_game_file(t.data.filePath(kGameFileName).toStdString()).ok);
  QTest::keyClick(t.window.get(), Qt::Key_N);
  QVERIFY(t.game().action_mode != ActionMode::review);
}

// A window that could not lock its data folder (another window may hold
// it, or take it once it can be written again) reads what is there and
// writes nothing: not game.txt, save.txt or a record as it plays, not the
// settings or the statistics when asked, not on closing. Where it is asked
// to write, it says why it does not.
void KeepingTest::a_window_without_its_folder_writes_nothing_there() {
  const Settings quick = players(2, "1");
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, quick), quick));
  Game& first = t.game();
  for (int i = 0; i < 400 && first.action_mode != ActionMode::review; ++i) {
    step(t);
    QTest::qWait(1);
  }
  QCOMPARE(first.action_mode, ActionMode::review);
  t.window.reset();
  const QMap<QString, QByteArray> before = files_under(t.data.path());
  for (const char* kept : {"game.txt", "save.txt", "statistics.txt", "records/current.txt"})
    QVERIFY2(before.contains(kept), kept);

  const QString why = "the data folder cannot be locked";
  t.folder_not_kept = why.toStdString();
  t.dialogs.messages.clear();
  QVERIFY(t.start(seed_where_first(0, quick), players(2)));
  QVERIFY(t.shown("endGameLabel"));  // the kept game is read
  QTest::keyClick(t.window.get(), Qt::Key_N);
  Game& g = t.game();
  QVERIFY(g.action_mode != ActionMode::review);
  for (int i = 0; i < 20; ++i) step(t);
  t.window->input().redo_turn();
  t.find<QAction>("settingsAction")->trigger();
  t.click("saveButton");
  t.find<QAction>("statisticsAction")->trigger();
  t.dialogs.answers = {true};
  QTest::mouseClick(t.window->findChildren<StatisticsDialog*>().last()->findChild<QWidget*>(
                        "clearStatisticsButton"),
                    Qt::LeftButton);
  QVERIFY(!t.window->keeper().keep_now());
  t.window->input().records().keep_now();
  t.window.reset();

  QCOMPARE(files_under(t.data.path()), before);
  const QStringList said = t.dialogs.messages;
  QVERIFY2(said.size() == 3, qPrintable(said.join('\n')));
  QCOMPARE(said[0], QStringLiteral("Cannot redo the turn: save.txt could not be written at the "
                                   "start of this turn."));
  QCOMPARE(said[1], QStringLiteral("The settings could not be saved to %1 (%2).")
                        .arg(t.data.filePath("settings.txt"), why));
  QCOMPARE(said[2], QStringLiteral("%1 could not be cleared (%2).")
                        .arg(t.data.filePath(kStatisticsFileName), why));
}

QTEST_MAIN(KeepingTest)
#include "keeping_test.moc"
