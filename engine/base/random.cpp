/*
 * Implements the seeded generator and the static functions that draw from one shared instance of
 * it. Every draw comes down to NextUInt32, which steps the four-word state, so adding, dropping or
 * reordering draws shifts all later results for a seed.
 */
#include "engine/base/random.h"

#include <chrono>
#include <stdexcept>

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Needs k from 1 to 31; a shift by 32 would be undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Built on first use from the clock; InitState then replaces the whole state.
SeededRandom& Shared() {
  static SeededRandom shared(static_cast<std::int32_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() & 0x7FFFFFFF));
  return shared;
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  // Going through unsigned keeps a negative seed from being sign-extended: -1 becomes 0xFFFFFFFF.
  std::uint64_t state = static_cast<std::uint32_t>(seed);
  // The mixing is one-to-one and the two states differ, so a and b cannot both be zero, a state
  // the generator would never leave.
  std::uint64_t a = SplitMix64(state);
  std::uint64_t b = SplitMix64(state);
  _s[0] = static_cast<std::uint32_t>(a);
  _s[1] = static_cast<std::uint32_t>(a >> 32);
  _s[2] = static_cast<std::uint32_t>(b);
  _s[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t SeededRandom::NextUInt32() {
  const std::uint32_t result = Rotl(_s[1] * 5u, 7) * 9u;
  // Taken before _s[1] is overwritten below.
  const std::uint32_t t = _s[1] << 9;
  _s[2] ^= _s[0];
  _s[3] ^= _s[1];
  _s[1] ^= _s[2];
  _s[0] ^= _s[3];
  _s[2] ^= t;
  _s[3] = Rotl(_s[3], 11);
  return result;
}

std::uint32_t SeededRandom::Below(std::uint32_t bound) {
  // Rejection keeps the draw uniform: values in the short last bucket are drawn again.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  // For bound 100 the limit is 4294967200, so the top 96 values are drawn again.
  std::uint32_t x;
  do {
    x = NextUInt32();
  } while (x >= limit);
  return x % bound;
}

std::int32_t SeededRandom::Next() { return static_cast<std::int32_t>(Below(kMaxValue + 1u)); }

std::int32_t SeededRandom::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (minInclusive > maxExclusive) throw std::invalid_argument("minInclusive is greater than maxExclusive");
  if (minInclusive == maxExclusive) return minInclusive;
  // Unsigned arithmetic wraps where signed would overflow: for -3 and 4 the span is 7.
  const std::uint32_t span = static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(minInclusive);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(minInclusive) + Below(span));
}

double SeededRandom::NextDouble() {
  const std::uint64_t high = NextUInt32() >> 5;  // 27 bits
  const std::uint64_t low = NextUInt32() >> 6;   // 26 bits
  // 53 bits over 2^53, so the largest result is just under 1.
  return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

void Random::InitState(std::int32_t seed) { Shared() = SeededRandom(seed); }

float Random::Value() { return static_cast<float>(Shared().Next() * (1.0 / SeededRandom::kMaxValue)); }

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  // Returns before Next could throw on reversed bounds, and uses up no draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  return Shared().Next(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return (maxInclusive - minInclusive) * Value() + minInclusive;
}

}  // namespace engine
