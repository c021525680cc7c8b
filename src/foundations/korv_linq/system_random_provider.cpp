/*
 * Turns the draws of one engine generator into whole numbers and floats. The float draws all pass
 * through UnitInclusive, while the integer range goes straight to the generator, whose upper bound
 * stays exclusive.
 */
#include "src/foundations/korv_linq/system_random_provider.h"

#include <stdexcept>
#include <utility>

#include "engine/base/random.h"

namespace isle {

SystemRandomProvider::SystemRandomProvider(std::int32_t seed)
    : _rng(std::make_shared<engine::SeededRandom>(seed)) {}

SystemRandomProvider::SystemRandomProvider(std::shared_ptr<engine::SeededRandom> rng) : _rng(std::move(rng)) {
  // The member is tested because rng has already been moved from and is null by now.
  if (_rng == nullptr) throw std::invalid_argument("SystemRandomProvider needs a generator");
}

SystemRandomProvider::~SystemRandomProvider() = default;

double SystemRandomProvider::UnitInclusive(std::int32_t generatorValue) {
  return generatorValue * (1.0 / engine::SeededRandom::kMaxValue);
}

double SystemRandomProvider::NextDoubleInclusive() { return UnitInclusive(_rng->Next()); }

std::int32_t SystemRandomProvider::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  return _rng->Next(minInclusive, maxExclusive);
}

float SystemRandomProvider::Range(float minInclusive, float maxInclusive) {
  // Narrowing to float can round a value just below 1 up to 1, which fits the inclusive upper
  // bound.
  const float unit = static_cast<float>(NextDoubleInclusive());
  const float span = maxInclusive - minInclusive;
  const float scaled = span * unit;
  return scaled + minInclusive;
}

float SystemRandomProvider::Range() { return static_cast<float>(NextDoubleInclusive()); }

}  // namespace isle
