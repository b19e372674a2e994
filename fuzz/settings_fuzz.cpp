// Feeds arbitrary text to the settings reader. Whatever the text, every value
// it takes must be one a game can be dealt from, and the settings written
// again must read back as the very same settings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/settings_file.h"

namespace {

using namespace zarnith;

[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "settings file: %s\n", why);
  std::abort();
}

bool same(const Settings& a, const Settings& b) {
  return a.number_of_players == b.number_of_players && a.honor == b.honor && a.names == b.names &&
         a.sort_center == b.sort_center;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const SettingsFileRead read = read_settings_file(text);
  const Settings& s = read.settings;
  if (!valid_player_count(s.number_of_players)) fail("a number of players that cannot be dealt");
  if (!valid_honor(s.honor)) fail("an honor pool outside 1 to 32767");
  for (const auto& name : s.names) {
    if (name.find_first_of("\r\n") != std::string_view::npos) fail("a name of two lines");
  }
  if (read.used < 0 || read.used > kSettingsValues) fail("more values used than the file has");
  if (!read.accepted && read.used != 0) fail("values used from a file of another format");

  const SettingsFileRead again = read_settings_file(settings_file_text(s));
  if (!again.accepted || again.used != kSettingsValues || !same(again.settings, s)) {
    fail("the settings written again read back differently");
  }
  return 0;
}
