// The culture-neutral number forms of the balance data. The balance form allows "," group separators
// after any digit of the whole part, a sign before or after the digits and a fraction, never an
// exponent; the plain integer form is what currencies and grid positions are written in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace isle {

struct NumberForm {
  bool negative = false;
  std::string wholeDigits;     // group separators removed; may be empty when a fraction is given
  std::string fractionDigits;  // without the "."
};

// Throws std::invalid_argument naming the text when it is not in the balance number form.
NumberForm ReadNumberForm(std::string_view text);

// Each throws std::invalid_argument or std::out_of_range with a message naming the text.
std::int64_t ParseBalanceInteger(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                                 std::string_view kindName);
double ParseBalanceDouble(std::string_view text);
float ParseBalanceFloat(std::string_view text);
// An optional leading sign, digits and white space around them.
std::int64_t ParsePlainInteger(std::string_view text, std::int64_t minimum, std::int64_t maximum,
                               std::string_view kindName);

}  // namespace isle
