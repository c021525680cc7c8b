// Helpers for flag enumerations with 32-bit values, and the raw conversions of any enumeration.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace isle {

// C++ cannot list an enumeration's declared values; one that is used with RandomEnum or
// GetAllBaseValues specialises this in namespace isle:
//   template <> struct EnumValues<Direction> {
//     static constexpr std::array kValues{Direction::None, Direction::North, ...};
//   };
template <class E>
struct EnumValues;

struct UnsafeEnumExtensions {
  template <class E>
  static constexpr std::int32_t ToInt(E value) {
    return static_cast<std::int32_t>(value);
  }
  template <class E>
  static constexpr E ToEnum(std::int32_t value) {
    return static_cast<E>(value);
  }
};

struct EnumExtensions {
  // Every bit of value is set in container; a value of 0 is contained only by a container of 0.
  template <class E>
  static constexpr bool Contains(E container, E value) {
    const std::uint32_t a = Bits(container);
    const std::uint32_t b = Bits(value);
    return b == 0 ? a == 0 : (a & b) == b;
  }

  template <class E>
  static constexpr bool Overlaps(E a, E b) {
    return (Bits(a) & Bits(b)) != 0;
  }

  // 1, 2, 4, ... in ascending order, up to the first power of two the enumeration does not declare.
  template <class E>
  static std::vector<E> GetAllBaseValues() {
    std::vector<E> values;
    for (int bit = 0; bit < 32; ++bit) {
      const E candidate = static_cast<E>(static_cast<std::underlying_type_t<E>>(std::uint32_t{1} << bit));
      if (!IsDeclared(candidate)) break;
      values.push_back(candidate);
    }
    return values;
  }

  // The base values that value contains, ascending.
  template <class E>
  static std::vector<E> SplitIntoBaseValues(E value) {
    std::vector<E> parts;
    for (const E base : GetAllBaseValues<E>()) {
      if (Contains(value, base)) parts.push_back(base);
    }
    return parts;
  }

  // The enumeration value's number in decimal digits, as statistics keys are written.
  template <class E>
  static std::string ToGameStatsKey(E value) {
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
  }

 private:
  template <class E>
  static constexpr std::uint32_t Bits(E value) {
    return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<E>>(value));
  }

  template <class E>
  static bool IsDeclared(E candidate) {
    for (const E declared : EnumValues<E>::kValues) {
      if (declared == candidate) return true;
    }
    return false;
  }
};

}  // namespace isle
