// Counting between two whole amounts without losing digits: a float holds only 24 bits, so an
// amount above 16,777,216 interpolated in single precision jumps in steps and may miss its end.
#pragma once

#include <cstdint>

namespace isle {

// from + (to - from) * t, truncated toward zero, computed exactly for the float t; t at or below 0
// gives from, at or above 1 (and NaN at or past the end) gives to.
std::int64_t LerpAmount(std::int64_t from, std::int64_t to, float t);

}  // namespace isle
