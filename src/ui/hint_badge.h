// A numbered badge over a card of the board: where the hint's line acts, in
// the order it acts. Clicks go through it to the card.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zarnith::ui {

class HintBadge : public QWidget {
  Q_OBJECT
 public:
  HintBadge(const QString& text, QWidget* parent);
  QString text() const { return text_; }
  // The card or button the badge lies on, the one a click on it reaches;
  // null until the badge is placed and shown.
  QWidget* marked() const { return marked_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Finds what the badge lies on and names the badge after it, so that a
  // screen reader reads the step with its card.
  void find_marked();

  QString text_;
  QPointer<QWidget> marked_;
};

}  // namespace zarnith::ui
