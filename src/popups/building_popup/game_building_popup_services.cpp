/*
 * Forwards the building popup's questions and orders to whichever game the bound model is running
 * at that moment. Queries for prices, multipliers and live events have a fallback for when there
 * is no game, while orders are logged or answered with false. Purchases go to the game's builder
 * request processor, moves become a popup request, and road drawing starts directly on the
 * building's island. No game pointer is kept between calls, because each method fetches it through
 * CurrentGame.
 */
#include "src/popups/building_popup/game_building_popup_services.h"

#include "engine/core/log.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/building_builder/building_builder_request_processor.h"
#include "src/builder/road_builder/i_road_builder_island.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/economy/key_deals/key_deal.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

// The two interface pointers come from holder.get() and own nothing; the two lambdas capture the
// shared pointer by value and so keep the holder alive. The pointers stay valid as long as one of
// the functions exists, but a pointer copied out alone has no such guarantee. The holder must not
// be null, since the lambdas dereference it.
BuildingPopupServices GameBuildingPopupServices::Services(const std::shared_ptr<GameBuildingPopupServices>& holder) {
  BuildingPopupServices services;
  services.liveOps = holder.get();
  services.purchases = holder.get();
  services.requestMove = [holder](Building& building) { return holder->RequestMove(building); };
  services.startRoadDrawing = [holder](Building& building) { return holder->StartRoadDrawing(building); };
  return services;
}

// The lock on the model ends when this returns, so the result is a borrowed pointer for use within
// the current call and must not be stored.
Game* GameBuildingPopupServices::CurrentGame() const {
  const std::shared_ptr<Model> model = _model.lock();
  return model != nullptr ? model->GetGame() : nullptr;
}

Currency GameBuildingPopupServices::GetConstructionCost(const BuildingProperties& buildingProperties) const {
  if (Game* game = CurrentGame()) return game->BuildingsManager().GetConstructionCost(buildingProperties);
  return buildingProperties.BaseConstructionCost();
}

Currency GameBuildingPopupServices::GetInstantConstructionCost(const BuildingProperties& buildingProperties) const {
  if (Game* game = CurrentGame()) return game->BuildingsManager().GetInstantConstructionCost(buildingProperties);
  // The properties hold a plain gold number here, so it is wrapped as a gold currency to match
  // what the manager returns.
  return Currency::GoldCurrency(buildingProperties.ConstructionInstantGoldCost());
}

Currency GameBuildingPopupServices::GetConstructionTimeSpeedupCost(const BuildingProperties& buildingProperties) const {
  if (Game* game = CurrentGame()) return game->BuildingsManager().GetConstructionTimeSpeedupCost(buildingProperties);
  // The qualified name runs the interface's own implementation. Without it the call would resolve
  // to this override again and recurse without end while no game runs.
  return IBuildingPopupPurchases::GetConstructionTimeSpeedupCost(buildingProperties);
}

void GameBuildingPopupServices::RequestShopBuilding(const BuildingProperties& buildingProperties,
                                                    std::shared_ptr<const IBuildingImageData> buildingImageData,
                                                    const Currency& price, std::int32_t durationSeconds,
                                                    bool isCashBuilding, bool allowBuildMore) {
  Game* game = CurrentGame();
  if (game == nullptr) {
    engine::Log::Error("A building was bought in its popup, but no game runs to place it.");
    return;
  }
  // The image data is moved into the request, so the parameter is empty afterwards. This has to
  // stay below the check for a game.
  game->BuildingBuilderRequestProcessor().RequestBuildingBuilder(std::make_shared<ShopBuildingBuilderRequest>(
      buildingProperties, std::move(buildingImageData), price, durationSeconds, isCashBuilding, allowBuildMore));
}

void GameBuildingPopupServices::RequestKeyDealBuilding(std::shared_ptr<KeyDeal> keyDeal, const Currency& price) {
  Game* game = CurrentGame();
  // A null key deal ends like a missing game: an error is logged and nothing is requested.
  if (game == nullptr || keyDeal == nullptr) {
    engine::Log::Error("A key deal was bought in its popup, but no game runs to place it.");
    return;
  }
  game->BuildingBuilderRequestProcessor().RequestBuildingBuilder(
      std::make_shared<KeyDealBuildingBuilderRequest>(std::move(keyDeal), price));
}

bool GameBuildingPopupServices::RequestMove(Building& building) {
  Game* game = CurrentGame();
  // The cast gives null both for a building that is on no island and for an island that does not
  // support building, and either one refuses the move.
  auto* island = dynamic_cast<IBuildingBuilderIsland*>(building.CurrentIsland());
  if (game == nullptr || island == nullptr) return false;
  game->PopupManager().RequestInActiveSequence(std::make_shared<BuildConfirmPopupRequest>(
      island->BuildingBuilder(), std::make_shared<MoveBuildingBuilderRequest>(building), true));
  // True means the confirm popup was requested, not that the building has moved.
  return true;
}

bool GameBuildingPopupServices::StartRoadDrawing(Building& building) {
  auto* island = dynamic_cast<IRoadBuilderIsland*>(building.CurrentIsland());
  // The game is only tested for existence here; the road builder itself comes from the island,
  // which may also have none.
  if (CurrentGame() == nullptr || island == nullptr) return false;
  RoadBuilder* roads = island->RoadBuilder();
  if (roads == nullptr) return false;
  roads->StartProcess();
  return true;
}

engine::Decimal GameBuildingPopupServices::GetXPMultiplier() const {
  if (Game* game = CurrentGame()) return game->LiveOpsEventQueryManager().GetXPMultiplier();
  // One is the neutral factor, so multiplying by it leaves the experience unchanged.
  return engine::Decimal::One;
}

const ILiveOpsEvent* GameBuildingPopupServices::GetActiveEvent(LiveOpsEventType eventType) const {
  Game* game = CurrentGame();
  // Callers have to accept null, which is what they get while no game runs.
  return game != nullptr ? game->LiveOpsEventQueryManager().GetActiveEvent(eventType) : nullptr;
}

const ILiveOpsEvent* GameBuildingPopupServices::GetActiveBuildingSaleEvent(BuildingType buildingType) const {
  Game* game = CurrentGame();
  return game != nullptr ? game->LiveOpsEventQueryManager().GetActiveBuildingSaleEvent(buildingType) : nullptr;
}

}  // namespace isle
