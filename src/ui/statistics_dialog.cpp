/*
 * Shows the finished games read from the statistics file: one table per player for the chosen
 * number of players, one of the last games, and a note on what the read found. The constructor
 * builds the controls and then reloads. Both tables draw from read_ alone. Changing the player
 * choice redraws only the player table from games already read, while Clear asks first, empties
 * the file and reads it again.
 */
#include "ui/statistics_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/statistics_summary.h"
#include "state/rules.h"
#include "ui/dialogs.h"
#include "ui/text.h"

namespace zarnith::ui {

namespace {

// A read-only table with one column per heading and no rows yet; each show function sets the row
// count before filling cells.
QTableWidget* table(QWidget* parent, const char* name, const QStringList& headings) {
  auto* t = new QTableWidget(0, static_cast<int>(headings.size()), parent);
  t->setObjectName(QString::fromLatin1(name));
  t->setHorizontalHeaderLabels(headings);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  // Tab goes on to the next control rather than from cell to cell, which
  // would hold the keyboard in the table; the arrows move among the cells.
  t->setTabKeyNavigation(false);
  t->verticalHeader()->hide();
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

// With number set the cell is right-aligned, so figures line up by their last digit.
void set_cell(QTableWidget* t, int row, int column, const QString& text, bool number = false) {
  auto* item = new QTableWidgetItem(text);
  if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  t->setItem(row, column, item);
}

// The seat's name, its kind in brackets, then its total.
QString seat_text(const SeatResult& seat) {
  return QStringLiteral("%1 (%2) %3")
      .arg(to_qstring(seat.name), to_qstring(seat.kind))
      .arg(seat.total);
}

// game.winners holds seat indexes into game.seats; two winners read as their names joined by " and
// ", and none gives an empty string.
QString winners_text(const GameResult& game) {
  QStringList names;
  for (int seat : game.winners) {
    names << to_qstring(game.seats[static_cast<std::size_t>(seat)].name);
  }
  return names.join(QStringLiteral(" and "));
}

QString lines_text(const std::vector<int>& lines) {
  QStringList numbers;
  for (int line : lines) numbers << QString::number(line);
  return numbers.join(QStringLiteral(", "));
}

}  // namespace

StatisticsDialog::StatisticsDialog(std::filesystem::path file, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), file_(std::move(file)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("statisticsDialog"));
  setWindowTitle(QStringLiteral("Statistics"));
  setModal(false);
  build();
  reload();
}

void StatisticsDialog::build() {
  players_ = new QComboBox(this);
  players_->setObjectName(QStringLiteral("statisticsPlayersBox"));
  // Item data 0 stands for every game; each other item's data is its player count, which
  // show_players hands to summarise.
  players_->addItem(QStringLiteral("All games"), 0);
  for (int n = kMinPlayers; n <= kMaxPlayers; ++n) {
    players_->addItem(QStringLiteral("%1 players").arg(n), n);
  }
  // Only the player table depends on the choice; the last games stay as they are.
  connect(players_, &QComboBox::currentIndexChanged, this, [this] { show_players(); });
  auto* choice = new QHBoxLayout;
  choice->addWidget(new QLabel(QStringLiteral("Games of:"), this));
  choice->addWidget(players_);
  choice->addStretch();

  by_name_ = table(this, "playersTable",
                   {"Player", "Games", "Wins", "Win rate", "Best total", "Average total"});
  last_games_ = table(this, "lastGamesTable", {"Played", "Players", "Honor", "Seats", "Winners"});
  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("statisticsNote"));
  note_->setTextFormat(Qt::PlainText);
  note_->setWordWrap(true);

  clear_ = new QPushButton(QStringLiteral("Clear Statistics..."), this);
  clear_->setObjectName(QStringLiteral("clearStatisticsButton"));
  connect(clear_, &QPushButton::clicked, this, &StatisticsDialog::clear_clicked);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // ResetRole groups Clear with Close; Close, or Escape, emits rejected.
  buttons->addButton(clear_, QDialogButtonBox::ResetRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choice);
  layout->addWidget(by_name_);
  auto* heading = new QLabel(QStringLiteral("The last %1 games").arg(kLastGamesShown), this);
  layout->addWidget(heading);
  layout->addWidget(last_games_);
  layout->addWidget(note_);
  layout->addWidget(buttons);
  resize(760, 560);
}

void StatisticsDialog::reload() {
  // The file is read afresh each time, and read_ must be set before the two show calls that draw
  // from it.
  read_ = read_statistics(file_);
  show_players();
  show_last_games();
  const QString name = QString::fromLatin1(kStatisticsFileName);
  QString note;
  if (!read_.why.empty()) {
    note = QStringLiteral("%1 %2.").arg(name, to_qstring(read_.why));
  } else if (!read_.damaged_lines.empty()) {
    // Said once, for all of them; the lines stay in the file as they are.
    note = QStringLiteral("%1 damaged line(s) of %2 skipped (line %3).")
               .arg(read_.damaged_lines.size())
               .arg(name, lines_text(read_.damaged_lines));
  } else if (read_.games.empty()) {
    note = QStringLiteral("No finished games yet.");
  }
  note_->setText(note);
  note_->setVisible(!note.isEmpty());
  // Clear is offered only after a successful read that found something to clear, whether games or
  // damaged lines.
  clear_->setEnabled(read_.why.empty() && (!read_.games.empty() || !read_.damaged_lines.empty()));
}

void StatisticsDialog::show_players() {
  const std::vector<PlayerRecord> records = summarise(read_.games, players_->currentData().toInt());
  by_name_->setRowCount(static_cast<int>(records.size()));
  for (int row = 0; row < static_cast<int>(records.size()); ++row) {
    const PlayerRecord& r = records[static_cast<std::size_t>(row)];
    set_cell(by_name_, row, 0, to_qstring(r.name));
    set_cell(by_name_, row, 1, QString::number(r.games), true);
    set_cell(by_name_, row, 2, QString::number(r.wins), true);
    // The rate is a fraction, so 0.667 shows as "67 %" with no decimals.
    set_cell(by_name_, row, 3, QStringLiteral("%1 %").arg(100 * r.win_rate(), 0, 'f', 0), true);
    set_cell(by_name_, row, 4, QString::number(r.best), true);
    set_cell(by_name_, row, 5, QString::number(r.average, 'f', 1), true);
  }
  by_name_->resizeColumnsToContents();
}

void StatisticsDialog::show_last_games() {
  // At most kLastGamesShown rows, whatever the player choice.
  const std::vector<GameResult> games = last_games(read_.games, kLastGamesShown);
  last_games_->setRowCount(static_cast<int>(games.size()));
  for (int row = 0; row < static_cast<int>(games.size()); ++row) {
    const GameResult& g = games[static_cast<std::size_t>(row)];
    QStringList seats;
    for (const SeatResult& seat : g.seats) seats << seat_text(seat);
    set_cell(last_games_, row, 0, to_qstring(g.when));
    set_cell(last_games_, row, 1, QString::number(g.players), true);
    set_cell(last_games_, row, 2, QString::number(g.honor), true);
    set_cell(last_games_, row, 3, seats.join(QStringLiteral(", ")));
    set_cell(last_games_, row, 4, winners_text(g));
  }
  last_games_->resizeColumnsToContents();
}

void StatisticsDialog::clear_clicked() {
  // The question names the count, so the person sees how much will go.
  const QString games = read_.games.size() == 1
                            ? QStringLiteral("the one finished game")
                            : QStringLiteral("all %1 finished games").arg(read_.games.size());
  const QString question =
      QStringLiteral("Clear the record of %1? This cannot be undone.").arg(games);
  if (!dialogs_.ask_yes_no(this, question)) return;
  // When writing is barred, not_kept_ is the reason reported and clear_statistics is never called.
  std::string why = not_kept_;
  if (!not_kept_.empty() || !clear_statistics(file_, why)) {
    dialogs_.message(this,
                     QStringLiteral("%1 could not be cleared (%2).")
                         .arg(QDir::toNativeSeparators(QString::fromStdString(file_.string())),
                              to_qstring(why)));
  }
  // Read again whether or not clearing worked, so the tables, note and button match the file as it
  // now stands.
  reload();
}

}  // namespace zarnith::ui
