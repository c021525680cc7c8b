// An ordered set of currency amounts by name; keys keep the order in which they were first set.
// Sums and differences saturate at the 64-bit limits.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/currency_type.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace engine {
class Decimal;
}

namespace isle {

class StorageDictionary;

class Currencies {
 public:
  using Predicate = std::function<bool(const Currency&)>;

  Currencies() = default;
  Currencies(std::string_view name, std::int64_t value);
  // Repeated names are summed.
  explicit Currencies(std::span<const Currency> currencies);
  Currencies(std::initializer_list<Currency> currencies);
  // Every key is a currency name and every value its signed 64-bit amount.
  explicit Currencies(const StorageDictionary& storage);

  size_t KeyCount() const { return _values.Count(); }
  std::vector<std::string> Keys() const;
  // 0 when the name is absent or empty.
  std::int64_t GetValue(std::string_view name) const;
  std::int64_t GetValue(CurrencyType type) const { return GetValue(CurrencyEnumExtensions::ToCurrencyString(type)); }
  // The amount held under that name, 0 when absent.
  Currency GetCurrency(std::string_view name) const { return Currency(std::string(name), GetValue(name)); }
  Currency GetCurrency(CurrencyType type) const { return Currency(type, GetValue(type)); }
  // The entry at that position of the key order; Currency::Invalid outside it.
  Currency GetCurrencyAt(size_t index) const;
  Currency operator[](size_t index) const { return GetCurrencyAt(index); }
  // Replaces the amount. Throws std::invalid_argument for an empty name.
  void SetValue(std::string_view name, std::int64_t value);
  // A name with amount 0 is contained.
  bool Contains(std::string_view name) const { return _values.Contains(name); }
  bool Contains(CurrencyType type) const { return Contains(CurrencyEnumExtensions::ToCurrencyString(type)); }
  bool ContainsPositive(std::string_view name) const { return GetValue(name) > 0; }
  bool ContainsPositive(CurrencyType type) const { return GetValue(type) > 0; }
  bool ContainsNegative() const;
  bool ContainsInvalid() const { return Contains(Currency::InvalidName); }
  // Every key, zero amounts included, is listed; true for an empty set.
  bool ContainsOnly(std::span<const CurrencyType> types) const;
  bool ContainsOnly(std::initializer_list<CurrencyType> types) const {
    return ContainsOnly(std::span<const CurrencyType>(types.begin(), types.size()));
  }
  bool ContainsOnly(std::span<const std::string> names) const;
  // The first entry in key order that satisfies the predicate, else Currency::Invalid.
  Currency FindCurrency(const Predicate& predicate) const;
  // No entry, or only zero amounts.
  bool IsEmpty() const;
  // Saturating sums: of every amount, and of the listed names that are held.
  std::int64_t SumValues() const;
  std::int64_t SumValuesOfTypes(std::span<const CurrencyType> types) const;
  std::int64_t SumValuesOfTypes(std::span<const std::string> names) const;
  // As SumValuesOfTypes of names; empty names are skipped.
  std::int64_t GetCombinedValue(std::span<const std::string> names) const;

  void Remove(std::string_view name) { _values.Remove(name); }
  void Remove(CurrencyType type) { Remove(CurrencyEnumExtensions::ToCurrencyString(type)); }
  void RemoveAll(const Predicate& predicate);

  // Copies.
  // Amounts of at least 1.
  Currencies OnlyPositive() const;
  Currencies WithoutEmpty() const;
  // Without the listed names.
  Currencies Filter(std::span<const std::string> names) const;
  Currencies Filter(std::span<const CurrencyType> types) const;
  // Only the listed names that are held, in the list's order.
  Currencies InverseFilter(std::span<const std::string> names) const;
  Currencies InverseFilter(std::span<const CurrencyType> types) const;
  // Required minus held for that name: zero or negative when affordable.
  Currency MissingCurrency(const Currency& cost) const;
  // Only the names held below the cost, each with its shortfall.
  Currencies MissingCurrencies(const Currencies& cost) const;
  // This set read as caps: each amount of input held at the cap of its name (0 without one). A
  // negative cap does not cap, unless capUnknownWithZero makes it 0.
  Currencies Cap(const Currencies& input, bool capUnknownWithZero) const;
  // The one amount multiplied, rounded half to even; the set as it is when the name is absent.
  Currencies Multiply(std::string_view name, const engine::Decimal& multiplier) const;
  Currencies Multiply(CurrencyType type, const engine::Decimal& multiplier) const {
    return Multiply(CurrencyEnumExtensions::ToCurrencyString(type), multiplier);
  }

  // Per-name sums and differences into a new set; a name only on the right is appended.
  friend Currencies operator+(const Currencies& a, const Currencies& b);
  friend Currencies operator+(const Currencies& a, const Currency& b);
  friend Currencies operator-(const Currencies& a, const Currencies& b);
  friend Currencies operator-(const Currencies& a, const Currency& b);
  friend Currencies operator-(const Currencies& a);
  // Every amount times the multiplier, rounded half to even to a whole amount and held at the 64-bit
  // limits.
  friend Currencies operator*(const Currencies& a, const engine::Decimal& multiplier);
  friend Currencies operator*(const engine::Decimal& multiplier, const Currencies& a) { return a * multiplier; }
  // Every amount divided, rounded down.
  friend Currencies operator/(const Currencies& a, const engine::Decimal& division);
  // Zero amounts and key order do not matter.
  friend bool operator==(const Currencies& a, const Currencies& b);

  // "{[Cash, 100],[Gold, 5]}".
  std::string ToString() const;
  StorageDictionary Serialize() const;

  // The balance form "[name,amount,name,amount...]" (brackets optional); the empty text or "empty"
  // gives the empty set. Names are trimmed, amounts are in the balance number form. Throws
  // std::invalid_argument.
  static Currencies Parse(std::string_view text);
  // A store product's form "Gold=500&Cash=20000"; none, with an error in the log, when malformed.
  static std::optional<Currencies> TryParseStoreProductString(std::string_view text);

 private:
  void Add(std::string_view name, std::int64_t value);

  OrderedMap<std::string, std::int64_t> _values;
};

// The set stored as a map under key; an empty set when the key is absent.
Currencies GetCurrencies(const StorageDictionary& storage, std::string_view key);

}  // namespace isle
