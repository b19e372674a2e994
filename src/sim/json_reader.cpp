/*
 * Parses JSON text into a tree of JsonValue by recursive descent. A Parser walks the text with a
 * byte offset, and each value picks its reader from its first character. The first error message
 * is kept and reported with the offset where parsing stopped. Numbers are stored as their original
 * text, so each accessor converts them only when asked, either to a double or to a whole 64-bit
 * value.
 */
#include "sim/json_reader.h"

#include <charconv>
#include <cstdint>

namespace zarnith::sim {

// For a number made by the parser, the text was accepted only when from_chars read all of it as a
// double, so this conversion gives the same value again.
std::optional<double> JsonValue::number() const {
  const auto* n = std::get_if<JsonNumber>(&value);
  if (n == nullptr) return std::nullopt;
  double d = 0;
  std::from_chars(n->text.data(), n->text.data() + n->text.size(), d);
  return d;
}

// Only an unsigned run of digits that fits in 64 bits passes: "-1", "12.0" and "1e3" give nothing,
// and so does "18446744073709551616", which is out of range. "18446744073709551615" reads exactly
// here, where a double would round it.
std::optional<std::uint64_t> JsonValue::whole() const {
  const auto* n = std::get_if<JsonNumber>(&value);
  if (n == nullptr) return std::nullopt;
  std::uint64_t w = 0;
  const char* end = n->text.data() + n->text.size();
  const auto [at, ec] = std::from_chars(n->text.data(), end, w);
  if (ec != std::errc{} || at != end) return std::nullopt;
  return w;
}

const JsonArray* JsonValue::array() const {
  const auto* p = std::get_if<std::shared_ptr<JsonArray>>(&value);
  return p != nullptr ? p->get() : nullptr;
}

const JsonObject* JsonValue::object() const {
  const auto* p = std::get_if<std::shared_ptr<JsonObject>>(&value);
  return p != nullptr ? p->get() : nullptr;
}

// The map's std::less<> lets the string_view key be looked up without building a std::string.
const JsonValue* JsonValue::find(std::string_view key) const {
  const JsonObject* members = object();
  if (members == nullptr) return nullptr;
  const auto it = members->find(key);
  return it != members->end() ? &it->second : nullptr;
}

namespace {

// Deep enough for any document the simulator writes, shallow enough that a
// hostile file cannot exhaust the stack.
constexpr int kDeepest = 64;

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<JsonValue> document(std::string& error) {
    JsonValue v;
    bool ok = value(v, 0);
    if (ok) {
      skip_space();
      if (at_ < text_.size()) ok = fail("text after the document");
    }
    if (!ok) {
      error = error_ + " at byte " + std::to_string(at_);
      return std::nullopt;
    }
    return v;
  }

 private:
  bool fail(std::string what) {
    if (error_.empty()) error_ = std::move(what);
    return false;
  }

  void skip_space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
      ++at_;
    }
  }

  // Skips space first and moves past the character only when it matches, so a failed take leaves
  // the offset at the non-space byte that was there.
  bool take(char c) {
    skip_space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return fail("unknown word");
    at_ += w.size();
    return true;
  }

  // The top value has depth 0, and each object or array passes depth + 1 to its members, so a
  // value at depth 65 fails before it is read.
  bool value(JsonValue& v, int depth) {
    if (depth > kDeepest) return fail("nesting too deep");
    skip_space();
    if (at_ >= text_.size()) return fail("unexpected end");
    switch (text_[at_]) {
      case '{':
        return object(v, depth);
      case '[':
        return array(v, depth);
      case '"': {
        std::string s;
        if (!string(s)) return false;
        v.value = std::move(s);
        return true;
      }
      case 't':
        v.value = true;
        return word("true");
      case 'f':
        v.value = false;
        return word("false");
      case 'n':
        v.value = nullptr;
        return word("null");
      default:
        return number(v);
    }
  }

  // Called with the offset on '{'. A key seen twice keeps its last value. A comma before '}' fails
  // with "a member name expected".
  bool object(JsonValue& v, int depth) {
    ++at_;
    auto members = std::make_shared<JsonObject>();
    if (!take('}')) {
      do {
        skip_space();
        std::string key;
        if (at_ >= text_.size() || text_[at_] != '"') return fail("a member name expected");
        if (!string(key)) return false;
        if (!take(':')) return fail("':' expected");
        JsonValue member;
        if (!value(member, depth + 1)) return false;
        (*members)[key] = std::move(member);
      } while (take(','));
      if (!take('}')) return fail("'}' expected");
    }
    v.value = std::move(members);
    return true;
  }

  // In "[1,]" the ']' reaches number, which fails with "a value expected".
  bool array(JsonValue& v, int depth) {
    ++at_;
    auto items = std::make_shared<JsonArray>();
    if (!take(']')) {
      do {
        JsonValue item;
        if (!value(item, depth + 1)) return false;
        items->push_back(std::move(item));
      } while (take(','));
      if (!take(']')) return fail("']' expected");
    }
    v.value = std::move(items);
    return true;
  }

  // Takes the whole run of number characters, then requires from_chars to consume all of it.
  // "1.5e3" is kept as that text, while "1-2" fails because from_chars stops at the '-'.
  bool number(JsonValue& v) {
    const std::size_t start = at_;
    while (at_ < text_.size() &&
           std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
    double d = 0;
    const auto [end, ec] = std::from_chars(text_.data() + start, text_.data() + at_, d);
    if (start == at_ || ec != std::errc{} || end != text_.data() + at_) {
      return fail("a value expected");
    }
    v.value = JsonNumber{std::string(text_.substr(start, at_ - start))};
    return true;
  }

  // For example, code 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
  static void put_utf8(std::string& s, std::uint32_t code) {
    if (code < 0x80) {
      s += static_cast<char>(code);
    } else if (code < 0x800) {
      s += static_cast<char>(0xC0 | (code >> 6));
      s += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      s += static_cast<char>(0xE0 | (code >> 12));
      s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (code >> 18));
      s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  // Exactly four hex digits must follow; a sign or a shorter run fails.
  bool hex4(std::uint32_t& code) {
    if (at_ + 4 > text_.size()) return fail("short \\u escape");
    const auto [end, ec] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
    if (ec != std::errc{} || end != text_.data() + at_ + 4) return fail("bad \\u escape");
    at_ += 4;
    return true;
  }

  // The caller guarantees that a byte follows the backslash.
  bool escape(std::string& s) {
    const char c = text_[at_++];
    switch (c) {
      case '"':
      case '\\':
      case '/':
        s += c;
        return true;
      case 'b':
        s += '\b';
        return true;
      case 'f':
        s += '\f';
        return true;
      case 'n':
        s += '\n';
        return true;
      case 'r':
        s += '\r';
        return true;
      case 't':
        s += '\t';
        return true;
      case 'u': {
        std::uint32_t code = 0;
        if (!hex4(code)) return false;
        // A surrogate pair spells one character beyond the first plane.
        if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_, 2) == "\\u") {
          at_ += 2;
          std::uint32_t low = 0;
          if (!hex4(low)) return false;
          if (low < 0xDC00 || low > 0xDFFF) return fail("bad surrogate pair");
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
          code = 0xFFFD;
        }
        put_utf8(s, code);
        return true;
      }
      default:
        return fail("bad escape");
    }
  }

  // Called with the offset on the opening quote. Bytes other than escapes and controls below 0x20
  // are copied as they are, without any UTF-8 check.
  bool string(std::string& s) {
    ++at_;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string");
      if (c != '\\') {
        s += c;
      } else if (at_ >= text_.size() || !escape(s)) {
        return fail("bad escape");
      }
    }
    return fail("unterminated string");
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace

// Each call builds its own Parser, so no offset or error carries over from one document to the
// next.
std::optional<JsonValue> parse_json(std::string_view text, std::string& error) {
  return Parser(text).document(error);
}

}  // namespace zarnith::sim
