#include "ui/board_view.h"

#include <QLabel>
#include <QPushButton>

#include "state/game.h"
#include "ui/activity_area.h"
#include "ui/board_fonts.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/log_view.h"
#include "ui/pile_viewer.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

constexpr std::array<int, 6> kOfferLefts{3840, 5520, 7200, 8880, 10560, 12240};
constexpr int kCenterTop = 120;
constexpr int kStockTop = 2400;
constexpr TwipRect kDetails{120, 120, 3495, 4920};

QString member_name(const char* family, int i) {
  return QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(i);
}

}  // namespace

BoardView::BoardView(QWidget* window, const PictureStore& pictures, ViewHost& host)
    : QObject(window), pictures_(pictures), host_(host) {
  canvas_ = new BoardCanvas(window);
  canvas_->setObjectName(QStringLiteral("board"));
  zones_ = new CardZones(*canvas_, pictures_, this);
  activity_ = new ActivityArea(*canvas_, pictures_, *zones_, this);
  build_backdrop_and_resources();
  build_offer();
  build_captions();
  build_scoreboard();
  build_front_controls();
  connect(zones_, &CardZones::clicked, this, &BoardView::card_clicked);
  connect(zones_, &CardZones::hovered, this, &BoardView::show_details);
}

void BoardView::build_backdrop_and_resources() {
  background_ = new PictureBox(pictures_, canvas_);
  background_->setObjectName(QStringLiteral("boardBackground"));
  canvas_->fill(background_);

  // The resource labels lie behind the activity backdrop, which covers them.
  // The three small numbers are wider than their fields were drawn, so that
  // two digits are not cut off.
  runes_ = add_label(*canvas_, "runesLabel", {10080, 2400, 480, 375}, "0", kResourceFont);
  cog_runes_ = add_label(*canvas_, "cogRunesLabel", {10320, 2280, 480, 375}, "0", kResourceFont);
  // Two colours apart for every common colour vision (Okabe and Ito's
  // vermilion and blue, darkened under white letters), each named in its
  // tool tip.
  set_tag_colours(cog_runes_, QColor(176, 64, 0));
  cog_runes_->setToolTip(QStringLiteral("Runes for Cogwright constructs"));
  construct_runes_ =
      add_label(*canvas_, "constructRunesLabel", {10320, 2520, 480, 375}, "0", kResourceFont);
  set_tag_colours(construct_runes_, QColor(0, 94, 150));
  construct_runes_->setToolTip(QStringLiteral("Runes for constructs"));
  power_ = add_label(*canvas_, "powerLabel", {11760, 2400, 1575, 375}, "0", kResourceFont);
  honor_ = add_label(*canvas_, "honorPoolLabel", {11400, 3360, 855, 375}, "0", kResourceFont);
  // Two lines' room, so that a long name leaves the sentence whole; shown
  // only once the pool is empty, when it tells who plays last.
  last_turn_ = add_label(*canvas_, "lastTurnLabel", {9240, 3840, 3855, 750}, "Last Turn: Green",
                         kResourceFont);
  last_turn_->setWordWrap(true);
  last_turn_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  last_turn_->hide();
  add_label(*canvas_, "honorPoolCaption", {9240, 3360, 2055, 375},
            "Honor Remaining:", kResourceFont);
  add_label(*canvas_, "powerCaption", {10920, 2400, 1575, 375}, "Power:", kResourceFont);
  add_label(*canvas_, "runesCaption", {9240, 2400, 1575, 375}, "Runes:", kResourceFont);

  activity_->build_backdrop();
}

void BoardView::build_offer() {
  details_ = add_card_box(QStringLiteral("detailCard"), kDetails);
  for (int i = 0; i < 6; ++i) {
    CardBox* box = add_card_box(
        member_name("centerCard", i),
        {kOfferLefts[static_cast<std::size_t>(i)], kCenterTop, kCardWidth, kCenterCardHeight});
    center_[static_cast<std::size_t>(i)] = box;
  }
  for (int k = 0; k < 3; ++k) {
    CardBox* box = add_card_box(
        member_name("stockCard", k),
        {kOfferLefts[static_cast<std::size_t>(k)], kStockTop, kCardWidth, kCardHeight});
    stock_[static_cast<std::size_t>(k)] = box;
  }
  // The stock pictures are center slots 6 to 8. The pointer is still over
  // the slot after a click, and the slot may hold another card now: the
  // detail view follows without waiting for the mouse to move.
  for (int slot = 0; slot < kStockImpSlot + 1; ++slot) {
    connect(offer_box(slot), &CardBox::clicked, this, [this, slot] {
      if (slot < kCenterRowSlots) {
        emit center_clicked(slot);
      } else {
        emit stock_clicked(slot - kStockRuneweaverSlot);
      }
      const CardBox* box = offer_box(slot);
      if (!box->isHidden() && box->tag() >= 0) show_details(box->tag());
    });
  }
}

CardBox* BoardView::add_card_box(const QString& name, TwipRect where) {
  auto* box = new CardBox(pictures_, canvas_);
  box->setObjectName(name);
  canvas_->place(box, where);
  connect(box, &CardBox::hovered, this, &BoardView::show_details);
  return box;
}

void BoardView::build_captions() {
  add_label(*canvas_, "handCaption", {3840, 5760, 2055, 375}, "Your Hand", kTitleFont);
  add_label(*canvas_, "playedCaption", {6000, 5760, 2055, 375}, "Played Cards", kTitleFont);
  add_label(*canvas_, "constructsCaption", {8040, 5760, 2055, 375}, "Constructs", kTitleFont);
  prompt_ = add_label(*canvas_, "promptLabel", {120, 5160, 3495, 975},
                      "What do you want to do now?", kTitleFont);
  activity_->build_captions();
  runeweaver_count_ =
      add_label(*canvas_, "runeweaverCountLabel", {4080, 4440, 1215, 375}, "30 Left", kTitleFont);
  guard_count_ =
      add_label(*canvas_, "guardCountLabel", {5760, 4440, 1215, 375}, "29 Left", kTitleFont);

  readouts_ = {
      add_label(*canvas_, "scoreReadout", {5640, 5160, 1200, 255}, "Label4", kPlainFont),
      add_label(*canvas_, "deckCountReadout", {7680, 5040, 1200, 255}, "Label4", kPlainFont),
      add_label(*canvas_, "powerDensityReadout", {10800, 5040, 1200, 255}, "Label4", kPlainFont),
      add_label(*canvas_, "runesDensityReadout", {9480, 5040, 1200, 255}, "Label4", kPlainFont),
  };
  for (QLabel* readout : readouts_) readout->hide();
}

void BoardView::build_scoreboard() {
  scoreboard_ = new Scoreboard(*canvas_, this);
  connect(scoreboard_, &Scoreboard::pile_clicked, this, &BoardView::pile_clicked);

  activity_->build_result();
}

void BoardView::build_front_controls() {
  // The log and the buttons lie in front of every card.
  log_ = new LogView(canvas_);
  log_->setObjectName(QStringLiteral("logView"));
  canvas_->place(log_, {120, 7200, 3495, 3735});
  canvas_->set_font(log_, kPlainFont);

  done_ = new QPushButton(QStringLiteral("End Turn"), canvas_);
  done_->setObjectName(QStringLiteral("doneButton"));
  canvas_->place(done_, {1080, 6480, 2295, 495});
  canvas_->set_font(done_, kButtonFont);
  // The board handles its keys itself: a focused button must not take
  // Space or Enter for a click that ends the turn.
  done_->setFocusPolicy(Qt::NoFocus);
  connect(done_, &QPushButton::clicked, this, &BoardView::done_clicked);

  continue_ = new PictureButton(pictures_, pictures_.continue_face(), canvas_);
  continue_->setObjectName(QStringLiteral("continueButton"));
  canvas_->place(continue_, {12360, 4680, 1815, 495});
  continue_->setFocusPolicy(Qt::NoFocus);
  continue_->hide();
  connect(continue_, &PictureButton::clicked, this, &BoardView::continue_clicked);
}

void BoardView::lay_out() {
  background_->lower();
  activity_->lay_out();
  zones_->lay_out(log_);
}

void BoardView::show_pictures() {
  background_->set_picture(&pictures_.background());
  activity_->show_pictures();
}

void BoardView::show_details(CardId card) {
  if (card < 0 || card >= kCardCount) return;
  details_->show_card(card);
}

CardBox* BoardView::offer_box(int slot) const {
  if (slot < 0 || slot > kStockImpSlot) return nullptr;
  const auto index = static_cast<std::size_t>(slot);
  return index < center_.size() ? center_[index] : stock_[index - center_.size()];
}

QWidget* BoardView::done_button() const { return done_; }

QAbstractButton* BoardView::continue_button() const { return continue_; }

// --- The prompt, the buttons, the seat rows and the end of the game.

void BoardView::show_prompt(std::string_view text) {
  prompt_->setText(display_text(text));
  prompt_->show();
}

void BoardView::hide_prompt() { prompt_->hide(); }

void BoardView::show_done_button(std::string_view caption) {
  done_->setText(to_qstring(caption));
  done_->show();
}

void BoardView::hide_done_button() { done_->hide(); }

void BoardView::show_continue() { continue_->show(); }

void BoardView::show_seat_rows(int player_count) {
  scoreboard_->show_rows(player_count, game_->human_seat);
}

void BoardView::set_last_turn(std::string_view text) { last_turn_->setText(display_text(text)); }

void BoardView::set_pool_alarm(bool on) {
  const QColor colour = on ? QColor(Qt::red) : QColor(Qt::black);
  set_text_colour(last_turn_, colour);
  set_text_colour(honor_, colour);
  // Named from the deal, the last player reads as the game ending: the
  // line is shown once the pool has run out, when it is what matters.
  last_turn_->setVisible(on);
}

void BoardView::show_end_game(std::string_view text) {
  activity_->show_result(display_text(text));
  // Who will have the last turn is past news once the game is over.
  last_turn_->hide();
}

void BoardView::hide_end_game() { activity_->hide_result(); }

// --- The log.

void BoardView::append(std::string_view line) { log_->append_line(line); }

void BoardView::clear_log() { log_->clear_lines(); }

const std::vector<std::string>& BoardView::log_lines() const { return log_->lines(); }

void BoardView::cut_log(std::size_t lines) { log_->cut_to(lines); }

// --- What the window keeps: its boxes, its settings and its pile viewer.

void BoardView::message(std::string_view text) {
  // A box over the board leaves the board as it stands in view: the center
  // row and the stock, hidden while a computer's turn was shown over them,
  // come back for as long as the box is open (the result of the game is
  // said this way, and then takes their place).
  const bool uncover = !piles_shown_ && !activity_->backdrop_shown();
  if (uncover) show_piles();
  host_.message(display_text(text));
  if (uncover) hide_piles();
}

bool BoardView::ask_yes_no(std::string_view text) { return host_.ask_yes_no(display_text(text)); }

Settings BoardView::settings() { return host_.settings(); }

void BoardView::load_pictures(const Pile& pile, PileKind kind, int seat, std::string_view title) {
  host_.viewer().load_pictures(pile, kind, seat, title);
}

void BoardView::hide_viewer() {
  if (PileViewer* viewer = host_.viewer_if_made()) viewer->hide();
}

bool BoardView::viewer_shows(PileKind kind, int seat) const {
  const PileViewer* viewer = host_.viewer_if_made();
  return viewer != nullptr && viewer->shows(kind, seat);
}

// --- The board read back, for keeping: what it shows beyond the game's
// state.

BoardShown BoardView::shown() const {
  BoardShown s;
  s.prompt_visible = !prompt_->isHidden();
  s.prompt = game_text(prompt_->text());
  s.done_visible = !done_->isHidden();
  s.done_caption = done_->text().toStdString();
  s.piles_visible = piles_shown_;
  activity_->describe(s);
  s.continue_visible = !continue_->isHidden();
  if (const PileViewer* viewer = host_.viewer_if_made(); viewer != nullptr && viewer->isVisible()) {
    describe_viewer(*viewer, s);
  }
  return s;
}

void BoardView::describe_viewer(const PileViewer& viewer, BoardShown& s) {
  for (PileKind kind : {PileKind::hand, PileKind::deck, PileKind::discard, PileKind::constructs}) {
    for (int seat = 0; seat < kScoreRows; ++seat) {
      if (!viewer.shows(kind, seat)) continue;
      s.viewer_visible = true;
      s.viewer_kind = kind;
      s.viewer_seat = seat;
      s.viewer_title = viewer.windowTitle().toStdString();
    }
  }
}

}  // namespace zarnith::ui
