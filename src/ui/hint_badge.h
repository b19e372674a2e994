// A numbered badge over a card of the board: where the hint's line acts, in
// the order it acts. Clicks go through it to the card.
#pragma once

#include <QString>
#include <QWidget>

namespace zarnith::ui {

class HintBadge : public QWidget {
  Q_OBJECT
 public:
  HintBadge(const QString& text, QWidget* parent);
  QString text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace zarnith::ui
