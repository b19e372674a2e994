#include "ui/game_keeper.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QWidget>

#include "engine/seat_kind.h"
#include "engine/statistics.h"
#include "engine/turn.h"
#include "state/text_files.h"
#include "ui/dialogs.h"
#include "ui/set_aside.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// While a box waits for the person the rules are halfway through an
// action: the game is kept once the box is closed, never from inside it.
constexpr int kRetryMs = 250;

QString path_text(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

bool in_progress(const Game& g) { return g.action_mode != ActionMode::review; }

}  // namespace

GameKeeper::GameKeeper(Game& g, Dialogs& dialogs, QWidget* owner)
    : g_(g), dialogs_(dialogs), owner_(owner) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &GameKeeper::tick);
}

std::filesystem::path GameKeeper::game_file() const { return g_.data_dir / kGameFileName; }

std::filesystem::path GameKeeper::statistics_file() const {
  return g_.data_dir / kStatisticsFileName;
}

bool GameKeeper::resume(LevelPlayers& players) {
  if (g_.data_dir.empty()) return false;
  GameFileRead read = read_game_file(game_file());
  if (read.missing) return false;
  // The account of the computer's turn is part of the file: damaged, the
  // file is refused like any other damage.
  KeptComputerTurn turn;
  if (read.ok) {
    read.ok = parse_computer_turn(read.file.history.computer_turn, read.file.computer_turn_line,
                                  turn, read.why);
  }
  if (!read.ok) {
    std::string why_kept;
    const std::optional<std::filesystem::path> aside = put_aside_refused(why_kept);
    const QString cannot = QStringLiteral("The kept game cannot be resumed: %1 %2.")
                               .arg(QString::fromLatin1(kGameFileName), to_qstring(read.why));
    const QString record = set_aside_record_ ? set_aside_record_() : QString();
    const QString with_record = record.isEmpty() ? QString() : QStringLiteral(" ") + record;
    if (aside) {
      say(cannot + QStringLiteral(" It is put aside as %1, and a new game is dealt.%2")
                       .arg(QString::fromStdString(aside->filename().string()), with_record));
    } else {
      say(cannot + QStringLiteral(" It could not be put aside (%1), and a new game is dealt.%2")
                       .arg(to_qstring(why_kept), with_record));
    }
    return false;
  }
  // The game goes on with the levels it was dealt with, whatever the
  // settings say now.
  std::vector<Level> levels;
  for (const std::string& kind : read.file.kinds) levels.push_back(kind_level(kind));
  seat_levels(g_, players, levels);
  restore_game_file(g_, read.file);
  keeping_ = read.file.keeping;
  recorded_ = !in_progress(g_);
  // Undo and Why? go on as if the program had never been closed.
  history_.restore(g_, read.file.history.undo);
  if (computer_turn_.put_back) computer_turn_.put_back(std::move(turn));
  // The turn goes on where it stood: a computer seat that was thinking
  // thinks again, from the very same position and generator.
  start_turn(g_);
  changed();
  emit undo_changed();
  return true;
}

std::optional<std::filesystem::path> GameKeeper::put_aside_refused(std::string& why) {
  if (!not_kept_.empty()) {
    why = not_kept_;
    return std::nullopt;
  }
  return set_aside(game_file(), g_.data_dir / kRefusedGameFileName, why);
}

void GameKeeper::dealt() {
  keeping_ = {g_.honor_pool, false};
  recorded_ = false;
  history_.forget();
  changed();
  emit undo_changed();
}

void GameKeeper::turn_redone() {
  history_.forget();
  changed();
  emit undo_changed();
}

void GameKeeper::before_input() { history_.before_input(g_); }

void GameKeeper::after_input(bool chosen) {
  if (history_.after_input(g_) && chosen) keeping_.acted = true;
  changed();
  emit undo_changed();
}

void GameKeeper::changed() {
  dirty_ = true;
  if (!timer_.isActive()) timer_.start(0);
}

void GameKeeper::tick() {
  if (QApplication::activeModalWidget() != nullptr) {
    timer_.start(kRetryMs);
    return;
  }
  keep_now();
}

bool GameKeeper::keep_now() {
  timer_.stop();
  if (!dirty_) return !keep_failed_;
  dirty_ = false;
  record_result();
  return write_game();
}

void GameKeeper::keep_before_leaving() {
  quiet_ = true;
  keep_now();
}

void GameKeeper::say(const QString& text) {
  if (!quiet_) dialogs_.message(owner_, text);
}

bool GameKeeper::write_game() {
  if (g_.data_dir.empty() || !not_kept_.empty()) {
    keep_failed_ = true;
    return false;
  }
  std::string why;
  GameHistory history{history_.kept(), {}};
  if (computer_turn_.lines) history.computer_turn = computer_turn_.lines();
  keep_failed_ = !write_file_safely(game_file(), game_file_text(g_, keeping_, history), why);
  if (keep_failed_ && !failure_said_) {
    failure_said_ = true;
    say(QStringLiteral("The game cannot be kept: %1 could not be written "
                       "(%2). Play goes on, but the game will not come "
                       "back after the program is closed.")
            .arg(path_text(game_file()), to_qstring(why)));
  }
  return !keep_failed_;
}

// A finished game's line goes into the statistics once; a record that
// cannot be written is said once, and play goes on.
void GameKeeper::record_result() {
  if (recorded_ || in_progress(g_)) return;
  recorded_ = true;
  if (g_.data_dir.empty() || !not_kept_.empty()) return;
  const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  std::string why;
  if (append_statistics(statistics_file(),
                        game_result(g_, keeping_.honor_dealt, when.toStdString()), why)) {
    return;
  }
  say(QStringLiteral("This game's result could not be added to %1 (%2).")
          .arg(path_text(statistics_file()), to_qstring(why)));
}

bool GameKeeper::may_abandon() {
  if (!in_progress(g_) || !keeping_.acted) return true;
  // Enter keeps the game: only a deliberate Yes throws it away.
  return dialogs_.ask_yes_no_default_no(owner_, QString::fromLatin1(kAbandonQuestion));
}

bool GameKeeper::may_close() {
  if (keep_now()) return true;
  return may_abandon();
}

void GameKeeper::undo() {
  history_.undo(g_);
  changed();
  emit undo_changed();
}

QString GameKeeper::why_no_undo() const { return to_qstring(history_.why_not(g_)); }

}  // namespace zarnith::ui
