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
    U8_NEXT_OR_FFFD(bytes, i, length, c);
    if (U_IS_BMP(c)) {
      unit(static_cast<std::uint16_t>(c));
    } else {
      unit(static_cast<std::uint16_t>(U16_LEAD(c)));
      unit(static_cast<std::uint16_t>(U16_TRAIL(c)));
    }
  }
}

bool IsRegexWhitespace(UChar32 c) {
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
    if (!IsRegexWhitespace(c)) kept.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
  }
  return kept;
}

}  // namespace

std::int32_t LumoUtilities::ToInt(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int64_t LumoUtilities::Clamp(std::int64_t value, std::int64_t minimum, std::int64_t maximum) {
  return std::max(minimum, std::min(value, maximum));
}

std::int64_t LumoUtilities::Lerp(std::int64_t a, std::int64_t b, float t) {
  const float value = static_cast<float>(b) * t + (1.0f - t) * static_cast<float>(a);
  if (std::isnan(value)) return 0;
  // 2^63 is exact in float; anything at or beyond it does not fit.
  constexpr float kLimit = 9223372036854775808.0f;
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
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
    if (!first) h2 = (h2 * 33u) ^ unit;
    first = false;
  });
  return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

bool LumoUtilities::EqualsWithoutWhitespace(std::string_view left, std::string_view right) {
  return WithoutWhitespace(left) == WithoutWhitespace(right);
}

bool LumoUtilities::RandomBool() { return engine::Random::Value() > 0.5f; }

}  // namespace isle
