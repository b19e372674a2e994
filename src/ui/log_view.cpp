#include "ui/log_view.h"

#include <QScrollBar>
#include <QTextBlock>

#include "ui/text.h"

namespace zarnith::ui {

namespace {

// The box's lines a line of the game takes.
int blocks_of(const std::string& line) {
  return static_cast<int>(display_text(line).count(QChar('\n'))) + 1;
}

}  // namespace

LogView::LogView(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The ring brings the keys to the log (Tab and the arrows are the
  // board's). Were it a stop of Tab's own, the focus would fall on it
  // whenever the focused card or button hides (Continue, once pressed), and
  // a screen reader would say "Game log" before the ring's new place.
  setFocusPolicy(Qt::ClickFocus);
}

void LogView::append_line(std::string_view line) {
  lines_.emplace_back(line);
  appendPlainText(display_text(line));
  scroll_to_end();
}

void LogView::clear_lines() {
  lines_.clear();
  clear();
}

void LogView::cut_to(std::size_t count) {
  if (count >= lines_.size()) return;
  int keep = 0;
  for (std::size_t i = 0; i < count; ++i) keep += blocks_of(lines_[i]);
  lines_.resize(count);
  if (keep == 0) {
    clear();
    return;
  }
  // From the end of the last line kept to the end of the log.
  const QTextBlock last = document()->findBlockByNumber(keep - 1);
  QTextCursor cut(document());
  cut.setPosition(last.position() + last.length() - 1);
  cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cut.removeSelectedText();
  scroll_to_end();
}

void LogView::scroll_to_end() {
  moveCursor(QTextCursor::End);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

}  // namespace zarnith::ui
