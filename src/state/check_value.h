// A check value of a text (64-bit FNV-1a): what a file keeps beside what it
// holds, so that a byte changed by a failing disk or a careless edit is
// found instead of read as if nothing had happened. It protects against
// accidents, not against someone who means to forge a file.
#pragma once

#include <cstdint>
#include <string_view>

namespace zarnith {

constexpr std::uint64_t kCheckValueStart = 0xcbf29ce484222325ULL;

constexpr std::uint64_t check_value(std::string_view text, std::uint64_t value = kCheckValueStart) {
  for (unsigned char c : text) {
    value ^= c;
    value *= 0x100000001b3ULL;
  }
  return value;
}

}  // namespace zarnith
