// Where the game finds its pictures and keeps its files. A build or a
// portable copy keeps everything beside the program; an installed program
// reads its pictures from the installation's share folder and keeps the
// person's files in their own data folder, since nobody can write beside
// it.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace zarnith::ui {

// The card pictures: the images folder beside the program when there is one
// (a build, a portable copy), else the one an installation puts under
// share/zarnith, found from the program's own place so that a moved
// installation still finds them.
QString default_images_folder(const QString& program_folder);

// What the data folder choice needs to know about the program's folder.
struct ProgramFolder {
  QString path;
  // Pictures beside the program: a build or a portable copy, not an
  // installation (which may be writable too, for root or in a home folder,
  // yet is no place for one person's files).
  bool holds_pictures = false;
  bool writable = false;

  static ProgramFolder of(const QString& path);
};

struct DataFolder {
  QString path;  // absolute
  // Empty, or why the folder cannot be used, naming it.
  QString problem;
  bool exists = true;
};

// The folder of settings.txt, save.txt and every other file the game keeps:
// `chosen` (--data-dir) when given, made with its parents when it is not
// there yet; else the program's own folder when it is a build or a portable
// copy that can be written; else $XDG_DATA_HOME/zarnith
// (~/.local/share/zarnith), created on first use. A folder that cannot be
// made or cannot be written comes with its problem.
DataFolder choose_data_folder(const ProgramFolder& program, const QString& chosen);

// The lock that keeps a data folder to one window: two windows on one
// folder would resume each other's game, keep over it and redo each
// other's turns.
inline constexpr const char* kLockFileName = "zarnith.lock";

struct DataFolderLock {
  // Held for as long as the object lives; null when not taken.
  std::unique_ptr<QLockFile> lock;
  // Another window (a process that is still running) holds the folder.
  bool held_elsewhere = false;
  // Empty, or why the lock could not be made at all (a folder that cannot
  // be written, say), naming the folder or the lock file.
  QString problem;
};

// Takes the data folder for this window. A lock no running window holds (a
// window killed, a machine that lost its power, however damaged the file it
// left) is taken over; one a window holds is left alone, whatever its age.
// What cannot be taken over (a lock file that cannot be read, a folder full
// of files in its place) is a problem naming the lock file.
DataFolderLock lock_data_folder(const QString& folder);

// What a second window says before it opens nothing.
QString folder_in_use_text(const QString& folder);

}  // namespace zarnith::ui
