// Texts of any content kept on one line of a file: a backslash, a carriage
// return, a line feed and a tab are written as \\, \r, \n and \t, so a
// line always holds exactly one text and a tab can separate fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarnith {

std::string escape_text(std::string_view text);
// The text back; none when a backslash is followed by anything else, or
// ends the line.
std::optional<std::string> unescape_text(std::string_view line);

}  // namespace zarnith
