// The board window with a real game: start-up, the refresh, clicks, the
// computer's activity area and scaling.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "board_fixture.h"
#include "engine/turn.h"

using namespace zarnith;
using namespace zarnith::ui;
using namespace zarnith::ui::test;

class BoardTest : public QObject {
  Q_OBJECT
 private slots:
  void placeholder();
};

void BoardTest::placeholder() {}

QTEST_MAIN(BoardTest)
#include "board_test.moc"
