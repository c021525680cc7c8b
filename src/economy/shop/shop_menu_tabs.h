// The tabs of the shop, as flags so that one value can name several.
#pragma once

#include <cstdint>

namespace isle {

enum class ShopMenuTabs : std::int32_t {
  All = -1,
  None = 0,
  Gold = 1,
  Cash = 2,
  Chests = 4,
  BuildingPacks = 8,
  Residential = 16,
  Commercial = 32,
  Community = 64,
  Decorations = 128,
  AllBuildings = 240,
};

}  // namespace isle
