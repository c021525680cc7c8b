#include "src/economy/key_deals/key_deal.h"

#include "src/builder/building_renderer/building_image_data.h"
#include "src/core/game_stats/game_stats.h"

namespace isle {

KeyDeal::KeyDeal(const isle::BuildingProperties& buildingProperties, GameStats& gameStats, std::int32_t accessoryIndex,
                 Currency price)
    : _buildingProperties(buildingProperties),
      _gameStats(gameStats),
      _buildingImageData(std::make_shared<ManualBuildingImageData>(accessoryIndex, 0)),
      _price(std::move(price)) {}

void KeyDeal::OnPurchased(IIslandBuilding& /*building*/) {
  _purchased = true;
  _gameStats.KeydealPurchased(_buildingProperties, _price);
  PurchasedEvent.Fire();
}

}  // namespace isle
