// The person's keys, menus, help, scoreboard clicks, the pile viewer and the
// settings dialog, as the board window reaches them.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>

#include "engine/clicks.h"
#include "engine/deal.h"
#include "engine/turn.h"
#include "engine/turn_file.h"
#include "ui/board_help.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/game_keeper.h"
#include "ui/pile_viewer.h"
#include "ui/settings_dialog.h"
#include "ui/text.h"
#include "ui/web_links.h"

namespace zarnith::ui {

namespace {

constexpr const char* kInterfaceTips =
    "To view a player's constructs or discard pile, click the number in that player's Construct "
    "/ Discard column.\r"
    "\r"
    "Hotkeys:\r"
    "  Space: Continue (on the AI's turn)\r"
    "  N: New Game\r"
    "  R: Redo Turn\r"
    "  D: Done\r"
    "  A: Autoplay and activate any decisionless cards / Constructs.";

QString about_text(const QString& version, const std::filesystem::path& data_folder) {
  return QStringLiteral(
             "Zarnith\rVersion %1\r\rA deck-building card game: you against one to three "
             "computer players, each of whom thinks through every play of its turn.\r\r"
             "Settings and turns are kept in:\r%2")
      .arg(version, QDir::toNativeSeparators(QString::fromStdString(data_folder.string())));
}

}  // namespace

void BoardWindow::build_menus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  const auto entry = [this](QMenu* menu, const char* name, const char* caption, auto slot) {
    QAction* a = menu->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, slot);
  };
  entry(file, "mnuNew", "New Game", [this] { new_game_clicked(); });
  entry(file, "mnuSettings", "Settings", [this] {
    SettingsDialog& d = settings_dialog();
    d.show();
    d.raise();
    d.activateWindow();
  });
  entry(file, "mnuStatistics", "Statistics", [this] { show_statistics(); });
  // Leaving keeps the game, as closing the window does.
  entry(file, "mnuExit", "Exit", [this] { close(); });
  build_edit_menu();

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  entry(help, "mnuDiscuss", "Discuss this game / Report Bugs",
        [this] { open_link(discuss_url()); });
  entry(help, "mnuRules", "Rules", [this] { open_link(rules_url()); });
  entry(help, "mnuInterface", "Interface Tips",
        [this] { dialogs_.message(this, display_text(kInterfaceTips)); });
  entry(help, "mnuAbout", "About", [this] {
    dialogs_.message(this, display_text(about_text(version_, game_->data_dir).toStdString()));
  });
  help_->extend_help_menu(help);

  // Keys reach the board whichever of its controls has the focus.
  qApp->installEventFilter(this);
}

void BoardWindow::open_link(const QUrl& url) {
  // A page that cannot be opened is not worth a message.
  if (open_link_) {
    open_link_(url);
  } else {
    QDesktopServices::openUrl(url);
  }
}

void BoardWindow::new_game_clicked() {
  if (keeper_->may_abandon()) deal_and_start();
}

// --- Keys and scoreboard clicks.

bool BoardWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w != nullptr && w->window() == this) {
      // Undo's key reaches here only while Undo is greyed: say why.
      if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        undo_pressed();
        return true;
      }
      return key_pressed(static_cast<QKeyEvent*>(event)->key());
    }
    return false;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool BoardWindow::key_pressed(int key) {
  Game& g = *game_;
  const bool humans_action = g.action_mode == ActionMode::action && is_human(g, g.current_player);
  switch (key) {
    case Qt::Key_Space: {
      QAbstractButton* go_on = view_->continue_button();
      if (g.action_mode != ActionMode::waiting || !go_on->isVisible()) return false;
      go_on->setFocus();
      go_on->click();
      return true;
    }
    case Qt::Key_R:
      // A finished game has no turn left to play again.
      if (g.action_mode == ActionMode::review) {
        show_status(QStringLiteral("The game is over: press N for a new game."));
        return true;
      }
      stop_thinking();
      help_->turn_restarted();
      redo_turn(g);
      keeper_->turn_redone();
      game_changed();
      return true;
    case Qt::Key_N:
      new_game_clicked();
      return true;
    case Qt::Key_A:
      if (!humans_action) return false;
      person_input([&g] { autoplay(g); });
      return true;
    case Qt::Key_D:
      if (!humans_action) return false;
      done_pressed();
      return true;
    case Qt::Key_H:
      help_->hint_pressed();
      return true;
    default:
      return false;
  }
}

void BoardWindow::score_clicked(int seat, PileKind kind) {
  Game& g = *game_;
  const auto s = static_cast<std::size_t>(seat);
  const std::string& name = g.player_names[s];
  // Everybody's discard pile and constructs lie open; a hand and a deck only
  // once the game is over.
  switch (kind) {
    case PileKind::discard:
      view_->load_pictures(g.discard[s], kind, seat, name + "'s Discard Pile");
      break;
    case PileKind::constructs:
      view_->load_pictures(g.constructs[s], kind, seat, name + "'s Constructs");
      break;
    case PileKind::hand:
      if (g.action_mode == ActionMode::review) {
        view_->load_pictures(g.hand[s], kind, seat, name + "'s Hand");
      }
      break;
    case PileKind::deck:
      if (g.action_mode == ActionMode::review) {
        view_->load_pictures(g.deck[s], kind, seat, name + "'s Deck");
      }
      break;
  }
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
  stop_thinking();
  help_->stop_hint();
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) QCoreApplication::quit();
}

// --- The pile viewer.

PileViewer& BoardWindow::viewer() {
  if (viewer_ == nullptr) {
    viewer_ = new PileViewer(pictures_, this);
    connect(viewer_, &PileViewer::card_hovered, view_, &BoardView::show_details);
    connect(viewer_, &PileViewer::card_clicked, this,
            [this](int i) { person_input([this, i] { viewer_clicked(*game_, i); }); });
  }
  return *viewer_;
}

// --- The settings dialog.

SettingsDialog& BoardWindow::settings_dialog() {
  if (settings_dialog_.isNull()) {
    auto* d = new SettingsDialog(game_->data_dir, this);
    // Closed through its frame, the dialog forgets its unsaved edits: it is
    // made again, and the file read again, when next needed.
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &SettingsDialog::saved, this, [this](bool written) {
      if (!written) {
        dialogs_.message(
            this, QStringLiteral("The settings could not be saved to %1.")
                      .arg(QString::fromStdString(settings_dialog_->unsaved_file().string())));
      }
      new_game_clicked();
    });
    settings_dialog_ = d;
  }
  return *settings_dialog_;
}

void BoardWindow::use_settings(const Settings& settings) { settings_dialog().set_values(settings); }

Settings BoardWindow::settings() { return settings_dialog().values(); }

}  // namespace zarnith::ui
