// Reading numbers out of the texts the game keeps: the settings, the turn
// file, the honor pool. One place decides what a number looks like.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zarnith {

// The text without the blanks and tabs around it.
std::string_view trim_blanks(std::string_view text);

// A whole number with nothing but blanks around it: an optional minus sign
// and at least one digit. Numbers too large for any field of the game come
// back capped far outside 16 bits, so a range check still refuses them.
std::optional<long> parse_integer(std::string_view text);

// The honor pool and the number of players are texts read as numbers the
// forgiving way: leading blanks, an optional sign and the digits that
// follow; a text with no digits reads as 0. Clamped to 16 bits.
std::int16_t read_number(std::string_view text);

}  // namespace zarnith
