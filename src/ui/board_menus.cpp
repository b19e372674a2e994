// The window's menus, the links to the game's web pages and the statistics
// dialog. What changes the game goes to the input controller.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QMenuBar>

#include "ui/board_help.h"
#include "ui/board_window.h"
#include "ui/dialogs.h"
#include "ui/game_keeper.h"
#include "ui/record_menus.h"
#include "ui/settings_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/text.h"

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
    "  A: Autoplay and activate any decisionless cards / Constructs.\r"
    "  H: Hint\r"
    "  Ctrl+Z: Undo\r"
    "\r"
    "Playing by keys:\r"
    "  Tab / Shift+Tab: the next / previous area of the board (your hand, played cards, "
    "constructs, the center row, the stock, the buttons, the scoreboard's numbers, the log)\r"
    "  Arrow keys: the next / previous card or button in that area\r"
    "  Enter: the same as a click on the card or button in the ring\r"
    "  Esc: decline a choice that may be declined, or close the pile viewer\r"
    "  F10: the menus; the arrow keys go from menu to menu and entry to entry\r"
    "  Ctrl+Plus / Ctrl+Minus: a larger / smaller board; Ctrl+0: its usual size\r"
    "  Ctrl+Q: Exit";

QString about_text(const QString& version, const std::filesystem::path& data_folder) {
  return QStringLiteral(
             "Zarnith\rVersion %1\r\rA deck-building card game: you against one to three "
             "computer players, each of whom thinks through every play of its turn.\r\r"
             "Settings and turns are kept in:\r%2")
      .arg(version, QDir::toNativeSeparators(QString::fromStdString(data_folder.string())));
}

template <typename Slot>
void add_entry(QMenu* menu, const char* name, const char* caption, QObject* context, Slot slot) {
  QAction* a = menu->addAction(QString::fromLatin1(caption));
  a->setObjectName(QString::fromLatin1(name));
  QObject::connect(a, &QAction::triggered, context, slot);
}

}  // namespace

void BoardWindow::build_menus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  add_entry(file, "newGameAction", "&New Game", this, [this] { input_->new_game(); });
  // N is the board's key for a new game: the entry shows it, and takes it
  // while no menu is open (an open menu keeps its letters).
  file->actions().back()->setShortcut(QKeySequence(Qt::Key_N));
  add_entry(file, "settingsAction", "&Settings", this, [this] { show_settings(); });
  add_entry(file, "statisticsAction", "S&tatistics", this, [this] { show_statistics(); });
  add_record_entries(file, this, input_->records(), dialogs_);
  // Leaving keeps the game, as closing the window does.
  add_entry(file, "exitAction", "E&xit", this, [this] { close(); });
  file->actions().back()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  build_edit_menu();
  build_view_menu();
  build_help_menu();
  // F10 opens the first menu, as in most desktop programs; Alt and a menu's
  // underlined letter open that menu.
  auto* to_menus = new QAction(this);
  to_menus->setObjectName(QStringLiteral("openMenusAction"));
  to_menus->setShortcut(QKeySequence(Qt::Key_F10));
  addAction(to_menus);
  connect(to_menus, &QAction::triggered, this,
          [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });
}

void BoardWindow::build_edit_menu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("editMenu"));
  undo_action_ = edit->addAction(QStringLiteral("&Undo"));
  undo_action_->setObjectName(QStringLiteral("undoAction"));
  undo_action_->setShortcut(QKeySequence::Undo);
  connect(undo_action_, &QAction::triggered, this, [this] { input_->undo(); });
  // A greyed entry cannot say why; the status line does, as the menu opens.
  connect(edit, &QMenu::aboutToShow, this, [this] {
    if (!undo_action_->isEnabled()) show_status(keeper_->why_no_undo());
  });
  connect(keeper_.get(), &GameKeeper::undo_changed, this, [this] { update_undo(); });
}

void BoardWindow::build_view_menu() {
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("viewMenu"));
  constexpr double kStep = 1.25;
  const auto entry = [this, view](const char* name, const char* caption,
                                  const QList<QKeySequence>& keys, double factor) {
    QAction* a = view->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    connect(a, &QAction::triggered, this, [this, factor] { scale_board(factor); });
  };
  // Plus is Shift and = on many keyboards: Ctrl+= makes the board larger too.
  entry("largerAction", "&Larger",
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, kStep);
  entry("smallerAction", "&Smaller", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, 1 / kStep);
  entry("usualSizeAction", "&Usual Size", {QKeySequence(Qt::CTRL | Qt::Key_0)}, 0);
}

void BoardWindow::build_help_menu() {
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  // The game has no pages on the web: the rules are How to Play's.
  add_entry(help, "rulesAction", "&Rules", this, [this] { help_->show_how_to_play(); });
  add_entry(help, "interfaceTipsAction", "&Interface Tips", this,
            [this] { dialogs_.message(this, display_text(kInterfaceTips)); });
  add_entry(help, "aboutAction", "&About", this, [this] {
    dialogs_.message(this, display_text(about_text(version_, game_->data_dir).toStdString()));
  });
  help_->extend_help_menu(help);
}

void BoardWindow::update_undo() {
  const QString why = keeper_->why_no_undo();
  undo_action_->setEnabled(why.isEmpty());
  undo_action_->setStatusTip(why);
}

void BoardWindow::show_settings() {
  SettingsDialog& d = settings_dialog();
  d.show();
  d.raise();
  d.activateWindow();
}

void BoardWindow::show_statistics() {
  auto* dialog = new StatisticsDialog(keeper_->statistics_file(), dialogs_, this);
  if (!folder_not_kept_.empty()) dialog->write_nothing(folder_not_kept_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void BoardWindow::open_link(const QUrl& url) {
  // A page that cannot be opened is not worth a message.
  if (open_link_) {
    open_link_(url);
  } else {
    QDesktopServices::openUrl(url);
  }
}

}  // namespace zarnith::ui
