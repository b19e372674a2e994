/*
 * Checks the command-line parser and the entry point built on it. A table of refused command lines
 * must each fail in parse_options with a given fragment of its error, and must make run_sim return
 * kBadInput with nothing on standard output and the error plus the usage text on standard error.
 * The tests that follow check what play gets by default, both spellings of an option, that values
 * are taken literally, the options of turn and deal, the search bound, the honor pool for each
 * player count, and that asking for help prints the usage and succeeds.
 */
#include "sim/options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/sim.h"

namespace zarnith::sim {
namespace {

// One refused command line and a fragment that its error message must contain.
struct BadArgs {
  // The words after the program name, with no program name in front.
  std::vector<std::string> args;
  // A substring, not the whole message, so wording around it may change without breaking the
  // table.
  std::string says;
};

// The command line itself, not its bytes, names each case wherever the test
// is listed.
void PrintTo(const BadArgs& c, std::ostream* out) {
  *out << "zarnith-sim";
  // Arguments are joined by single spaces with no quoting, so a name holding a space or control
  // character prints as it stands.
  for (const std::string& arg : c.args) *out << ' ' << arg;
}

// Holds no state of its own; each instance runs the one test below on one row of the table.
class RefusedOptions : public testing::TestWithParam<BadArgs> {};

TEST_P(RefusedOptions, SayWhatIsWrongAndExitWithUsage) {
  const BadArgs& c = GetParam();
  Options options;
  std::string error;
  // The parser alone reports only through the error string, so the message is checked here before
  // run_sim, which also prints the usage.
  EXPECT_FALSE(parse_options(c.args, options, error));
  EXPECT_NE(error.find(c.says), std::string::npos) << "error: " << error;

  std::ostringstream out, err;
  // The same line run end to end must be refused as well, and must print no part of any result.
  EXPECT_EQ(run_sim(c.args, out, err), kBadInput);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find(c.says), std::string::npos);
  EXPECT_NE(err.str().find("usage:"), std::string::npos);
}

// Numbers must be plain decimal digits: "+3", "0x3", "2.5", "1e3" and "-3" are all refused. The
// seed 18446744073709551616 is 2^64, one past what a 64-bit unsigned value holds, while
// 18446744073709551615 is accepted further down. "--" is not taken as the end of the options. An
// option followed by a word beginning with '-' is treated as having no value, as in --turn-files
// --json. turn takes one --level, while play takes --levels with one level per seat.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedOptions,
    testing::Values(
        BadArgs{{}, "no command"}, BadArgs{{"fly"}, "unknown command \"fly\""},
        BadArgs{{"play", "--bogus"}, "unknown option --bogus"},
        BadArgs{{"play", "extra"}, "unexpected argument extra"},
        BadArgs{{"play", "--players", "5"}, "--players must be a whole number from 2 to 4"},
        BadArgs{{"play", "--players", "1"}, "--players must be"},
        BadArgs{{"play", "--games", "0"}, "--games must be a whole number from 1"},
        BadArgs{{"play", "--games", "ten"}, "(got \"ten\")"},
        BadArgs{{"play", "--games", "-3"}, "--games must be"},
        BadArgs{{"play", "--games", "2.5"}, "--games must be"},
        BadArgs{{"play", "--games", "+3"}, "--games must be"},
        BadArgs{{"play", "--games", "0x3"}, "--games must be"},
        BadArgs{{"play", "--seed", "1e3"}, "--seed must be"},
        BadArgs{{"play", "--games", "1", "2"}, "unexpected argument 2 for play"},
        BadArgs{{"play", "play"}, "unexpected argument play for play"},
        BadArgs{{"--games", "3"}, "unknown command \"--games\""},
        BadArgs{{"bench", "extra"}, "unexpected argument extra for bench"},
        BadArgs{{"bench", "--positions"}, "--positions needs a value"},
        BadArgs{{"merge", "-x", "a.json"}, "unknown option -x for merge"},
        BadArgs{{"merge", "a.json", "--games", "3"}, "unknown option --games for merge"},
        BadArgs{{"play", "--levels="}, "--levels needs a value"},
        BadArgs{{"play", "--json", "--json"}, "--json is given twice"},
        BadArgs{{"play", "--log=no"}, "--log takes no value"},
        BadArgs{{"play", "--", "--games"}, "unknown option --games for play"},
        BadArgs{{"merge", "--", "a.json"}, "unknown option -- for merge"},
        BadArgs{{"play", "--games"}, "--games needs a value"},
        BadArgs{{"play", "--games="}, "--games needs a value"},
        BadArgs{{"play", "--turn-files", "--json"}, "--turn-files needs a value"},
        BadArgs{{"play", "--jobs", "0"}, "--jobs must be"},
        BadArgs{{"play", "--honor", "0"}, "--honor must be a whole number from 1 to 32767"},
        BadArgs{{"play", "--honor", "32768"}, "--honor must be"},
        BadArgs{{"play", "--seed", "18446744073709551616"}, "--seed must be"},
        BadArgs{{"play", "--seed", "-1"}, "--seed must be"},
        BadArgs{{"play", "--names", "A,,C"}, "--names has an empty name"},
        BadArgs{{"play", "--names", "A,B,C,D,E"}, "at most four names"},
        BadArgs{{"play", "--names", "A\nB"}, "control character"},
        BadArgs{{"play", "--names", "A,B\x7f"},
                "--names has a name with a control character (got \"A,B\\x7f\")"},
        BadArgs{{"turn", "--players", "2", "--turn-file", "x", "--names", "\x7f"},
                "--names has a name with a control character"},
        BadArgs{{"play", "--levels", "easy,medium"}, "--levels takes easy, normal, hard or expert"},
        BadArgs{{"play", "--levels", "hard,"}, "--levels takes easy, normal, hard or expert"},
        BadArgs{{"play", "--levels", "hard,hard,hard,hard,hard"}, "at most four levels"},
        BadArgs{{"play", "--players", "2", "--levels", "hard,normal,easy"},
                "--levels gives 3 levels for 2 players"},
        BadArgs{{"turn", "--players", "2", "--turn-file", "x", "--levels", "hard"},
                "unknown option --levels for turn"},
        BadArgs{{"turn", "--players", "2", "--turn-file", "x", "--level", "master"},
                "--level takes easy, normal, hard or expert"},
        BadArgs{{"play", "--level", "hard"}, "unknown option --level for play"},
        BadArgs{{"play", "--log=yes"}, "--log takes no value"},
        BadArgs{{"play", "--games", "2", "--games", "3"}, "--games is given twice"},
        BadArgs{{"play", "--out", "x"}, "unknown option --out for play"},
        BadArgs{{"turn", "--players", "2"}, "turn needs --turn-file"},
        BadArgs{{"turn", "--turn-file", "x"}, "turn needs --players"},
        BadArgs{{"turn", "--players", "2", "--turn-file", "x", "--games", "3"},
                "unknown option --games for turn"},
        BadArgs{{"deal"}, "deal needs --players"},
        BadArgs{{"play", "--bound", "0"},
                "--bound must be a whole number from 1 to 1000000000000, or none"},
        BadArgs{{"play", "--bound", "lots"}, "--bound must be"},
        BadArgs{{"deal", "--players", "2", "--bound", "5"}, "unknown option --bound for deal"},
        BadArgs{{"deal", "--players", "2", "--names", "A"}, "unknown option --names for deal"}));

// With no options, play runs one game with four players. Honor, seed and turn_files stay unset,
// not filled in with values.
TEST(Options, PlayDefaults) {
  Options o;
  std::string error;
  ASSERT_TRUE(parse_options({"play"}, o, error)) << error;
  EXPECT_EQ(o.command, Command::play);
  EXPECT_EQ(o.games, 1);
  EXPECT_EQ(o.players, 4);
  EXPECT_FALSE(o.honor.has_value());
  EXPECT_FALSE(o.seed.has_value());
  EXPECT_EQ(o.jobs, 1);
  EXPECT_EQ(o.names, (std::array<std::string, 4>{"Blue", "Red", "Yellow", "Green"}));
  EXPECT_EQ(o.levels,
            (std::array<Level, 4>{Level::normal, Level::normal, Level::normal, Level::normal}));
  EXPECT_FALSE(o.log);
  EXPECT_FALSE(o.json);
  EXPECT_FALSE(o.turn_files.has_value());
}

TEST(Options, EveryPlayOptionInBothSpellings) {
  Options o;
  std::string error;
  // Both spellings are mixed on one line. The seed is the largest 64-bit unsigned value, so the
  // upper end of the range is accepted.
  ASSERT_TRUE(parse_options({"play", "--games=5", "--players", "3", "--honor=40", "--seed",
                             "18446744073709551615", "--jobs", "2", "--names", "Ann,Bo",
                             "--levels=hard,easy", "--log", "--json", "--turn-files", "out dir"},
                            o, error))
      << error;
  EXPECT_EQ(o.games, 5);
  EXPECT_EQ(o.players, 3);
  EXPECT_EQ(o.honor, 40);
  EXPECT_EQ(o.seed, 18446744073709551615ULL);
  EXPECT_EQ(o.jobs, 2);
  // Names not given keep their defaults.
  EXPECT_EQ(o.names, (std::array<std::string, 4>{"Ann", "Bo", "Yellow", "Green"}));
  // So do levels: Normal.
  EXPECT_EQ(o.levels,
            (std::array<Level, 4>{Level::hard, Level::easy, Level::normal, Level::normal}));
  EXPECT_TRUE(o.log);
  EXPECT_TRUE(o.json);
  EXPECT_EQ(o.turn_files, std::filesystem::path("out dir"));
}

// Values are read as written: a whole number in decimal digits, and a word
// that happens to be a command's name is a value or a file like any other.
TEST(Options, ValuesAreReadAsWritten) {
  Options o;
  std::string error;
  // "010" is read as decimal 10, not octal 8. Command names given as values stay plain names.
  ASSERT_TRUE(parse_options({"play", "--games", "010", "--names", "turn,merge"}, o, error))
      << error;
  EXPECT_EQ(o.games, 10);
  EXPECT_EQ(o.names[0], "turn");
  EXPECT_EQ(o.names[1], "merge");
  // A value that begins with '-' follows an equals sign.
  ASSERT_TRUE(parse_options({"play", "--names=-A,B", "--turn-files=-out"}, o, error)) << error;
  EXPECT_EQ(o.names[0], "-A");
  EXPECT_EQ(o.turn_files, std::filesystem::path("-out"));
  // After merge, every word that is not an option is an input path, even one spelled like a
  // command, and the order is kept.
  ASSERT_TRUE(parse_options({"merge", "play", "a.json", "deal"}, o, error)) << error;
  EXPECT_EQ(o.command, Command::merge);
  EXPECT_EQ(o.inputs, (std::vector<std::filesystem::path>{"play", "a.json", "deal"}));
}

TEST(Options, TurnAndDeal) {
  Options o;
  std::string error;
  // A seed of 0 still counts as given, because seed is an optional that holds a value rather than
  // using zero to mean unset.
  ASSERT_TRUE(parse_options(
      {"turn", "--players", "2", "--turn-file", "in.txt", "--out", "o.txt", "--seed", "0"}, o,
      error))
      << error;
  EXPECT_EQ(o.command, Command::turn);
  EXPECT_EQ(o.players, 2);
  EXPECT_EQ(o.turn_file, std::filesystem::path("in.txt"));
  EXPECT_EQ(o.out, std::filesystem::path("o.txt"));
  EXPECT_EQ(o.seed, 0u);

  // deal accepts --honor, and leaves out unset when --out is not given.
  ASSERT_TRUE(parse_options({"deal", "--players", "3", "--honor", "7"}, o, error)) << error;
  EXPECT_EQ(o.command, Command::deal);
  EXPECT_EQ(o.players, 3);
  EXPECT_EQ(o.honor, 7);
  EXPECT_FALSE(o.out.has_value());
}

// Each computer step is bounded unless the bound is lifted; the positions
// kept never pass the table's own limit.
TEST(Options, TheBoundIsChangedOrLifted) {
  Options o;
  std::string error;
  ASSERT_TRUE(parse_options({"play"}, o, error)) << error;
  // With no --bound, the bound is SearchBound{} unchanged.
  EXPECT_EQ(o.bound.visited, SearchBound{}.visited);
  ASSERT_TRUE(parse_options({"play", "--bound", "1000"}, o, error)) << error;
  // A bound of 1000 sets both fields to 1000. A bound of 900000000 below leaves kept at the
  // default, so kept takes the smaller of the value given and SearchBound{}.kept.
  EXPECT_EQ(o.bound.visited, 1000u);
  EXPECT_EQ(o.bound.kept, 1000u);
  Options big;
  ASSERT_TRUE(parse_options({"turn", "--players", "2", "--turn-file", "x", "--bound=900000000"},
                            big, error))
      << error;
  EXPECT_EQ(big.bound.visited, 900000000u);
  EXPECT_EQ(big.bound.kept, SearchBound{}.kept);
  Options none;
  ASSERT_TRUE(parse_options({"play", "--bound", "none"}, none, error)) << error;
  // "none" replaces both fields with those of SearchBound::none(), not only visited.
  EXPECT_EQ(none.bound.visited, SearchBound::none().visited);
  EXPECT_EQ(none.bound.kept, SearchBound::none().kept);
}

TEST(Options, HonorPoolFollowsThePlayerCount) {
  // The pool grows by 15 for each extra player: 60, 75, 90.
  EXPECT_EQ(default_honor(2), 60);
  EXPECT_EQ(default_honor(3), 75);
  EXPECT_EQ(default_honor(4), 90);
}

TEST(Options, HelpPrintsUsageAndSucceeds) {
  // Help is honored wherever it appears, even after a value that would be refused, such as
  // --players 9. The usage then goes to standard output with an exit code of kOk.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"help"},
                                               {"play", "--games", "3", "-h"},
                                               {"merge", "a.json", "--help"},
                                               {"turn", "--players", "9", "-h"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(run_sim(args, out, err), kOk);
    // The output is compared with usage() exactly, so help prints nothing before or after the
    // usage text.
    EXPECT_EQ(out.str(), usage());
    EXPECT_EQ(err.str(), "");
  }
}

}  // namespace
}  // namespace zarnith::sim
