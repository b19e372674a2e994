#include "ui/focus_ring.h"

#include <QPainter>
#include <QPainterPath>

namespace zarnith::ui {

namespace {

// The ring's room outside the item, and its width, in pixels.
constexpr int kRingMargin = 5;
constexpr int kRingWidth = 4;
constexpr int kPointerSize = 12;

}  // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("focusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::ring(const QRect& where, const std::vector<QRect>& keep_clear) {
  setGeometry(outline(where));
  clear_ = QRegion();
  for (const QRect& text : keep_clear) clear_ += text.translated(-pos());
  show();
  raise();
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!clear_.isEmpty()) painter.setClipRegion(QRegion(rect()) - clear_);
  const QRectF frame = QRectF(rect()).adjusted(kPointerSize + kRingWidth / 2.0, kRingWidth / 2.0,
                                               -kRingWidth / 2.0, -kRingWidth / 2.0);
  // White under black dashes: the outline reads on any card, in any colour
  // vision, by its shape alone.
  painter.setPen(QPen(Qt::white, kRingWidth + 2));
  painter.drawRect(frame);
  QPen dashes(Qt::black, kRingWidth, Qt::DashLine);
  painter.setPen(dashes);
  painter.drawRect(frame);
  // A pointer on the left edge, at the top, where a cascaded card shows.
  QPainterPath pointer;
  const double top = frame.top() + 4;
  pointer.moveTo(0, top);
  pointer.lineTo(kPointerSize, top + kPointerSize / 2.0);
  pointer.lineTo(0, top + kPointerSize);
  pointer.closeSubpath();
  painter.setPen(QPen(Qt::white, 2));
  painter.setBrush(Qt::black);
  painter.drawPath(pointer);
}

QRect FocusRing::outline(const QRect& where) {
  return where.adjusted(-kRingMargin - kPointerSize, -kRingMargin, kRingMargin, kRingMargin);
}

}  // namespace zarnith::ui
