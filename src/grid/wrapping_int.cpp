#include "src/grid/wrapping_int.h"

#include <cmath>
#include <limits>

namespace isle {

namespace {

std::int32_t SaturateToInt32(float whole) {
  if (std::isnan(whole)) return std::numeric_limits<std::int32_t>::min();
  // 2^31 is exactly representable; anything at or above it (or below -2^31) saturates.
  if (whole >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  if (whole < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(whole);
}

}  // namespace

std::int32_t FloorToInt32(float value) { return SaturateToInt32(std::floor(value)); }

std::int32_t TruncateToInt32(float value) { return SaturateToInt32(std::trunc(value)); }

}  // namespace isle
