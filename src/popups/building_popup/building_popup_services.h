// What the building popup asks of features that other parts of the game provide: the prices of a
// building for sale and the hand-over of a purchase or a key deal to the building builder, moving a placed
// building, and drawing roads. The game scene wires them; a popup without one leaves the button
// doing nothing (logged) and shows the definition's own construction prices.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "src/economy/currencies/currency.h"

namespace isle {

class Building;
class BuildingProperties;
class IBuildingImageData;
class ILiveOpsEventQueryManager;
class KeyDeal;

class IBuildingPopupPurchases {
 public:
  virtual ~IBuildingPopupPurchases() = default;
  // The timed construction cost of one more copy, before any sale.
  virtual Currency GetConstructionCost(const BuildingProperties& buildingProperties) const = 0;
  virtual Currency GetInstantConstructionCost(const BuildingProperties& buildingProperties) const = 0;
  // What finishing the construction time at once costs; a new building from the warehouse is built
  // instantly for it. The game's services answer with the buildings manager's speed-up cost.
  virtual Currency GetConstructionTimeSpeedupCost(const BuildingProperties& buildingProperties) const;
  // Hands a building bought in the shop to the builder; 0 seconds builds at once.
  virtual void RequestShopBuilding(const BuildingProperties& buildingProperties,
                                   std::shared_ptr<const IBuildingImageData> buildingImageData, const Currency& price,
                                   std::int32_t durationSeconds, bool isCashBuilding, bool allowBuildMore) = 0;
  // Hands the building of a key deal to the builder, to be built in its construction time.
  virtual void RequestKeyDealBuilding(std::shared_ptr<KeyDeal> keyDeal, const Currency& price) = 0;
};

struct BuildingPopupServices {
  // The sales and extra-experience events in force; none run without one.
  const ILiveOpsEventQueryManager* liveOps = nullptr;
  IBuildingPopupPurchases* purchases = nullptr;
  // Opens the build confirm popup moving the building; false when its island has no builder.
  std::function<bool(Building&)> requestMove;
  // Starts drawing roads on the building's island; false when the island has no road builder.
  std::function<bool(Building&)> startRoadDrawing;
};

}  // namespace isle
