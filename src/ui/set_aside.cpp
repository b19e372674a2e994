/*
 * Moves a file to the first name not yet taken among first, first-2, first-3 and so on, up to
 * kMostSetAside tries, and stops at the first rename that fails.
 */
#include "ui/set_aside.h"

namespace zarnith::ui {

std::optional<std::filesystem::path> set_aside(const std::filesystem::path& file,
                                               const std::filesystem::path& first,
                                               std::string& why) {
  std::error_code ec;
  for (int n = 1; n <= kMostSetAside; ++n) {
    std::filesystem::path aside = first;
    if (n > 1) {
      aside.replace_filename(first.stem().string() + "-" + std::to_string(n) +
                             first.extension().string());
    }
    // symlink_status looks at a link itself, so even a dangling link counts as a taken name.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    std::filesystem::rename(file, aside, ec);
    if (!ec) return aside;
    why = ec.message();
    return std::nullopt;
  }
  why = "every name for it is taken";
  return std::nullopt;
}

}  // namespace zarnith::ui
