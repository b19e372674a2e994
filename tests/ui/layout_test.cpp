// Where the board puts cards: the cascade of the person's zones, the
// computer's activity columns, and the sorted center row.
#include "ui/layout.h"

#include <QRect>
#include <QTest>

#include "engine/center_sort.h"

using namespace zarnith;
using namespace zarnith::ui;

Q_DECLARE_METATYPE(zarnith::ui::TwipPoint)
Q_DECLARE_METATYPE(zarnith::ui::ActivityColumn)

namespace {
char* describe(const TwipPoint& p) {
  return QTest::toString(QStringLiteral("(%1, %2)").arg(p.left).arg(p.top));
}
}  // namespace

namespace zarnith::ui {
char* toString(const TwipPoint& p) { return describe(p); }
}  // namespace zarnith::ui

class LayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void cascade_data();
  void cascade();
  void long_piles_stay_on_the_board();
  void many_constructs_stay_readable();
  void many_played_cards_stay_readable_in_order();
  void activity_data();
  void activity();
  void activity_columns_stay_whole();
  void center_sort_data();
  void center_sort();
};

void LayoutTest::cascade_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<TwipPoint>("expected");
  // The hand's first card sits at (3840, 6240).
  QTest::newRow("first card") << 0 << TwipPoint{3840, 6240};
  QTest::newRow("second card steps 400 down") << 1 << TwipPoint{3840, 6640};
  QTest::newRow("eighth card ends the first column") << 7 << TwipPoint{3840, 9040};
  QTest::newRow("ninth card: 400 right, 600 below the first") << 8 << TwipPoint{4240, 6840};
  QTest::newRow("tenth card steps down the second column") << 9 << TwipPoint{4240, 7240};
  QTest::newRow("last card whose title stays on the board") << 17 << TwipPoint{4240, 10440};
  QTest::newRow("next card starts a third column") << 18 << TwipPoint{4640, 6840};
  QTest::newRow("a card past the 41 built boxes") << 41 << TwipPoint{5440, 8040};
}

void LayoutTest::cascade() {
  QFETCH(int, index);
  QFETCH(TwipPoint, expected);
  QCOMPARE(cascade_place({3840, 6240}, index), expected);
}

void LayoutTest::long_piles_stay_on_the_board() {
  // Every card of the longest pile shows its title band on the board, and
  // no two cards share a place.
  QSet<QPair<int, int>> seen;
  for (int i = 0; i < 500; ++i) {
    const TwipPoint p = cascade_place({3840, 6240}, i);
    QVERIFY2(p.top + kCascadeStep <= kBoardHeight, qPrintable(QString::number(i)));
    QVERIFY(!seen.contains({p.left, p.top}));
    seen.insert({p.left, p.top});
  }
}

// However many constructs are in play, each shows its title band: no card
// lies over another's title, and every card stays on the board, clear of
// the scoreboard's names. Up to eight keep the cascade's places.
void LayoutTest::many_constructs_stay_readable() {
  const TwipPoint first{8040, 6240};
  for (int i = 0; i < 8; ++i) {
    const TwipRect r = construct_place(first, i, 8);
    QCOMPARE((TwipPoint{r.left, r.top}), cascade_place(first, i));
    QCOMPARE(r.width, kCardWidth);
  }
  // The center deck holds 21 constructs in all.
  for (int count = 9; count <= 21; ++count) {
    for (int i = 0; i < count; ++i) {
      const TwipRect a = construct_place(first, i, count);
      const QString what = QStringLiteral("%1 of %2").arg(i).arg(count);
      QVERIFY2(a.left >= first.left && a.left + a.width <= kConstructsRight, qPrintable(what));
      QVERIFY2(a.top + a.height <= kBoardHeight, qPrintable(what));
      // The title's letters, in the top sixth of the card.
      const QRect title(a.left, a.top, a.width, a.height / 6);
      for (int j = i + 1; j < count; ++j) {
        const TwipRect b = construct_place(first, j, count);
        QVERIFY2(!title.intersects(QRect(b.left, b.top, b.width, b.height)),
                 qPrintable(what + QStringLiteral(" under %1").arg(j)));
      }
    }
  }
}

// However many cards the person plays in a turn, each shows its name: no
// card lies over another's title, none reaches the constructs or leaves the
// board, and they read in the order played, down one column, then down the
// next. Up to eight keep the cascade's places.
void LayoutTest::many_played_cards_stay_readable_in_order() {
  const TwipPoint first{6000, 6240};
  for (int i = 0; i < 8; ++i) {
    const TwipRect r = played_place(first, i, 8);
    QCOMPARE((TwipPoint{r.left, r.top}), cascade_place(first, i));
  }
  for (int count = 9; count <= 30; ++count) {
    for (int i = 0; i < count; ++i) {
      const TwipRect a = played_place(first, i, count);
      const QString what = QStringLiteral("%1 of %2").arg(i).arg(count);
      QVERIFY2(a.left >= first.left && a.left + a.width <= kConstructsLeft, qPrintable(what));
      QVERIFY2(a.top + a.height <= kBoardHeight, qPrintable(what));
      const QRect title(a.left, a.top, a.width, a.height / 6);
      for (int j = i + 1; j < count; ++j) {
        const TwipRect b = played_place(first, j, count);
        QVERIFY2(!title.intersects(QRect(b.left, b.top, b.width, b.height)),
                 qPrintable(what + QStringLiteral(" under %1").arg(j)));
        QVERIFY2(b.left > a.left || (b.left == a.left && b.top > a.top),
                 qPrintable(what + QStringLiteral(" before %1").arg(j)));
      }
    }
  }
}

void LayoutTest::activity_data() {
  QTest::addColumn<ActivityColumn>("column");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("count");
  QTest::addColumn<TwipPoint>("expected");
  QTest::newRow("first played card") << ActivityColumn::played << 0 << 1 << TwipPoint{4200, 480};
  QTest::newRow("seventh of seven") << ActivityColumn::played << 6 << 7 << TwipPoint{4200, 2880};
  QTest::newRow("eighth of eight still steps 400 in the same column")
      << ActivityColumn::played << 7 << 8 << TwipPoint{4200, 3280};
  QTest::newRow("ten cards close up to end at the bottom")
      << ActivityColumn::played << 9 << 10 << TwipPoint{4200, 480 + 9 * 313};
  QTest::newRow("first bought card") << ActivityColumn::bought << 0 << 1 << TwipPoint{8280, 480};
  QTest::newRow("third of three defeated")
      << ActivityColumn::defeated << 2 << 3 << TwipPoint{10800, 1280};
}

void LayoutTest::activity() {
  QFETCH(ActivityColumn, column);
  QFETCH(int, index);
  QFETCH(int, count);
  QFETCH(TwipPoint, expected);
  QCOMPARE(activity_place(column, index, count), expected);
}

// However long the computer's turn, every column is one column, in order,
// each card a little below the one before it, and none past the bottom of
// the area.
void LayoutTest::activity_columns_stay_whole() {
  for (const ActivityColumn column :
       {ActivityColumn::played, ActivityColumn::bought, ActivityColumn::defeated}) {
    for (int count = 1; count <= 45; ++count) {
      for (int i = 0; i < count; ++i) {
        const TwipPoint p = activity_place(column, i, count);
        QCOMPARE(p.left, activity_first(column).left);
        QVERIFY(p.top + kCardHeight <= kActivityBottom);
        if (i > 0) QVERIFY(p.top > activity_place(column, i - 1, count).top);
      }
    }
  }
}

using Row = QList<int>;

void LayoutTest::center_sort_data() {
  QTest::addColumn<Row>("row");
  QTest::addColumn<Row>("sorted");
  QTest::newRow("heroes and constructs by cost, then monsters by Power")
      << Row{cards::acid_spinner, cards::briar_hag, cards::glyph_werebeast,
             cards::thistlebloom, cards::grave_imp, cards::maelis}
      << Row{cards::glyph_werebeast, cards::briar_hag, cards::thistlebloom,
             cards::maelis,          cards::grave_imp, cards::acid_spinner};
  QTest::newRow("equal cost: lower Honor first")
      << Row{cards::clockwork_shrine, cards::gloomfang, cards::briar_hag,
             cards::novice,           cards::novice,    cards::novice}
      << Row{cards::novice,    cards::novice,    cards::novice,
             cards::briar_hag, cards::gloomfang, cards::clockwork_shrine};
  QTest::newRow("full ties keep their order")
      << Row{cards::grovekeepers, cards::ilsen_warden, cards::grovekeepers,
             cards::brass_titan,  cards::ilsen_warden, cards::sky_runner}
      << Row{cards::brass_titan,  cards::grovekeepers, cards::ilsen_warden,
             cards::grovekeepers, cards::ilsen_warden, cards::sky_runner};
  QTest::newRow("an empty slot goes after every card")
      << Row{-1, cards::herald_of_ruin, -1, cards::novice, cards::prism_lance, cards::grave_imp}
      << Row{cards::novice, cards::prism_lance, cards::grave_imp, cards::herald_of_ruin, -1, -1};
}

void LayoutTest::center_sort() {
  QFETCH(Row, row);
  QFETCH(Row, sorted);
  std::array<CardId, kCenterSlots> center{};
  for (int i = 0; i < 6; ++i) center[static_cast<std::size_t>(i)] = static_cast<CardId>(row[i]);
  center[6] = cards::runeweaver;
  center[7] = cards::shield_guard;
  center[8] = cards::grave_imp;
  center[9] = -1;
  sort_center_row(center);
  Row got;
  for (int i = 0; i < 6; ++i) got << center[static_cast<std::size_t>(i)];
  QCOMPARE(got, sorted);
  // The stock never moves.
  QCOMPARE(center[6], cards::runeweaver);
  QCOMPARE(center[7], cards::shield_guard);
  QCOMPARE(center[8], cards::grave_imp);
}

QTEST_APPLESS_MAIN(LayoutTest)
#include "layout_test.moc"
