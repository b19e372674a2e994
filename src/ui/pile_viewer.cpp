#include "ui/pile_viewer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "ui/boxes.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

constexpr int kFirstColumnCards = 21;
constexpr int kSecondColumnCards = 22;
constexpr int kColumnStep = 1000;
constexpr int kMargin = 120;
// Room for the window manager's frame around the viewer: its title bar on
// top, its borders elsewhere.
constexpr QMargins kFrame(8, 32, 8, 8);

QRect pixels(TwipPoint at, int width, int height) {
  return {at.left / kTwipsPerPixel, at.top / kTwipsPerPixel, width / kTwipsPerPixel,
          height / kTwipsPerPixel};
}

}  // namespace

TwipPoint viewer_place(int i) {
  int column = 0;
  int row = i;
  if (i >= kFirstColumnCards + kSecondColumnCards) {
    const int past = i - kFirstColumnCards - kSecondColumnCards;
    column = 2 + past / kFirstColumnCards;
    row = past % kFirstColumnCards;
  } else if (i >= kFirstColumnCards) {
    column = 1;
    row = i - kFirstColumnCards;
  }
  return {kMargin + kColumnStep * column, kMargin + kCascadeStep * row};
}

PileViewer::PileViewer(const PictureStore& pictures, QWidget* parent)
    : QWidget(parent, Qt::Window), pictures_(pictures) {
  setObjectName(QStringLiteral("pileViewer"));
  setWindowTitle(QStringLiteral("Discard Pile"));
  // Opened for a choice, the viewer leaves the keys where the ring is; the
  // ring takes them into the viewer when it goes there.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kViewerWidth / kTwipsPerPixel, kViewerHeight / kTwipsPerPixel);
}

CardBox* PileViewer::create_box(int i) {
  auto* b = new CardBox(pictures_, this);
  b->setObjectName(QStringLiteral("viewerCard_%1").arg(i));
  connect(b, &CardBox::clicked, this, [this, i] { emit card_clicked(i); });
  connect(b, &CardBox::hovered, this, &PileViewer::card_hovered);
  boxes_.push_back(b);
  return b;
}

CardBox* PileViewer::box(int i) {
  while (box_count() <= i) create_box(box_count());
  return boxes_[static_cast<std::size_t>(i)];
}

void PileViewer::layout_viewer() {
  for (int i = 0; i < std::max(kViewerBoxes, box_count()); ++i) {
    CardBox* b = box(i);
    b->hide();
    b->setGeometry(pixels(viewer_place(i), kCardWidth, kCardHeight));
    // Each card covers the lower part of the one before it.
    b->raise();
    b->clear_card();
  }
}

void PileViewer::load_pictures(const Pile& pile, PileKind kind, int seat, std::string_view title) {
  const bool opening = !loaded_;
  if (!loaded_) {
    layout_viewer();
    loaded_ = true;
  }
  setWindowTitle(to_qstring(title));
  kind_ = kind;
  seat_ = seat;
  const int n = pile.size();
  // A pile longer than the boxes built gets more boxes by the same rule,
  // and the window widens to hold their columns.
  for (int i = box_count(); i < n; ++i) {
    CardBox* b = create_box(i);
    b->setGeometry(pixels(viewer_place(i), kCardWidth, kCardHeight));
    b->raise();
  }
  const int right = pixels(viewer_place(std::max(n, 1) - 1), kCardWidth, kCardHeight).right();
  const QRect room = screen_room();
  setFixedSize(std::max(kViewerWidth / kTwipsPerPixel, right + kMargin / kTwipsPerPixel),
               std::min(kViewerHeight / kTwipsPerPixel, room.height()));
  for (int i = 0; i < box_count(); ++i) {
    CardBox* b = boxes_[static_cast<std::size_t>(i)];
    if (i < n) {
      b->show_card(pile[i]);
      b->show();
    } else {
      b->hide();
    }
  }
  if (opening) move(place_beside_board(room));
  show();
  raise();
}

QRect PileViewer::screen_room() const {
  const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : this->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {0, 0, 1 << 16, 1 << 16};
  return screen->availableGeometry().marginsRemoved(kFrame);
}

// Beside the board, to its right where there is room, else to its left,
// else over the board's right edge; always wholly on the screen.
QPoint PileViewer::place_beside_board(const QRect& room) const {
  const QWidget* board = parentWidget();
  const QRect beside = board != nullptr ? board->frameGeometry() : room;
  int left = beside.right() + kFrame.left() + kFrame.right();
  if (left + width() > room.right()) left = beside.left() - kFrame.right() - width();
  if (left < room.left()) left = room.right() - width();
  const int top = std::min(beside.top() + kFrame.top(), room.bottom() - height());
  return {std::max(left, room.left()), std::max(top, room.top())};
}

void PileViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool PileViewer::shows(PileKind kind, int seat) const {
  return isVisible() && kind_ == kind && seat_ == seat;
}

void PileViewer::closeEvent(QCloseEvent* event) {
  // Opened again later, the viewer starts from its start-up place.
  loaded_ = false;
  QWidget::closeEvent(event);
}

}  // namespace zarnith::ui
