// The shop's building cards as the game's buildings manager sees them (prices by copies owned,
// unlock states, the buildings the player has looked at), and a picked card handed on to the
// building popup's purchase, whose buttons give it to the building builder.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/event.h"
#include "src/popups/shop_popup/shop_buildings.h"

namespace isle {

class BuildingsManager;
class PopupManager;

class GameShopBuildings final : public IShopBuildings, public IShopBuildingPicker {
 public:
  // Both belong to one game. The game frees its buildings manager before its popup queue, and the
  // queue's release is where this lets go of both; after that it answers as for a locked, priceless
  // building and picks nothing.
  GameShopBuildings(BuildingsManager& buildingsManager, PopupManager& popupManager);
  ~GameShopBuildings() override;
  GameShopBuildings(const GameShopBuildings&) = delete;
  GameShopBuildings& operator=(const GameShopBuildings&) = delete;

  UnlockStatus GetBuildingUnlockStatus(const BuildingProperties& building) const override;
  std::optional<UnlockStatus> TryGetNextBuildingUnlockStatus(const BuildingProperties& building) const override;
  Currency GetConstructionCost(const BuildingProperties& building) const override;
  bool HasViewedShopBuilding(const BuildingProperties& building) const override;
  bool AddViewedShopBuilding(const BuildingProperties& building) override;
  std::int32_t GetNewBuildingCount(BuildingType type) const override;
  engine::Event<>& ViewedShopBuildingHistoryChanged() override { return _viewedChanged; }

  // Opens the building's purchase popup on top of the shop, in the shop's sequence.
  void OnShopBuildingPicked(const ShopBuildingPick& pick) override;

 private:
  void Forget();

  BuildingsManager* _buildingsManager;
  PopupManager* _popupManager;
  engine::EventHandle _viewedHandle = 0;
  engine::EventHandle _releasedHandle = 0;
  engine::Event<> _viewedChanged;
};

}  // namespace isle
