#include "ui/record_keeper.h"

#include <QDateTime>
#include <algorithm>

#include "ai/search_book.h"
#include "engine/board.h"
#include "state/text_files.h"
#include "ui/set_aside.h"

namespace zarnith::ui {

namespace {

// The record is written at most twice a second: a burst of clicks costs one
// write to the disk, not one each. What waits is written as the board
// closes, and the game on the board is never more than this behind.
constexpr int kWriteDelayMs = 500;

}  // namespace

RecordKeeper::RecordKeeper(Game& g) : g_(g) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &RecordKeeper::keep_now);
  writer_.listen_to(g_);
}

RecordKeeper::~RecordKeeper() {
  on_failure = nullptr;
  keep_now();
  g_.on_turn_start = nullptr;
  g_.on_answer = nullptr;
}

std::filesystem::path RecordKeeper::folder() const {
  return g_.data_dir.empty() ? std::filesystem::path{} : g_.data_dir / kRecordsFolderName;
}

void RecordKeeper::dealt() {
  const SearchBound bound;
  writer_.begin(g_, g_.board.settings(), std::nullopt, bound.visited, bound.kept);
  finished_kept_ = false;
  failure_said_ = false;
  changed();
}

QString RecordKeeper::resumed() {
  finished_kept_ = g_.action_mode == ActionMode::review;
  writer_ = RecordWriter{};
  writer_.listen_to(g_);
  // A game kept from before records were kept goes on without one.
  if (!has_current()) return {};
  RecordRead read = read_record_file(current());
  if (read.ok) {
    writer_.go_on_with(std::move(read.record));
    writer_.input(RecordInput::resumed);
    changed();
    return {};
  }
  // The game goes on without a record, and the one there is kept aside
  // whole rather than written over by the next game's.
  const QString cannot = QStringLiteral("The kept game's record cannot be used: %1 %2.")
                             .arg(in_folder(kCurrentRecordName), QString::fromStdString(read.why));
  if (!keeping_) return cannot + QStringLiteral(" The game goes on without one.");
  std::string why;
  const std::optional<std::filesystem::path> aside = put_aside_current(why);
  if (!aside) {
    return cannot + QStringLiteral(
                        " It could not be put aside (%1), and the game goes on "
                        "without one.")
                        .arg(QString::fromStdString(why));
  }
  return cannot + QStringLiteral(" It is put aside as %1, and the game goes on without one.")
                      .arg(in_folder(aside->filename().string()));
}

QString RecordKeeper::set_aside_current() {
  if (!keeping_ || !has_current()) return {};
  std::string why;
  const std::optional<std::filesystem::path> aside = put_aside_current(why);
  if (!aside) {
    return QStringLiteral("Its record could not be put aside (%1).")
        .arg(QString::fromStdString(why));
  }
  return QStringLiteral("Its record is put aside as %1.")
      .arg(in_folder(aside->filename().string()));
}

bool RecordKeeper::has_current() const {
  std::error_code ec;
  return !folder().empty() &&
         std::filesystem::exists(std::filesystem::symlink_status(current(), ec));
}

std::optional<std::filesystem::path> RecordKeeper::put_aside_current(std::string& why) const {
  return set_aside(current(), folder() / kRefusedRecordName, why);
}

// A name in the records folder, as the person finds it from the data folder.
QString RecordKeeper::in_folder(const std::string& name) {
  return QStringLiteral("%1/%2").arg(QString::fromLatin1(kRecordsFolderName),
                                     QString::fromStdString(name));
}

void RecordKeeper::input(RecordInput input, int position) {
  if (!writer_.started()) return;
  writer_.sort_option(g_.board.settings().sort_center);
  writer_.input(input, position);
}

void RecordKeeper::action(const std::optional<Action>& a) {
  if (!writer_.started() || !a) return;
  writer_.sort_option(g_.board.settings().sort_center);
  writer_.action(*a);
}

void RecordKeeper::autoplay(const std::vector<Action>& actions) {
  if (!writer_.started()) return;
  writer_.sort_option(g_.board.settings().sort_center);
  writer_.autoplay(actions);
}

void RecordKeeper::computer_step() { writer_.computer_step(); }

void RecordKeeper::changed() {
  if (!writer_.started()) return;
  dirty_ = true;
  if (!timer_.isActive()) timer_.start(kWriteDelayMs);
}

void RecordKeeper::keep_now() {
  timer_.stop();
  if (!dirty_ || folder().empty() || !keeping_) return;
  dirty_ = false;
  write_current();
  if (g_.action_mode == ActionMode::review && !finished_kept_) keep_finished();
}

void RecordKeeper::fail(const std::string& path, const std::string& why) {
  if (failure_said_ || !on_failure) return;
  failure_said_ = true;
  on_failure(QStringLiteral("This game's record cannot be kept: %1 could not be written (%2).")
                 .arg(QString::fromStdString(path), QString::fromStdString(why)));
}

void RecordKeeper::write_current() {
  // Only the records' own folder is made: a data folder that went away is
  // the game keeper's to tell, and is not made again behind its back.
  std::error_code ec;
  std::filesystem::create_directory(folder(), ec);
  const std::filesystem::path path = folder() / kCurrentRecordName;
  std::string why;
  if (!write_file_safely(path, writer_.text(), why)) fail(path.string(), why);
}

// Under the time the game ended, which orders the records oldest first.
void RecordKeeper::keep_finished() {
  finished_kept_ = true;
  const std::string stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")).toStdString();
  std::filesystem::path path = folder() / (stamp + ".txt");
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ec)); ++n) {
    path = folder() / (stamp + "-" + std::to_string(n) + ".txt");
  }
  std::string why;
  if (!write_file_safely(path, writer_.text(), why)) {
    fail(path.string(), why);
    return;
  }
  drop_oldest();
}

void RecordKeeper::drop_oldest() {
  std::vector<std::filesystem::path> records = kept();
  std::error_code ec;
  for (std::size_t k = kKeptRecords; k < records.size(); ++k)
    std::filesystem::remove(records[k], ec);
}

std::vector<std::filesystem::path> RecordKeeper::kept() const {
  std::vector<std::filesystem::path> records;
  if (folder().empty()) return records;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder(), ec)) {
    const std::filesystem::path& path = entry.path();
    // The game in progress's, and those put aside, are no finished game's.
    if (path.extension() != ".txt" || path.filename().string().rfind("current.", 0) == 0) continue;
    if (!entry.is_regular_file(ec)) continue;
    records.push_back(path);
  }
  std::sort(records.begin(), records.end(), std::greater<>());
  return records;
}

}  // namespace zarnith::ui
