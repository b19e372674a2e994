/*
 * Writes a whole game as line-based text and reads it back. game_file_text builds the text with a
 * Writer in a fixed order: format line, seats, mode and choice, the generator's state, what the
 * board shows, the log, the position as turn-file text, the undo history and the computer's turn,
 * "end", and finally a check line over everything before it. parse_game_file splits off the check
 * line, then Parser reads the same fields in the same order, stopping at the first failure with a
 * message naming the line. Only files of version 2 or later must carry a matching check value.
 * read_game_file adds the size limit and the file access, and restore_game_file puts a parsed
 * GameFile into a Game.
 */
#include "engine/game_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <sstream>

#include "engine/display.h"
#include "engine/seat_kind.h"
#include "engine/turn_file.h"
#include "state/check_value.h"
#include "state/escaped_text.h"
#include "state/numbers.h"
#include "state/text_files.h"
#include "state/text_lines.h"
#include "state/turn_values.h"

namespace zarnith {

namespace {

// Every line written ends in CR LF.
constexpr std::string_view kEol = "\r\n";
constexpr std::string_view kShown = "shown";
constexpr std::string_view kHidden = "hidden";
// A real game file is a few hundred kilobytes at most, even after a long
// game's log; anything far larger is not one.
constexpr std::uintmax_t kLargestGameFile = 64u << 20;
// Caps a line count read from the file before anything is reserved or read, for the log, each
// turn-file text and the computer's turn alike.
constexpr int kMostLogLines = 1'000'000;
constexpr int kMostActivityEntries = 10'000;
// An undo step is one action of one turn.
constexpr int kMostUndoSteps = 10'000;
constexpr std::string_view kRandomKey = "random";
constexpr std::string_view kSameRandom = "same";

// One table serves both ways: pile_name for writing and Parser::viewer for reading, so a name here
// is written and read alike.
constexpr std::pair<PileKind, std::string_view> kPileNames[] = {
    {PileKind::hand, "hand"},
    {PileKind::deck, "deck"},
    {PileKind::discard, "discard"},
    {PileKind::constructs, "constructs"},
};

std::string_view pile_name(PileKind kind) {
  for (const auto& [k, name] : kPileNames) {
    if (k == kind) return name;
  }
  // A kind missing from the table is written as "discard".
  return "discard";
}

// The format text, one blank, then the version number; header compares the first line against this
// for the current version and for each older one.
std::string first_line(int version = kGameFileVersion) {
  return std::string(kGameFileFormat) + " " + std::to_string(version);
}

constexpr std::string_view kCheckKey = "check ";

// Always 16 lowercase hex digits, zero-padded (hex has room for the terminator too), so each check
// line written meets split_check's exact-length test.
std::string check_line(std::string_view body) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(check_value(body)));
  return std::string(kCheckKey) + hex + std::string(kEol);
}

// A kept game's text split into what it holds and the check value of its
// last line, when it has one.
struct CheckedText {
  std::string_view body;
  std::optional<std::uint64_t> check;
};

// The body is taken from the untrimmed text and ends where the last line starts. For
// "a\r\nend\r\ncheck 000000000000002a\r\n" the body is "a\r\nend\r\n", the same text check_line
// was computed over when writing.
CheckedText split_check(std::string_view text) {
  std::string_view trimmed = text;
  while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r')) {
    trimmed.remove_suffix(1);
  }
  const std::size_t line_end = trimmed.rfind('\n');
  const std::size_t start = line_end == std::string_view::npos ? 0 : line_end + 1;
  const std::string_view last = trimmed.substr(start);
  // A last line that does not start with the key leaves the whole text as the body with no check,
  // and a file of version 2 or later is then refused for lacking one.
  if (!last.starts_with(kCheckKey)) return {text, std::nullopt};
  const std::string_view hex = last.substr(kCheckKey.size());
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // All of the rest must be consumed and be exactly 16 digits: "check 2a" is not a check line.
  if (error != std::errc() || end != hex.data() + hex.size() || hex.size() != 16) {
    return {text, std::nullopt};
  }
  return {text.substr(0, start), value};
}

// The engine's state as the standard stream operator writes it, a run of decimal numbers separated
// by blanks. Used both for writing and for the round-trip test in Parser::random.
std::string rng_text(const std::mt19937_64& rng) {
  std::ostringstream out;
  out << rng;
  return out.str();
}

// --- Writing

class Writer {
 public:
  // A line is key, one blank, value and CR LF; an empty value still gets its blank, and first_word
  // then reads back an empty rest.
  void line(std::string_view key, std::string_view value) {
    text_ += key;
    text_ += ' ';
    text_ += value;
    text_ += kEol;
  }
  void line(std::string_view key, int value) { line(key, std::to_string(value)); }
  // A text that may be hidden, kept all the same.
  void shown_text(std::string_view key, bool shown, std::string_view value) {
    // The visibility word comes first and the escaped text follows, so a hidden text is kept all
    // the same.
    line(key, std::string(shown ? kShown : kHidden) + " " + escape_text(value));
  }
  void entries(std::string_view key, const std::vector<ActivityEntry>& entries) {
    for (const ActivityEntry& e : entries) {
      // One line per entry and no count line: Parser::entries reads lines for as long as they
      // start with the key.
      line(key, std::to_string(e.card) + (e.marked ? " marked" : ""));
    }
  }
  // Appended as it stands, with no key and no line end.
  void raw(std::string_view text) { text_ += text; }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

void write_seats(Writer& w, const Game& g) {
  for (int seat = 0; seat < g.player_count; ++seat) {
    // A kind and a name for each seat in turn, then the person's seat; the reader requires the
    // person's kind exactly at that seat.
    w.line("kind", seat_kind(g, seat));
    w.line("name", escape_text(g.player_names[seat]));
  }
  w.line("person", g.human_seat);
}

void write_shown(Writer& w, const BoardShown& s) {
  // The order here must match Parser::shown, result and viewer included.
  w.shown_text("prompt", s.prompt_visible, s.prompt);
  w.shown_text("done", s.done_visible, s.done_caption);
  w.line("piles", s.piles_visible ? kShown : kHidden);
  w.line("activity", s.activity_open ? "open" : "closed");
  w.entries("played", s.ai_played);
  w.entries("bought", s.ai_bought);
  w.entries("defeated", s.ai_defeated);
  w.line("continue", s.continue_visible ? kShown : kHidden);
  w.line("result", s.end_game_visible ? std::string(kShown) + " " + escape_text(s.end_game_text)
                                      : std::string(kHidden));
  if (s.viewer_visible) {
    w.line("viewer", std::string(pile_name(s.viewer_kind)) + " " + std::to_string(s.viewer_seat) +
                         " " + escape_text(s.viewer_title));
  } else {
    w.line("viewer", kHidden);
  }
}

// --- Reading

// Splits "word rest" at its first blank; a line of one word has no rest.
std::pair<std::string_view, std::string_view> first_word(std::string_view text) {
  // Only the first blank splits, so "viewer hand 2 Her pile" gives "viewer" and "hand 2 Her pile".
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

class Parser {
 public:
  explicit Parser(std::string_view text) : lines_(text) {}

  bool parse(GameFile& f) {
    // The && chain stops at the first failing section, whose message stays in error_. Versions
    // below 3 have neither undo history nor computer's turn.
    return header() && seats(f) && game_values(f) && random(f.rng) && shown(f.shown) && log(f) &&
           position(f) && (version_ < 3 || (undo(f) && computer_turn(f))) && end() && consistent(f);
  }
  const std::string& error() const { return error_; }
  int version() const { return version_; }

 private:
  // Stores the message and returns false, so a check can return it directly.
  bool fail(std::string why) {
    error_ = std::move(why);
    return false;
  }
  bool damaged(std::string_view what) {
    // The line number is that of the last line read, the one found wanting.
    return fail("is damaged: line " + std::to_string(lines_.number()) + " " + std::string(what));
  }

  // The rest of the next line, which must begin with `key`.
  bool field(std::string_view key, std::string_view& value) {
    std::string_view line;
    // Running out of lines and finding the wrong key get different messages.
    if (!lines_.next(line)) return fail("is short: it ends before \"" + std::string(key) + "\"");
    const auto [word, rest] = first_word(line);
    if (word != key) return damaged("should begin with \"" + std::string(key) + "\"");
    value = rest;
    return true;
  }
  bool number(std::string_view key, int lo, int hi, int& v) {
    std::string_view value;
    if (!field(key, value)) return false;
    const std::optional<long> n = parse_integer(value);
    // Both bounds are inclusive.
    if (!n || *n < lo || *n > hi) {
      return damaged("holds \"" + std::string(value) + "\", but " + std::string(key) +
                     " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    }
    v = static_cast<int>(*n);
    return true;
  }
  bool text(std::string_view value, std::string& out) {
    std::optional<std::string> t = unescape_text(value);
    if (!t) return damaged("holds a backslash that stands for nothing");
    out = std::move(*t);
    return true;
  }
  bool word(std::string_view key, std::string_view yes, std::string_view no, bool& v) {
    std::string_view value;
    if (!field(key, value)) return false;
    if (value != yes && value != no) {
      return damaged("should say \"" + std::string(yes) + "\" or \"" + std::string(no) + "\"");
    }
    v = value == yes;
    return true;
  }
  // "shown text" or "hidden text".
  bool shown_text(std::string_view key, bool& shown, std::string& out) {
    std::string_view value;
    if (!field(key, value)) return false;
    const auto [state, rest] = first_word(value);
    if (state != kShown && state != kHidden) return damaged("should say \"shown\" or \"hidden\"");
    shown = state == kShown;
    return text(rest, out);
  }

  bool header() {
    std::string_view line;
    if (!lines_.next(line)) return fail("is empty");
    // With the current first line version_ keeps its default; an older one sets version_, which
    // then decides the sections read and whether a check line is required.
    if (line == first_line()) return true;
    for (int older = 1; older < kGameFileVersion; ++older) {
      if (line == first_line(older)) {
        version_ = older;
        return true;
      }
    }
    const auto [format, rest] = first_word(line);
    const auto [kind, version] = first_word(rest);
    // A first line whose first two words make up the format, with an unknown version after them,
    // is told apart from a file that is no kept game.
    if (std::string(format) + " " + std::string(kind) == kGameFileFormat) {
      return fail("was kept by another version of the game (format " + std::string(version) + ")");
    }
    return fail("is not a kept game: its first line is not \"" + first_line() + "\"");
  }

  bool seats(GameFile& f) {
    if (!number("players", kMinPlayers, kMaxPlayers, f.player_count) ||
        !number("honor", 0, kNoLimit, f.keeping.honor_dealt) ||
        !word("acted", "yes", "no", f.keeping.acted)) {
      return false;
    }
    for (int seat = 0; seat < f.player_count; ++seat) {
      std::string_view kind, name;
      if (!field("kind", kind)) return false;
      if (!is_seat_kind(kind)) return damaged("does not name a player's kind");
      f.kinds.emplace_back(kind);
      if (!field("name", name)) return false;
      std::string n;
      if (!text(name, n)) return false;
      // The unescaped name may not hold a line break.
      if (std::any_of(n.begin(), n.end(), [](char c) { return c == '\r' || c == '\n'; })) {
        return damaged("holds a name that breaks a line");
      }
      f.names.push_back(std::move(n));
    }
    // Kept for the later checks that a viewer's seat and each turn-file text fit this player
    // count.
    players_ = f.player_count;
    // kNoSeat is in range, so a game with no person reads; the loop then allows no seat of the
    // person's kind.
    if (!number("person", kNoSeat, f.player_count - 1, f.person_seat)) return false;
    for (int seat = 0; seat < f.player_count; ++seat) {
      const bool person = f.kinds[static_cast<std::size_t>(seat)] == kPersonKind;
      if (person != (seat == f.person_seat)) {
        return fail("is damaged: the person's seat is " + std::to_string(f.person_seat) +
                    ", but seat " + std::to_string(seat) + " is kept as \"" +
                    f.kinds[static_cast<std::size_t>(seat)] + "\"");
      }
    }
    return true;
  }

  bool game_values(GameFile& f) {
    std::string_view mode;
    if (!field("mode", mode)) return false;
    const std::optional<ActionMode> m = mode_from_name(mode);
    if (!m) return damaged("names no mode the game knows");
    f.mode = *m;
    // The last turn's player must be one of the seats.
    return number("choice", 0, kAnyCost, f.choice_limit) &&
           number("last", 0, f.player_count - 1, f.last_turn_player);
  }

  // The generator's state as the standard library writes it; it must read
  // back to the very same text, and a generator is never all zeros.
  bool random(std::mt19937_64& rng) {
    std::string_view value;
    if (!field(kRandomKey, value)) return false;
    // Three tests together: only digits and blanks, a clean stream read that uses up the text, and
    // a rewrite giving the very same text. The rewrite rejects extra blanks or leading zeros the
    // stream would accept; an all-zero state is refused too.
    const bool digits_only = std::all_of(value.begin(), value.end(),
                                         [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
    std::istringstream in{std::string(value)};
    in >> rng;
    const bool read = digits_only && !in.fail() && (in >> std::ws).eof();
    if (!read || rng_text(rng) != value ||
        value.find_first_not_of("0 ") == std::string_view::npos) {
      return damaged("does not hold the state of a random generator");
    }
    return true;
  }

  bool shown(BoardShown& s) {
    // The activity flag is read into a local and stored once all the words have read.
    bool open = false;
    if (!shown_text("prompt", s.prompt_visible, s.prompt) ||
        !shown_text("done", s.done_visible, s.done_caption) ||
        !word("piles", kShown, kHidden, s.piles_visible) ||
        !word("activity", "open", "closed", open) || !entries("played", s.ai_played) ||
        !entries("bought", s.ai_bought) || !entries("defeated", s.ai_defeated) ||
        !word("continue", kShown, kHidden, s.continue_visible)) {
      return false;
    }
    s.activity_open = open;
    if (!open && !(s.ai_played.empty() && s.ai_bought.empty() && s.ai_defeated.empty())) {
      return fail("is damaged: it shows a computer's cards with the activity area closed");
    }
    return result(s) && viewer(s);
  }

  bool entries(std::string_view key, std::vector<ActivityEntry>& out) {
    std::string_view line;
    // Lines are only peeked at until the key matches, so a group may have no lines at all.
    while (lines_.peek(line) && first_word(line).first == key) {
      lines_.next(line);
      // The inner first_word drops the key; the outer one splits the card from the mark.
      const auto [card, mark] = first_word(first_word(line).second);
      const std::optional<long> id = parse_integer(card);
      if (!id || *id < 0 || *id >= kCardCount) return damaged("does not hold a card");
      if (!mark.empty() && mark != "marked") return damaged("should end in \"marked\" or nothing");
      // Each group holds at most kMostActivityEntries cards.
      if (out.size() >= kMostActivityEntries) return damaged("holds one card too many");
      out.push_back({static_cast<CardId>(*id), !mark.empty()});
    }
    return true;
  }

  bool result(BoardShown& s) {
    std::string_view value;
    if (!field("result", value)) return false;
    const auto [state, rest] = first_word(value);
    // "hidden" must stand alone; "hidden" followed by text fails the next test.
    if (state == kHidden && rest.empty()) return true;
    if (state != kShown) return damaged("should say \"shown\" and the result, or \"hidden\"");
    s.end_game_visible = true;
    return text(rest, s.end_game_text);
  }

  bool viewer(BoardShown& s) {
    std::string_view value;
    if (!field("viewer", value)) return false;
    if (value == kHidden) return true;
    const auto [kind, rest] = first_word(value);
    const auto [seat, title] = first_word(rest);
    // A lambda may not capture a structured binding with every compiler.
    const std::string_view pile = kind;
    const auto* known = std::find_if(std::begin(kPileNames), std::end(kPileNames),
                                     [pile](const auto& p) { return p.second == pile; });
    const std::optional<long> n = parse_integer(seat);
    // The seat must be one of players_, so a viewer cannot name a seat beyond the game.
    if (known == std::end(kPileNames) || !n || *n < 0 || *n >= players_) {
      return damaged("should name a pile and a seat, or say \"hidden\"");
    }
    s.viewer_visible = true;
    s.viewer_kind = known->first;
    s.viewer_seat = static_cast<int>(*n);
    return text(title, s.viewer_title);
  }

  bool log(GameFile& f) {
    int count = 0;
    if (!number("log", 0, kMostLogLines, count)) return false;
    f.log.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      std::string_view value;
      std::string line;
      if (!field("line", value) || !text(value, line)) return false;
      f.log.push_back(std::move(line));
    }
    return true;
  }

  // The next `count` lines, as they stand.
  bool lines(int count, std::string_view what, std::string& body) {
    for (int i = 0; i < count; ++i) {
      std::string_view line;
      if (!lines_.next(line)) return fail("is short: it ends inside " + std::string(what));
      body += line;
      body += kEol;
    }
    return true;
  }

  // A turn file's own text, read by its own checked reader.
  bool turn_text(std::string_view key, std::string_view what, std::string& body, TurnFile& out) {
    int count = 0;
    if (!number(key, 1, kMostLogLines, count)) return false;
    // The number of the body's first line, so an error inside the turn-file text points into the
    // game file.
    const int first = lines_.number() + 1;
    if (!lines(count, what, body)) return false;
    std::string why;
    if (!parse_turn_file(body, players_, out, why)) {
      return fail("is damaged: " + std::string(what) + ", from line " + std::to_string(first) +
                  ", " + why);
    }
    return true;
  }

  bool position(GameFile& f) {
    std::string body;
    return turn_text("position", "its position", body, f.position);
  }

  // The person's steps back, each a position of the turn under way.
  bool undo(GameFile& f) {
    int count = 0;
    std::string_view stopped;
    // After the count come the stopped text, then each step: its position, mode, choice,
    // generator, shown block and log length.
    if (!number("undo", 0, kMostUndoSteps, count) || !field("stopped", stopped) ||
        !text(stopped, f.history.undo.stopped_by)) {
      return false;
    }
    for (int i = 0; i < count; ++i) {
      UndoHistory::KeptStep step;
      TurnFile file;
      std::string_view mode;
      int log_length = 0;
      if (!turn_text("step", "an undo step", step.position, file) || !field("mode", mode)) {
        return false;
      }
      const std::optional<ActionMode> m = mode_from_name(mode);
      if (!m) return damaged("names no mode the game knows");
      step.mode = *m;
      if (!number("choice", 0, kAnyCost, step.choice_limit) || !step_random(f, step.rng) ||
          !shown(step.shown) ||
          !number("loglength", 0, static_cast<int>(f.log.size()), log_length)) {
        return false;
      }
      // Every step must belong to the turn of the current position's player.
      if (file.current_player != f.position.current_player) {
        return damaged("ends an undo step of another player's turn");
      }
      step.log_length = static_cast<std::size_t>(log_length);
      f.history.undo.steps.push_back(std::move(step));
    }
    return true;
  }

  // A step's generator, most often the game's own ("same").
  bool step_random(const GameFile& f, std::mt19937_64& rng) {
    std::string_view line;
    // "random same" copies f.rng, which the random section sets before the undo section is read.
    if (lines_.peek(line) && line == std::string(kRandomKey) + " " + std::string(kSameRandom)) {
      lines_.next(line);
      rng = f.rng;
      return true;
    }
    return random(rng);
  }

  // The account of the computer's turn: its lines are the window's to read.
  bool computer_turn(GameFile& f) {
    int count = 0;
    if (!number("computer", 0, kMostLogLines, count)) return false;
    // Records the file line where the computer's turn starts; its lines are kept raw and
    // unchecked.
    f.computer_turn_line = lines_.number() + 1;
    for (int i = 0; i < count; ++i) {
      std::string_view line;
      if (!lines_.next(line)) return fail("is short: it ends inside the computer's turn");
      f.history.computer_turn.emplace_back(line);
    }
    return true;
  }

  bool end() {
    std::string_view line;
    if (!lines_.next(line)) return fail("is short: it ends before \"end\"");
    if (line != "end") return damaged("should say \"end\"");
    // After "end" only blank or space-and-tab lines may follow; the check line was split off
    // before parsing, so it never counts here.
    while (lines_.next(line)) {
      if (line.find_first_not_of(" \t") != std::string_view::npos) {
        return damaged("goes on after the end of the game");
      }
    }
    return true;
  }

  // What the parts say of each other: Continue stands exactly for a
  // finished computer turn, and a finished game shows its result.
  bool consistent(const GameFile& f) {
    const bool persons_turn = f.position.current_player == f.person_seat;
    if ((f.mode == ActionMode::waiting) != f.shown.continue_visible) {
      return fail("is damaged: Continue is shown exactly while a finished computer turn waits");
    }
    if (f.mode == ActionMode::waiting && persons_turn) {
      return fail("is damaged: it waits for Continue in the person's own turn");
    }
    if (f.mode == ActionMode::review && !f.shown.end_game_visible) {
      return fail("is damaged: the game is over, but its result is not shown");
    }
    return true;
  }

  TextLines lines_;
  int players_ = 0;
  std::string error_;
  int version_ = kGameFileVersion;
};

void write_position(Writer& w, std::string_view key, const std::string& position) {
  // Writes the count of newlines in the position text, which turn_text reads back as that many
  // lines.
  w.line(key, static_cast<int>(std::count(position.begin(), position.end(), '\n')));
  w.raw(position);
}

void write_history(Writer& w, const GameHistory& h, const std::mt19937_64& game_rng) {
  // Written in the order Parser::undo and Parser::computer_turn read.
  w.line("undo", static_cast<int>(h.undo.steps.size()));
  w.line("stopped", escape_text(h.undo.stopped_by));
  for (const UndoHistory::KeptStep& step : h.undo.steps) {
    write_position(w, "step", step.position);
    w.line("mode", mode_name(step.mode));
    w.line("choice", step.choice_limit);
    // Nothing taken back changed the generator (a shuffle stops the
    // history), so a step's is the game's: its long text is not repeated.
    w.line(kRandomKey, step.rng == game_rng ? std::string(kSameRandom) : rng_text(step.rng));
    write_shown(w, step.shown);
    w.line("loglength", static_cast<int>(step.log_length));
  }
  w.line("computer", static_cast<int>(h.computer_turn.size()));
  for (const std::string& line : h.computer_turn) {
    // Raw, with no escaping, matching Parser::computer_turn's verbatim read.
    w.raw(line);
    w.raw(kEol);
  }
}

}  // namespace

std::string game_file_text(const Game& g, const GameKeeping& keeping, const GameHistory& history) {
  Writer w;
  w.raw(first_line());
  w.raw(kEol);
  w.line("players", g.player_count);
  w.line("honor", keeping.honor_dealt);
  w.line("acted", keeping.acted ? "yes" : "no");
  write_seats(w, g);
  w.line("mode", mode_name(g.action_mode));
  w.line("choice", g.choice_limit);
  w.line("last", g.last_turn_player);
  w.line(kRandomKey, rng_text(g.rng));
  write_shown(w, g.board.shown());
  const std::vector<std::string>& log = g.board.log_lines();
  w.line("log", static_cast<int>(log.size()));
  for (const std::string& line : log) w.line("line", escape_text(line));
  write_position(w, "position", turn_file_text(g));
  write_history(w, history, g.rng);
  w.raw("end");
  w.raw(kEol);
  std::string text = w.take();
  // The check value covers every line before it, the first line included.
  text += check_line(text);
  return text;
}

bool parse_game_file(std::string_view text, GameFile& out, std::string& why) {
  // What the file holds is read first, so that a plain fault is named as
  // such; a change that still reads is found by the check value.
  const CheckedText checked = split_check(text);
  Parser parser(checked.body);
  GameFile f;
  if (!parser.parse(f)) {
    why = parser.error();
    return false;
  }
  // A version 1 file is accepted without a check value; from version 2 the value must be there and
  // match. out is only assigned once everything has passed.
  if (parser.version() >= 2) {
    if (!checked.check) {
      why = "is damaged: its last line should hold its check value";
      return false;
    }
    if (*checked.check != check_value(checked.body)) {
      why = "is damaged: what it holds does not match its check value";
      return false;
    }
  }
  out = std::move(f);
  return true;
}

GameFileRead read_game_file(const std::filesystem::path& path) {
  GameFileRead read;
  // The size limit is checked while reading; a missing file is reported apart from other failures,
  // and ok is set only when the file was read and parsed.
  const TextFileRead file = read_text_file(path, kLargestGameFile, "a kept game");
  read.missing = file.missing;
  read.why = file.why;
  if (file.ok) read.ok = parse_game_file(file.text, read.file, read.why);
  return read;
}

void restore_game_file(Game& g, const GameFile& f) {
  g.human_seat = f.person_seat;
  for (int seat = 0; seat < f.player_count; ++seat) {
    g.player_names[seat] = f.names[static_cast<std::size_t>(seat)];
  }
  g.last_turn_player = static_cast<std::int16_t>(f.last_turn_player);
  g.rng = f.rng;
  restore_turn_file(g, f.position);
  // Mode and choice are set after the position is restored, so they hold the file's values
  // whatever restoring the position does.
  g.action_mode = f.mode;
  g.choice_limit = static_cast<std::int16_t>(f.choice_limit);
  // The log is cleared and then refilled from the file, but neither happens during a search.
  clear_log(g);
  if (!g.simulating) {
    for (const std::string& line : f.log) g.board.append(line);
  }
  show_again(g, f.shown);
}

}  // namespace zarnith
