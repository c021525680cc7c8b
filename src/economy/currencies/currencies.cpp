#include "src/economy/currencies/currencies.h"

#include <limits>
#include <stdexcept>

#include "engine/base/decimal.h"
#include "src/storage/properties/parsing/number_form.h"
#include "src/storage/properties/parsing/white_space.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

Currencies::Currencies(std::span<const Currency> currencies) {
  for (const Currency& currency : currencies) Add(currency.Name(), currency.Value());
}

Currencies::Currencies(std::initializer_list<Currency> currencies)
    : Currencies(std::span<const Currency>(currencies.begin(), currencies.size())) {}

Currencies::Currencies(const StorageDictionary& storage) {
  for (const auto& entry : storage.InternalDictionary()) {
    SetValue(entry.first, storage.Get<std::int64_t>(entry.first, 0));
  }
}

std::vector<std::string> Currencies::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_values.Count());
  for (const auto& entry : _values) keys.push_back(entry.first);
  return keys;
}

std::int64_t Currencies::GetValue(std::string_view name) const {
  const std::int64_t* value = _values.Find(name);
  return value == nullptr ? 0 : *value;
}

Currency Currencies::GetCurrencyAt(size_t index) const {
  if (index >= _values.Count()) return Currency::Invalid;
  const auto& entry = _values.At(index);
  return Currency(entry.first, entry.second);
}

void Currencies::SetValue(std::string_view name, std::int64_t value) { _values.Set(name, value); }

void Currencies::Add(std::string_view name, std::int64_t value) {
  if (std::int64_t* held = _values.Find(name)) {
    *held = SaturatingAdd(*held, value);
  } else {
    _values.Set(name, value);
  }
}

bool Currencies::ContainsOnly(std::span<const CurrencyType> types) const {
  for (const auto& entry : _values) {
    bool listed = false;
    for (CurrencyType type : types) listed = listed || entry.first == CurrencyEnumExtensions::ToCurrencyString(type);
    if (!listed) return false;
  }
  return true;
}

Currency Currencies::FindCurrency(const Predicate& predicate) const {
  for (const auto& entry : _values) {
    Currency currency(entry.first, entry.second);
    if (predicate(currency)) return currency;
  }
  return Currency::Invalid;
}

bool Currencies::IsEmpty() const {
  for (const auto& entry : _values) {
    if (entry.second != 0) return false;
  }
  return true;
}

void Currencies::RemoveAll(const Predicate& predicate) {
  for (size_t i = _values.Count(); i-- > 0;) {
    const auto& entry = _values.At(i);
    if (predicate(Currency(entry.first, entry.second))) _values.Remove(std::string(entry.first));
  }
}

Currencies Currencies::WithoutEmpty() const {
  Currencies result;
  for (const auto& entry : _values) {
    if (entry.second != 0) result._values.Set(entry.first, entry.second);
  }
  return result;
}

Currencies Currencies::Filter(std::span<const std::string> names) const {
  Currencies result;
  for (const auto& entry : _values) {
    bool listed = false;
    for (const std::string& name : names) listed = listed || entry.first == name;
    if (!listed) result._values.Set(entry.first, entry.second);
  }
  return result;
}

Currency Currencies::MissingCurrency(const Currency& cost) const {
  return Currency(cost.Name(), SaturatingSubtract(cost.Value(), GetValue(cost.Name())));
}

Currencies Currencies::MissingCurrencies(const Currencies& cost) const {
  Currencies result;
  for (const auto& [name, needed] : cost._values) {
    const std::int64_t have = GetValue(name);
    if (have < needed) result._values.Set(name, SaturatingSubtract(needed, have));
  }
  return result;
}

Currencies operator+(const Currencies& a, const Currencies& b) {
  Currencies result = a;
  for (const auto& [name, value] : b._values) result.Add(name, value);
  return result;
}

Currencies operator+(const Currencies& a, const Currency& b) {
  Currencies result = a;
  result.Add(b.Name(), b.Value());
  return result;
}

Currencies operator-(const Currencies& a, const Currencies& b) {
  Currencies result = a;
  for (const auto& [name, value] : b._values) {
    if (std::int64_t* held = result._values.Find(name)) {
      *held = SaturatingSubtract(*held, value);
    } else {
      result._values.Set(name, SaturatingSubtract(0, value));
    }
  }
  return result;
}

namespace {

std::int64_t MultiplySaturating(std::int64_t amount, const engine::Decimal& multiplier) {
  static const engine::Decimal kMax(std::numeric_limits<std::int64_t>::max());
  static const engine::Decimal kMin(std::numeric_limits<std::int64_t>::min());
  const bool negative = (amount < 0) != multiplier.IsNegative();
  try {
    const engine::Decimal product = engine::Decimal::Round(engine::Decimal(amount) * multiplier);
    if (product >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (product <= kMin) return std::numeric_limits<std::int64_t>::min();
    return product.ToInt64();
  } catch (const std::overflow_error&) {
    return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
}

}  // namespace

Currencies operator*(const Currencies& a, const engine::Decimal& multiplier) {
  Currencies result = a;
  for (size_t i = 0; i < result._values.Count(); ++i) {
    std::int64_t* held = result._values.Find(result._values.At(i).first);
    *held = MultiplySaturating(*held, multiplier);
  }
  return result;
}

bool operator==(const Currencies& a, const Currencies& b) {
  const Currencies left = a.WithoutEmpty();
  const Currencies right = b.WithoutEmpty();
  if (left.KeyCount() != right.KeyCount()) return false;
  for (const auto& [name, value] : left._values) {
    const std::int64_t* other = right._values.Find(name);
    if (other == nullptr || *other != value) return false;
  }
  return true;
}

std::string Currencies::ToString() const {
  std::string text = "{";
  for (const auto& [name, value] : _values) {
    if (text.size() > 1) text += ',';
    text += "[" + name + ", " + std::to_string(value) + "]";
  }
  return text + "}";
}

StorageDictionary Currencies::Serialize() const {
  StorageDictionary storage;
  for (const auto& entry : _values) storage.Set(entry.first, entry.second);
  return storage;
}

Currencies Currencies::Parse(std::string_view text) {
  std::string_view body = text;
  while (body.starts_with('[')) body.remove_prefix(1);
  while (body.ends_with(']')) body.remove_suffix(1);
  Currencies currencies;
  if (body.empty() || body == "empty") return currencies;
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t comma = body.find(',', start);
    pieces.push_back(body.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (pieces.size() % 2 != 0) {
    throw std::invalid_argument("Input string '" + std::string(text) + "' does not contain an even amount of entries.");
  }
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    std::int64_t amount = 0;
    try {
      amount = ParseBalanceInteger(pieces[i + 1], std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max(), "int64");
    } catch (const std::exception&) {
      throw std::invalid_argument(
          "The second value of an entry could not be parsed to long: " + std::string(pieces[i + 1]) + ".");
    }
    currencies.SetValue(TrimWhiteSpace(pieces[i]), amount);
  }
  return currencies;
}

Currencies GetCurrencies(const StorageDictionary& storage, std::string_view key) {
  return storage.GetOrCreateModel<Currencies>(
      key, [](StorageDictionary child) { return Currencies(child); }, [] { return Currencies(); });
}

}  // namespace isle
