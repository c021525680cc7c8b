// Where a gameplay event stands in its life.
#pragma once

#include <cstdint>

namespace isle {

enum class GameplayEventState : std::int32_t { None = 0, Enabled = 1, Expired = 2, Ended = 3, LoadingAssets = 4 };

}  // namespace isle
