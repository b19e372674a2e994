/*
 * Chooses a card's frame and scene colours and builds the outline shapes that the scenes and the
 * icon fill. palette_of checks for a monster before the faction. Star, diamond and gear all go
 * through closed_polygon, which joins generated corner points into one closed path. Shield builds
 * its curves directly.
 */
#include "card_style.h"

#include <cmath>
#include <numbers>

namespace zarnith::art {

// A monster gets the dark palette whatever its faction, because this test comes before the switch.
// Faction::none breaks out of the switch to the neutral palette at the end, and so does any
// faction value the switch does not name.
Palette palette_of(const Card& c) {
  if (c.is_monster()) {
    return {QColor(0x4a, 0x3b, 0x3f), QColor(0x1e, 0x15, 0x18), QColor(0x5a, 0x22, 0x1c),
            QColor(0x12, 0x0c, 0x10), QColor(0x08, 0x05, 0x07)};
  }
  switch (c.faction) {
    case Faction::solmere:
      return {QColor(0xd1, 0x9b, 0x2c), QColor(0x7a, 0x52, 0x0e), QColor(0xff, 0xf4, 0xc4),
              QColor(0xf0, 0xa8, 0x48), QColor(0xff, 0xd5, 0x4a)};
    case Faction::wildroot:
      return {QColor(0x4f, 0x8f, 0x3a), QColor(0x24, 0x4d, 0x1c), QColor(0xcf, 0xe8, 0xf0),
              QColor(0xe6, 0xf2, 0xc0), QColor(0x4a, 0x33, 0x1e)};
    case Faction::umbrane:
      return {QColor(0x7b, 0x3f, 0x93), QColor(0x3a, 0x17, 0x4a), QColor(0x12, 0x0a, 0x26),
              QColor(0x5a, 0x3a, 0x8a), QColor(0xee, 0xe8, 0xff)};
    case Faction::cogwright:
      return {QColor(0x3f, 0x78, 0x9c), QColor(0x1b, 0x3c, 0x55), QColor(0xd4, 0xe3, 0xec),
              QColor(0x8f, 0xa9, 0xbb), QColor(0xb0, 0x7a, 0x3a)};
    case Faction::none:
      break;
  }
  return {QColor(0x9a, 0x9a, 0x96), QColor(0x4c, 0x4c, 0x4a), QColor(0xf2, 0xf0, 0xea),
          QColor(0xa8, 0xa4, 0x9c), QColor(0x5a, 0x62, 0x78)};
}

namespace {

// point_at is called once for each corner, from 0 to corners - 1. The first point starts the path,
// and closeSubpath joins the last point back to it. With zero corners the path stays empty.
QPainterPath closed_polygon(int corners, auto point_at) {
  QPainterPath path;
  for (int i = 0; i < corners; ++i) {
    if (i == 0) {
      path.moveTo(point_at(i));
    } else {
      path.lineTo(point_at(i));
    }
  }
  path.closeSubpath();
  return path;
}

}  // namespace

QPainterPath star(QPointF centre, double outer, double inner, int points, double turn) {
  return closed_polygon(2 * points, [&](int i) {
    const double r = i % 2 == 0 ? outer : inner;
    // Worked: points 5 gives 10 corners, each pi/5 (36°) apart, alternating between the outer and
    // inner radius. Subtracting pi/2 puts corner 0 straight up, since y grows downward, and `turn`
    // then rotates the whole star in radians.
    const double a = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
    return centre + QPointF(r * std::cos(a), r * std::sin(a));
  });
}

QPainterPath diamond(QPointF c, double rx, double ry) {
  return closed_polygon(4, [&](int i) {
    const QPointF corners[] = {{0, -ry}, {rx, 0}, {0, ry}, {-rx, 0}};
    return c + corners[i];
  });
}

QPainterPath shield(const QRectF& r) {
  const double mid = r.center().x();
  // The sides run straight down to 45% of the height. Two cubic curves then meet at the bottom
  // centre, and their control points give the rounded point.
  const double shoulder = r.top() + r.height() * 0.45;
  QPainterPath path;
  path.moveTo(r.topLeft());
  path.lineTo(r.topRight());
  path.lineTo(r.right(), shoulder);
  path.cubicTo(r.right(), r.top() + r.height() * 0.8, mid + r.width() * 0.2, r.bottom(), mid,
               r.bottom());
  path.cubicTo(mid - r.width() * 0.2, r.bottom(), r.left(), r.top() + r.height() * 0.8, r.left(),
               shoulder);
  path.closeSubpath();
  return path;
}

QPainterPath gear(QPointF c, double r, int teeth, double turn) {
  // Each tooth is four corners: two on the rim, two on the tip.
  const QPainterPath wheel = closed_polygon(teeth * 4, [&](int i) {
    const double a = turn + i * 2 * std::numbers::pi / (teeth * 4);
    // Of every four corners, 1 and 2 lie 16% beyond r and 0 and 3 lie on the rim. With teeth 7
    // that is 28 corners 2π/28 apart, so each tooth is a flat-topped bump.
    const double rr = (i % 4 == 1 || i % 4 == 2) ? r * 1.16 : r;
    return c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
  });
  QPainterPath hole;
  hole.addEllipse(c, r * 0.32, r * 0.32);
  // Cutting out a circle of 0.32 r leaves the gear's axle hole, which shows whatever was painted
  // beneath.
  return wheel.subtracted(hole);
}

}  // namespace zarnith::art
