// A currency: the name of a currency type and a signed 64-bit amount.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/economy/currencies/currency_type.h"

namespace isle {

class StorageDictionary;

// Amounts can come from servers, so sums and differences stop at the 64-bit limits instead of
// overflowing.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b);

class Currency {
 public:
  // Returned when no currency is stored.
  static const Currency Invalid;

  Currency(std::string name, std::int64_t value);
  Currency(CurrencyType type, std::int64_t value);
  // Missing keys read as "Invalid" and 0.
  explicit Currency(const StorageDictionary& storage);

  static Currency XPCurrency(std::int64_t value) { return Currency(CurrencyType::XP, value); }

  const std::string& Name() const { return _name; }
  std::int64_t Value() const { return _value; }
  bool IsValid() const { return !_name.empty() && _name != "Invalid"; }

  bool IsMatchingName(std::string_view name) const { return _name == name; }
  bool IsMatchingName(CurrencyType type) const { return _name == CurrencyEnumExtensions::ToCurrencyString(type); }
  CurrencyType ToCurrencyType() const { return CurrencyEnumExtensions::ToCurrencyType(_name); }

  // "Gold:25".
  std::string ToString() const;
  StorageDictionary Serialize() const;

  // The balance form "name,amount"; the empty text or "empty" gives a currency with no name. The
  // name is kept as written. Throws std::invalid_argument.
  static Currency Parse(std::string_view text);

  friend bool operator==(const Currency&, const Currency&) = default;

 private:
  std::string _name;
  std::int64_t _value;
};

// The currency stored as a map under key; Currency::Invalid when the key is absent.
Currency GetCurrency(const StorageDictionary& storage, std::string_view key);

}  // namespace isle
