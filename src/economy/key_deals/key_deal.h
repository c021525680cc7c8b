// One building offered for keys instead of cash or gold: its definition, the look it is shown and
// placed with, and its price. The deal remembers that it was bought and tells the game's statistics.
// The key deals' selection, renewal and saving build on it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/event.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/buildings/properties/building_properties.h"
#include "src/economy/currencies/currency.h"

namespace isle {

class GameStats;

// Held in a std::shared_ptr, so that a popup or a placement under way keeps the deal it shows even
// when the selection is renewed meanwhile.
class KeyDeal final : public IKeyDeal {
 public:
  // The definition and the statistics outlive the deal. A negative accessory index shows none.
  KeyDeal(const isle::BuildingProperties& buildingProperties, GameStats& gameStats, std::int32_t accessoryIndex,
          Currency price);
  KeyDeal(const KeyDeal&) = delete;
  KeyDeal& operator=(const KeyDeal&) = delete;

  const isle::BuildingProperties& BuildingProperties() const override { return _buildingProperties; }
  std::shared_ptr<const IBuildingImageData> BuildingImageData() const override { return _buildingImageData; }
  const Currency& Price() const { return _price; }
  bool Purchased() const { return _purchased; }

  // The bought building stands: the deal is marked bought and counted with its price.
  void OnPurchased(IIslandBuilding& building) override;

  engine::Event<> PurchasedEvent;

 private:
  const isle::BuildingProperties& _buildingProperties;
  GameStats& _gameStats;
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
  Currency _price;
  bool _purchased = false;
};

}  // namespace isle
