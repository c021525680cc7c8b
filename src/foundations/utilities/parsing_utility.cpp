/*
 * Turns text into booleans, integers, doubles and decimals, and splits a URL query into a map. The
 * number parsers share one course: trim, take off the sign by hand, check what remains, then leave
 * the conversion to a library parser. Text that does not fit gives an empty optional, which the
 * typed Get calls of the header turn into the caller's default. Query splitting stands apart from
 * this and reports bad pieces through the log.
 */
#include "src/foundations/utilities/parsing_utility.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace isle {

namespace {

// Space and the run from tab to carriage return (9 to 13), spelled out so that no locale has a
// say.
bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The result is a view into the caller's characters and lives no longer than they do; all-white
// text gives an empty view.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters only; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char a = (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    const char b = (word[i] >= 'A' && word[i] <= 'Z') ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    if (a != b) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// T must be a signed integer type. The sign is read here because from_chars takes no plus, and no
// minus for an unsigned type.
template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A lone sign and a second sign, as in "+-5", end here.
  if (text.empty() || !IsDigit(text.front())) return std::nullopt;
  // Read as the magnitude in the unsigned type so the smallest value parses too.
  using U = std::make_unsigned_t<T>;
  U magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Fails on overflow of U and also on leftovers, such as the "a" in "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The negative side reaches one further: in 32 bits the limit is 2147483647, or 2147483648 after
  // a minus.
  const U limit = static_cast<U>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
  if (magnitude > limit) return std::nullopt;
  // Negating in the unsigned type avoids signed overflow: in 32 bits, 2147483648 wraps to itself
  // and converts to -2147483648.
  return negative ? static_cast<T>(U{0} - magnitude) : static_cast<T>(magnitude);
}

}  // namespace

std::optional<bool> ParsingUtility::ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<std::int32_t> ParsingUtility::ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<std::int64_t> ParsingUtility::ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

// Copies the digits into plain while tracking the decimal exponent of the first nonzero digit.
// That exponent matters only when from_chars reports a value out of range.
std::optional<double> ParsingUtility::ParseDouble(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const double sign = negative ? -1.0 : 1.0;
  if (EqualsIgnoreCase(text, "infinity")) return sign * std::numeric_limits<double>::infinity();
  // A sign before "nan" is accepted and has no effect.
  if (EqualsIgnoreCase(text, "nan")) return std::numeric_limits<double>::quiet_NaN();

  // Rebuild the number without group separators and check its shape on the way.
  std::string plain;
  plain.reserve(text.size());
  size_t i = 0;
  std::int64_t firstSignificant = std::numeric_limits<std::int64_t>::min();  // decimal exponent of the top digit
  std::int64_t integerDigits = 0;
  bool anyDigit = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      if (text[i] != '0' && firstSignificant == std::numeric_limits<std::int64_t>::min()) firstSignificant = integerDigits;
      ++integerDigits;
      anyDigit = true;
      plain.push_back(text[i]);
    } else if (text[i] == ',' && anyDigit) {
      // Separators are dropped wherever they follow a digit, without a check of group sizes:
      // "1,2,3" reads as 123.
      continue;
    } else {
      break;
    }
  }
  std::int64_t topExponent = 0;
  bool hasSignificant = firstSignificant != std::numeric_limits<std::int64_t>::min();
  // "0012" has four integer digits and its first nonzero one at index 2, so the top exponent is 4
  // - 2 - 1 = 1, as for 12.
  if (hasSignificant) topExponent = integerDigits - firstSignificant - 1;
  if (i < text.size() && text[i] == '.') {
    plain.push_back('.');
    std::int64_t position = 0;
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      ++position;
      if (text[i] != '0' && !hasSignificant) {
        hasSignificant = true;
        // In "0.005" the first nonzero digit is at position 3, so the top exponent is -3.
        topExponent = -position;
      }
      anyDigit = true;
      plain.push_back(text[i]);
    }
  }
  if (!anyDigit) return std::nullopt;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain.push_back('e');
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      plain.push_back(text[i]);
      ++i;
    }
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      plain.push_back(text[i]);
      // Growth stops at a billion, so a long run of digits cannot overflow the integer, while
      // plain still receives them all.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0.0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (end != plain.data() + plain.size()) return std::nullopt;
  // The error does not tell too large from too small, so the combined exponent decides: "1e400"
  // gives 0 + 400, "1e-400" gives 0 - 400.
  if (error == std::errc::result_out_of_range) {
    // Too large gives infinity, too small zero, as the invariant parser does.
    value = hasSignificant && topExponent + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    return std::nullopt;
  }
  // Multiplying also carries the sign onto zero, so "-0" gives negative zero.
  return sign * value;
}

// A trailing sign is looked for only when there is no leading one, so "-3-" keeps its last minus
// and fails in the loop.
std::optional<engine::Decimal> ParsingUtility::ParseDecimal(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  bool hasSign = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    hasSign = true;
    text.remove_prefix(1);
  } else if (!text.empty() && (text.back() == '+' || text.back() == '-')) {
    negative = text.back() == '-';
    hasSign = true;
    text.remove_suffix(1);
  }
  // Only digits, group separators after the first digit and one point may remain; the decimal
  // parser itself would also take an exponent and a sign, which this form does not allow.
  std::string plain;
  plain.reserve(text.size() + 1);
  // A trailing minus moves to the front here, "0.25-" becoming "-0.25"; a plus is left out.
  if (negative) plain.push_back('-');
  bool anyDigit = false;
  bool point = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      anyDigit = true;
      plain.push_back(c);
    } else if (c == ',' && anyDigit && !point) {
      continue;
    } else if (c == '.' && !point) {
      point = true;
      plain.push_back(c);
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit || (hasSign && text.empty())) return std::nullopt;
  return engine::Decimal::TryParse(plain);
}

std::unordered_map<std::string, std::string> ParsingUtility::ParseUrlParameters(std::string_view url) {
  std::unordered_map<std::string, std::string> parameters;
  const size_t question = url.find('?');
  if (question == std::string_view::npos) return parameters;
  std::string_view query = url.substr(question + 1);
  while (!query.empty()) {
    const size_t split = query.find(UrlParameterSplitChars);
    const std::string_view piece = query.substr(0, split);
    // Without a further "&" the rest becomes empty, which ends the loop after this piece.
    query = split == std::string_view::npos ? std::string_view() : query.substr(split + 1);
    if (piece.empty()) continue;
    const size_t equals = piece.find('=');
    // An empty key or value passes: "e=" stores an empty text under "e".
    if (equals == std::string_view::npos || piece.find('=', equals + 1) != std::string_view::npos) {
      engine::Log::Error("Invalid url query value: " + std::string(piece));
      continue;
    }
    parameters[std::string(piece.substr(0, equals))] = std::string(piece.substr(equals + 1));
  }
  return parameters;
}

}  // namespace isle
