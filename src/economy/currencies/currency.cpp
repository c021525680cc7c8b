/*
 * Implements an amount tied to a currency name, whose arithmetic leaves the operand alone and
 * returns a new Currency under the same name. Sums, differences and negation go through the two
 * saturating helpers; products and quotients go through the static Multiply and Divide, which work
 * in decimals and turn an overflow into the limit on the result's side. Storage and balance text
 * are the other ways in, and both can yield a value equal to Currency::Invalid.
 */
#include "src/economy/currencies/currency.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/base/decimal.h"
#include "src/storage/properties/parsing/number_form.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The result of a product or quotient that does not fit a decimal any more, by its sign.
std::int64_t Overflowed(bool negative) { return negative ? kMin : kMax; }

}  // namespace

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (!__builtin_add_overflow(a, b, &result)) return result;
  // A sum overflows only when both operands have the same sign, so the sign of b alone tells the
  // limit: kMax + 1 stays at kMax, kMin + -1 at kMin.
  return b > 0 ? kMax : kMin;
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (!__builtin_sub_overflow(a, b, &result)) return result;
  // A difference overflows only when the signs differ, so a negative b means the result was too
  // large: 0 - kMin gives kMax, which is also how negation treats kMin.
  return b < 0 ? kMax : kMin;
}

const Currency Currency::Invalid(std::string(Currency::InvalidName), 0);

Currency::Currency(std::string name, std::int64_t value) : _name(std::move(name)), _value(value) {}

// A number without a kind, such as 11, becomes the name "11", and IsValid() still holds for it.
Currency::Currency(CurrencyType type, std::int64_t value)
    : _name(CurrencyEnumExtensions::ToCurrencyString(type)), _value(value) {}

Currency::Currency(const StorageDictionary& storage)
    : _name(storage.Get<std::string>(NameKey, std::string(InvalidName))), _value(storage.Get<std::int64_t>(ValueKey, 0)) {}

std::int64_t Currency::Multiply(std::int64_t value, const engine::Decimal& multiplier, RoundingMethod method) {
  // Worked out before the try because the exception does not tell the sign. A zero operand counts
  // as not negative.
  const bool negative = value != 0 && !multiplier.IsZero() && ((value < 0) != multiplier.IsNegative());
  try {
    return LumoUtilities::ToLongSafe(LumoUtilities::Round(engine::Decimal(value) * multiplier, method, 0));
  } catch (const std::overflow_error&) {
    return Overflowed(negative);
  }
}

std::int64_t Currency::Divide(std::int64_t value, const engine::Decimal& division) {
  if (division.IsZero()) throw std::domain_error("Attempted to divide by zero.");
  const bool negative = value != 0 && ((value < 0) != division.IsNegative());
  try {
    // Floor goes towards minus infinity, not zero: 5 / 2 gives 2, but -5 / 2 gives -3.
    return LumoUtilities::ToLongSafe(engine::Decimal::Floor(engine::Decimal(value) / division));
  } catch (const std::overflow_error&) {
    return Overflowed(negative);
  }
}

Currency Currency::Multiply(const engine::Decimal& multiplier, RoundingMethod method) const {
  return Currency(_name, Multiply(_value, multiplier, method));
}

Currency Currency::MaxValue(std::int64_t minValue) const { return Currency(_name, std::max(_value, minValue)); }

Currency Currency::MinValue(std::int64_t maxValue) const { return Currency(_name, std::min(_value, maxValue)); }

std::string Currency::ToString() const { return _name + ":" + std::to_string(_value); }

StorageDictionary Currency::Serialize() const {
  StorageDictionary storage;
  storage.Set(NameKey, _name);
  storage.Set(ValueKey, _value);
  return storage;
}

Currency Currency::Parse(std::string_view text) {
  if (text.empty() || text == "empty") return Invalid;
  const std::size_t comma = text.find(',');
  // Exactly one comma is accepted, so an amount with a thousands separator, as in "Gold,1,000", is
  // refused rather than read as 1.
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    throw std::invalid_argument("currencyString does not contain two entries.");
  }
  const std::string_view amount = text.substr(comma + 1);
  try {
    return Currency(std::string(text.substr(0, comma)), ParsePlainInteger(amount, kMin, kMax, "int64"));
  } catch (const std::exception&) {
    // A standard exception from the number parser leaves as std::invalid_argument, the same type
    // as the comma check above throws.
    throw std::invalid_argument(std::string(amount) + " could not be parsed to long.");
  }
}

Currency operator+(const Currency& currency, std::int64_t amount) {
  return Currency(currency._name, SaturatingAdd(currency._value, amount));
}

Currency operator-(const Currency& currency, std::int64_t amount) {
  return Currency(currency._name, SaturatingSubtract(currency._value, amount));
}

Currency operator-(const Currency& currency) { return Currency(currency._name, SaturatingSubtract(0, currency._value)); }

Currency operator*(const Currency& currency, const engine::Decimal& multiplier) {
  return currency.Multiply(multiplier, Currency::RoundingMethod::Nearest);
}

Currency operator/(const Currency& currency, const engine::Decimal& division) {
  return Currency(currency._name, Currency::Divide(currency._value, division));
}

// A stored map that lacks both keys also compares equal to Currency::Invalid, so the result does
// not tell it from an absent key.
Currency GetCurrency(const StorageDictionary& storage, std::string_view key) {
  return storage.GetOrCreateModel<Currency>(
      key, [](StorageDictionary child) { return Currency(child); }, [] { return Currency::Invalid; });
}

}  // namespace isle
