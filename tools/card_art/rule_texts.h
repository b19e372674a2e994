// What each card does, in the words printed on its picture.
#pragma once

#include <span>
#include <string_view>

namespace zarnith::art {

struct RuleText {
  std::string_view card;  // the card's name, exactly as in the card table
  std::string_view text;  // one or two plain sentences
};

// The whole table, one entry per card.
std::span<const RuleText> rule_texts();

// The text printed on the named card, or an empty view for a name the table lacks.
std::string_view rule_text(std::string_view card_name);

}  // namespace zarnith::art
