// Random numbers: the engine's shared generator and a seeded generator whose algorithm is written
// out here (xoshiro128** seeded by splitmix64), so one seed gives one sequence everywhere.
#pragma once

#include <cstdint>

namespace engine {

class SeededRandom {
 public:
  static constexpr std::int32_t kMaxValue = 2147483646;  // Next() lies in [0, kMaxValue]

  explicit SeededRandom(std::int32_t seed);

  std::uint32_t NextUInt32();
  // A non-negative integer from 0 to kMaxValue, both included.
  std::int32_t Next();
  // An integer from minInclusive up to maxExclusive; equal bounds give minInclusive.
  // Throws std::invalid_argument when minInclusive > maxExclusive.
  std::int32_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
  // A double from 0 up to but excluding 1.
  double NextDouble();

 private:
  std::uint32_t Below(std::uint32_t bound);  // uniform in [0, bound), bound > 0
  std::uint32_t _s[4];
};

// The engine's global generator, shared by everything that does not ask for a seed.
class Random {
 public:
  static void InitState(std::int32_t seed);
  // A float from 0 to 1, both included.
  static float Value();
  // An integer from minInclusive up to maxExclusive; equal or reversed bounds give minInclusive.
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  // A float from minInclusive to maxInclusive, both included.
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
