// Small helpers: counting into a map, piping a value through a function, readable type names and
// a colour with another alpha.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace isle {

struct Extensions {
  // Sets the key's count to its current count (0 when absent) plus one.
  template <class Map, class Key>
  static void Increment(Map& counts, const Key& key) {
    ++counts[key];
  }

  // Calls the action or function with the value and returns what a function returns.
  template <class T, class Function>
  static decltype(auto) Invoke(T&& value, Function&& function) {
    return std::invoke(std::forward<Function>(function), std::forward<T>(value));
  }

  // Any colour type with an alpha member "a".
  template <class Color, class Alpha>
  static Color WithAlpha(Color color, Alpha alpha) {
    color.a = alpha;
    return color;
  }

  // The type's name for log lines and screen names: without namespaces, and for a template its
  // arguments' names inside "<" ">" joined with "," (no blank), e.g. "Pair<Building,int>".
  template <class T>
  static std::string GetFriendlyName() {
    return FriendlyName(typeid(T));
  }
  static std::string FriendlyName(const std::type_info& type);
  // The same clean-up for an already readable C++ type name.
  static std::string FriendlyName(std::string_view typeName);
};

}  // namespace isle
