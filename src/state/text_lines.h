// The one way the program reads its text files line by line: each line
// without the LF that ends it, nor one CR before that. A last line without a
// line end still counts; the empty piece after the final line end does not.
#pragma once

#include <string_view>
#include <vector>

namespace zarnith {

class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {}

  // The next line; false once the text is used up.
  bool next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ++number_;
    return true;
  }
  // The next line, left to be read again.
  bool peek(std::string_view& line) const {
    TextLines copy = *this;
    return copy.next(line);
  }
  // The number of the last line read, from 1.
  int number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

// Every line of the text, as TextLines reads them.
inline std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  TextLines reader(text);
  for (std::string_view line; reader.next(line);) lines.push_back(line);
  return lines;
}

}  // namespace zarnith
