// Numeric helpers on 64-bit integers, the stable string hash, a whitespace-blind comparison and
// random picks.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/decimal.h"

#include "src/foundations/korv_linq/i_read_only_list_extensions.h"
#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

class LumoUtilities {
 public:
  enum class RoundingMethod { Nearest = 0, Floor = 1, Ceiling = 2, None = 3 };
  // What EqualsWithoutWhitespace removes, as a regular expression.
  static constexpr std::string_view RegexWhitespace = "\\s";

  // With None the value as it is; otherwise scaled by 10^precision (a precision of 0 or less rounds
  // to whole numbers), rounded (Nearest takes halves to the even neighbour) and scaled back. Throws
  // std::overflow_error when the scaled value does not fit a decimal.
  static engine::Decimal Round(const engine::Decimal& value, RoundingMethod method, std::int32_t precision);
  // Truncated toward zero, saturating at the 64-bit limits.
  static std::int64_t ToLongSafe(const engine::Decimal& value);
  static std::int64_t SafeCast(const engine::Decimal& value) { return ToLongSafe(value); }
  static engine::Decimal Clamp(const engine::Decimal& value, const engine::Decimal& minimum,
                               const engine::Decimal& maximum);

  // Clamped to the 32-bit range.
  static std::int32_t ToInt(std::int64_t value);
  // The larger of minimum and (the smaller of value and maximum): a minimum above the maximum wins.
  static std::int64_t Clamp(std::int64_t value, std::int64_t minimum, std::int64_t maximum);
  // b * t + (1 - t) * a in single precision, truncated toward zero; t is not clamped. A result
  // outside the 64-bit range saturates and NaN gives 0.
  static std::int64_t Lerp(std::int64_t a, std::int64_t b, float t);

  // A 32-bit hash of the text's UTF-16 code units that is the same on every run and device (content
  // checksums depend on it). Invalid UTF-8 counts as U+FFFD.
  static std::int32_t GetDeterministicHashCode(std::string_view text);

  // Equal once every white-space character (Unicode separators and \t \n \v \f \r U+0085) is removed.
  static bool EqualsWithoutWhitespace(std::string_view left, std::string_view right);

  // True when the engine's unseeded value in [0, 1] exceeds 0.5.
  static bool RandomBool();

  // One of the enumeration's declared values (EnumValues<E>), drawn with the default provider.
  template <class E>
  static E RandomEnum() {
    return IReadOnlyListExtensions::PickRandom(EnumValues<E>::kValues);
  }
};

}  // namespace isle
