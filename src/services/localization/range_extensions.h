// Random draws, averages and localised text for ranges of particular number types. Draws use the
// engine's shared generator.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/decimal.h"

#include "src/foundations/utilities/range.h"
#include "src/services/localization/localized_string.h"

namespace isle {

struct RangeExtensions {
  // Uniform over Minimum..Maximum, both included, also when Maximum is the largest integer.
  static std::int32_t PickRandom(const Range<std::int32_t>& range);
  static float PickRandom(const Range<float>& range);
  static double PickRandom(const Range<double>& range);
  // Minimum + (the engine's unit value as a decimal) * (Maximum - Minimum), in decimal arithmetic.
  static engine::Decimal PickRandom(const Range<engine::Decimal>& range);

  static float Average(const Range<std::int32_t>& range);
  static float Average(const Range<float>& range);
  static double Average(const Range<double>& range);

  static bool IsPositive(const Range<std::int64_t>& range);

  // "1x - 3x" for 1 to 3, "2x" for 2 to 2, and nothing for 1 to 1 unless showOne.
  static LocalizedString ToLocalizedString(const Range<std::int32_t>& range, bool showOne = false);
};

}  // namespace isle
