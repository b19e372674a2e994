#include "ui/board_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "engine/level_file.h"
#include "ui/accessible_names.h"
#include "ui/board_focus.h"
#include "ui/board_help.h"
#include "ui/canvas.h"
#include "ui/dialogs.h"
#include "ui/game_keeper.h"
#include "ui/pile_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/text.h"
#include "ui/thinking_indicator.h"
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
    : QMainWindow(parent), dialogs_(dialogs), folder_not_kept_(start.folder_not_kept) {
  setObjectName(QStringLiteral("boardWindow"));
  setWindowTitle(QString::fromLatin1(kBoxTitle));
  view_ = new BoardView(this, pictures_, *this);
  setCentralWidget(&view_->canvas());

  game_ = start.seed ? std::make_unique<Game>(*view_, *start.seed) : std::make_unique<Game>(*view_);
  game_->human_seat = 0;
  game_->data_dir = start.data_dir;
  view_->show_game(*game_);
  thinker_ = std::make_unique<ComputerThinker>(start.wait_for_computer);
  game_->thinking_place = thinker_.get();
  keeper_ = std::make_unique<GameKeeper>(*game_, dialogs_, this);

  help_ = new BoardHelp(*this);
  input_ = std::make_unique<InputController>(
      *this, InputParts{*game_, *view_, *keeper_, *thinker_, *help_, *this, start.memory});
  focus_ = new BoardFocus(*this, *input_);
  input_->take_keys_for(focus_);
  if (!folder_not_kept_.empty()) keep_nothing();
  new AccessibleNames(*this, *input_);
  build_menus();
  build_status_line();
  fit_to_screen();
}

// The thread must be done with its copy of the game before anything goes;
// the game is then kept as it stands.
BoardWindow::~BoardWindow() {
  input_->stop_thinking();
  keeper_->keep_before_leaving();
}

// The folder may be another window's: not a file of it is written, and
// save.txt there, which may hold another game's turn, is never brought back.
// Why has been told at start-up, once.
void BoardWindow::keep_nothing() {
  game_->turn_file_sink = [](Game& g, const std::string&) { g.turn_file_stale = true; };
  game_->turn_file_failure_reported = true;
  keeper_->keep_nothing(folder_not_kept_);
  input_->records().keep_nothing();
}

void BoardWindow::build_status_line() {
  statusBar()->setObjectName(QStringLiteral("statusLine"));
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addPermanentWidget(new ThinkingIndicator(thinker_->job(), *game_, this));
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

void BoardWindow::show_full_size() {
  const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
  resize(full_board() + QSize(0, bars));
}

void BoardWindow::scale_board(double factor) {
  const int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
  const QSize full = full_board();
  QSize wanted = factor > 0 ? (QSizeF(canvas().size()) * factor).toSize() : full;
  // Never so small that the board cannot be read, nor larger than the screen.
  const QSize smallest = (QSizeF(full) * kSmallestScale * kSmallestScale).toSize();
  wanted = wanted.expandedTo(smallest).boundedTo(screen_room(*this) - QSize(0, bars));
  canvas().setMinimumSize(wanted.boundedTo(canvas().minimumSize()));
  resize(wanted + QSize(0, bars));
}

bool BoardWindow::load(const QString& images_folder) {
  version_ = QString::fromLatin1(kVersion);
  view_->lay_out();
  if (const QString error = pictures_.load(images_folder); !error.isEmpty()) {
    dialogs_.message(this, error);
    return false;
  }
  view_->show_pictures();
  view_->show_details(cards::pikeman);
  input_->start();
  update_undo();
  return true;
}

void BoardWindow::closeEvent(QCloseEvent* event) {
  // The game is kept for next time; only a game that cannot be kept is
  // worth a question.
  if (!keeper_->may_close()) {
    event->ignore();
    return;
  }
  // Closing the board ends the program, viewer and settings included, and
  // whatever a computer seat was thinking about. A hint being thought about
  // is forgotten, not waited for.
  input_->stop_thinking();
  help_->stop_hint();
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) QCoreApplication::quit();
}

// --- The status line.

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

// --- The boxes, the settings and the pile viewer.

void BoardWindow::message(const QString& text) { dialogs_.message(this, text); }

bool BoardWindow::ask_yes_no(const QString& text) { return dialogs_.ask_yes_no(this, text); }

PileViewer& BoardWindow::viewer() {
  if (viewer_ == nullptr) {
    viewer_ = new PileViewer(pictures_, this);
    connect(viewer_, &PileViewer::card_hovered, view_, &BoardView::show_details);
    connect(viewer_, &PileViewer::card_clicked, input_.get(), &InputController::click_viewer);
  }
  return *viewer_;
}

void BoardWindow::close_viewer() {
  if (viewer_ != nullptr) viewer_->close();
}

SettingsDialog& BoardWindow::settings_dialog() {
  if (settings_dialog_.isNull()) {
    auto* d = new SettingsDialog(game_->data_dir, this);
    if (!folder_not_kept_.empty()) d->write_nothing(folder_not_kept_);
    // Closed through its frame, the dialog forgets its unsaved edits: it is
    // made again, and the file read again, when next needed.
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &SettingsDialog::saved, this, [this](bool written) {
      if (!written) {
        dialogs_.message(this,
                         QStringLiteral("The settings could not be saved to %1 (%2).")
                             .arg(QString::fromStdString(settings_dialog_->unsaved_file().string()),
                                  to_qstring(settings_dialog_->unsaved_why())));
      }
      input_->new_game();
    });
    settings_dialog_ = d;
  }
  return *settings_dialog_;
}

void BoardWindow::use_settings(const Settings& settings) { settings_dialog().set_values(settings); }

Settings BoardWindow::settings() { return settings_dialog().values(); }

std::array<Level, kMaxPlayers> BoardWindow::chosen_levels() {
  SettingsDialog& d = settings_dialog();
  if (!d.settings_file_damage().empty() && !settings_damage_told_) {
    settings_damage_told_ = true;
    dialogs_.message(this, QStringLiteral("The settings in %1 cannot be used whole: it %2. What it "
                                          "cannot give keeps its usual value until the settings "
                                          "are saved again.")
                               .arg(QString::fromStdString(d.file_path().string()),
                                    to_qstring(d.settings_file_damage())));
  }
  if (!d.levels_file_damage().empty() && !levels_damage_told_) {
    levels_damage_told_ = true;
    dialogs_.message(this, QStringLiteral("The computer levels in %1 cannot be read: it %2. Every "
                                          "computer seat plays at Normal until the settings are "
                                          "saved again.")
                               .arg(QString::fromStdString(d.levels_file_path().string()),
                                    QString::fromStdString(d.levels_file_damage())));
  }
  return seat_levels_of(d.levels());
}

}  // namespace zarnith::ui
