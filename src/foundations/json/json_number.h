// Number conversions shared by the JSON readers. Values come from servers, so none of them may
// reach an undefined conversion: NaN has no integer value and out-of-range values clamp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace isle::Json {

// Deeper documents are refused by every reader and writer here, so no recursion can exhaust the stack.
inline constexpr int kMaxJsonDepth = 128;

// Truncates toward zero; nullopt for NaN, the nearest limit beyond the range.
std::optional<std::int64_t> ToInt64(double value);
std::optional<std::int32_t> ToInt32(double value);
std::int32_t ToInt32(std::int64_t value);
// Nullopt for NaN; finite values beyond the float range clamp to its largest finite value.
std::optional<float> ToFloat(double value);

// The shortest text that reads back to the same double: fixed notation for ordinary magnitudes,
// "1.5E+20" / "1E-05" style beyond them, "NaN", "Infinity" and "-Infinity".
std::string FormatInvariant(double value);

// A 32-bit integer written as decimal digits with an optional sign and surrounding white space.
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace isle::Json
