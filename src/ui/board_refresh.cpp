// The board redrawn from the game: the refresh, with its self-check, and the
// pictures of the center row and the stock.
#include <QLabel>

#include "ai/evaluation.h"
#include "ai/search.h"
#include "engine/display.h"
#include "state/record.h"
#include "ui/board_help.h"
#include "ui/board_window.h"
#include "ui/boxes.h"
#include "ui/center_sort.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// The zones show the cards of the person at the board.
constexpr int kBoardSeat = 0;

QString figure_text(double value) { return QString::number(value, 'g', 15); }

}  // namespace

void BoardWindow::refresh_lists(Game& g) {
  run_self_check(g);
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
  if (settings().sort_center) show_center_sorted(g);
  if (help_ != nullptr) help_->board_changed();
}

// Saving and restoring the position must give back the same position; a
// difference means a value the record forgets, so it is reported at once.
// Taking the signature also puts the person's hand in card order.
void BoardWindow::run_self_check(Game& g) {
  evaluate_position(g, g.current_player);
  score_readout_->setText(figure_text(g.figures.score));
  deck_count_readout_->setText(figure_text(g.figures.deck_count));
  density_power_readout_->setText(figure_text(g.figures.density_power));
  density_runes_readout_->setText(figure_text(g.figures.density_runes));

  const std::string before = state_signature(g, kBoardSeat);
  const int saved = save_state(g, 0);
  const int restored = restore_state(g, 0);
  const std::string after = state_signature(g, kBoardSeat);
  if (saved != restored) message(join("Error loading: ", saved, " vs ", restored));
  if (before != after) message(join("Error with gss: ", before, " vs ", after));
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

void BoardWindow::show_scoreboard(Game& g) {
  const int rows = std::min<int>(g.player_count, kScoreRows);
  for (int r = 0; r < rows; ++r) {
    const ScoreRow& row = score_[static_cast<std::size_t>(r)];
    row.name->set_name(to_qstring(g.player_names[static_cast<std::size_t>(r)]));
    row.hand->setText(QString::number(pile_length(g, g.hand, r)));
    row.discard->setText(QString::number(pile_length(g, g.discard, r)));
    row.deck->setText(QString::number(pile_length(g, g.deck, r)));
    row.constructs->setText(QString::number(pile_length(g, g.constructs, r)));
    row.honor->setText(QString::number(g.honor_points[static_cast<std::size_t>(r)]));
    for (QLabel* l : row.all()) set_text_colour(l, Qt::black);
  }
  if (g.current_player >= 0 && g.current_player < rows) {
    for (QLabel* l : score_[static_cast<std::size_t>(g.current_player)].all()) {
      set_text_colour(l, Qt::red);
    }
  }
}

// Sorting changes the game's own center row, so clicks on the row refer to
// the slots as shown.
void BoardWindow::show_center_sorted(Game& g) {
  sort_center_row(g.center_row);
  for (int i = 0; i < 6; ++i)
    set_image(ImageZone::center, i, g.center_row[static_cast<std::size_t>(i)]);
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
