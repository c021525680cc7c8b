// A seeded provider for choices that must repeat from a stored seed (scenery placement). Its
// generator's algorithm is the engine's own, written out in code, so a seed means the same sequence
// on every machine and build.
#pragma once

#include <cstdint>
#include <memory>

#include "src/foundations/korv_linq/i_random_provider.h"

namespace engine {
class SeededRandom;
}

namespace isle {

class SystemRandomProvider final : public IRandomProvider {
 public:
  explicit SystemRandomProvider(std::int32_t seed);
  // Shares rng with whoever else holds it: their draws advance this provider's sequence too.
  explicit SystemRandomProvider(std::shared_ptr<engine::SeededRandom> rng);
  ~SystemRandomProvider() override;

  // The generator's value in [0, 2147483646] as a unit value that reaches both 0 and 1.
  static double UnitInclusive(std::int32_t generatorValue);

 private:
  // Reached only through IRandomProvider.
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  float Range() override;

  double NextDoubleInclusive();

  std::shared_ptr<engine::SeededRandom> _rng;
};

}  // namespace isle
