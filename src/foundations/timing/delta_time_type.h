// The clock a timed process, animation or view runs on.
#pragma once

#include <cstdint>

namespace isle {

enum class DeltaTimeType : std::int32_t { Unscaled = 0, Animation = 1, Game = 2 };

}  // namespace isle
