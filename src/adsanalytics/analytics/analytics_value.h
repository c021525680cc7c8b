// One analytics parameter or property value, and a parameter list in the order it was built.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/decimal.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Null, a flag, a whole number, a floating-point number or a text. Enumerations are their names.
using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

template <class T>
AnalyticsValue ToAnalyticsValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_same_v<T, engine::Decimal>) {
    return value.ToDouble();
  } else if constexpr (NamedEnum<T>) {
    return std::string(NameOf(value));
  } else if constexpr (std::is_same_v<T, std::monostate>) {
    return std::monostate{};
  } else {
    return std::string(std::string_view(value));
  }
}

// Characters (code points) of UTF-8 text, and its first count characters: the platform analytics'
// limits count characters, and a cut must not split one.
inline std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
  return count;
}
inline std::string Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

}  // namespace isle
