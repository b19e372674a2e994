// File › Replays…, Open Record… and Save Record As…: the game records kept
// in the data folder, and any record opened or saved elsewhere, shown in the
// replay viewer.
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

#include "engine/statistics.h"

class QMenu;
class QWidget;

namespace zarnith::ui {

class Dialogs;
class RecordKeeper;

void add_record_entries(QMenu* file, QWidget* window, RecordKeeper& records, Dialogs& dialogs);

// Opens the record at `path` in a viewer; a record that cannot be read,
// is damaged or comes from another version is refused in a message, which
// is returned too (empty when the viewer opened).
QString open_record(QWidget* window, const std::filesystem::path& path, Dialogs& dialogs);

// A kept record's row in the Replays list: when the game ended, who won and
// each seat's total, found in the statistics (`results`) by its seats and
// the time it ended; only who sat when they hold no line for it.
QString replay_row_text(const std::filesystem::path& path, const std::vector<GameResult>& results);

// The list of kept records, newest first; one opens in the viewer.
void show_replays(QWidget* window, RecordKeeper& records, Dialogs& dialogs);

}  // namespace zarnith::ui
