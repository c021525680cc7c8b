/*
 * Runs two separate warehouse tutorials. The small one has a single step and finishes as soon as
 * the warehouse popup opens. The big one is a chain of states moved on by the continue button, by
 * popups, by a building leaving the island and by a slot being unlocked. Its slot subscription is
 * taken in Begin and given back in Deinitialize, so the two must stay paired.
 */
#include "src/tutorials/model/features/warehouse_tutorials.h"

#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/currency_buildings/currency_conversion_building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_request.h"

namespace isle {

namespace {

// A null request yields false here, since dynamic_cast of a null pointer gives null.
bool IsWarehouseRequest(const PopupManager::RequestPtr& request) {
  return dynamic_cast<const BuildingWarehousePopupRequest*>(request.get()) != nullptr;
}

bool IsBuiltBuildingRequest(const PopupManager::RequestPtr& request) {
  return dynamic_cast<const BuiltBuildingPopupRequest*>(request.get()) != nullptr;
}

}  // namespace

WarehouseTutorial::WarehouseTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                     const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::Warehouse, *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::Warehouse),
           manager, dependencies) {}

// With no new building in the warehouse there is nothing to point at, so the start waits until the
// count is above zero.
bool WarehouseTutorial::HasMetSoftStartRequirements() const {
  const BuildingWarehouseManager* warehouse = Dependencies().BuildingWarehouseManager;
  return Base::HasMetSoftStartRequirements() && warehouse != nullptr && warehouse->NewBuildingCount() > 0;
}

void WarehouseTutorial::Begin() {
  Base::Begin();
  if (IsRunning()) SetCurrentState(TutorialState::OpenDialog);
}

void WarehouseTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  Base::OnPopupOpened(request);
  // Any opening of the warehouse popup reaches the goal, whether or not the player followed the
  // pointer.
  if (IsWarehouseRequest(request)) Finish();
}

BigWarehouseTutorial::BigWarehouseTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                           const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::BigWarehouse, dependencies.TutorialManagerProperties->BigWarehouseTutorialProperties(),
           manager, dependencies) {}

bool BigWarehouseTutorial::HasMetSoftStartRequirements() const {
  isle::GameStats* stats = Dependencies().GameStats;
  // The threshold is inclusive: with a requirement of 10, nine buildings are too few and the tenth
  // is enough.
  return Base::HasMetSoftStartRequirements() && stats != nullptr &&
         stats->TotalNumberOfBuildingsBuilt().Value() >= Properties().BuildingsBuiltRequirement();
}

// Picks a building that the player can store right now: it must be in its normal state, movable
// and, if it converts currencies, idle.
bool BigWarehouseTutorial::BuildingPredicate(const isle::Building& building) const {
  if (building.State() != BuildingState::Normal) return false;
  // The player is asked to store it: one that can never go to the warehouse would leave them stuck.
  if (!building.BuildingProperties().Movable()) return false;
  const auto* converter = dynamic_cast<const CurrencyConversionBuilding*>(&building);
  // The cast gives null for buildings of other kinds, which pass without this check.
  return converter == nullptr || !converter->IsConverting();
}

void BigWarehouseTutorial::Begin() {
  Base::Begin();
  if (!IsRunning()) return;
  // The zero test keeps a repeated Begin from subscribing twice, which would lose the first
  // handle. Without a warehouse manager the texts still run, but no slot can be reported.
  if (BuildingWarehouseManager* warehouse = Dependencies().BuildingWarehouseManager; warehouse != nullptr && _slotHandle == 0) {
    _slotHandle = warehouse->SlotUnlockedEvent.Add([this](std::int32_t index) { OnSlotUnlocked(index); });
  }
  SetCurrentState(TutorialState::IntroText1);
}

void BigWarehouseTutorial::Deinitialize() {
  if (_slotHandle != 0) {
    if (BuildingWarehouseManager* warehouse = Dependencies().BuildingWarehouseManager) {
      warehouse->SlotUnlockedEvent.Remove(_slotHandle);
    }
    // Cleared even when the manager is gone, so a second call does nothing and a later Begin can
    // subscribe again.
    _slotHandle = 0;
  }
  Base::Deinitialize();
}

// Walks the texts in order. OpenBuilding and OpenWarehouse fall to the default and keep their
// state, because they wait for the player to open a popup rather than to tap a button.
void BigWarehouseTutorial::TextDismissed() {
  switch (CurrentState()) {
    case TutorialState::FinishText: Finish(); break;
    case TutorialState::None: SetCurrentState(TutorialState::IntroText1); break;
    case TutorialState::IntroText1: SetCurrentState(TutorialState::IntroText2); break;
    case TutorialState::IntroText2: SetCurrentState(TutorialState::OpenBuilding); break;
    // Continuing from the building's popup moves on to the warehouse even if nothing was stored.
    case TutorialState::BuildingOpened: SetCurrentState(TutorialState::OpenWarehouse); break;
    case TutorialState::WarehouseOpened1: SetCurrentState(TutorialState::WarehouseOpened2); break;
    case TutorialState::WarehouseOpened2: SetCurrentState(TutorialState::FinishText); break;
    default: SetCurrentState(CurrentState()); break;
  }
}

void BigWarehouseTutorial::OnBuildingRemoved(IIslandBuilding& /*removed*/, IslandId /*islandId*/) {
  // As there is no step 5, this covers None to BuildingOpened (0 to 4). From OpenWarehouse (6) on,
  // a removed building changes nothing, so the player is not pulled back from the warehouse steps.
  if (static_cast<std::int32_t>(CurrentState()) <= 5) SetCurrentState(TutorialState::OpenWarehouse);
}

void BigWarehouseTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  Base::OnPopupOpened(request);
  if (const auto* built = dynamic_cast<const BuiltBuildingPopupRequest*>(request.get()); built != nullptr && built->Building() != nullptr) {
    SetCurrentState(TutorialState::BuildingOpened);
  } else if (IsWarehouseRequest(request)) {
    // Each opening of the warehouse starts its explanation again from the first of its two steps.
    SetCurrentState(TutorialState::WarehouseOpened1);
  } else {
    SetCurrentState(CurrentState());
  }
}

void BigWarehouseTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  Base::OnPopupClosed(request, instant);
  if (IsWarehouseRequest(request)) {
    // At the last text, closing the warehouse does the same as tapping continue. At the first
    // warehouse text it points at the warehouse again instead.
    if (CurrentState() == TutorialState::FinishText) {
      Finish();
    } else if (CurrentState() == TutorialState::WarehouseOpened1) {
      SetCurrentState(TutorialState::OpenWarehouse);
    }
  } else if (IsBuiltBuildingRequest(request) && CurrentState() == TutorialState::BuildingOpened) {
    // If the building was stored while its popup was open, OnBuildingRemoved has already set
    // OpenWarehouse and this branch is skipped.
    SetCurrentState(TutorialState::OpenWarehouse);
  }
}

void BigWarehouseTutorial::OnSlotUnlocked(std::int32_t /*index*/) {
  // A slot unlocked at another step is ignored, so it cannot jump over the earlier texts. Any slot
  // will do.
  if (CurrentState() == TutorialState::WarehouseOpened2) SetCurrentState(TutorialState::FinishText);
}

}  // namespace isle
