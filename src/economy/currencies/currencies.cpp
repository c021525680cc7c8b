#include "src/economy/currencies/currencies.h"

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

}  // namespace isle
