// Draws one card's picture from the card table and the rule texts.
#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include "cards/card_table.h"

namespace zarnith::art {

// The board shows a card at 97 x 136 pixels and enlarges it to 233 x 328, twice that on a doubled
// screen; drawing at 0.4 pixel per card twip keeps the enlargement crisp.
inline constexpr QSize kCardSize{582, 816};

// The largest font sizes, in card twips (15 to a board pixel), at which the title and the rule text
// fit their boxes. `fits` is false when a text had to be set at the smallest size and still
// overflows.
struct TextFit {
  int title_em = 0;
  int rule_em = 0;
  bool fits = false;
};

// The smallest sizes that still read well: a title of 9 pixels on the board, a rule text of 14
// pixels in the detail view.
inline constexpr int kMinTitleEm = 135;
inline constexpr int kMinRuleEm = 90;

TextFit fit_card_texts(CardId id);

QImage render_card(CardId id);

// The badges over a card's rule text, as printed ("+3 Power", "+1 Card"): a summary of what the
// text says the card gives.
QStringList badge_texts(CardId id);

}  // namespace zarnith::art
