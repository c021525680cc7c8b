// The shared provider behind every random operation that is given none: it forwards to the engine's
// global generator, so its draws interleave with every other use of that generator.
#pragma once

#include "src/foundations/korv_linq/i_random_provider.h"

namespace isle {

class EngineRandomProvider final : public IRandomProvider {
 public:
  static EngineRandomProvider& Instance();

  EngineRandomProvider(const EngineRandomProvider&) = delete;
  EngineRandomProvider& operator=(const EngineRandomProvider&) = delete;

 private:
  EngineRandomProvider() = default;

  // Reached only through IRandomProvider.
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;
  float Range() override;
};

namespace korv_detail {
inline IRandomProvider& ProviderOrDefault(IRandomProvider* randomProvider) {
  return randomProvider != nullptr ? *randomProvider : EngineRandomProvider::Instance();
}
}  // namespace korv_detail

}  // namespace isle
