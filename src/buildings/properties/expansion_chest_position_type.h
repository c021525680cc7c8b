// How the tile of an expansion block's chest is chosen.
#pragma once

#include <cstdint>

namespace isle {

enum class ExpansionChestPositionType : std::int32_t {
  Random = 0,
  Center = 1,
  Hint = 2,
};

}  // namespace isle
