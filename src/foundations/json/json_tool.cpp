#include "src/foundations/json/json_tool.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>
#include <unicode/unistr.h>

#include "src/foundations/json/json_number.h"

namespace isle::Json {

namespace {

using nlohmann::ordered_json;

// from_chars leaves its result alone both on overflow and on underflow: tell them apart by the decimal
// magnitude of "digits[.digits][e[sign]digits]", which is far from zero whenever either happens.
bool OverflowsUpward(std::string_view number) {
  size_t e = number.find('e');
  std::string_view mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view text = number.substr(e + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (std::from_chars(text.data(), text.data() + text.size(), exponent).ec != std::errc())
      return text.front() != '-';  // an exponent beyond 64 bits decides alone
  }
  constexpr long long decisive = 1'000'000'000'000;  // no mantissa is long enough to outweigh it
  if (exponent > decisive || exponent < -decisive) return exponent > 0;
  size_t point = mantissa.find('.');
  std::string_view whole = mantissa.substr(0, point);
  size_t firstNonZero = whole.find_first_not_of('0');
  if (firstNonZero != std::string_view::npos) return exponent + static_cast<long long>(whole.size() - firstNonZero) > 0;
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  size_t leadingZeros = fraction.find_first_not_of('0');
  if (leadingZeros == std::string_view::npos) return false;
  return exponent - static_cast<long long>(leadingZeros) > 0;
}

// Reads a double from the characters of a number token: an optional leading or trailing sign, digits
// with at most one decimal point, and an optional exponent. Overflow gives an infinity.
std::optional<double> ParseNumber(std::u16string_view text) {
  size_t i = 0;
  auto at = [&](size_t k) -> char16_t { return k < text.size() ? text[k] : u'\0'; };
  auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  bool negative = false;
  bool leadingSign = false;
  if (at(i) == u'+' || at(i) == u'-') {
    negative = at(i) == u'-';
    leadingSign = true;
    ++i;
  }
  std::string normalized;
  int digitCount = 0;
  while (isDigit(at(i))) normalized += static_cast<char>(text[i++]), ++digitCount;
  if (at(i) == u'.') {
    normalized += '.';
    ++i;
    while (isDigit(at(i))) normalized += static_cast<char>(text[i++]), ++digitCount;
  }
  if (digitCount == 0) return std::nullopt;
  if (at(i) == u'e' || at(i) == u'E') {
    normalized += 'e';
    ++i;
    if (at(i) == u'+' || at(i) == u'-') normalized += static_cast<char>(text[i++]);
    if (!isDigit(at(i))) return std::nullopt;
    while (isDigit(at(i))) normalized += static_cast<char>(text[i++]);
  }
  if (!leadingSign && (at(i) == u'+' || at(i) == u'-')) negative = text[i++] == u'-';
  if (i != text.size()) return std::nullopt;

  double value = 0;
  auto [end, error] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
  if (error == std::errc::result_out_of_range) {
    value = OverflowsUpward(normalized) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || end != normalized.data() + normalized.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

class Decoder {
 public:
  explicit Decoder(std::u16string text) : _text(std::move(text)) {}

  // Fails by setting _success; the value then is null, or the partial value of a number.
  ordered_json ParseValue(int depth) {
    switch (NextToken()) {
      case Token::String: return ParseString();
      case Token::Number: return ParseNumberToken();
      case Token::CurlyOpen: return ParseContainer(depth, true);
      case Token::SquaredOpen: return ParseContainer(depth, false);
      case Token::True: _index += 4; return true;
      case Token::False: _index += 5; return false;
      case Token::Null: _index += 4; return nullptr;
      default: return Fail();
    }
  }

  bool Success() const { return _success; }

 private:
  enum class Token { None, CurlyOpen, CurlyClose, SquaredOpen, SquaredClose, Colon, Comma, String, Number, True, False, Null };

  static bool IsNumberChar(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E';
  }

  bool StartsWith(std::u16string_view word) const {
    return std::u16string_view(_text).substr(_index, word.size()) == word;
  }

  // Skips white space and says what comes next without consuming it.
  Token NextToken() {
    while (_index < _text.size() && (_text[_index] == u' ' || _text[_index] == u'\t' || _text[_index] == u'\n' || _text[_index] == u'\r'))
      ++_index;
    if (_index >= _text.size()) return Token::None;
    switch (_text[_index]) {
      case u'{': return Token::CurlyOpen;
      case u'}': return Token::CurlyClose;
      case u'[': return Token::SquaredOpen;
      case u']': return Token::SquaredClose;
      case u':': return Token::Colon;
      case u',': return Token::Comma;
      case u'"': return Token::String;
      case u'-': return Token::Number;
      default: break;
    }
    if (_text[_index] >= u'0' && _text[_index] <= u'9') return Token::Number;
    if (StartsWith(u"true")) return Token::True;
    if (StartsWith(u"false")) return Token::False;
    if (StartsWith(u"null")) return Token::Null;
    return Token::None;
  }

  ordered_json Fail() {
    _success = false;
    return nullptr;
  }

  ordered_json ParseContainer(int depth, bool isObject) {
    if (depth >= kMaxJsonDepth) return Fail();
    ++_index;  // the opening bracket
    ordered_json container = isObject ? ordered_json::object() : ordered_json::array();
    Token close = isObject ? Token::CurlyClose : Token::SquaredClose;
    while (true) {
      Token token = NextToken();
      if (_index >= _text.size()) return Fail();
      if (token == Token::Comma) {
        ++_index;
        continue;
      }
      if (token == close) {
        ++_index;
        return container;
      }
      if (isObject) {
        std::optional<std::string> key = ReadString();
        if (!key) return Fail();
        if (NextToken() != Token::Colon) return Fail();
        ++_index;
        ordered_json value = ParseValue(depth + 1);
        if (!_success) return nullptr;
        container[*key] = std::move(value);
      } else {
        ordered_json value = ParseValue(depth + 1);
        if (!_success) return nullptr;
        container.push_back(std::move(value));
      }
    }
  }

  ordered_json ParseString() {
    std::optional<std::string> text = ReadString();
    if (!text) return Fail();
    return *std::move(text);
  }

  // The first character is taken as the opening quote, whatever it is.
  std::optional<std::string> ReadString() {
    std::u16string units;
    ++_index;
    while (true) {
      if (_index >= _text.size()) return std::nullopt;
      char16_t c = _text[_index++];
      if (c == u'"') break;
      if (c != u'\\') {
        units += c;
        continue;
      }
      if (_index >= _text.size()) return std::nullopt;
      c = _text[_index++];
      switch (c) {
        case u'"': case u'\\': case u'/': units += c; break;
        case u'b': units += u'\b'; break;
        case u'f': units += u'\f'; break;
        case u'n': units += u'\n'; break;
        case u'r': units += u'\r'; break;
        case u't': units += u'\t'; break;
        case u'u': {
          if (_text.size() - _index < 4) return std::nullopt;
          char16_t code = 0;
          for (int k = 0; k < 4; ++k) {
            char16_t h = _text[_index++];
            int digit = h >= u'0' && h <= u'9' ? h - u'0'
                        : h >= u'a' && h <= u'f' ? h - u'a' + 10
                        : h >= u'A' && h <= u'F' ? h - u'A' + 10 : -1;
            if (digit < 0) return std::nullopt;
            code = static_cast<char16_t>(code * 16 + digit);
          }
          units += code;
          break;
        }
        default: break;  // an unknown escape drops both characters
      }
    }
    // A lone surrogate half becomes U+FFFD here.
    std::string utf8;
    icu::UnicodeString(false, units.data(), static_cast<int32_t>(units.size())).toUTF8String(utf8);
    return utf8;
  }

  ordered_json ParseNumberToken() {
    size_t start = _index;
    while (_index < _text.size() && IsNumberChar(_text[_index])) ++_index;
    std::optional<double> value = ParseNumber(std::u16string_view(_text).substr(start, _index - start));
    if (!value) {
      _success = false;
      return 0.0;
    }
    return *value;
  }

  std::u16string _text;
  size_t _index = 0;
  bool _success = true;
};

void WriteString(std::string_view utf8, std::string& out) {
  // Invalid UTF-8 is written as U+FFFD; everything outside printable ASCII as UTF-16 escapes.
  icu::UnicodeString units = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  out += '"';
  for (int32_t i = 0; i < units.length(); ++i) {
    char16_t c = units.charAt(i);
    switch (c) {
      case u'"': out += "\\\""; break;
      case u'\\': out += "\\\\"; break;
      case u'\b': out += "\\b"; break;
      case u'\t': out += "\\t"; break;
      case u'\n': out += "\\n"; break;
      case u'\f': out += "\\f"; break;
      case u'\r': out += "\\r"; break;
      default:
        if (c >= 32 && c <= 126) {
          out += static_cast<char>(c);
        } else {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        }
    }
  }
  out += '"';
}

bool WriteValue(const ordered_json& value, int depth, std::string& out) {
  switch (value.type()) {
    case ordered_json::value_t::null: out += "null"; return true;
    case ordered_json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return true;
    case ordered_json::value_t::string: WriteString(value.get_ref<const std::string&>(), out); return true;
    case ordered_json::value_t::number_integer:
    case ordered_json::value_t::number_unsigned:
    case ordered_json::value_t::number_float: {
      double number = value.get<double>();
      if (!std::isfinite(number)) return false;  // JSON has no text for these
      out += FormatInvariant(number);
      return true;
    }
    case ordered_json::value_t::object: {
      if (depth >= kMaxJsonDepth) return false;
      out += '{';
      bool first = true;
      for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        WriteString(it.key(), out);
        out += ':';
        if (!WriteValue(it.value(), depth + 1, out)) return false;
      }
      out += '}';
      return true;
    }
    case ordered_json::value_t::array: {
      if (depth >= kMaxJsonDepth) return false;
      out += '[';
      bool first = true;
      for (const ordered_json& element : value) {
        if (!first) out += ", ";
        first = false;
        if (!WriteValue(element, depth + 1, out)) return false;
      }
      out += ']';
      return true;
    }
    case ordered_json::value_t::binary:
    case ordered_json::value_t::discarded: return false;
  }
  return false;
}

}  // namespace

ordered_json JsonTool::Decode(std::string_view json) {
  bool success = true;
  return Decode(json, success);
}

ordered_json JsonTool::Decode(std::string_view json, bool& success) {
  // Read as UTF-16 units, the unit that "\u" escapes name; invalid UTF-8 becomes U+FFFD.
  std::u16string units;
  if (json.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(json.data(), static_cast<int32_t>(json.size())));
    units.assign(text.getBuffer(), static_cast<size_t>(text.length()));
  }
  Decoder decoder(std::move(units));
  ordered_json value = decoder.ParseValue(0);
  success = decoder.Success();
  return value;
}

std::optional<std::string> JsonTool::Encode(const ordered_json& value) {
  std::string out;
  if (!WriteValue(value, 0, out)) return std::nullopt;
  return out;
}

}  // namespace isle::Json
