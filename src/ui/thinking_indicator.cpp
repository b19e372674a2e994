/*
 * Shows who is thinking and how many positions they have searched while a search job runs. The
 * started signal begins a repeating timer plus a delayed first check, and each check rereads the
 * job into the label. The ended signal stops the timer and hides the label.
 */
#include "ui/thinking_indicator.h"

#include <QLocale>

#include "state/game.h"
#include "ui/search_job.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// Thinking shorter than this passes without a word; the indicator is
// redrawn this often once it shows.
constexpr int kQuietMs = 300;
constexpr int kUpdateMs = 250;

}  // namespace

ThinkingIndicator::ThinkingIndicator(const SearchJob& job, const Game& g, QWidget* parent)
    : QLabel(parent), job_(job), g_(g) {
  setObjectName(QStringLiteral("thinkingLabel"));
  setTextFormat(Qt::PlainText);
  hide();
  clock_.setInterval(kUpdateMs);
  connect(&clock_, &QTimer::timeout, this, &ThinkingIndicator::show_progress);
  connect(&job_, &SearchJob::started, this, [this] {
    clock_.start();
    // Timer ticks come at 250 and 500 ms, and the elapsed check refuses the 250 one, so without
    // this call the label would first appear at 500 instead of 300.
    QTimer::singleShot(kQuietMs, this, &ThinkingIndicator::show_progress);
  });
  connect(&job_, &SearchJob::ended, this, [this] {
    clock_.stop();
    hide();
  });
}

void ThinkingIndicator::show_progress() {
  if (!job_.running() || job_.elapsed_ms() < kQuietMs) return;
  const QString who = to_qstring(g_.player_names[job_.seat()]);
  setText(QStringLiteral("%1 is thinking… %2 positions")
              .arg(who, QLocale().toString(static_cast<qulonglong>(job_.positions()))));
  show();
}

}  // namespace zarnith::ui
