// Keyboard play on the real board: the ring's areas and keys, Enter and Esc,
// the menus' keys, what a screen reader reads, and a whole game played from
// the deal to its end with key events alone.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <vector>

#include "board_fixture.h"
#include "engine/display.h"
#include "engine/monsters.h"
#include "engine/refusals.h"
#include "engine/statistics.h"
#include "ui/accessible_names.h"
#include "ui/board_focus.h"
#include "ui/board_help.h"
#include "ui/game_keeper.h"
#include "ui/record_keeper.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

using Area = BoardFocus::Area;

Settings two_players(const char* honor = "60") {
  Settings s;
  s.number_of_players = "2";
  s.honor = honor;
  return s;
}

void set_pile(Pile& p, std::initializer_list<CardId> cards) {
  pile_clear(p);
  for (CardId c : cards) pile_append(p, c);
}

bool is_choice(ActionMode m) {
  return m != ActionMode::action && m != ActionMode::waiting && m != ActionMode::review;
}

QString accessible_name(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a != nullptr ? a->text(QAccessible::Name) : QString();
}

// Where a key goes: the open menu, else the focused control, else the
// window that has the keys.
QWidget* key_target() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* focused = QApplication::focusWidget()) return focused;
  return QApplication::activeWindow();
}

void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
  QTest::keyClick(key_target(), k, m);
}

// A key for the modal dialog about to open: its exec() holds the caller
// until the dialog is answered.
void press_when_modal(Qt::Key k) {
  auto* poll = new QTimer;
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, [poll, k] {
    if (QApplication::activeModalWidget() == nullptr) return;
    poll->stop();
    poll->deleteLater();
    press(k);
  });
  poll->start();
}

// Tab goes round the window's controls and comes back, each control once:
// none holds it, not even a table walking its cells.
bool tab_comes_round(QWidget* window) {
  QWidget* first = QApplication::focusWidget();
  if (first == nullptr || first->window() != window) return false;
  int stops = (window->focusPolicy() & Qt::TabFocus) != 0 ? 1 : 0;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0) ++stops;
  }
  for (int i = 0; i < stops; ++i) {
    press(Qt::Key_Tab);
    if (QApplication::focusWidget() == first) return true;
  }
  return false;
}

// Keys only: the person's hand through the ring, the offers one by one,
// every choice answered where the ring starts for it.
class KeyPlayer {
 public:
  explicit KeyPlayer(BoardFixture& t) : t_(t), focus_(t.window->focus()) {}

  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(t_.window.get(), k, m);
  }

  bool tab_to(Area area) {
    for (int i = 0; i < 12 && focus_.area() != area; ++i) key(Qt::Key_Tab);
    return focus_.area() == area;
  }

  bool persons_action() const {
    const Game& g = t_.game();
    return g.action_mode == ActionMode::action && is_human(g, g.current_player);
  }

  // Enter on each item in turn from where the ring starts; then Esc.
  bool answer_choice() {
    if (is_choice(t_.game().action_mode)) ++choices;
    for (int i = 0; i < 30 && is_choice(t_.game().action_mode); ++i) {
      key(Qt::Key_Return);
      if (is_choice(t_.game().action_mode)) key(Qt::Key_Right);
    }
    if (is_choice(t_.game().action_mode)) key(Qt::Key_Escape);
    return !is_choice(t_.game().action_mode);
  }

  bool play_turn() {
    for (int tries = 0; tries < 20 && persons_action() && !t_.game().hand[0].empty(); ++tries) {
      if (!tab_to(Area::hand)) break;
      key(Qt::Key_Home);
      key(Qt::Key_Return);
      if (!answer_choice()) return false;
    }
    // Constructs that need no decision, with the key that always did it.
    if (persons_action()) key(Qt::Key_A);
    for (int k = 0; k <= kStockImpSlot && persons_action(); ++k) {
      const bool center = k < kCenterRowSlots;
      if (!tab_to(center ? Area::center : Area::stock)) continue;
      key(Qt::Key_Home);
      for (int r = 0; r < (center ? k : k - kCenterRowSlots); ++r) key(Qt::Key_Right);
      key(Qt::Key_Return);
      if (!answer_choice()) return false;
    }
    if (persons_action()) {
      if (!tab_to(Area::buttons)) return false;
      key(Qt::Key_Home);
      if (focus_.current() != t_.window->view().done_button()) return false;
      key(Qt::Key_Return);
    }
    return true;
  }

  // How many choices were put to the person and answered.
  int choices = 0;

 private:
  BoardFixture& t_;
  BoardFocus& focus_;
};

}  // namespace

// How a case opens its dialog, by keys.
using DialogOpener = std::function<void(zarnith::ui::test::BoardFixture&)>;
Q_DECLARE_METATYPE(DialogOpener)

class KeyboardTest : public QObject {
  Q_OBJECT
 private slots:
  void the_ring_starts_in_the_hand_and_keys_move_it();
  void escape_declines_what_may_be_declined();
  void a_choice_of_offers_starts_on_one_the_rules_take();
  void menus_open_from_the_keyboard();
  void the_board_scales_by_keys_and_the_ring_follows();
  void every_dialog_opens_by_keys_and_esc_closes_it_data();
  void every_dialog_opens_by_keys_and_esc_closes_it();
  void the_ring_hides_no_heading();
  void cards_counters_and_buttons_are_named();
  void a_whole_game_by_keys_alone();
  void a_box_is_not_closed_by_a_space_meant_for_continue();
  void abandoning_a_game_takes_a_deliberate_yes();
  void a_question_box_hides_the_ring_while_it_is_open();
  void the_screen_reader_hears_only_what_changes();
  void a_construct_that_works_by_itself_is_never_used();
};

void KeyboardTest::the_ring_starts_in_the_hand_and_keys_move_it() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  BoardFocus& focus = t.window->focus();
  KeyPlayer keys(t);
  QCOMPARE(focus.area(), Area::hand);
  QCOMPARE(focus.current(), t.find("handCard_0"));
  // Round the card as the window opens, before any key.
  QVERIFY(t.shown("focusRing"));
  QVERIFY(t.find("focusRing")
              ->geometry()
              .contains(t.find("handCard_0")->mapTo(t.window.get(), QPoint(2, 2))));
  keys.key(Qt::Key_Right);
  QCOMPARE(focus.current(), t.find("handCard_1"));
  // Left from the first goes round to the last.
  keys.key(Qt::Key_Left);
  keys.key(Qt::Key_Left);
  QCOMPARE(focus.current(), t.find("handCard_4"));
  // No played cards and no constructs yet: Tab goes on to the center row.
  keys.key(Qt::Key_Tab);
  QCOMPARE(focus.area(), Area::center);
  keys.key(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(focus.area(), Area::hand);
  keys.key(Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(focus.area(), Area::log);

  // Enter plays the card in the ring, as its click does.
  QVERIFY(keys.tab_to(Area::hand));
  keys.key(Qt::Key_Home);
  const int hand = t.game().hand[0].size();
  const int played = t.game().played[0].size();
  keys.key(Qt::Key_Return);
  QCOMPARE(t.game().hand[0].size(), hand - 1);
  QCOMPARE(t.game().played[0].size(), played + 1);
  QCOMPARE(focus.area(), Area::hand);

  // Esc with nothing to decline leaves the game as it was.
  keys.key(Qt::Key_Escape);
  QCOMPARE(t.game().action_mode, ActionMode::action);
  QCOMPARE(t.game().hand[0].size(), hand - 1);
}

void KeyboardTest::escape_declines_what_may_be_declined() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  Game& g = t.game();
  KeyPlayer keys(t);
  // A banish from the center row may be declined: the ring starts on the
  // row, and Esc is its "Don't banish anything".
  prompt_center_banish(g);
  t.window->focus().board_changed();
  QCOMPARE(g.action_mode, ActionMode::banish_center);
  QCOMPARE(t.window->focus().area(), Area::center);
  keys.key(Qt::Key_Escape);
  QCOMPARE(g.action_mode, ActionMode::action);
  // One from the hand may not: Esc says so and leaves the choice waiting.
  g.action_mode = ActionMode::banish_hand;
  keys.key(Qt::Key_Escape);
  QCOMPARE(g.action_mode, ActionMode::banish_hand);
  QVERIFY(t.window->status().contains("cannot be declined"));
  QCOMPARE(accessible_name(t.window->statusBar()), t.window->status());
}

// The ring starts a choice from the center row or the stock on a card the
// rules would take, wherever it lies: with monsters all along the center
// row, a free Hero is one of the stock's.
void KeyboardTest::a_choice_of_offers_starts_on_one_the_rules_take() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  Game& g = t.game();
  for (int slot = 0; slot < kCenterRowSlots; ++slot) {
    g.center_row[static_cast<std::size_t>(slot)] = cards::wailing_wisp;
  }
  zarnith::refresh_lists(g);
  g.choice_limit = 3;  // as Grovekeepers asks
  BoardFocus& focus = t.window->focus();
  for (ActionMode m : {ActionMode::free_hero, ActionMode::free_monster, ActionMode::banish_center,
                       ActionMode::herald_of_ruin}) {
    g.action_mode = ActionMode::action;
    focus.board_changed();
    g.action_mode = m;
    focus.board_changed();
    std::vector<int> taken;
    for (int slot = 0; slot <= kStockImpSlot; ++slot) {
      QWidget* box = t.window->view().offer_box(slot);
      if (box->isVisibleTo(t.window.get()) && center_click_refusal(g, slot).empty()) {
        taken.push_back(slot);
      }
    }
    if (m == ActionMode::free_hero)
      QCOMPARE(taken, (std::vector<int>{kStockRuneweaverSlot, kStockRuneweaverSlot + 1}));
    if (taken.empty()) continue;
    QCOMPARE(focus.current(), static_cast<QWidget*>(t.window->view().offer_box(taken.front())));
  }
}

void KeyboardTest::menus_open_from_the_keyboard() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* menu;
  } cases[] = {{Qt::Key_F10, Qt::NoModifier, "fileMenu"},
               {Qt::Key_F, Qt::AltModifier, "fileMenu"},
               {Qt::Key_E, Qt::AltModifier, "editMenu"},
               {Qt::Key_H, Qt::AltModifier, "helpMenu"}};
  for (const auto& c : cases) {
    QTest::keyClick(t.window.get(), c.key, c.modifiers);
    QTRY_VERIFY2(QApplication::activePopupWidget() != nullptr, c.menu);
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString::fromLatin1(c.menu));
    QApplication::activePopupWidget()->close();
  }
  // Alt+H opens the menu: it asks for no hint.
  QVERIFY(!t.window->help().hint_pending());

  // In the menus the arrows are the menus' own: they walk the menu bar and
  // an open menu, and leave the ring where it was.
  BoardFocus& focus = t.window->focus();
  QWidget* ring_on = focus.current();
  const auto open_menu = [] {
    QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr ? popup->objectName() : QString();
  };
  QTest::keyClick(t.window.get(), Qt::Key_F10);
  QTRY_COMPARE(open_menu(), QStringLiteral("fileMenu"));
  const struct {
    Qt::Key key;
    const char* menu;
  } walk[] = {{Qt::Key_Right, "editMenu"},
              {Qt::Key_Right, "viewMenu"},
              {Qt::Key_Right, "helpMenu"},
              {Qt::Key_Left, "viewMenu"},
              {Qt::Key_Down, "viewMenu"}};
  for (const auto& step : walk) {
    press(step.key);
    QTRY_COMPARE(open_menu(), QString::fromLatin1(step.menu));
    QCOMPARE(focus.current(), ring_on);
  }
  // Down went to an entry of the open menu, not to the ring.
  QVERIFY(static_cast<QMenu*>(QApplication::activePopupWidget())->activeAction() != nullptr);
  press(Qt::Key_Left);
  QTRY_COMPARE(open_menu(), QStringLiteral("editMenu"));
  QCOMPARE(focus.current(), ring_on);
  press(Qt::Key_Escape);
  press(Qt::Key_Escape);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  // Back on the board, the arrows move the ring again.
  press(Qt::Key_Right);
  QVERIFY(focus.current() != ring_on);
}

void KeyboardTest::the_board_scales_by_keys_and_the_ring_follows() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  QWidget* board = &t.window->canvas();
  QWidget* ring = t.find("focusRing");
  const auto ring_on_card = [&] {
    QWidget* card = t.window->focus().current();
    return ring->geometry().contains(card->mapTo(t.window.get(), QPoint(2, 2)));
  };
  // The new width, once the ring is on its card again; -1 if never.
  const auto press_ctrl = [&](Qt::Key k, int width) {
    QTest::keyClick(t.window.get(), k, Qt::ControlModifier);
    const bool done = QTest::qWaitFor([&] { return board->width() != width && ring_on_card(); });
    return done ? board->width() : -1;
  };
  // ctest gives this test a screen that holds the board at 100 %, where the
  // board starts: the usual size that Ctrl+0 goes back to.
  const QSize room = t.window->screen()->availableSize();
  if (room.width() < 1200 || room.height() < 1000) QSKIP("the screen cannot hold a larger board");
  const int usual = board->width();
  enum class Size { smaller, larger, usual_size };
  const struct {
    Qt::Key key;
    Size expected;
  } steps[] = {{Qt::Key_Minus, Size::smaller},
               {Qt::Key_Plus, Size::larger},
               {Qt::Key_Minus, Size::smaller},
               {Qt::Key_0, Size::usual_size}};
  int width = usual;
  for (const auto& step : steps) {
    const int now = press_ctrl(step.key, width);
    QVERIFY2(now > 0, qPrintable(QKeySequence(step.key).toString()));
    QCOMPARE(now < width, step.expected == Size::smaller);
    if (step.expected == Size::usual_size) QCOMPARE(now, usual);
    width = now;
  }
}

// Each dialog opens from the keyboard, takes the keys at once, lets Tab go
// round its controls, and closes with Esc, giving the keys back to the board.
void KeyboardTest::every_dialog_opens_by_keys_and_esc_closes_it_data() {
  QTest::addColumn<DialogOpener>("open");
  QTest::addColumn<QString>("window");
  QTest::addColumn<bool>("own_tab");
  const auto menu = [](Qt::Key menu_key, Qt::Key entry) {
    return DialogOpener([=](BoardFixture&) {
      press(menu_key, Qt::AltModifier);
      press(entry);
    });
  };
  QTest::newRow("Settings") << menu(Qt::Key_F, Qt::Key_S) << "settingsDialog" << true;
  // With a game in its tables, whose cells Tab must not walk.
  QTest::newRow("Statistics") << DialogOpener([=](BoardFixture& t) {
    std::string why;
    const std::filesystem::path file =
        std::filesystem::path(t.data.path().toStdString()) / kStatisticsFileName;
    QVERIFY(append_statistics(file, game_result(t.game(), 60, "2026-01-01 00:00"), why));
    menu(Qt::Key_F, Qt::Key_T)(t);
  }) << "statisticsDialog" << true;
  QTest::newRow("How to Play") << menu(Qt::Key_H, Qt::Key_P) << "howToPlay" << true;
  QTest::newRow("Why?") << menu(Qt::Key_H, Qt::Key_W) << "whyPanel" << true;
  // Tab in the pile viewer goes on to the board's next area.
  QTest::newRow("pile viewer") << DialogOpener([](BoardFixture& t) {
    KeyPlayer(t).tab_to(Area::piles);
    press(Qt::Key_Return);
  }) << "pileViewer" << false;
  QTest::newRow("replay viewer") << DialogOpener([](BoardFixture& t) {
    // A record kept as a finished game's is, for the Replays list.
    RecordKeeper& records = t.window->input().records();
    records.keep_now();
    std::filesystem::copy_file(records.folder() / kCurrentRecordName,
                               records.folder() / "2026-01-01_00-00-00.txt");
    press(Qt::Key_F, Qt::AltModifier);
    press_when_modal(Qt::Key_Return);
    press(Qt::Key_R);
  }) << "replayViewer" << true;
}

void KeyboardTest::every_dialog_opens_by_keys_and_esc_closes_it() {
  QFETCH(DialogOpener, open);
  QFETCH(QString, window);
  QFETCH(bool, own_tab);
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  t.window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
  open(t);
  QTRY_VERIFY(QApplication::activeWindow() != nullptr &&
              QApplication::activeWindow()->objectName() == window);
  const QPointer<QWidget> opened = QApplication::activeWindow();
  if (own_tab) QVERIFY(tab_comes_round(opened));
  press(Qt::Key_Escape);
  QTRY_VERIFY(opened.isNull() || !opened->isVisible());
  // No other window keeps the keys: a window manager gives them back to the
  // board (the offscreen platform gives them to no window).
  QWidget* active = QApplication::activeWindow();
  QVERIFY(active == nullptr || active == t.window.get());
  // Back from a pile, the ring is on the number that opened it.
  if (window == "pileViewer") QCOMPARE(t.window->focus().area(), Area::piles);
}

// The ring round a pile number of the scoreboard's top row leaves the
// headings above it as they were: it hides no letter.
void KeyboardTest::the_ring_hides_no_heading() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  QWidget* board = t.window.get();
  std::vector<QRect> headings;
  for (int c = 0; c < 5; ++c) {
    auto* heading = t.find<QLabel>(QStringLiteral("scoreHeading_%1").arg(c));
    const QRect text = heading->fontMetrics().boundingRect(
        heading->contentsRect(), static_cast<int>(heading->alignment()), heading->text());
    headings.emplace_back(heading->mapTo(board, text.topLeft()), text.size());
  }
  const auto look = [&] {
    std::vector<QImage> out;
    for (const QRect& r : headings) out.push_back(board->grab(r).toImage());
    return out;
  };
  const std::vector<QImage> bare = look();  // the ring is on the hand
  KeyPlayer keys(t);
  QVERIFY(keys.tab_to(Area::piles));
  int top_row = 0;
  for (; t.window->focus().current()->objectName().endsWith("_0"); ++top_row) {
    QVERIFY2(look() == bare, qPrintable(t.window->focus().current()->objectName()));
    keys.key(Qt::Key_Right);
  }
  QVERIFY(top_row >= 2);
}

void KeyboardTest::cards_counters_and_buttons_are_named() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  const Game& g = t.game();
  const QString first = QString::fromUtf8(card_name_at(g.hand[0][0]).data());
  QCOMPARE(accessible_name(t.find("handCard_0")), first + ", your hand, 1 of 5");
  QAccessibleInterface* card = QAccessible::queryAccessibleInterface(t.find("handCard_0"));
  QCOMPARE(card->role(), QAccessible::Button);
  QVERIFY(!card->text(QAccessible::Description).isEmpty());
  QVERIFY(accessible_name(t.find("centerCard_0")).contains(", center row, "));
  QVERIFY(accessible_name(t.find("stockCard_0")).startsWith("Runeweaver, stock, costs"));
  // A monster's price is the Power that defeats it.
  QCOMPARE(accessible_name(t.find("stockCard_2")),
           QStringLiteral("Grave Imp, stock, defeat with 2 Power"));
  QCOMPARE(accessible_name(t.find("honorPoolLabel")),
           QStringLiteral("Honor remaining: %1").arg(g.honor_pool));
  QVERIFY(accessible_name(t.find("seatName_0")).endsWith(", playing now"));
  QVERIFY(accessible_name(t.find("seatHonor_1")).endsWith(": Honor 0"));
  QCOMPARE(accessible_name(t.find("continueButton")), QStringLiteral("Continue"));
  QCOMPARE(accessible_name(t.find("doneButton")), QStringLiteral("Done"));
  // A press from the screen reader is a click.
  const int hand = g.hand[0].size();
  card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(g.hand[0].size(), hand - 1);
}

void KeyboardTest::a_whole_game_by_keys_alone() {
  BoardFixture t;
  const Settings s = two_players("20");
  QVERIFY(t.start(seed_where_first(0, s), s));
  KeyPlayer keys(t);
  Game& g = t.game();
  // The ring never goes to the log here: the focus never falls on it on
  // the way (a screen reader would say "Game log" each time).
  int on_log = 0;
  QWidget* log = t.find("logView");
  QObject::connect(qApp, &QApplication::focusChanged, t.window.get(),
                   [&](QWidget*, QWidget* now) { on_log += now == log ? 1 : 0; });
  int turns = 0;
  for (; g.action_mode != ActionMode::review && turns < 400; ++turns) {
    if (g.action_mode == ActionMode::waiting) {
      // The ring waits on Continue at the end of a computer turn.
      QCOMPARE(t.window->focus().current(),
               static_cast<QWidget*>(t.window->view().continue_button()));
      keys.key(Qt::Key_Return);
    } else if (is_choice(g.action_mode)) {
      QVERIFY2(keys.answer_choice(), mode_name(g.action_mode).data());
    } else {
      QVERIFY2(keys.play_turn(), mode_name(g.action_mode).data());
    }
  }
  QCOMPARE(g.action_mode, ActionMode::review);
  QVERIFY(t.shown("endGameLabel"));
  // The game over, nobody has a last turn to come, nothing is left to use,
  // and the ring is round something the board shows.
  QVERIFY(!t.shown("lastTurnLabel"));
  set_pile(g.constructs[0], {cards::dusk_ember, cards::prism_nexus_engine});
  zarnith::refresh_lists(g);
  t.window->findChild<AccessibleNames*>()->name_all();
  QCOMPARE(accessible_name(t.find("constructCard_0")),
           QStringLiteral("Dusk Ember, your constructs, 1 of 2"));
  QCOMPARE(accessible_name(t.find("constructCard_1")),
           QStringLiteral("Prism Nexus Engine, your constructs, 2 of 2, works by itself"));
  t.window->focus().board_changed();
  QWidget* ringed = t.window->focus().current();
  QVERIFY(ringed != nullptr && ringed->isVisibleTo(t.window.get()));
  QVERIFY(t.shown("focusRing"));
  QVERIFY(t.find("focusRing")->geometry().contains(ringed->mapTo(t.window.get(), QPoint(2, 2))));
  // This deal puts choices to the person (a dozen): each answered by keys.
  QVERIFY(keys.choices > 0);
  QCOMPARE(on_log, 0);
}

namespace {

// Shows a box that keeps Space from its buttons for `quiet_ms`, gives its
// button to `press` once it is up, and closes it by Esc if it is still
// open then. Whether it was.
bool open_after(int quiet_ms, const std::function<void(QWidget*)>& press) {
  bool open = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    press(box->button(QMessageBox::Ok));
    open = box->isVisible();
    if (open) QTest::keyClick(box, Qt::Key_Escape);
  });
  BoxDialogs(quiet_ms).message(nullptr, QStringLiteral("The game cannot be kept"));
  return open;
}

}  // namespace

// Space is Continue: a box that comes up while the person presses it again
// and again is not closed by it unread. Enter answers
// it at once; Space does once it has been left alone for a moment.
void KeyboardTest::a_box_is_not_closed_by_a_space_meant_for_continue() {
  const auto space = [](QWidget* button) { QTest::keyClick(button, Qt::Key_Space); };
  QVERIFY(open_after(kSpaceQuietMs, space));
  QVERIFY(
      !open_after(kSpaceQuietMs, [](QWidget* button) { QTest::keyClick(button, Qt::Key_Return); }));
  // Each Space starts the quiet moment again.
  QVERIFY(open_after(2000, [&](QWidget* button) {
    for (int press = 0; press < 3; ++press) {
      space(button);
      QTest::qWait(1200);
    }
  }));
  QVERIFY(!open_after(100, [&](QWidget* button) {
    QTest::qWait(300);
    space(button);
  }));
}

// Enter on "Abandon the game in progress?" keeps the game: No is the
// box's default button.
void KeyboardTest::abandoning_a_game_takes_a_deliberate_yes() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  KeyPlayer(t).key(Qt::Key_Return);  // a card played: the game is under way
  KeyPlayer(t).key(Qt::Key_N);
  QCOMPARE(t.dialogs.asked_with_no_first, QStringList{QString::fromLatin1(kAbandonQuestion)});

  QString default_button;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (box->defaultButton() != nullptr) default_button = box->defaultButton()->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  QVERIFY(!BoxDialogs().ask_yes_no_default_no(nullptr, QString::fromLatin1(kAbandonQuestion)));
  QCOMPARE(default_button.remove(QLatin1Char('&')), QStringLiteral("No"));
}

// A question put in a box (Cogwright Acolyte's Power or Rune) has the keys
// while it is open: no ring stands on the board behind it, at a place the
// card just played has left. Once answered, the ring is back on the board.
void KeyboardTest::a_question_box_hides_the_ring_while_it_is_open() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  Game& g = t.game();
  set_pile(g.hand[0], {cards::cogwright_acolyte});
  zarnith::refresh_lists(g);
  t.window->focus().go_to(Area::hand, 0);
  QVERIFY(t.shown("focusRing"));
  bool ring_while_asked = true;
  t.dialogs.while_asked = [&] {
    // The box as the program shows it: modal over the board.
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kBoxTitle), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No, t.window.get());
    QTimer::singleShot(0, &box, [&] {
      ring_while_asked = t.shown("focusRing");
      box.done(QMessageBox::Yes);
    });
    box.exec();
  };
  t.dialogs.answers = {true};
  KeyPlayer(t).key(Qt::Key_Return);
  QCOMPARE(t.dialogs.questions.size(), 1);
  QCOMPARE(g.action_mode, ActionMode::action);
  QVERIFY(!ring_while_asked);
  QTRY_VERIFY(t.shown("focusRing"));
  QWidget* ringed = t.window->focus().current();
  QVERIFY(ringed != nullptr && ringed->isVisibleTo(t.window.get()));
}

// After play, no object is named by a bare number (the hidden readouts
// included), no description is markup, the level of a seat is read with
// whose it is, and the log tells its newest line with words in it. (That a
// name is told only when it changes, the check through AT-SPI hears.)
void KeyboardTest::the_screen_reader_hears_only_what_changes() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  Game& g = t.game();
  KeyPlayer keys(t);
  // Two rounds of play: the person's turn by A and D, the computer's to its
  // Continue.
  for (int round = 0; round < 2; ++round) {
    QTRY_VERIFY(keys.persons_action() || g.action_mode == ActionMode::waiting);
    if (keys.persons_action()) {
      keys.key(Qt::Key_A);
      if (keys.persons_action()) keys.key(Qt::Key_D);
      if (is_choice(g.action_mode)) QVERIFY(keys.answer_choice());
    }
    QTRY_VERIFY(g.action_mode == ActionMode::waiting || keys.persons_action());
    if (g.action_mode == ActionMode::waiting) keys.key(Qt::Key_Return);
  }
  QCOMPARE(accessible_name(t.find("seatLevel_1")),
           QString::fromStdString(g.player_names[1]) + QStringLiteral(" plays at Normal"));
  QCOMPARE(accessible_name(t.find("seatLevel_0")), QString());
  static const QRegularExpression bare_number(QStringLiteral("^\\s*[+-]?[0-9.]+\\s*$"));
  static const QRegularExpression markup(QStringLiteral("<[a-zA-Z/][^>]*>"));
  for (QWidget* w : t.window->findChildren<QWidget*>()) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // The board's own controls, shown or hidden; its dialogs are windows of
    // their own.
    if (a == nullptr || w->window() != t.window.get()) continue;
    const QString name = a->text(QAccessible::Name);
    QVERIFY2(!bare_number.match(name).hasMatch(), qPrintable(w->objectName() + ": " + name));
    const QString description = a->text(QAccessible::Description);
    QVERIFY2(!markup.match(description).hasMatch(),
             qPrintable(w->objectName() + ": " + description));
  }
  // A turn has ended: the log's newest line is a rule, its description a
  // line with words in it.
  const QString told =
      QAccessible::queryAccessibleInterface(t.find("logView"))->text(QAccessible::Description);
  QVERIFY2(told.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(told));
}

// Prism Nexus Engine works by itself: it is never used, and neither the
// board nor the screen reader says it was, autoplay or not.
void KeyboardTest::a_construct_that_works_by_itself_is_never_used() {
  BoardFixture t;
  const Settings s = two_players();
  QVERIFY(t.start(seed_where_first(0, s), s));
  Game& g = t.game();
  set_pile(g.hand[0], {cards::novice, cards::prism_nexus_engine});
  zarnith::refresh_lists(g);
  KeyPlayer(t).key(Qt::Key_A);
  QCOMPARE(g.constructs[0].size(), 1);
  QCOMPARE(t.box("constructCard_0")->tag(), cards::prism_nexus_engine);
  QCOMPARE(t.box("constructCard_0")->mark(), QStringLiteral("Auto"));
  QCOMPARE(accessible_name(t.find("constructCard_0")),
           QStringLiteral("Prism Nexus Engine, your constructs, 1 of 1, works by itself"));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
