/*
 * Builds the texts of the game's message boxes from a Game and, for faults, an Event: the winners
 * and scores, the end-of-game help, a failed check, a turn file that could not be written, the
 * last-turn label and a computer turn cut short. Lines inside one message are separated by
 * carriage returns, and end_of_game_text reuses game_result_text.
 */
#include "engine/message_words.h"

#include <vector>

#include "engine/computer_turn.h"
#include "engine/display.h"
#include "engine/scoring.h"
#include "engine/turn_file.h"

namespace zarnith {

namespace {

// "Winner: A", or "Winners: " with the lowest seat first and the others
// after it from the highest seat down.
std::string winners_line(const Game& g, const std::vector<int>& winners) {
  if (winners.empty()) return {};
  if (winners.size() == 1) return join("Winner: ", g.player_names[winners[0]]);
  std::string line = join("Winners: ", g.player_names[winners[0]]);
  // Walks back from the last winner to index 1. With winners {0, 2, 3} and names A to D, this
  // gives "Winners: A and D and C". The list has at least two entries here, so i stops at 0
  // without wrapping.
  for (std::size_t i = winners.size() - 1; i >= 1; --i) {
    line += join(" and ", g.player_names[winners[i]]);
  }
  return line;
}

}  // namespace

std::string game_result_text(const Game& g) {
  const std::vector<int> totals = final_totals(g);
  // The leading return puts the first score on the line after the winners line.
  std::string scores = "\r";
  for (int s = 0; s < g.player_count; ++s) {
    const int total = totals[static_cast<std::size_t>(s)];
    const int points = g.honor_points[s];
    // The card share is what remains of the total after the honor points. A total of 30 with 12
    // points reads "(12 from points, 18 from cards)".
    scores += join(g.player_names[s], ": ", total, " (", points, " from points, ", total - points,
                   " from cards)\r");
  }
  return winners_line(g, winning_seats(totals)) + scores;
}

std::string end_of_game_text(const Game& g) {
  return join(game_result_text(g), "\r\r",
              "You can click on a player's deck, hand, or discard pile to see the "
              "contents of those zones.  Hit 'N' to start a new game.");
}

std::string fault_text(const Event& e) {
  switch (e.fault) {
    case Fault::missing_card:
      return join("Adding -1 ", e.number);
    case Fault::bad_depth:
      return "bad depth in pick_action";
    case Fault::none:
      break;
  }
  // Fault::none gives an empty text.
  return {};
}

std::string turn_not_saved_text(const Game& g) {
  const std::filesystem::path path = g.data_dir / kTurnFileName;
  return join("Cannot save the turn: ", path.string(), " could not be written (", g.turn_file_why,
              "), so Redo Turn cannot restart this turn. The game goes on.");
}

std::string last_turn_text(const Game& g) {
  return join(g.player_names[g.last_turn_player], " will have the last turn.");
}

std::string turn_cut_short_text(const Game& g, int seat) {
  return join(g.player_names[seat], "'s turn did not come to its end in ", kComputerTurnSteps,
              " steps, so it stops where it began.");
}

}  // namespace zarnith
