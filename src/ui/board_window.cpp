#include "ui/board_window.h"

#include <QGuiApplication>
#include <QMenuBar>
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
#include "ui/web_links.h"
#include "version.h"

namespace zarnith::ui {

namespace {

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
    : QMainWindow(parent), dialogs_(dialogs) {
  setObjectName(QStringLiteral("ZarnithAI"));
  setWindowTitle(QString::fromLatin1(kBoxTitle));
  view_ = new BoardView(this, pictures_, *this);
  setCentralWidget(&view_->canvas());

  game_ = start.seed ? std::make_unique<Game>(*view_, *start.seed) : std::make_unique<Game>(*view_);
  game_->human_seat = 0;
  seat_computer_players(*game_, level_players_.normal);
  game_->data_dir = start.data_dir;
  view_->show_game(*game_);
  thinker_ = std::make_unique<ComputerThinker>(start.wait_for_computer);
  game_->thinking_place = thinker_.get();
  keeper_ = std::make_unique<GameKeeper>(*game_, dialogs_, this);

  connect_view();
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
  canvas().setMinimumSize(smallest.boundedTo(fitted));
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

void BoardWindow::connect_view() {
  connect(view_, &BoardView::card_clicked, this, &BoardWindow::on_card_clicked);
  connect(view_, &BoardView::offer_clicked, this, &BoardWindow::on_center_clicked);
  connect(view_, &BoardView::done_clicked, this, &BoardWindow::done_pressed);
  connect(view_, &BoardView::continue_clicked, this, [this] {
    // What the status line said belongs to the turn that ends here.
    show_status({});
    person_input([this] { continue_clicked(*game_); }, Input::continuing);
  });
  connect(view_, &BoardView::pile_clicked, this, &BoardWindow::score_clicked);
  connect(view_, &BoardView::other_apps_clicked, this, [this] { open_link(other_apps_url()); });
  connect(view_, &BoardView::kept_view_changed, keeper_.get(), &GameKeeper::changed);
}

void BoardWindow::done_pressed() {
  show_status({});
  person_input([this] { done_clicked(*game_); });
}

void BoardWindow::on_center_clicked(int slot) {
  show_refusal(to_qstring(center_click_refusal(*game_, slot)));
  person_input([this, slot] { center_clicked(*game_, slot); });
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
  view_->lay_out();
  if (const QString error = pictures_.load(images_folder); !error.isEmpty()) {
    dialogs_.message(this, error);
    return false;
  }
  view_->show_pictures();
  view_->show_details(cards::pikeman);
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

// --- Message boxes.

void BoardWindow::message(const QString& text) { dialogs_.message(this, text); }

bool BoardWindow::ask_yes_no(const QString& text) { return dialogs_.ask_yes_no(this, text); }

}  // namespace zarnith::ui
