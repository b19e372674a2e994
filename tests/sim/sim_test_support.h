// Running zarnith-sim's commands in-process, and a scratch folder per test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/sim.h"

namespace zarnith::sim::test {

// The exit code from run_sim and the text it wrote to each stream.
struct SimRun {
  int code;
  std::string out, err;
};

// Runs the command in-process, with string streams standing in for stdout and stderr, so no child
// process is started.
inline SimRun sim(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = run_sim(args, out, err);
  return {code, out.str(), err.str()};
}

// Binary mode keeps CR LF bytes as they are on disk; a missing file yields an empty string.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// getline drops each '\n', so text ending in a newline gives no empty last line; a '\r' before it
// is kept.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A fresh, empty folder that is removed with the object.
class ScratchFolder {
 public:
  // The process id plus a per-process counter keeps names apart across concurrent test processes
  // and within one; remove_all first clears anything left under the same name.
  ScratchFolder() {
    static int count = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("zarnith-sim-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // The error_code overload keeps the destructor from throwing when removal fails.
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // Copies are refused because each copy's destructor would remove the same folder.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zarnith::sim::test
