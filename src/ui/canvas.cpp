/*
 * Keeps each child's place and font in twips and turns them into pixels at the widget's current
 * size. place, move_to and set_font record into placements_ and apply at once. A resize recomputes
 * the scale and centring offsets, then applies every recorded placement again, so children follow
 * the board. A filled child skips twips and simply covers the whole widget.
 */
#include "ui/canvas.h"

#include <QFont>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace zarnith::ui {

namespace {
// Twips in a point.
constexpr double kTwipsPerPoint = 20.0;
}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // The scale must match the starting size before any child is placed.
  rescale();
}

void BoardCanvas::place(QWidget* child, TwipRect where) {
  // operator[] adds a default Placement for a child not seen yet, so move_to or set_font on such a
  // child starts from that default.
  Placement& p = placements_[child];
  p.where = where;
  apply(child, p);
}

void BoardCanvas::move_to(QWidget* child, TwipPoint where) {
  Placement& p = placements_[child];
  p.where.left = where.left;
  p.where.top = where.top;
  apply(child, p);
}

void BoardCanvas::set_font(QWidget* child, FontSpec font) {
  Placement& p = placements_[child];
  p.font = font;
  apply(child, p);
}

void BoardCanvas::fill(QWidget* child) {
  filler_ = child;
  child->setGeometry(rect());
}

QSize BoardCanvas::sizeHint() const {
  return {kBoardWidth / kTwipsPerPixel, kBoardHeight / kTwipsPerPixel};
}

// QHash::value adds nothing for an unknown child and gives a default Placement's rect.
TwipRect BoardCanvas::place_of(QWidget* child) const { return placements_.value(child).where; }

QRect BoardCanvas::board_rect() const { return to_pixels({0, 0, kBoardWidth, kBoardHeight}); }

QRect BoardCanvas::to_pixels(TwipRect where) const {
  // Both edges are rounded, so boxes that meet in twips meet on screen.
  const auto x = [&](int twips) {
    // Offset and scale are doubles; lround rounds halves away from zero, e.g. offset 10, scale
    // 0.5, 101 twips gives 60.5, then 61.
    return static_cast<int>(std::lround(offset_x_ + twips * scale_));
  };
  const auto y = [&](int twips) {
    return static_cast<int>(std::lround(offset_y_ + twips * scale_));
  };
  const int left = x(where.left);
  const int top = y(where.top);
  return {left, top, x(where.left + where.width) - left, y(where.top + where.height) - top};
}

void BoardCanvas::apply(QWidget* child, const Placement& p) {
  child->setGeometry(to_pixels(p.where));
  if (p.font) {
    QFont font(family_of(p.font->face));
    // A font size in points becomes twips (×20), then pixels, e.g. 8.25 points at scale 0.05 gives
    // 8.25, then 8 pixels; never below 1.
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(p.font->points * kTwipsPerPoint * scale_))));
    font.setBold(p.font->bold);
    font.setUnderline(p.font->underline);
    child->setFont(font);
  }
}

void BoardCanvas::rescale() {
  // A zero-sized widget counts as 1 pixel, so the scale never becomes zero.
  const double w = std::max(1, width());
  const double h = std::max(1, height());
  // The smaller ratio fits the whole board; the offsets centre it in the spare width or height.
  scale_ = std::min(w / kBoardWidth, h / kBoardHeight);
  offset_x_ = (w - kBoardWidth * scale_) / 2;
  offset_y_ = (h - kBoardHeight * scale_) / 2;
}

void BoardCanvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  rescale();
  if (filler_ != nullptr) filler_->setGeometry(rect());
  for (auto it = placements_.cbegin(); it != placements_.cend(); ++it) apply(it.key(), it.value());
}

QLabel* add_label(BoardCanvas& canvas, const QString& name, TwipRect where, const char* text,
                  const FontSpec& font) {
  auto* label = new QLabel(QString::fromUtf8(text), &canvas);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  canvas.place(label, where);
  canvas.set_font(label, font);
  return label;
}

}  // namespace zarnith::ui
