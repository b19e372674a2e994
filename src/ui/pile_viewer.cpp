#include "ui/pile_viewer.h"

#include <QCloseEvent>

#include "ui/boxes.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

constexpr int kFirstColumnCards = 21;
constexpr int kSecondColumnCards = 22;
constexpr int kColumnStep = 1000;
constexpr int kMargin = 120;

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
  setObjectName(QStringLiteral("showArray"));
  setWindowTitle(QStringLiteral("Discard Pile"));
  setFixedSize(kViewerWidth / kTwipsPerPixel, kViewerHeight / kTwipsPerPixel);
}

CardBox* PileViewer::create_box(int i) {
  auto* b = new CardBox(pictures_, this);
  b->setObjectName(QStringLiteral("imgArray_%1").arg(i));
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
  if (!loaded_) {
    layout_viewer();
    move(kViewerStart.left / kTwipsPerPixel, kViewerStart.top / kTwipsPerPixel);
    loaded_ = true;
  }
  setWindowTitle(to_qstring(title));
  kind_ = kind;
  seat_ = seat;
  const int n = pile.n;
  // A pile longer than the boxes built gets more boxes by the same rule,
  // and the window widens to hold their columns.
  for (int i = box_count(); i < n; ++i) {
    CardBox* b = create_box(i);
    b->setGeometry(pixels(viewer_place(i), kCardWidth, kCardHeight));
    b->raise();
  }
  const int right = pixels(viewer_place(std::max(n, 1) - 1), kCardWidth, kCardHeight).right();
  setFixedSize(std::max(kViewerWidth / kTwipsPerPixel, right + kMargin / kTwipsPerPixel),
               kViewerHeight / kTwipsPerPixel);
  for (int i = 0; i < box_count(); ++i) {
    CardBox* b = boxes_[static_cast<std::size_t>(i)];
    if (i < n) {
      b->show_card(pile.cards[static_cast<std::size_t>(i)]);
      b->show();
    } else {
      b->hide();
    }
  }
  show();
  raise();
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
