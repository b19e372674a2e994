// While a computer seat thinks, the board says who and how far it has got;
// a short think shows nothing at all.
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>

#include "engine/computer_turn.h"
#include "ui/board_window.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// Thinking shorter than this passes without a word; the indicator is
// redrawn this often once it shows.
constexpr int kQuietMs = 300;
constexpr int kUpdateMs = 250;

}  // namespace

void BoardWindow::build_thinking_indicator() {
  thinking_ = new QLabel(this);
  thinking_->setObjectName(QStringLiteral("lblThinking"));
  thinking_->setTextFormat(Qt::PlainText);
  statusBar()->addPermanentWidget(thinking_);
  thinking_->hide();
  thinking_clock_ = new QTimer(this);
  thinking_clock_->setInterval(kUpdateMs);
  connect(thinking_clock_, &QTimer::timeout, this, [this] { show_thinking(); });
  const SearchJob& job = thinker_->job();
  connect(&job, &SearchJob::started, this, [this] {
    thinking_clock_->start();
    QTimer::singleShot(kQuietMs, this, [this] { show_thinking(); });
  });
  connect(&job, &SearchJob::ended, this, [this] {
    thinking_clock_->stop();
    thinking_->hide();
  });
  connect(thinker_.get(), &ComputerThinker::step_chosen, this,
          [this](AiAction action) { carry_out_computer_step(action); });
}

// The chosen action is carried out on the live game, with what its search
// did to its copy, and the game kept.
void BoardWindow::carry_out_computer_step(AiAction action) {
  Game& g = *game_;
  const SearchJob& job = thinker_->job();
  job.hand_back_to(g);
  finish_computer_step(g, action, job.seconds(), job.nodes());
  game_changed();
}

void BoardWindow::show_thinking() {
  const SearchJob& job = thinker_->job();
  if (!job.running() || job.elapsed_ms() < kQuietMs) return;
  const QString who = to_qstring(game_->player_names[job.seat()]);
  thinking_->setText(QStringLiteral("%1 is thinking… %2 positions")
                         .arg(who, QLocale().toString(static_cast<qulonglong>(job.positions()))));
  thinking_->show();
}

void BoardWindow::stop_thinking() {
  thinker_->cancel();
  thinking_clock_->stop();
  thinking_->hide();
}

}  // namespace zarnith::ui
