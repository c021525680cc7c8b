#include "src/economy/currencies/currency.h"

#include <utility>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

const Currency Currency::Invalid("Invalid", 0);

Currency::Currency(std::string name, std::int64_t value) : _name(std::move(name)), _value(value) {}

Currency::Currency(const StorageDictionary& storage)
    : _name(storage.Get<std::string>("Name", "Invalid")), _value(storage.Get<std::int64_t>("Value", 0)) {}

StorageDictionary Currency::Serialize() const {
  StorageDictionary storage;
  storage.Set("Name", _name);
  storage.Set("Value", _value);
  return storage;
}

}  // namespace isle
