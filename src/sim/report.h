// What `play` prints: a line per game and a summary as text, or the same as
// one JSON document. Both are written as the games come in, in game order.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "sim/games.h"
#include "sim/summary.h"

namespace zarnith::sim {

struct RunInfo {
  GameSetup setup;
  int games = 1;
  std::uint64_t seed = 0;
};

class Report {
 public:
  virtual ~Report() = default;
  virtual void begin(const RunInfo& run) = 0;
  // `index` counts from 0; the game's seed is the run's seed + index.
  virtual void game(int index, const GameResult& result) = 0;
  virtual void end(const Summary& summary) = 0;
};

class TextReport : public Report {
 public:
  explicit TextReport(std::ostream& out) : out_(out) {}
  void begin(const RunInfo& run) override;
  void game(int index, const GameResult& result) override;
  void end(const Summary& summary) override;

 private:
  std::string name(int seat) const;
  std::ostream& out_;
  RunInfo run_;
};

class JsonReport : public Report {
 public:
  explicit JsonReport(std::ostream& out) : out_(out) {}
  void begin(const RunInfo& run) override;
  void game(int index, const GameResult& result) override;
  void end(const Summary& summary) override;

 private:
  std::ostream& out_;
  RunInfo run_;
  bool first_game_ = true;
};

}  // namespace zarnith::sim
