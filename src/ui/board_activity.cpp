// What a computer seat does, shown over the center row; the prompt and the
// log.
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "ui/board_window.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {
constexpr std::array<Zone, 3> kActivityZones{Zone::opponent_played, Zone::opponent_bought,
                                             Zone::opponent_defeated};
const QString kUsedMark = QStringLiteral("Used");
const QString kFreeMark = QStringLiteral("Free");
}  // namespace

bool BoardWindow::activity_open() const { return !white_->isHidden(); }

void BoardWindow::open_ai_display(const Game& g) {
  activity_caption_->setText(to_qstring(g.player_names[g.current_player]) + " Played: ");
  if (activity_open()) return;
  activity_caption_->show();
  bought_caption_->show();
  white_->show();
  hide_piles();
}

void BoardWindow::add_ai_play(const Game& g, CardId card, bool marked) {
  // A missing card never reaches the board: the rules report it.
  if (card < 0 || card >= kCardCount) return;
  open_ai_display(g);
  add_activity(Zone::opponent_played, card, marked ? kUsedMark : QString());
}

void BoardWindow::add_ai_buy(const Game& g, CardId card, bool marked) {
  open_ai_display(g);
  if (card < 0 || card >= kCardCount) return;
  add_activity(Zone::opponent_bought, card, marked ? kFreeMark : QString());
}

void BoardWindow::add_ai_defeat(const Game& g, CardId card, bool marked) {
  open_ai_display(g);
  if (card < 0 || card >= kCardCount) return;
  add_activity(Zone::opponent_defeated, card, marked ? kFreeMark : QString());
}

// The card goes into the first free box of its column, and the column
// closes up to hold it. A marked card (a construct used, a card taken for
// nothing) keeps its place and says so on its corner: shifted aside, it
// would lie over the card after it.
void BoardWindow::add_activity(Zone zone, CardId card, const QString& mark) {
  int i = 0;
  while (i < zone_size(zone) && !zone_box(zone, i)->isHidden()) ++i;
  auto* box = static_cast<CardBox*>(zone_box(zone, i));
  box->show_card(card);
  box->set_mark(mark);
  box->show();
  for (int k = 0; k <= i; ++k) place_zone_box(zone, k);
}

void BoardWindow::hide_choices() {
  white_->hide();
  activity_caption_->hide();
  bought_caption_->hide();
  for (Zone zone : kActivityZones) {
    for (int i = 0; i < zone_size(zone); ++i) {
      auto* box = static_cast<CardBox*>(zone_box(zone, i));
      box->hide();
      box->set_mark({});
    }
  }
  continue_->hide();
  for (Zone zone : kActivityZones) {
    for (int i = 0; i < zone_size(zone); ++i) place_zone_box(zone, i);
  }
}

void BoardWindow::show_continue() { continue_->show(); }

void BoardWindow::show_prompt(std::string_view text) {
  prompt_->setText(display_text(text));
  prompt_->show();
}

void BoardWindow::hide_prompt() { prompt_->hide(); }

void BoardWindow::append(std::string_view line) {
  log_->appendPlainText(display_text(line));
  // The newest line stays in view.
  log_->moveCursor(QTextCursor::End);
  log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}

void BoardWindow::clear_log() { log_->clear(); }

}  // namespace zarnith::ui
