/*
 * Turns one engine event into the game log's English lines. log_lines picks the wording by event
 * type, takes the acting seat's name through name_at and the card's name from its id, and hands
 * banishes and card effects to helpers that also choose the indentation. Lines are appended to the
 * caller's vector, so the caller owns the log and its order.
 */
#include "engine/log_words.h"

namespace zarnith {

namespace {

// Effect lines are indented with two spaces, so they read as steps of the card logged just before
// them.
std::string_view effect_line(EventEffect effect) {
  switch (effect) {
    case EventEffect::rod_power:
      return "  Rod adds 1 Power.";
    case EventEffect::rod_honor:
      return "  Rod converts 4 Runes into 3 Honor.";
    case EventEffect::acolyte_power:
      return "  Add 1 Power";
    case EventEffect::acolyte_rune:
      return "  Add 1 Rune";
    case EventEffect::extra_card:
      return "  An extra card is drawn.";
    case EventEffect::sky_runner:
      return "  Sky Runner puts it directly into play.";
    case EventEffect::thistlebloom:
      return "  Thistlebloom generates 1 Honor.";
    case EventEffect::tunnelbot:
      return "  Tunnelbot draws a card.";
    case EventEffect::gloomfang:
      return "  Gloomfang generates 1 Honor.";
    case EventEffect::none:
      break;
  }
  // EventEffect::none lands here and yields an empty view.
  return {};
}

// A banish the card's own owner chooses from a pile of theirs is told
// indented, as a step of the card that asked for it; one from the center row
// stands as an action of its own.
std::string banish_line(const std::string& who, std::string_view what, EventZone from) {
  switch (from) {
    case EventZone::hand:
      return "  " + who + " banishes " + std::string(what) + " from the hand.";
    case EventZone::discard:
      return "  " + who + " banishes " + std::string(what) + " from the discard.";
    case EventZone::center:
    case EventZone::none:
      break;
  }
  // Center and none share the unindented form, so a banish with no zone is told as a center
  // banish.
  return who + " banishes " + std::string(what) + " from the center";
}

const std::string& name_at(const PerSeat<std::string>& names, int seat) {
  // The name is returned by reference, so the fallback must outlive the call. Any seat outside 0
  // to kSeatRows - 1, such as a negative one, gets this empty name instead of indexing past the
  // array.
  static const std::string nobody;
  if (seat < 0 || seat >= kSeatRows) return nobody;
  return names[seat];
}

}  // namespace

void log_lines(const Event& e, const PerSeat<std::string>& names, std::vector<std::string>& lines) {
  const std::string& who = name_at(names, e.seat);
  // An event with no card (kNoCard) gets an empty card name, so lines that name a card still
  // build, only without the name.
  const std::string what = e.card == kNoCard ? std::string() : std::string(card(e.card).name);
  switch (e.type) {
    case EventType::played:
      lines.push_back(who + " plays " + what);
      break;
    case EventType::used:
      lines.push_back(who + " uses " + what);
      break;
    case EventType::acquired:
      lines.push_back(who + " acquires " + what);
      break;
    case EventType::defeated:
      lines.push_back(who + " defeats " + what);
      break;
    case EventType::banished:
      lines.push_back(banish_line(who, what, e.zone));
      break;
    case EventType::discarded:
      lines.push_back(who + " discards " + what);
      break;
    case EventType::gave_up:
      lines.push_back(who + " puts " + what + " into their discard pile.");
      break;
    case EventType::copied:
      lines.push_back(who + " copies " + what);
      break;
    case EventType::stole:
      // The victim's name also goes through name_at, so an out-of-range e.other prints as an empty
      // name.
      lines.push_back(who + " steals " + what + " from " + name_at(names, e.other));
      break;
    case EventType::effect:
      lines.emplace_back(effect_line(e.effect));
      break;
    case EventType::turn_ended:
      lines.push_back(who + " is done.");
      // A divider closes each finished turn in the log.
      lines.emplace_back("--------------------");
      break;
    case EventType::extra_turn:
      lines.push_back(who + " takes an extra turn");
      break;
    // These events change no line in the log and fall through to the end.
    case EventType::shuffled:
    case EventType::moved:
    case EventType::dealt:
    case EventType::refilled:
    case EventType::turn_began:
    case EventType::asked:
    case EventType::answered:
    case EventType::resumed:
    case EventType::waiting:
    case EventType::cut_short:
    case EventType::pool_emptied:
    case EventType::turn_not_saved:
    case EventType::fault:
    case EventType::game_ended:
      break;
  }
}

}  // namespace zarnith
