// What the board offers a person learning the game: How to Play, the account
// of the last computer turn (the Why? button and panel), the hint for his own
// turn with its numbered cards, and the way from a refused click to the rules
// ("Why can't I?"). The board window holds one and calls it at a few points;
// what it numbers and follows on the board it finds through the view.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "ai/explained_step.h"
#include "ai/explained_step_file.h"
#include "ai/hint.h"
#include "engine/event.h"
#include "ui/search_job.h"

class QMenu;
class QPushButton;

namespace zarnith::ui {

class AccountPanel;
class BoardCanvas;
class BoardWindow;
class HintBadge;
class HowToPlay;

class BoardHelp : public QObject {
  Q_OBJECT
 public:
  // Keeps an account of every computer step of the board's game from now on.
  explicit BoardHelp(BoardWindow& board);
  ~BoardHelp() override;

  // Help > How to Play, Hint and Why?, How to Play first.
  void extend_help_menu(QMenu* help);
  // The H key and Help > Hint.
  void hint_pressed();
  // The Why? button and Help > Why?.
  void why_pressed();
  // How to Play, on its rules page at an anchor when one is given.
  void show_how_to_play(const QString& anchor = {});

  // The board was redrawn after a change of the game: a hint shown belongs
  // to the position before it.
  void board_changed();
  // A new game: the computer turn kept belongs to the old one.
  void forget_computer_turn();
  // The computer step just explained was carried out: what its card's rules
  // chose by themselves joins its account.
  void computer_step_carried_out(const Events& events);
  // The turn under way starts again from its turn file: what it had done
  // so far is undone.
  void turn_restarted();
  // The status line is about to say why a click did nothing: only then is
  // "Why can't I?" offered beside it.
  void refusal_said(const QString& text) { refusal_ = text; }

  // The account as game.txt keeps it, and put back from there.
  const std::vector<std::string>& kept_lines();
  void put_back(KeptComputerTurn turn);

  // The last computer turn that came to its end, step by step.
  const std::vector<ExplainedStep>& last_computer_turn() const { return finished_; }
  // Whether a hint is being thought about.
  bool hint_pending() const { return hint_job_.running(); }
  // Forgets the hint being thought about, if any, without waiting for it:
  // the window is closing.
  void stop_hint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void computer_step();
  void build_why_button();
  void build_why_not_link();
  AccountPanel& why_panel();
  AccountPanel& hint_panel();
  void hint_found();
  void show_hint(const Hint& hint);
  void clear_hint_marks();
  // Numbers the line's steps from `from_step` on, each by its number in the
  // line.
  void mark_hint_line(const Hint& hint, int from_step = 0);
  // After a change of the board: the hint shown stays while the game moves
  // along its line, and goes once it leaves it.
  void follow_hint();
  void forget_hint();

  BoardWindow& board_;
  QPointer<HowToPlay> how_to_play_;
  QPointer<AccountPanel> why_panel_;
  QPointer<AccountPanel> hint_panel_;
  QPushButton* why_button_ = nullptr;
  QPushButton* why_not_link_ = nullptr;
  QString refusal_;
  std::vector<HintBadge*> hint_marks_;
  // The hint shown, while the board still stands on its line, and how many
  // of its steps have been taken.
  std::shared_ptr<const Hint> shown_hint_;
  int hint_followed_ = 0;
  bool follow_due_ = false;

  // The computer turn under way, and the last one that came to its end.
  std::vector<ExplainedStep> current_, finished_;
  bool turn_over_ = true;
  // Their lines for game.txt, made again only after they change: the game
  // is kept after every input.
  std::vector<std::string> kept_lines_;
  bool kept_lines_stale_ = false;

  // Counts the board's changes, so a hint thought about meanwhile is known
  // to belong to a position that has gone.
  std::uint64_t board_changes_ = 0;
  std::uint64_t hint_board_changes_ = 0;
  // The hint searches a copy of its own, which no stop reaches: a hint
  // forgotten is let go to end by itself.
  SearchJob hint_job_;
  // Written by the job's thread, read once it has finished.
  std::shared_ptr<Hint> hint_;
};

}  // namespace zarnith::ui
