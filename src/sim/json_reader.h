// Reads a JSON document into a tree of values: what `merge` needs to read
// back the documents `play --json` writes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zarnith::sim {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;

// A number as written, so that a seed of 64 bits reads back whole.
struct JsonNumber {
  std::string text;
};

struct JsonValue {
  // null, true/false, a number, a string, an array, an object
  std::variant<std::nullptr_t, bool, JsonNumber, std::string, std::shared_ptr<JsonArray>,
               std::shared_ptr<JsonObject>>
      value = nullptr;

  bool is_null() const { return std::holds_alternative<std::nullptr_t>(value); }
  std::optional<double> number() const;
  // A whole number from 0 up, or nothing.
  std::optional<std::uint64_t> whole() const;
  const bool* boolean() const { return std::get_if<bool>(&value); }
  const std::string* string() const { return std::get_if<std::string>(&value); }
  const JsonArray* array() const;
  const JsonObject* object() const;
  // The member of an object, or nullptr when this is no object or lacks it.
  const JsonValue* find(std::string_view key) const;
};

// The document in `text`, or nothing with `error` saying where it goes wrong.
std::optional<JsonValue> parse_json(std::string_view text, std::string& error);

}  // namespace zarnith::sim
