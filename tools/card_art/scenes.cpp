/*
 * Paints the scene panel of a card. The scene is chosen by monster, faction or base card, and it
 * is seeded by the card's name so the same card always gets the same picture. draw_scene clips to
 * a rounded frame and hands the panel to one painter. It adds rivets for constructs, then strokes
 * the frame outside the clip. Each painter takes its random values from one Rng in a fixed order.
 * Adding, removing or reordering a draw in a painter therefore changes every picture that painter
 * makes.
 */
#include "scenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "card_style.h"
#include "paint_kit.h"

namespace zarnith::art {
namespace {

constexpr double kPi = std::numbers::pi;

// The colour arrives by value, so the caller's colour keeps its alpha.
QColor with_alpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// Turns a colour around the hue circle, so cards of one faction share a mood but not a sky.
QColor shift_hue(const QColor& c, double degrees) {
  float h, s, v, a;
  c.getHsvF(&h, &s, &v, &a);
  if (h < 0) return c;  // grey has no hue
  // Qt gives hue from 0 to 1. Adding 1 before fmod keeps the result non-negative for shifts down
  // to -360°. Worked: h 0.02 shifted by -14° gives fmod(0.02 - 0.0389 + 1, 1) = 0.981.
  double nh = std::fmod(h + degrees / 360.0 + 1.0, 1.0);
  return QColor::fromHsvF(static_cast<float>(nh), s, v, a);
}

void fill_sky(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom) {
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setColorAt(0, top);
  sky.setColorAt(1, bottom);
  p.fillRect(area, sky);
}

// A line of peaks across the whole width, its base at `base` and its tops up to `height` above.
QPainterPath ridge(const QRectF& area, double base, double height, int peaks, bool jagged,
                   Rng& rng) {
  // The outline starts 10 outside the left and bottom edges and ends 10 outside the right, so the
  // fill reaches past every edge of the area. Each step spans (width + 20) / peaks, which makes
  // the last valley land at right + 10.
  QPainterPath path(QPointF(area.left() - 10, area.bottom() + 10));
  path.lineTo(area.left() - 10, base - rng.range(0.1, 0.5) * height);
  const double step = (area.width() + 20) / peaks;
  double x = area.left() - 10;
  for (int i = 0; i < peaks; ++i) {
    // Tops rise 45–100% of height above the base and valleys only 5–40%, so each peak stands above
    // the valley that follows it.
    const double top = base - height * rng.range(0.45, 1.0);
    const double valley = base - height * rng.range(0.05, 0.4);
    if (jagged) {
      path.lineTo(x + step * rng.range(0.35, 0.65), top);
      path.lineTo(x + step, valley);
    } else {
      // The rounded variant uses one quadratic curve per step, with its control point 0.4 height
      // above the top, giving smooth hills instead of points.
      path.quadTo(x + step * 0.5, top - height * 0.4, x + step, valley);
    }
    x += step;
  }
  path.lineTo(area.right() + 10, area.bottom() + 10);
  path.closeSubpath();
  return path;
}

// ---- Solmere: a sun over mountains

void draw_sunrise(QPainter& p, const QRectF& area, Rng& rng, const Palette& pal) {
  // One hue shift is drawn first and applied to the sky and both ridges, so the colours of one
  // picture stay in step.
  const double hue = rng.range(-14, 10);
  fill_sky(p, area, shift_hue(pal.sky_top, hue), shift_hue(pal.sky_bottom, hue));
  const QPointF sun(area.left() + area.width() * rng.range(0.2, 0.8),
                    area.top() + area.height() * rng.range(0.28, 0.55));
  const double r = rng.range(80, 135);
  p.setPen(Qt::NoPen);
  // 10 to 19 rays. The starting angle is turned by up to one ray step.
  const int rays = 10 + rng.below(10);
  const double turn = rng.unit();
  const bool long_rays = rng.unit() < 0.5;
  // Long rays are drawn fainter so their large area does not drown the sky.
  p.setBrush(with_alpha(pal.emblem, long_rays ? 110 : 190));
  for (int i = 0; i < rays; ++i) {
    const double a = (i + turn) * 2 * kPi / rays;
    // Short rays alternate between 2.0 and 1.55 radii. Long rays reach five radii, well past the
    // panel, and the clip from draw_scene cuts them off.
    const double len = long_rays ? r * 5 : r * (i % 2 == 0 ? 2.0 : 1.55);
    const double spread = long_rays ? 0.07 : 0.13;
    // Each ray is a thin triangle whose base lies at 0.9 r, inside the disc. The disc is painted
    // afterwards and hides those bases.
    QPainterPath ray(sun + QPointF(std::cos(a - spread), std::sin(a - spread)) * r * 0.9);
    ray.lineTo(sun + QPointF(std::cos(a), std::sin(a)) * len);
    ray.lineTo(sun + QPointF(std::cos(a + spread), std::sin(a + spread)) * r * 0.9);
    ray.closeSubpath();
    p.drawPath(ray);
  }
  QRadialGradient disc(sun, r);
  disc.setColorAt(0, QColor(0xff, 0xfd, 0xf0));
  disc.setColorAt(0.75, pal.emblem);
  disc.setColorAt(1, pal.emblem.darker(115));
  p.setBrush(disc);
  p.drawEllipse(sun, r, r);

  // The far ridge is half-transparent and sits 18–30% up. The near ridge is opaque and sits just
  // above the bottom, drawn later so it overlaps the far one.
  const double base = area.bottom() - area.height() * rng.range(0.18, 0.3);
  p.setBrush(with_alpha(shift_hue(QColor(0xb5, 0x6a, 0x2a), hue), 150));
  p.drawPath(ridge(area, base, area.height() * 0.35, 3 + rng.below(4), true, rng));
  p.setBrush(shift_hue(QColor(0x5c, 0x33, 0x12), hue));
  p.drawPath(ridge(area, area.bottom() - area.height() * 0.05, area.height() * 0.22,
                   4 + rng.below(4), true, rng));
}

// ---- Wildroot: a tree on rolling hills

void draw_branch(QPainter& p, QPointF from, double angle, double length, int depth,
                 const QColor& bark, const QColor& leaf, Rng& rng) {
  const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
  // The stroke narrows by 7.5 per level of depth, down to a minimum of 3.
  p.setPen(QPen(bark, std::max(3.0, depth * 7.5), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  // At depth 0 the branch ends in a leaf: an ellipse turned along the branch and centred 16 beyond
  // its tip.
  if (depth == 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(leaf);
    p.save();
    p.translate(to);
    // Converts radians to degrees, the unit QPainter::rotate takes.
    p.rotate(angle * 180 / kPi);
    p.drawEllipse(QPointF(16, 0), 30, 15);
    p.restore();
    return;
  }
  // One branch in four forks three ways. Children 0 and 1 turn left and right by 0.25–0.6 radians,
  // and child 2 goes straight on; each also gets up to 0.1 radians of jitter. Lengths shrink to
  // 64–80% per level. Worked: depth 5 with only two-way forks ends in 2^5 = 32 leaves.
  const int children = rng.unit() < 0.25 ? 3 : 2;
  for (int i = 0; i < children; ++i) {
    const double side = i == 2 ? 0 : (i == 0 ? -1 : 1);
    draw_branch(p, to, angle + side * rng.range(0.25, 0.6) + rng.range(-0.1, 0.1),
                length * rng.range(0.64, 0.8), depth - 1, bark, leaf, rng);
  }
}

void draw_grove(QPainter& p, const QRectF& area, Rng& rng, const Palette& pal) {
  const double hue = rng.range(-20, 20);
  // Only the top of the sky is shifted; the bottom keeps the palette colour.
  fill_sky(p, area, shift_hue(pal.sky_top, hue), pal.sky_bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x9c, 0xc4, 0x7a));
  p.drawPath(ridge(area, area.bottom() - area.height() * 0.22, area.height() * 0.2,
                   2 + rng.below(2), false, rng));
  const QColor leaves[] = {QColor(0x6c, 0xb8, 0x3c), QColor(0x2f, 0x7d, 0x32),
                           QColor(0xe0, 0x8a, 0x2a), QColor(0xef, 0x9a, 0xb8),
                           QColor(0xd8, 0xc0, 0x3a)};
  // With a 35% chance there are two trees, one in the left third and one in the right, each scaled
  // to 0.7–0.9.
  const int trees = rng.unit() < 0.35 ? 2 : 1;
  for (int t = 0; t < trees; ++t) {
    const double x = trees == 1 ? area.left() + area.width() * rng.range(0.3, 0.7)
                                : area.left() + area.width() * (t == 0 ? rng.range(0.18, 0.35)
                                                                       : rng.range(0.62, 0.82));
    const double scale = trees == 1 ? 1.0 : rng.range(0.7, 0.9);
    const QColor leaf = with_alpha(leaves[rng.below(5)], 225);
    // The trunk starts 8% above the bottom and points up, since -pi/2 is upward with y growing
    // down. The bark takes the palette's emblem colour.
    draw_branch(p, QPointF(x, area.bottom() - area.height() * 0.08),
                -kPi / 2 + rng.range(-0.15, 0.15), area.height() * 0.25 * scale, 5 + rng.below(2),
                pal.emblem, leaf, rng);
  }
  // draw_branch leaves its own pen and brush on the painter, so both are set again. Drawn after
  // the trees, this near hill covers their feet.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x3f, 0x75, 0x2c));
  p.drawPath(ridge(area, area.bottom() - area.height() * 0.04, area.height() * 0.1,
                   2 + rng.below(3), false, rng));
}

// ---- Umbrane: a moon over dark spires

void draw_night(QPainter& p, const QRectF& area, Rng& rng, const Palette& pal) {
  const double hue = rng.range(-25, 25);
  fill_sky(p, area, shift_hue(pal.sky_top, hue), shift_hue(pal.sky_bottom, hue));
  p.setPen(Qt::NoPen);
  // 45 four-pointed stars of random size and opacity, kept out of the lowest fifth where the
  // spires stand.
  for (int i = 0; i < 45; ++i) {
    const QPointF at(rng.range(area.left(), area.right()),
                     rng.range(area.top(), area.bottom() - area.height() * 0.2));
    const double size = rng.range(5, 18);
    p.setBrush(with_alpha(pal.emblem, static_cast<int>(rng.range(90, 230))));
    p.drawPath(star(at, size, size * 0.3, 4));
  }
  const QPointF c(area.left() + area.width() * rng.range(0.2, 0.8),
                  area.top() + area.height() * rng.range(0.28, 0.45));
  const double r = rng.range(95, 140);
  // The glow spans 1.8 r and fades to fully transparent at its edge.
  QRadialGradient glow(c, r * 1.8);
  glow.setColorAt(0, QColor(0xd8, 0xc8, 0xff, 110));
  glow.setColorAt(1, QColor(0xd8, 0xc8, 0xff, 0));
  p.setBrush(glow);
  p.drawEllipse(c, r * 1.8, r * 1.8);
  QPainterPath moon;
  moon.addEllipse(c, r, r);
  QPainterPath bite;
  // The bite's centre lies at an angle of -2.4 to -0.6 radians, which is upward, and 35–70% of r
  // from the moon's centre. Removing a circle of 0.92 r leaves a crescent whose thickness follows
  // that offset.
  const double a = rng.range(-2.4, -0.6);
  const double depth = rng.range(0.35, 0.7);
  bite.addEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * depth, r * 0.92, r * 0.92);
  p.setBrush(pal.emblem);
  p.drawPath(moon.subtracted(bite));

  // Spires: thin towers with pointed roofs.
  const QColor shadow(0x0a, 0x05, 0x12);
  p.setBrush(shadow);
  p.drawPath(ridge(area, area.bottom() - area.height() * 0.08, area.height() * 0.12, 5, true, rng));
  // 2 to 5 towers at random spots; they may overlap one another.
  const int spires = 2 + rng.below(4);
  for (int i = 0; i < spires; ++i) {
    const double x = area.left() + area.width() * rng.range(0.05, 0.95);
    const double w = rng.range(40, 80);
    const double top = area.bottom() - area.height() * rng.range(0.25, 0.5);
    QPainterPath tower(QPointF(x - w / 2, area.bottom() + 5));
    tower.lineTo(x - w / 2, top);
    // The roof rises 1.2–2.2 times the tower's width above the walls.
    tower.lineTo(x, top - w * rng.range(1.2, 2.2));
    tower.lineTo(x + w / 2, top);
    tower.lineTo(x + w / 2, area.bottom() + 5);
    tower.closeSubpath();
    p.drawPath(tower);
    // A lit window 30–80 below the roof line. The shadow brush is put back so the next tower is
    // dark again.
    p.setBrush(QColor(0xff, 0xc8, 0x5a, 200));
    p.drawRect(QRectF(x - 6, top + rng.range(30, 80), 12, 22));
    p.setBrush(shadow);
  }
}

// ---- Cogwright: gears on a blueprint

void draw_workshop(QPainter& p, const QRectF& area, Rng& rng, const Palette& pal) {
  // Only the bottom of the sky is shifted here; the top keeps the palette colour.
  fill_sky(p, area, pal.sky_top, shift_hue(pal.sky_bottom, rng.range(-15, 15)));
  const double grid = rng.range(45, 75);
  p.setPen(QPen(QColor(0x1b, 0x3c, 0x55, 45), 3));
  // The lines start half a grid step in from the edge, so the grid sits evenly inside the area.
  for (double x = area.left() + grid / 2; x < area.right(); x += grid) {
    p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
  }
  for (double y = area.top() + grid / 2; y < area.bottom(); y += grid) {
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  // A pipe across, bent once.
  const double y1 = area.top() + area.height() * rng.range(0.2, 0.8);
  const double y2 = area.top() + area.height() * rng.range(0.2, 0.8);
  const double bend = area.left() + area.width() * rng.range(0.3, 0.7);
  QPainterPath pipe(QPointF(area.left() - 10, y1));
  pipe.lineTo(bend, y1);
  pipe.lineTo(bend, y2);
  pipe.lineTo(area.right() + 10, y2);
  p.setBrush(Qt::NoBrush);
  // The pipe is stroked twice, 46 wide in the dark colour and then 30 wide in light. That leaves
  // an 8-wide dark outline on each side.
  p.setPen(QPen(pal.frame_dark, 46, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(pipe);
  p.setPen(QPen(QColor(0x7d, 0x9c, 0xb2), 30, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(pipe);

  double r = rng.range(110, 150);
  QPointF c(area.left() + area.width() * rng.range(0.22, 0.4),
            area.top() + area.height() * rng.range(0.38, 0.62));
  // A train of 2 to 4 gears. Each one is smaller than the last and tinted 14% lighter, through
  // lighter(100 + 14 * i).
  const int count = 2 + rng.below(3);
  double direction = rng.range(-0.8, 0.8);
  for (int i = 0; i < count; ++i) {
    p.setPen(QPen(pal.frame_dark, 7));
    p.setBrush(pal.emblem.lighter(100 + 14 * i));
    p.drawPath(gear(c, r, 7 + rng.below(7), rng.unit()));
    const double next_r = r * rng.range(0.55, 0.85);
    direction += rng.range(-1.0, 1.0);
    // Centres are 1.1 × (r + next_r) apart, while teeth reach 1.16 of each radius, so neighbours
    // interlock. Worked: r 120 and next_r 84 give a distance of 224.4 against a combined reach of
    // 236.6.
    c += QPointF(std::cos(direction), std::sin(direction)) * (r + next_r) * 1.1;
    // Keep the train inside the picture by turning back from the edges.
    if (!area.adjusted(80, 80, -80, -80).contains(c)) {
      c -= QPointF(std::cos(direction), std::sin(direction)) * (r + next_r) * 2.2;
      direction += kPi;
    }
    r = next_r;
  }
}

// ---- base cards: a crest

void draw_crest(QPainter& p, const Card& c, const QRectF& area, Rng& rng, const Palette& pal) {
  fill_sky(p, area, pal.sky_top, pal.sky_bottom);
  const QColor fields[] = {QColor(0x2e, 0x4e, 0x8c), QColor(0x9a, 0x2a, 0x2a),
                           QColor(0x2f, 0x6a, 0x3a), QColor(0x5a, 0x3a, 0x7a),
                           QColor(0x8a, 0x6a, 0x1a)};
  // The base cards share one faction, so each takes its own field colour and device by its row
  // in the table rather than by chance.
  const int row = card_index_of(c.name);
  // Rows 0, 5, 10 and so on share one field colour, and the same row % 5 picks the device below.
  const QColor field = fields[row % 5];
  // Banner stripes behind the shield.
  p.setPen(Qt::NoPen);
  p.setBrush(with_alpha(field, 60));
  // 3 to 6 stripes, 44 wide and evenly spaced across the full width.
  const int stripes = 3 + rng.below(4);
  for (int i = 0; i < stripes; ++i) {
    const double x = area.left() + area.width() * (i + 0.5) / stripes;
    p.drawRect(QRectF(x - 22, area.top(), 44, area.height()));
  }
  const double h = area.height() * 0.82;
  // The shield is 82% of the panel's height and 0.8 times as wide as it is tall, centred in the
  // panel.
  const QRectF box(area.center().x() - h * 0.4, area.center().y() - h / 2, h * 0.8, h);
  const QPainterPath outline = shield(box);
  p.setPen(QPen(pal.frame_dark, 14));
  p.setBrush(field);
  p.drawPath(outline);
  p.save();
  // The new clip replaces the frame clip from draw_scene, so the device cannot spill past the
  // shield. The restore below brings the frame clip back.
  p.setClipPath(outline);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf4, 0xf0, 0xe4));
  const QPointF mid(box.center().x(), box.top() + box.height() * 0.42);
  switch (row % 5) {
    case 0:  // chevron
      // The band's upper edge runs from 90 below mid at the sides up to 60 above it in the middle.
      // The lower edge lies 80 further down, making the band 80 tall at every x.
      p.drawPolygon(QPolygonF{QPointF(box.left(), mid.y() + 90), QPointF(mid.x(), mid.y() - 60),
                              QPointF(box.right(), mid.y() + 90),
                              QPointF(box.right(), mid.y() + 170), QPointF(mid.x(), mid.y() + 20),
                              QPointF(box.left(), mid.y() + 170)});
      break;
    case 1:  // cross
      p.drawRect(QRectF(mid.x() - 35, box.top(), 70, box.height()));
      p.drawRect(QRectF(box.left(), mid.y() - 35, box.width(), 70));
      break;
    case 2:  // lozenge
      p.drawPath(diamond(mid, box.width() * 0.28, box.height() * 0.3));
      break;
    case 3:  // star
      p.drawPath(star(mid, box.width() * 0.32, box.width() * 0.13, 5));
      break;
    default:  // saltire
      // The saltire is two 70-wide strokes from corner to corner; the clip trims them to the
      // shield.
      p.setPen(QPen(QColor(0xf4, 0xf0, 0xe4), 70));
      p.drawLine(box.topLeft(), box.bottomRight());
      p.drawLine(box.topRight(), box.bottomLeft());
      break;
  }
  p.restore();
}

// ---- monsters: a horned head with glowing eyes

void draw_beast(QPainter& p, const QRectF& area, Rng& rng, const Palette& pal) {
  // Any hue at all, so monsters differ more than faction cards, which shift by at most 25°.
  const double hue = rng.range(0, 360);
  fill_sky(p, area, shift_hue(QColor(0x6e, 0x2a, 0x22), hue), pal.sky_bottom);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 14; ++i) {
    p.setBrush(QColor(0, 0, 0, static_cast<int>(rng.range(30, 80))));
    const double s = rng.range(50, 150);
    p.drawEllipse(
        QPointF(rng.range(area.left(), area.right()), rng.range(area.top(), area.bottom())), s,
        s * 0.7);
  }
  const QColor eye_colours[] = {QColor(0xff, 0x8a, 0x1e), QColor(0x9c, 0xf0, 0x3a),
                                QColor(0x6e, 0xd0, 0xff), QColor(0xe0, 0x5c, 0xff),
                                QColor(0xff, 0x3b, 0x3b), QColor(0xff, 0xf0, 0x60)};
  const QColor eye = eye_colours[rng.below(6)];
  // The head sits up to 120 off centre and 70 below the middle of the panel.
  const QPointF c(area.center().x() + rng.range(-120, 120), area.center().y() + 70);
  const double w = rng.range(190, 280);
  const double chin = rng.range(170, 260);

  QPainterPath head(QPointF(c.x() - w, c.y() - 60));
  head.quadTo(c.x(), c.y() - rng.range(200, 290), c.x() + w, c.y() - 60);
  head.quadTo(c.x() + w * rng.range(0.6, 1.0), c.y() + chin * 0.7, c.x(), c.y() + chin);
  head.quadTo(c.x() - w * rng.range(0.6, 1.0), c.y() + chin * 0.7, c.x() - w, c.y() - 60);
  head.closeSubpath();

  // Both sides use the same style, length and curl, so the head stays mirrored.
  const int horns = rng.below(3);  // 0: pointed ears, 1: curled horns, 2: two pairs of spikes
  const double length = rng.range(130, 220);
  const double curl = rng.range(-140, 140);
  for (int side : {-1, 1}) {
    QPainterPath horn;
    const QPointF root(c.x() + side * w * 0.55, c.y() - 130);
    if (horns == 0) {
      horn.moveTo(root + QPointF(-side * 60, 20));
      horn.lineTo(c.x() + side * (w + 60), c.y() - 130 - length * 0.8);
      horn.lineTo(root + QPointF(side * 90, 60));
    } else if (horns == 1) {
      horn.moveTo(root + QPointF(-side * 45, 10));
      horn.cubicTo(root + QPointF(side * 40, -length), root + QPointF(side * (150 + curl), -length),
                   root + QPointF(side * (210 + curl / 2), -length * 0.45));
      horn.cubicTo(root + QPointF(side * (150 + curl / 2), -length * 0.75),
                   root + QPointF(side * 60, -length * 0.6), root + QPointF(side * 55, 20));
    } else {
      for (double shift : {0.0, 0.45}) {
        // Two spikes per side. The second sits 0.45 w further out and 54 lower, and it is 27%
        // shorter.
        const QPointF base(c.x() + side * w * (0.3 + shift), c.y() - 150 + shift * 120);
        horn.moveTo(base + QPointF(-30, 0));
        horn.lineTo(base + QPointF(side * 60, -length * (1 - shift * 0.6)));
        horn.lineTo(base + QPointF(30, 0));
      }
    }
    horn.closeSubpath();
    // Horns are merged into the head so that one fill paints them together.
    head = head.united(horn);
  }
  p.setBrush(pal.emblem);
  p.drawPath(head);

  // A 30% chance of a second, smaller pair of eyes.
  const int eyes = 2 + (rng.unit() < 0.3 ? 1 : 0) * 2;  // two or four
  const double slant = rng.range(0.1, 0.5);
  for (int i = 0; i < eyes; ++i) {
    const int side = i % 2 == 0 ? -1 : 1;
    const double row = i < 2 ? 0 : -70;
    const double size = i < 2 ? 1.0 : 0.6;
    // The main pair sits at 0.4 w from the centre. The extra pair sits at 0.22 w, 70 higher and at
    // 0.6 size.
    const QPointF e(c.x() + side * w * (i < 2 ? 0.4 : 0.22), c.y() - 20 + row);
    QRadialGradient glow(e, 100 * size);
    glow.setColorAt(0, with_alpha(eye, 150));
    glow.setColorAt(1, with_alpha(eye, 0));
    p.setBrush(glow);
    p.drawEllipse(e, 100 * size, 100 * size);
    p.save();
    p.translate(e);
    // 57.3 turns the radian slant into degrees, and `side` mirrors it so the two eyes slant
    // towards each other.
    p.rotate(side * slant * 57.3);
    p.setBrush(eye);
    p.drawEllipse(QPointF(0, 0), 55 * size, 22 * size);
    p.restore();
  }

  p.setBrush(QColor(0xee, 0xe6, 0xd0));
  const double mouth_y = c.y() + chin * 0.4;
  // An even choice between a row of teeth and a pair of fangs.
  if (rng.unit() < 0.5) {
    const int teeth = 5 + rng.below(4);
    const double mouth = w * 0.9;
    for (int i = 0; i < teeth; ++i) {
      // The teeth are spaced evenly across 0.9 w, and each base is mouth / teeth / 1.2 wide, so
      // the teeth leave gaps between them.
      const double x = c.x() - mouth / 2 + mouth * (i + 0.5) / teeth;
      const double half = mouth / teeth / 2.4;
      p.drawPolygon(QPolygonF{QPointF(x - half, mouth_y), QPointF(x + half, mouth_y),
                              QPointF(x, mouth_y + rng.range(35, 75))});
    }
  } else {
    for (int side : {-1, 1}) {
      const double x = c.x() + side * w * 0.28;
      p.drawPolygon(QPolygonF{QPointF(x - 22, mouth_y - 20), QPointF(x + 22, mouth_y - 20),
                              QPointF(x, mouth_y + rng.range(70, 110))});
    }
  }
}

// Constructs are devices: a riveted metal rim tells them apart from heroes at a glance.
void draw_rivets(QPainter& p, const QRectF& area, const Palette& pal) {
  // The 26-wide stroke is centred 13 inside the area, so its outer edge lies on the area's edge.
  p.setPen(QPen(pal.frame_dark, 26));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(area.adjusted(13, 13, -13, -13), 24, 24);
  p.setPen(Qt::NoPen);
  for (double x : {area.left() + 45, area.right() - 45}) {
    for (double y : {area.top() + 45, area.bottom() - 45}) {
      // Four bolts, each 45 in from a corner. Offsetting the gradient's centre up and to the left
      // gives each bolt a highlight.
      QRadialGradient bolt(QPointF(x - 6, y - 6), 22);
      bolt.setColorAt(0, QColor(0xf4, 0xf4, 0xf0));
      bolt.setColorAt(1, QColor(0x70, 0x70, 0x70));
      p.setBrush(bolt);
      p.drawEllipse(QPointF(x, y), 20, 20);
    }
  }
}

}  // namespace

void draw_scene(QPainter& p, const Card& c, const QRectF& area) {
  const Palette pal = palette_of(c);
  // Every painter takes its randomness from this one generator, seeded by the card's name.
  Rng rng(c.name);
  QPainterPath frame;
  frame.addRoundedRect(area, 30, 30);
  p.save();
  // The clip lets scenes paint past the area freely. After the restore, the frame is stroked
  // without a clip, so its 10-wide line straddles the edge.
  p.setClipPath(frame);
  if (c.is_monster()) {
    draw_beast(p, area, rng, pal);
  } else {
    switch (c.faction) {
      case Faction::solmere:
        draw_sunrise(p, area, rng, pal);
        break;
      case Faction::wildroot:
        draw_grove(p, area, rng, pal);
        break;
      case Faction::umbrane:
        draw_night(p, area, rng, pal);
        break;
      case Faction::cogwright:
        draw_workshop(p, area, rng, pal);
        break;
      case Faction::none:
        draw_crest(p, c, area, rng, pal);
        break;
    }
  }
  // Rivets go on top of whatever scene was drawn, a monster's included.
  if (c.is_construct()) draw_rivets(p, area, pal);
  p.restore();
  p.setPen(QPen(pal.frame_dark, 10));
  p.setBrush(Qt::NoBrush);
  p.drawPath(frame);
}

}  // namespace zarnith::art
