#include "ui/activity_area.h"

#include <QLabel>

#include "ui/board_fonts.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

constexpr TwipRect kBackdrop{3840, 120, 10440, 5220};
constexpr std::array<Zone, 3> kColumns{Zone::opponent_played, Zone::opponent_bought,
                                       Zone::opponent_defeated};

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
  result_ = add_label(canvas_, "endGameLabel", kBackdrop, "End Game", kEndGameFont);
  result_->hide();
}

void ActivityArea::lay_out() {
  canvas_.place(backdrop_, kBackdrop);
  canvas_.place(result_, canvas_.place_of(backdrop_));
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
  zones_.add_to_column(column, card, mark);
}

void ActivityArea::close() {
  backdrop_->hide();
  played_caption_->hide();
  bought_caption_->hide();
  for (Zone column : kColumns) zones_.clear_column(column);
}

void ActivityArea::show_result(const QString& text) {
  result_->setText(text);
  backdrop_->show();
  result_->show();
}

void ActivityArea::hide_result() { result_->hide(); }

bool ActivityArea::backdrop_shown() const { return !backdrop_->isHidden(); }

void ActivityArea::describe(BoardShown& shown) const {
  // The caption stands exactly while the area is open; the backdrop also
  // stands behind the end of the game.
  shown.activity_open = !played_caption_->isHidden();
  shown.ai_played = zones_.column_entries(Zone::opponent_played);
  shown.ai_bought = zones_.column_entries(Zone::opponent_bought);
  shown.ai_defeated = zones_.column_entries(Zone::opponent_defeated);
  shown.end_game_visible = !result_->isHidden();
  if (shown.end_game_visible) shown.end_game_text = game_text(result_->text());
}

}  // namespace zarnith::ui
