// Colours and shapes shared by the parts of a card picture.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include "cards/card_table.h"

namespace zarnith::art {

// One frame colour per faction, a neutral one for the base cards and a dark one for monsters, so
// the frame alone tells where a card belongs.
struct Palette {
  QColor frame;
  QColor frame_dark;  // outlines and the kind ribbon
  QColor sky_top;     // the scene's background, top to bottom
  QColor sky_bottom;
  QColor emblem;  // the faction's sign in the scene
};

Palette palette_of(const Card& c);

QPainterPath star(QPointF centre, double outer, double inner, int points, double turn = 0);
QPainterPath diamond(QPointF centre, double rx, double ry);
QPainterPath shield(const QRectF& box);  // flat top, pointed bottom
QPainterPath gear(QPointF centre, double radius, int teeth, double turn);

}  // namespace zarnith::art
