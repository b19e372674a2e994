/*
 * Writes the steps of a computer's turn as lines of text and reads them back. computer_turn_lines
 * gives each step a "step finished" or "step current" line, then seat, player, chosen, any
 * candidate and parts lines, with a "continuations" line after each action that was played on.
 * parse_computer_turn has a TurnReader take the lines in that same order, splitting each one into
 * words with Words and checking every figure against its range. It stops at the first line that
 * does not fit, with an error that names the line.
 */
#include "ai/explained_step_file.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "state/escaped_text.h"
#include "state/numbers.h"

namespace zarnith {

namespace {

constexpr std::string_view kFinished = "finished";
constexpr std::string_view kCurrent = "current";
// Far more than any turn takes, or any of its steps weighs.
constexpr std::size_t kMostSteps = 10'000;
constexpr std::size_t kMostCandidates = 10'000;

// --- Writing

// A score written so that it reads back to the very same number.
void add_number(std::string& out, double value) {
  char buf[32];
  // With no format given, to_chars writes the shortest digits that read back to the same double,
  // and 32 characters hold any of them. Nothing ends the digits but r.ptr, so the append goes up
  // to it.
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  out += ' ';
  out.append(buf, r.ptr);
}
void add_number(std::string& out, long long value) {
  out += ' ';
  // Every figure is preceded by one blank, so each reads back as a single word.
  out += std::to_string(value);
}
void add_yes(std::string& out, bool value) { out += value ? " yes" : " no"; }

std::string action_line(std::string_view key, const ExplainedAction& a) {
  std::string line(key);
  // Kind, index and option go first as plain integers and the score after them. The escaped text
  // comes last because it may hold blanks, and Words::text takes whatever is left of the line.
  add_number(line, static_cast<long long>(a.action.kind));
  add_number(line, static_cast<long long>(a.action.index));
  add_number(line, static_cast<long long>(a.action.option));
  add_number(line, a.score);
  line += ' ';
  line += escape_text(a.text);
  return line;
}

// An action line, and for an Expert action the continuations it was played
// on in a line of their own, which an action of another level never has.
void write_action(std::vector<std::string>& out, std::string_view key, const ExplainedAction& a) {
  out.push_back(action_line(key, a));
  // The reader accepts only 1 or more continuations, so an action with none writes no line and
  // reads back with the default of zero.
  if (a.continuations <= 0) return;
  std::string line = "continuations";
  add_number(line, static_cast<long long>(a.continuations));
  add_number(line, a.won);
  out.push_back(std::move(line));
}

void write_step(std::vector<std::string>& out, std::string_view which, const ExplainedStep& s) {
  out.push_back("step " + std::string(which));
  std::string seat = "seat";
  // The order of the fields here must match what seat_line reads: seat, level name, searched,
  // rule, forced, nodes, bound_reached, card, parts_known.
  add_number(seat, static_cast<long long>(s.seat));
  seat += ' ';
  seat += level_name(s.level);
  add_yes(seat, s.searched);
  add_number(seat, static_cast<long long>(s.rule));
  add_number(seat, static_cast<long long>(s.forced));
  seat += ' ';
  // The node count is an unsigned 64-bit value. It is written unconverted and read back by
  // Words::count, so a count past long long's range stays exact.
  seat += std::to_string(s.nodes);
  add_yes(seat, s.bound_reached);
  add_number(seat, static_cast<long long>(s.card));
  add_yes(seat, s.parts_known);
  out.push_back(std::move(seat));
  out.push_back("player " + escape_text(s.player));
  write_action(out, "chosen", s.chosen);
  for (const ExplainedAction& c : s.candidates) write_action(out, "candidate", c);
  const EvaluationFigures& p = s.parts;
  std::string parts = "parts";
  // This order must match TurnReader::parts: four doubles, then owned, honor and pressure, then
  // endgame and hard, pool, turns_left and honor_per_turn.
  for (double v : {p.deck_count, p.density_power, p.density_runes, p.score}) add_number(parts, v);
  for (int v : {p.owned, p.honor, p.pressure}) add_number(parts, static_cast<long long>(v));
  add_yes(parts, p.endgame);
  add_yes(parts, p.hard);
  add_number(parts, static_cast<long long>(p.pool));
  add_number(parts, p.turns_left);
  add_number(parts, p.honor_per_turn);
  out.push_back(std::move(parts));
}

// --- Reading

// The words of one line, read left to right; the last may be a text that
// holds blanks of its own.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  // Splits at the first blank. An empty word fails, so a doubled or trailing blank counts as
  // damage: "3  4" yields "3", leaves " 4", and the next word is empty.
  bool word(std::string_view& w) {
    if (rest_.empty()) return false;
    const std::size_t blank = rest_.find(' ');
    w = rest_.substr(0, blank);
    rest_ = blank == std::string_view::npos ? std::string_view{} : rest_.substr(blank + 1);
    return !w.empty();
  }
  template <typename Int>
  bool integer(long lo, long hi, Int& v) {
    std::string_view w;
    if (!word(w)) return false;
    const std::optional<long> n = parse_integer(w);
    if (!n || *n < lo || *n > hi) return false;
    v = static_cast<Int>(*n);
    return true;
  }
  bool count(std::uint64_t& v) {
    std::string_view w;
    if (!word(w)) return false;
    // The whole word must be used: a trailing character or a minus sign fails.
    const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
  }
  bool number(double& v) {
    std::string_view w;
    if (!word(w)) return false;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    // from_chars reads exactly what to_chars wrote, so a score comes back as the same double.
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
  }
  bool yes(bool& v) {
    std::string_view w;
    if (!word(w) || (w != "yes" && w != "no")) return false;
    v = w == "yes";
    return true;
  }
  bool text(std::string& out) {
    // The rest of the line is used up even when unescaping fails, so a text can only stand last.
    std::optional<std::string> t = unescape_text(rest_);
    rest_ = {};
    if (!t) return false;
    out = std::move(*t);
    return true;
  }
  bool done() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

class TurnReader {
 public:
  TurnReader(const std::vector<std::string>& lines, int first_line)
      : lines_(lines), first_line_(first_line) {}

  // Finished and current steps may come in any order and go to separate lists. With no lines at
  // all, the result is an empty turn and success.
  bool read(KeptComputerTurn& out) {
    while (next_ < lines_.size()) {
      std::string_view which;
      if (!key_line("step", which)) return false;
      if (which != kFinished && which != kCurrent) {
        return damaged("should say \"step finished\" or \"step current\"");
      }
      std::vector<ExplainedStep>& steps = which == kFinished ? out.finished : out.current;
      if (steps.size() >= kMostSteps) return damaged("holds one step too many");
      steps.emplace_back();
      if (!step(steps.back())) return false;
    }
    return true;
  }
  const std::string& error() const { return error_; }

 private:
  bool damaged(std::string_view what) {
    error_ = "is damaged: line " + std::to_string(first_line_ + static_cast<int>(next_) - 1) + " " +
             std::string(what);
    return false;
  }
  // The rest of the next line, which must begin with `key`.
  bool key_line(std::string_view key, std::string_view& rest) {
    if (next_ >= lines_.size()) {
      error_ = "is damaged: the computer's turn ends before \"" + std::string(key) + "\"";
      return false;
    }
    const std::string_view line = lines_[next_++];
    // The key must be followed by a blank, so "seats 1" does not pass for "seat", and a bare
    // "seat" with nothing after it is damaged.
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') {
      return damaged("should begin with \"" + std::string(key) + "\"");
    }
    rest = line.substr(key.size() + 1);
    return true;
  }
  bool next_is(std::string_view key) const {
    // Looks at the next line without using it up. This is how optional lines are read: any number
    // of candidates, and at most one continuations line after an action.
    return next_ < lines_.size() &&
           std::string_view(lines_[next_]).starts_with(std::string(key) + " ");
  }

  bool step(ExplainedStep& s) {
    std::string_view rest;
    if (!key_line("seat", rest) || !seat_line(rest, s)) return false;
    if (!key_line("player", rest)) return false;
    Words player(rest);
    if (!player.text(s.player)) return damaged("holds a backslash that stands for nothing");
    if (!key_line("chosen", rest) || !action(rest, s.chosen) || !continuations(s.chosen)) {
      return false;
    }
    while (next_is("candidate")) {
      if (s.candidates.size() >= kMostCandidates) return damaged("holds one action too many");
      s.candidates.emplace_back();
      if (!key_line("candidate", rest) || !action(rest, s.candidates.back()) ||
          !continuations(s.candidates.back())) {
        return false;
      }
    }
    return key_line("parts", rest) && parts(rest, s.parts);
  }

  bool seat_line(std::string_view rest, ExplainedStep& s) {
    Words w(rest);
    std::string_view level;
    // Fields are stored as they are read, so s may be half filled when this fails. Only
    // parse_computer_turn's local turn ever sees that.
    const bool ok = w.integer(0, kMaxPlayers - 1, s.seat) && w.word(level) &&
                    level_from_name(level).has_value() && w.yes(s.searched) &&
                    w.integer(0, static_cast<long>(PlainRule::nothing_left), s.rule) &&
                    w.integer(0, static_cast<long>(ForcedReason::hourglass), s.forced) &&
                    w.count(s.nodes) && w.yes(s.bound_reached) &&
                    w.integer(kNoCard, kCardCount - 1, s.card) && w.yes(s.parts_known) && w.done();
    if (!ok) return damaged("does not describe a computer's step");
    // The name was already checked by the condition above, so dereferencing is sound.
    s.level = *level_from_name(level);
    return true;
  }

  // The continuations line an Expert action may have after it.
  bool continuations(ExplainedAction& a) {
    if (!next_is("continuations")) return true;
    std::string_view rest;
    // Its result can be ignored: next_is has just shown that the line starts with the key.
    key_line("continuations", rest);
    Words w(rest);
    // won may have a fraction, because shared wins count a half or a third, but it must lie
    // between 0 and the number played.
    if (!(w.integer(1, 1'000'000, a.continuations) && w.number(a.won) && w.done()) || a.won < 0 ||
        a.won > a.continuations) {
      return damaged("does not give how many continuations were played and won");
    }
    return true;
  }

  bool action(std::string_view rest, ExplainedAction& a) {
    Words w(rest);
    const bool ok = w.integer(0, static_cast<long>(ActionKind::end), a.action.kind) &&
                    w.integer(-1, kPileCapacity, a.action.index) &&
                    w.integer(-1, kPileCapacity, a.action.option) && w.number(a.score);
    if (!ok) return damaged("does not describe an action and its score");
    if (!w.text(a.text)) return damaged("holds a backslash that stands for nothing");
    return true;
  }

  bool parts(std::string_view rest, EvaluationFigures& p) {
    Words w(rest);
    const bool ok =
        w.number(p.deck_count) && w.number(p.density_power) && w.number(p.density_runes) &&
        w.number(p.score) && w.integer(-1'000'000, 1'000'000, p.owned) &&
        w.integer(-1'000'000, 1'000'000, p.honor) && w.integer(-1'000'000, 1'000'000, p.pressure) &&
        w.yes(p.endgame) && w.yes(p.hard) && w.integer(-1'000'000, 1'000'000, p.pool) &&
        w.number(p.turns_left) && w.number(p.honor_per_turn) && w.done();
    if (!ok) return damaged("does not hold the parts of a position");
    return true;
  }

  const std::vector<std::string>& lines_;
  int first_line_;
  std::size_t next_ = 0;
  std::string error_;
};

}  // namespace

std::vector<std::string> computer_turn_lines(const std::vector<ExplainedStep>& finished,
                                             const std::vector<ExplainedStep>& current) {
  std::vector<std::string> lines;
  for (const ExplainedStep& s : finished) write_step(lines, kFinished, s);
  for (const ExplainedStep& s : current) write_step(lines, kCurrent, s);
  return lines;
}

bool parse_computer_turn(const std::vector<std::string>& lines, int first_line,
                         KeptComputerTurn& out, std::string& why) {
  TurnReader reader(lines, first_line);
  // The turn is read into a local and moved out only on success, so on failure out keeps what it
  // held and why gets the reader's error.
  KeptComputerTurn turn;
  if (!reader.read(turn)) {
    why = reader.error();
    return false;
  }
  out = std::move(turn);
  return true;
}

}  // namespace zarnith
