/*
 * Adds the File menu's record entries and carries out each one: listing the kept finished games,
 * opening a record file in a replay window of its own, and saving the current game's record
 * elsewhere. show_replays takes the kept records, newest first, from the RecordKeeper. It
 * describes each by matching it to a line of the statistics file beside the records folder, and
 * opens the chosen one through open_record. Every failure to read or write is told through
 * Dialogs.
 */
#include "ui/record_menus.h"

#include <QAction>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cstdlib>

#include "engine/game_record.h"
#include "engine/statistics.h"
#include "state/text_files.h"
#include "ui/dialogs.h"
#include "ui/record_keeper.h"
#include "ui/replay_viewer.h"

namespace zarnith::ui {

namespace {

QString path_text(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

// The statistics line of the game a record was kept for: the one with the
// same seats that ended nearest the record's time, within a minute or two
// (the two are written as the game ends, a moment apart). None when the
// statistics were emptied or could not be written.
const GameResult* result_of(const GameRecord& record, const QDateTime& ended,
                            const std::vector<GameResult>& results) {
  // The record and the statistics line are each stamped when the game ends, so a match must lie
  // within two minutes either way.
  constexpr qint64 kApartSeconds = 120;
  const GameResult* best = nullptr;
  // Starting one past the limit accepts only gaps up to 120 seconds; with strict less-than, of two
  // lines equally near, the first found wins.
  qint64 nearest = kApartSeconds + 1;
  for (const GameResult& r : results) {
    // The size check keeps the seat indexing below inside r.seats.
    if (r.players != record.players || static_cast<int>(r.seats.size()) != record.players) continue;
    bool same_seats = true;
    for (int seat = 0; seat < record.players; ++seat) {
      same_seats = same_seats && r.seats[static_cast<std::size_t>(seat)].name ==
                                     record.names[static_cast<std::size_t>(seat)];
    }
    if (!same_seats) continue;
    // A line whose time does not parse cannot be placed, so it is passed over rather than matched.
    const QDateTime when = QDateTime::fromString(QString::fromStdString(r.when),
                                                 QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid()) continue;
    const qint64 apart = std::abs(when.secsTo(ended));
    if (apart < nearest) {
      nearest = apart;
      best = &r;
    }
  }
  return best;
}

// "Red won · You 38, Red 45, Yellow 30"; a shared win names every winner.
QString result_text(const GameResult& r) {
  // A winner index outside the seats is skipped rather than read out of range.
  QStringList winners;
  for (int seat : r.winners) {
    if (seat >= 0 && seat < static_cast<int>(r.seats.size())) {
      winners << QString::fromStdString(r.seats[static_cast<std::size_t>(seat)].name);
    }
  }
  QString won;
  if (winners.size() == 1) won = winners.front() + QStringLiteral(" won");
  // Three winners A, B, C give "A, B and C shared the win": the last is taken off and joined with
  // "and".
  if (winners.size() > 1) {
    const QString last = winners.takeLast();
    won = winners.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last +
          QStringLiteral(" shared the win");
  }
  QStringList totals;
  for (const SeatResult& seat : r.seats)
    totals << QStringLiteral("%1 %2").arg(QString::fromStdString(seat.name)).arg(seat.total);
  // With no winner named, only the totals are shown, without a leading separator.
  return (won.isEmpty() ? QString() : won + QStringLiteral(" · ")) +
         totals.join(QStringLiteral(", "));
}

}  // namespace

// "2026-12-14 03:50:12 · Red won · You 38, Red 45, Yellow 30": when the game
// ended, who won and each seat's total; only who sat, when its statistics
// line is not to be found.
QString replay_row_text(const std::filesystem::path& path, const std::vector<GameResult>& results) {
  // A finished record's stem is yyyy-MM-dd_HH-mm-ss, maybe with -n added for a clash. The date is
  // its first ten characters and the time the eight after the underscore, dashes turned to colons,
  // so any -n is dropped.
  const QString stem = QString::fromStdString(path.stem().string());
  QString time = stem.mid(11, 8);
  time.replace(QLatin1Char('-'), QLatin1Char(':'));
  const QString when = stem.left(10) + QLatin1Char(' ') + time;
  const RecordRead read = read_record_file(path);
  // A record that cannot be read is still listed, with its time and the reason, so the row count
  // stays equal to the kept files.
  if (!read.ok)
    return when + QStringLiteral(" · cannot be replayed: ") + QString::fromStdString(read.why);
  const QDateTime ended = QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // When the name does not give a valid time, no match is tried and the row falls back to the
  // seats' names.
  if (const GameResult* r = ended.isValid() ? result_of(read.record, ended, results) : nullptr) {
    return when + QStringLiteral(" · ") + result_text(*r);
  }
  QStringList names;
  for (int seat = 0; seat < read.record.players; ++seat)
    names << QString::fromStdString(read.record.names[static_cast<std::size_t>(seat)]);
  return when + QStringLiteral(" · ") + names.join(QStringLiteral(", "));
}

namespace {

void save_record_as(QWidget* window, RecordKeeper& records, Dialogs& dialogs) {
  // Checked before the file dialog, so the person is not asked for a name that could not be used.
  if (!records.recording()) {
    dialogs.message(window, QStringLiteral("This game has no record to save: it was begun before "
                                           "records were kept, or its record was lost."));
    return;
  }
  const QString chosen =
      QFileDialog::getSaveFileName(window, QStringLiteral("Save Record As"),
                                   QDir::homePath() + QStringLiteral("/game-record.txt"),
                                   QStringLiteral("Game records (*.txt)"));
  // An empty name means the file dialog was cancelled.
  if (chosen.isEmpty()) return;
  std::string why;
  const std::filesystem::path path = chosen.toStdString();
  if (!write_file_safely(path, records.text(), why)) {
    dialogs.message(window, QStringLiteral("The record could not be saved: %1 could not be "
                                           "written (%2).")
                                .arg(path_text(path), QString::fromStdString(why)));
    return;
  }
  // Said where the board says what it has done, without a box to close.
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    main->statusBar()->showMessage(
        QStringLiteral("The record was saved to %1.").arg(path_text(path)));
  }
}

}  // namespace

// Returns an empty text on success, or the same message the dialog has just shown.
QString open_record(QWidget* window, const std::filesystem::path& path, Dialogs& dialogs) {
  const RecordRead read = read_record_file(path);
  if (!read.ok) {
    const QString why = QStringLiteral("Cannot open the record: %1 %2.")
                            .arg(path_text(path), QString::fromStdString(read.why));
    dialogs.message(window, why);
    return why;
  }
  auto* viewer =
      new ReplayViewer(read.record, QString::fromStdString(path.filename().string()), window);
  // The viewer deletes itself when closed; as a child of `window` it also goes when the window
  // does.
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return {};
}

void show_replays(QWidget* window, RecordKeeper& records, Dialogs& dialogs) {
  const std::vector<std::filesystem::path> kept = records.kept();
  // With nothing kept, a message stands in for an empty list.
  if (kept.empty()) {
    dialogs.message(window, QStringLiteral("No finished game has been kept yet: each game's record "
                                           "is kept here once it ends."));
    return;
  }
  QDialog list(window);
  list.setObjectName(QStringLiteral("replaysDialog"));
  list.setWindowTitle(QStringLiteral("Replays"));
  auto* layout = new QVBoxLayout(&list);
  layout->addWidget(new QLabel(
      QStringLiteral("The last %1 finished games, newest first:").arg(kKeptRecords), &list));
  auto* rows = new QListWidget(&list);
  rows->setObjectName(QStringLiteral("replaysList"));
  // The statistics file sits in the records folder's parent; with no records folder there are no
  // results, and each row names only the seats.
  const std::filesystem::path statistics =
      records.folder().empty() ? std::filesystem::path{}
                               : records.folder().parent_path() / kStatisticsFileName;
  const std::vector<GameResult> results =
      statistics.empty() ? std::vector<GameResult>{} : read_statistics(statistics).games;
  for (const std::filesystem::path& path : kept) rows->addItem(replay_row_text(path, results));
  // The newest game is chosen already, so Open works at once.
  rows->setCurrentRow(0);
  layout->addWidget(rows);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Close, &list);
  layout->addWidget(box);
  // Captures by reference are valid because exec below blocks until the dialog ends.
  const auto open_chosen = [&] {
    const int row = rows->currentRow();
    if (row < 0) return;
    // The list goes first, so that the replay is left with the keys.
    list.accept();
    // The viewer is parented to `window`, not to `list`, so it outlives the dialog; `kept` is
    // still alive, since exec has not returned.
    open_record(window, kept[static_cast<std::size_t>(row)], dialogs);
  };
  QObject::connect(box, &QDialogButtonBox::accepted, &list, open_chosen);
  QObject::connect(box, &QDialogButtonBox::rejected, &list, &QDialog::reject);
  QObject::connect(rows, &QListWidget::itemActivated, &list, open_chosen);
  list.resize(520, 420);
  // Modal: the dialog is on the stack, and every widget parented to it is deleted when this
  // function returns.
  list.exec();
}

void add_record_entries(QMenu* file, QWidget* window, RecordKeeper& records, Dialogs& dialogs) {
  // Each action is connected with `window` as its context, so the connections end with the window.
  // The captured `records` and `dialogs` must live at least as long as the window.
  const auto entry = [&](const char* name, const QString& caption, auto slot) {
    QAction* a = file->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, window, slot);
  };
  entry("replaysAction", QStringLiteral("&Replays…"),
        [window, &records, &dialogs] { show_replays(window, records, dialogs); });
  entry("openRecordAction", QStringLiteral("&Open Record…"), [window, &dialogs] {
    const QString chosen =
        QFileDialog::getOpenFileName(window, QStringLiteral("Open Record"), QDir::homePath(),
                                     QStringLiteral("Game records (*.txt)"));
    if (!chosen.isEmpty()) open_record(window, chosen.toStdString(), dialogs);
  });
  entry("saveRecordAction", QStringLiteral("Save Record &As…"),
        [window, &records, &dialogs] { save_record_as(window, records, dialogs); });
}

}  // namespace zarnith::ui
