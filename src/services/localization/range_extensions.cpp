#include "src/services/localization/range_extensions.h"

#include <limits>

#include "engine/base/random.h"
#include "src/services/localization/localization.h"

namespace isle {

std::int32_t RangeExtensions::PickRandom(const Range<std::int32_t>& range) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Maximum + 1 would overflow at the top of the type, so such a range is drawn one lower and lifted.
  if (range.Maximum < kMax) return engine::Random::Range(range.Minimum, range.Maximum + 1);
  if (range.Minimum > kMin) return engine::Random::Range(range.Minimum - 1, range.Maximum) + 1;
  return engine::Random::Range(kMin, kMax);  // the whole type: its top value is out of reach
}

float RangeExtensions::PickRandom(const Range<float>& range) {
  return engine::Random::Range(range.Minimum, range.Maximum);
}

double RangeExtensions::PickRandom(const Range<double>& range) {
  return range.Minimum + (range.Maximum - range.Minimum) * static_cast<double>(engine::Random::Value());
}

engine::Decimal RangeExtensions::PickRandom(const Range<engine::Decimal>& range) {
  const engine::Decimal unit = engine::Decimal::FromFloat(engine::Random::Value());
  return range.Minimum + unit * (range.Maximum - range.Minimum);
}

float RangeExtensions::Average(const Range<std::int32_t>& range) {
  // The difference is taken in 64 bits: in 32 it overflows for ranges wider than half the type.
  const std::int64_t span = static_cast<std::int64_t>(range.Maximum) - range.Minimum;
  return static_cast<float>(static_cast<double>(span) * 0.5 + range.Minimum);
}

float RangeExtensions::Average(const Range<float>& range) {
  return range.Minimum + (range.Maximum - range.Minimum) * 0.5f;
}

double RangeExtensions::Average(const Range<double>& range) {
  return range.Minimum + (range.Maximum - range.Minimum) * 0.5;
}

bool RangeExtensions::IsPositive(const Range<std::int64_t>& range) { return range.Minimum >= 0 && range.Maximum >= 0; }

LocalizedString RangeExtensions::ToLocalizedString(const Range<std::int32_t>& range, bool showOne) {
  if (range.AreEqual() && !showOne && range.Maximum == 1) return Localization::LiteralEmpty();
  LocalizedString upper = Localization::Integer(range.Maximum, NumberFormatting::XTimes);
  if (range.AreEqual()) return upper;
  return Localization::Format(Localization::Literal("{0} - {1}"),
                              {Localization::Integer(range.Minimum, NumberFormatting::XTimes), std::move(upper)});
}

}  // namespace isle
