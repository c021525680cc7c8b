// 32-bit signed sums and products that wrap like the saved data's two's-complement numbers instead of
// overflowing: indices from a save or a server may hold any value.
#pragma once

#include <cstdint>

namespace isle {

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// The float's floor (or truncation) as a 32-bit integer, saturating beyond the range; NaN gives the
// smallest value, which is an invalid index.
std::int32_t FloorToInt32(float value);
std::int32_t TruncateToInt32(float value);

}  // namespace isle
