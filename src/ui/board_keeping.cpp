// The board's part in keeping the game: every input of the person's goes
// through the keeper, the Edit menu's Undo, and the statistics dialog.
#include <QAction>
#include <QMenuBar>

#include "ai/search.h"
#include "engine/display.h"
#include "state/record.h"
#include "ui/board_window.h"
#include "ui/game_keeper.h"
#include "ui/statistics_dialog.h"

namespace zarnith::ui {

void BoardWindow::person_input(const std::function<void()>& input, Input kind) {
  keeper_->before_input();
  input();
  keeper_->after_input(kind == Input::choice);
  game_changed();
}

void BoardWindow::game_changed() {
  keeper_->changed();
  run_self_check();
}

// Saving and restoring the position must give back the same position; a
// difference means a value the record forgets, so it is reported at once.
void BoardWindow::run_self_check() {
  Game& g = *game_;
  const int seat = g.human_seat;
  const std::string before = position_key_text(g, seat);
  StateRecord record;
  const int saved = save_state(g, record);
  const int restored = restore_state(g, record);
  const std::string after = position_key_text(g, seat);
  if (saved != restored) view_->message(join("Error loading: ", saved, " vs ", restored));
  if (before != after) view_->message(join("Error with gss: ", before, " vs ", after));
}

void BoardWindow::build_edit_menu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  undo_action_ = edit->addAction(QStringLiteral("Undo"));
  undo_action_->setObjectName(QStringLiteral("mnuUndo"));
  undo_action_->setShortcut(QKeySequence::Undo);
  connect(undo_action_, &QAction::triggered, this, [this] { undo_pressed(); });
  // A greyed entry cannot say why; the status line does, as the menu opens.
  connect(edit, &QMenu::aboutToShow, this, [this] {
    if (!undo_action_->isEnabled()) show_status(keeper_->why_no_undo());
  });
  connect(keeper_.get(), &GameKeeper::undo_changed, this, [this] { update_undo(); });
}

void BoardWindow::update_undo() {
  const QString why = keeper_->why_no_undo();
  undo_action_->setEnabled(why.isEmpty());
  undo_action_->setStatusTip(why);
}

void BoardWindow::undo_pressed() {
  const QString why = keeper_->why_no_undo();
  if (!why.isEmpty()) {
    show_status(why);
    return;
  }
  show_status({});
  keeper_->undo();
  game_changed();
}

void BoardWindow::show_statistics() {
  auto* dialog = new StatisticsDialog(keeper_->statistics_file(), dialogs_, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

}  // namespace zarnith::ui
