// The board read back for keeping: what it shows beyond the game's state,
// and the log cut back when an action is undone.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include "ui/board_window.h"
#include "ui/boxes.h"
#include "ui/pile_viewer.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// The log box's lines a line of the game takes.
int blocks_of(const std::string& line) {
  return static_cast<int>(display_text(line).count(QChar('\n'))) + 1;
}

constexpr PileKind kPileKinds[] = {PileKind::hand, PileKind::deck, PileKind::discard,
                                   PileKind::constructs};

}  // namespace

void BoardWindow::cut_log(std::size_t lines) {
  if (lines >= log_lines_.size()) return;
  int keep = 0;
  for (std::size_t i = 0; i < lines; ++i) keep += blocks_of(log_lines_[i]);
  log_lines_.resize(lines);
  if (keep == 0) {
    log_->clear();
    return;
  }
  // From the end of the last line kept to the end of the log.
  const QTextBlock last = log_->document()->findBlockByNumber(keep - 1);
  QTextCursor cut(log_->document());
  cut.setPosition(last.position() + last.length() - 1);
  cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cut.removeSelectedText();
  log_->moveCursor(QTextCursor::End);
  log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}

BoardShown BoardWindow::shown() const {
  BoardShown s;
  s.prompt_visible = !prompt_->isHidden();
  s.prompt = game_text(prompt_->text());
  s.done_visible = !next_->isHidden();
  s.done_caption = next_->text().toStdString();
  s.piles_visible = piles_shown_;
  // The caption stands exactly while the area is open; the white backdrop
  // also stands behind the end of the game.
  s.activity_open = !activity_caption_->isHidden();
  const auto entries = [this](Zone zone, std::vector<ActivityEntry>& out) {
    for (QWidget* w : zones_[static_cast<std::size_t>(zone)].boxes) {
      if (w->isHidden()) break;
      const auto* box = static_cast<const CardBox*>(w);
      out.push_back({box->tag(), !box->mark().isEmpty()});
    }
  };
  entries(Zone::opponent_played, s.ai_played);
  entries(Zone::opponent_bought, s.ai_bought);
  entries(Zone::opponent_defeated, s.ai_defeated);
  s.continue_visible = !continue_->isHidden();
  s.end_game_visible = !end_game_->isHidden();
  if (s.end_game_visible) s.end_game_text = game_text(end_game_->text());
  if (viewer_ != nullptr && viewer_->isVisible()) {
    for (PileKind kind : kPileKinds) {
      for (int seat = 0; seat < kScoreRows; ++seat) {
        if (!viewer_->shows(kind, seat)) continue;
        s.viewer_visible = true;
        s.viewer_kind = kind;
        s.viewer_seat = seat;
        s.viewer_title = viewer_->windowTitle().toStdString();
      }
    }
  }
  return s;
}

}  // namespace zarnith::ui
