/*
 * Runs the simulator on the arguments after the program's name, with the standard streams and
 * large-page memory; run_sim's result is the exit status.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/large_page_memory.h"
#include "sim/sim.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // True only when standard error is a terminal.
  return zarnith::sim::run_sim(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1,
                               zarnith::platform::large_page_memory());
}
