// A currency: the name of a currency type and a signed 64-bit amount.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace isle {

class StorageDictionary;

class Currency {
 public:
  // Returned when no currency is stored.
  static const Currency Invalid;

  Currency(std::string name, std::int64_t value);
  // Missing keys read as "Invalid" and 0.
  explicit Currency(const StorageDictionary& storage);

  const std::string& Name() const { return _name; }
  std::int64_t Value() const { return _value; }
  bool IsValid() const { return !_name.empty() && _name != "Invalid"; }

  StorageDictionary Serialize() const;

  // The balance form "name,amount"; the empty text or "empty" gives a currency with no name. The
  // name is kept as written. Throws std::invalid_argument.
  static Currency Parse(std::string_view text);

  friend bool operator==(const Currency&, const Currency&) = default;

 private:
  std::string _name;
  std::int64_t _value;
};

}  // namespace isle
