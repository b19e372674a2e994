#include "engine/seat_kind.h"

#include <algorithm>

namespace zarnith {

std::string seat_kind(const Game& g, int seat) {
  return std::string(is_human(g, seat) ? kPersonKind : kComputerKind);
}

bool is_seat_kind(std::string_view text) {
  if (text == kPersonKind || text == kComputerKind) return true;
  if (!text.starts_with(kComputerKind) || text.size() < kComputerKind.size() + 2 ||
      text[kComputerKind.size()] != ' ') {
    return false;
  }
  const std::string_view level = text.substr(kComputerKind.size() + 1);
  return std::all_of(level.begin(), level.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace zarnith
