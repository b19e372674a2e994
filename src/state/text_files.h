// Reading and writing the game's files. A file is written whole to a
// temporary file beside it, put on the disk, and then renamed over the old
// one, so a crash, a power cut or a full disk in the middle of a write never
// leaves a damaged file in its place, and never loses the one that was
// there. (Putting a file on the disk takes the system's own calls: the
// standard library has none.)
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zarnith {

// True when the whole text reached the disk under `path`; otherwise false,
// with the reason in `why`, and the old file (if any) untouched. A symbolic
// link is written through: the file it names is replaced and the link stays.
// Anything but a plain file there (a folder, a device, a pipe, a loop of
// links) is refused, and so is a file that may not be written; a file
// replaced keeps its permissions. The temporary file beside it,
// `<file>.new`, is always made afresh (see text_files.cpp).
bool write_file_safely(const std::filesystem::path& path, std::string_view text, std::string& why);

// Writes the whole text into what stands at `path` as it is, a device or a
// pipe a person named as the output: opened and written, never replaced,
// nothing made. For the program's own files, write_file_safely.
bool write_into(const std::filesystem::path& path, std::string_view text, std::string& why);

struct TextFileRead {
  bool ok = false;
  bool missing = false;
  std::string text;
  // Why it was not read, in words that follow the file's name: "is missing".
  std::string why;
};

// Reads a whole file the game keeps, the one way every file is read: only a
// plain file (a folder, a device, a pipe or a socket is refused, naming what
// it is), and never more than `largest` bytes, whatever size the file gives
// ("is far too large to be `what`").
TextFileRead read_text_file(const std::filesystem::path& path, std::uintmax_t largest,
                            std::string_view what);

}  // namespace zarnith
