#include "src/gui/number_texts/amount_interpolation.h"

#include <cmath>

namespace isle {

std::int64_t LerpAmount(std::int64_t from, std::int64_t to, float t) {
  if (std::isnan(t)) return from;
  if (t <= 0) return from;
  if (t >= 1) return to;
  // t = mantissa * 2^(exponent - 24) exactly; the product of the difference (65 bits) and the
  // 24-bit mantissa fits 128 bits, and the shift back truncates toward zero like a division.
  int exponent = 0;
  const float fraction = std::frexp(t, &exponent);
  const auto mantissa = static_cast<__int128>(std::ldexp(fraction, 24));
  const __int128 difference = static_cast<__int128>(to) - static_cast<__int128>(from);
  const int shift = 24 - exponent;
  if (shift >= 120) return from;
  const __int128 step = difference * mantissa / (static_cast<__int128>(1) << shift);
  return static_cast<std::int64_t>(static_cast<__int128>(from) + step);
}

}  // namespace isle
