#include "src/economy/currencies/currencies.h"

#include <limits>
#include <stdexcept>

#include "src/storage/properties/parsing/number_form.h"
#include "src/storage/properties/parsing/white_space.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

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

void Currencies::SetValue(std::string_view name, std::int64_t value) { _values.Set(name, value); }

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
      throw std::invalid_argument("The second value of an entry could not be parsed to long: " +
                                  std::string(pieces[i + 1]) + ".");
    }
    currencies.SetValue(TrimWhiteSpace(pieces[i]), amount);
  }
  return currencies;
}

}  // namespace isle
