#include "sim/report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace zarnith::sim {

namespace {

// Fixed decimals, with the zeros that say nothing trimmed: 6.50 -> 6.5, 7.00 -> 7.
std::string trimmed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text(buffer);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

std::string fixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

std::string fixed(const std::optional<double>& value, int decimals) {
  return value ? fixed(*value, decimals) : "-";
}

std::string json_value(const std::optional<double>& value) {
  return value ? json_number(*value) : "null";
}

template <typename T, typename Format>
std::string json_list(const std::vector<T>& values, Format format) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += format(values[i]);
  }
  return text + "]";
}

std::string json_ints(const std::vector<int>& values) {
  return json_list(values, [](int v) { return std::to_string(v); });
}

// The length of the UTF-8 sequence starting at text[i], or 0 when the bytes
// there are not one.
std::size_t utf8_length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned min = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  unsigned code = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string s = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const std::size_t length = utf8_length(text, i);
    if (length == 0) {
      s += "\\ufffd";
      ++i;
      continue;
    }
    if (length > 1) {
      s.append(text.substr(i, length));
      i += length;
      continue;
    }
    switch (c) {
      case '"':
        s += "\\\"";
        break;
      case '\\':
        s += "\\\\";
        break;
      case '\n':
        s += "\\n";
        break;
      case '\r':
        s += "\\r";
        break;
      case '\t':
        s += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(c));
          s += buffer;
        } else {
          s += c;
        }
    }
    ++i;
  }
  return s + "\"";
}

std::string json_number(double value) {
  // JSON has no infinities or NaN.
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) return "null";
  return std::string(buffer, end);
}

// --- text

std::string TextReport::name(int seat) const {
  return run_.setup.names[static_cast<std::size_t>(seat)];
}

void TextReport::begin(const RunInfo& run) {
  run_ = run;
  out_ << "zarnith-sim play: " << run.games << (run.games == 1 ? " game, " : " games, ")
       << run.setup.players << " players (";
  for (int seat = 0; seat < run.setup.players; ++seat) {
    out_ << (seat > 0 ? ", " : "") << name(seat);
  }
  out_ << "), honor " << run.setup.honor << ", seed " << run.seed << "\n";
  out_ << "levels: ";
  for (int seat = 0; seat < run.setup.players; ++seat) {
    out_ << (seat > 0 ? ", " : "") << name(seat) << " "
         << level_name(run.setup.levels[static_cast<std::size_t>(seat)]);
  }
  out_ << "\n";
}

void TextReport::game(int index, const GameResult& r) {
  if (run_.setup.keep_log) {
    out_ << "=== game " << index + 1 << " (seed " << r.seed << ") log\n";
    for (const std::string& line : r.log) out_ << line << "\n";
  }
  out_ << "game " << index + 1 << " (seed " << r.seed << "): ";
  if (!r.finished) {
    out_ << "unfinished, " << r.stopped;
  } else {
    out_ << (r.winners.size() == 1 ? "winner " : "winners ");
    for (std::size_t i = 0; i < r.winners.size(); ++i) {
      if (i > 0) out_ << (i + 1 == r.winners.size() ? " and " : ", ");
      out_ << name(r.winners[i]);
    }
  }
  for (std::size_t seat = 0; seat < r.totals.size(); ++seat) {
    out_ << (seat == 0 ? "; " : ", ") << name(static_cast<int>(seat)) << " " << r.totals[seat]
         << " (" << r.honor_points[seat] << " from points)";
  }
  out_ << "; " << r.turns << (r.turns == 1 ? " turn" : " turns") << "; first player "
       << name(r.first_player) << "\n";
}

void TextReport::end(const Summary& s) {
  const auto per_seat = [&](const std::vector<double>& values, int decimals) {
    std::string text;
    for (int seat = 0; seat < run_.setup.players; ++seat) {
      const auto k = static_cast<std::size_t>(seat);
      text += (seat > 0 ? ", " : "") + name(seat) + " " +
              (k < values.size() ? trimmed(values[k], decimals) : "-");
    }
    return text;
  };
  out_ << "summary: " << s.games << (s.games == 1 ? " game, " : " games, ") << s.finished
       << " finished\n";
  out_ << "wins: " << per_seat(s.wins, 2) << "\n";
  out_ << "mean totals: " << per_seat(s.mean_totals, 1) << "\n";
  out_ << "mean turns: " << fixed(s.mean_turns, 1) << "\n";
  out_ << "first player win rate: " << fixed(s.first_player_win_rate, 3) << "\n";
  out_ << "computer steps: " << s.steps << "; step latency ms: median "
       << fixed(s.step_ms_median, 4) << ", p99 " << fixed(s.step_ms_p99, 4) << ", max "
       << fixed(s.step_ms_max, 4) << "\n";
  out_ << "nodes searched: " << s.nodes << " ("
       << (s.nodes_per_second ? fixed(std::round(*s.nodes_per_second), 0) : "-")
       << " per second)\n";
  out_ << "wall time: " << fixed(s.wall_seconds, 2) << " s\n";
}

// --- JSON

void JsonReport::begin(const RunInfo& run) {
  run_ = run;
  std::vector<std::string> names(run.setup.names.begin(),
                                 run.setup.names.begin() + run.setup.players);
  std::vector<std::string_view> levels;
  for (int seat = 0; seat < run.setup.players; ++seat) {
    levels.push_back(level_name(run.setup.levels[static_cast<std::size_t>(seat)]));
  }
  out_ << "{\n  \"players\": " << run.setup.players << ",\n  \"honor\": " << run.setup.honor
       << ",\n  \"names\": " << json_list(names, json_string)
       << ",\n  \"levels\": " << json_list(levels, json_string) << ",\n  \"seed\": " << run.seed
       << ",\n  \"games\": [";
}

void JsonReport::game(int index, const GameResult& r) {
  out_ << (first_game_ ? "\n" : ",\n");
  first_game_ = false;
  out_ << "    {\"game\": " << index + 1 << ", \"seed\": " << r.seed
       << ", \"finished\": " << (r.finished ? "true" : "false");
  if (!r.finished) out_ << ", \"stopped\": " << json_string(r.stopped);
  out_ << ", \"winners\": " << json_ints(r.winners) << ", \"totals\": " << json_ints(r.totals)
       << ", \"honor_points\": " << json_ints(r.honor_points) << ", \"turns\": " << r.turns
       << ", \"first_player\": " << r.first_player << ", \"steps\": " << r.steps
       << ", \"nodes\": " << r.nodes;
  if (run_.setup.keep_log) out_ << ", \"log\": " << json_list(r.log, json_string);
  out_ << "}";
}

void JsonReport::end(const Summary& s) {
  out_ << (first_game_ ? "],\n" : "\n  ],\n");
  out_ << "  \"summary\": {\n"
       << "    \"games\": " << s.games << ",\n"
       << "    \"finished\": " << s.finished << ",\n"
       << "    \"wins\": " << json_list(s.wins, json_number) << ",\n"
       << "    \"mean_totals\": "
       << (s.finished > 0 ? json_list(s.mean_totals, json_number) : "null") << ",\n"
       << "    \"mean_turns\": " << json_value(s.mean_turns) << ",\n"
       << "    \"first_player_win_rate\": " << json_value(s.first_player_win_rate) << ",\n"
       << "    \"steps\": " << s.steps << ",\n"
       << "    \"step_ms\": {\"median\": " << json_value(s.step_ms_median)
       << ", \"p99\": " << json_value(s.step_ms_p99) << ", \"max\": " << json_value(s.step_ms_max)
       << "},\n"
       << "    \"nodes\": " << s.nodes << ",\n"
       << "    \"nodes_per_second\": " << json_value(s.nodes_per_second) << ",\n"
       << "    \"wall_seconds\": " << json_number(s.wall_seconds) << "\n"
       << "  }\n}\n";
}

}  // namespace zarnith::sim
