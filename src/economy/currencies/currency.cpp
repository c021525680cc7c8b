#include "src/economy/currencies/currency.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "src/storage/properties/parsing/number_form.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (!__builtin_add_overflow(a, b, &result)) return result;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

std::int64_t SaturatingSubtract(std::int64_t a, std::int64_t b) {
  std::int64_t result = 0;
  if (!__builtin_sub_overflow(a, b, &result)) return result;
  return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

const Currency Currency::Invalid("Invalid", 0);

Currency::Currency(std::string name, std::int64_t value) : _name(std::move(name)), _value(value) {}

Currency::Currency(CurrencyType type, std::int64_t value)
    : _name(CurrencyEnumExtensions::ToCurrencyString(type)), _value(value) {}

Currency::Currency(const StorageDictionary& storage)
    : _name(storage.Get<std::string>("Name", "Invalid")), _value(storage.Get<std::int64_t>("Value", 0)) {}

std::string Currency::ToString() const { return _name + ":" + std::to_string(_value); }

StorageDictionary Currency::Serialize() const {
  StorageDictionary storage;
  storage.Set("Name", _name);
  storage.Set("Value", _value);
  return storage;
}

Currency Currency::Parse(std::string_view text) {
  if (text.empty() || text == "empty") return Currency(std::string(), 0);
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
    throw std::invalid_argument("currencyString does not contain two entries.");
  }
  const std::string_view amount = text.substr(comma + 1);
  try {
    return Currency(std::string(text.substr(0, comma)),
                    ParsePlainInteger(amount, std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max(), "int64"));
  } catch (const std::exception&) {
    throw std::invalid_argument(std::string(amount) + " could not be parsed to long.");
  }
}

Currency GetCurrency(const StorageDictionary& storage, std::string_view key) {
  return storage.GetOrCreateModel<Currency>(
      key, [](StorageDictionary child) { return Currency(child); }, [] { return Currency::Invalid; });
}

}  // namespace isle
