// How a store card shows its value against the first pack, as the balance data names it.
#pragma once

#include <cstdint>

namespace isle {

enum class IapShopBadgeType : std::int32_t { Default = 0, CircleMore = 1, FlagMore = 2, FlagFree = 4 };

}  // namespace isle
