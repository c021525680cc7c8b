#include "src/foundations/json/json_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace isle::Json {

namespace {

template <class Int>
std::optional<Int> TruncateSaturating(double value) {
  if (std::isnan(value)) return std::nullopt;
  // Both limits as doubles: the lower one is exact, the upper one is the first value past the range.
  constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double upperExclusive = -lower;
  if (value >= upperExclusive) return std::numeric_limits<Int>::max();
  if (value <= lower) return std::numeric_limits<Int>::min();
  return static_cast<Int>(value);
}

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<std::int64_t> ToInt64(double value) { return TruncateSaturating<std::int64_t>(value); }

std::optional<std::int32_t> ToInt32(double value) { return TruncateSaturating<std::int32_t>(value); }

std::int32_t ToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::optional<float> ToFloat(double value) {
  if (std::isnan(value)) return std::nullopt;
  if (std::isinf(value)) return static_cast<float>(value);
  constexpr double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -largest, largest));
}

std::string FormatInvariant(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (error != std::errc()) return "0";
  std::string_view text(buffer, static_cast<size_t>(end - buffer));  // "-d.ddde+XX"
  bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::string_view exponentText = text.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  std::string out;
  if (negative) out += '-';
  int pointPosition = exponent + 1;  // digits before the decimal point
  int digitCount = static_cast<int>(digits.size());
  if (pointPosition > std::max(digitCount, 15) || pointPosition < -3) {
    out += digits[0];
    if (digitCount > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (pointPosition <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-pointPosition), '0');
    out += digits;
  } else if (pointPosition >= digitCount) {
    out += digits;
    out.append(static_cast<size_t>(pointPosition - digitCount), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(pointPosition));
    out += '.';
    out.append(digits, static_cast<size_t>(pointPosition));
  }
  return out;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::int64_t magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace isle::Json
