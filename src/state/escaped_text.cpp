/*
 * Keeps any text on one line and gets it back: escape_text doubles each backslash and writes the
 * three control characters as letters, and unescape_text undoes exactly that.
 */
#include "state/escaped_text.h"

namespace zarnith {

std::string escape_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<std::string> unescape_text(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      out += line[i];
      continue;
    }
    // A backslash as the line's last character has nothing to escape, so the line is refused.
    if (++i == line.size()) return std::nullopt;
    switch (line[i]) {
      case '\\':
        out += '\\';
        break;
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      // An unknown escape such as "\x" is refused rather than kept as it stands, so every accepted
      // line reads back one way.
      default:
        return std::nullopt;
    }
  }
  return out;
}

}  // namespace zarnith
