/*
 * Keeps currency amounts by name in an insertion-ordered map, with the arithmetic, filters, text
 * forms and storage around it. Names from outside go through SetValue, directly or by way of Add,
 * so an empty one is refused; the copying methods write straight into the result's map because
 * their names come from sets that passed that check. Sums and differences saturate instead of
 * wrapping, and GetValue reads an absent name as 0. Overloads taking currency types turn them into
 * names and hand over to the overloads taking names.
 */
#include "src/economy/currencies/currencies.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/decimal.h"
#include "engine/core/log.h"
#include "src/storage/properties/parsing/number_form.h"
#include "src/storage/properties/parsing/properties_parser.h"
#include "src/storage/properties/parsing/white_space.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Callers keep the returned vector in a local, since the span they pass on only views it.
std::vector<std::string> NamesOf(std::span<const CurrencyType> types) {
  std::vector<std::string> names;
  names.reserve(types.size());
  for (CurrencyType type : types) names.push_back(CurrencyEnumExtensions::ToCurrencyString(type));
  return names;
}

bool IsListed(std::span<const std::string> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Currencies::Currencies(std::string_view name, std::int64_t value) { SetValue(name, value); }

// Goes through Add, not SetValue, so Gold 5 followed by Gold 3 becomes one key with 8. An empty
// name throws.
Currencies::Currencies(std::span<const Currency> currencies) {
  for (const Currency& currency : currencies) Add(currency.Name(), currency.Value());
}

// The span views the list's own array, which outlives the delegated constructor call.
Currencies::Currencies(std::initializer_list<Currency> currencies)
    : Currencies(std::span<const Currency>(currencies.begin(), currencies.size())) {}

Currencies::Currencies(const StorageDictionary& storage) {
  for (const auto& entry : storage.InternalDictionary()) {
    // A set never holds an empty name; one in a save is damage, not an amount.
    if (entry.first.empty()) {
      engine::Log::Warning("A stored currency without a name is ignored.");
      // Skipping keeps the other amounts readable; SetValue would throw on this name and the whole
      // set would be lost.
      continue;
    }
    SetValue(entry.first, storage.Get<std::int64_t>(entry.first, 0));
  }
}

std::vector<std::string> Currencies::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(_values.Count());
  for (const auto& entry : _values) keys.push_back(entry.first);
  return keys;
}

// An absent name and a held 0 look alike here; Contains tells them apart.
std::int64_t Currencies::GetValue(std::string_view name) const {
  const std::int64_t* value = _values.Find(name);
  return value == nullptr ? 0 : *value;
}

Currency Currencies::GetCurrencyAt(size_t index) const {
  if (index >= _values.Count()) return Currency::Invalid;
  const auto& entry = _values.At(index);
  return Currency(entry.first, entry.second);
}

void Currencies::SetValue(std::string_view name, std::int64_t value) {
  if (name.empty()) throw std::invalid_argument("Currency can't be null or empty.");
  _values.Set(name, value);
}

// A held amount is changed in place, so the key keeps its position. A new name takes the SetValue
// path for its empty-name check.
void Currencies::Add(std::string_view name, std::int64_t value) {
  if (std::int64_t* held = _values.Find(name)) {
    *held = SaturatingAdd(*held, value);
  } else {
    SetValue(name, value);
  }
}

bool Currencies::ContainsNegative() const {
  for (const auto& entry : _values) {
    if (entry.second < 0) return true;
  }
  return false;
}

bool Currencies::ContainsOnly(std::span<const CurrencyType> types) const {
  const std::vector<std::string> names = NamesOf(types);
  return ContainsOnly(std::span<const std::string>(names));
}

bool Currencies::ContainsOnly(std::span<const std::string> names) const {
  for (const auto& entry : _values) {
    if (!IsListed(names, entry.first)) return false;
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

// Not the same as KeyCount() == 0: a set holding just Cash 0 is empty here yet has one key.
bool Currencies::IsEmpty() const {
  for (const auto& entry : _values) {
    if (entry.second != 0) return false;
  }
  return true;
}

// Saturation happens at each step, so with mixed signs the order counts: the limit, then 1, then
// -1 ends one below the limit.
std::int64_t Currencies::SumValues() const {
  std::int64_t sum = 0;
  for (const auto& entry : _values) sum = SaturatingAdd(sum, entry.second);
  return sum;
}

std::int64_t Currencies::SumValuesOfTypes(std::span<const CurrencyType> types) const {
  const std::vector<std::string> names = NamesOf(types);
  return SumValuesOfTypes(std::span<const std::string>(names));
}

// A name listed twice is counted twice; one that is not held adds 0.
std::int64_t Currencies::SumValuesOfTypes(std::span<const std::string> names) const {
  std::int64_t sum = 0;
  for (const std::string& name : names) sum = SaturatingAdd(sum, GetValue(name));
  return sum;
}

std::int64_t Currencies::GetCombinedValue(std::span<const std::string> names) const { return SumValuesOfTypes(names); }

void Currencies::RemoveAll(const Predicate& predicate) {
  // Runs from the back so that a removal shifts just the entries already visited. The test comes
  // before the decrement, so with three entries i takes 2, 1, 0 and the unsigned index ends the
  // loop without being used after wrapping.
  for (size_t i = _values.Count(); i-- > 0;) {
    const auto& entry = _values.At(i);
    // Remove gets its own copy of the name, which stays valid while the entry it came from is
    // erased.
    if (predicate(Currency(entry.first, entry.second))) _values.Remove(std::string(entry.first));
  }
}

Currencies Currencies::OnlyPositive() const {
  Currencies result;
  for (const auto& entry : _values) {
    if (entry.second >= 1) result._values.Set(entry.first, entry.second);
  }
  return result;
}

// Negative amounts stay. The equality operator relies on this to ignore zeros.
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
    if (!IsListed(names, entry.first)) result._values.Set(entry.first, entry.second);
  }
  return result;
}

Currencies Currencies::Filter(std::span<const CurrencyType> types) const {
  const std::vector<std::string> names = NamesOf(types);
  return Filter(std::span<const std::string>(names));
}

Currencies Currencies::InverseFilter(std::span<const std::string> names) const {
  Currencies result;
  // Walking the list instead of the set gives the result the list's order. A repeated name merely
  // sets the same amount again.
  for (const std::string& name : names) {
    if (const std::int64_t* value = _values.Find(name)) result._values.Set(name, *value);
  }
  return result;
}

Currencies Currencies::InverseFilter(std::span<const CurrencyType> types) const {
  const std::vector<std::string> names = NamesOf(types);
  return InverseFilter(std::span<const std::string>(names));
}

Currency Currencies::MissingCurrency(const Currency& cost) const {
  return Currency(cost.Name(), SaturatingSubtract(cost.Value(), GetValue(cost.Name())));
}

Currencies Currencies::MissingCurrencies(const Currencies& cost) const {
  Currencies result;
  for (const auto& [name, needed] : cost._values) {
    const std::int64_t have = GetValue(name);
    // An absent name counts as 0 held. With Cash 99 and SilverKey 3 against a cost of 100 and 3,
    // the result is Cash 1 alone, as an exact match is not a shortfall.
    if (have < needed) result._values.Set(name, SaturatingSubtract(needed, have));
  }
  return result;
}

Currencies Currencies::Cap(const Currencies& input, bool capUnknownWithZero) const {
  Currencies result;
  for (const auto& [name, amount] : input._values) {
    // A name without a cap reads as 0 and is therefore capped at 0 whatever the flag says; the
    // flag matters for negative caps alone. Cash 500 against a cap of -1 stays 500, or becomes 0
    // with the flag set.
    const std::int64_t cap = GetValue(name);
    if (cap < 0) {
      result._values.Set(name, capUnknownWithZero ? 0 : amount);
    } else {
      // The cap is not negative here, so a negative input amount passes unchanged.
      result._values.Set(name, std::min(amount, cap));
    }
  }
  return result;
}

Currencies Currencies::Multiply(std::string_view name, const engine::Decimal& multiplier) const {
  const std::int64_t* held = _values.Find(name);
  if (held == nullptr) return *this;
  Currencies result = *this;
  result._values.Set(name, Currency::Multiply(*held, multiplier, Currency::RoundingMethod::Nearest));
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
    // Subtracts directly instead of adding the negation, because the lowest 64-bit value has no
    // positive counterpart: -1 minus it is exactly the highest value, while negating first would
    // end one lower.
    if (std::int64_t* held = result._values.Find(name)) {
      *held = SaturatingSubtract(*held, value);
    } else {
      result._values.Set(name, SaturatingSubtract(0, value));
    }
  }
  return result;
}

// Negates b and adds it, so a name that a lacks is appended with its negated amount: minus Token 2
// appends Token -2.
Currencies operator-(const Currencies& a, const Currency& b) { return a + -b; }

Currencies operator-(const Currencies& a) {
  Currencies result;
  for (const auto& [name, value] : a._values) result._values.Set(name, SaturatingSubtract(0, value));
  return result;
}

Currencies operator*(const Currencies& a, const engine::Decimal& multiplier) {
  Currencies result;
  for (const auto& [name, value] : a._values) {
    result._values.Set(name, Currency::Multiply(value, multiplier, Currency::RoundingMethod::Nearest));
  }
  return result;
}

Currencies operator/(const Currencies& a, const engine::Decimal& division) {
  Currencies result;
  // Rounds towards negative infinity, so -4 divided by 3 gives -2. A zero divisor makes
  // Currency::Divide throw std::domain_error, but an empty set never gets that far.
  for (const auto& [name, value] : a._values) result._values.Set(name, Currency::Divide(value, division));
  return result;
}

bool operator==(const Currencies& a, const Currencies& b) {
  const Currencies left = a.WithoutEmpty();
  const Currencies right = b.WithoutEmpty();
  // Keys are unique, so equal counts plus finding each left name on the right prove that both
  // sides hold the same names; no second pass is needed.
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
    // The text is longer than the opening brace once a pair has been written, so the first pair
    // gets no comma.
    if (text.size() > 1) text += ',';
    text += "[" + name + ", " + std::to_string(value) + "]";
  }
  return text + "}";
}

// Zero and negative amounts are written too. The values go in as signed 64-bit integers, the kind
// the storage constructor reads back.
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
  const std::vector<std::string_view> pieces = PropertiesParser::Split(body, ",", false);
  // Names and amounts alternate, so "Cash,100,Gold" with its three pieces is refused before any
  // pair is read.
  if (pieces.size() % 2 != 0) {
    throw std::invalid_argument("Input string '" + std::string(body) + "' does not contain an even amount of entries.");
  }
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    std::int64_t amount = 0;
    try {
      // Whatever the number parser throws leaves as std::invalid_argument, so callers have one
      // exception type to handle.
      amount = ParseBalanceInteger(pieces[i + 1], kMin, kMax, "int64");
    } catch (const std::exception&) {
      throw std::invalid_argument(
          "The second value of an entry could not be parsed to long: " + std::string(pieces[i + 1]) + ".");
    }
    // A repeated name keeps its last amount instead of being summed: "Cash,1,Cash,2" gives 2. A
    // name that is empty after trimming throws.
    currencies.SetValue(TrimWhiteSpace(pieces[i]), amount);
  }
  return currencies;
}

std::optional<Currencies> Currencies::TryParseStoreProductString(std::string_view text) {
  Currencies currencies;
  for (std::string_view part : PropertiesParser::Split(text, "&", false)) {
    const std::vector<std::string_view> pieces = PropertiesParser::Split(part, "=", false);
    // Exactly one equals sign and a name before it: "Gold", "Gold=1=2" and "=5" all fail here.
    bool parsed = pieces.size() == 2 && !pieces[0].empty();
    std::int64_t amount = 0;
    if (parsed) {
      // A trailing sign and a negative amount are refused: a product grants amounts, it never takes them.
      const std::string_view number = TrimWhiteSpace(pieces[1]);
      parsed = !number.empty() && number.back() != '-' && number.back() != '+';
      try {
        if (parsed) amount = ParseBalanceInteger(number, kMin, kMax, "int64");
      } catch (const std::exception&) {
        parsed = false;
      }
      parsed = parsed && amount >= 0;
    }
    // One bad part refuses the whole text, so a product is never granted in part.
    if (!parsed) {
      engine::Log::Error("Failed to parse " + std::string(text) + " to Currencies!");
      return std::nullopt;
    }
    // The name was checked above, so this does not throw. In "Gold=5&Gold=7" the later amount
    // wins.
    currencies.SetValue(pieces[0], amount);
  }
  return currencies;
}

Currencies GetCurrencies(const StorageDictionary& storage, std::string_view key) {
  // The first function builds the set from the map found under the key, the second supplies the
  // fallback, which is not written into the storage.
  return storage.GetOrCreateModel<Currencies>(
      key, [](StorageDictionary child) { return Currencies(child); }, [] { return Currencies(); });
}

}  // namespace isle
