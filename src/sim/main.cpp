#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "platform/large_page_memory.h"
#include "sim/sim.h"

int main(int argc, char** argv) {
  zarnith::platform::use_large_page_memory();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return zarnith::sim::run_sim(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
