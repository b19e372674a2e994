// The ring that shows where the keyboard stands on the board: drawn in a
// shape that needs no colour to be seen.
#pragma once

#include <QRegion>
#include <QWidget>
#include <vector>

namespace zarnith::ui {

// The ring around the focused item: a thick dashed outline in black over
// white, so it shows on light and dark cards alike, and a pointer on its
// left edge. It lies in front of everything and lets clicks through.
class FocusRing : public QWidget {
  Q_OBJECT
 public:
  explicit FocusRing(QWidget* parent);
  // Rings `where`, in the parent's pixels; the ring leaves out where it
  // would cross the texts in `keep_clear`, so that it hides no letter.
  void ring(const QRect& where, const std::vector<QRect>& keep_clear = {});
  // Where the ring lies around an item at `where`, pointer included.
  static QRect outline(const QRect& where);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRegion clear_;
};

}  // namespace zarnith::ui
