// The log box: the game's lines as it gave them, the newest in view. A line
// of the game may take several lines of the box.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>
#include <vector>

namespace zarnith::ui {

class LogView : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit LogView(QWidget* parent);

  void append_line(std::string_view line);
  void clear_lines();
  // Keeps the first `count` lines: an undone action takes its lines with it.
  void cut_to(std::size_t count);
  // The lines as appended, oldest first.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void scroll_to_end();

  std::vector<std::string> lines_;
};

}  // namespace zarnith::ui
