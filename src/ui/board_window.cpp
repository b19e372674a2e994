#include "ui/board_window.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "engine/clicks.h"
#include "engine/deal.h"
#include "engine/heroes.h"
#include "engine/level_file.h"
#include "engine/refusals.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "ui/board_help.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"
#include "ui/game_keeper.h"
#include "ui/pile_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/text.h"
#include "version.h"

namespace zarnith::ui {

namespace {

constexpr FontSpec kTitleFont{Face::title, 12, true};
constexpr FontSpec kHeadingFont{Face::title, 8.25, true};
constexpr FontSpec kResourceFont{Face::resource, 12, true};
constexpr FontSpec kPlainFont{Face::sans, 8.25, false};
constexpr FontSpec kEndGameFont{Face::sans, 12, false};
constexpr FontSpec kButtonFont{Face::sans, 9.75, true};
constexpr FontSpec kLinkFont{Face::sans, 8.25, false, true};

constexpr std::array<int, 6> kOfferLefts{3840, 5520, 7200, 8880, 10560, 12240};
constexpr int kCenterTop = 120;
constexpr int kStockTop = 2400;
constexpr TwipRect kDetails{120, 120, 3495, 4920};
constexpr TwipRect kActivityBackdrop{3840, 120, 10440, 5220};

// Scoreboard: one row of six labels per seat. Each number is centred in a
// column of its own, which ends a little before the next one starts, so
// that neighbouring numbers never run together.
constexpr int kScoreRowStep = 600;
constexpr int kScoreNumberTop = 7200;
constexpr int kScoreNumberHeight = 570;
constexpr int kScoreNameTop = 7320;
// A computer seat's level fits between its name and the next row's.
constexpr int kScoreLevelBelowName = 300;
constexpr int kScoreLevelHeight = 270;
constexpr std::array<int, 6> kScoreColumns{11715, 12435, 13155, 13800, 14475, 15330};
constexpr int kScoreColumnGap = 40;
constexpr std::array<const char*, 5> kScoreHeadings{"Hand", "Discard", "Deck", "Consts", "Honor"};
constexpr TwipRect kScoreHeadingRow{0, 6810, 0, 360};

TwipRect score_column(int column, int top, int height) {
  const auto c = static_cast<std::size_t>(column);
  return {kScoreColumns[c], top, kScoreColumns[c + 1] - kScoreColumns[c] - kScoreColumnGap, height};
}

// The scoreboard's numbers were drawn for a narrow face; in the face we
// have, the size is chosen so that three digits fit the narrowest column.
FontSpec score_number_font() {
  constexpr double kLargest = 24;
  QFont probe(family_of(Face::sans));
  probe.setBold(true);
  probe.setPixelSize(200);
  const double per_pixel = QFontMetricsF(probe).horizontalAdvance(QStringLiteral("888")) / 200.0;
  int narrowest = kBoardWidth;
  for (int c = 0; c + 1 < static_cast<int>(kScoreColumns.size()); ++c) {
    narrowest = std::min(narrowest, score_column(c, 0, 0).width);
  }
  // Twips per point, and a margin for the rounding of small sizes.
  const double fits = 0.9 * narrowest / (20.0 * per_pixel);
  return {Face::sans, std::min(kLargest, fits), true};
}

QString member_name(const char* family, int i) {
  return QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(i);
}

bool is_card_zone(Zone zone) { return zone != Zone::markers; }

bool is_activity_zone(Zone zone) {
  return zone == Zone::opponent_played || zone == Zone::opponent_bought ||
         zone == Zone::opponent_defeated;
}

ActivityColumn column_of(Zone zone) {
  switch (zone) {
    case Zone::opponent_bought:
      return ActivityColumn::bought;
    case Zone::opponent_defeated:
      return ActivityColumn::defeated;
    default:
      break;
  }
  return ActivityColumn::played;
}

// The board may shrink to this share of its full size: small enough for a
// 1280 x 720 screen with a title bar, large enough that the log and the
// scoreboard headings stay readable.
constexpr double kSmallestScale = 0.8;
// Room the window manager's frame and title bar take around the window.
constexpr QSize kFrameRoom(16, 48);

QSize full_board() { return {kBoardWidth / kTwipsPerPixel, kBoardHeight / kTwipsPerPixel}; }

QSize screen_room(const QWidget& w) {
  const QScreen* screen = w.screen() != nullptr ? w.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return full_board();
  return screen->availableSize() - kFrameRoom;
}

}  // namespace

BoardWindow::BoardWindow(Dialogs& dialogs, const BoardStart& start, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), level_players_(start.memory) {
  game_ = start.seed ? std::make_unique<Game>(*this, *start.seed) : std::make_unique<Game>(*this);
  game_->human_seat = 0;
  seat_computer_players(*game_, level_players_.normal);
  game_->data_dir = start.data_dir;
  thinker_ = std::make_unique<ComputerThinker>(start.wait_for_computer);
  game_->thinking_place = thinker_.get();
  keeper_ = std::make_unique<GameKeeper>(*game_, dialogs_, this);

  setObjectName(QStringLiteral("ZarnithAI"));
  setWindowTitle(QString::fromLatin1(kBoxTitle));
  canvas_ = new BoardCanvas(this);
  canvas_->setObjectName(QStringLiteral("board"));
  setCentralWidget(canvas_);
  zones_ = {{
      {"imgHand", {3840, 6240}, {}},
      {"imgLimbo", {6000, 6240}, {}},
      {"imgConstruct", {8040, 6240}, {}},
      {"shapeConstruct", {8040, 6240}, {}},
      {"imgOpponentPlayed", activity_first(ActivityColumn::played), {}},
      {"imgOpponentBought", activity_first(ActivityColumn::bought), {}},
      {"imgOpponentDefeated", activity_first(ActivityColumn::defeated), {}},
  }};
  build_controls();
  help_ = new BoardHelp(*this);
  build_menus();
  statusBar()->setObjectName(QStringLiteral("statusLine"));
  statusBar()->setSizeGripEnabled(false);
  build_thinking_indicator();

  fit_to_screen();
}

// The board at 100 % when the screen holds it, else as large as it can be;
// never below the smallest readable board unless the screen is smaller still.
void BoardWindow::fit_to_screen() {
  const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
  const QSize room = screen_room(*this) - QSize(0, bars);
  const QSize full = full_board();
  const QSize fitted = room.width() >= full.width() && room.height() >= full.height()
                           ? full
                           : full.scaled(room.expandedTo(QSize(160, 120)), Qt::KeepAspectRatio);
  const QSize smallest = (QSizeF(full) * kSmallestScale).toSize();
  canvas_->setMinimumSize(smallest.boundedTo(fitted));
  resize(fitted + QSize(0, bars));
}

// The thread must be done with its copy of the game before anything goes;
// the game is then kept as it stands.
BoardWindow::~BoardWindow() {
  thinker_->cancel();
  keeper_->keep_before_leaving();
}

void BoardWindow::show_full_size() {
  const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
  resize(full_board() + QSize(0, bars));
}

// --- Building the window. Controls are made back to front: a control made
// later lies in front of those made before it.

void BoardWindow::build_controls() {
  build_backdrop_and_resources();
  build_offer();
  build_captions();
  build_scoreboard();
  build_front_controls();
}

QLabel* BoardWindow::add_label(const QString& name, TwipRect where, const char* text,
                               const FontSpec& font) {
  auto* label = new QLabel(QString::fromUtf8(text), canvas_);
  label->setObjectName(name);
  // Names and card names are shown as typed: "<b>" is three characters.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  canvas_->place(label, where);
  canvas_->set_font(label, font);
  return label;
}

CardBox* BoardWindow::add_card_box(const QString& name, TwipRect where) {
  auto* box = new CardBox(pictures_, canvas_);
  box->setObjectName(name);
  canvas_->place(box, where);
  connect(box, &CardBox::hovered, this, [this](CardId card) { show_details(card); });
  return box;
}

void BoardWindow::build_backdrop_and_resources() {
  background_ = new PictureBox(pictures_, canvas_);
  background_->setObjectName(QStringLiteral("imgBackground"));
  canvas_->fill(background_);

  // The resource labels lie behind the activity backdrop, which covers them.
  // The three small numbers are wider than their fields were drawn, so that
  // two digits are not cut off.
  runes_ = add_label("lblRunes", {10080, 2400, 480, 375}, "0", kResourceFont);
  cog_money_ = add_label("lblCogMoney", {10320, 2280, 480, 375}, "0", kResourceFont);
  set_text_colour(cog_money_, Qt::red);
  construct_money_ = add_label("lblConstructMoney", {10320, 2520, 480, 375}, "0", kResourceFont);
  set_text_colour(construct_money_, QColor(0, 128, 0));
  power_ = add_label("lblPower", {11760, 2400, 1575, 375}, "0", kResourceFont);
  honor_ = add_label("lblHonor", {11400, 3360, 855, 375}, "0", kResourceFont);
  last_turn_ = add_label("lblLastTurn", {9240, 3840, 3855, 375}, "Last Turn: Green", kResourceFont);
  add_label("Label12", {9240, 3360, 2055, 375}, "Honor Remaining:", kResourceFont);
  add_label("Label10", {10920, 2400, 1575, 375}, "Power:", kResourceFont);
  add_label("Label9", {9240, 2400, 1575, 375}, "Runes:", kResourceFont);

  white_ = new PictureBox(pictures_, canvas_);
  white_->setObjectName(QStringLiteral("imgWhite"));
  canvas_->place(white_, kActivityBackdrop);
  white_->hide();
}

void BoardWindow::build_offer() {
  details_ = add_card_box(QStringLiteral("imgDetails"), kDetails);
  for (int i = 0; i < 6; ++i) {
    CardBox* box = add_card_box(
        member_name("imgCenter", i),
        {kOfferLefts[static_cast<std::size_t>(i)], kCenterTop, kCardWidth, kCenterCardHeight});
    connect(box, &CardBox::clicked, this, [this, i] { on_center_clicked(i); });
    center_[static_cast<std::size_t>(i)] = box;
  }
  for (int k = 0; k < 3; ++k) {
    CardBox* box = add_card_box(
        member_name("imgStock", k),
        {kOfferLefts[static_cast<std::size_t>(k)], kStockTop, kCardWidth, kCardHeight});
    // The stock pictures are center slots 6 to 8.
    connect(box, &CardBox::clicked, this,
            [this, k] { on_center_clicked(kStockRuneweaverSlot + k); });
    stock_[static_cast<std::size_t>(k)] = box;
  }
}

void BoardWindow::build_captions() {
  add_label("Label1", {3840, 5760, 2055, 375}, "Your Hand", kTitleFont);
  add_label("Label2", {6000, 5760, 2055, 375}, "Played Cards", kTitleFont);
  add_label("Label3", {8040, 5760, 2055, 375}, "Constructs", kTitleFont);
  prompt_ =
      add_label("lblPrompt", {120, 5160, 3495, 975}, "What do you want to do now?", kTitleFont);
  activity_caption_ =
      add_label("lblPrompt2", {3960, 120, 4200, 375}, "Opponent Played", kTitleFont);
  activity_caption_->setWordWrap(false);
  activity_caption_->hide();
  runeweaver_count_ =
      add_label("lblRuneweaverCount", {4080, 4440, 1215, 375}, "30 Left", kTitleFont);
  guard_count_ = add_label("lblGuardCount", {5760, 4440, 1215, 375}, "29 Left", kTitleFont);
  bought_caption_ = add_label("lblBought", {8280, 120, 3975, 375},
                              "Bought                           Defeated", kTitleFont);
  bought_caption_->setWordWrap(false);
  bought_caption_->hide();

  // The computer players' evaluation figures: kept, never shown.
  score_readout_ = add_label("lblScore", {5640, 5160, 1200, 255}, "Label4", kPlainFont);
  deck_count_readout_ = add_label("lblDeckCount", {7680, 5040, 1200, 255}, "Label4", kPlainFont);
  density_power_readout_ =
      add_label("lblDensityPower", {10800, 5040, 1200, 255}, "Label4", kPlainFont);
  density_runes_readout_ =
      add_label("lblDensityRunes", {9480, 5040, 1200, 255}, "Label4", kPlainFont);
  for (QLabel* readout :
       {score_readout_, deck_count_readout_, density_power_readout_, density_runes_readout_}) {
    readout->hide();
  }
}

void BoardWindow::build_scoreboard() {
  // One heading over each column, centred like the numbers under it.
  for (int c = 0; c < static_cast<int>(kScoreHeadings.size()); ++c) {
    QLabel* heading = add_label(member_name("Label11", c),
                                score_column(c, kScoreHeadingRow.top, kScoreHeadingRow.height),
                                kScoreHeadings[static_cast<std::size_t>(c)], kHeadingFont);
    heading->setWordWrap(false);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  }
  const FontSpec number_font = score_number_font();
  for (int r = 0; r < kScoreRows; ++r) {
    ScoreRow& row = score_[static_cast<std::size_t>(r)];
    auto* name = new NameLabel(canvas_);
    name->setObjectName(member_name("lblOpponent", r));
    canvas_->place(name, {10440, kScoreNameTop + kScoreRowStep * r, 1215, 375});
    canvas_->set_font(name, kTitleFont);
    name->set_name(QStringLiteral("Player %1:").arg(r + 1));
    row.name = name;
    row.level = add_label(
        member_name("lblLevel", r),
        {10440, kScoreNameTop + kScoreLevelBelowName + kScoreRowStep * r, 1215, kScoreLevelHeight},
        "", kPlainFont);
    row.level->setWordWrap(false);
    row.level->hide();
    const int top = kScoreNumberTop + kScoreRowStep * r;
    const auto number = [&](const char* family, int column) {
      QLabel* l = add_label(member_name(family, r), score_column(column, top, kScoreNumberHeight),
                            "5", number_font);
      l->setWordWrap(false);
      l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      return l;
    };
    row.hand = number("lblHands", 0);
    row.discard = number("lblDiscard", 1);
    row.deck = number("lblDeck", 2);
    row.constructs = number("lblConstructs", 3);
    row.honor = number("lblVPs", 4);
    for (QLabel* l : {row.hand, row.discard, row.deck, row.constructs}) l->installEventFilter(this);
  }

  other_apps_ =
      add_label("lblOtherApps", {10560, 9720, 2175, 375}, "Other Apps by corvane", kLinkFont);
  set_text_colour(other_apps_, other_apps_->palette().color(QPalette::Highlight));
  other_apps_->setAutoFillBackground(true);
  other_apps_->setCursor(Qt::PointingHandCursor);
  other_apps_->installEventFilter(this);

  end_game_ = add_label("lblEndGame", kActivityBackdrop, "End Game", kEndGameFont);
  end_game_->hide();
}

void BoardWindow::build_front_controls() {
  // The log and the buttons lie in front of every card.
  log_ = new QPlainTextEdit(canvas_);
  log_->setObjectName(QStringLiteral("txtLog"));
  log_->setReadOnly(true);
  log_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  canvas_->place(log_, {120, 7200, 3495, 3735});
  canvas_->set_font(log_, kPlainFont);

  next_ = new QPushButton(QStringLiteral("End Turn"), canvas_);
  next_->setObjectName(QStringLiteral("cmdNext"));
  canvas_->place(next_, {1080, 6480, 2295, 495});
  canvas_->set_font(next_, kButtonFont);
  // The board handles its keys itself: a focused button must not take
  // Space or Enter for a click that ends the turn.
  next_->setFocusPolicy(Qt::NoFocus);
  connect(next_, &QPushButton::clicked, this, [this] { done_pressed(); });

  continue_ = new PictureButton(pictures_, pictures_.continue_face(), canvas_);
  continue_->setObjectName(QStringLiteral("cmdContinue"));
  canvas_->place(continue_, {12360, 4680, 1815, 495});
  continue_->setFocusPolicy(Qt::NoFocus);
  continue_->hide();
  connect(continue_, &PictureButton::clicked, this, [this] {
    // What the status line said belongs to the turn that ends here.
    show_status({});
    person_input([this] { continue_clicked(*game_); }, Input::continuing);
  });
}

// --- The zones of card boxes.

void BoardWindow::layout_board() {
  background_->lower();
  // The end-of-game text lies over the activity backdrop.
  canvas_->place(white_, kActivityBackdrop);
  canvas_->place(end_game_, canvas_->place_of(white_));
  end_game_->hide();

  for (int z = 0; z < kZoneCount; ++z) {
    const auto zone = static_cast<Zone>(z);
    for (int i = 0; i < kZoneBoxes; ++i) {
      QWidget* box = zone_box(zone, i);
      box->hide();
      place_zone_box(zone, i);
      if (auto* card_box = qobject_cast<CardBox*>(box)) card_box->clear_card();
    }
  }
}

int BoardWindow::zone_size(Zone zone) const {
  return static_cast<int>(zones_[static_cast<std::size_t>(zone)].boxes.size());
}

QWidget* BoardWindow::zone_box(Zone zone, int i) {
  while (zone_size(zone) <= i) create_zone_box(zone, zone_size(zone));
  return zones_[static_cast<std::size_t>(zone)].boxes[static_cast<std::size_t>(i)];
}

QWidget* BoardWindow::create_zone_box(Zone zone, int i) {
  ZoneBoxes& family = zones_[static_cast<std::size_t>(zone)];
  QWidget* box = nullptr;
  if (is_card_zone(zone)) {
    auto* card_box = new CardBox(pictures_, canvas_);
    connect(card_box, &CardBox::hovered, this, [this](CardId card) { show_details(card); });
    if (!is_activity_zone(zone)) {
      connect(card_box, &CardBox::clicked, this, [this, zone, i] { on_card_clicked(zone, i); });
    }
    box = card_box;
  } else {
    box = new ConstructMarker(canvas_);
  }
  box->setObjectName(member_name(family.name, i));
  box->hide();
  family.boxes.push_back(box);
  place_zone_box(zone, i);

  // Each box lies in front of the boxes before it and behind the next
  // zone, and every box behind the log and the buttons.
  const auto next = static_cast<std::size_t>(zone) + 1;
  QWidget* above =
      next < zones_.size() && !zones_[next].boxes.empty() ? zones_[next].boxes.front() : log_;
  box->stackUnder(above);
  return box;
}

void BoardWindow::place_zone_box(Zone zone, int i) {
  QWidget* box = zones_[static_cast<std::size_t>(zone)].boxes[static_cast<std::size_t>(i)];
  const TwipPoint at = is_activity_zone(zone)
                           ? activity_place(column_of(zone), i, std::max(i + 1, shown_in(zone)))
                           : cascade_place(zones_[static_cast<std::size_t>(zone)].first, i);
  const int height = zone == Zone::markers ? kMarkerHeight : kCardHeight;
  canvas_->place(box, {at.left, at.top, kCardWidth, height});
}

void BoardWindow::done_pressed() {
  show_status({});
  person_input([this] { done_clicked(*game_); });
}

int BoardWindow::shown_in(Zone zone) {
  int n = 0;
  while (n < zone_size(zone) && !zone_box(zone, n)->isHidden()) ++n;
  return n;
}

void BoardWindow::on_center_clicked(int slot) {
  show_refusal(to_qstring(center_click_refusal(*game_, slot)));
  person_input([this, slot] { center_clicked(*game_, slot); });
  // The pointer is still over the slot, which may hold another card now:
  // the detail view follows without waiting for the mouse to move.
  const auto index = static_cast<std::size_t>(slot);
  CardBox* box = index < center_.size() ? center_[index] : stock_[index - center_.size()];
  if (!box->isHidden() && box->tag() >= 0) show_details(box->tag());
}

void BoardWindow::on_card_clicked(Zone zone, int i) {
  switch (zone) {
    case Zone::hand:
      show_refusal(to_qstring(hand_click_refusal(*game_, i)));
      person_input([this, i] { hand_clicked(*game_, i); });
      break;
    case Zone::played:
      person_input([this, i] { played_clicked(*game_, i); });
      break;
    case Zone::constructs:
      person_input([this, i] { construct_clicked(*game_, i); });
      break;
    default:
      break;
  }
}

// --- Start-up.

bool BoardWindow::load(const QString& images_folder) {
  version_ = QString::fromLatin1(kVersion);
  layout_board();
  if (const QString error = pictures_.load(images_folder); !error.isEmpty()) {
    dialogs_.message(this, error);
    return false;
  }
  background_->set_picture(&pictures_.background());
  white_->set_picture(&pictures_.white());
  show_details(cards::pikeman);
  // The game left when the program last closed goes on; else a new one.
  if (keeper_->resume(level_players_)) {
    game_changed();
  } else {
    deal_and_start();
  }
  update_undo();
  return true;
}

void BoardWindow::deal_and_start() {
  stop_thinking();
  show_status({});
  help_->forget_computer_turn();
  // A pile of the old game has no place beside the new one.
  if (viewer_ != nullptr) viewer_->close();
  seat_chosen_levels();
  new_game(*game_);
  // Redo Turn must always belong to the game on the board, from its first
  // turn on.
  save_turn_file(*game_);
  keeper_->dealt();
  start_turn(*game_);
  game_changed();
}

void BoardWindow::seat_chosen_levels() {
  SettingsDialog& d = settings_dialog();
  seat_levels(*game_, level_players_, seat_levels_of(d.levels()));
  if (d.levels_file_damaged() && !levels_damage_told_) {
    levels_damage_told_ = true;
    dialogs_.message(this, QStringLiteral("The computer levels in %1 cannot be read: every "
                                          "computer seat plays at Normal until the settings are "
                                          "saved again.")
                               .arg(QString::fromStdString(d.levels_file_path().string())));
  }
}

void BoardWindow::show_refusal(const QString& text) {
  help_->refusal_said(text);
  show_status(text);
}

void BoardWindow::show_status(const QString& text) {
  if (text.isEmpty()) {
    statusBar()->clearMessage();
  } else {
    statusBar()->showMessage(text);
  }
}

QString BoardWindow::status() const { return statusBar()->currentMessage(); }

void BoardWindow::show_details(CardId card) {
  if (card < 0 || card >= kCardCount) return;
  details_->show_card(card);
}

// --- Buttons, seat rows and the end of the game.

void BoardWindow::show_done_button(std::string_view caption) {
  next_->setText(to_qstring(caption));
  next_->show();
}

void BoardWindow::hide_done_button() { next_->hide(); }

void BoardWindow::show_seat_rows(int player_count) {
  for (int r = 0; r < kScoreRows; ++r) {
    const ScoreRow& row = score_[static_cast<std::size_t>(r)];
    for (QLabel* l : row.all()) l->setVisible(r < player_count);
    row.level->setVisible(r < player_count && r != game_->human_seat);
  }
}

void BoardWindow::set_last_turn(std::string_view text) { last_turn_->setText(display_text(text)); }

void BoardWindow::set_pool_alarm(bool on) {
  const QColor colour = on ? QColor(Qt::red) : QColor(Qt::black);
  set_text_colour(last_turn_, colour);
  set_text_colour(honor_, colour);
}

void BoardWindow::show_end_game(std::string_view text) {
  end_game_->setText(display_text(text));
  white_->show();
  end_game_->show();
}

void BoardWindow::hide_end_game() { end_game_->hide(); }

// --- Message boxes and settings.

void BoardWindow::message(std::string_view text) { dialogs_.message(this, display_text(text)); }

bool BoardWindow::ask_yes_no(std::string_view text) {
  return dialogs_.ask_yes_no(this, display_text(text));
}

}  // namespace zarnith::ui
