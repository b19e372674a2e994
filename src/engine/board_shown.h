// What the board shows that the game's state does not hold: the prompt, the
// Done button, the computer's activity area, Continue, the end of the game
// and the pile viewer. A kept game and an undo put it back as it was, so the
// person finds the board exactly as he left it.
#pragma once

#include <string>
#include <vector>

#include "cards/card_table.h"

namespace zarnith {

struct Game;

// A card in the computer's activity area.
struct ActivityEntry {
  CardId card;
  bool marked;  // drawn shifted: a construct used, a card taken for free
  friend bool operator==(const ActivityEntry&, const ActivityEntry&) = default;
};

// The player piles the pile viewer can show.
enum class PileKind { hand, deck, discard, constructs };

struct BoardShown {
  // A hidden prompt or button keeps its last text, as the controls do.
  bool prompt_visible = false;
  std::string prompt;
  bool done_visible = false;
  std::string done_caption;
  // The center row, the stock and the stock counters.
  bool piles_visible = true;
  // The activity area is open exactly while a computer turn is shown in it.
  bool activity_open = false;
  std::vector<ActivityEntry> ai_played, ai_bought, ai_defeated;
  bool continue_visible = false;
  bool end_game_visible = false;
  std::string end_game_text;
  // The viewer is filled again from the pile as it is now.
  bool viewer_visible = false;
  PileKind viewer_kind = PileKind::discard;
  int viewer_seat = 0;
  std::string viewer_title;

  friend bool operator==(const BoardShown&, const BoardShown&) = default;
};

// Puts the board back as `shown` describes it, and draws everything the
// game's state decides (the seat rows, the last-turn label, the pool's
// alarm, the center row and the stock) from the game. The log is left to
// the caller.
void show_again(Game& g, const BoardShown& shown);

}  // namespace zarnith
