/*
 * Answers the shop's questions about buildings by forwarding them to the buildings manager, and
 * turns a picked card into a purchase request for the popup manager. Both managers are held as raw
 * pointers that become null together when the popup manager fires its released event, so each
 * query checks for null and falls back to a fixed answer. A change in the viewed history is fired
 * again through this object's own event, so listeners need no link to the manager behind it.
 */
#include "src/popups/shop_popup/game_shop_buildings.h"

#include <memory>

#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/properties/building_properties.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

namespace {

// A status type other than Unlocked becomes LevelLocked and keeps its level: one locked at level
// 12 arrives as LevelLocked with 12.
IShopBuildings::UnlockStatus ToShopStatus(const BuildingUnlockStatus& status) {
  if (status.UnlockStatusType == BuildingUnlockStatusType::Unlocked) return IShopBuildings::UnlockedStatus;
  return {IShopBuildings::UnlockStatus::Type::LevelLocked, status.UnlockLevel};
}

}  // namespace

GameShopBuildings::GameShopBuildings(BuildingsManager& buildingsManager, PopupManager& popupManager)
    : _buildingsManager(&buildingsManager), _popupManager(&popupManager) {
  // Both handlers capture this, so they have to be removed before the object dies, unless Forget
  // has already dropped the managers.
  _viewedHandle = buildingsManager.ViewedShopBuildingHistoryChangedEvent.Add([this] { _viewedChanged.Fire(); });
  _releasedHandle = popupManager.ReleasedEvent.Add([this] { Forget(); });
}

GameShopBuildings::~GameShopBuildings() {
  if (_buildingsManager != nullptr) _buildingsManager->ViewedShopBuildingHistoryChangedEvent.Remove(_viewedHandle);
  if (_popupManager != nullptr) _popupManager->ReleasedEvent.Remove(_releasedHandle);
}

// The buildings manager is already gone when its game's popup queue goes: its handler is not removed.
void GameShopBuildings::Forget() {
  _buildingsManager = nullptr;
  _popupManager = nullptr;
  _viewedHandle = 0;
  _releasedHandle = 0;
}

IShopBuildings::UnlockStatus GameShopBuildings::GetBuildingUnlockStatus(const BuildingProperties& building) const {
  if (_buildingsManager == nullptr) return {UnlockStatus::Type::LevelLocked, NoUnlockLevel};
  return ToShopStatus(_buildingsManager->GetBuildingUnlockStatus(building));
}

std::optional<IShopBuildings::UnlockStatus> GameShopBuildings::TryGetNextBuildingUnlockStatus(
    const BuildingProperties& building) const {
  BuildingUnlockStatus status;
  // A missing manager and a building with no next status give the same empty answer; status is
  // read only after the call returned true.
  if (_buildingsManager == nullptr || !_buildingsManager->TryGetNextBuildingUnlockStatus(building, status)) {
    return std::nullopt;
  }
  return ToShopStatus(status);
}

Currency GameShopBuildings::GetConstructionCost(const BuildingProperties& building) const {
  return _buildingsManager != nullptr ? _buildingsManager->GetConstructionCost(building) : Currency::Invalid;
}

bool GameShopBuildings::HasViewedShopBuilding(const BuildingProperties& building) const {
  return _buildingsManager != nullptr && _buildingsManager->HasViewedShopBuilding(building);
}

bool GameShopBuildings::AddViewedShopBuilding(const BuildingProperties& building) {
  return _buildingsManager != nullptr && _buildingsManager->AddViewedShopBuilding(building);
}

std::int32_t GameShopBuildings::GetNewBuildingCount(BuildingType type) const {
  return _buildingsManager != nullptr ? _buildingsManager->GetNewBuildingCount(type) : 0;
}

void GameShopBuildings::OnShopBuildingPicked(const ShopBuildingPick& pick) {
  // The building is dereferenced below, so a pick without one is dropped here. The request gets
  // its own copy of the image data and does not depend on the pick staying alive.
  if (pick.building == nullptr || _popupManager == nullptr) return;
  _popupManager->RequestInActiveSequence(std::make_shared<PurchaseBuildingPopupRequest>(
      *pick.building, std::make_shared<ManualBuildingImageData>(pick.imageData), pick.obtainSource));
}

}  // namespace isle
