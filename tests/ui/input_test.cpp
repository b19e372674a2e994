// The person's keys, menus, scoreboard clicks, the pile viewer and the
// settings dialog, driven with real keys and clicks on the offscreen board.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <initializer_list>

#include "board_fixture.h"
#include "engine/board.h"
#include "engine/display.h"
#include "ui/pile_viewer.h"
#include "ui/settings_dialog.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

// Empties the pile first, so afterwards it holds exactly the listed cards in the listed order; an
// empty list leaves an empty pile.
void set_pile(Pile& p, std::initializer_list<CardId> cards) {
  pile_clear(p);
  for (CardId c : cards) pile_append(p, c);
}

// Copies the pile's card ids, in pile order, into a QList<int> so that QCOMPARE can match them
// against a brace list and print both on a mismatch.
QList<int> cards_of(const Pile& p) {
  QList<int> out;
  for (CardId c : p) out << c;
  return out;
}

// Everything a key can change: the piles, the mode, the seat to play, and
// whether the log still holds the line put there before the key.
QString fingerprint(BoardFixture& t) {
  // The key joins the mode as a number, the seat to play, the turn's Runes and Power and the count
  // of messages the fixture's dialogs have shown, each followed by "|", so a message box raised by
  // a key also counts as a change.
  const Game& g = t.game();
  QString key = QStringLiteral("%1|%2|%3|%4|%5|")
                    .arg(static_cast<int>(g.action_mode))
                    .arg(g.current_player)
                    .arg(g.turn_runes)
                    .arg(g.turn_power)
                    .arg(t.dialogs.messages.size());
  // Only the size of each pile is taken, one count per seat in play: with two players that makes
  // ten counts across the five piles. A key that moves no card between piles and changes nothing
  // else leaves the key the same.
  for (const PlayerPile* pile : {&g.hand, &g.played, &g.discard, &g.constructs, &g.deck}) {
    for (int s = 0; s < g.player_count; ++s)
      key += QStringLiteral("%1,").arg((*pile)[static_cast<std::size_t>(s)].size());
  }
  // start_in puts the marker in the log last, so "m" turns to "-" when a key clears the log, as a
  // new game does, even if the piles dealt come out the same sizes.
  key += t.find<QPlainTextEdit>("logView")->toPlainText().contains("-- marker --") ? "m" : "-";
  return key;
}

// The object name the pile viewer is found by; findChild returns null until a viewer of that name
// exists, which the scoreboard case allows for.
const QString kViewer = QStringLiteral("pileViewer");

}  // namespace

// Each case builds its own BoardFixture, so no board, dialog or file is shared between cases.
class InputTest : public QObject {
  Q_OBJECT
 private slots:
  // Each slot ending in _data fills the rows for the slot of the same name without it, and QtTest
  // runs that slot once per row.
  void keys_act_only_where_they_apply_data();
  void keys_act_only_where_they_apply();
  void autoplay_plays_and_uses_constructs_then_plays_the_rest();
  void scoreboard_numbers_open_the_viewer_data();
  void scoreboard_numbers_open_the_viewer();
  void viewer_layout_and_copy();
  void viewer_banishes_from_the_discard_pile_data();
  void viewer_banishes_from_the_discard_pile();
  void redo_after_a_turn_change_restores_that_turns_start();
  void new_game_during_a_pending_choice();
  void help_texts_and_links();
  void choosing_players_sets_the_honor();
  void saving_writes_the_file_and_deals_a_new_game();
  void settings_file_read_at_start_data();
  void settings_file_read_at_start();
  void honor_box_takes_whole_numbers_only();
  void closing_the_dialog_forgets_unsaved_edits();
  void a_settings_file_that_cannot_be_written_is_reported();
  void redo_belongs_to_the_game_on_the_board();
  void refused_clicks_say_why_in_the_status_line();
  void the_rules_questions_are_asked_in_a_box_and_answered();
  void the_viewer_opens_beside_the_board_and_closes();
  void the_settings_dialog_shows_its_texts_whole_and_cancels();
  void names_the_board_cannot_show_are_refused();

 private:
  // Settings keeps its fields as text; these are the two-player values whose honor of 60 the
  // new-game and player-count cases look for.
  static Settings two_players() {
    Settings s;
    s.number_of_players = "2";
    s.honor = "60";
    return s;
  }
  // A board in the named situation: the person's action, a computer seat
  // waiting for Continue, the game over, or a choice pending.
  static bool start_in(BoardFixture& t, const QString& situation);
};

// Returns false when the fixture cannot start or the board is not in the asked mode, so the
// caller's QVERIFY stops the case before any key is sent.
bool InputTest::start_in(BoardFixture& t, const QString& situation) {
  const Settings s = two_players();
  // Only "waiting" asks for a seed on which seat 1 plays first, so the computer seat leads and the
  // board waits for Continue; every other situation starts with seat 0, the person.
  const int first = situation == "waiting" ? 1 : 0;
  if (!t.start(seed_where_first(first, s), s)) return false;
  Game& g = t.game();
  // "review" and "choice" are set straight on the game rather than played to.
  if (situation == "review") g.action_mode = ActionMode::review;
  if (situation == "choice") g.action_mode = ActionMode::banish_center;
  // Decisionless cards, so that autoplay has something to do.
  if (situation == "action") set_pile(g.hand[0], {cards::novice, cards::pikeman});
  // Appended after every change above, so the fingerprint taken next sees the marker in place.
  t.window->view().append("-- marker --");
  // Any name other than the three listed expects the person's action, which "action" is.
  const ActionMode expected = situation == "waiting"  ? ActionMode::waiting
                              : situation == "review" ? ActionMode::review
                              : situation == "choice" ? ActionMode::banish_center
                                                      : ActionMode::action;
  return g.action_mode == expected;
}

// Columns: the situation, the key sent, and whether it changes the fingerprint.
void InputTest::keys_act_only_where_they_apply_data() {
  QTest::addColumn<QString>("situation");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("acts");
  // Rows per situation as key and outcome pairs; a missing key is simply not tested there.
  const struct {
    const char* situation;
    std::initializer_list<std::pair<int, bool>> keys;
  } table[] = {
      {"action",
       {{Qt::Key_Space, false},
        {Qt::Key_R, true},
        {Qt::Key_N, true},
        {Qt::Key_A, true},
        {Qt::Key_D, true},
        {Qt::Key_X, false}}},
      {"waiting",
       {{Qt::Key_Space, true},
        {Qt::Key_R, true},
        {Qt::Key_N, true},
        {Qt::Key_A, false},
        {Qt::Key_D, false}}},
      // A finished game has no turn to redo: R only says so.
      {"review",
       {{Qt::Key_Space, false},
        {Qt::Key_R, false},
        {Qt::Key_N, true},
        {Qt::Key_A, false},
        {Qt::Key_D, false}}},
      {"choice",
       {{Qt::Key_Space, false},
        {Qt::Key_R, true},
        {Qt::Key_N, true},
        {Qt::Key_A, false},
        {Qt::Key_D, false}}},
  };
  // Rows are named from the situation and the key's text, such as "waiting Space", which keeps
  // every name distinct.
  for (const auto& row : table) {
    for (const auto& [key, acts] : row.keys) {
      QTest::addRow("%s %s", row.situation, qPrintable(QKeySequence(key).toString()))
          << QString::fromLatin1(row.situation) << key << acts;
    }
  }
}

void InputTest::keys_act_only_where_they_apply() {
  QFETCH(QString, situation);
  QFETCH(int, key);
  QFETCH(bool, acts);
  BoardFixture t;
  QVERIFY(start_in(t, situation));
  // Taken after start_in, so it already holds the marker.
  const QString before = fingerprint(t);
  // The key goes to whichever control has the focus: here the log.
  QTest::keyClick(t.find("logView"), static_cast<Qt::Key>(key));
  // acts means the fingerprint must differ, not acting means it must match: Space on the person's
  // action is false, since there is nothing to continue.
  QCOMPARE(fingerprint(t) != before, acts);
}

void InputTest::autoplay_plays_and_uses_constructs_then_plays_the_rest() {
  BoardFixture t;
  QVERIFY(start_in(t, "action"));
  Game& g = t.game();
  set_pile(g.constructs[0], {cards::elderbark_rod, cards::dusk_ember});
  // Clears every used flag of seat 0, so both constructs start unused.
  g.construct_used[0] = {};
  set_pile(g.hand[0], {cards::novice, cards::archive_keeper, cards::gloomfang, cards::pikeman});
  set_pile(g.played[0], {});

  // Sent to the window itself rather than the log; the key still reaches the board's actions.
  QTest::keyClick(t.window.get(), Qt::Key_A);
  // Archive Keeper is left in the hand while the three other cards leave it.
  QCOMPARE(cards_of(g.hand[0]), QList<int>{cards::archive_keeper});
  // Gloomfang, played from hand, lands after the two constructs already in place.
  QCOMPARE(cards_of(g.constructs[0]),
           (QList<int>{cards::elderbark_rod, cards::dusk_ember, cards::gloomfang}));
  // The construct played from hand is used by the same key press.
  QVERIFY(g.construct_used[0][0] != 0);
  // Slot 1 is Dusk Ember; slot 2 is Gloomfang, placed by this same press.
  QVERIFY(g.construct_used[0][1] != 0);
  QVERIFY(g.construct_used[0][2] != 0);
  // Pikeman comes before Novice in the played pile, the reverse of their order in the hand.
  QCOMPARE(cards_of(g.played[0]), (QList<int>{cards::pikeman, cards::novice}));
}

// Columns: whether the game is over, the object name of the number clicked, and the title the
// viewer must show.
void InputTest::scoreboard_numbers_open_the_viewer_data() {
  QTest::addColumn<bool>("review");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("title");  // empty: the viewer stays closed
  QTest::newRow("play: discard") << false << "seatDiscard_1"
                                 << "Red's Discard Pile";
  QTest::newRow("play: constructs") << false << "seatConstructs_0"
                                    << "Human's Constructs";
  QTest::newRow("play: hand") << false << "seatHand_1"
                              << "";
  QTest::newRow("play: deck") << false << "seatDeck_0"
                              << "";
  QTest::newRow("play: honor") << false << "seatHonor_0"
                               << "";
  QTest::newRow("review: hand") << true << "seatHand_1"
                                << "Red's Hand";
  QTest::newRow("review: deck") << true << "seatDeck_0"
                                << "Human's Deck";
  QTest::newRow("review: discard") << true << "seatDiscard_0"
                                   << "Human's Discard Pile";
}

void InputTest::scoreboard_numbers_open_the_viewer() {
  QFETCH(bool, review);
  QFETCH(QString, label);
  QFETCH(QString, title);
  BoardFixture t;
  QVERIFY(start_in(t, review ? "review" : "action"));
  // A click on the number, as the person would make it.
  t.click(label);
  // May be null when no pile has been opened yet.
  QWidget* viewer = t.window->findChild<QWidget*>(kViewer);
  if (title.isEmpty()) {
    // Either no viewer was ever made or the one made is hidden.
    QVERIFY(viewer == nullptr || !viewer->isVisible());
    // A hidden pile's number says why it does not open.
    const bool hidden_pile = label.startsWith("seatHand") || label.startsWith("seatDeck");
    QCOMPARE(t.window->statusBar()->currentMessage().contains("hidden until the game is over"),
             hidden_pile);
    return;
  }
  // The viewer must exist and show, titled with the seat's name and the pile's name.
  QVERIFY(viewer != nullptr && viewer->isVisible());
  QCOMPARE(viewer->windowTitle(), title);
}

void InputTest::viewer_layout_and_copy() {
  BoardFixture t;
  QVERIFY(start_in(t, "action"));
  Game& g = t.game();
  PileViewer& v = t.window->viewer();

  // An empty pile: the title, no cards.
  set_pile(g.discard[1], {});
  // An empty pile still opens the viewer, with every box hidden.
  t.click("seatDiscard_1");
  QCOMPARE(v.windowTitle(), QStringLiteral("Red's Discard Pile"));
  QVERIFY(v.isVisible());
  for (int i = 0; i < kViewerBoxes; ++i) QVERIFY(v.box(i)->isHidden());

  // 22 cards: 21 down the first column, the 22nd at the top of the second.
  pile_clear(g.discard[0]);
  // Card ids 0 to 21, so each box's tag equals its index and a box out of place shows as a wrong
  // tag.
  for (int i = 0; i < 22; ++i) pile_append(g.discard[0], static_cast<CardId>(i));
  t.click("seatDiscard_0");
  for (int i = 0; i < kViewerBoxes; ++i) {
    // Boxes from 22 onward stay hidden.
    QCOMPARE(v.box(i)->isHidden(), i >= 22);
    if (i < 22) QCOMPARE(v.box(i)->tag(), i);
  }
  // Places are kept in twips and shown in pixels through kTwipsPerPixel. Rows step 400 twips: box
  // 20 sits at 120 + 20 × 400 = 8120, and box 21 opens a column 1000 twips to the right, at x
  // 1120.
  QCOMPARE(v.box(0)->pos(), QPoint(120 / kTwipsPerPixel, 120 / kTwipsPerPixel));
  QCOMPARE(v.box(20)->pos(), QPoint(120 / kTwipsPerPixel, 8120 / kTwipsPerPixel));
  QCOMPARE(v.box(21)->pos(), QPoint(1120 / kTwipsPerPixel, 120 / kTwipsPerPixel));
  // 42 is at 120 + 21 × 400 = 8520 in the second column, so that column holds 22 places (21 to 42)
  // against 21 in the first; 43 starts the third at x 2120.
  QCOMPARE(viewer_place(42), (TwipPoint{1120, 8520}));
  QCOMPARE(viewer_place(43), (TwipPoint{2120, 120}));

  // Left open, the viewer keeps what it showed while the pile changes.
  set_pile(g.discard[0], {cards::pikeman});
  // The lists are refreshed from the game, but the open viewer is not reloaded, so box 21 keeps
  // its card.
  zarnith::refresh_lists(g);
  QCOMPARE(v.box(21)->tag(), 21);
  QVERIFY(!v.box(21)->isHidden());

  // Hovering a card shows it in the detail view.
  // (The offscreen platform moves no pointer over a second window: the box
  // gets the move itself.)
  const QPointF at(2, 2);
  // A move at (2, 2) inside box 21, with its screen position mapped from the box, so the box sees
  // the pointer over itself.
  QMouseEvent move(QEvent::MouseMove, at, v.box(21)->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(v.box(21), &move);
  // The detail view now shows card 21, the one under the pointer.
  QCOMPARE(t.box("detailCard")->tag(), 21);
}

// Columns: the mode the click is made in and the mode expected once the card is banished.
void InputTest::viewer_banishes_from_the_discard_pile_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("mode_after");
  QTest::newRow("banish_hand_or_discard") << static_cast<int>(ActionMode::banish_hand_or_discard)
                                          << static_cast<int>(ActionMode::action);
  QTest::newRow("flawed_horror") << static_cast<int>(ActionMode::flawed_horror)
                                 << static_cast<int>(ActionMode::banish_center);
}

void InputTest::viewer_banishes_from_the_discard_pile() {
  QFETCH(int, mode);
  QFETCH(int, mode_after);
  BoardFixture t;
  QVERIFY(start_in(t, "action"));
  Game& g = t.game();
  // Three cards so the middle one can be taken; banished starts empty so it holds only what the
  // click banishes.
  set_pile(g.discard[0], {cards::novice, cards::fox_caller, cards::vesk});
  set_pile(g.banished, {});
  g.action_mode = static_cast<ActionMode>(mode);
  // Opens the viewer straight onto seat 0's discard pile without a scoreboard click.
  t.window->view().load_pictures(g.discard[0], PileKind::discard, 0, "Your Discard Pile");
  QWidget* viewer = t.window->findChild<QWidget*>(kViewer);
  QCOMPARE(viewer->windowTitle(), QStringLiteral("Your Discard Pile"));

  // Box 1 holds Fox Caller, the middle card.
  QTest::mouseClick(t.window->viewer().box(1), Qt::LeftButton);
  // Only Fox Caller leaves; the two others keep their order.
  QCOMPARE(cards_of(g.discard[0]), (QList<int>{cards::novice, cards::vesk}));
  QCOMPARE(cards_of(g.banished), QList<int>{cards::fox_caller});
  QCOMPARE(static_cast<int>(g.action_mode), mode_after);
  // A banish made from the viewer closes it.
  QVERIFY(!viewer->isVisible());
}

void InputTest::redo_after_a_turn_change_restores_that_turns_start() {
  BoardFixture t;
  QVERIFY(start_in(t, "action"));
  Game& g = t.game();
  // End the first turn, let the computer play, and come back.
  QTest::keyClick(t.window.get(), Qt::Key_D);
  QCOMPARE(g.action_mode, ActionMode::waiting);
  // Space lets the computer play its turn, which brings play back to seat 0.
  QTest::keyClick(t.window.get(), Qt::Key_Space);
  QCOMPARE(g.current_player, 0);
  QCOMPARE(g.action_mode, ActionMode::action);
  // The hand and deck as dealt at the start of this new turn.
  const QList<int> hand = cards_of(g.hand[0]);
  const QList<int> deck = cards_of(g.deck[0]);

  // Playing a card changes the hand, so the redo below has something to undo.
  t.click("handCard_0");
  QVERIFY(cards_of(g.hand[0]) != hand);
  QTest::keyClick(t.window.get(), Qt::Key_R);
  // Redo asks nothing and shows no box.
  QCOMPARE(t.dialogs.messages, QStringList{});
  QCOMPARE(cards_of(g.hand[0]), hand);
  QCOMPARE(cards_of(g.deck[0]), deck);
  // Hand and deck back as they were, and nothing left played.
  QCOMPARE(g.played[0].size(), 0);
  QCOMPARE(g.current_player, 0);
}

void InputTest::new_game_during_a_pending_choice() {
  BoardFixture t;
  QVERIFY(start_in(t, "choice"));
  Game& g = t.game();
  // Leaves a viewer open on Red's discard while the choice waits.
  t.window->view().load_pictures(g.discard[1], PileKind::discard, 1, "Red's Discard Pile");
  // Set low so that the 60 of the two-player settings shows a fresh game was dealt.
  g.honor_pool = 3;
  QTest::keyClick(t.find("logView"), Qt::Key_N);
  // A new game starts on either seat, so either the person's action or waiting for Continue.
  QVERIFY(g.action_mode == ActionMode::action || g.action_mode == ActionMode::waiting);
  QCOMPARE(g.honor_pool, 60);
  // The log was cleared along with the old game.
  QVERIFY(!t.find<QPlainTextEdit>("logView")->toPlainText().contains("-- marker --"));
}

void InputTest::help_texts_and_links() {
  BoardFixture t;
  QVERIFY(t.start(1));
  QList<QUrl> opened;
  // Links are handed to this recorder rather than opened, so the check that it stays empty shows
  // nothing left the board.
  t.window->set_link_opener([&](const QUrl& u) { opened << u; });

  // The tips are the first message the fixture's dialogs record.
  t.find<QAction>("interfaceTipsAction")->trigger();
  QCOMPARE(t.dialogs.messages.value(0),
           QStringLiteral("To view a player's constructs or discard pile, click the number in "
                          "that player's Construct / Discard column.\n\nHotkeys:\n"
                          "  Space: Continue (on the AI's turn)\n  N: New Game\n  R: Redo Turn\n"
                          "  D: Done\n"
                          "  A: Autoplay and activate any decisionless cards / Constructs.\n"
                          "  H: Hint\n  Ctrl+Z: Undo\n\nPlaying by keys:\n"
                          "  Tab / Shift+Tab: the next / previous area of the board (your hand, "
                          "played cards, constructs, the center row, the stock, the buttons, the "
                          "scoreboard's numbers, the log)\n"
                          "  Arrow keys: the next / previous card or button in that area\n"
                          "  Enter: the same as a click on the card or button in the ring\n"
                          "  Esc: decline a choice that may be declined, or close the pile viewer\n"
                          "  F10: the menus; the arrow keys go from menu to menu and entry to "
                          "entry\n"
                          "  Ctrl+Plus / Ctrl+Minus: a larger / smaller board; Ctrl+0: its usual "
                          "size\n"
                          "  Ctrl+Q: Exit"));
  // The menu shows the keys of its entries.
  QCOMPARE(t.find<QAction>("newGameAction")->shortcut(), QKeySequence(Qt::Key_N));
  QCOMPARE(t.find<QAction>("exitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
  // The about text is the second message, after the tips.
  t.find<QAction>("aboutAction")->trigger();
  QVERIFY(t.dialogs.messages.value(1).contains("Version 0.3"));
  QVERIFY(t.dialogs.messages.value(1).contains("deck-building card game"));
  // The data folder is shown with the platform's separators.
  QVERIFY(t.dialogs.messages.value(1).contains(QDir::toNativeSeparators(t.data.path())));

  // The game has no web pages: Rules opens How to Play, and nothing else
  // leads off the board.
  QVERIFY(t.window->findChild<QAction*>("discussAction") == nullptr);
  QVERIFY(t.window->findChild<QWidget*>("otherAppsLink") == nullptr);
  t.find<QAction>("rulesAction")->trigger();
  QVERIFY(t.find("howToPlay")->isVisible());
  QVERIFY(opened.isEmpty());
}

void InputTest::choosing_players_sets_the_honor() {
  BoardFixture t;
  QVERIFY(t.start(1));
  t.find<QAction>("settingsAction")->trigger();
  // Three entries, one per number of players offered.
  auto* players = t.window->findChild<QComboBox*>("playerCountBox");
  auto* honor = t.window->findChild<QLineEdit*>("honorEdit");
  QVERIFY(players->isVisible());
  QVERIFY(!players->isEditable());
  QCOMPARE(players->count(), 3);
  // Programmatic values leave the honor alone.
  t.window->use_settings(two_players());
  honor->setText("33");
  const struct {
    Qt::Key key;
    const char* players;
    const char* honor;
  } steps[] = {{Qt::Key_Down, "3", "75"}, {Qt::Key_Down, "4", "90"}, {Qt::Key_Home, "2", "60"}};
  QCOMPARE(honor->text(), QStringLiteral("33"));
  for (const auto& s : steps) {
    QTest::keyClick(players, s.key);
    QCOMPARE(players->currentText(), QString::fromLatin1(s.players));
    QCOMPARE(honor->text(), QString::fromLatin1(s.honor));
  }
  // The number already shown, chosen again, leaves a pool set by hand.
  honor->setText("33");
  // Sends the signal a person's choice would, for the entry already shown.
  emit players->activated(players->currentIndex());
  QCOMPARE(honor->text(), QStringLiteral("33"));
  // Two players: the rows of the seats not in play take nothing.
  for (int seat = 1; seat < 4; ++seat) {
    QCOMPARE(
        t.window->findChild<QLineEdit*>(QStringLiteral("seatNameEdit_%1").arg(seat))->isEnabled(),
        seat < 2);
    QCOMPARE(
        t.window->findChild<QComboBox*>(QStringLiteral("seatLevelBox_%1").arg(seat))->isEnabled(),
        seat < 2);
  }
  // A pool of 0 and a name past its length are refused with a word.
  auto* note = t.window->findChild<QLabel*>("settingsNote");
  honor->clear();
  // A typed "0" is refused, leaving the box empty, and the note tells the range.
  QTest::keyClicks(honor, "0");
  QCOMPARE(honor->text(), QString());
  QVERIFY(note->isVisible());
  QVERIFY(note->text().contains(QLatin1String("from 1 to 32767")));
  auto* name = t.window->findChild<QLineEdit*>("seatNameEdit_0");
  name->clear();
  // Only 20 of the 25 letters are kept.
  QTest::keyClicks(name, QString(25, QLatin1Char('x')));
  QCOMPARE(name->text().size(), 20);
  QVERIFY(note->text().contains(QLatin1String("up to 20 characters")));

  // Letters typed into the dialog are not the board's keys.
  const int pool = t.game().honor_pool;
  t.game().honor_pool = 7;
  QTest::keyClicks(t.window->findChild<QLineEdit*>("seatNameEdit_1"), "N");
  QCOMPARE(t.game().honor_pool, 7);
  t.game().honor_pool = static_cast<std::int16_t>(pool);
}

void InputTest::saving_writes_the_file_and_deals_a_new_game() {
  BoardFixture t;
  QVERIFY(t.start(1));
  t.find<QAction>("settingsAction")->trigger();
  // Set low so that the 90 saved shows a new game was dealt.
  t.game().honor_pool = 5;
  t.click("saveButton");
  QFile file(t.data.filePath("settings.txt"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  // One value per CRLF line: " 2 " first, then the player count, the honor, the four seat names
  // and a padded 0 last.
  QCOMPARE(file.readAll(),
           QByteArray(" 2 \r\n4\r\n90\r\nHuman\r\nRed\r\nYellow\r\nGreen\r\n 0 \r\n"));
  file.close();
  // Saving closes the dialog.
  QVERIFY(!t.window->findChild<QWidget*>("settingsDialog")->isVisible());
  QCOMPARE(t.game().honor_pool, 90);

  // A name with a comma is one name, in the game and in the file read back.
  t.find<QAction>("settingsAction")->trigger();
  auto* name = t.window->findChild<QLineEdit*>("seatNameEdit_1");
  name->clear();
  // A comma and quotes in one name.
  QTest::keyClicks(name, "Smith, \"Jo\"");
  t.click("saveButton");
  QCOMPARE(QString::fromStdString(t.game().player_names[1]), QStringLiteral("Smith, \"Jo\""));
  // Seat 2 keeps its own name, so the comma did not split seat 1's name in two.
  QCOMPARE(QString::fromStdString(t.game().player_names[2]), QStringLiteral("Yellow"));
  // A second dialog reads the file just written from the same data folder.
  SettingsDialog again(t.data.path().toStdString(), nullptr);
  QCOMPARE(again.values().names[1], std::string("Smith, \"Jo\""));
  QCOMPARE(again.values().names[2], std::string("Yellow"));
}

// Columns: the file's bytes and the players, honor, seat 1 name and sorting each is expected to
// give.
void InputTest::settings_file_read_at_start_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("players");
  QTest::addColumn<QString>("honor");
  QTest::addColumn<QString>("name1");
  QTest::addColumn<bool>("sort");
  // A file whose first line is 1 is not read at all: every value stays at its default of 4, 90,
  // Red and no sorting.
  QTest::newRow("version 1 ignored")
      << QByteArray(" 1 \r\n2\r\n60\r\nA\r\nB\r\nC\r\nD\r\n 1 \r\n") << "4"
      << "90"
      << "Red" << false;
  // Every field read, the name with its comma whole, and the last line's 1 turning sorting on.
  QTest::newRow("full") << QByteArray(" 2 \r\n3\r\n40\r\nA\r\nB, C\r\nD\r\nE\r\n 1 \r\n") << "3"
                        << "40"
                        << "B, C" << true;
  // The values present are taken, the rest keep their defaults.
  QTest::newRow("short") << QByteArray(" 2 \r\n2\r\n") << "2"
                         << "90"
                         << "Red" << false;
  // A player count of 9 and an honor of "many" are each refused, yet the name on its own line is
  // still taken.
  QTest::newRow("damaged") << QByteArray(" 2 \r\n9\r\nmany\r\nA\r\nB\r\n") << "4"
                           << "90"
                           << "B" << false;
}

void InputTest::settings_file_read_at_start() {
  QFETCH(QByteArray, file);
  QFETCH(QString, players);
  QFETCH(QString, honor);
  QFETCH(QString, name1);
  QFETCH(bool, sort);
  BoardFixture t;
  QFile f(t.data.filePath("settings.txt"));
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(file);
  f.close();
  // Built on the data folder, the dialog reads settings.txt from it.
  SettingsDialog d(t.data.path().toStdString(), nullptr);
  const Settings s = d.values();
  QCOMPARE(QString::fromStdString(s.number_of_players), players);
  QCOMPARE(QString::fromStdString(s.honor), honor);
  QCOMPARE(QString::fromStdString(s.names[1]), name1);
  QCOMPARE(s.sort_center, sort);
}

void InputTest::honor_box_takes_whole_numbers_only() {
  // A folder that does not exist, so no file is read and the defaults hold.
  SettingsDialog d(QDir::tempPath().toStdString() + "/no-such-zarnith-folder", nullptr);
  auto* honor = d.findChild<QLineEdit*>("honorEdit");
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"-5", "5"}, {"12a", "12"}, {"0", ""}, {"99999", "9999"}, {"32767", "32767"}};
  for (const auto& c : cases) {
    honor->clear();
    QTest::keyClicks(honor, c.typed);
    QCOMPARE(honor->text(), QString::fromLatin1(c.kept));
  }
  honor->clear();
  // An emptied box gives the default honor of 90.
  QCOMPARE(d.values().honor, std::string("90"));
}

void InputTest::a_settings_file_that_cannot_be_written_is_reported() {
  BoardFixture t;
  QVERIFY(t.start(1));
  // A folder named like the settings file, so writing the file fails.
  QVERIFY(QDir(t.data.path()).mkdir("settings.txt"));
  t.find<QAction>("settingsAction")->trigger();
  t.click("saveButton");
  // Exactly one box, telling the settings were not saved.
  QCOMPARE(t.dialogs.messages.size(), 1);
  QVERIFY(t.dialogs.messages[0].contains("could not be saved"));
  // The game goes on, in whichever mode the new deal leaves.
  QCOMPARE(
      t.game().action_mode == ActionMode::action || t.game().action_mode == ActionMode::waiting,
      true);
}

void InputTest::closing_the_dialog_forgets_unsaved_edits() {
  BoardFixture t;
  QVERIFY(t.start(1));
  t.find<QAction>("settingsAction")->trigger();
  auto* name = t.window->findChild<QLineEdit*>("seatNameEdit_0");
  name->clear();
  QTest::keyClicks(name, "Unsaved");
  // Until the dialog is closed, a new game uses what it holds.
  QTest::keyClick(t.window.get(), Qt::Key_N);
  QCOMPARE(t.game().player_names[0], std::string("Unsaved"));

  // The dialog is deleted later, so posted deletions are run before the settings are read.
  t.window->findChild<QWidget*>("settingsDialog")->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(t.window->settings().names[0], std::string("Human"));
}

void InputTest::redo_belongs_to_the_game_on_the_board() {
  BoardFixture t;
  QVERIFY(start_in(t, "action"));
  Game& g = t.game();
  // Starting a game writes save.txt to the data folder.
  QVERIFY(QFile::exists(t.data.filePath("save.txt")));
  // R right after a new game restarts that game's first turn, not the last
  // turn of the game before it.
  QTest::keyClick(t.window.get(), Qt::Key_D);
  QTest::keyClick(t.window.get(), Qt::Key_Space);
  QTest::keyClick(t.window.get(), Qt::Key_N);
  const QList<int> hand = cards_of(g.hand[0]);
  // Two center slots stand for the new game's center row.
  const QList<int> center{g.center_row[0], g.center_row[5]};
  const int first = g.current_player;
  // Only the person's seat is clicked; when the computer leads, R is pressed with nothing played.
  if (first == 0) t.click("handCard_0");
  QTest::keyClick(t.window.get(), Qt::Key_R);
  // R raises no box.
  QCOMPARE(t.dialogs.messages, QStringList{});
  QCOMPARE(g.current_player, first);
  QCOMPARE(cards_of(g.hand[0]), hand);
  QCOMPARE((QList<int>{g.center_row[0], g.center_row[5]}), center);
}

void InputTest::refused_clicks_say_why_in_the_status_line() {
  BoardFixture t;
  QVERIFY(start_in(t, "action"));
  Game& g = t.game();
  // Two Runes, fewer than the card's cost.
  g.turn_runes = 2;
  g.center_row[1] = cards::fiendbane;
  // The picture is set too, so the click lands on Fiendbane.
  t.window->view().set_image(ImageZone::center, 1, cards::fiendbane);
  t.click("centerCard_1");
  // The line names the card, its cost and the Runes in hand.
  QCOMPARE(t.window->status(), QStringLiteral("Fiendbane costs 4 Runes; you have 2."));
  // The card stays in the center row, not bought.
  QCOMPARE(g.center_row[1], cards::fiendbane);
  // Said on the board, never in a box that waits for a click.
  QCOMPARE(t.dialogs.messages, QStringList{});
  QVERIFY(t.window->findChild<QWidget*>("statusLine")->isVisible());

  // Herald of Ruin holds its place in a center banish.
  g.center_row[2] = cards::herald_of_ruin;
  t.window->view().set_image(ImageZone::center, 2, cards::herald_of_ruin);
  // A center banish, so the click asks for Herald of Ruin to be banished.
  g.action_mode = ActionMode::banish_center;
  t.click("centerCard_2");
  QCOMPARE(t.window->status(), QStringLiteral("Herald of Ruin cannot be banished."));
  // A click that acts clears the line, and so does the end of the turn.
  g.action_mode = ActionMode::action;
  // A card played from hand is a click that acts.
  t.click("handCard_0");
  QCOMPARE(t.window->status(), QString());
  // Still short of Runes, so the refusal comes back.
  t.click("centerCard_1");
  QVERIFY(!t.window->status().isEmpty());
  // Ending the turn clears the line again.
  QTest::keyClick(t.window.get(), Qt::Key_D);
  QCOMPARE(t.window->status(), QString());
}

// No rule asks: a question waits in the game, and the window puts it in a box
// and carries the answer out within the click that raised it.
void InputTest::the_rules_questions_are_asked_in_a_box_and_answered() {
  BoardFixture t;
  QVERIFY(start_in(t, "action"));
  Game& g = t.game();
  set_pile(g.hand[0], {cards::cogwright_acolyte});
  set_pile(g.constructs[0], {cards::elderbark_rod});
  // Marks the Rod's power as already taken this turn.
  g.construct_used[0][0] = kRodPowerTaken;
  g.turn_runes = 2;
  g.turn_power = 0;
  zarnith::refresh_lists(g);
  // The one answer waiting is No.
  t.dialogs.answers = {false};
  t.click("handCard_0");
  // One question, asked within the click on the Acolyte.
  QCOMPARE(t.dialogs.questions,
           QStringList{"Would you like to gain 1 Power? (Choosing 'No' will add 1 Rune)"});
  QCOMPARE(g.action_mode, ActionMode::action);
  // No adds one Rune to the two held, giving 3, and no Power.
  QCOMPARE(g.turn_runes, 3);
  QCOMPARE(g.turn_power, 0);

  // The Rod's trade wants 4 Runes: the click is refused on the status line,
  // with no box and no line in the log.
  const QString log = t.find<QPlainTextEdit>("logView")->toPlainText();
  // Three Runes, short of the four the Rod's trade wants.
  t.click("constructCard_0");
  QCOMPARE(t.window->status(),
           QStringLiteral("You do not have enough Runes to activate this Construct."));
  QCOMPARE(t.dialogs.messages, QStringList{});
  QCOMPARE(t.find<QPlainTextEdit>("logView")->toPlainText(), log);
  // No second question was asked.
  QCOMPARE(t.dialogs.questions.size(), 1);
}

void InputTest::the_viewer_opens_beside_the_board_and_closes() {
  BoardFixture t;
  QVERIFY(start_in(t, "action"));
  // Placed at the screen's corner, so a viewer opened beside it has to fit on the screen.
  t.window->move(0, 0);
  t.click("seatDiscard_1");
  auto* viewer = t.window->findChild<PileViewer*>(kViewer);
  QVERIFY(viewer->isVisible());
  const QRect screen = t.window->screen()->availableGeometry();
  // The whole frame must lie inside the screen's free area; on failure its place and size are
  // printed.
  QVERIFY2(screen.contains(viewer->frameGeometry()), qPrintable(QStringLiteral("viewer %1,%2 %3x%4")
                                                                    .arg(viewer->x())
                                                                    .arg(viewer->y())
                                                                    .arg(viewer->width())
                                                                    .arg(viewer->height())));
  // Esc closes the viewer.
  QTest::keyClick(viewer, Qt::Key_Escape);
  QVERIFY(!viewer->isVisible());

  // A new game closes a pile of the old one.
  t.click("seatDiscard_1");
  QVERIFY(viewer->isVisible());
  // The new game closes the viewer opened on the old game's pile.
  QTest::keyClick(t.window.get(), Qt::Key_N);
  QVERIFY(!viewer->isVisible());
}

void InputTest::the_settings_dialog_shows_its_texts_whole_and_cancels() {
  BoardFixture t;
  QVERIFY(t.start(1));
  t.find<QAction>("settingsAction")->trigger();
  auto* dialog = t.window->findChild<QWidget*>("settingsDialog");
  // Waits until the dialog is shown, so every widget has its laid-out size.
  QVERIFY(QTest::qWaitForWindowExposed(dialog));
  // Each button and check box is at least as wide as its size hint, and each label's text fits its
  // width.
  for (const QPushButton* b : dialog->findChildren<QPushButton*>()) {
    QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
  }
  for (const QLabel* l : dialog->findChildren<QLabel*>()) {
    QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
  }
  for (const QCheckBox* c : dialog->findChildren<QCheckBox*>()) {
    QVERIFY2(c->width() >= c->sizeHint().width(), qPrintable(c->text()));
  }
  QCOMPARE(t.find<QPushButton>("saveButton")->text(),
           QStringLiteral("Save Changes and Start New Game"));

  // Cancel forgets the edits and writes nothing.
  auto* name = t.window->findChild<QLineEdit*>("seatNameEdit_0");
  // Set directly rather than typed.
  name->setText("Unsaved");
  t.click("cancelButton");
  // Cancel's dialog is deleted later; posted deletions run before anything is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Nothing was written to the data folder.
  QVERIFY(!QFile::exists(t.data.filePath("settings.txt")));
  QCOMPARE(t.window->settings().names[0], std::string("Human"));
}

void InputTest::names_the_board_cannot_show_are_refused() {
  BoardFixture t;
  QVERIFY(t.start(1));
  t.find<QAction>("settingsAction")->trigger();
  auto* red = t.window->findChild<QLineEdit*>("seatNameEdit_1");
  auto* human = t.window->findChild<QLineEdit*>("seatNameEdit_0");
  red->clear();
  // Thirty letters typed, twenty kept.
  QTest::keyClicks(red, QString(30, QChar('r')));
  QCOMPARE(red->text(), QString(20, QChar('r')));
  human->clear();
  // A name of spaces only.
  QTest::keyClicks(human, "   ");
  t.click("saveButton");
  // An empty name plays under the seat's own.
  QCOMPARE(t.game().player_names[0], std::string("Human"));
  QCOMPARE(t.game().player_names[1], std::string(20, 'r'));
  // No line of the log starts with a space.
  QVERIFY(!t.find<QPlainTextEdit>("logView")->toPlainText().contains("\n "));
}

// Makes a full QApplication, since these cases show windows and dialogs.
QTEST_MAIN(InputTest)
#include "input_test.moc"
