// Typed reads from a text-to-text map (a missing key or a value that does not parse gives the
// default) and the query-string parser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/decimal.h"

namespace isle {

class ParsingUtility {
 public:
  static constexpr char UrlParameterSplitChars = '&';

  template <class Map>
  static std::string Get(const Map& map, std::string_view key, std::string_view defaultValue) {
    const auto* stored = Find(map, key);
    return stored != nullptr ? std::string(*stored) : std::string(defaultValue);
  }
  template <class Map>
  static std::string Get(const Map& map, std::string_view key, const char* defaultValue) {
    return Get(map, key, std::string_view(defaultValue));
  }
  template <class Map>
  static bool Get(const Map& map, std::string_view key, bool defaultValue) {
    return Read(map, key, defaultValue, &ParseBool);
  }
  template <class Map>
  static std::int32_t Get(const Map& map, std::string_view key, std::int32_t defaultValue) {
    return Read(map, key, defaultValue, &ParseInt32);
  }
  template <class Map>
  static std::int64_t Get(const Map& map, std::string_view key, std::int64_t defaultValue) {
    return Read(map, key, defaultValue, &ParseInt64);
  }
  template <class Map>
  static double Get(const Map& map, std::string_view key, double defaultValue) {
    return Read(map, key, defaultValue, &ParseDouble);
  }
  template <class Map>
  static engine::Decimal Get(const Map& map, std::string_view key, const engine::Decimal& defaultValue) {
    return Read(map, key, defaultValue, &ParseDecimal);
  }

  // The query after the first "?", split at "&" (empty pieces dropped); each piece must be exactly
  // "key=value" (a later key replaces an earlier one), any other piece is logged and skipped. Nothing
  // is percent-decoded.
  static std::unordered_map<std::string, std::string> ParseUrlParameters(std::string_view url);

  // "True" or "False" in any letter case, surrounding white space allowed.
  static std::optional<bool> ParseBool(std::string_view text);
  // Optional sign, decimal digits, surrounding white space; out of range fails.
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  // Invariant culture: surrounding white space, a leading sign, "," thousands separators in the
  // integer part, a "." decimal point and an exponent; "NaN" and "Infinity" too. Magnitudes beyond
  // the type give infinity.
  static std::optional<double> ParseDouble(std::string_view text);
  // Invariant culture: surrounding white space, a leading or a trailing sign, "," thousands
  // separators in the integer part and a "." decimal point; no exponent.
  static std::optional<engine::Decimal> ParseDecimal(std::string_view text);

 private:
  template <class Map>
  static const std::string* Find(const Map& map, std::string_view key) {
    const auto entry = map.find(std::string(key));
    return entry == map.end() ? nullptr : &entry->second;
  }

  template <class Map, class T>
  static T Read(const Map& map, std::string_view key, const T& defaultValue,
                std::optional<T> (*parse)(std::string_view)) {
    const auto* stored = Find(map, key);
    if (stored == nullptr) return defaultValue;
    return parse(*stored).value_or(defaultValue);
  }
};

}  // namespace isle
