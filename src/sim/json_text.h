// JSON as the simulator writes it. The values are nlohmann-json's; the text
// around them is laid out here, because the documents keep the layout that
// scripts and people have read from the start (one game to a line, ", " and
// ": " between items, numbers in their shortest form), while nlohmann-json's
// dump puts either everything on one line without spaces or every value on a
// line of its own, and writes 3.0 and 0.0001 where the documents hold 3 and
// 1e-04.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace zarnith::sim {

// Members keep the order they were added in, which is the order written.
using Json = nlohmann::ordered_json;

// How a number that is not a whole number is written.
using DecimalText = std::string (*)(double);

// A JSON string literal, quotes included. Each byte that is not part of a
// UTF-8 character becomes \ufffd, so that the document always reads.
std::string json_string(std::string_view text);
// The shortest text that reads back as the same double; null for an
// infinity or NaN, which JSON cannot hold.
std::string json_number(double value);
// `value` on one line: {"a": 1, "b": [2, 3.5], "c": null}.
std::string json_line(const Json& value, DecimalText decimals = json_number);

}  // namespace zarnith::sim
