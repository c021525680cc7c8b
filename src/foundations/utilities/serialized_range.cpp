/*
 * Both draws use the engine's shared random source; the bound type selects the integer or the
 * float overload.
 */
#include "src/foundations/utilities/serialized_range.h"

#include "engine/base/random.h"

namespace isle {

std::int32_t SerializedIntRange::PickRandom() const { return engine::Random::Range(_minimum, _maximum); }

float SerializedFloatRange::PickRandom() const { return engine::Random::Range(_minimum, _maximum); }

}  // namespace isle
