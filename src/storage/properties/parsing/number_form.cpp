/*
 * Converts number text in two steps: the text is reduced to a sign and digit strings, then the
 * digits are converted within a range. The balance parsers share ReadNumberForm for the first
 * step, while ParsePlainInteger does its own stricter scan; both integer parsers end in ToSigned.
 * Malformed text raises std::invalid_argument and a value out of range std::out_of_range, with the
 * caller's untrimmed text in the message.
 */
#include "src/storage/properties/parsing/number_form.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/base/format.h"
#include "src/storage/properties/parsing/white_space.h"

namespace isle {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void ThrowFormat(std::string_view text) {
  throw std::invalid_argument(engine::Format("Input string '{0}' was not in a correct format.", text));
}

[[noreturn]] void ThrowRange(std::string_view text, std::string_view kindName) {
  throw std::out_of_range(engine::Format("Value '{0}' was either too large or too small for an {1}.", text, kindName));
}

// The magnitude of a digit string, or false when it passes limit.
bool Magnitude(std::string_view digits, std::uint64_t limit, std::uint64_t& value) {
  value = 0;
  for (char c : digits) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // The test runs before the multiplication, so value never passes limit or wraps. With limit
    // 127 and value 12, digit 7 passes since (127 - 7) / 10 is 12, while digit 8 gives 11 and
    // fails. digit > limit is tested first because the unsigned limit - digit would wrap.
    if (digit > limit || value > (limit - digit) / 10) return false;
    value = value * 10 + digit;
  }
  return true;
}

// The caller must have checked that digits holds digits only. An empty string counts as 0, which
// is how ".0" reads as an integer.
std::int64_t ToSigned(std::string_view text, bool negative, std::string_view digits, std::int64_t minimum,
                      std::int64_t maximum, std::string_view kindName) {
  // Negative magnitudes are bounded by -minimum, computed unsigned so the most negative value stays defined.
  const std::uint64_t limit = negative ? (minimum < 0 ? 0ull - static_cast<std::uint64_t>(minimum) : 0ull)
                                       : (maximum > 0 ? static_cast<std::uint64_t>(maximum) : 0ull);
  std::uint64_t magnitude = 0;
  if (!Magnitude(digits, limit, magnitude)) ThrowRange(text, kindName);
  if (!negative) return static_cast<std::int64_t>(magnitude);
  if (magnitude == 0) return 0;
  return static_cast<std::int64_t>(0ull - magnitude);
}

template <class F>
F ParseFloating(std::string_view text, std::string_view kindName) {
  const NumberForm form = ReadNumberForm(text);
  // std::from_chars takes neither a plus sign nor group separators, so the text is rebuilt:
  // "1,234.5-" becomes "-1234.5" and ".5" becomes "0.5".
  std::string normal = form.negative ? "-" : "";
  normal += form.wholeDigits.empty() ? "0" : form.wholeDigits;
  if (!form.fractionDigits.empty()) normal += "." + form.fractionDigits;
  F value{};
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                            std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) ThrowRange(text, kindName);
  if (error != std::errc() || end != normal.data() + normal.size()) ThrowFormat(text);
  return value;
}

}  // namespace

NumberForm ReadNumberForm(std::string_view text) {
  const std::string_view body = TrimWhiteSpace(text);
  NumberForm form;
  std::size_t i = 0;
  bool leadingSign = false;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
    form.negative = body[i] == '-';
    leadingSign = true;
    ++i;
  }
  // A comma counts only right after a digit: "1,234" and "1," pass, while ",1" and "1,,2" stop the
  // scan and throw further down.
  while (i < body.size() && (IsDigit(body[i]) || (body[i] == ',' && i > 0 && IsDigit(body[i - 1])))) {
    if (body[i] != ',') form.wholeDigits += body[i];
    ++i;
  }
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && IsDigit(body[i])) form.fractionDigits += body[i++];
  }
  if (form.wholeDigits.empty() && form.fractionDigits.empty()) ThrowFormat(text);
  // A trailing sign is read only when there was no leading one, so "5-" is -5 while "-5-" leaves a
  // character over and throws.
  if (i < body.size() && (body[i] == '+' || body[i] == '-') && !leadingSign) {
    form.negative = body[i] == '-';
    ++i;
  }
  if (i != body.size()) ThrowFormat(text);
  return form;
}

std::int64_t ParseBalanceInteger(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                                 std::string_view kindName) {
  const NumberForm form = ReadNumberForm(text);
  // Zeros after the point are accepted: "5.00" gives 5, "5.5" throws.
  for (char c : form.fractionDigits) {
    if (c != '0') {
      throw std::invalid_argument(
          engine::Format("Value '{0}' has a fraction, which an {1} cannot hold.", text, kindName));
    }
  }
  return ToSigned(text, form.negative, form.wholeDigits, minimum, maximum, kindName);
}

double ParseBalanceDouble(std::string_view text) { return ParseFloating<double>(text, "double"); }

float ParseBalanceFloat(std::string_view text) { return ParseFloating<float>(text, "float"); }

std::int64_t ParsePlainInteger(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                               std::string_view kindName) {
  const std::string_view body = TrimWhiteSpace(text);
  std::size_t i = 0;
  bool negative = false;
  // The sign must touch the digits: "- 5" throws, as do "1,000" and "5-".
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
  const std::string_view digits = body.substr(i);
  if (digits.empty()) ThrowFormat(text);
  for (char c : digits) {
    if (!IsDigit(c)) ThrowFormat(text);
  }
  return ToSigned(text, negative, digits, minimum, maximum, kindName);
}

}  // namespace isle
