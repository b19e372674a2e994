#include "state/turn_file.h"

namespace zarnith {

std::string turn_file_text(Game&) { return {}; }
bool parse_turn_file(std::string_view, int, TurnFile&, std::string& error) { error = "not read"; return false; }
void load_turn_file(Game&, const TurnFile&) {}

}  // namespace zarnith
