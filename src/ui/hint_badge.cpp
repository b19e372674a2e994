#include "ui/hint_badge.h"

#include <QPainter>
#include <algorithm>

namespace zarnith::ui {

HintBadge::HintBadge(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setToolTip(QStringLiteral("Hint: step %1").arg(text));
}

void HintBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Green and gold, unlike anything a card or the computer's marks use.
  const qreal pen = std::max(1.5, height() / 10.0);
  const QRectF area = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
  painter.setPen(QPen(QColor(255, 215, 0), pen));
  painter.setBrush(QColor(0, 110, 60, 235));
  painter.drawRoundedRect(area, area.height() / 3, area.height() / 3);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(std::max(7, static_cast<int>(area.height() * 0.62)));
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(area, Qt::AlignCenter, text_);
}

}  // namespace zarnith::ui
