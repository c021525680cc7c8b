/*
 * Implements exact decimal numbers held as a 96-bit unsigned magnitude, a sign bit and a scale
 * from 0 to 28 that counts the digits after the point. The operators go to DecimalAccess, which
 * unpacks the operands, computes in 128-bit integers or in the 256-bit Wide, and packs the result
 * with Make or Fit. Fit is where results that are too wide get rounded half to even, or throw when
 * the whole part does not fit. Parsing and conversion from binary floating point end in Fit as
 * well, so they share its limits. Operands are never changed; each operation returns a new value.
 */
#include "engine/base/decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <system_error>

namespace engine {

using u128 = unsigned __int128;

namespace {

constexpr u128 kLimit96 = u128{1} << 96;  // every magnitude lies below this

// 39 entries run from 10^0 to 10^38, the largest power of ten below 2^128; one more would wrap.
constexpr std::array<u128, 39> MakePowers() {
  std::array<u128, 39> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}
constexpr std::array<u128, 39> kPow10 = MakePowers();

// TryParse catches exactly std::overflow_error to report a failed parse, so the exception type is
// part of the contract.
[[noreturn]] void ThrowOverflow() { throw std::overflow_error("Value was either too large or too small for a Decimal."); }

// An unsigned integer of 256 bits in 32-bit limbs, least significant first: wide enough for a
// product of two magnitudes, a magnitude raised by 10^28, or 50 parsed digits.
struct Wide {
  static constexpr int kLimbs = 8;
  std::uint32_t w[kLimbs] = {};

  static Wide From(u128 v) {
    Wide r;
    for (int i = 0; i < 4; ++i) r.w[i] = static_cast<std::uint32_t>(v >> (32 * i));
    return r;
  }
  bool IsZero() const {
    return std::all_of(std::begin(w), std::end(w), [](std::uint32_t x) { return x == 0; });
  }
  bool FitsIn96() const { return std::all_of(w + 3, w + kLimbs, [](std::uint32_t x) { return x == 0; }); }
  // Drops the upper four limbs, so the value must be known to fit, usually through FitsIn96.
  u128 Low128() const {
    return (u128{w[3]} << 96) | (u128{w[2]} << 64) | (u128{w[1]} << 32) | u128{w[0]};
  }
  int BitLength() const {
    for (int i = kLimbs - 1; i >= 0; --i) {
      if (w[i] != 0) return 32 * i + std::bit_width(w[i]);
    }
    return 0;
  }
  // Callers keep every product within 256 bits.
  void MulSmall(std::uint32_t m, std::uint32_t add = 0) {
    std::uint64_t carry = add;
    for (auto& limb : w) {
      std::uint64_t t = std::uint64_t{limb} * m + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
  }
  void MulPow10(int k) {
    // 10^9 is the largest power of ten in 32 bits, so raising by 10^28 takes three of these steps
    // and a final factor of 10.
    for (; k >= 9; k -= 9) MulSmall(1000000000u);
    if (k > 0) MulSmall(static_cast<std::uint32_t>(kPow10[k]));
  }
  // Long division from the top limb, leaving the quotient in place. The running remainder is below
  // d, so each partial quotient fits in 32 bits.
  std::uint32_t DivSmall(std::uint32_t d) {
    std::uint64_t rem = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
      std::uint64_t cur = (rem << 32) | w[i];
      w[i] = static_cast<std::uint32_t>(cur / d);
      rem = cur % d;
    }
    return static_cast<std::uint32_t>(rem);
  }
  static int Compare(const Wide& a, const Wide& b) {
    for (int i = kLimbs - 1; i >= 0; --i) {
      if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    }
    return 0;
  }
  static Wide Add(const Wide& a, const Wide& b) {
    Wide r;
    std::uint64_t carry = 0;
    for (int i = 0; i < kLimbs; ++i) {
      std::uint64_t t = std::uint64_t{a.w[i]} + b.w[i] + carry;
      r.w[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    return r;
  }
  static Wide Sub(const Wide& a, const Wide& b) {  // a >= b
    Wide r;
    std::int64_t borrow = 0;
    for (int i = 0; i < kLimbs; ++i) {
      std::int64_t t = std::int64_t{a.w[i]} - b.w[i] - borrow;
      borrow = t < 0 ? 1 : 0;
      // A negative difference takes 2^32 from the next limb: 0 - 1 gives -1, which is stored as
      // 0xFFFFFFFF with a borrow of 1.
      r.w[i] = static_cast<std::uint32_t>(t + (borrow << 32));
    }
    return r;
  }
  static Wide Mul(u128 a, u128 b) {  // both below 2^96
    Wide r;
    std::uint32_t x[3] = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                          static_cast<std::uint32_t>(a >> 64)};
    std::uint32_t y[3] = {static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32),
                          static_cast<std::uint32_t>(b >> 64)};
    for (int i = 0; i < 3; ++i) {
      std::uint64_t carry = 0;
      for (int j = 0; j < 3; ++j) {
        std::uint64_t t = std::uint64_t{x[i]} * y[j] + r.w[i + j] + carry;
        r.w[i + j] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
      }
      // No earlier row has reached this limb, so the carry can be assigned instead of added.
      r.w[i + 3] = static_cast<std::uint32_t>(carry);
    }
    return r;
  }
};

// n / 10^drop rounded half to even; sticky says that nonzero digits below n were already cut off.
Wide DivPow10Rounded(Wide n, std::int64_t drop, bool sticky) {
  if (drop <= 0) return n;
  if (drop > 78) return Wide{};  // n < 10^78, so the quotient is below one half
  for (std::int64_t k = drop - 1; k > 0;) {
    int step = static_cast<int>(std::min<std::int64_t>(k, 9));
    sticky |= n.DivSmall(static_cast<std::uint32_t>(kPow10[step])) != 0;
    k -= step;
  }
  std::uint32_t digit = n.DivSmall(10);
  if (digit > 5 || (digit == 5 && (sticky || (n.w[0] & 1) != 0))) n = Wide::Add(n, Wide::From(1));
  return n;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// Turns a Decimal into plain integers and back, so that the arithmetic below need not know how the
// fields are packed.
struct DecimalAccess {
  static u128 Mag(const Decimal& d) { return (u128{d._hi} << 64) | (u128{d._mid} << 32) | u128{d._lo}; }
  static bool Sign(const Decimal& d) { return (d._flags & Decimal::kSignBit) != 0; }
  // Checks neither bound: higher magnitude bits would be lost in the casts. Callers prove the
  // range first or go through Fit.
  static Decimal Make(u128 mag, bool negative, int scale) {  // mag < 2^96, scale 0..28
    return Decimal(static_cast<std::uint32_t>(mag), static_cast<std::uint32_t>(mag >> 32),
                   static_cast<std::uint32_t>(mag >> 64),
                   (negative ? Decimal::kSignBit : 0u) | (static_cast<std::uint32_t>(scale) << Decimal::kScaleShift));
  }

  // The value n * 10^-scale brought into 96 bits and scale 28 by dropping as few digits as
  // possible; overflow when that would need a negative scale.
  static Decimal Fit(const Wide& n, std::int64_t scale, bool negative, bool sticky = false) {
    // A result that already fits keeps its scale, so trailing zeros such as those in 1.50 survive.
    if (scale >= 0 && scale <= Decimal::kMaxScale && n.FitsIn96() && !sticky) return Make(n.Low128(), negative, static_cast<int>(scale));
    // Zero fits at any exponent, so it must be handled before the overflow checks; "0e100" is
    // simply 0.
    if (n.IsZero()) return Make(0, negative, static_cast<int>(std::clamp<std::int64_t>(scale, 0, Decimal::kMaxScale)));
    if (scale < 0) {
      // Only exponents give a negative scale; the value must then be raised to a whole number.
      if (scale < -29) ThrowOverflow();
      Wide raised = n;
      // A value over 96 bits cannot fit after being raised, and at most 100 bits times 10^29 stays
      // within the 256 bits that MulPow10 needs.
      if (raised.BitLength() > 100) ThrowOverflow();
      raised.MulPow10(static_cast<int>(-scale));
      if (!raised.FitsIn96()) ThrowOverflow();
      return Make(raised.Low128(), negative, 0);
    }
    // n / 10^drop < 2^96 needs 10^drop > n / 2^96 >= 2^(bits - 97), which bounds drop from below.
    std::int64_t drop = std::max<std::int64_t>({0, scale - Decimal::kMaxScale, std::int64_t{n.BitLength() - 97} * 30103 / 100000});
    // Each try starts again from n, so nothing is rounded twice. Rounding can carry the quotient
    // up to 2^96, which costs one more digit. For example 2^96 at scale 1 does not fit, and drop 1
    // turns ...0336 into ...034 at scale 0.
    for (;; ++drop) {
      // Dropping more digits than the scale has would remove whole digits, so the value is too
      // large.
      if (drop > scale) ThrowOverflow();
      Wide q = DivPow10Rounded(n, drop, sticky);
      if (q.FitsIn96()) return Make(q.Low128(), negative, static_cast<int>(scale - drop));
    }
  }

  // Brings both magnitudes to the larger scale, then adds or subtracts them: 1.5 + 0.25 becomes
  // 150 + 25 at scale 2. Subtraction arrives here as addition with the sign of b flipped.
  static Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
    bool signA = Sign(a);
    bool signB = Sign(b) != negateB;
    int sa = a.Scale();
    int sb = b.Scale();
    int scale = std::max(sa, sb);
    Wide x = Wide::From(Mag(a));
    Wide y = Wide::From(Mag(b));
    x.MulPow10(scale - sa);
    y.MulPow10(scale - sb);
    if (signA == signB) return Fit(Wide::Add(x, y), scale, signA);
    int cmp = Wide::Compare(x, y);
    // Opposite equal values give a zero without a sign, at the larger scale: 1.0 - 1.00 is 0.00.
    if (cmp == 0) return Make(0, false, scale);
    // Wide::Sub needs the larger operand first, and the result takes that operand's sign.
    return cmp > 0 ? Fit(Wide::Sub(x, y), scale, signA) : Fit(Wide::Sub(y, x), scale, signB);
  }

  static Decimal Multiply(const Decimal& a, const Decimal& b) {
    bool negative = Sign(a) != Sign(b);
    int scale = a.Scale() + b.Scale();
    u128 x = Mag(a);
    u128 y = Mag(b);
    // Two factors below 2^64 cannot overflow the 128-bit product, which spares the wide path for
    // common values.
    if ((x >> 64) == 0 && (y >> 64) == 0) {
      u128 p = x * y;
      if (p < kLimit96 && scale <= Decimal::kMaxScale) return Make(p, negative, scale);
    }
    return Fit(Wide::Mul(x, y), scale, negative);
  }

  // Long division on the magnitudes. For 1 / 8 the steps bring down 1, 2 and 5 and stop at
  // remainder 0 with 125 at scale 3. For 6 / 0.25 the scale starts at -2, and two steps turn 6 /
  // 25 into 24 at scale 0.
  static Decimal Divide(const Decimal& a, const Decimal& b) {
    u128 divisor = Mag(b);
    if (divisor == 0) throw std::domain_error("Attempted to divide by zero.");
    bool negative = Sign(a) != Sign(b);
    u128 dividend = Mag(a);
    u128 q = dividend / divisor;
    u128 rem = dividend % divisor;
    int scale = a.Scale() - b.Scale();
    // One more digit at a time: the exact quotient at the smallest scale that holds it, else as
    // many digits as 96 bits and scale 28 allow. A negative scale must reach 0 or overflow.
    while (scale < 0 || (rem != 0 && scale < Decimal::kMaxScale)) {
      // The remainder and q are below 2^96, so ten times either still fits in 128 bits.
      u128 r10 = rem * 10;
      u128 digit = r10 / divisor;
      u128 next = q * 10 + digit;
      if (next >= kLimit96) {
        if (scale < 0) ThrowOverflow();
        break;
      }
      q = next;
      rem = r10 - digit * divisor;
      ++scale;
    }
    if (rem != 0) {
      // Twice the remainder against the divisor tells whether the rest is above, at or below one
      // half; a tie goes to the even quotient.
      u128 twice = rem * 2;
      if (twice > divisor || (twice == divisor && (q & 1) != 0)) ++q;
      if (q == kLimit96) {
        // Only 2^96 - 1 can round up to here; one digit fewer, the cut-off tail "5..." rounds up.
        if (scale == 0) ThrowOverflow();
        q = (kLimit96 - 1) / 10 + 1;
        --scale;
      }
    }
    return Make(q, negative, scale);
  }

  // The result takes the sign of the dividend and the larger scale, so -7 % 3 is -1.
  static Decimal Remainder(const Decimal& a, const Decimal& b) {
    u128 y = Mag(b);
    if (y == 0) throw std::domain_error("Attempted to divide by zero.");
    u128 x = Mag(a);
    int sa = a.Scale();
    int sb = b.Scale();
    u128 rem;
    if (sa >= sb) {
      // The divisor is raised; once it exceeds the dividend the dividend is the remainder.
      Wide raised = Wide::From(y);
      raised.MulPow10(sa - sb);
      rem = raised.FitsIn96() ? x % raised.Low128() : x;
    } else {
      rem = x % y;
      // Finds x * 10^k mod y one factor of ten at a time, because the full product might not fit
      // in 128 bits. For 1 % 0.3 it is 1 % 3 = 1, then 10 % 3 = 1, which reads as 0.1.
      for (int k = sb - sa; k > 0; --k) rem = (rem * 10) % y;
    }
    return Make(rem, Sign(a), std::max(sa, sb));
  }

  // Whole part and whether a fraction was cut off.
  static std::pair<u128, bool> Split(const Decimal& d, int decimalsKept) {
    // decimalsKept must not exceed the scale, or the index would be negative.
    u128 p = kPow10[d.Scale() - decimalsKept];
    u128 m = Mag(d);
    return {m / p, m % p != 0};
  }
};

Decimal::Decimal(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, bool negative, int scale)
    : _lo(lo), _mid(mid), _hi(hi) {
  if (scale < 0 || scale > kMaxScale) throw std::out_of_range("Decimal scale must lie between 0 and 28.");
  _flags = (negative ? kSignBit : 0u) | (static_cast<std::uint32_t>(scale) << kScaleShift);
}

namespace {

// value rounded to `digits` significant digits, read back from the shortest exact text of that
// rounding so that the binary expansion never leaks into the decimal.
template <class F>
Decimal FromBinary(F value, int digits) {
  // NaN and both infinities count as overflow here.
  if (!std::isfinite(value)) ThrowOverflow();
  if (value == 0) return Decimal::Zero;
  bool negative = std::signbit(value);
  char buf[64];
  // digits - 1 places after the point make exactly `digits` significant digits. 0.1 with 15 digits
  // reads back as 10^14 with exponent -1, so its scale is 14 + 1 = 15.
  auto res = std::to_chars(buf, buf + sizeof buf, negative ? -value : value, std::chars_format::scientific, digits - 1);
  if (res.ec != std::errc()) ThrowOverflow();
  std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  std::size_t e = text.find('e');
  u128 mantissa = 0;
  for (char c : text.substr(0, e)) {
    if (c != '.') mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
  }
  int exponent = 0;
  // from_chars does not accept a leading '+', so it is stepped over.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
  std::int64_t scale = (digits - 1) - exponent;
  // Digits past the 28th place are rounded away here, before trailing zeros are removed; a value
  // too small for that becomes plain zero.
  if (scale > Decimal::kMaxScale) {
    mantissa = DivPow10Rounded(Wide::From(mantissa), scale - Decimal::kMaxScale, false).Low128();
    scale = Decimal::kMaxScale;
    if (mantissa == 0) return Decimal::Zero;
  }
  // Removes zeros that only come from the fixed digit count, so 0.1 ends as 1 at scale 1. The loop
  // stops at scale 0 and leaves zeros of whole numbers alone.
  while (scale > 0 && mantissa % 10 == 0) {
    mantissa /= 10;
    --scale;
  }
  return DecimalAccess::Fit(Wide::From(mantissa), scale, negative);
}

}  // namespace

Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }
// Seven digits hide the binary error of a float: 0.1f becomes 0.1 and not 0.100000001490116.
Decimal Decimal::FromFloat(float value) { return FromBinary(value, 7); }

// Takes the low, middle and high word and then the flags, the order GetBits returns. Unknown flag
// bits or a scale over 28 are refused, since the scale later selects an entry of kPow10.
std::optional<Decimal> Decimal::FromBits(const std::array<std::int32_t, 4>& bits) {
  auto flags = static_cast<std::uint32_t>(bits[3]);
  if ((flags & ~(kSignBit | (0xFFu << kScaleShift))) != 0) return std::nullopt;
  if (((flags >> kScaleShift) & 0xFF) > kMaxScale) return std::nullopt;
  return Decimal(static_cast<std::uint32_t>(bits[0]), static_cast<std::uint32_t>(bits[1]),
                 static_cast<std::uint32_t>(bits[2]), flags);
}

std::array<std::int32_t, 4> Decimal::GetBits() const {
  return {static_cast<std::int32_t>(_lo), static_cast<std::int32_t>(_mid), static_cast<std::int32_t>(_hi),
          static_cast<std::int32_t>(_flags)};
}

// Accepts outer whitespace, a sign, digits with at most one point, and an exponent. ".5" and "5."
// are valid, while a point without digits is not. Nothing may follow.
std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && IsSpace(text[i])) ++i;
  while (end > i && IsSpace(text[end - 1])) --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Keep the first 50 significant digits exactly; the rest only matter as a sticky tail for rounding.
  constexpr int kKeptDigits = 50;
  Wide n;
  int kept = 0;
  std::int64_t cutDigits = 0;
  std::int64_t fractionDigits = 0;
  bool sticky = false;
  bool anyDigit = false;
  bool point = false;
  for (; i < end; ++i) {
    char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    anyDigit = true;
    if (point) ++fractionDigits;
    auto digit = static_cast<std::uint32_t>(c - '0');
    // Leading zeros use none of the 50 kept digits, but those after the point have been counted in
    // fractionDigits: "0.05" gives n = 5 with scale 2.
    if (kept == 0 && digit == 0) continue;
    if (kept < kKeptDigits) {
      n.MulSmall(10, digit);
      ++kept;
    } else {
      // Leaving out a digit makes n ten times too small, which the scale below makes up for by
      // subtracting cutDigits.
      ++cutDigits;
      sticky |= digit != 0;
    }
  }
  if (!anyDigit) return std::nullopt;

  std::int64_t exponent = 0;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == end || text[i] < '0' || text[i] > '9') return std::nullopt;
    for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i) {
      // Far beyond any representable scale already; clamping keeps the sum below from overflowing.
      exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != end) return std::nullopt;

  try {
    // "1.25e1" gives n = 125 and scale 2 - 1 = 1, hence 12.5. Values that are too large come back
    // as nullopt, while tiny ones such as "1e-40" round to zero.
    return DecimalAccess::Fit(n, fractionDigits - exponent - cutDigits, negative, sticky);
  } catch (const std::overflow_error&) {
    return std::nullopt;
  }
}

// Text that is malformed and text that is out of range raise the same exception, because TryParse
// does not tell them apart.
Decimal Decimal::Parse(std::string_view text) {
  if (auto d = TryParse(text)) return *d;
  throw std::invalid_argument("Input string '" + std::string(text) + "' was not in a correct format for a Decimal.");
}

std::string Decimal::ToString() const {
  u128 m = DecimalAccess::Mag(*this);
  char digits[40];
  int n = 0;
  // Digits are collected in reverse, and the loop runs at least once so that zero prints a digit.
  // For 5 at scale 2 the padding below makes three digits, printed as 0.05.
  do {
    digits[n++] = static_cast<char>('0' + static_cast<int>(m % 10));
    m /= 10;
  } while (m != 0);
  int scale = Scale();
  while (n <= scale) digits[n++] = '0';  // a leading "0." before the fraction
  std::string out;
  out.reserve(static_cast<std::size_t>(n) + 2);
  if (IsNegative()) out += '-';
  for (int k = n - 1; k >= 0; --k) {
    out += digits[k];
    if (k == scale && k != 0) out += '.';
  }
  return out;
}

// Drops the fraction, rounding toward zero.
std::int64_t Decimal::ToInt64() const {
  u128 whole = DecimalAccess::Split(*this, 0).first;
  constexpr u128 kMaxPositive = static_cast<u128>(INT64_MAX);
  if (IsNegative()) {
    if (whole > kMaxPositive + 1) ThrowOverflow();
    // Negating as unsigned is defined for 2^63 too, so INT64_MIN converts although its magnitude
    // exceeds INT64_MAX.
    return static_cast<std::int64_t>(0ull - static_cast<std::uint64_t>(whole));
  }
  if (whole > kMaxPositive) ThrowOverflow();
  return static_cast<std::int64_t>(whole);
}

std::int32_t Decimal::ToInt32() const {
  std::int64_t v = ToInt64();
  if (v < INT32_MIN || v > INT32_MAX) ThrowOverflow();
  return static_cast<std::int32_t>(v);
}

// Going through text lets from_chars pick the nearest double in a single rounding; dividing the
// magnitude by a power of ten could round twice.
double Decimal::ToDouble() const {
  std::string text = ToString();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Decimal operator+(const Decimal& a, const Decimal& b) { return DecimalAccess::AddSigned(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return DecimalAccess::AddSigned(a, b, true); }
Decimal operator*(const Decimal& a, const Decimal& b) { return DecimalAccess::Multiply(a, b); }
Decimal operator/(const Decimal& a, const Decimal& b) { return DecimalAccess::Divide(a, b); }
Decimal operator%(const Decimal& a, const Decimal& b) { return DecimalAccess::Remainder(a, b); }

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  bool za = a.IsZero();
  bool zb = b.IsZero();
  // Zeros are equal whatever their sign or scale, so this comes before the sign test.
  if (za && zb) return 0;
  bool na = a.IsNegative();
  bool nb = b.IsNegative();
  if (na != nb) return na ? -1 : 1;
  int cmp;
  int sa = a.Scale();
  int sb = b.Scale();
  if (sa == sb) {
    u128 x = DecimalAccess::Mag(a);
    u128 y = DecimalAccess::Mag(b);
    cmp = x == y ? 0 : (x < y ? -1 : 1);
  } else {
    // Different scales are aligned first, so 1.5 and 1.50 compare as equal; the raised values can
    // exceed 128 bits.
    Wide x = Wide::From(DecimalAccess::Mag(a));
    Wide y = Wide::From(DecimalAccess::Mag(b));
    int scale = std::max(sa, sb);
    x.MulPow10(scale - sa);
    y.MulPow10(scale - sb);
    cmp = Wide::Compare(x, y);
  }
  // Of two negative values the one with the larger magnitude is the smaller.
  return na ? -cmp : cmp;
}

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode) {
  if (decimals < 0 || decimals > kMaxScale) throw std::out_of_range("Decimal rounding needs 0 to 28 decimals.");
  int scale = d.Scale();
  // Never adds decimals: rounding 1.5 to three places returns 1.5 with its scale unchanged.
  if (decimals >= scale) return d;
  u128 p = kPow10[scale - decimals];
  u128 m = DecimalAccess::Mag(d);
  u128 q = m / p;
  u128 rem = m % p;
  u128 half = p / 2;
  // p is at least 10, so half is exact. 2.5 to no decimals becomes 3 with AwayFromZero and 2
  // otherwise. The increment cannot leave 96 bits because q is at most a tenth of the magnitude's
  // limit.
  if (rem > half || (rem == half && (mode == MidpointRounding::AwayFromZero || (q & 1) != 0))) ++q;
  return DecimalAccess::Make(q, DecimalAccess::Sign(d), decimals);
}

Decimal Decimal::Truncate(const Decimal& d) {
  return DecimalAccess::Make(DecimalAccess::Split(d, 0).first, DecimalAccess::Sign(d), 0);
}

// Cutting the fraction moves a negative value up, so the magnitude gains one: -2.5 becomes -3, and
// 2.5 becomes 2.
Decimal Decimal::Floor(const Decimal& d) {
  auto [whole, cut] = DecimalAccess::Split(d, 0);
  bool negative = DecimalAccess::Sign(d);
  return DecimalAccess::Make(whole + (cut && negative ? 1 : 0), negative, 0);
}

// The mirror case of Floor: 2.5 becomes 3, while -2.5 only loses its fraction and becomes -2.
Decimal Decimal::Ceiling(const Decimal& d) {
  auto [whole, cut] = DecimalAccess::Split(d, 0);
  bool negative = DecimalAccess::Sign(d);
  return DecimalAccess::Make(whole + (cut && !negative ? 1 : 0), negative, 0);
}

std::string ToString(const Decimal& d) { return d.ToString(); }

std::ostream& operator<<(std::ostream& out, const Decimal& d) { return out << d.ToString(); }

}  // namespace engine
