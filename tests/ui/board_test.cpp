// The board window with a real game: start-up, the refresh, the person's
// clicks, the computer's activity area and scaling.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <algorithm>

#include "board_fixture.h"
#include "engine/display.h"
#include "engine/turn.h"
#include "ui/text.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

namespace {

Settings players(int count) {
  Settings s;
  s.number_of_players = std::to_string(count);
  return s;
}

QList<int> sorted(QList<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

QList<int> cards_in(const Pile& p) {
  QList<int> v;
  for (CardId c : p) v << c;
  return v;
}

void set_pile(Pile& p, std::initializer_list<CardId> cards) {
  pile_clear(p);
  for (CardId c : cards) pile_append(p, c);
}

}  // namespace

class BoardTest : public QObject {
  Q_OBJECT
 private slots:
  void start_up_shows_the_dealt_game();
  void a_hand_click_plays_the_card();
  void done_runs_the_computer_turn_and_continue_passes_it_on();
  void the_activity_area_places_cards_data();
  void the_activity_area_places_cards();
  void a_construct_played_and_used_stands_once();
  void resources_and_markers_follow_the_game_data();
  void resources_and_markers_follow_the_game();
  void the_turn_pointer_stands_clear_of_the_constructs();
  void an_empty_center_slot_shows_nothing();
  void sorting_reorders_the_center_row();
  void the_current_seat_is_red_on_any_turn();
  void long_piles_cascade_and_stay_clickable();
  void played_cards_show_in_the_order_played();
  void hovering_shows_the_card_in_the_detail_view();
  void the_board_scales_with_the_window();
  void text_with_carriage_returns_shows_as_lines();
  void the_result_stays_in_view_after_the_last_turn();
  void the_last_turn_line_shows_whole_once_the_pool_is_empty();
  void scoreboard_numbers_and_headings_stand_clear();
  void names_are_plain_text_and_fit_their_place();
  void the_board_fits_a_small_screen();
  void an_empty_stock_is_dimmed_and_the_preview_follows_a_purchase();
};

void BoardTest::start_up_shows_the_dealt_game() {
  const Settings three = players(3);
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, three), three));
  QCOMPARE(t.window->objectName(), QStringLiteral("boardWindow"));
  QCOMPARE(t.window->windowTitle(), QStringLiteral("Zarnith"));
  QCOMPARE(t.window->version(), QStringLiteral("0.3"));

  // Before the mouse has touched a card, the detail view shows Pikeman.
  QCOMPARE(t.box("detailCard")->tag(), cards::pikeman);

  // Five cards in hand, in card order, as the game holds them.
  const QList<int> hand = t.shown_tags("handCard");
  QCOMPARE(hand.size(), 5);
  QCOMPARE(hand, sorted(hand));
  QCOMPARE(hand, cards_in(t.game().hand[0]));
  QVERIFY(t.shown_tags("playedCard").isEmpty());
  QVERIFY(t.shown_tags("constructCard").isEmpty());

  // Six center cards, the stock with its counters.
  for (int i = 0; i < 6; ++i) {
    const QString name = QStringLiteral("centerCard_%1").arg(i);
    QVERIFY(t.shown(name));
    QCOMPARE(t.box(name)->tag(), t.game().center_row[static_cast<std::size_t>(i)]);
    QVERIFY(t.box(name)->tag() >= 0);
  }
  QCOMPARE(t.shown_tags("stockCard"),
           (QList<int>{cards::runeweaver, cards::shield_guard, cards::grave_imp}));
  QCOMPARE(t.text("runeweaverCountLabel"), QStringLiteral("30 Left"));
  QCOMPARE(t.text("guardCountLabel"), QStringLiteral("29 Left"));
  QCOMPARE(t.text("honorPoolLabel"), QStringLiteral("90"));

  // The scoreboard has rows for the three seats in play only.
  for (int r = 0; r < kScoreRows; ++r) {
    for (const char* family :
         {"seatName", "seatHand", "seatDiscard", "seatDeck", "seatConstructs", "seatHonor"}) {
      QCOMPARE(t.shown(QStringLiteral("%1_%2").arg(family).arg(r)), r < 3);
    }
  }
  QCOMPARE(t.text("seatName_1"), QStringLiteral("Red"));
  QCOMPARE(t.text("seatHand_0"), QStringLiteral("5"));
  QCOMPARE(t.text("seatDeck_2"), QStringLiteral("5"));
  QCOMPARE(t.text("lastTurnLabel"), QStringLiteral("Yellow will have the last turn."));
  // Who plays last matters once the pool is empty, and only then is it shown.
  QVERIFY(!t.shown("lastTurnLabel"));

  // The person's turn: the prompt and the Done button.
  QCOMPARE(t.text("promptLabel"), QStringLiteral("Choose a card to play / acquire / defeat"));
  QVERIFY(t.shown("doneButton"));
  QCOMPARE(t.find<QPushButton>("doneButton")->text(), QStringLiteral("Done"));
  QVERIFY(!t.shown("continueButton"));
  QVERIFY(!t.shown("activityBackdrop"));

  // Every zone was built with its 41 boxes.
  for (int z = 0; z < kZoneCount; ++z)
    QCOMPARE(t.window->view().zone_size(static_cast<Zone>(z)), 41);
  QVERIFY(t.dialogs.messages.isEmpty());
}

void BoardTest::a_hand_click_plays_the_card() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  const CardId first = t.box("handCard_0")->tag();
  t.click("handCard_0");
  QCOMPARE(t.shown_tags("playedCard"), QList<int>{first});
  QCOMPARE(t.shown_tags("handCard").size(), 4);
  QCOMPARE(t.text("runesLabel"), QString::number(card(first).runes));
  QCOMPARE(t.text("powerLabel"), QString::number(card(first).power));
  QVERIFY(t.find<QPlainTextEdit>("logView")->toPlainText().contains(
      QStringLiteral("plays %1").arg(to_qstring(card(first).name))));
}

void BoardTest::done_runs_the_computer_turn_and_continue_passes_it_on() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  t.click("doneButton");

  // Red has played its turn and waits for the person.
  QCOMPARE(g.current_player, 1);
  QCOMPARE(g.action_mode, ActionMode::waiting);
  QVERIFY(t.shown("continueButton"));
  QVERIFY(t.shown("activityBackdrop"));
  QVERIFY(t.shown("opponentPlayedCaption"));
  QVERIFY(t.shown("boughtDefeatedCaption"));
  QCOMPARE(t.text("opponentPlayedCaption"), QStringLiteral("Red Played: "));
  for (int i = 0; i < 6; ++i) QVERIFY(!t.shown(QStringLiteral("centerCard_%1").arg(i)));
  QVERIFY(!t.shown("stockCard_0"));
  QVERIFY(!t.shown("runeweaverCountLabel"));
  // Its cards are in the area: what it played, bought and defeated.
  QVERIFY(!t.shown_tags("opponentPlayedCard").isEmpty());
  QCOMPARE(sorted(t.shown_tags("opponentPlayedCard")), sorted(cards_in(g.played[1])));
  for (int c : t.shown_tags("opponentBoughtCard"))
    QVERIFY(!card(static_cast<CardId>(c)).is_monster());
  for (int c : t.shown_tags("opponentDefeatedCard"))
    QVERIFY(card(static_cast<CardId>(c)).is_monster());
  // The person's zones still show his own cards: the new hand.
  QCOMPARE(t.shown_tags("handCard"), cards_in(g.hand[0]));

  // A marked entry keeps its place in the column and says what it is, until
  // the area is reset.
  const int marked = t.shown_tags("opponentPlayedCard").size();
  t.window->view().add_ai_play(g, cards::dusk_ember, 1);
  const QString marked_box = QStringLiteral("opponentPlayedCard_%1").arg(marked);
  const TwipPoint slot = activity_place(ActivityColumn::played, marked, marked + 1);
  QCOMPARE(t.place(marked_box), slot);
  QCOMPARE(t.box(marked_box)->mark(), QStringLiteral("Used"));

  t.click("continueButton");
  QCOMPARE(g.current_player, 0);
  QCOMPARE(g.action_mode, ActionMode::action);
  QVERIFY(!t.shown("continueButton"));
  QVERIFY(!t.shown("activityBackdrop"));
  QVERIFY(!t.shown("opponentPlayedCaption"));
  QVERIFY(t.shown("centerCard_0"));
  QVERIFY(t.shown("runeweaverCountLabel"));
  for (const char* family : {"opponentPlayedCard", "opponentBoughtCard", "opponentDefeatedCard"}) {
    QVERIFY(t.shown_tags(family).isEmpty());
  }
  QCOMPARE(t.box(marked_box)->mark(), QString());
  QCOMPARE(t.text("promptLabel"), QStringLiteral("Choose a card to play / acquire / defeat"));
}

Q_DECLARE_METATYPE(zarnith::ui::TwipPoint)

void BoardTest::the_activity_area_places_cards_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("mark");
  QTest::addColumn<TwipPoint>("last");
  QTest::addColumn<QString>("tag");
  QTest::newRow("an eighth played card stays in the column")
      << "opponentPlayedCard" << 8 << 0 << TwipPoint{4200, 3280} << "";
  QTest::newRow("a construct used keeps its place and says so")
      << "opponentPlayedCard" << 2 << 1 << TwipPoint{4200, 880} << "Used";
  QTest::newRow("a card taken for nothing says so")
      << "opponentBoughtCard" << 1 << 1 << TwipPoint{8280, 480} << "Free";
  QTest::newRow("a card put on the deck does not")
      << "opponentBoughtCard" << 3 << 3 << TwipPoint{8280, 1280} << "";
  QTest::newRow("defeated monsters in their own column")
      << "opponentDefeatedCard" << 2 << 1 << TwipPoint{10800, 880} << "Free";
  QTest::newRow("a column past its 41 boxes grows and closes up")
      << "opponentDefeatedCard" << 43 << 0 << TwipPoint{10800, 480 + 42 * 67} << "";
}

void BoardTest::the_activity_area_places_cards() {
  QFETCH(QString, family);
  QFETCH(int, count);
  QFETCH(int, mark);
  QFETCH(TwipPoint, last);
  QFETCH(QString, tag);
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  g.current_player = 1;
  const CardId c = family == "opponentDefeatedCard" ? cards::grave_imp : cards::vesk;
  for (int i = 0; i < count; ++i) {
    const bool m = i == count - 1 && mark == 1;
    if (family == "opponentPlayedCard") t.window->view().add_ai_play(g, c, m);
    if (family == "opponentBoughtCard") t.window->view().add_ai_buy(g, c, m);
    if (family == "opponentDefeatedCard") t.window->view().add_ai_defeat(g, c, m);
  }
  QCOMPARE(t.shown_tags(qPrintable(family)).size(), count);
  const QString last_box = QStringLiteral("%1_%2").arg(family).arg(count - 1);
  QCOMPARE(t.place(last_box), last);
  QCOMPARE(t.box(last_box)->mark(), tag);
  // Every card of the column lies on its own place, in the order it came,
  // and each later one in front: a card's top band stays in view.
  for (int i = 1; i < count; ++i) {
    const QString box = QStringLiteral("%1_%2").arg(family).arg(i);
    const QString before = QStringLiteral("%1_%2").arg(family).arg(i - 1);
    QCOMPARE(t.place(box).left, t.place(before).left);
    QVERIFY(t.place(box).top > t.place(before).top);
    const QRect earlier = t.find(before)->geometry();
    QCOMPARE(t.window->canvas().childAt(earlier.topLeft() + QPoint(2, 2)), t.find(before));
  }
  QVERIFY(t.shown("activityBackdrop"));
  QCOMPARE(t.text("opponentPlayedCaption"), QStringLiteral("Red Played: "));
}

// A construct the computer played and then used stands once in its played
// column, the use told on its corner; one it had in play already stands as
// a use. The board still reads back every entry it was given.
void BoardTest::a_construct_played_and_used_stands_once() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  g.current_player = 1;
  BoardView& view = t.window->view();
  const std::vector<ActivityEntry> told{{cards::elderbark_rod, false}, {cards::elderbark_rod, true},
                                        {cards::novice, false},        {cards::elderbark_rod, true},
                                        {cards::dusk_ember, true},     {cards::gloomfang, false},
                                        {cards::gloomfang, false},     {cards::gloomfang, true}};
  for (const ActivityEntry& e : told) view.add_ai_play(g, e.card, e.marked);
  QCOMPARE(t.shown_tags("opponentPlayedCard"),
           (QList<int>{cards::elderbark_rod, cards::novice, cards::dusk_ember, cards::gloomfang,
                       cards::gloomfang}));
  QStringList marks;
  for (int i = 0; i < 5; ++i)
    marks << t.box(QStringLiteral("opponentPlayedCard_%1").arg(i))->mark();
  QCOMPARE(marks, (QStringList{"Used", "", "Used", "", "Used"}));
  QVERIFY(view.shown().ai_played == told);
}

void BoardTest::resources_and_markers_follow_the_game_data() {
  QTest::addColumn<int>("cog_runes");
  QTest::addColumn<int>("current");
  QTest::addColumn<bool>("over");
  QTest::addColumn<QList<int>>("used");
  QTest::addColumn<QString>("cog_caption");  // empty: hidden
  QTest::addColumn<QList<bool>>("markers");
  // What each construct says on its corner: the frame's colour is never the
  // only sign.
  QTest::addColumn<QStringList>("marks");
  QTest::newRow("no cog runes, every construct usable")
      << 0 << 0 << false << QList<int>{0, 0} << "" << QList<bool>{true, true}
      << QStringList{"", ""};
  QTest::newRow("two cog runes; a used construct loses its marker and says Used")
      << 2 << 0 << false << QList<int>{1, 0} << "+2" << QList<bool>{false, true}
      << QStringList{"Used", ""};
  QTest::newRow("a half-used construct keeps its marker")
      << 0 << 0 << false << QList<int>{2, 3} << "" << QList<bool>{true, true}
      << QStringList{"", ""};
  QTest::newRow("no marker once the game is over")
      << 0 << 0 << true << QList<int>{0, 1} << "" << QList<bool>{false, false}
      << QStringList{"", ""};
  QTest::newRow("no marker and no mark on a computer seat's turn")
      << 0 << 1 << false << QList<int>{1, 2} << "" << QList<bool>{false, false}
      << QStringList{"", ""};
}

void BoardTest::resources_and_markers_follow_the_game() {
  QFETCH(int, cog_runes);
  QFETCH(int, current);
  QFETCH(bool, over);
  QFETCH(QList<int>, used);
  QFETCH(QString, cog_caption);
  QFETCH(QList<bool>, markers);
  QFETCH(QStringList, marks);
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  g.cog_runes = static_cast<std::int16_t>(cog_runes);
  g.construct_runes = 1;
  g.turn_runes = 7;
  g.turn_power = 3;
  g.current_player = static_cast<std::int16_t>(current);
  if (over) g.action_mode = ActionMode::review;
  set_pile(g.constructs[0], {cards::dusk_ember, cards::elderbark_rod});
  for (int i = 0; i < used.size(); ++i)
    g.construct_used[0][static_cast<std::size_t>(i)] = static_cast<std::int16_t>(used[i]);
  zarnith::refresh_lists(g);

  QCOMPARE(t.shown("cogRunesLabel"), !cog_caption.isEmpty());
  if (!cog_caption.isEmpty()) QCOMPARE(t.text("cogRunesLabel"), cog_caption);
  QVERIFY(t.shown("constructRunesLabel"));
  QCOMPARE(t.text("constructRunesLabel"), QStringLiteral("+1"));
  QCOMPARE(t.text("runesLabel"), QStringLiteral("7"));
  QCOMPARE(t.text("powerLabel"), QStringLiteral("3"));
  // The Runes for constructs follow the number on its line, clear of it and
  // of the Power; a second that has no room there goes under the first.
  const QRect runes = t.find<QLabel>("runesLabel")->geometry();
  const int number_right =
      runes.left() + t.find<QLabel>("runesLabel")->fontMetrics().horizontalAdvance("7");
  const QRect power = t.find("powerCaption")->geometry();
  const QRect first =
      t.find(cog_caption.isEmpty() ? "constructRunesLabel" : "cogRunesLabel")->geometry();
  QCOMPARE(first.top(), runes.top());
  QVERIFY(first.left() > number_right && first.right() < power.left());
  if (!cog_caption.isEmpty()) {
    const QRect second = t.find("constructRunesLabel")->geometry();
    QVERIFY(!second.intersects(first) && second.right() < power.left());
  }
  QCOMPARE(t.shown_tags("constructCard"), (QList<int>{cards::dusk_ember, cards::elderbark_rod}));
  for (int i = 0; i < markers.size(); ++i) {
    QCOMPARE(t.shown(QStringLiteral("constructMarker_%1").arg(i)), markers[i]);
    QCOMPARE(t.box(QStringLiteral("constructCard_%1").arg(i))->mark(), marks[i]);
  }
  QVERIFY(!t.shown("constructMarker_2"));
}

// Two columns of constructs leave room for the pointer at the name of the
// seat to play, on every row of the scoreboard.
void BoardTest::the_turn_pointer_stands_clear_of_the_constructs() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(4)), players(4)));
  Game& g = t.game();
  pile_clear(g.constructs[0]);
  for (int i = 0; i < 14; ++i) pile_append(g.constructs[0], cards::dusk_ember);
  zarnith::refresh_lists(g);
  QCOMPARE(t.shown_tags("constructCard").size(), 14);
  for (int r = 0; r < 4; ++r) {
    const QRect pointer = t.find(QStringLiteral("turnMarker_%1").arg(r))->geometry();
    for (int i = 0; i < 14; ++i) {
      const QString card = QStringLiteral("constructCard_%1").arg(i);
      QVERIFY2(!pointer.intersects(t.find(card)->geometry()), qPrintable(card));
    }
  }
}

void BoardTest::an_empty_center_slot_shows_nothing() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  g.center_row[2] = kNoCard;
  t.window->view().set_image(ImageZone::center, 2, kNoCard);
  zarnith::refresh_lists(g);
  QVERIFY(!t.shown("centerCard_2"));
  QCOMPARE(t.box("centerCard_2")->tag(), kNoCard);
  QVERIFY(t.shown("centerCard_1"));
  // It stays empty when the piles come back after a computer turn.
  t.window->view().hide_piles();
  t.window->view().show_piles();
  QVERIFY(!t.shown("centerCard_2"));
  QVERIFY(t.shown("centerCard_3"));
}

void BoardTest::sorting_reorders_the_center_row() {
  Settings sorting = players(2);
  sorting.sort_center = true;
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, sorting), sorting));
  Game& g = t.game();
  const std::array<CardId, 6> row{cards::acid_spinner,    cards::briar_hag,
                                  cards::glyph_werebeast, kNoCard,
                                  cards::grave_imp,       cards::maelis};
  for (std::size_t i = 0; i < row.size(); ++i) {
    g.center_row[i] = row[i];
    t.window->view().set_image(ImageZone::center, static_cast<int>(i), row[i]);
  }
  zarnith::refresh_lists(g);
  const std::array<CardId, 6> expected{cards::glyph_werebeast, cards::briar_hag,    cards::maelis,
                                       cards::grave_imp,       cards::acid_spinner, kNoCard};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QCOMPARE(g.center_row[i], expected[i]);
    QCOMPARE(t.box(QStringLiteral("centerCard_%1").arg(i))->tag(), expected[i]);
  }
  QVERIFY(!t.shown("centerCard_5"));
}

void BoardTest::the_current_seat_is_red_on_any_turn() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(3)), players(3)));
  Game& g = t.game();
  const auto colour = [&](const QString& name) {
    return t.find<QLabel>(name)->palette().color(QPalette::WindowText);
  };
  QCOMPARE(colour("seatHonor_0"), QColor(Qt::red));
  QCOMPARE(colour("seatName_1"), QColor(Qt::black));
  g.current_player = 1;
  zarnith::refresh_lists(g);
  for (const char* family :
       {"seatName", "seatHand", "seatDiscard", "seatDeck", "seatConstructs", "seatHonor"}) {
    QCOMPARE(colour(QStringLiteral("%1_1").arg(family)), QColor(Qt::red));
    QCOMPARE(colour(QStringLiteral("%1_0").arg(family)), QColor(Qt::black));
  }
}

void BoardTest::long_piles_cascade_and_stay_clickable() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  // Nine cards: the ninth opens the second column and covers the first.
  pile_clear(g.hand[0]);
  for (int i = 0; i < 9; ++i) pile_append(g.hand[0], cards::novice);
  zarnith::refresh_lists(g);
  QCOMPARE(t.place("handCard_8"), (TwipPoint{4240, 6840}));
  const QWidget* first = t.find("handCard_0");
  const QPoint overlap = first->geometry().bottomRight() - QPoint(2, 2);
  QCOMPARE(t.window->canvas().childAt(overlap), t.find("handCard_8"));

  // Forty-five cards: the zone grows, every card is on the board, and the
  // last one plays when clicked.
  for (int i = 9; i < 45; ++i) pile_append(g.hand[0], cards::novice);
  pile_set(g.hand[0], 44, cards::vesk);
  zarnith::refresh_lists(g);
  QCOMPARE(t.window->view().zone_size(Zone::hand), 45);
  QCOMPARE(t.shown_tags("handCard").size(), 45);
  const QRect board = t.window->canvas().board_rect();
  QVERIFY(board.contains(t.find("handCard_44")->geometry().topLeft()));
  const QWidget* last = t.find("handCard_44");
  QCOMPARE(t.window->canvas().childAt(last->geometry().center()), last);
  t.click("handCard_44");
  QCOMPARE(t.shown_tags("playedCard"), QList<int>{cards::vesk});
  QCOMPARE(t.shown_tags("handCard").size(), 44);
}

// The pile keeps the person's played cards in card order; the board shows
// them in the order he played them, none over another's name, and a click
// on one means the card it shows.
void BoardTest::played_cards_show_in_the_order_played() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  const QList<int> order{cards::tavrin,       cards::vesk,         cards::novice,
                         cards::fiendbane,    cards::pikeman,      cards::novice,
                         cards::earthspeaker, cards::shield_guard, cards::furnace_friar};
  pile_clear(g.hand[0]);
  for (int c : order) pile_append(g.hand[0], static_cast<CardId>(c));
  pile_append(g.hand[0], cards::mirror_dancer);
  pile_sort(g.hand[0]);
  zarnith::refresh_lists(g);
  const auto click_card = [&t](const char* family, int card) {
    const int k = static_cast<int>(t.shown_tags(family).indexOf(card));
    QVERIFY2(k >= 0, family);
    t.click(QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(k));
  };
  for (int c : order) click_card("handCard", c);
  QCOMPARE(t.shown_tags("playedCard"), order);
  QVERIFY(cards_in(g.played[0]) != order);

  const QRect constructs = t.find("constructCard_0")->geometry();
  const QRect board = t.window->canvas().board_rect();
  for (int i = 0; i < order.size(); ++i) {
    const QRect a = t.find(QStringLiteral("playedCard_%1").arg(i))->geometry();
    QVERIFY(board.contains(a));
    QVERIFY2(a.right() < constructs.left(), qPrintable(QString::number(i)));
    // The name, in the top sixth of the card.
    const QRect title(a.left(), a.top(), a.width(), a.height() / 6);
    for (int j = i + 1; j < order.size(); ++j) {
      const QRect b = t.find(QStringLiteral("playedCard_%1").arg(j))->geometry();
      QVERIFY2(!title.intersects(b), qPrintable(QStringLiteral("%1 under %2").arg(i).arg(j)));
    }
  }

  // Mirror Dancer copies the card clicked: Vesk, second in play order.
  click_card("handCard", cards::mirror_dancer);
  QCOMPARE(g.action_mode, ActionMode::mirror_dancer);
  const int power = g.turn_power;
  t.click("playedCard_1");
  QCOMPARE(g.turn_power, power + card(cards::vesk).power);
  QCOMPARE(t.shown_tags("playedCard"), order + QList<int>{cards::mirror_dancer});
}

void BoardTest::hovering_shows_the_card_in_the_detail_view() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  const CardBox* center = t.box("centerCard_3");
  QTest::mouseMove(t.find("centerCard_3"), QPoint(5, 5));
  QCOMPARE(t.box("detailCard")->tag(), center->tag());
  // The picture stays when the pointer leaves the card.
  QTest::mouseMove(t.find("logView"), QPoint(5, 5));
  QCOMPARE(t.box("detailCard")->tag(), center->tag());
}

void BoardTest::the_board_scales_with_the_window() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  BoardCanvas& canvas = t.window->canvas();
  QCOMPARE(canvas.size(), QSize(1061, 747));
  // At 100 %: 15 twips to the pixel.
  QCOMPARE(t.find("handCard_0")->geometry(), QRect(256, 416, 97, 136));
  const int font_at_100 = t.find("promptLabel")->font().pixelSize();

  // Twice the size: everything twice as large, fonts too.
  t.window->resize(t.window->size() + QSize(1061, 747));
  QCOMPARE(canvas.size(), QSize(2122, 1494));
  QCOMPARE(t.find("handCard_0")->geometry(), QRect(512, 832, 194, 272));
  QCOMPARE(t.find("promptLabel")->font().pixelSize(), 2 * font_at_100);

  // A wider window keeps the proportions and centres the board.
  t.window->resize(t.window->size() + QSize(600, 0));
  QCOMPARE(canvas.board_rect(), QRect(300, 0, 2122, 1494));
  QCOMPARE(t.find("handCard_0")->geometry(), QRect(812, 832, 194, 272));
  // The stone covers the whole window.
  QCOMPARE(t.find("boardBackground")->geometry(), canvas.rect());
}

void BoardTest::text_with_carriage_returns_shows_as_lines() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  t.window->view().message("Winner: Human\rHuman: 40\rRed: 35");
  QCOMPARE(t.dialogs.messages.back(), QStringLiteral("Winner: Human\nHuman: 40\nRed: 35"));
  t.window->view().show_end_game("\rWinner: Red\r\rHit 'N'");
  QVERIFY(t.shown("endGameLabel"));
  QVERIFY(t.shown("activityBackdrop"));
  // Read back as the game wrote it; shown inside the backdrop, clear of its
  // edges, the winner first.
  QCOMPARE(t.window->view().shown().end_game_text, std::string("\rWinner: Red\r\rHit 'N'"));
  const QRect backdrop = t.find("activityBackdrop")->geometry();
  const QRect result = t.find("endGameLabel")->geometry();
  QVERIFY(backdrop.contains(result));
  QVERIFY(result.left() - backdrop.left() >= 20 && result.top() - backdrop.top() >= 12);
  QVERIFY(t.text("endGameLabel").indexOf("Winner: Red") < t.text("endGameLabel").indexOf("Hit"));
}

void BoardTest::the_last_turn_line_shows_whole_once_the_pool_is_empty() {
  Settings s = players(3);
  s.names = {"Human", "Bartholomew Quincey", "Maximilian Ashworth", "Green"};
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, s), s));
  Game& g = t.game();
  QVERIFY(!t.shown("lastTurnLabel"));
  gain_honor(g, 0, g.honor_pool);
  QVERIFY(t.shown("lastTurnLabel"));
  auto* label = t.find<QLabel>("lastTurnLabel");
  QVERIFY(label->text().endsWith(QLatin1String(" will have the last turn.")));
  QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
}

void BoardTest::the_result_stays_in_view_after_the_last_turn() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  // Red has played the last turn of the game; the person moves next.
  g.current_player = 1;
  g.last_turn_player = 1;
  g.game_ending = 1;
  g.action_mode = ActionMode::waiting;
  // As Red's turn was shown, its cards lay where the center row is.
  t.window->view().hide_piles();
  t.window->view().show_continue();
  // Behind the box that tells the result, the last position stands whole.
  bool center_in_view = false;
  t.dialogs.while_open = [&] {
    center_in_view = t.shown("centerCard_0") && t.shown("stockCard_2");
  };
  t.click("continueButton");
  t.dialogs.while_open = nullptr;
  QVERIFY(center_in_view);
  QCOMPARE(g.action_mode, ActionMode::review);
  QCOMPARE(g.current_player, 0);
  QVERIFY(t.text("endGameLabel").contains("Winner"));

  // The result lies where the center row was, and nothing is over it.
  const auto result_is_on_top = [&] {
    const QRect area = t.find("endGameLabel")->geometry();
    for (const QPoint p :
         {area.topLeft() + QPoint(20, 20), area.center(), area.bottomRight() - QPoint(20, 20),
          area.bottomLeft() + QPoint(20, -20)}) {
      if (t.window->canvas().childAt(p) != t.find("endGameLabel")) return false;
    }
    return true;
  };
  QVERIFY(t.shown("endGameLabel"));
  QVERIFY(result_is_on_top());
  for (const char* name :
       {"centerCard_0", "stockCard_2", "runeweaverCountLabel", "guardCountLabel"}) {
    QVERIFY2(!t.shown(name), name);
  }

  // R has no turn left to redo: it says so, and the result stays.
  QTest::keyClick(t.window.get(), Qt::Key_R);
  QCOMPARE(g.action_mode, ActionMode::review);
  QVERIFY(result_is_on_top());
  QVERIFY2(t.window->status().contains("game is over"), qPrintable(t.window->status()));
  QCOMPARE(t.dialogs.messages.size(), 1);  // the result, and nothing after it
}

void BoardTest::scoreboard_numbers_and_headings_stand_clear() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(4)), players(4)));
  const char* families[] = {"seatHand", "seatDiscard", "seatDeck", "seatConstructs", "seatHonor"};
  for (int r = 0; r < 4; ++r) {
    for (const char* family : families) {
      t.find<QLabel>(QStringLiteral("%1_%2").arg(family).arg(r))->setText("888");
    }
  }
  // A label paints only inside itself: a text that fits its label, in a
  // label that meets no other, stands clear of its neighbours.
  const auto check = [&] {
    QList<QLabel*> row_of_headings;
    for (int c = 0; c < 5; ++c)
      row_of_headings << t.find<QLabel>(QStringLiteral("scoreHeading_%1").arg(c));
    QList<QList<QLabel*>> rows{row_of_headings};
    for (int r = 0; r < 4; ++r) {
      QList<QLabel*> row{t.find<QLabel>(QStringLiteral("seatName_%1").arg(r))};
      for (const char* family : families) {
        row << t.find<QLabel>(QStringLiteral("%1_%2").arg(family).arg(r));
      }
      rows << row;
    }
    QList<QLabel*> all;
    for (const auto& row : rows) all << row;
    for (QLabel* l : all) {
      QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
               qPrintable(l->objectName() + " at " + QString::number(l->width())));
      for (QLabel* other : all) {
        if (other != l)
          QVERIFY2(!l->geometry().intersects(other->geometry()),
                   qPrintable(l->objectName() + " meets " + other->objectName()));
      }
    }
  };
  check();
  const QSize full = t.window->size();
  for (const double scale : {0.8, 1.37, 2.0}) {
    t.window->resize((QSizeF(full) * scale).toSize());
    check();
  }
}

void BoardTest::names_are_plain_text_and_fit_their_place() {
  Settings odd = players(2);
  odd.names = {"<b>Bold</b>", "Abcdefghijklmnopqrst", "Yellow", "Green"};
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, odd), odd));
  for (const QLabel* l : t.window->findChildren<QLabel*>()) {
    // The end of the game is a page of its own, every line of it escaped.
    if (l->objectName() == QLatin1String("endGameLabel")) continue;
    QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
  }
  QVERIFY(t.text("seatName_0").startsWith("<b>Bold"));
  t.window->view().show_end_game(
      "\rWinner: <b>Bold</b>\r<b>Bold</b>: 3 (3 from points, 0 from "
      "cards)\r\rHit 'N'");
  QTextDocument page;
  page.setHtml(t.text("endGameLabel"));
  QCOMPARE(page.toPlainText(), QStringLiteral("Winner: <b>Bold</b>\n<b>Bold</b>: 3 (3 from points, "
                                              "0 from cards)\nHit 'N'"));
  t.window->view().hide_end_game();
  QCOMPARE(t.find("seatName_0")->toolTip(), Qt::convertFromPlainText("<b>Bold</b>"));
  // A long name is cut short in the scoreboard, never over the numbers.
  auto* long_name = t.find<QLabel>("seatName_1");
  QVERIFY(long_name->text().endsWith(QChar(0x2026)));
  QVERIFY(long_name->fontMetrics().horizontalAdvance(long_name->text()) <= long_name->width());
  QCOMPARE(long_name->toolTip(), Qt::convertFromPlainText("Abcdefghijklmnopqrst"));
  t.click("handCard_0");
  QVERIFY(t.find<QPlainTextEdit>("logView")->toPlainText().startsWith("<b>Bold</b> plays "));
}

void BoardTest::the_board_fits_a_small_screen() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  // 1280 x 720 with a title bar and a frame.
  const QSize smallest = t.window->minimumSizeHint().expandedTo(t.window->minimumSize());
  QVERIFY2(smallest.width() <= 1280 - 16 && smallest.height() <= 720 - 48,
           qPrintable(QStringLiteral("%1 x %2").arg(smallest.width()).arg(smallest.height())));
  t.window->resize(smallest);
  QVERIFY(t.window->canvas().board_rect().height() <= 720 - 48);
  // The smallest print, the log's, stays readable.
  QVERIFY(t.find("logView")->font().pixelSize() >= 8);
  QVERIFY(t.find("scoreHeading_0")->font().pixelSize() >= 8);
}

void BoardTest::an_empty_stock_is_dimmed_and_the_preview_follows_a_purchase() {
  BoardFixture t;
  QVERIFY(t.start(seed_where_first(0, players(2)), players(2)));
  Game& g = t.game();
  g.runeweaver_stock = 0;
  zarnith::refresh_lists(g);
  QVERIFY(t.box("stockCard_0")->dimmed());
  QVERIFY(!t.box("stockCard_1")->dimmed());

  // A hero bought from the center row: the slot's new card shows in the
  // detail view at once, with the pointer still over it.
  g.center_row[1] = cards::novice;
  pile_set(g.center_deck, 0, cards::vesk);
  t.window->view().set_image(ImageZone::center, 1, cards::novice);
  QTest::mouseMove(t.find("centerCard_1"), QPoint(5, 5));
  QCOMPARE(t.box("detailCard")->tag(), cards::novice);
  t.click("centerCard_1");
  QCOMPARE(g.center_row[1], cards::vesk);
  QCOMPARE(t.box("detailCard")->tag(), cards::vesk);
}

QTEST_MAIN(BoardTest)
#include "board_test.moc"
