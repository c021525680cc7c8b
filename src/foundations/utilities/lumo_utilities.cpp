/*
 * Implements decimal rounding, saturating integer conversions, the stable text hash and the
 * comparison that ignores white space. Both text functions decode UTF-8 through ICU: the hash
 * consumes UTF-16 units, while the comparison filters whole code points. Values out of range are
 * caught before a narrowing cast, because the cast itself would not saturate.
 */
#include "src/foundations/utilities/lumo_utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "engine/base/random.h"

namespace isle {

namespace {

// Calls unit(u) for each UTF-16 code unit of UTF-8 text, reading an invalid sequence as U+FFFD.
template <class Unit>
void ForEachUtf16Unit(std::string_view text, Unit unit) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c;
    // The macro moves i past the sequence it read, by at least one byte even for invalid input, so
    // the loop ends.
    U8_NEXT_OR_FFFD(bytes, i, length, c);
    if (U_IS_BMP(c)) {
      unit(static_cast<std::uint16_t>(c));
    } else {
      // Code points above U+FFFF count as two units: U+1F600 gives 0xD83D and then 0xDE00.
      unit(static_cast<std::uint16_t>(U16_LEAD(c)));
      unit(static_cast<std::uint16_t>(U16_TRAIL(c)));
    }
  }
}

bool IsRegexWhitespace(UChar32 c) {
  // These control characters have no separator category in Unicode, so they are tested by number.
  // The no-break space U+00A0 is a space separator and is caught below.
  if ((c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85) return true;
  const auto type = static_cast<UCharCategory>(u_charType(c));
  return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

std::string WithoutWhitespace(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::string kept;
  kept.reserve(text.size());
  std::int32_t i = 0;
  while (i < length) {
    const std::int32_t start = i;
    UChar32 c;
    U8_NEXT_OR_FFFD(bytes, i, length, c);
    // Copies the original bytes, so an invalid byte is kept as it is and two different invalid
    // bytes compare unequal, unlike in the hash.
    if (!IsRegexWhitespace(c)) kept.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
  }
  return kept;
}

}  // namespace

engine::Decimal LumoUtilities::Round(const engine::Decimal& value, RoundingMethod method, std::int32_t precision) {
  // Returns before any scaling, so None cannot overflow, whatever the precision.
  if (method == RoundingMethod::None) return value;
  const bool scaled = precision > 0;
  // The factor is a power of ten computed in double, as balance values have always been rounded.
  const engine::Decimal factor = scaled ? engine::Decimal::FromDouble(std::pow(10.0, precision)) : engine::Decimal::One;
  // 2.345 with precision 2 becomes 234.5. Nearest makes it 234 and Ceiling 235, and dividing by
  // 100 gives 2.34 or 2.35.
  engine::Decimal result = scaled ? value * factor : value;
  switch (method) {
    case RoundingMethod::Ceiling:
      result = engine::Decimal::Ceiling(result);
      break;
    case RoundingMethod::Floor:
      result = engine::Decimal::Floor(result);
      break;
    default:
      result = engine::Decimal::Round(result, 0, engine::MidpointRounding::ToEven);
      break;
  }
  return scaled ? result / factor : result;
}

std::int64_t LumoUtilities::ToLongSafe(const engine::Decimal& value) {
  static const engine::Decimal kMax(std::numeric_limits<std::int64_t>::max());
  static const engine::Decimal kMin(std::numeric_limits<std::int64_t>::min());
  // Both limits are tested first, so ToInt64 sees only values strictly between them.
  if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (value <= kMin) return std::numeric_limits<std::int64_t>::min();
  return engine::Decimal::Truncate(value).ToInt64();
}

engine::Decimal LumoUtilities::Clamp(const engine::Decimal& value, const engine::Decimal& minimum,
                                     const engine::Decimal& maximum) {
  return std::max(minimum, std::min(value, maximum));
}

std::int32_t LumoUtilities::ToInt(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int64_t LumoUtilities::Clamp(std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
  return std::max(minimum, std::min(value, maximum));
}

std::int64_t LumoUtilities::Lerp(std::int64_t a, std::int64_t b, float t) {
  // A float holds 24 significant bits, so large inputs lose low digits: with t = 0, an a of
  // 16777217 comes back as 16777216.
  const float value = static_cast<float>(b) * t + (1.0f - t) * static_cast<float>(a);
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^63 is exact in float; anything at or beyond it does not fit.
  constexpr float kLimit = 9223372036854775808.0f;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  // Strictly less, because -2^63 itself fits in 64 bits while +2^63 does not.
  if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::int32_t LumoUtilities::GetDeterministicHashCode(std::string_view text) {
  // Unsigned arithmetic: the wrap-around is the algorithm, and signed overflow would be undefined.
  std::uint32_t h1 = (5381u << 16) + 5381u;
  std::uint32_t h2 = h1;
  bool first = true;
  // Every unit enters h1; every unit after the first also enters h2.
  ForEachUtf16Unit(text, [&](std::uint16_t unit) {
    h1 = (h1 * 33u) ^ unit;
    // A text of one unit leaves h2 at its seed. Skipping the first unit is part of the result, so
    // changing it would change the hash of every non-empty text.
    if (!first) h2 = (h2 * 33u) ^ unit;
    first = false;
  });
  // The sum's bits are reinterpreted as signed, so sums from 2^31 upwards come out negative, as
  // for "a".
  return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

bool LumoUtilities::EqualsWithoutWhitespace(std::string_view left, std::string_view right) {
  return WithoutWhitespace(left) == WithoutWhitespace(right);
}

// Exactly 0.5 counts as false.
bool LumoUtilities::RandomBool() { return engine::Random::Value() > 0.5f; }

}  // namespace isle
