#include "ui/hint_badge.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace zarnith::ui {

namespace {

// To a screen reader a badge is a label of the card it lies on.
class BadgeAccessible : public QAccessibleWidget {
 public:
  explicit BadgeAccessible(HintBadge* badge) : QAccessibleWidget(badge, QAccessible::StaticText) {}
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto out = QAccessibleWidget::relations(match);
    QWidget* marked = static_cast<HintBadge*>(widget())->marked();
    if ((match & QAccessible::Labelled) != 0 && marked != nullptr) {
      if (QAccessibleInterface* card = QAccessible::queryAccessibleInterface(marked)) {
        out.append({card, QAccessible::Labelled});
      }
    }
    return out;
  }
};

QAccessibleInterface* badge_accessible(const QString& key, QObject* object) {
  if (key == QLatin1String("zarnith::ui::HintBadge") && object != nullptr) {
    return new BadgeAccessible(static_cast<HintBadge*>(object));
  }
  return nullptr;
}

QString accessible_name_of(QWidget* w) {
  if (!w->accessibleName().isEmpty()) return w->accessibleName();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().remove(u'&');
  return {};
}

}  // namespace

HintBadge::HintBadge(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  static const bool factory_installed = [] {
    QAccessible::installFactory(badge_accessible);
    return true;
  }();
  Q_UNUSED(factory_installed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setToolTip(QStringLiteral("Hint: step %1").arg(text));
}

bool HintBadge::event(QEvent* event) {
  // Placed before it shows; a board made larger or smaller moves the badge
  // with its card, which stays the one it marks.
  if (event->type() == QEvent::Show) find_marked();
  return QWidget::event(event);
}

void HintBadge::find_marked() {
  // The badge lets clicks through to what lies under it: that is what it
  // marks, the topmost card of a cascade included.
  QWidget* parent = parentWidget();
  if (parent == nullptr) return;
  const int inset = std::min(width(), height()) / 2;
  marked_ = parent->childAt(pos() + QPoint(inset, inset));
  const QString steps = text_.contains(u',') ? QStringLiteral("Hint steps %1").arg(text_)
                                             : QStringLiteral("Hint step %1").arg(text_);
  const QString on = marked_ != nullptr ? accessible_name_of(marked_) : QString();
  const QString name = on.isEmpty() ? steps : QStringLiteral("%1: %2").arg(steps, on);
  if (accessibleName() != name) setAccessibleName(name);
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
