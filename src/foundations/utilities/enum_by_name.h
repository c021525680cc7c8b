// The value of a named enumeration by its name, as data files write it.
#pragma once

#include <optional>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// None for a name the enumeration does not declare (names match exactly).
template <NamedEnum E>
constexpr std::optional<E> EnumByName(std::string_view name) {
  for (const auto& entry : EnumNames<E>::kValues) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace isle
