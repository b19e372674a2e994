// Writing the game's files. A file is written whole to a temporary file
// beside it and then renamed over the old one, so a crash or a full disk in
// the middle of a write never leaves a damaged file in its place, and never
// loses the one that was there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zarnith {

// True when the whole text reached the disk under `path`; otherwise false,
// with the reason in `why`, and the old file (if any) untouched.
bool write_file_safely(const std::filesystem::path& path, std::string_view text, std::string& why);

struct TextFileRead {
  bool ok = false;
  bool missing = false;
  std::string text;
  // Why it was not read, in words that follow the file's name: "is missing".
  std::string why;
};

// Reads a whole file the game keeps; one larger than `largest` bytes is not
// one of its files and is not read into memory ("is far too large to be
// `what`").
TextFileRead read_text_file(const std::filesystem::path& path, std::uintmax_t largest,
                            std::string_view what);

}  // namespace zarnith
