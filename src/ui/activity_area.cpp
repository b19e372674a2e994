#include "ui/activity_area.h"

#include <QLabel>
#include <algorithm>

#include "ui/board_fonts.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

constexpr TwipRect kBackdrop{3840, 120, 10440, 5220};
// The end of the game stands inside the backdrop, clear of its edges.
constexpr int kResultMarginSide = 600;
constexpr int kResultMarginTop = 360;
constexpr TwipRect kResult{kBackdrop.left + kResultMarginSide, kBackdrop.top + kResultMarginTop,
                           kBackdrop.width - 2 * kResultMarginSide,
                           kBackdrop.height - 2 * kResultMarginTop};

// The end of the game as a page: who won as its heading, each seat's total
// on a line of its own, and what can be done now set apart below. Every
// word stays as the game wrote it.
QString result_page(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  QString page;
  int k = 0;
  while (k < lines.size() && lines[k].trimmed().isEmpty()) ++k;
  if (k < lines.size()) {
    page += QStringLiteral(
                "<p style=\"font-size: x-large; font-weight: bold; margin-bottom: "
                "8px\">%1</p>")
                .arg(lines[k].toHtmlEscaped());
    ++k;
  }
  for (; k < lines.size() && !lines[k].trimmed().isEmpty(); ++k) {
    page +=
        QStringLiteral("<p style=\"margin: 2px 0 2px 24px\">%1</p>").arg(lines[k].toHtmlEscaped());
  }
  QStringList rest;
  for (; k < lines.size(); ++k) {
    if (!lines[k].trimmed().isEmpty()) rest << lines[k].toHtmlEscaped();
  }
  if (!rest.isEmpty()) {
    page += QStringLiteral("<p style=\"margin-top: 18px; color: #404040\">%1</p>")
                .arg(rest.join(QStringLiteral("<br>")));
  }
  return page;
}

constexpr std::array<Zone, 3> kColumns{Zone::opponent_played, Zone::opponent_bought,
                                       Zone::opponent_defeated};

std::size_t column_index(Zone column) {
  return static_cast<std::size_t>(std::find(kColumns.begin(), kColumns.end(), column) -
                                  kColumns.begin());
}

}  // namespace

ActivityArea::ActivityArea(BoardCanvas& canvas, const PictureStore& pictures, CardZones& zones,
                           QObject* parent)
    : QObject(parent), canvas_(canvas), pictures_(pictures), zones_(zones) {}

void ActivityArea::build_backdrop() {
  backdrop_ = new PictureBox(pictures_, &canvas_);
  backdrop_->setObjectName(QStringLiteral("activityBackdrop"));
  canvas_.place(backdrop_, kBackdrop);
  backdrop_->hide();
}

void ActivityArea::build_captions() {
  played_caption_ = add_label(canvas_, "opponentPlayedCaption", {3960, 120, 4200, 375},
                              "Opponent Played", kTitleFont);
  played_caption_->setWordWrap(false);
  played_caption_->hide();
  bought_caption_ = add_label(canvas_, "boughtDefeatedCaption", {8280, 120, 3975, 375},
                              "Bought                           Defeated", kTitleFont);
  bought_caption_->setWordWrap(false);
  // One caption over two columns, set apart by spaces a screen reader would
  // run together.
  bought_caption_->setAccessibleName(QStringLiteral("Bought, and beside it Defeated"));
  bought_caption_->hide();
}

void ActivityArea::build_result() {
  result_ = add_label(canvas_, "endGameLabel", kResult, "End Game", kEndGameFont);
  result_->setTextFormat(Qt::RichText);
  result_->hide();
}

void ActivityArea::lay_out() {
  canvas_.place(backdrop_, kBackdrop);
  canvas_.place(result_, kResult);
  result_->hide();
}

void ActivityArea::show_pictures() { backdrop_->set_picture(&pictures_.white()); }

bool ActivityArea::open(const QString& seat_name) {
  played_caption_->setText(seat_name + " Played: ");
  if (backdrop_shown()) return false;
  played_caption_->show();
  bought_caption_->show();
  backdrop_->show();
  return true;
}

void ActivityArea::add(Zone column, CardId card, const QString& mark) {
  const std::size_t k = column_index(column);
  if (k < entries_.size()) entries_[k].push_back({card, !mark.isEmpty()});
  if (column == Zone::opponent_played && !mark.isEmpty() && zones_.mark_again(column, card, mark)) {
    return;
  }
  zones_.add_to_column(column, card, mark);
}

void ActivityArea::close() {
  backdrop_->hide();
  played_caption_->hide();
  bought_caption_->hide();
  for (Zone column : kColumns) zones_.clear_column(column);
  for (std::vector<ActivityEntry>& entries : entries_) entries.clear();
}

void ActivityArea::show_result(const QString& text) {
  result_text_ = text;
  result_->setText(result_page(text));
  // Read as the game wrote it, not as the page's markup.
  result_->setAccessibleName(text.simplified());
  backdrop_->show();
  result_->show();
}

void ActivityArea::hide_result() { result_->hide(); }

bool ActivityArea::backdrop_shown() const { return !backdrop_->isHidden(); }

void ActivityArea::describe(BoardShown& shown) const {
  // The caption stands exactly while the area is open; the backdrop also
  // stands behind the end of the game.
  shown.activity_open = !played_caption_->isHidden();
  shown.ai_played = entries_[0];
  shown.ai_bought = entries_[1];
  shown.ai_defeated = entries_[2];
  shown.end_game_visible = !result_->isHidden();
  if (shown.end_game_visible) shown.end_game_text = game_text(result_text_);
}

}  // namespace zarnith::ui
