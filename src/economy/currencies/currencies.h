// An ordered set of currency amounts by name; keys keep the order in which they were first set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

class StorageDictionary;

class Currencies {
 public:
  Currencies() = default;
  // Every key is a currency name and every value its signed 64-bit amount.
  explicit Currencies(const StorageDictionary& storage);

  size_t KeyCount() const { return _values.Count(); }
  std::vector<std::string> Keys() const;
  // 0 when the name is absent or empty.
  std::int64_t GetValue(std::string_view name) const;
  void SetValue(std::string_view name, std::int64_t value);
  bool Contains(std::string_view name) const { return _values.Contains(name); }

  StorageDictionary Serialize() const;

  // The balance form "[name,amount,name,amount...]" (brackets optional); the empty text or "empty"
  // gives the empty set. Names are trimmed, amounts are in the balance number form. Throws
  // std::invalid_argument.
  static Currencies Parse(std::string_view text);

 private:
  OrderedMap<std::string, std::int64_t> _values;
};

}  // namespace isle
