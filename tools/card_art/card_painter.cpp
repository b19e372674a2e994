/*
 * Paints a card's face from its Card data. Every part is placed on fixed rectangles in card twips,
 * and render_card scales the painter once so that those units fill kCardSize. The title and rule
 * text are fitted by stepping the font size down from a maximum towards a minimum until the broken
 * lines fit their box. fit_card_texts runs the same fitting without painting and reports the sizes
 * chosen and whether both texts fitted. chips_of decides both what the reward row shows and where
 * the rule box begins, so the fitting and the painting use the same box. render_card paints the
 * parts in a fixed order, each over the ones before it.
 */
#include "card_painter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "card_style.h"
#include "cards/rule_texts.h"
#include "paint_kit.h"
#include "scenes.h"

namespace zarnith::art {
namespace {

// Everything is laid out in card twips, the unit the board sizes its card boxes in: a card is
// 1455 x 2040 of them, and the top 400 stay visible when the board stacks cards over each other.
constexpr double kW = 1455;
constexpr double kH = 2040;

// The parchment band for the badge and title runs from 40 to 390, inside the top 400 twips that
// stay visible when cards are stacked.
const QRectF kBand{45, 40, kW - 90, 350};
// The badge spans x 60 to 350, just left of the title box, which starts at 370.
const QPointF kBadgeCentre{205, 215};
constexpr double kBadgeRadius = 145;
// 1005 wide, from x 370 to 1375, and 330 tall.
const QRectF kTitleBox{370, 50, kW - 370 - 80, 330};
// The art runs from 415 to 1005 below the band, the ribbon from 1025 to 1140, and the chips row
// from 1160 to 1280.
const QRectF kArt{70, 415, kW - 140, 590};
const QRectF kRibbon{45, 1025, kW - 90, 115};
constexpr double kChipsTop = 1160;
constexpr double kChipsHeight = 120;
constexpr double kRuleLeft = 80;
constexpr double kRuleRight = kW - 80;
constexpr double kFooterTop = 1810;

// The upper ends of the font sizes tried. The lower ends are kMinTitleEm and kMinRuleEm.
constexpr int kMaxTitleEm = 195;
constexpr int kMaxRuleEm = 112;

// Takes the view's length explicitly, so the view needs no terminating zero.
QString qstr(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// ---- text fitting

// The words of a rule text, a number kept together with the word it counts ("2 Runes"), so that
// no line ends in a bare number.
QStringList unbreakable_words(const QString& text) {
  QStringList words;
  bool glue = false;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    // A word that parses as an integer glues the next word onto the same entry. So "Gain 2 Runes"
    // gives "Gain" and "2 Runes", and "3 4 Cards" stays one entry. A number at the very end stands
    // alone.
    if (glue) {
      words.back() += ' ' + word;
    } else {
      words << word;
    }
    bool number = false;
    word.toInt(&number);
    glue = number;
  }
  return words;
}

// Lines of `text` broken between words so that none is wider than `width`; empty when a single
// word is already too wide.
QStringList wrap(const QString& text, const QFontMetricsF& fm, double width) {
  QStringList lines;
  QString line;
  for (const QString& word : unbreakable_words(text)) {
    // A single entry wider than the box fails the whole wrap with an empty list, which both
    // callers read as this size not fitting.
    if (fm.horizontalAdvance(word) > width) return {};
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    if (fm.horizontalAdvance(longer) <= width) {
      line = longer;
    } else {
      // line is never empty here, because the word alone has already passed the width check.
      lines << line;
      line = word;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

// The split of a name into two lines whose wider line is narrowest.
QStringList balanced_two_lines(const QString& text, const QFontMetricsF& fm) {
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  QStringList best;
  double best_width = 1e9;
  // Tries every cut between words and keeps the first one whose wider half is narrowest. A
  // one-word name gives an empty list.
  for (qsizetype cut = 1; cut < words.size(); ++cut) {
    const QString first = words.mid(0, cut).join(' ');
    const QString second = words.mid(cut).join(' ');
    const double w = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
    if (w < best_width) {
      best_width = w;
      best = {first, second};
    }
  }
  return best;
}

constexpr double kTitleLeading = 1.02;
constexpr double kRuleLeading = 1.22;

// The defaults are the minimum size and fits set to false, the state of a title that fitted at no
// size.
struct TitleLayout {
  QStringList lines;
  int em = kMinTitleEm;
  bool fits = false;
};

// One line at the largest size that fits; a long name goes on two lines rather than shrink below
// the size that still reads on the board.
TitleLayout fit_title(const QString& name) {
  const double width = kTitleBox.width();
  const double height = kTitleBox.height();
  // Steps down by 5 from 195. Two lines are tried only when 2 · em · 1.02 fits in the 330-twip
  // height, which first happens at 160.
  for (int em = kMaxTitleEm; em >= kMinTitleEm; em -= 5) {
    const QFontMetricsF fm(title_font(em));
    if (fm.horizontalAdvance(name) <= width) return {{name}, em, true};
    if (2 * em * kTitleLeading > height) continue;
    const QStringList two = balanced_two_lines(name, fm);
    if (two.size() == 2 && fm.horizontalAdvance(two[0]) <= width &&
        fm.horizontalAdvance(two[1]) <= width) {
      return {two, em, true};
    }
  }
  // Nothing fitted. The minimum size is used with a balanced split, or with the whole name on one
  // line if it is a single word, and fits stays false.
  const QFontMetricsF fm(title_font(kMinTitleEm));
  QStringList two = balanced_two_lines(name, fm);
  return {two.isEmpty() ? QStringList{name} : two, kMinTitleEm, false};
}

struct RuleLayout {
  QStringList lines;
  int em = kMinRuleEm;
  bool fits = false;
};

RuleLayout fit_rule(const QString& text, const QRectF& box) {
  // Steps down by 2. The lines must wrap and also stack within the box at 1.22 em each: at em 100,
  // five lines need 610 twips.
  for (int em = kMaxRuleEm; em >= kMinRuleEm; em -= 2) {
    const QFontMetricsF fm(text_font(em));
    const QStringList lines = wrap(text, fm, box.width());
    if (!lines.isEmpty() && lines.size() * em * kRuleLeading <= box.height()) {
      return {lines, em, true};
    }
  }
  const QFontMetricsF fm(text_font(kMinRuleEm));
  const QStringList lines = wrap(text, fm, box.width());
  // If even the minimum size cannot wrap one of the words, the whole text is kept as one line.
  return {lines.isEmpty() ? QStringList{text} : lines, kMinRuleEm, false};
}

// Lines centred in `box`, `step` apart.
void draw_lines(QPainter& p, const QStringList& lines, const QRectF& box, double step) {
  // Starts half the block's height above the box centre, so the block is centred vertically. Each
  // line gets a box one step tall, with its text centred in it.
  const double top = box.center().y() - step * lines.size() / 2;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    p.drawText(QRectF(box.left(), top + step * i, box.width(), step), Qt::AlignCenter, lines[i]);
  }
}

// ---- what a card gives

struct Chip {
  QString text;
  QColor colour;
  enum class Icon { rune, power, card, honor } icon;
};

QString plural(int n, const char* one, const char* many) {
  // plural(2, "Rune", "Runes") gives "+2 Runes". Power and Honor pass the same word for both
  // forms.
  return QString("+%1 %2").arg(n).arg(n == 1 ? one : many);
}

// Rune blue and Power red also fill the badge, so a chip and the badge agree in colour.
const QColor kRuneBlue(0x24, 0x55, 0xa8);
const QColor kPowerRed(0xb0, 0x26, 0x26);
const QColor kCardGrey(0x3d, 0x46, 0x4f);
const QColor kHonorGold(0xb8, 0x86, 0x0b);

// Heroes give their table values when played, monsters when defeated; a construct's numbers in
// the table only feed the computer players' estimates, so its text alone says what it does.
std::vector<Chip> chips_of(const Card& c) {
  std::vector<Chip> chips;
  if (c.is_construct()) return chips;
  // The chips appear in this order: Runes, then Power for heroes or Honor for monsters, then
  // Cards. A monster's Power is not a chip, because the badge shows it.
  if (c.runes > 0) chips.push_back({plural(c.runes, "Rune", "Runes"), kRuneBlue, Chip::Icon::rune});
  if (c.is_hero() && c.power > 0) {
    chips.push_back({plural(c.power, "Power", "Power"), kPowerRed, Chip::Icon::power});
  }
  if (c.is_monster() && c.honor > 0) {
    chips.push_back({plural(c.honor, "Honor", "Honor"), kHonorGold, Chip::Icon::honor});
  }
  if (c.draws > 0) chips.push_back({plural(c.draws, "Card", "Cards"), kCardGrey, Chip::Icon::card});
  return chips;
}

QRectF rule_box_of(const Card& c) {
  // With chips, the box starts 25 below their row; without chips, it takes their place. Monsters
  // have no Honor footer, so their box runs down to 60 above the card's bottom. For a hero with
  // chips: top 1305, bottom 1790, giving a box at x 120, y 1330, 1215 wide and 435 tall.
  const double top = chips_of(c).empty() ? kChipsTop : kChipsTop + kChipsHeight + 25;
  const double bottom = c.is_monster() ? kH - 60 : kFooterTop - 20;
  return {kRuleLeft + 40, top + 25, kRuleRight - kRuleLeft - 80, bottom - top - 50};
}

void draw_icon(QPainter& p, Chip::Icon icon, QPointF c, double s) {
  p.setPen(Qt::NoPen);
  // Icons are white shapes centred on c. The card icon alone is an outline, drawn with a pen 0.16
  // s wide.
  p.setBrush(Qt::white);
  switch (icon) {
    case Chip::Icon::rune:
      p.drawPath(diamond(c, s * 0.55, s * 0.85));
      break;
    case Chip::Icon::power:  // a lightning bolt
      p.drawPolygon(QPolygonF{c + QPointF(s * 0.15, -s), c + QPointF(-s * 0.5, s * 0.12),
                              c + QPointF(-s * 0.02, s * 0.12), c + QPointF(-s * 0.2, s),
                              c + QPointF(s * 0.5, -s * 0.15), c + QPointF(s * 0.02, -s * 0.15)});
      break;
    case Chip::Icon::card:
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Qt::white, s * 0.16));
      p.drawRoundedRect(QRectF(c.x() - s * 0.45, c.y() - s * 0.7, s * 0.9, s * 1.3), s * 0.12,
                        s * 0.12);
      p.drawLine(QPointF(c.x() - s * 0.2, c.y() - s * 0.25),
                 QPointF(c.x() + s * 0.2, c.y() - s * 0.25));
      p.drawLine(QPointF(c.x() - s * 0.2, c.y() + s * 0.1),
                 QPointF(c.x() + s * 0.2, c.y() + s * 0.1));
      break;
    case Chip::Icon::honor:
      p.drawPath(star(c, s * 0.95, s * 0.42, 5));
      break;
  }
}

// ---- the parts of the card

void draw_frame(QPainter& p, const Palette& pal) {
  // A diagonal gradient from top-left to bottom-right, lighter to darker around the palette's
  // frame colour.
  QLinearGradient metal(0, 0, kW, kH);
  metal.setColorAt(0, pal.frame.lighter(125));
  metal.setColorAt(0.5, pal.frame);
  metal.setColorAt(1, pal.frame.darker(130));
  p.setPen(QPen(pal.frame_dark, 12));
  p.setBrush(metal);
  p.drawRoundedRect(QRectF(6, 6, kW - 12, kH - 12), 60, 60);
}

const QColor kParchment(0xf6, 0xef, 0xdc);
const QColor kInk(0x1b, 0x17, 0x14);

void draw_band(QPainter& p, const Card& c, const Palette& pal, const TitleLayout& title) {
  p.setPen(QPen(pal.frame_dark, 10));
  p.setBrush(kParchment);
  p.drawRoundedRect(kBand, 36, 36);

  // The badge: a blue coin with the cost for cards to acquire, a red shield with the Power needed
  // for monsters.
  const bool monster = c.is_monster();
  // Monsters show the Power needed to defeat them and all other cards show their cost, so Power
  // never appears both on a monster's badge and in its chips.
  const int value = monster ? c.power : c.cost;
  const QColor fill = monster ? kPowerRed : kRuneBlue;
  p.setPen(QPen(QColor(0xe8, 0xc5, 0x5a), 16));
  // The gradient's centre sits 50 left of and 60 above the badge centre, so the badge is lightest
  // towards its top left.
  QRadialGradient coin(kBadgeCentre - QPointF(50, 60), kBadgeRadius * 1.4);
  coin.setColorAt(0, fill.lighter(150));
  coin.setColorAt(1, fill.darker(120));
  p.setBrush(coin);
  if (monster) {
    p.drawPath(shield(QRectF(kBadgeCentre.x() - kBadgeRadius, kBadgeCentre.y() - kBadgeRadius + 5,
                             2 * kBadgeRadius, 2 * kBadgeRadius)));
  } else {
    p.drawEllipse(kBadgeCentre, kBadgeRadius, kBadgeRadius);
  }
  p.setPen(Qt::white);
  p.setFont(title_font(monster ? 205 : 215));
  p.drawText(
      QRectF(kBadgeCentre.x() - kBadgeRadius, kBadgeCentre.y() - kBadgeRadius - (monster ? 25 : 8),
             2 * kBadgeRadius, 2 * kBadgeRadius),
      Qt::AlignCenter, QString::number(value));

  p.setPen(kInk);
  p.setFont(title_font(title.em));
  draw_lines(p, title.lines, kTitleBox, title.em * kTitleLeading);
}

QString kind_line(const Card& c) {
  // For example, a monster with no faction and Power 4 reads as its kind name followed by " — 4
  // Power to defeat", all in capitals.
  QString line = qstr(kind_name(c.kind));
  if (c.faction != Faction::none) {
    line += QString::fromUtf8(" \u2014 ") + qstr(faction_name(c.faction));
  }
  if (c.is_monster()) line += QString(" \u2014 %1 Power to defeat").arg(c.power);
  return line.toUpper();
}

void draw_ribbon(QPainter& p, const Card& c, const Palette& pal) {
  p.setPen(QPen(pal.frame_dark.darker(140), 6));
  p.setBrush(pal.frame_dark);
  p.drawRoundedRect(kRibbon, 24, 24);
  const QString text = kind_line(c);
  int em = 78;
  // Shrinks by 2 from 78 while the text is wider than the ribbon less 80. It stops at 50 even if
  // the text is still too wide.
  while (em > 50 &&
         QFontMetricsF(text_font(em, QFont::Bold)).horizontalAdvance(text) > kRibbon.width() - 80) {
    em -= 2;
  }
  QFont f = text_font(em, QFont::Bold);
  f.setLetterSpacing(QFont::PercentageSpacing, 104);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(kRibbon, Qt::AlignCenter, text);
}

void draw_chips(QPainter& p, const Card& c) {
  const std::vector<Chip> chips = chips_of(c);
  if (chips.empty()) return;
  // Only monsters get the Reward label in front of their chips.
  const QString label = c.is_monster() ? "Reward" : "";
  const double gap = 40;
  const double icon = 100;
  int em = 84;
  double total = 0;
  // Shrinks by 2 from 84 until the row fits within the 1295 twips between the rule margins, or em
  // reaches 56. Each chip is icon 100 + text + 70, with 40 between items; the gap counted after
  // the last item is taken off once.
  for (;; em -= 2) {
    const QFontMetricsF fm(text_font(em, QFont::Bold));
    total = label.isEmpty() ? 0 : fm.horizontalAdvance(label) + gap;
    for (const Chip& chip : chips) total += icon + fm.horizontalAdvance(chip.text) + 70 + gap;
    total -= gap;
    if (total <= kRuleRight - kRuleLeft || em <= 56) break;
  }
  const QFont font = text_font(em, QFont::Bold);
  const QFontMetricsF fm(font);
  p.setFont(font);
  double x = kW / 2 - total / 2;
  const QRectF row(0, kChipsTop, kW, kChipsHeight);
  if (!label.isEmpty()) {
    p.setPen(QColor(0xec, 0xe2, 0xd0));  // on the monsters' dark frame
    const double w = fm.horizontalAdvance(label);
    p.drawText(QRectF(x, row.top(), w, row.height()), Qt::AlignCenter, label);
    x += w + gap;
  }
  for (const Chip& chip : chips) {
    const double w = icon + fm.horizontalAdvance(chip.text) + 70;
    const QRectF pill(x, row.top() + 8, w, row.height() - 16);
    p.setPen(QPen(chip.colour.darker(150), 6));
    p.setBrush(chip.colour);
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    // The icon is centred 85 in from the pill's left edge. The text starts at 130, leaving 40 of
    // the 70 padding after it.
    draw_icon(p, chip.icon, QPointF(pill.left() + 35 + icon / 2, pill.center().y()), 46);
    p.setPen(Qt::white);
    p.drawText(QRectF(pill.left() + 30 + icon, pill.top(), w - icon - 30, pill.height()),
               Qt::AlignVCenter | Qt::AlignLeft, chip.text);
    x += w + gap;
  }
}

void draw_rule(QPainter& p, const Card& c, const RuleLayout& rule) {
  const QRectF box = rule_box_of(c);
  p.setPen(QPen(QColor(0xb9, 0xa9, 0x86), 6));
  p.setBrush(kParchment);
  // Grows the rule box by its own margins, so the parchment spans x 80 to 1375 and reaches back to
  // the top value used in rule_box_of.
  p.drawRoundedRect(box.adjusted(-40, -25, 40, 25), 30, 30);
  p.setPen(kInk);
  p.setFont(text_font(rule.em));
  draw_lines(p, rule.lines, box, rule.em * kRuleLeading);
}

// Heroes and constructs count their Honor at the end of the game; a monster's Honor is part of
// its reward and shows among the chips.
void draw_honor(QPainter& p, const Card& c, const Palette& pal) {
  if (c.is_monster()) return;
  const QString words = "Honor";
  const QFont font = text_font(80, QFont::Bold);
  const double words_w = QFontMetricsF(font).horizontalAdvance(words);
  const double r = 85;
  // The star and the word are centred together. The vertical centre lies midway between kFooterTop
  // and 45 above the card's bottom, at 1810 + 92.5.
  const double total = 2 * r + 40 + words_w;
  const QPointF centre(kW / 2 - total / 2 + r, kFooterTop + (kH - 45 - kFooterTop) / 2);
  p.setPen(QPen(pal.frame_dark, 8));
  p.setBrush(kHonorGold);
  p.drawPath(star(centre, r * 1.18, r * 0.9, 12));
  p.setPen(Qt::white);
  p.setFont(title_font(120));
  p.drawText(QRectF(centre.x() - r, centre.y() - r - 6, 2 * r, 2 * r), Qt::AlignCenter,
             QString::number(c.honor));
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(QRectF(centre.x() + r + 40, centre.y() - r, words_w + 10, 2 * r),
             Qt::AlignVCenter | Qt::AlignLeft, words);
}

}  // namespace

// Uses the same fitting functions and the same rule box as render_card, so the sizes it reports
// are the ones drawn.
TextFit fit_card_texts(CardId id) {
  const Card& c = card(id);
  const TitleLayout title = fit_title(qstr(c.name));
  const RuleLayout rule = fit_rule(qstr(rule_text(c.name)), rule_box_of(c));
  return {title.em, rule.em, title.fits && rule.fits};
}

QStringList badge_texts(CardId id) {
  QStringList texts;
  for (const Chip& chip : chips_of(card(id))) texts << chip.text;
  return texts;
}

QImage render_card(CardId id) {
  const Card& c = card(id);
  const Palette pal = palette_of(c);
  QImage image(kCardSize, QImage::Format_RGB32);
  // This dark fill shows only at the rounded corners, outside the frame.
  image.fill(QColor(0x14, 0x12, 0x10));
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
  // After this, every coordinate is in twips: 1455 × 2040 maps onto kCardSize.
  p.scale(kCardSize.width() / kW, kCardSize.height() / kH);

  draw_frame(p, pal);
  // The art is painted right after the frame, so every later part is drawn over it.
  draw_scene(p, c, kArt);
  draw_band(p, c, pal, fit_title(qstr(c.name)));
  draw_ribbon(p, c, pal);
  draw_chips(p, c);
  draw_rule(p, c, fit_rule(qstr(rule_text(c.name)), rule_box_of(c)));
  draw_honor(p, c, pal);
  // Ends the painter before the image is returned, so that all painting has reached the image.
  p.end();
  return image;
}

}  // namespace zarnith::art
