// The view drawn from the game: the refresh, the center row and the stock,
// and what a computer seat does, shown over the center row. Drawing reads
// the game and never changes it.
#include <QLabel>
#include <cmath>
#include <initializer_list>

#include "ai/evaluation.h"
#include "engine/display.h"
#include "ui/activity_area.h"
#include "ui/board_view.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// The zones show the cards of the person at the board.
constexpr int kBoardSeat = 0;

const QString kUsedMark = QStringLiteral("Used");
const QString kFreeMark = QStringLiteral("Free");
// A construct that works by itself is never used: it says so instead.
const QString kByItselfMark = QStringLiteral("Auto");

QString figure_text(double value) { return QString::number(value, 'g', 15); }

// The Runes kept for constructs stand on the line of the turn's Runes, just
// after the number, each as wide as its text: read as part of it. One that
// would reach the Power goes under the one before it.
void place_extra_runes(BoardCanvas& canvas, QLabel& runes, std::initializer_list<QLabel*> extras) {
  constexpr int kGap = 90;
  constexpr int kPowerCaptionLeft = 10920;
  const double scale = canvas.scale() > 0 ? canvas.scale() : 1.0 / kTwipsPerPixel;
  // The text's width, and a tag's room for its padding.
  const auto twips = [scale](const QLabel& label, int padding) {
    return static_cast<int>(
        std::ceil((label.fontMetrics().horizontalAdvance(label.text()) + padding) / scale));
  };
  constexpr int kTagPadding = 8;
  const TwipRect at = canvas.place_of(&runes);
  const int first = at.left + twips(runes, 0) + kGap;
  TwipRect next{first, at.top, 0, at.height};
  for (QLabel* extra : extras) {
    if (extra->isHidden()) continue;
    next.width = twips(*extra, kTagPadding);
    if (next.left + next.width > kPowerCaptionLeft - kGap && next.top == at.top &&
        next.left > first) {
      next.left = first;
      next.top += at.height + kGap / 2;
    }
    canvas.place(extra, next);
    next.left += next.width + kGap;
  }
}

}  // namespace

void BoardView::refresh_lists(const Game& g) {
  show_readouts(g);
  show_resources(g);
  zones_->show_pile(Zone::hand, g.hand[kBoardSeat], pile_length(g, g.hand, kBoardSeat));
  zones_->show_pile(Zone::played, g.played[kBoardSeat], pile_length(g, g.played, kBoardSeat));
  const int constructs = pile_length(g, g.constructs, kBoardSeat);
  zones_->show_pile(Zone::constructs, g.constructs[kBoardSeat], constructs);
  show_markers(g, constructs);
  scoreboard_->show(g);
  emit redrawn();
}

// The computer players' figures for the seat to move, as the evaluation
// rounds them: kept in hidden readouts, never shown.
void BoardView::show_readouts(const Game& g) {
  const EvaluationFigures f = evaluate_position(g, g.current_player).figures;
  const std::array<double, 4> figures{f.score, f.deck_count, f.density_power, f.density_runes};
  for (std::size_t i = 0; i < readouts_.size(); ++i) readouts_[i]->setText(figure_text(figures[i]));
}

void BoardView::show_resources(const Game& g) {
  runeweaver_count_->setText(QStringLiteral("%1 Left").arg(g.runeweaver_stock));
  guard_count_->setText(QStringLiteral("%1 Left").arg(g.guard_stock));
  // A stock that has run out offers nothing, and must not look as if it did.
  stock_[0]->set_dimmed(g.runeweaver_stock <= 0);
  stock_[1]->set_dimmed(g.guard_stock <= 0);
  runes_->setText(QString::number(g.turn_runes));
  cog_runes_->setText(QStringLiteral("+%1").arg(g.cog_runes));
  cog_runes_->setVisible(g.cog_runes > 0);
  construct_runes_->setText(QStringLiteral("+%1").arg(g.construct_runes));
  construct_runes_->setVisible(g.construct_runes > 0);
  place_extra_runes(*canvas_, *runes_, {cog_runes_, construct_runes_});
  power_->setText(QString::number(g.turn_power));
  honor_->setText(QString::number(g.honor_pool));
}

// A marker shows on the person's own turn over each construct he can still
// use, a half-used one included; one used up says "Used" on its corner, so
// that the frame's colour is not the only sign.
void BoardView::show_markers(const Game& g, int n) {
  const auto& used = g.construct_used[kBoardSeat];
  // A game over leaves nothing to use.
  const bool persons_turn = g.current_player == kBoardSeat && g.action_mode != ActionMode::review;
  for (int i = 0; i < n; ++i) {
    const bool used_up = used[static_cast<std::size_t>(i)] == 1;
    zones_->box(Zone::markers, i)->setVisible(persons_turn && !used_up);
    const bool by_itself = card(g.constructs[kBoardSeat][i]).is_passive;
    zones_->card_box(Zone::constructs, i)
        ->set_mark(!persons_turn ? QString()
                   : by_itself   ? kByItselfMark
                   : used_up     ? kUsedMark
                                 : QString());
  }
  zones_->hide_from(Zone::markers, n);
  for (int i = n; i < zones_->size(Zone::constructs); ++i) {
    zones_->card_box(Zone::constructs, i)->set_mark({});
  }
}

// An empty center slot shows no card and so takes no click.
void BoardView::set_image(ImageZone zone, int index, CardId card) {
  const auto slot = static_cast<std::size_t>(index);
  CardBox* box = nullptr;
  if (zone == ImageZone::center && slot < center_.size()) box = center_[slot];
  if (zone == ImageZone::stock && slot < stock_.size()) box = stock_[slot];
  if (box == nullptr) return;
  box->show_card(card >= 0 && card < kCardCount ? card : kNoCard);
  box->setVisible(piles_shown_ && box->tag() >= 0);
}

void BoardView::show_piles() {
  piles_shown_ = true;
  update_piles_visibility();
}

void BoardView::hide_piles() {
  piles_shown_ = false;
  update_piles_visibility();
}

void BoardView::update_piles_visibility() {
  for (CardBox* box : center_) box->setVisible(piles_shown_ && box->tag() >= 0);
  for (CardBox* box : stock_) box->setVisible(piles_shown_ && box->tag() >= 0);
  runeweaver_count_->setVisible(piles_shown_);
  guard_count_->setVisible(piles_shown_);
}

// --- The computer's activity area.

void BoardView::open_activity(const Game& g) {
  if (activity_->open(to_qstring(g.player_names[g.current_player]))) hide_piles();
}

void BoardView::add_ai_play(const Game& g, CardId card, bool marked) {
  // A missing card never reaches the board: the rules report it.
  if (card < 0 || card >= kCardCount) return;
  open_activity(g);
  activity_->add(Zone::opponent_played, card, marked ? kUsedMark : QString());
}

void BoardView::add_ai_buy(const Game& g, CardId card, bool marked) {
  open_activity(g);
  if (card < 0 || card >= kCardCount) return;
  activity_->add(Zone::opponent_bought, card, marked ? kFreeMark : QString());
}

void BoardView::add_ai_defeat(const Game& g, CardId card, bool marked) {
  open_activity(g);
  if (card < 0 || card >= kCardCount) return;
  activity_->add(Zone::opponent_defeated, card, marked ? kFreeMark : QString());
}

void BoardView::hide_choices() {
  activity_->close();
  continue_->hide();
}

}  // namespace zarnith::ui
