// Typed, failure-tolerant reads over a JSON object from a server (event lists, asset manifests,
// store receipts). Every read checks the stored value's exact kind; a missing key or a value of
// another kind gives nothing, never an error. The only conversions are integer to double, double to
// float or decimal, and numbers clamped into a narrower type.
#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/decimal.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle::Json {

class MiniJsonDictionary;

using JsonList = std::vector<nlohmann::json>;

// The kinds a JSON tree holds, as C++ types: what an exact-type test can ask for.
template <class T>
concept JsonTreeType = std::same_as<T, std::string> || std::same_as<T, bool> || std::same_as<T, std::int64_t> ||
                       std::same_as<T, double> || std::same_as<T, MiniJsonDictionary> || std::same_as<T, JsonList>;

// What a keyed read can give: the tree's kinds plus int, float and decimal.
template <class T>
concept MiniJsonReadable =
    JsonTreeType<T> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, engine::Decimal>;

class MiniJsonDictionary {
 public:
  // Throws std::invalid_argument when the value is not an object.
  explicit MiniJsonDictionary(nlohmann::json map);

  // Nothing for an empty text or a top value that is not an object; a malformed text is also logged.
  static std::optional<MiniJsonDictionary> TryParseJson(std::string_view json);
  static std::optional<MiniJsonDictionary> TryCastObject(const nlohmann::json& value);

  const nlohmann::json& Dictionary() const { return *_jsonDictionary; }

  // int reads the integer clamped to 32 bits; double accepts integers too; float and decimal are the
  // double read clamped into their range. The others are exact.
  template <MiniJsonReadable T>
  std::optional<T> TryGetValue(std::string_view key) const;
  template <MiniJsonReadable T>
  T GetValue(std::string_view key, T defaultValue = T{}) const {
    if constexpr (std::same_as<T, engine::Decimal>) {
      // The default takes the same road through double as a read value does.
      return ToDecimal(GetFloatingPointNumber(key, defaultValue.ToDouble()));
    } else {
      std::optional<T> value = TryGetValue<T>(key);
      return value ? std::move(*value) : std::move(defaultValue);
    }
  }

  std::optional<MiniJsonDictionary> TryGetNestedDictionary(std::string_view key) const;
  std::optional<JsonList> TryGetList(std::string_view key) const;
  // A list whose elements are all strings.
  std::optional<std::vector<std::string>> TryGetStringList(std::string_view key) const;

  // A value written with a decimal point or exponent is not an integer here.
  std::optional<std::int64_t> TryGetIntegerNumber(std::string_view key) const;
  std::int64_t GetIntegerNumber(std::string_view key, std::int64_t defaultValue) const {
    return TryGetIntegerNumber(key).value_or(defaultValue);
  }
  std::optional<double> TryGetFloatingPointNumber(std::string_view key) const;
  double GetFloatingPointNumber(std::string_view key, double defaultValue) const {
    return TryGetFloatingPointNumber(key).value_or(defaultValue);
  }

  // A string naming a member regardless of case, or the decimal value of a member.
  template <NamedEnum E>
  std::optional<E> TryGetEnum(std::string_view key) const;
  // Defaults to the first declared member.
  template <NamedEnum E>
  E GetEnum(std::string_view key, std::optional<E> defaultValue = {}) const {
    if (std::optional<E> value = TryGetEnum<E>(key)) return *value;
    return defaultValue ? *defaultValue : EnumNames<E>::kValues.front().value;
  }

  template <JsonTreeType T>
  static std::optional<T> TryCast(const nlohmann::json& value);
  // Every element exactly of type T, in order; nothing as soon as one is not.
  template <JsonTreeType T>
  static std::optional<std::vector<T>> TryCastList(const JsonList& list);

 private:
  MiniJsonDictionary(std::shared_ptr<const nlohmann::json> owner, const nlohmann::json& map);
  const nlohmann::json* Find(std::string_view key) const;
  static engine::Decimal ToDecimal(double value);

  // Nested dictionaries share the document they came from rather than copying it.
  std::shared_ptr<const nlohmann::json> _jsonDictionary;

  friend struct MiniJsonAccess;
};

namespace detail {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
  auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  for (const EnumName<E>& member : EnumNames<E>::kValues)
    if (EqualsIgnoreCase(member.name, text)) return member.value;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  for (const EnumName<E>& member : EnumNames<E>::kValues)
    if (static_cast<long long>(member.value) == number) return member.value;
  return std::nullopt;
}

}  // namespace detail

template <NamedEnum E>
std::optional<E> MiniJsonDictionary::TryGetEnum(std::string_view key) const {
  std::optional<std::string> text = TryGetValue<std::string>(key);
  if (!text) return std::nullopt;
  return detail::ParseEnum<E>(*text);
}

}  // namespace isle::Json
