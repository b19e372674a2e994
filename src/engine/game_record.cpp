/*
 * Writes a game as a record of lines and reads such a record back for replay. The record opens
 * with header lines in a fixed order (format, program version, players, pool, sort option, seats,
 * person, bound, then a seed or the generator's state), continues with one line per entry, and
 * ends with a check line over everything above it. RecordWriter collects entries as play goes on,
 * but only after begin or go_on_with has started it; listen_to ties turn_started and answer to the
 * game's callbacks. record_text builds the text through body_text and entry_line, and parse_record
 * hands it to Parser, whose first fault stops reading with a message naming the line. A record of
 * clicks (kClickRecordFormat) writes actions as the clicks that take them, while the other format
 * writes action names.
 */
#include "engine/game_record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

#include "engine/computer_player.h"
#include "engine/settings_file.h"
#include "state/check_value.h"
#include "state/escaped_text.h"
#include "state/text_files.h"
#include "version.h"

namespace zarnith {

namespace {

// Kept in RecordInput's order: input_name indexes this array by the enum's value, and
// Parser::input casts a found index back to the enum.
constexpr std::array<std::string_view, 11> kInputNames{"hand",   "played", "construct", "center",
                                                       "viewer", "done",   "continue",  "autoplay",
                                                       "undo",   "redo",   "resumed"};

// Always 16 lowercase hex digits, zero-padded, so 255 gives "00000000000000ff"; the parser refuses
// turn and check values of any other length. The buffer's 17th byte holds the terminator.
std::string hex(std::uint64_t value) {
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

// The whole text must be the number. Empty text, trailing characters such as "12x", or a value out
// of range all give nullopt. Base 16 is used for check values.
template <typename Number>
std::optional<Number> number_of(std::string_view text, int base = 10) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The click of a record of clicks that takes the action, as its line.
std::string click_line(const Action& a) {
  using T = ActionType;
  // A pile or row position becomes the area clicked plus the index: a take at index 3 gives
  // "center 3". Both end_turn and decline become "done".
  const std::string at = " " + std::to_string(a.index);
  switch (a.type) {
    case T::play:
    case T::banish_hand:
    case T::archive_discard:
      return "hand" + at;
    case T::take:
    case T::free_defeat:
    case T::free_acquire:
    case T::banish_center:
    case T::herald_take:
      return "center" + at;
    case T::use:
    case T::give_up:
      return "construct" + at;
    case T::copy:
      return "played" + at;
    case T::banish_discard:
      return "viewer" + at;
    case T::end_turn:
    case T::decline:
      return "done";
    case T::go_on:
      return "continue";
    case T::yes:
      return "answer yes";
    case T::no:
      return "answer no";
  }
  // Reached only for a value outside the enumerators.
  return {};
}

// The type's name, followed by the index only for types that take a position.
std::string action_line(const Action& a) {
  std::string line(action_type_name(a.type));
  if (action_takes_position(a.type)) line += " " + std::to_string(a.index);
  return line;
}

// The version picks the form: a record of clicks writes a bare "autoplay" with no count, and
// writes its actions as clicks. A turn line reads "turn", its number and 16 hex digits.
std::string entry_line(const RecordEntry& e, int version) {
  switch (e.kind) {
    case RecordEntry::Kind::action:
      return version == kClickRecordFormat ? click_line(e.action) : action_line(e.action);
    case RecordEntry::Kind::autoplay:
      return version == kClickRecordFormat ? "autoplay" : "autoplay " + std::to_string(e.count);
    case RecordEntry::Kind::input: {
      std::string line(input_name(e.input));
      if (input_takes_position(e.input)) line += " " + std::to_string(e.position);
      return line;
    }
    case RecordEntry::Kind::answer:
      return e.yes ? "answer yes" : "answer no";
    case RecordEntry::Kind::sort:
      return e.yes ? "sort yes" : "sort no";
    case RecordEntry::Kind::turn:
      return "turn " + std::to_string(e.turn) + " " + hex(e.check);
    case RecordEntry::Kind::step:
      return "step";
  }
  return {};
}

// The lines above the check line.
std::string body_text(const GameRecord& r) {
  std::string text;
  const auto add = [&text](const std::string& line) { text += line + "\n"; };
  // The order here must match the one in which Parser::header reads the lines back.
  add(std::string(kRecordFormat) + " " + std::to_string(r.version));
  add("program " + r.program);
  add("players " + std::to_string(r.players));
  add("pool " + escape_text(r.pool));
  add(std::string("sort ") + (r.sort_center ? "yes" : "no"));
  for (int seat = 0; seat < r.players; ++seat) {
    const auto s = static_cast<std::size_t>(seat);
    add("seat " + std::to_string(seat) + " " + std::string(level_name(r.levels[s])) + " " +
        escape_text(r.names[s]));
  }
  // kNoSeat is written as "none", which person_and_bound accepts alongside a seat number.
  add("person " + (r.human_seat == kNoSeat ? std::string("none") : std::to_string(r.human_seat)));
  add("bound " + std::to_string(r.bound_visited) + " " + std::to_string(r.bound_kept));
  // Without a seed, the generator's whole state text is kept; the parser checks that it reads back
  // into an mt19937_64.
  if (r.seed) {
    add("seed " + std::to_string(*r.seed));
  } else {
    add("generator " + r.generator);
  }
  // In a record of clicks the one `autoplay` line stands for the actions
  // autoplay took: the replay plays it again.
  int autoplayed = 0;
  // Trace of an autoplay of 2 followed by three actions. At the autoplay line, taken is false and
  // the count becomes 2. The first action is taken and the count drops to 1; the second is taken
  // and it drops to 0; the third is not taken. In a record of clicks only the third is written.
  for (const RecordEntry& e : r.entries) {
    const bool taken_by_autoplay = autoplayed > 0 && e.kind == RecordEntry::Kind::action;
    autoplayed = e.kind == RecordEntry::Kind::autoplay ? e.count : std::max(autoplayed - 1, 0);
    if (r.version == kClickRecordFormat && taken_by_autoplay) continue;
    add(entry_line(e, r.version));
  }
  return text;
}

// Splits on single spaces, so "a  b" gives "a", "", "b". A line ending in a space gives no empty
// last word, while a leading space gives an empty first word.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = std::min(line.find(' ', at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// Reads the record line by line; the first fault stops it with the line's
// number.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // The stages run in order and stop at the first failure. A failed read gives only why_, never a
  // partial record.
  RecordRead run() {
    RecordRead read;
    if (!split() || !header() || !body() || !check()) {
      read.why = why_;
      return read;
    }
    read.ok = true;
    read.record = std::move(record_);
    return read;
  }

 private:
  // Indexes are zero-based, so the message shows index + 1.
  bool fail(std::size_t index, const std::string& what) {
    why_ = "is damaged: line " + std::to_string(index + 1) + " " + what;
    return false;
  }

  // Requiring a final newline means every find below succeeds and no empty line is added after it;
  // the last line is then the check line. Lines are views into text_, which must outlive the
  // parser.
  bool split() {
    if (text_.empty()) {
      why_ = "is empty";
      return false;
    }
    if (text_.back() != '\n') {
      why_ = "is damaged: its last line is cut short";
      return false;
    }
    std::size_t at = 0;
    while (at < text_.size()) {
      const std::size_t end = text_.find('\n', at);
      lines_.push_back(text_.substr(at, end - at));
      at = end + 1;
    }
    return true;
  }

  // The next line, which must start with `key`; its words after the key.
  bool keyed(std::string_view key, std::vector<std::string_view>& words) {
    // The last line is the check line, so a header field may never be read from it. lines_ is
    // never empty here because split succeeded.
    if (next_ >= lines_.size() - 1)
      return fail(next_, "is missing: \"" + std::string(key) + "\" expected");
    words = words_of(lines_[next_]);
    if (words.empty() || words[0] != key)
      return fail(next_, "should start with \"" + std::string(key) + "\"");
    words.erase(words.begin());
    ++next_;
    return true;
  }

  // The rest of the line after its key and one space.
  std::string_view rest(std::string_view key) const {
    // Takes everything after the key and one space, keeping any inner spaces. A line holding only
    // the key gives an empty view. It relies on keyed having matched the key at the line's start.
    const std::string_view line = lines_[next_ - 1];
    return line.size() > key.size() ? line.substr(key.size() + 1) : std::string_view{};
  }

  bool header() {
    // The first line must be exactly two words. Only the click format sets the version here; the
    // other accepted version keeps whatever the record already holds.
    const std::vector<std::string_view> first = words_of(lines_[0]);
    if (first.size() != 2 || first[0] != kRecordFormat) {
      why_ = "is not a game record";
      return false;
    }
    if (first[1] == std::to_string(kClickRecordFormat)) record_.version = kClickRecordFormat;
    if (first[1] != std::to_string(kRecordFormatVersion) &&
        first[1] != std::to_string(kClickRecordFormat)) {
      why_ = "is a game record of another format (version " + std::string(first[1]) +
             "), which this version cannot replay";
      return false;
    }
    next_ = 1;
    std::vector<std::string_view> w;
    if (!keyed("program", w)) return false;
    record_.program = std::string(rest("program"));
    // A replay is refused unless the program text equals kVersion exactly.
    if (record_.program != kVersion) {
      why_ = "was written by version " + record_.program + ", and only a record of version " +
             kVersion + " replays exactly";
      return false;
    }
    // The same order as body_text writes the lines.
    return players() && pool_and_sort() && seats() && person_and_bound() && generator();
  }

  bool players() {
    std::vector<std::string_view> w;
    if (!keyed("players", w)) return false;
    const auto n = w.size() == 1 ? number_of<int>(w[0]) : std::nullopt;
    // Accepts 2 up to kMaxPlayers players.
    if (!n || *n < 2 || *n > kMaxPlayers) return fail(next_ - 1, "does not give 2 to 4 players");
    record_.players = *n;
    return true;
  }

  bool pool_and_sort() {
    std::vector<std::string_view> w;
    if (!keyed("pool", w)) return false;
    // Read through rest rather than words, so a pool holding spaces keeps them.
    const std::optional<std::string> pool = unescape_text(rest("pool"));
    if (!pool) return fail(next_ - 1, "holds a broken escape");
    record_.pool = *pool;
    if (!keyed("sort", w)) return false;
    if (w.size() != 1 || (w[0] != "yes" && w[0] != "no"))
      return fail(next_ - 1, "should say yes or no");
    record_.sort_center = w[0] == "yes";
    return true;
  }

  bool seats() {
    for (int seat = 0; seat < record_.players; ++seat) {
      std::vector<std::string_view> w;
      if (!keyed("seat", w)) return false;
      const auto s = static_cast<std::size_t>(seat);
      // A seat line holds the seat number, a level word and the escaped name.
      const std::optional<Level> level = w.size() >= 2 ? level_from_name(w[1]) : std::nullopt;
      if (w.size() < 2 || w[0] != std::to_string(seat) || !level)
        return fail(next_ - 1, "should give seat " + std::to_string(seat) + ", its level and name");
      record_.levels[s] = *level;
      const std::string_view line = lines_[next_ - 1];
      // Offset of the space before the name. For seat 0 with a four-letter level, name_at is
      // 5+1+1+4 = 11, and the name starts at 12. A line with no name gives an empty one.
      const std::size_t name_at = std::string_view("seat ").size() + w[0].size() + 1 + w[1].size();
      const std::optional<std::string> name =
          unescape_text(line.size() > name_at ? line.substr(name_at + 1) : std::string_view{});
      if (!name) return fail(next_ - 1, "holds a broken escape");
      // Checked after unescaping, since an escape can stand for a control character.
      if (holds_control_character(*name))
        return fail(next_ - 1, "holds a name with a control character");
      record_.names[s] = *name;
    }
    return true;
  }

  bool person_and_bound() {
    std::vector<std::string_view> w;
    if (!keyed("person", w)) return false;
    // The person is either "none" or a seat below the player count.
    if (w.size() == 1 && w[0] == "none") {
      record_.human_seat = kNoSeat;
    } else {
      const auto seat = w.size() == 1 ? number_of<int>(w[0]) : std::nullopt;
      if (!seat || *seat < 0 || *seat >= record_.players)
        return fail(next_ - 1, "does not name a seat of the game");
      record_.human_seat = *seat;
    }
    if (!keyed("bound", w)) return false;
    const auto visited = w.size() == 2 ? number_of<std::uint64_t>(w[0]) : std::nullopt;
    const auto kept = w.size() == 2 ? number_of<std::uint64_t>(w[1]) : std::nullopt;
    if (!visited || !kept) return fail(next_ - 1, "does not give two numbers");
    if (!bound_of_a_game(*visited, *kept)) {
      return fail(next_ - 1, "gives a bound no game is played with: 1 to " +
                                 std::to_string(kMostBoundVisited) +
                                 " positions visited and as many kept, up to " +
                                 std::to_string(kMostBoundKept) + ", or both " +
                                 std::to_string(kNoBound) + " for none");
    }
    record_.bound_visited = *visited;
    record_.bound_kept = *kept;
    return true;
  }

  bool generator() {
    // The line must be either "seed N" or "generator" followed by state text.
    if (next_ >= lines_.size() - 1) return fail(next_, "is missing: the seed expected");
    const std::vector<std::string_view> w = words_of(lines_[next_]);
    if (!w.empty() && w[0] == "seed") {
      const auto seed = w.size() == 2 ? number_of<std::uint64_t>(w[1]) : std::nullopt;
      if (!seed) return fail(next_, "does not give a seed");
      record_.seed = seed;
    } else if (!w.empty() && w[0] == "generator") {
      constexpr std::size_t kAfterKey = std::string_view("generator ").size();
      const std::string_view line = lines_[next_];
      record_.generator = std::string(line.size() > kAfterKey ? line.substr(kAfterKey) : "");
      // The text is parsed into a scratch generator only to prove it is a whole state. Trailing
      // whitespace is allowed, and anything else refuses the line; the text itself is what the
      // record keeps.
      std::istringstream in(record_.generator);
      std::mt19937_64 rng;
      in >> rng;
      if (in.fail() || !(in >> std::ws).eof())
        return fail(next_, "does not hold a generator's state");
    } else {
      return fail(next_, "should give the seed");
    }
    ++next_;
    return true;
  }

  // Reads every line except the last, which check handles. Turn lines must count 1, 2, 3… with no
  // gap.
  bool body() {
    int turn = 0;
    int autoplayed = 0;  // the actions still to come of an autoplay
    for (; next_ + 1 < lines_.size(); ++next_) {
      const std::vector<std::string_view> w = words_of(lines_[next_]);
      RecordEntry e;
      // One-based, for later messages about this entry.
      e.line = static_cast<int>(next_ + 1);
      if (w.empty()) return fail(next_, "is empty");
      if (w[0] == "turn") {
        const auto n = w.size() == 3 ? number_of<int>(w[1]) : std::nullopt;
        const auto check =
            w.size() == 3 && w[2].size() == 16 ? number_of<std::uint64_t>(w[2], 16) : std::nullopt;
        if (!n || !check) return fail(next_, "does not give a turn and its check value");
        if (*n != turn + 1) return fail(next_, "should be turn " + std::to_string(turn + 1));
        turn = *n;
        e.kind = RecordEntry::Kind::turn;
        e.turn = *n;
        e.check = *check;
      } else if (w[0] == "step") {
        if (w.size() != 1) return fail(next_, "should hold one word");
        e.kind = RecordEntry::Kind::step;
      } else if (w[0] == "sort" || (w[0] == "answer" && clicks())) {
        if (w.size() != 2 || (w[1] != "yes" && w[1] != "no"))
          return fail(next_, "should say yes or no");
        e.kind = w[0] == "answer" ? RecordEntry::Kind::answer : RecordEntry::Kind::sort;
        e.yes = w[1] == "yes";
      } else if (!clicks() && w[0] == "autoplay") {
        if (!autoplay(w, e)) return false;
      } else if (!clicks() && !is_kept_input(w[0])) {
        if (!action(w, e)) return false;
      } else if (!input(w, e)) {
        return false;
      }
      // After an autoplay of n, the next n entries must be play or use actions. In a record of
      // clicks the autoplay word is read by input, so no count follows it.
      if (autoplayed > 0 && !autoplays(e))
        return fail(next_, "should be an action autoplay takes (play or use)");
      autoplayed = e.kind == RecordEntry::Kind::autoplay ? e.count : std::max(autoplayed - 1, 0);
      record_.entries.push_back(e);
    }
    return true;
  }

  bool clicks() const { return record_.version == kClickRecordFormat; }

  // The inputs a record of actions keeps as a record of clicks does.
  static bool is_kept_input(std::string_view word) {
    return word == input_name(RecordInput::undo) || word == input_name(RecordInput::redo) ||
           word == input_name(RecordInput::resumed);
  }

  static bool autoplays(const RecordEntry& e) {
    return e.kind == RecordEntry::Kind::action &&
           (e.action.type == ActionType::play || e.action.type == ActionType::use);
  }

  bool autoplay(const std::vector<std::string_view>& w, RecordEntry& e) {
    const auto count = w.size() == 2 ? number_of<int>(w[1]) : std::nullopt;
    // Each action it took has a line of its own below.
    const auto lines_left = static_cast<int>(lines_.size() - 2 - next_);
    if (!count || *count < 1 || *count > lines_left)
      return fail(next_, "should give how many actions autoplay took, as many as the lines below");
    e.kind = RecordEntry::Kind::autoplay;
    e.count = *count;
    return true;
  }

  bool action(const std::vector<std::string_view>& w, RecordEntry& e) {
    // Searches the names in enum order, so the action types must run from 0 up to kActionTypeCount
    // - 1.
    for (int k = 0; k < kActionTypeCount; ++k) {
      const auto type = static_cast<ActionType>(k);
      if (w[0] != action_type_name(type)) continue;
      e.kind = RecordEntry::Kind::action;
      e.action.type = type;
      const bool positioned = action_takes_position(type);
      if (w.size() != (positioned ? 2U : 1U))
        return fail(next_, positioned ? "should give a position" : "should hold one word");
      if (!positioned) return true;
      const auto position = number_of<int>(w[1]);
      if (!position) return fail(next_, "does not give a position");
      const int last = last_position(type);
      if (*position < 0 || *position > last) {
        return fail(next_, "gives a position out of range (0 to " + std::to_string(last) + ")");
      }
      e.action.index = static_cast<std::int16_t>(*position);
      return true;
    }
    return fail(next_, "is no action of the game (\"" + std::string(w[0]) + "\")");
  }

  // The last position an action of the type may name in any game: a slot of
  // the center row or the stock, or a place in a pile.
  static int last_position(ActionType type) {
    switch (type) {
      case ActionType::take:
      case ActionType::free_defeat:
      case ActionType::free_acquire:
      case ActionType::banish_center:
      case ActionType::herald_take:
        return kStockImpSlot;
      default:
        return kPileCapacity - 1;
    }
  }

  bool input(const std::vector<std::string_view>& w, RecordEntry& e) {
    for (std::size_t k = 0; k < kInputNames.size(); ++k) {
      if (w[0] != kInputNames[k]) continue;
      e.input = static_cast<RecordInput>(k);
      const bool positioned = input_takes_position(e.input);
      if (w.size() != (positioned ? 2U : 1U))
        return fail(next_, positioned ? "should give a position" : "should hold one word");
      if (positioned) {
        const auto position = number_of<int>(w[1]);
        // Any number: the rules ignore a click past a pile's end, and so
        // does the replay.
        if (!position) return fail(next_, "does not give a position");
        e.position = *position;
      }
      return true;
    }
    return fail(next_, "is no input of the game (\"" + std::string(w[0]) + "\")");
  }

  // The last line must be "check" and 16 hex digits. The value covers the text up to that line's
  // start, including the newline that ends the body, just as record_text computes it.
  bool check() {
    const std::size_t last = lines_.size() - 1;
    const std::vector<std::string_view> w = words_of(lines_[last]);
    const auto value = w.size() == 2 && w[0] == "check" && w[1].size() == 16
                           ? number_of<std::uint64_t>(w[1], 16)
                           : std::nullopt;
    if (!value) return fail(last, "should be the check line");
    // The offset comes from pointer arithmetic, since every line is a view into text_.
    const std::size_t body_end = static_cast<std::size_t>(lines_[last].data() - text_.data());
    if (check_value(text_.substr(0, body_end)) != *value)
      return fail(last, "does not match what is above it: the record was changed");
    return true;
  }

  std::string_view text_;
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  GameRecord record_;
  std::string why_;
};

}  // namespace

// The value must lie below the array's 11 entries.
std::string_view input_name(RecordInput input) {
  return kInputNames[static_cast<std::size_t>(input)];
}

// Only these five types take no position; every other type takes one.
bool action_takes_position(ActionType type) {
  switch (type) {
    case ActionType::end_turn:
    case ActionType::go_on:
    case ActionType::yes:
    case ActionType::no:
    case ActionType::decline:
      return false;
    default:
      return true;
  }
}

bool input_takes_position(RecordInput input) {
  return input == RecordInput::hand || input == RecordInput::played ||
         input == RecordInput::construct || input == RecordInput::center ||
         input == RecordInput::viewer;
}

// The player count goes into the settings as text, since Settings keeps it as a string.
Settings GameRecord::settings() const {
  Settings s;
  s.number_of_players = std::to_string(players);
  s.honor = pool;
  s.names = names;
  s.sort_center = sort_center;
  return s;
}

// The check value is taken over the body text including its final newline, as Parser::check
// expects.
std::string record_text(const GameRecord& record) {
  std::string text = body_text(record);
  text += "check " + hex(check_value(text)) + "\n";
  return text;
}

RecordRead parse_record(std::string_view text) {
  // A record carried through a tool that ends lines with CR LF reads as
  // written: none of its texts holds a CR of its own (names and the pool
  // keep theirs escaped), and its check value is of the LF text.
  if (text.find("\r\n") == std::string_view::npos) return Parser(text).run();
  // Drops only a CR directly before an LF, so "a\r\nb\r\n" becomes "a\nb\n" and a lone CR stays.
  // Text without CR LF is parsed in place, without a copy.
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!(text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')) lf += text[at];
  }
  return Parser(lf).run();
}

RecordRead read_record_file(const std::filesystem::path& path) {
  // The unreadable flag separates a file that could not be read, or exceeds kLargestRecord, from
  // one whose contents are refused.
  const TextFileRead file = read_text_file(path, kLargestRecord, "a game record");
  if (!file.ok) {
    RecordRead read;
    read.unreadable = true;
    read.why = file.why;
    return read;
  }
  return parse_record(file.text);
}

// --- Writing as the game goes.

void RecordWriter::begin(const Game& g, const Settings& settings, std::optional<std::uint64_t> seed,
                         std::uint64_t bound_visited, std::uint64_t bound_kept) {
  // Clears every entry of any earlier game.
  record_ = GameRecord{};
  record_.program = kVersion;
  const auto players = number_of<int>(settings.number_of_players);
  // Falls back on the game's player count when the settings text is not a number.
  record_.players = players ? *players : g.player_count;
  record_.pool = settings.honor;
  record_.sort_center = settings.sort_center;
  record_.names = settings.names;
  for (int seat = 0; seat < kMaxPlayers; ++seat) {
    const ComputerPlayer* player = g.computer_players[seat];
    // Only computer seats set a level; the other seats keep the record's default.
    if (player != nullptr) record_.levels[static_cast<std::size_t>(seat)] = player->level();
  }
  record_.human_seat = g.human_seat;
  record_.bound_visited = bound_visited;
  record_.bound_kept = bound_kept;
  record_.seed = seed;
  // The generator's state is captured as it stands at this call, so this is the state a replay
  // starts from.
  if (!seed) {
    std::ostringstream state;
    state << g.rng;
    record_.generator = state.str();
  }
  started_ = true;
  turns_ = 0;
  sort_now_ = record_.sort_center;
}

void RecordWriter::go_on_with(GameRecord record) {
  // Continues a record that was read back. turns_ resumes from the last turn entry so new turns
  // keep counting on, and sort_now_ takes the last sort entry so only later changes are written.
  record_ = std::move(record);
  turns_ = 0;
  sort_now_ = record_.sort_center;
  for (const RecordEntry& e : record_.entries) {
    if (e.kind == RecordEntry::Kind::turn) turns_ = e.turn;
    if (e.kind == RecordEntry::Kind::sort) sort_now_ = e.yes;
  }
  started_ = true;
}

void RecordWriter::input(RecordInput input, int position) {
  // Every writer method does nothing until begin or go_on_with has started the record.
  if (!started_) return;
  RecordEntry e;
  e.input = input;
  // Inputs without a position are written with 0.
  e.position = input_takes_position(input) ? position : 0;
  record_.entries.push_back(e);
}

void RecordWriter::action(const Action& a) {
  if (!started_) return;
  RecordEntry e;
  e.kind = RecordEntry::Kind::action;
  // An index is kept only for positioned types, so unpositioned actions compare and print alike.
  e.action = {a.type, action_takes_position(a.type) ? a.index : std::int16_t{0}, 0};
  record_.entries.push_back(e);
}

void RecordWriter::autoplay(const std::vector<Action>& actions) {
  // One autoplay entry carries the count, and each action follows as an entry of its own. This is
  // the layout body() requires and body_text shortens for a record of clicks. An empty list writes
  // nothing.
  if (!started_ || actions.empty()) return;
  RecordEntry e;
  e.kind = RecordEntry::Kind::autoplay;
  e.count = static_cast<int>(actions.size());
  record_.entries.push_back(e);
  for (const Action& a : actions) action(a);
}

// An answer is the yes or no action; a record of clicks notes it as such.
void RecordWriter::answer(bool yes) {
  if (!started_) return;
  // In the action format the answer is a yes or no action.
  if (record_.version != kClickRecordFormat) {
    action({yes ? ActionType::yes : ActionType::no, 0, 0});
    return;
  }
  RecordEntry e;
  e.kind = RecordEntry::Kind::answer;
  e.yes = yes;
  record_.entries.push_back(e);
}

void RecordWriter::computer_step() {
  if (!started_) return;
  RecordEntry e;
  e.kind = RecordEntry::Kind::step;
  record_.entries.push_back(e);
}

void RecordWriter::sort_option(bool sort_center) {
  if (!started_) return;
  // Only a change is recorded: with sort_now_ already true, a call with true adds nothing.
  if (sort_now_ == sort_center) return;
  sort_now_ = sort_center;
  RecordEntry e;
  e.kind = RecordEntry::Kind::sort;
  e.yes = sort_center;
  record_.entries.push_back(e);
}

void RecordWriter::turn_started(const std::string& turn_file_text) {
  if (!started_) return;
  RecordEntry e;
  e.kind = RecordEntry::Kind::turn;
  // Turns are numbered from 1, with no gaps, as Parser::body demands. The check value is taken
  // over the turn file's text.
  e.turn = ++turns_;
  e.check = check_value(turn_file_text);
  record_.entries.push_back(e);
}

void RecordWriter::listen_to(Game& g) {
  // The lambdas capture this, so the writer must outlive the game's use of these callbacks.
  g.on_turn_start = [this](const std::string& text) { turn_started(text); };
  g.on_answer = [this](bool yes) { answer(yes); };
}

}  // namespace zarnith
