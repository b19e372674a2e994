#include "sim/json_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zarnith::sim {

namespace {

// The length of the UTF-8 character starting at text[i], or 0 when the
// bytes there are not one.
std::size_t utf8_length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned min = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  unsigned code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Where the documents have always spelt a byte otherwise than nlohmann-json
// would, the old spelling, so that the same text gives the same document:
// nlohmann-json writes a raw U+FFFD for a broken sequence as a whole, and \b
// and \f for backspace and form feed.
const char* own_spelling(std::string_view text, std::size_t i) {
  if (utf8_length(text, i) == 0) return "\\ufffd";
  if (text[i] == '\b') return "\\u0008";
  if (text[i] == '\f') return "\\u000c";
  return nullptr;
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string s = "\"";
  // Each run of text without such bytes is escaped by nlohmann-json.
  std::size_t run = 0;
  const auto escape_run = [&](std::size_t end) {
    if (end == run) return;
    const std::string quoted = Json(std::string(text.substr(run, end - run))).dump();
    s.append(quoted, 1, quoted.size() - 2);
  };
  for (std::size_t i = 0; i < text.size();) {
    if (const char* own = own_spelling(text, i)) {
      escape_run(i);
      s += own;
      run = ++i;
    } else {
      i += utf8_length(text, i);
    }
  }
  escape_run(text.size());
  return s + "\"";
}

std::string json_number(double value) {
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) return "null";
  return std::string(buffer, end);
}

std::string json_line(const Json& value, DecimalText decimals) {
  std::string text;
  switch (value.type()) {
    case Json::value_t::object:
      for (auto it = value.begin(); it != value.end(); ++it) {
        text += (text.empty() ? "{" : ", ") + json_string(it.key()) + ": " +
                json_line(it.value(), decimals);
      }
      return text.empty() ? "{}" : text + "}";
    case Json::value_t::array:
      for (const Json& item : value) {
        text += (text.empty() ? "[" : ", ") + json_line(item, decimals);
      }
      return text.empty() ? "[]" : text + "]";
    case Json::value_t::string:
      return json_string(value.get_ref<const std::string&>());
    case Json::value_t::number_float:
      return decimals(value.get<double>());
    default:
      // null, true, false and whole numbers, as nlohmann-json writes them
      return value.dump();
  }
}

}  // namespace zarnith::sim
