// Learning the game at the board: How to Play with its card list, the
// account of the last computer turn behind Why?, the hint on H, and the way
// from a refused click to the rules.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <initializer_list>
#include <random>

#include "board_fixture.h"
#include "cards/rule_texts.h"
#include "engine/display.h"
#include "support/whole_state.h"
#include "ui/account_panel.h"
#include "ui/board_help.h"
#include "ui/hint_badge.h"
#include "ui/text.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

void set_pile(Pile& p, std::initializer_list<CardId> cards) {
  pile_clear(p);
  for (CardId c : cards) pile_append(p, c);
}

Settings two_players() {
  Settings s;
  s.number_of_players = "2";
  s.honor = "60";
  return s;
}

QString plain(const char* name, const BoardFixture& t) {
  auto* text = t.find<QTextBrowser>(QString::fromLatin1(name));
  return text != nullptr ? text->toPlainText() : QString();
}

// The badges on the board, by the control each lies on.
QStringList badges(const BoardFixture& t) {
  QStringList found;
  for (HintBadge* b : t.window->canvas().findChildren<HintBadge*>()) {
    if (!b->isHidden()) found << b->text();
  }
  found.sort();
  return found;
}

// Whether each step that played, took or used a card is a line of the log,
// in the order of the steps.
bool steps_follow_the_log(const BoardFixture& t, const std::vector<ExplainedStep>& steps) {
  const QStringList log = t.find<QPlainTextEdit>("logView")->toPlainText().split('\n');
  int line = 0;
  for (const ExplainedStep& step : steps) {
    if (step.chosen.action.kind == ActionKind::end) continue;
    const QString name = to_qstring(card(step.card).name);
    const QString who = to_qstring(step.player) + QLatin1Char(' ');
    while (line < log.size() &&
           !(log[line].startsWith(who) && log[line].endsWith(QLatin1Char(' ') + name))) {
      ++line;
    }
    if (line == log.size()) return false;
    ++line;
  }
  return true;
}

// The badge lying on a control, if any.
QString badge_on(const BoardFixture& t, const QString& name) {
  const TwipRect box = t.window->canvas().place_of(t.find(name));
  for (HintBadge* b : t.window->canvas().findChildren<HintBadge*>()) {
    const TwipRect at = t.window->canvas().place_of(b);
    if (at.left >= box.left && at.top >= box.top && at.left < box.left + box.width &&
        at.top < box.top + box.height / 4) {
      return b->text();
    }
  }
  return {};
}

}  // namespace

class LearnTest : public QObject {
  Q_OBJECT
 private slots:
  void how_to_play_needs_no_browser_and_lists_every_card();
  void why_tells_the_last_computer_turn_step_by_step();
  void the_account_waits_for_the_end_of_the_turn();
  void the_account_tells_what_a_cards_fixed_rules_chose();
  void every_level_explains_its_turn_in_its_own_terms_data();
  void every_level_explains_its_turn_in_its_own_terms();
  void hint_numbers_the_line_and_changes_nothing();
  void hint_is_only_for_the_persons_own_action();
  void a_refused_click_leads_to_how_to_play();
};

void LearnTest::how_to_play_needs_no_browser_and_lists_every_card() {
  BoardFixture t;
  QVERIFY(t.start(1));
  QList<QUrl> opened;
  t.window->set_link_opener([&](const QUrl& u) { opened << u; });

  t.find<QAction>("howToPlayAction")->trigger();
  QVERIFY(t.find("howToPlay")->isVisible());
  QVERIFY(opened.isEmpty());
  const QString rules = plain("howToPlayRules", t);
  for (const char* said :
       {"The aim", "8 Novice and 2 Pikeman", "center deck of 101", "Grave Imp",
        "Cogwright Construct only", "The pool can be overdrawn", "will have the last turn.",
        "\"from points\"", "\"from cards\"", "Redo Turn", "Hint"}) {
    QVERIFY2(rules.contains(QLatin1String(said)), said);
  }

  // Every card, with its picture and the very text its picture prints.
  auto* cards = t.find<QTextBrowser>("howToPlayCards");
  const QString list = cards->toPlainText();
  for (int id = 0; id < kCardCount; ++id) {
    const Card& c = card(static_cast<CardId>(id));
    QVERIFY2(list.contains(to_qstring(c.name)), c.name.data());
    QVERIFY2(list.contains(to_qstring(rule_text(c.name))), c.name.data());
    const QVariant picture = cards->document()->resource(QTextDocument::ImageResource,
                                                         QUrl(QStringLiteral("card:%1").arg(id)));
    QVERIFY2(!picture.value<QImage>().isNull(), c.name.data());
  }
  for (const char* said :
       {"30 in the stock", "29 in the stock", "8 in each starting deck", "always on offer",
        "3 in the center deck", "Umbrane Hero", "6 Power to defeat",
        "While it lies in the center row, it cannot be banished."}) {
    QVERIFY2(list.contains(QLatin1String(said)), said);
  }

  // Help > Rules opens the same pages: nothing leaves the program.
  t.find<QAction>("rulesAction")->trigger();
  QVERIFY(opened.isEmpty());
}

void LearnTest::why_tells_the_last_computer_turn_step_by_step() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(1, s), s));
  Game& g = t.game();
  QCOMPARE(g.action_mode, ActionMode::waiting);
  QVERIFY(t.shown("whyButton"));

  const std::vector<ExplainedStep>& steps = t.window->help().last_computer_turn();
  QVERIFY(!steps.empty());
  QCOMPARE(steps.back().chosen.text, std::string("end the turn"));
  QVERIFY(steps_follow_the_log(t, steps));

  t.click("whyButton");
  QVERIFY(t.shown("whyPanel"));
  const QString page = plain("whyPanelText", t);
  QVERIFY(page.contains(QStringLiteral("Why Red played what it played")));
  for (const ExplainedStep& step : steps) {
    QVERIFY2(page.contains(to_qstring(choice_words(step))), choice_words(step).c_str());
  }
  bool searched = false;
  for (const ExplainedStep& step : steps) searched = searched || step.searched;
  if (searched) QVERIFY(page.contains(QStringLiteral("Where the chosen line ends:")));

  // Continue ends the turn and takes the button with it; the account stays
  // until the next computer turn starts.
  t.click("continueButton");
  QVERIFY(!t.shown("whyButton"));
  QVERIFY(!t.window->help().last_computer_turn().empty());

  // A new game forgets the old game's turn: what is kept now, if anything,
  // is the first turn of the new one.
  QTest::keyClick(t.window.get(), Qt::Key_N);
  const std::vector<ExplainedStep>& now = t.window->help().last_computer_turn();
  QCOMPARE(now.empty(), g.current_player == 0);
  QVERIFY(steps_follow_the_log(t, now));
}

void LearnTest::the_account_waits_for_the_end_of_the_turn() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  BoardHelp& help = t.window->help();
  QVERIFY(help.last_computer_turn().empty());
  help.why_pressed();
  QVERIFY(plain("whyPanelText", t).contains(QStringLiteral("No computer turn to explain yet")));

  // Red's turn starts and stops for the person's choice (a Deep Kraken of
  // Red's): what Red holds is not told until the turn is over.
  Game& g = t.game();
  set_pile(g.constructs[0], {cards::dusk_ember, cards::dreadblade});
  g.construct_used[0].fill(0);
  set_pile(g.hand[1], {cards::tavrin, cards::barbed_siren});
  g.center_row[0] = cards::deep_kraken;
  t.window->view().set_image(ImageZone::center, 0, cards::deep_kraken);
  QTest::keyClick(t.window.get(), Qt::Key_D);
  QCOMPARE(g.action_mode, ActionMode::deep_kraken);
  QVERIFY(help.last_computer_turn().empty());
  QVERIFY(plain("whyPanelText", t).contains(QStringLiteral("Red is still playing its turn")));
  t.click("constructCard_0");
  QCOMPARE(g.action_mode, ActionMode::waiting);
  QVERIFY(!help.last_computer_turn().empty());
  QVERIFY(plain("whyPanelText", t).contains(QStringLiteral("defeat Deep Kraken")));
}

// A monster's reward that the rules choose for the computer (Cinder
// Sprite's banish) is told with the step that took it.
void LearnTest::the_account_tells_what_a_cards_fixed_rules_chose() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  Game& g = t.game();
  set_pile(g.hand[1], {cards::tavrin, cards::barbed_siren});
  g.center_row[0] = cards::cinder_sprite;
  t.window->view().set_image(ImageZone::center, 0, cards::cinder_sprite);
  QTest::keyClick(t.window.get(), Qt::Key_D);
  QTRY_COMPARE(g.action_mode, ActionMode::waiting);
  const QStringList log = t.find<QPlainTextEdit>("logView")->toPlainText().split('\n');
  const auto banish = std::find_if(log.begin(), log.end(), [](const QString& line) {
    return line.startsWith(QStringLiteral("Red banishes "));
  });
  QVERIFY2(banish != log.end(), "Red defeats the Cinder Sprite and banishes by its rule");
  t.window->help().why_pressed();
  const QString page = plain("whyPanelText", t);
  QVERIFY(page.contains(QStringLiteral("Then, by the card's fixed rules:")));
  QVERIFY(page.contains(*banish));
}

void LearnTest::every_level_explains_its_turn_in_its_own_terms_data() {
  QTest::addColumn<QByteArray>("level");
  QTest::addColumn<QString>("header");
  QTest::addColumn<QString>("part");
  QTest::newRow("easy") << QByteArray("easy") << QStringLiteral("This player plays at Easy")
                        << QString();
  QTest::newRow("hard") << QByteArray("hard") << QStringLiteral("This player plays at Hard")
                        << QStringLiteral("Turns left: ");
}

// Red, at the level given, opens a two-player game: once its turn is over
// the panel tells it in that level's words, never "still playing".
void LearnTest::every_level_explains_its_turn_in_its_own_terms() {
  QFETCH(QByteArray, level);
  QFETCH(QString, header);
  QFETCH(QString, part);
  BoardFixture t;
  {
    QFile f(t.data.filePath("levels.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("zarnith levels 1\n" + level + "\nnormal\nnormal\n");
  }
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(1, s), s));
  QCOMPARE(t.game().action_mode, ActionMode::waiting);
  const std::vector<ExplainedStep>& steps = t.window->help().last_computer_turn();
  QVERIFY(!steps.empty());
  QCOMPARE(steps.back().chosen.action.kind, ActionKind::end);
  QVERIFY(steps_follow_the_log(t, steps));

  t.click("whyButton");
  const QString page = plain("whyPanelText", t);
  QVERIFY(!page.contains(QStringLiteral("still playing")));
  QVERIFY2(page.contains(header), qPrintable(page));
  // Normal's own description belongs to Normal alone.
  QVERIFY(!page.contains(QStringLiteral("A position is worth what its cards cost")));
  bool searched = false;
  for (const ExplainedStep& step : steps) {
    QVERIFY2(page.contains(to_qstring(choice_words(step))), choice_words(step).c_str());
    searched = searched || step.searched;
  }
  if (level == "easy") {
    QVERIFY(!searched);
    QVERIFY(
        page.contains(QStringLiteral("end the turn: nothing is left that it can play, use "
                                     "or take")));
  } else {
    QVERIFY(searched);
    QVERIFY(page.contains(QStringLiteral("Where the chosen line ends:")));
    QVERIFY2(page.contains(part), qPrintable(page));
  }
}

void LearnTest::hint_numbers_the_line_and_changes_nothing() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  Game& g = t.game();
  set_pile(g.hand[0], {cards::novice, cards::novice, cards::pikeman, cards::tavrin});
  g.center_row[0] = cards::cinder_sprite;
  t.window->view().set_image(ImageZone::center, 0, cards::cinder_sprite);
  zarnith::refresh_lists(g);
  const zarnith::test::WholeState before(g);
  std::mt19937_64 generator = g.rng;

  QTest::keyClick(t.window.get(), Qt::Key_H);
  QTRY_VERIFY(t.shown("hintPanel"));
  QVERIFY(!t.window->help().hint_pending());
  QCOMPARE(zarnith::test::WholeState(g), before);
  std::mt19937_64 after = g.rng;
  for (int i = 0; i < 4; ++i) QCOMPARE(after(), generator());

  // The three cards that need no decision come first, each on its box.
  // The cards that need no decision come first, in the hand's order (the
  // board keeps it sorted), then the search's choice, which turns up a new
  // center card: there the line stops.
  const QString page = plain("hintPanelText", t);
  for (const char* said :
       {"1. play Pikeman: no choice to weigh", "2. play Novice", "3. play Novice", "4. play Tavrin",
        "5. defeat Cinder Sprite\n", "defeat Cinder Sprite: 80.0 — best of 7",
        "Where the chosen line ends:", "… then it depends on what you draw."}) {
    QVERIFY2(page.contains(QString::fromUtf8(said)), said);
  }
  QCOMPARE(badges(t), (QStringList{"1", "2", "3", "4", "5"}));
  QCOMPARE(badge_on(t, "handCard_0"), QStringLiteral("1"));
  QCOMPARE(badge_on(t, "handCard_2"), QStringLiteral("3"));
  QCOMPARE(badge_on(t, "centerCard_0"), QStringLiteral("5"));
  // A screen reader reads each number with the card it lies on, and finds
  // the number from the card.
  for (const auto& [box, step] : {std::pair{"handCard_0", "1"}, std::pair{"centerCard_0", "5"}}) {
    QWidget* card = t.find(QLatin1String(box));
    HintBadge* badge = nullptr;
    for (HintBadge* b : t.window->canvas().findChildren<HintBadge*>()) {
      if (b->marked() == card) badge = b;
    }
    QVERIFY2(badge != nullptr, box);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(badge);
    QAccessibleInterface* read_card = QAccessible::queryAccessibleInterface(card);
    QCOMPARE(read->text(QAccessible::Name),
             QStringLiteral("Hint step %1: %2")
                 .arg(QLatin1String(step), read_card->text(QAccessible::Name)));
    const auto labels = read_card->relations(QAccessible::Label);
    QVERIFY2(std::any_of(labels.begin(), labels.end(),
                         [&](const auto& r) { return r.first->object() == badge; }),
             box);
  }

  // Taking the first step keeps the line: the numbers left stand on the
  // cards they name, and the page tells the step as done.
  t.click("handCard_0");
  QCOMPARE(badges(t), (QStringList{"2", "3", "4", "5"}));
  QCOMPARE(badge_on(t, "handCard_0"), QStringLiteral("2"));
  QCOMPARE(badge_on(t, "centerCard_0"), QStringLiteral("5"));
  const QString followed = plain("hintPanelText", t);
  QVERIFY2(followed.contains(QStringLiteral("You have taken 1 of its 5 steps")),
           qPrintable(followed));
  QVERIFY(followed.contains(QStringLiteral("1. play Pikeman — done")));
  QVERIFY(followed.contains(QStringLiteral("2. play Novice")));

  // A step off the line takes the numbers away.
  t.click("handCard_2");
  QVERIFY(badges(t).isEmpty());
  QVERIFY(plain("hintPanelText", t).contains(QStringLiteral("The board has changed")));
}

void LearnTest::hint_is_only_for_the_persons_own_action() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(1, s), s));
  QCOMPARE(t.game().action_mode, ActionMode::waiting);
  const zarnith::test::WholeState before(t.game());
  t.find<QAction>("hintAction")->trigger();
  QVERIFY(!t.window->help().hint_pending());
  QVERIFY(!t.window->status().isEmpty());
  QVERIFY(t.shown("whyNotLink"));
  QCOMPARE(zarnith::test::WholeState(t.game()), before);
}

void LearnTest::a_refused_click_leads_to_how_to_play() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  QVERIFY(!t.shown("whyNotLink"));
  Game& g = t.game();
  g.turn_runes = 0;
  g.center_row[1] = cards::fiendbane;
  t.window->view().set_image(ImageZone::center, 1, cards::fiendbane);
  t.click("centerCard_1");
  QVERIFY(!t.window->status().isEmpty());
  QVERIFY(t.shown("whyNotLink"));
  t.click("whyNotLink");
  QVERIFY(t.shown("howToPlay"));
  auto* tabs = t.find("howToPlay")->findChild<QTabWidget*>();
  QCOMPARE(tabs->currentWidget(), t.find("howToPlayRules"));
  // The line clears, and the way to the rules goes with it.
  t.window->show_status({});
  QVERIFY(!t.shown("whyNotLink"));
  // Other words of the status line (a menu's tip, Undo's reason) are no
  // refused click.
  t.window->show_status(QStringLiteral("Undo takes back your own actions, in your own turn."));
  QVERIFY(!t.shown("whyNotLink"));
}

QTEST_MAIN(LearnTest)
#include "learn_test.moc"
