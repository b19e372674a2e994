// The zarnith-sim program itself, run as other tools run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sim_test_support.h"

namespace zarnith::sim {
namespace {

// Runs an empty python3 program through the shell with both output streams discarded, and counts
// python3 as present only when the shell reports exit status zero.
bool have_python() { return std::system("python3 -c '' >/dev/null 2>&1") == 0; }

// The interface check lives beside the repository, in ../shared/checks.
std::filesystem::path contract_script() {
  // The environment variable wins and is returned as given, without checking that the file exists.
  if (const char* given = std::getenv("ZARNITH_SIM_CONTRACT")) return given;
  // The script is looked for in a sibling of the source folder: the parent of ZARNITH_SOURCE_DIR,
  // then shared/checks.
  const auto script = std::filesystem::path(ZARNITH_SOURCE_DIR).parent_path() / "shared" /
                      "checks" / "sim-contract";
  // An empty path tells the caller that nothing was found, and the test then skips.
  return std::filesystem::exists(script) ? script : std::filesystem::path();
}

// Runs the command through the shell and returns everything it wrote to stdout; status receives
// pclose's result, or -1 when popen fails, in which case the text is empty.
std::string output_of(const std::string& command, int& status) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return text;
  }
  char buffer[4096];
  // Appends chunks until fread returns zero, at end of output or on a read error.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  status = pclose(pipe);
  return text;
}

TEST(Program, KeepsItsInterface) {
  const std::filesystem::path script = contract_script();
  if (script.empty()) {
    GTEST_SKIP() << "Skipped: the simulator's interface check (shared/checks/sim-contract) is "
                    "kept outside the repository and was not found beside it. .ci/run runs it "
                    "when it is there; ZARNITH_SIM_CONTRACT=PATH points this test at it.";
  }
  if (!have_python()) GTEST_SKIP() << "python3 not found";
  int status = 0;
  // ZARNITH_SIM_PATH is a string literal joined at compile time to " 2>&1", so the script's error
  // output lands in the captured text and shows up in failure messages.
  const std::string said = output_of(script.string() + " " ZARNITH_SIM_PATH " 2>&1", status);
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find("all points hold"), std::string::npos) << said;
}

TEST(Program, JsonReadsBackWithAwkwardNames) {
  if (!have_python()) GTEST_SKIP() << "python3 not found";
  test::ScratchFolder folder;
  // A double quote, a backslash and a two-byte UTF-8 sequence; none has a comma, so the
  // comma-joined --names list splits back into exactly these three.
  const std::vector<std::string> names{"Say \"hi\"", "back\\slash", "Ren\xc3\xa9"};
  const std::string json = (folder / "run.json").string();
  const test::SimRun r = test::sim({"play", "--players", "3", "--seed", "2", "--json", "--log",
                                    "--names", names[0] + "," + names[1] + "," + names[2]});
  ASSERT_EQ(r.code, kOk) << r.err;
  test::write_file(json, r.out);

  int status = 0;
  // The names never pass through the shell, only the file path does; the script reads the file as
  // UTF-8, checks the first game, then prints the names one per line.
  const std::string said = output_of(
      "python3 -c 'import json, sys\n"
      "d = json.load(open(sys.argv[1], encoding=\"utf-8\"))\n"
      "g = d[\"games\"][0]\n"
      "assert len(g[\"log\"]) > 0 and g[\"finished\"] and len(g[\"totals\"]) == 3\n"
      "print(\"\\n\".join(d[\"names\"]))' " +
          json,
      status);
  ASSERT_EQ(status, 0) << said;
  EXPECT_EQ(test::lines_of(said), names);
}

}  // namespace
}  // namespace zarnith::sim
