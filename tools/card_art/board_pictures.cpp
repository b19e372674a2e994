/*
 * Paints the board window's three pictures in code. These are a grey stone backdrop with cracks, a
 * plain white fill, and a dark blue Continue button with a yellow word and two arrowheads. The
 * stone takes every random draw from one Rng seeded with a fixed string, in a fixed order: the
 * cloud grids, then the vein grids, then per-pixel grain, then the cracks. Changing any step's
 * number of draws therefore changes everything drawn after it.
 */
#include "board_pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "paint_kit.h"

namespace zarnith::art {
namespace {

// Smooth noise over a grid of random values.
class ValueNoise {
 public:
  // One random value per grid corner, stored row by row. Callers size the grid one cell larger
  // than the image in each direction.
  ValueNoise(int cells_x, int cells_y, Rng& rng)
      : nx_(cells_x), ny_(cells_y), v_(cells_x * cells_y) {
    for (double& x : v_) x = rng.unit();
  }
  // x and y count grid cells
  double at(double x, double y) const {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const double top = lerp(cell(x0, y0), cell(x0 + 1, y0), fx);
    const double bottom = lerp(cell(x0, y0 + 1), cell(x0 + 1, y0 + 1), fx);
    return lerp(top, bottom, fy);
  }

 private:
  // t²(3 − 2t) is 0 at 0, 1 at 1 and 0.5 at 0.5. It is flat at both ends, so cell edges leave no
  // crease.
  static double smooth(double t) { return t * t * (3 - 2 * t); }
  static double lerp(double a, double b, double t) { return a + (b - a) * t; }
  double cell(int x, int y) const {
    // Corners outside the grid reuse the nearest edge value, so no coordinate indexes outside v_.
    x = std::clamp(x, 0, nx_ - 1);
    y = std::clamp(y, 0, ny_ - 1);
    return v_[static_cast<std::size_t>(y * nx_ + x)];
  }
  int nx_;
  int ny_;
  std::vector<double> v_;
};

// Adds the octaves at halving cell sizes with weights 0.5, 0.275, 0.151 and so on, then divides by
// the sum of the weights. For six octaves that sum is about 1.08, so the result stays a weighted
// average of noise values. The starting cell must match the one given to octaves().
double fbm(const std::vector<ValueNoise>& octaves, double x, double y, double cell) {
  double v = 0;
  double weight = 0.5;
  double total = 0;
  for (const ValueNoise& o : octaves) {
    v += weight * o.at(x / cell, y / cell);
    total += weight;
    cell /= 2;
    weight *= 0.55;
  }
  return v / total;
}

std::vector<ValueNoise> octaves(int w, int h, double cell, int count, Rng& rng) {
  std::vector<ValueNoise> result;
  for (int i = 0; i < count; ++i) {
    // Each grid has ceil(w / cell) + 1 columns. For w = 727 and cell 256 that is 3 + 1 = 4,
    // covering x up to 2.84 cells and the corner beyond it.
    result.emplace_back(static_cast<int>(std::ceil(w / cell)) + 1,
                        static_cast<int>(std::ceil(h / cell)) + 1, rng);
    cell /= 2;
  }
  return result;
}

// Soft clouds of lighter and darker stone, a network of faint veins where a second noise crosses
// its middle value, and a fine grain over all of it.
void paint_stone(QImage& image, Rng& rng) {
  const int w = image.width();
  const int h = image.height();
  const auto clouds = octaves(w, h, 256, 6, rng);
  const auto veins = octaves(w, h, 96, 4, rng);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double cloud = fbm(clouds, x, y, 256);
      // |n − 0.5| · 40 reaches 1 once the noise is 0.025 away from its middle. So vein is 1
      // exactly on the middle value and 0 outside that narrow band.
      const double vein = 1 - std::min(1.0, std::abs(fbm(veins, x, y, 96) - 0.5) * 40);
      // The product of two draws lies in −1..1 and clusters near 0. It is drawn afresh for every
      // pixel, two generator calls each.
      const double grain = rng.range(-1, 1) * rng.range(0, 1);
      // The base grey is 80. Clouds add up to 105, a vein darkens by up to 22 and grain moves the
      // value by up to ±26. For example, cloud 0.5 with no vein and no grain gives 132.5, which
      // lround makes 133.
      const double v = 80 + 105 * cloud - 22 * vein + 26 * grain;
      const int g = std::clamp(static_cast<int>(std::lround(v)), 0, 255);
      // Blue gets 4 more, capped at 255, which gives a slightly cool grey.
      row[x] = qRgb(g, g, std::min(255, g + 4));
    }
  }
}

// A crack wanders across the stone, thinning as it goes and forking now and then: a dark line
// with a light edge below it, as if lit from above.
void paint_crack(QPainter& p, QPointF at, double heading, double length, double width, Rng& rng) {
  const QColor dark(28, 28, 32, 210);
  const QColor lit(225, 225, 225, 80);
  // Jagged at every step, but pulled back towards its first direction so it never curls.
  const double course = heading;
  double walked = 0;
  // Ends when the length is walked or the width drops to 0.4. At 0.992 per step, a width of 2.8
  // needs about 243 steps to shrink that far.
  while (walked < length && width > 0.4) {
    const double step = rng.range(4, 11);
    // A random turn of up to ±0.7 radians, plus 35 % of the drift back to the first heading. A
    // crack 1 radian off course is pulled 0.35 back before the new turn is added.
    heading += rng.range(-0.7, 0.7) + 0.35 * (course - heading);
    const QPointF next = at + QPointF(std::cos(heading), std::sin(heading)) * step;
    p.setPen(QPen(lit, width, Qt::SolidLine, Qt::RoundCap));
    // The light stroke goes first, offset 0.7 right and 1.1 down. The dark stroke then covers all
    // of it except its lower edge.
    p.drawLine(at + QPointF(0.7, 1.1), next + QPointF(0.7, 1.1));
    p.setPen(QPen(dark, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at, next);
    at = next;
    walked += step;
    width *= 0.992;
    // About 3 % of steps fork. A branch turns 0.5 to 1.1 radians to a random side and gets half
    // the remaining length and 70 % of the width, and it may fork again under the same rule.
    if (rng.unit() < 0.03) {
      paint_crack(p, at, heading + rng.range(0.5, 1.1) * (rng.unit() < 0.5 ? -1 : 1),
                  (length - walked) * 0.5, width * 0.7, rng);
    }
  }
}

}  // namespace

QImage render_background() {
  QImage image(kBackgroundSize, QImage::Format_RGB32);
  Rng rng("board stone");
  paint_stone(image, rng);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Seven cracks, each starting anywhere on the image with any heading. Parts that run past the
  // edge fall outside the image and are not drawn.
  for (int i = 0; i < 7; ++i) {
    const QPointF start(rng.range(0, image.width()), rng.range(0, image.height()));
    paint_crack(p, start, rng.range(0, 2 * std::numbers::pi), rng.range(150, 380),
                rng.range(1.6, 2.8), rng);
  }
  return image;
}

QImage render_white() {
  QImage image(kWhiteSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QImage render_continue() {
  // ARGB, but the gradient fill covers the whole rect, so every pixel ends up opaque.
  QImage image(kContinueSize, QImage::Format_ARGB32);
  const double w = image.width();
  const double h = image.height();
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  QLinearGradient navy(0, 0, 0, h);
  navy.setColorAt(0, QColor(0x1c, 0x33, 0x7a));
  navy.setColorAt(1, QColor(0x0a, 0x17, 0x45));
  p.fillRect(image.rect(), navy);
  p.setPen(QPen(QColor(0x4a, 0x66, 0xb8), 3));
  p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));

  const QColor yellow(0xff, 0xd8, 0x2a);
  const QFont font = text_font(static_cast<int>(h * 0.5), QFont::Bold);
  const QString word = "Continue";
  const double word_w = QFontMetricsF(font).horizontalAdvance(word);
  const double arrow = h * 0.34;  // width of one arrowhead
  const double gap = h * 0.16;
  // The word and the two arrowheads are centred as one group: total = word width + gap + two arrow
  // widths, and left = (w − total) / 2.
  const double total = word_w + gap + 2 * arrow;
  const double left = (w - total) / 2;
  p.setFont(font);
  p.setPen(yellow);
  // The text box is 4 wider than the measured advance of the word.
  p.drawText(QRectF(left, 0, word_w + 4, h), Qt::AlignVCenter | Qt::AlignLeft, word);
  p.setPen(Qt::NoPen);
  p.setBrush(yellow);
  const double half = h * 0.22;
  for (int i = 0; i < 2; ++i) {
    // The arrowheads sit edge to edge. Each is arrow wide and 2 · half tall, with its tip on the
    // vertical middle.
    const double x = left + word_w + gap + i * arrow;
    p.drawPolygon(
        QPolygonF{QPointF(x, h / 2 - half), QPointF(x + arrow, h / 2), QPointF(x, h / 2 + half)});
  }
  return image;
}

}  // namespace zarnith::art
