#include "ui/boxes.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zarnith::ui {

namespace {

// Draws `picture` over the whole widget at its on-screen size.
void paint_stretched(QWidget& w, const PictureStore& store, const QPixmap& picture) {
  if (picture.isNull()) return;
  const qreal ratio = w.devicePixelRatioF();
  const QSize device_size(static_cast<int>(std::lround(w.width() * ratio)),
                          static_cast<int>(std::lround(w.height() * ratio)));
  QPixmap shown = store.at_size(picture, device_size);
  shown.setDevicePixelRatio(ratio);
  QPainter painter(&w);
  painter.drawPixmap(w.rect(), shown);
}

}  // namespace

PictureBox::PictureBox(const PictureStore& store, QWidget* parent)
    : QWidget(parent), store_(store) {}

void PictureBox::set_picture(const QPixmap* picture) {
  picture_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (picture_ != nullptr) paint_stretched(*this, store_, *picture_);
}

CardBox::CardBox(const PictureStore& store, QWidget* parent) : PictureBox(store, parent) {
  setMouseTracking(true);
}

void CardBox::show_card(CardId card) {
  tag_ = card;
  set_picture(card >= 0 && card < kCardCount ? &store_.card(card) : nullptr);
}

void CardBox::clear_card() { show_card(kNoCard); }

void CardBox::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void CardBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool was_pressed = pressed_;
  pressed_ = false;
  if (was_pressed && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void CardBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position();
  if (p.x() >= 0 && p.y() >= 0 && p.x() <= width() && p.y() <= height()) emit hovered(tag_);
}

ConstructMarker::ConstructMarker(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ConstructMarker::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A frame that grows with the board, never thinner than two pixels.
  const int pen = std::max(2, height() / 10);
  QPen yellow(QColor(255, 255, 0), pen);
  yellow.setJoinStyle(Qt::MiterJoin);
  painter.setPen(yellow);
  painter.setBrush(Qt::NoBrush);
  const qreal inset = pen / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

PictureButton::PictureButton(const PictureStore& store, const QPixmap& face, QWidget* parent)
    : QAbstractButton(parent), store_(store), face_(face) {
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*) {
  paint_stretched(*this, store_, face_);
  if (isDown()) {
    // A pressed face darkens a little, so the press is seen.
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 60));
  }
}

void set_text_colour(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

}  // namespace zarnith::ui
