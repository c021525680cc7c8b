// The analytics event of every treasure chest opened, "purchase_treasure_chest", sent through the
// game's analytics facade (and recorded, RecordedAnalytics).
#pragma once

#include <cstdint>
#include <string_view>

#include "src/quests/treasure_chests/treasure_chest_type.h"

namespace isle {

class TreasureChestAnalytics {
 public:
  static void TreasureChestOpenedWithAd(TreasureChestType type, std::int32_t delta, std::int32_t absValue);
  static void TreasureChestPurchasedWithKeys(TreasureChestType type, std::string_view costCurrencyName,
                                             std::int64_t costAmount, std::int32_t delta, std::int32_t absValue);
  static void TreasureChestRewarded(TreasureChestType type, std::int32_t delta, std::int32_t absValue);
};

}  // namespace isle
