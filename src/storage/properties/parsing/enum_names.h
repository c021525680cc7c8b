// The names of an enumeration's values, which the balance data writes instead of numbers. An
// enumeration becomes readable from the balance data by specialising EnumNames for it:
//   template <> struct EnumNames<SurfaceType> {
//     static constexpr std::string_view kTypeName = "SurfaceType";
//     static constexpr std::array<EnumName<SurfaceType>, 2> kValues{{{"None", SurfaceType::None}, ...}};
//   };
// kValues lists the values in declaration order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::kTypeName;
  EnumNames<E>::kValues;
};

// A named enumeration lists its values for the flag helpers too.
template <NamedEnum E>
struct EnumValues<E> {
  static constexpr auto kValues = [] {
    std::array<E, EnumNames<E>::kValues.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = EnumNames<E>::kValues[i].value;
    return values;
  }();
};

// The first declared name of the value; empty for a value the enumeration does not declare.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (const auto& entry : EnumNames<E>::kValues) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace isle
