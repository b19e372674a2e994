#include "ui/boxes.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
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

void CardBox::set_dimmed(bool dimmed) {
  if (dimmed == dimmed_) return;
  dimmed_ = dimmed;
  update();
}

void CardBox::set_mark(const QString& mark) {
  if (mark == mark_) return;
  mark_ = mark;
  update();
}

void CardBox::paintEvent(QPaintEvent* event) {
  PictureBox::paintEvent(event);
  QPainter painter(this);
  if (dimmed_) painter.fillRect(rect(), QColor(40, 40, 40, 170));
  if (mark_.isEmpty()) return;
  // Over the cost circle in the card's title band, which stays in view when
  // the next card of a column covers the rest, and no wider than the
  // circle, so that it hides no letter of the name.
  const QRectF tag(width() * 0.015, height() * 0.03, width() * 0.22, height() * 0.12);
  painter.setRenderHint(QPainter::Antialiasing);
  // A marked card is framed in the tag's colour as well, so that in a column
  // of cards the marked ones stand apart at a glance.
  const qreal frame = std::max(2.0, width() / 40.0);
  painter.setPen(QPen(QColor(20, 20, 60), frame));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(rect()).adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2),
                          frame, frame);
  painter.setPen(QPen(QColor(255, 255, 0), std::max(1.0, tag.height() / 12)));
  painter.setBrush(QColor(20, 20, 60, 230));
  painter.drawRoundedRect(tag, tag.height() / 4, tag.height() / 4);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(std::max(6, static_cast<int>(tag.height() * 0.5)));
  // The mark is shown whole: a smaller letter before a cut one.
  while (font.pixelSize() > 5 &&
         QFontMetricsF(font).horizontalAdvance(mark_) > tag.width() * 0.92) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  painter.setFont(font);
  painter.setPen(QColor(255, 255, 0));
  painter.drawText(tag, Qt::AlignCenter, mark_);
}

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

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void NameLabel::set_name(const QString& name) {
  if (name == name_ && !text().isEmpty()) return;
  name_ = name;
  // A tool tip takes markup for markup: the name goes in as plain text.
  setToolTip(Qt::convertFromPlainText(name));
  fit();
}

void NameLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fit();
}

void NameLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fit();
}

void NameLabel::fit() { setText(fontMetrics().elidedText(name_, Qt::ElideRight, width())); }

void set_text_colour(QLabel* label, const QColor& colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
}

}  // namespace zarnith::ui

namespace zarnith::ui {

void set_tag_colours(QLabel* label, const QColor& background) {
  label->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: %1; "
                                      "border-radius: 4px; padding: 0px 3px; }")
                           .arg(background.name()));
}

}  // namespace zarnith::ui
