/*
 * Reads numbers out of texts two ways over one digit reader: parse_integer strictly, refusing
 * anything but an optional minus and digits between blanks, and read_number forgivingly, taking
 * whatever digits follow the blanks and a sign.
 */
#include "state/numbers.h"

#include <algorithm>
#include <limits>

namespace zarnith {

namespace {

constexpr std::string_view kBlanks = " \t";
// Beyond every 16-bit field, and far from overflowing a long.
constexpr long kCap = 10'000'000L;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The digits from `i` on, capped; `i` ends past the last digit.
long read_digits(std::string_view text, std::size_t& i) {
  long value = 0;
  // Capping after each digit keeps the value at most kCap * 10 + 9, far inside a long:
  // "99999999999" reads 10000000.
  for (; i < text.size() && is_digit(text[i]); ++i)
    value = std::min(value * 10 + (text[i] - '0'), kCap);
  return value;
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<long> parse_integer(std::string_view text) {
  const std::string_view s = trim_blanks(text);
  std::size_t i = 0;
  const bool negative = i < s.size() && s[i] == '-';
  if (negative) ++i;
  const std::size_t digits = i;
  const long value = read_digits(s, i);
  // No digit after the sign, or anything after the digits, refuses the text: "-", "12a" and "1 2"
  // give none.
  if (i == digits || i != s.size()) return std::nullopt;
  return negative ? -value : value;
}

std::int16_t read_number(std::string_view text) {
  std::size_t i = text.find_first_not_of(kBlanks);
  // Blanks only read 0.
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '-' || text[i] == '+') negative = text[i++] == '-';
  const long value = read_digits(text, i);
  // "-99999" reads -32768, and "+40000" reads 32767.
  return static_cast<std::int16_t>(std::clamp<long>(negative ? -value : value,
                                                    std::numeric_limits<std::int16_t>::min(),
                                                    std::numeric_limits<std::int16_t>::max()));
}

}  // namespace zarnith
