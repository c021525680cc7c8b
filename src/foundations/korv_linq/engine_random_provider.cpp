/*
 * Each draw goes to engine::Random with its bounds unchanged. The single instance is a
 * function-local static, so it is built on the first call to Instance, once even if threads race.
 */
#include "src/foundations/korv_linq/engine_random_provider.h"

#include "engine/base/random.h"

namespace isle {

EngineRandomProvider& EngineRandomProvider::Instance() {
  static EngineRandomProvider instance;
  return instance;
}

std::int32_t EngineRandomProvider::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  return engine::Random::Range(minInclusive, maxExclusive);
}

float EngineRandomProvider::Range(float minInclusive, float maxInclusive) {
  return engine::Random::Range(minInclusive, maxInclusive);
}

float EngineRandomProvider::Range() { return engine::Random::Value(); }

}  // namespace isle
