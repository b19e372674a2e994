// The account of the computer's turn as game.txt keeps it, so that Why?
// still explains the last computer turn after the program is closed and
// started again. Every step is kept whole, as it was told: names, scores
// and parts come back exactly, and nothing is worked out again.
#pragma once

#include <string>
#include <vector>

#include "ai/explained_step.h"

namespace zarnith {

// The last computer turn that came to its end, and the one under way.
struct KeptComputerTurn {
  std::vector<ExplainedStep> finished, current;
};

// One "key value" line each, none breaking a line.
std::vector<std::string> computer_turn_lines(const std::vector<ExplainedStep>& finished,
                                             const std::vector<ExplainedStep>& current);

// Reads the lines back; they start on line `first_line` of their file. On
// failure returns false and says why in words that follow the file's name
// ("is damaged: line 90 ..."); `out` is then left as it was.
bool parse_computer_turn(const std::vector<std::string>& lines, int first_line,
                         KeptComputerTurn& out, std::string& why);

}  // namespace zarnith
