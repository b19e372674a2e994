// The board's drawing surface. Every control keeps its place and its font
// size in twips; the canvas scales the whole board to the widget, keeping
// its proportions and centring it, so the layout never changes with the
// window's size.
#pragma once

#include <QHash>
#include <QWidget>
#include <optional>

#include "ui/fonts.h"
#include "ui/layout.h"

class QLabel;

namespace zarnith::ui {

struct FontSpec {
  Face face = Face::sans;
  double points = 8.25;
  bool bold = false;
  bool underline = false;
};

class BoardCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit BoardCanvas(QWidget* parent);

  // Puts a child at a place given in twips.
  void place(QWidget* child, TwipRect where);
  void move_to(QWidget* child, TwipPoint where);
  void set_font(QWidget* child, FontSpec font);
  // A child that covers the whole canvas, letterbox included.
  void fill(QWidget* child);

  TwipRect place_of(QWidget* child) const;
  // The board at 100 %.
  QSize sizeHint() const override;

  // Pixels per twip at the current size.
  double scale() const { return scale_; }
  // Where the board lies inside the canvas, in pixels.
  QRect board_rect() const;
  // The pixel rectangle of a place in twips.
  QRect to_pixels(TwipRect where) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placement {
    TwipRect where;
    std::optional<FontSpec> font;
  };

  void apply(QWidget* child, const Placement& p);
  void rescale();

  QHash<QWidget*, Placement> placements_;
  QWidget* filler_ = nullptr;
  double scale_ = 1.0 / kTwipsPerPixel;
  double offset_x_ = 0;
  double offset_y_ = 0;
};

// A text of the board at a place in twips: plain text (names and card
// names are shown as typed: "<b>" is three characters), from the top left,
// wrapped.
QLabel* add_label(BoardCanvas& canvas, const QString& name, TwipRect where, const char* text,
                  const FontSpec& font);

}  // namespace zarnith::ui
