// A currency: the name of a currency type and a signed 64-bit amount.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "src/economy/currencies/currency_type.h"
#include "src/foundations/utilities/lumo_utilities.h"

namespace isle {

class StorageDictionary;

// Amounts can come from servers, so sums and differences stop at the 64-bit limits instead of
// overflowing.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);

class Currency {
 public:
  using RoundingMethod = LumoUtilities::RoundingMethod;

  static constexpr std::string_view InvalidName = "Invalid";
  static constexpr std::string_view NameKey = "Name";
  static constexpr std::string_view ValueKey = "Value";
  // Returned when no currency is stored.
  static const Currency Invalid;

  Currency(std::string name, std::int64_t value);
  Currency(CurrencyType type, std::int64_t value);
  // Missing keys read as "Invalid" and 0.
  explicit Currency(const StorageDictionary& storage);

  static Currency CashCurrency(std::int64_t value) { return Currency(CurrencyType::Cash, value); }
  static Currency GoldCurrency(std::int64_t value) { return Currency(CurrencyType::Gold, value); }
  static Currency XPCurrency(std::int64_t value) { return Currency(CurrencyType::XP, value); }
  static Currency SilverKeyCurrency(std::int64_t value) { return Currency(CurrencyType::SilverKey, value); }
  static Currency GoldKeyCurrency(std::int64_t value) { return Currency(CurrencyType::GoldKey, value); }
  static Currency TokenCurrency(std::int64_t value) { return Currency(CurrencyType::Token, value); }
  static Currency DiamondKeyCurrency(std::int64_t value) { return Currency(CurrencyType::DiamondKey, value); }

  // value × multiplier in exact decimals, rounded by the method and held at the 64-bit limits.
  static std::int64_t Multiply(std::int64_t value, const engine::Decimal& multiplier, RoundingMethod method);
  // value ÷ division in exact decimals, rounded down and held at the 64-bit limits. A zero division
  // throws std::domain_error.
  static std::int64_t Divide(std::int64_t value, const engine::Decimal& division);

  const std::string& Name() const { return _name; }
  std::int64_t Value() const { return _value; }
  bool IsValid() const { return !_name.empty() && _name != InvalidName; }

  Currency Multiply(const engine::Decimal& multiplier, RoundingMethod method) const;
  // The same name with at least, or at most, the given amount.
  Currency MaxValue(std::int64_t minValue) const;
  Currency MinValue(std::int64_t maxValue) const;

  bool IsMatchingName(std::string_view name) const { return _name == name; }
  bool IsMatchingName(CurrencyType type) const { return _name == CurrencyEnumExtensions::ToCurrencyString(type); }
  CurrencyType ToCurrencyType() const { return CurrencyEnumExtensions::ToCurrencyType(_name); }

  // "Gold:25".
  std::string ToString() const;
  StorageDictionary Serialize() const;

  // The balance form "name,amount"; the empty text or "empty" gives Currency::Invalid. The name is
  // kept as written. Throws std::invalid_argument.
  static Currency Parse(std::string_view text);

  friend bool operator==(const Currency&, const Currency&) = default;
  // The amounts saturate at the 64-bit limits.
  friend Currency operator+(const Currency& currency, std::int64_t amount);
  friend Currency operator-(const Currency& currency, std::int64_t amount);
  friend Currency operator-(const Currency& currency);
  // Rounded half to even.
  friend Currency operator*(const Currency& currency, const engine::Decimal& multiplier);
  // Rounded down.
  friend Currency operator/(const Currency& currency, const engine::Decimal& division);

 private:
  std::string _name;
  std::int64_t _value;
};

// The currency stored as a map under key; Currency::Invalid when the key is absent.
Currency GetCurrency(const StorageDictionary& storage, std::string_view key);

}  // namespace isle

template <>
struct std::hash<isle::Currency> {
  std::size_t operator()(const isle::Currency& currency) const noexcept {
    const std::size_t name = std::hash<std::string>()(currency.Name());
    return name ^ (std::hash<std::int64_t>()(currency.Value()) + 0x9e3779b97f4a7c15ull + (name << 6) + (name >> 2));
  }
};
