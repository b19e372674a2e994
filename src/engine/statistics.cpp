/*
 * Builds, writes and reads the lines of the statistics record. game_result gathers a finished
 * game's seats and totals, statistics_line joins them with tabs, and parse_statistics_line checks
 * each field back into a GameResult. Reading and appending both go through read_text, so a missing
 * file counts as empty, and appending writes the whole text again with the new line at its end.
 */
#include "engine/statistics.h"

#include <fstream>
#include <iterator>

#include "engine/scoring.h"
#include "engine/seat_kind.h"
#include "state/escaped_text.h"
#include "state/numbers.h"
#include "state/text_files.h"
#include "state/text_lines.h"

namespace zarnith {

namespace {

constexpr char kTab = '\t';
constexpr std::string_view kEol = "\r\n";
constexpr int kLargest = 32767;

// Every separator starts a new part, so "a\tb\t" gives "a", "b" and an empty last part, and an
// empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// "2026-12-13 04:44:10": digits everywhere but the separators.
bool is_time(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // Only the shape is checked: each '0' in the pattern needs a digit and every other character
    // must match, so digits outside any calendar range still pass.
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return false;
  }
  return true;
}

bool number_in(std::string_view text, int lo, int hi, int& v) {
  const std::optional<long> n = parse_integer(text);
  // A number with blanks around it is refused, e.g. " 5".
  if (!n || *n < lo || *n > hi || text != trim_blanks(text)) return false;
  v = static_cast<int>(*n);
  return true;
}

bool read_winners(std::string_view text, int players, std::vector<int>& winners) {
  // Seats must be comma-separated, in range and strictly rising: with 3 players "0,2" is read,
  // while "2,0", "1,1" and "3" are not. An empty field splits into one empty part, which fails.
  for (std::string_view part : split(text, ',')) {
    int seat = 0;
    if (!number_in(part, 0, players - 1, seat)) return false;
    if (!winners.empty() && seat <= winners.back()) return false;
    winners.push_back(seat);
  }
  return !winners.empty();
}

bool read_seat(const std::vector<std::string_view>& fields, std::size_t first, SeatResult& seat) {
  // Only the name is unescaped, matching statistics_line, which escapes only the name.
  std::optional<std::string> name = unescape_text(fields[first]);
  if (!name || !is_seat_kind(fields[first + 1])) return false;
  seat.name = std::move(*name);
  seat.kind = fields[first + 1];
  return number_in(fields[first + 2], -kLargest, kLargest, seat.total);
}

// A line a finished game: a lifetime of games stays far below this.
constexpr std::uintmax_t kLargestStatistics = 64 << 20;

// The file's whole text; a missing file is an empty one.
std::optional<std::string> read_text(const std::filesystem::path& path, std::string& why) {
  // A failure other than a missing file leaves its reason in why and gives no text, so the callers
  // stop.
  TextFileRead file = read_text_file(path, kLargestStatistics, "a statistics file");
  if (file.missing) return std::string();
  if (!file.ok) {
    why = file.why;
    return std::nullopt;
  }
  return std::move(file.text);
}

}  // namespace

GameResult game_result(const Game& g, int honor_dealt, std::string when) {
  GameResult r;
  r.when = std::move(when);
  r.players = g.player_count;
  r.honor = honor_dealt;
  const std::vector<int> totals = final_totals(g);
  for (int seat = 0; seat < g.player_count; ++seat) {
    r.seats.push_back(
        {g.player_names[seat], seat_kind(g, seat), totals[static_cast<std::size_t>(seat)]});
  }
  r.winners = winning_seats(totals);
  return r;
}

std::string statistics_line(const GameResult& r) {
  std::string line = r.when;
  const auto field = [&line](std::string_view text) {
    line += kTab;
    line += text;
  };
  field(std::to_string(r.players));
  field(std::to_string(r.honor));
  for (const SeatResult& seat : r.seats) {
    field(escape_text(seat.name));
    field(seat.kind);
    field(std::to_string(seat.total));
  }
  std::string winners;
  // Winners are joined by commas, e.g. seats {0, 2} give "0,2", the form read_winners reads back.
  for (int seat : r.winners) winners += (winners.empty() ? "" : ",") + std::to_string(seat);
  field(winners);
  return line;
}

bool parse_statistics_line(std::string_view line, GameResult& out, std::string& why) {
  const std::vector<std::string_view> fields = split(line, kTab);
  GameResult r;
  if (fields.size() < 4 || !is_time(fields[0])) {
    why = "does not begin with the date and time of a game";
    return false;
  }
  r.when = fields[0];
  if (!number_in(fields[1], kMinPlayers, kMaxPlayers, r.players) ||
      !number_in(fields[2], 0, kLargest, r.honor)) {
    why = "does not give the number of players and the honor pool";
    return false;
  }
  // Each seat adds a name, a kind and a total to the four other fields, so 2 players need 10
  // fields and 4 players 16.
  if (fields.size() != 4 + 3 * static_cast<std::size_t>(r.players)) {
    why = "does not hold a name, a kind and a total for each of its " + std::to_string(r.players) +
          " players";
    return false;
  }
  r.seats.resize(static_cast<std::size_t>(r.players));
  for (std::size_t seat = 0; seat < r.seats.size(); ++seat) {
    if (!read_seat(fields, 3 + 3 * seat, r.seats[seat])) {
      why = "does not give player " + std::to_string(seat + 1) + "'s name, kind and total";
      return false;
    }
  }
  if (!read_winners(fields.back(), r.players, r.winners)) {
    why = "does not name the winners";
    return false;
  }
  out = std::move(r);
  return true;
}

StatisticsRead read_statistics(const std::filesystem::path& path) {
  StatisticsRead read;
  const std::optional<std::string> text = read_text(path, read.why);
  if (!text) return read;
  const std::vector<std::string_view> lines = lines_of(*text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // Blank lines are skipped without being counted as damaged.
    if (trim_blanks(line).empty()) continue;
    GameResult r;
    std::string unused;
    if (parse_statistics_line(line, r, unused)) {
      read.games.push_back(std::move(r));
    } else {
      // Damaged lines are listed by 1-based line number; the parse's reason is not kept.
      read.damaged_lines.push_back(static_cast<int>(i) + 1);
    }
  }
  return read;
}

bool append_statistics(const std::filesystem::path& path, const GameResult& result,
                       std::string& why) {
  std::optional<std::string> text = read_text(path, why);
  if (!text) return false;
  // A last line without its line end gets one first, so the new line starts on a line of its own.
  if (!text->empty() && text->back() != '\n') *text += kEol;
  *text += statistics_line(result);
  *text += kEol;
  return write_file_safely(path, *text, why);
}

bool clear_statistics(const std::filesystem::path& path, std::string& why) {
  // Clearing writes an empty text over the file rather than removing it.
  return write_file_safely(path, "", why);
}

}  // namespace zarnith
