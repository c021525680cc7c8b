// The warehouse's introductions. The small one points at the display's warehouse button the first
// time the warehouse holds a building the player has not seen. The big one, once the player has built
// enough, explains the warehouse, has them store one of their buildings, open the warehouse and look
// at the slot for sale.
#pragma once

#include <cstdint>

#include "src/buildings/building/building.h"
#include "src/grid/island/island.h"
#include "src/tutorials/model/kinds/building_tutorial.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

enum class WarehouseTutorialState : std::int32_t { None = 0, OpenDialog = 1 };

// The values are step numbers kept in saves and analytics; there is no step 5.
enum class BigWarehouseTutorialState : std::int32_t {
  None = 0,
  IntroText1 = 1,
  IntroText2 = 2,
  OpenBuilding = 3,
  BuildingOpened = 4,
  OpenWarehouse = 6,
  WarehouseOpened1 = 7,
  WarehouseOpened2 = 8,
  FinishText = 9,
};

class WarehouseTutorial final : public Tutorial<TutorialProperties, WarehouseTutorialState, Island> {
  using Base = Tutorial<TutorialProperties, WarehouseTutorialState, Island>;

 public:
  using TutorialState = WarehouseTutorialState;

  WarehouseTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                    const TutorialDependencies& dependencies);

  void Begin() override;

 protected:
  bool HasMetSoftStartRequirements() const override;
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
};

class BigWarehouseTutorial final
    : public BuildingTutorial<BuildingsBuiltTutorialProperties, BigWarehouseTutorialState, isle::Building> {
  using Base = BuildingTutorial<BuildingsBuiltTutorialProperties, BigWarehouseTutorialState, isle::Building>;

 public:
  using TutorialState = BigWarehouseTutorialState;

  BigWarehouseTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                       const TutorialDependencies& dependencies);

  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();

 protected:
  bool HasMetSoftStartRequirements() const override;
  bool CanInteractWithBuildings() const override { return CurrentState() == TutorialState::OpenBuilding; }
  bool BuildingPredicate(const isle::Building& building) const override;
  void Deinitialize() override;
  // Any building leaving the island, the stored one above all, moves the player on to the warehouse.
  void OnBuildingRemoved(IIslandBuilding& removed, IslandId islandId) override;
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;

 private:
  void OnSlotUnlocked(std::int32_t index);

  engine::EventHandle _slotHandle = 0;
};

}  // namespace isle
