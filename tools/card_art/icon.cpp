#include "icon.h"

#include <QPainter>
#include <QPainterPath>

#include "card_style.h"

namespace zarnith::art {
namespace {

// Drawn on a 256-unit square and scaled, so every size shows the same
// picture; the shapes are bold enough to read at 48 pixels.
constexpr double kUnits = 256;
constexpr QRectF kCard(-60, -176, 120, 172);  // around the fan's pivot, at the bottom middle

void paint_card(QPainter& p, const Palette& colours) {
  p.setPen(QPen(colours.frame_dark, 5));
  p.setBrush(colours.frame);
  p.drawRoundedRect(kCard, 12, 12);
  // The scene panel and the title band, as on every card.
  const QRectF scene = kCard.adjusted(12, 34, -12, -44);
  QLinearGradient sky(scene.topLeft(), scene.bottomLeft());
  sky.setColorAt(0, colours.sky_top);
  sky.setColorAt(1, colours.sky_bottom);
  p.setPen(QPen(colours.frame_dark, 3));
  p.setBrush(sky);
  p.drawRect(scene);
  p.setBrush(QColor(0xf6, 0xef, 0xdc));
  p.drawRoundedRect(QRectF(kCard.left() + 10, kCard.top() + 10, kCard.width() - 20, 18), 4, 4);
  p.drawRoundedRect(QRectF(kCard.left() + 12, kCard.bottom() - 36, kCard.width() - 24, 24), 4, 4);
}

void paint_shield(QPainter& p) {
  const QRectF box(-30, kCard.top() + 44, 60, 72);
  p.setPen(QPen(QColor(0xf2, 0xf2, 0xf2), 5));
  p.setBrush(QColor(0x1f, 0x4e, 0x9c));
  p.drawPath(shield(box));
  // The chevron of the Runeweaver's arms.
  QPainterPath chevron;
  chevron.moveTo(box.left() + 2, box.top() + 44);
  chevron.lineTo(0, box.top() + 24);
  chevron.lineTo(box.right() - 2, box.top() + 44);
  p.setPen(QPen(QColor(0xf2, 0xf2, 0xf2), 9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chevron);
}

}  // namespace

QImage render_icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kUnits, size / kUnits);

  struct Fanned {
    CardId card;
    double turn;  // degrees
  };
  const Fanned fan[] = {
      {cards::gloomfang, -20}, {cards::fox_caller, 20}, {cards::archive_keeper, 0}};
  for (const Fanned& f : fan) {
    p.save();
    p.translate(kUnits / 2, kUnits - 44);
    p.rotate(f.turn);
    paint_card(p, palette_of(card(f.card)));
    if (f.turn == 0) paint_shield(p);
    p.restore();
  }
  return image;
}

}  // namespace zarnith::art
