// The building popup's services over the running game. The popup's template is built with the
// scene, before the game scene's bootstrapper has a game to hand it, so the popup is given this
// holder, which looks the game's services up each time it is called.
#pragma once

#include <memory>

#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/popups/building_popup/building_popup_services.h"

namespace isle {

class Game;
class Model;

class GameBuildingPopupServices final : public IBuildingPopupPurchases, public ILiveOpsEventQueryManager {
 public:
  // Until a model is bound, and while it runs no game, prices are the definitions' own, nothing is
  // placed or moved and no live event runs.
  void Bind(std::weak_ptr<Model> model) { _model = std::move(model); }

  // The popup's services, each keeping the holder alive.
  static BuildingPopupServices Services(const std::shared_ptr<GameBuildingPopupServices>& holder);

  Currency GetConstructionCost(const BuildingProperties& buildingProperties) const override;
  Currency GetInstantConstructionCost(const BuildingProperties& buildingProperties) const override;
  Currency GetConstructionTimeSpeedupCost(const BuildingProperties& buildingProperties) const override;
  // Through the request processor, which checks the island's ground and the wallet first.
  void RequestShopBuilding(const BuildingProperties& buildingProperties,
                           std::shared_ptr<const IBuildingImageData> buildingImageData, const Currency& price,
                           std::int32_t durationSeconds, bool isCashBuilding, bool allowBuildMore) override;
  void RequestKeyDealBuilding(std::shared_ptr<KeyDeal> keyDeal, const Currency& price) override;
  // The build confirm bar moving the building, next in the popups' active sequence.
  bool RequestMove(Building& building);
  bool StartRoadDrawing(Building& building);

  engine::Decimal GetXPMultiplier() const override;
  const ILiveOpsEvent* GetActiveEvent(LiveOpsEventType eventType) const override;
  const ILiveOpsEvent* GetActiveBuildingSaleEvent(BuildingType buildingType) const override;

 private:
  Game* CurrentGame() const;

  std::weak_ptr<Model> _model;
};

}  // namespace isle
