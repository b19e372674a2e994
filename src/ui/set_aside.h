// A kept file that cannot be used is moved out of the way, whole, instead
// of being thrown away or written over: the person may want it back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zarnith::ui {

// A file later refused goes beside the first as <name>-2<ext>, and so on,
// up to this many.
inline constexpr int kMostSetAside = 1000;

// Moves `file` to `first` (game.refused.txt, say), or beside it under a
// name no earlier one has (game.refused-2.txt and so on), never over one;
// its new path, or nullopt and why not. Whatever stands at `file` goes as
// it is: a link as a link, a pipe unopened.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file,
                                               const std::filesystem::path& first,
                                               std::string& why);

}  // namespace zarnith::ui
