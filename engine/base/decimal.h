// Exact base-10 numbers for prices, multipliers and boosts: a 96-bit magnitude, a sign and a
// power-of-ten scale 0..28, laid out as the save format stores them. Results are rounded half to
// even to fit; nothing goes through floating point except the explicit double conversions.
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

enum class MidpointRounding { ToEven, AwayFromZero };

class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  static const Decimal Zero;
  static const Decimal One;
  static const Decimal MinusOne;
  static const Decimal MaxValue;  // 79228162514264337593543950335
  static const Decimal MinValue;

  constexpr Decimal() = default;

  // Every integer type converts exactly; bool is left out so that a flag never becomes 1.
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  constexpr Decimal(T value) {
    if constexpr (std::is_signed_v<T>) {
      if (value < 0) {
        // Negating through unsigned keeps the most negative value defined.
        SetMagnitude64(0ull - static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        _flags = kSignBit;
        return;
      }
    }
    SetMagnitude64(static_cast<std::uint64_t>(value));
  }

  // Throws std::out_of_range when scale is outside 0..28.
  Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale);

  // Rounded to 15 significant digits with trailing zeros dropped, so 0.1 gives 0.1 and not the
  // binary value's expansion. Throws std::overflow_error for NaN, infinities and values out of range.
  static Decimal FromDouble(double value);
  // A float carries only 7 significant digits; widening it first would invent digits.
  static Decimal FromFloat(float value);
  template <class T>
    requires std::same_as<T, float>
  static Decimal FromDouble(T value) = delete;  // choose FromFloat, or widen explicitly

  // The four words lo, mid, hi, flags (scale in bits 16-23, sign in bit 31, all else 0).
  // nullopt when the flags word has other bits set or the scale is above 28.
  static std::optional<Decimal> FromBits(const std::array<std::int32_t, 4>& bits);
  std::array<std::int32_t, 4> GetBits() const;

  // Invariant text: surrounding white space, an optional sign, digits with an optional '.', an
  // optional exponent ("1.5E3"). Digits beyond what 96 bits and scale 28 hold are rounded half to
  // even; a value out of range fails.
  static std::optional<Decimal> TryParse(std::string_view text);
  static Decimal Parse(std::string_view text);  // throws std::invalid_argument
  // Invariant text that keeps the scale ("1.50"); zero never shows a sign.
  std::string ToString() const;

  int Scale() const { return static_cast<int>((_flags >> kScaleShift) & 0xFF); }
  bool IsZero() const { return (_lo | _mid | _hi) == 0; }
  // True only for values below zero; a negative zero is not negative.
  bool IsNegative() const { return (_flags & kSignBit) != 0 && !IsZero(); }

  // Truncate toward zero; throw std::overflow_error when the whole part does not fit.
  std::int64_t ToInt64() const;
  std::int32_t ToInt32() const;
  // The nearest double to the exact value.
  double ToDouble() const;

  // Overflow throws std::overflow_error; a zero divisor throws std::domain_error.
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  // The exact remainder of truncated division, with the dividend's sign.
  friend Decimal operator%(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a) { return a.WithSign((a._flags & kSignBit) == 0); }
  friend Decimal operator+(const Decimal& a) { return a; }
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
  Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
  Decimal& operator/=(const Decimal& b) { return *this = *this / b; }
  Decimal& operator%=(const Decimal& b) { return *this = *this % b; }

  // By value: 1.5 equals 1.50, and -0 equals 0.
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }

  // decimals lies in 0..28 (std::out_of_range otherwise); a value with no more decimals than that
  // is returned unchanged, keeping its scale.
  static Decimal Round(const Decimal& d, int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);
  static Decimal Round(const Decimal& d, MidpointRounding mode) { return Round(d, 0, mode); }
  static Decimal Ceiling(const Decimal& d);
  static Decimal Floor(const Decimal& d);
  static Decimal Truncate(const Decimal& d);

 private:
  static constexpr std::uint32_t kSignBit = 0x80000000u;
  static constexpr int kScaleShift = 16;

  constexpr Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, std::uint32_t flags)
      : _lo(lo), _mid(mid), _hi(hi), _flags(flags) {}
  constexpr void SetMagnitude64(std::uint64_t m) {
    _lo = static_cast<std::uint32_t>(m);
    _mid = static_cast<std::uint32_t>(m >> 32);
  }
  Decimal WithSign(bool negative) const {
    return Decimal(_lo, _mid, _hi, negative ? (_flags | kSignBit) : (_flags & ~kSignBit));
  }
  static int Compare(const Decimal& a, const Decimal& b);

  friend struct DecimalAccess;

  std::uint32_t _lo = 0;
  std::uint32_t _mid = 0;
  std::uint32_t _hi = 0;
  std::uint32_t _flags = 0;
};

inline constexpr Decimal Decimal::Zero{0u, 0u, 0u, 0u};
inline constexpr Decimal Decimal::One{1u, 0u, 0u, 0u};
inline constexpr Decimal Decimal::MinusOne{1u, 0u, 0u, 0x80000000u};
inline constexpr Decimal Decimal::MaxValue{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0u};
inline constexpr Decimal Decimal::MinValue{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x80000000u};

// Found by Format's "{0}" placeholders and by stream output.
std::string ToString(const Decimal& d);
std::ostream& operator<<(std::ostream& out, const Decimal& d);

}  // namespace engine
