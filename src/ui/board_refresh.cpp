// The board redrawn from the game: the refresh, and the pictures of the
// center row and the stock. Drawing reads the game and never changes it.
#include <QLabel>

#include "ai/evaluation.h"
#include "engine/computer_player.h"
#include "engine/display.h"
#include "ui/board_help.h"
#include "ui/board_window.h"
#include "ui/boxes.h"
#include "ui/level_caption.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// The zones show the cards of the person at the board.
constexpr int kBoardSeat = 0;

QString figure_text(double value) { return QString::number(value, 'g', 15); }

}  // namespace

void BoardWindow::refresh_lists(const Game& g) {
  show_readouts(g);
  runeweaver_count_->setText(QStringLiteral("%1 Left").arg(g.runeweaver_stock));
  guard_count_->setText(QStringLiteral("%1 Left").arg(g.guard_stock));
  // A stock that has run out offers nothing, and must not look as if it did.
  stock_[0]->set_dimmed(g.runeweaver_stock <= 0);
  stock_[1]->set_dimmed(g.guard_stock <= 0);
  runes_->setText(QString::number(g.turn_runes));
  cog_money_->setText(QStringLiteral("+%1").arg(g.cog_runes));
  cog_money_->setVisible(g.cog_runes > 0);
  construct_money_->setText(QStringLiteral("+%1").arg(g.construct_runes));
  construct_money_->setVisible(g.construct_runes > 0);
  power_->setText(QString::number(g.turn_power));
  honor_->setText(QString::number(g.honor_pool));
  show_zone(Zone::hand, g.hand[kBoardSeat], pile_length(g, g.hand, kBoardSeat));
  show_zone(Zone::played, g.played[kBoardSeat], pile_length(g, g.played, kBoardSeat));
  const int constructs = pile_length(g, g.constructs, kBoardSeat);
  show_zone(Zone::constructs, g.constructs[kBoardSeat], constructs);
  show_markers(g, constructs);
  show_scoreboard(g);
  if (help_ != nullptr) help_->board_changed();
}

// The computer players' figures for the seat to move, as the evaluation
// rounds them: kept in hidden readouts, never shown.
void BoardWindow::show_readouts(const Game& g) {
  const EvaluationFigures f = evaluate_position(g, g.current_player).figures;
  score_readout_->setText(figure_text(f.score));
  deck_count_readout_->setText(figure_text(f.deck_count));
  density_power_readout_->setText(figure_text(f.density_power));
  density_runes_readout_->setText(figure_text(f.density_runes));
}

void BoardWindow::show_zone(Zone zone, const Pile& pile, int n) {
  for (int i = 0; i < n; ++i) {
    auto* box = static_cast<CardBox*>(zone_box(zone, i));
    box->show();
    if (box->tag() != pile[i]) box->show_card(pile[i]);
  }
  for (int i = n; i < zone_size(zone); ++i) zone_box(zone, i)->hide();
}

// A marker shows on the person's own turn over each construct he can still
// use, a half-used one included.
void BoardWindow::show_markers(const Game& g, int n) {
  const auto& used = g.construct_used[kBoardSeat];
  for (int i = 0; i < n; ++i) {
    const bool usable = used[static_cast<std::size_t>(i)] != 1 && g.current_player == kBoardSeat;
    zone_box(Zone::markers, i)->setVisible(usable);
  }
  for (int i = n; i < zone_size(Zone::markers); ++i) zone_box(Zone::markers, i)->hide();
}

void BoardWindow::show_scoreboard(const Game& g) {
  const int rows = std::min<int>(g.player_count, kScoreRows);
  for (int r = 0; r < rows; ++r) {
    const ScoreRow& row = score_[static_cast<std::size_t>(r)];
    row.name->set_name(to_qstring(g.player_names[static_cast<std::size_t>(r)]));
    row.hand->setText(QString::number(pile_length(g, g.hand, r)));
    row.discard->setText(QString::number(pile_length(g, g.discard, r)));
    row.deck->setText(QString::number(pile_length(g, g.deck, r)));
    row.constructs->setText(QString::number(pile_length(g, g.constructs, r)));
    row.honor->setText(QString::number(g.honor_points[static_cast<std::size_t>(r)]));
    const ComputerPlayer* player = g.computer_players[r];
    row.level->setText(r != g.human_seat && player != nullptr ? level_caption(player->level())
                                                              : QString());
    for (QLabel* l : row.all()) set_text_colour(l, Qt::black);
    set_text_colour(row.level, Qt::black);
  }
  if (g.current_player >= 0 && g.current_player < rows) {
    const ScoreRow& row = score_[static_cast<std::size_t>(g.current_player)];
    for (QLabel* l : row.all()) set_text_colour(l, Qt::red);
    set_text_colour(row.level, Qt::red);
  }
}

// An empty center slot shows no card and so takes no click.
void BoardWindow::set_image(ImageZone zone, int index, CardId card) {
  const auto slot = static_cast<std::size_t>(index);
  CardBox* box = nullptr;
  if (zone == ImageZone::center && slot < center_.size()) box = center_[slot];
  if (zone == ImageZone::stock && slot < stock_.size()) box = stock_[slot];
  if (box == nullptr) return;
  box->show_card(card >= 0 && card < kCardCount ? card : kNoCard);
  box->setVisible(piles_shown_ && box->tag() >= 0);
}

void BoardWindow::show_piles() {
  piles_shown_ = true;
  update_piles_visibility();
}

void BoardWindow::hide_piles() {
  piles_shown_ = false;
  update_piles_visibility();
}

void BoardWindow::update_piles_visibility() {
  for (CardBox* box : center_) box->setVisible(piles_shown_ && box->tag() >= 0);
  for (CardBox* box : stock_) box->setVisible(piles_shown_ && box->tag() >= 0);
  runeweaver_count_->setVisible(piles_shown_);
  guard_count_->setVisible(piles_shown_);
}

}  // namespace zarnith::ui
