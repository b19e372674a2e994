#include "state/turn_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "state/invariants.h"
#include "state/numbers.h"
#include "state/record.h"
#include "state/text_files.h"
#include "state/text_lines.h"
#include "state/turn_values.h"

namespace zarnith {

namespace {

using Value = std::int16_t;

constexpr std::string_view kBlanks = " \t";
constexpr int kLowest = std::numeric_limits<Value>::min();
constexpr int kHighest = std::numeric_limits<Value>::max();

// Our own join: the state layer stands below the board's text helpers.
void add(std::string& s, std::string_view part) { s += part; }
void add(std::string& s, int number) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, number);
  s.append(buf, r.ptr);
}
template <typename... Parts>
std::string text_of(const Parts&... parts) {
  std::string s;
  (add(s, parts), ...);
  return s;
}

// A value the way the file has always been written: a blank where a minus
// would go, the digits, one blank after.
void write_value(std::string& out, int value) {
  if (value >= 0) out += ' ';
  add(out, value);
  out += " \r\n";
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(kBlanks) == std::string_view::npos;
}

// Walks the file value by value, checking each against what belongs there.
// Every error reads after the file's name: "save.txt is short: ...".
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : lines_(text) {}

  bool value(std::string_view what, int lo, int hi, int& v) {
    std::string_view line;
    if (!lines_.next(line)) return fail(text_of("is short: it ends before ", what));
    const std::optional<long> parsed = parse_integer(line);
    if (!parsed)
      return fail(text_of("is damaged: line ", line_number(), " does not hold a number"));
    if (*parsed < kLowest || *parsed > kHighest) {
      return fail(text_of("is damaged: line ", line_number(), " holds a number out of range"));
    }
    v = static_cast<int>(*parsed);
    if (v < lo || v > hi) {
      return fail(text_of("is damaged: line ", line_number(), " holds ", v, ", but ", what, " ",
                          allowed_range(lo, hi)));
    }
    values_.push_back(static_cast<Value>(v));
    return true;
  }

  // The value just read is in range but breaks a rule of its own.
  bool require(bool ok, int v, std::string_view rule) {
    return ok || fail(text_of("is damaged: line ", line_number(), " holds ", v, ", but ", rule));
  }

  // Blank lines at the very end are tolerated; a value is not.
  bool at_end() {
    std::string_view line;
    while (lines_.next(line)) {
      if (!is_blank(line)) {
        return fail(text_of("goes on after the end of the record (line ", line_number(), ")"));
      }
    }
    return true;
  }

  // A card the game holds somewhere: a pile or a center-row slot.
  void count(int id) { ++counts_[static_cast<std::size_t>(id)]; }
  int count_of(CardId id) const { return counts_[static_cast<std::size_t>(id)]; }

  std::vector<Value>& values() { return values_; }
  const std::string& error() const { return error_; }

  bool fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

 private:
  int line_number() const { return lines_.number(); }

  TextLines lines_;
  std::vector<Value> values_;
  std::array<int, kCardCount> counts_{};
  std::string error_;
};

// Which cards a pile may hold besides being card ids: the game never puts
// a base card into the center deck, nor anything but a construct into play.
enum class Holds { any_card, center_cards, constructs };

bool fits(CardId id, Holds holds) {
  switch (holds) {
    case Holds::center_cards:
      return !card(id).is_base;
    case Holds::constructs:
      return card(id).is_construct();
    case Holds::any_card:
      break;
  }
  return true;
}

std::string_view rule_of(Holds holds) {
  return holds == Holds::constructs ? " must be a construct" : " cannot be a base card";
}

bool read_card(RecordReader& r, const std::string& card_in, Holds holds, int* read = nullptr) {
  int id = 0;
  if (!r.value(card_in, 0, kCardCount - 1, id) ||
      !r.require(fits(static_cast<CardId>(id), holds), id, card_in + std::string(rule_of(holds)))) {
    return false;
  }
  r.count(id);
  if (read != nullptr) *read = id;
  return true;
}

bool read_pile(RecordReader& r, const std::string& name, Holds holds = Holds::any_card) {
  int n = 0;
  if (!r.value(text_of("the length of ", name), 0, kPileCapacity, n)) return false;
  const std::string card_in = text_of("a card in ", name);
  for (int i = 0; i < n; ++i) {
    if (!read_card(r, card_in, holds)) return false;
  }
  int end = 0;
  return r.value(text_of("the end of ", name), kNoCard, kNoCard, end);
}

bool read_constructs(RecordReader& r, const std::string& name) {
  int n = 0;
  int v = 0;
  if (!r.value(text_of("the length of ", name), 0, kPileCapacity, n)) return false;
  const std::string card_in = text_of("a card in ", name);
  const std::string mark = text_of("the used mark of a card in ", name);
  int id = 0;
  for (int i = 0; i < n; ++i) {
    if (!read_card(r, card_in, Holds::constructs, &id) || !r.value(mark, 0, kMaxUsedMark, v)) {
      return false;
    }
    // A mark no game gives: a passive construct marked ready would be used
    // for nothing by a computer seat, step after step, for ever.
    const CardId built = static_cast<CardId>(id);
    if (!r.require(
            used_mark_fits(built, v), v,
            text_of("the used mark of ", card(built).name, " must be ", used_marks_of(built)))) {
      return false;
    }
  }
  return r.value(text_of("the end of ", name), kNoCard, kNoCard, v) &&
         r.value(text_of("the used mark beside the end of ", name), 0, kMaxUsedMark, v);
}

bool read_seat(RecordReader& r, int seat) {
  const std::string owner = text_of("seat ", seat, "'s ");
  int honor = 0;
  return read_pile(r, owner + "hand") && read_pile(r, owner + "deck") &&
         read_pile(r, owner + "discard pile") && read_pile(r, owner + "played cards") &&
         read_constructs(r, owner + "constructs") && r.value(owner + "Honor", 0, kHighest, honor);
}

bool read_center_row(RecordReader& r) {
  int id = 0;
  for (int slot = 0; slot < kStockRuneweaverSlot; ++slot) {
    const std::string what = text_of("center-row slot ", slot);
    if (!r.value(what, kNoCard, kCardCount - 1, id) ||
        !r.require(id == kNoCard || !card(static_cast<CardId>(id)).is_base, id,
                   what + " cannot hold a base card")) {
      return false;
    }
    if (id != kNoCard) r.count(id);
  }
  // The stock never changes during a game.
  const CardId stock[] = {cards::runeweaver, cards::shield_guard, cards::grave_imp};
  for (CardId expected : stock) {
    if (!r.value(text_of("the stock card ", card(expected).name), expected, expected, id)) {
      return false;
    }
  }
  return true;
}

bool read_turn_values(RecordReader& r) {
  int v = 0;
  for (const TurnValue& t : kTurnValues) {
    if (!r.value(t.name, t.low, t.high, v)) return false;
  }
  return true;
}

// Every card of the center deck is somewhere in the game, exactly once per
// copy; base cards are only bounded by their supply.
bool cards_add_up(RecordReader& r, int players, int runeweaver_stock, int guard_stock) {
  for (CardId id = 0; id < kCardCount; ++id) {
    const Card& c = card(id);
    const int most = card_supply(id, players, runeweaver_stock, guard_stock);
    const int have = r.count_of(id);
    if (!c.is_base && have != most) {
      return r.fail(
          text_of("is damaged: it holds ", c.name, " ", have, " times, but the game has ", most));
    }
    if (c.is_base && have > most) {
      return r.fail(text_of("is damaged: it holds ", c.name, " ", have,
                            " times, but there can be at most ", most));
    }
  }
  return true;
}

bool parse_for(std::string_view text, int players, TurnFile& out, std::string& error) {
  RecordReader r(text);
  int seat = 0;
  bool ok = r.value("the seat to play", 0, players - 1, seat);
  for (int s = 0; ok && s < players; ++s) ok = read_seat(r, s);
  ok = ok && read_center_row(r) && read_pile(r, "the banished pile") &&
       read_pile(r, "the center deck", Holds::center_cards) && read_turn_values(r) && r.at_end();
  // The two stock counts are the record's last two values.
  ok = ok && cards_add_up(r, players, r.values().end()[-2], r.values().end()[-1]);
  if (!ok) {
    error = r.error();
    return false;
  }
  out.player_count = players;
  out.current_player = seat;
  // The seat went first; the rest is the record.
  out.record.assign(r.values().begin() + 1, r.values().end());
  return true;
}

}  // namespace

std::string turn_file_text(const Game& g) {
  StateRecord record;
  const int length = save_state(g, record);
  std::string text;
  text.reserve(static_cast<std::size_t>(length + 1) * 6);
  write_value(text, g.current_player);
  for (int i = 0; i < length; ++i) write_value(text, record.values[static_cast<std::size_t>(i)]);
  return text;
}

bool parse_turn_file(std::string_view text, int player_count, TurnFile& out, std::string& error) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    error = "is empty";
    return false;
  }
  if (player_count < 1 || player_count > kSeatRows) {
    error = text_of("cannot be read for a game of ", player_count, " players");
    return false;
  }
  if (parse_for(text, player_count, out, error)) return true;
  // The commonest foreign file is one from a game with another number of
  // players: say so rather than point at a line.
  for (int other = kMinPlayers; other <= kMaxPlayers; ++other) {
    TurnFile ignored;
    std::string unused;
    if (other != player_count && parse_for(text, other, ignored, unused)) {
      error = text_of("was written for a game of ", other, " players, and this game has ",
                      player_count);
      return false;
    }
  }
  return false;
}

TurnFileRead read_turn_file(const std::filesystem::path& path, int player_count) {
  // A real turn file is a few kilobytes; anything far larger is not one, and
  // is not worth reading into memory to find that out.
  constexpr std::uintmax_t kLargestTurnFile = 1 << 20;
  TurnFileRead read;
  const TextFileRead file = read_text_file(path, kLargestTurnFile, "a turn file");
  read.unreadable = !file.ok;
  read.why = file.why;
  if (file.ok) read.ok = parse_turn_file(file.text, player_count, read.file, read.why);
  return read;
}

int load_turn_file(Game& g, const TurnFile& file) {
  g.current_player = static_cast<std::int16_t>(file.current_player);
  // The file holds no mode: the game keeps the one it is in.
  const StateRecord record{file.record, static_cast<int>(file.record.size()), g.action_mode};
  return restore_state(g, record);
}

}  // namespace zarnith
