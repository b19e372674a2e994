// What each card does, in plain words: the text printed on its picture and
// shown in the card list of How to Play. One table serves both, so the two
// can never tell a player different things.
#pragma once

#include <span>
#include <string_view>

namespace zarnith {

struct RuleText {
  std::string_view card;  // the card's name, exactly as in the card table
  std::string_view text;  // one or two plain sentences
};

// The whole table, one entry per card.
std::span<const RuleText> rule_texts();

// The text printed on the named card, or an empty view for a name the table lacks.
std::string_view rule_text(std::string_view card_name);

}  // namespace zarnith
