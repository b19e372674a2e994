#include "ui/record_menus.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/game_record.h"
#include "state/text_files.h"
#include "ui/dialogs.h"
#include "ui/record_keeper.h"
#include "ui/replay_viewer.h"

namespace zarnith::ui {

namespace {

QString path_text(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

// "2026-12-14 03:50:12 · You, Red, Yellow": when the game ended, and who sat.
QString row_text(const std::filesystem::path& path) {
  const QString stem = QString::fromStdString(path.stem().string());
  QString time = stem.mid(11, 8);
  time.replace(QLatin1Char('-'), QLatin1Char(':'));
  const QString when = stem.left(10) + QLatin1Char(' ') + time;
  const RecordRead read = read_record_file(path);
  if (!read.ok)
    return when + QStringLiteral(" · cannot be replayed: ") + QString::fromStdString(read.why);
  QStringList names;
  for (int seat = 0; seat < read.record.players; ++seat)
    names << QString::fromStdString(read.record.names[static_cast<std::size_t>(seat)]);
  return when + QStringLiteral(" · ") + names.join(QStringLiteral(", "));
}

void save_record_as(QWidget* window, RecordKeeper& records, Dialogs& dialogs) {
  if (!records.recording()) {
    dialogs.message(window, QStringLiteral("This game has no record to save: it was begun before "
                                           "records were kept, or its record was lost."));
    return;
  }
  const QString chosen =
      QFileDialog::getSaveFileName(window, QStringLiteral("Save Record As"),
                                   QDir::homePath() + QStringLiteral("/game-record.txt"),
                                   QStringLiteral("Game records (*.txt)"));
  if (chosen.isEmpty()) return;
  std::string why;
  const std::filesystem::path path = chosen.toStdString();
  if (!write_file_safely(path, records.text(), why)) {
    dialogs.message(window, QStringLiteral("The record could not be saved: %1 could not be "
                                           "written (%2).")
                                .arg(path_text(path), QString::fromStdString(why)));
  }
}

}  // namespace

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
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return {};
}

void show_replays(QWidget* window, RecordKeeper& records, Dialogs& dialogs) {
  const std::vector<std::filesystem::path> kept = records.kept();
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
  for (const std::filesystem::path& path : kept) rows->addItem(row_text(path));
  rows->setCurrentRow(0);
  layout->addWidget(rows);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Close, &list);
  layout->addWidget(box);
  const auto open_chosen = [&] {
    const int row = rows->currentRow();
    if (row < 0) return;
    // The list goes first, so that the replay is left with the keys.
    list.accept();
    open_record(window, kept[static_cast<std::size_t>(row)], dialogs);
  };
  QObject::connect(box, &QDialogButtonBox::accepted, &list, open_chosen);
  QObject::connect(box, &QDialogButtonBox::rejected, &list, &QDialog::reject);
  QObject::connect(rows, &QListWidget::itemActivated, &list, open_chosen);
  list.resize(520, 420);
  list.exec();
}

void add_record_entries(QMenu* file, QWidget* window, RecordKeeper& records, Dialogs& dialogs) {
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
