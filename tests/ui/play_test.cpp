// A whole game played through the board with the mouse only: the person
// clicks whatever does something, answers every choice, ends his turns and
// presses Continue after each computer turn, until the game is over.
#include <QPushButton>
#include <QTest>

#include "board_fixture.h"
#include "ui/text.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

// Everything a click can change.
QString position_key(const Game& g) {
  QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(static_cast<int>(g.action_mode))
                    .arg(g.current_player)
                    .arg(g.turn_runes)
                    .arg(g.turn_power)
                    .arg(g.runeweaver_stock)
                    .arg(g.guard_stock)
                    .arg(g.honor_pool);
  for (const PlayerPile* pile : {&g.hand, &g.played, &g.discard, &g.constructs, &g.deck}) {
    key += QStringLiteral("|%1").arg((*pile)[0].size());
  }
  for (int i = 0; i < g.constructs[0].size(); ++i)
    key += QString::number(g.construct_used[0][static_cast<std::size_t>(i)]);
  for (CardId c : g.center_row) key += QStringLiteral(",%1").arg(c);
  return key;
}

}  // namespace

class PlayTest : public QObject {
  Q_OBJECT
 private slots:
  void a_whole_game_with_the_mouse_data();
  void a_whole_game_with_the_mouse();

 private:
  // Clicks the first visible control that changes the game; false when
  // none does.
  static bool click_something(BoardFixture& t, const QStringList& candidates);
  static QStringList candidates(BoardFixture& t);
};

bool PlayTest::click_something(BoardFixture& t, const QStringList& names) {
  for (const QString& name : names) {
    QWidget* w = t.window->findChild<QWidget*>(name);
    if (w == nullptr || !w->isVisible()) continue;
    const QString before = position_key(t.game());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    if (position_key(t.game()) != before) return true;
  }
  return false;
}

// Cards before buttons, so a turn is used before it is ended; Done last of
// all, where it also declines an optional choice.
QStringList PlayTest::candidates(BoardFixture& t) {
  QStringList names{"continueButton"};
  for (const auto& [family, zone] :
       {std::pair{"handCard", Zone::hand}, std::pair{"constructCard", Zone::constructs},
        std::pair{"playedCard", Zone::played}}) {
    for (int i = 0; i < t.window->view().zone_size(zone); ++i)
      names << QStringLiteral("%1_%2").arg(family).arg(i);
  }
  // The dearest offers first: they use the turn's Runes and Power best.
  for (int i = 5; i >= 0; --i) names << QStringLiteral("centerCard_%1").arg(i);
  for (int k = 2; k >= 0; --k) names << QStringLiteral("stockCard_%1").arg(k);
  names << "doneButton";
  return names;
}

void PlayTest::a_whole_game_with_the_mouse_data() {
  QTest::addColumn<int>("players");
  QTest::newRow("two players") << 2;
  QTest::newRow("four players") << 4;
}

void PlayTest::a_whole_game_with_the_mouse() {
  QFETCH(int, players);
  Settings settings;
  settings.number_of_players = std::to_string(players);
  // A small pool keeps the game short.
  settings.honor = "12";
  BoardFixture t;
  QVERIFY(t.start(11, settings));

  int clicks = 0;
  while (t.game().action_mode != ActionMode::review) {
    QVERIFY2(++clicks < 5000, "the game does not end");
    QVERIFY2(click_something(t, candidates(t)),
             qPrintable(QStringLiteral("no click changes anything in mode %1")
                            .arg(to_qstring(mode_name(t.game().action_mode)))));
  }

  QVERIFY(t.shown("endGameLabel"));
  QVERIFY(t.shown("activityBackdrop"));
  QVERIFY(t.text("endGameLabel").contains("Hit 'N' to start a new game."));
  // The result box, and no report of a fault on the way.
  QVERIFY(!t.dialogs.messages.isEmpty());
  QVERIFY2(t.dialogs.messages.back().startsWith("Winner"),
           qPrintable(t.dialogs.messages.join("/")));
  for (int i = 0; i + 1 < t.dialogs.messages.size(); ++i) {
    const QString& m = t.dialogs.messages[i];
    QVERIFY2(!m.startsWith("Error") && !m.startsWith("Adding"), qPrintable(m));
  }
}

QTEST_MAIN(PlayTest)
#include "play_test.moc"
