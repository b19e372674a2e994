// zarnith-sim as a function, so that tests can run its commands in-process.
#pragma once

#include <memory_resource>
#include <ostream>
#include <string>
#include <vector>

namespace zarnith::sim {

// Exit codes.
inline constexpr int kOk = 0;
inline constexpr int kUnfinished = 1;  // a game or a turn did not come to its end
inline constexpr int kBadInput = 2;    // usage errors, and files that cannot be read or written
inline constexpr int kFailure = 3;     // anything else that went wrong

// Runs the command in `args` (the arguments after the program name). Results
// go to `out`, messages to `err`; the progress bar is drawn on `err` only
// when `err_is_terminal`.
// The searches keep their tables in `memory`.
int run_sim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            bool err_is_terminal = false,
            std::pmr::memory_resource* memory = std::pmr::get_default_resource());

}  // namespace zarnith::sim
