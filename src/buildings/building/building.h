// A placed building of the player's town: its definition, how the player got it, and its life from
// purchase through construction, upgrades and demolition. The building keeps its state and what it
// derives from its place (road, boost), answers presses and writes its save; its accessory claim, its
// payments and its three timed processes are collaborators of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/backend/visiting/i_visiting_convertable.h"
#include "src/buildings/accessories/accessory_index_usage.h"
#include "src/buildings/building/building_accessory_claim.h"
#include "src/buildings/building/building_payments.h"
#include "src/buildings/building/building_process.h"
#include "src/buildings/building/building_state.h"
#include "src/buildings/cranes/crane_process.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/buildings/upspeedable_process/crane_upspeedable_process.h"
#include "src/citylife/walkers/i_walker_building.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/island/i_grid_object_neighbour.h"
#include "src/grid/island/i_island_building.h"
#include "src/grid/island/island.h"

namespace isle {

class IExpansionManager;
class XPLevelRequirement;

class Building : public GridTile<Island>,
                 public IIslandBuilding,
                 public IVisitingConvertable,
                 public IGridObjectNeighbourObserver,
                 public IGridObjectNeighbourEffector,
                 public IStoepOwner,
                 public IWalkerBuilding {
 public:
  static constexpr std::string_view StateKey = "State";
  static constexpr std::string_view HasRoadKey = "HasRoad";
  static constexpr std::string_view BoostedPercentageKey = "BoostedPercentage";
  static constexpr std::string_view BuildingObtainSourceKey = "BuildingObtainSource";
  static constexpr std::string_view LevelKey = "level";
  static constexpr std::string_view ConstructionUpspeedableProcessKey = "ConstructionUpspeedableProcess";
  static constexpr std::string_view DemolishUpspeedableProcessKey = "DemolishUpspeedableProcess";
  static constexpr std::string_view UpgradeUpspeedableProcessKey = "UpgradeUpspeedableProcess";

  ~Building() override;

  isle::BuildingViewFlags BuildingViewFlags() const override {
    using F = isle::BuildingViewFlags;
    return static_cast<F>(static_cast<int>(F::CanShowWarningIcons) | static_cast<int>(F::CanHide) |
                          static_cast<int>(F::CanShowLevelIcon));
  }
  const isle::BuildingProperties& BuildingProperties() const { return *_buildingProperties; }
  isle::BuildingObtainSource BuildingObtainSource() const override { return _buildingObtainSource; }
  IIslandGridObject& GridObject() override { return *this; }
  const IIslandGridObject& GridObject() const override { return *this; }
  BuildingState State() const { return _state; }
  bool HasRoad() const { return _hasRoad; }
  std::int32_t ClampedBoostPercentage() const;
  std::int32_t CurrentLevel() const { return _currentLevel; }
  std::int32_t AccessoryIndex() const { return _accessoryClaim.AccessoryIndex(); }
  const isle::AccessoryIndexUsage& AccessoryIndexUsage() const { return _accessoryClaim.Usage(); }
  // Replaces the building's claim on a variant.
  void SetAccessoryIndex(std::int32_t accessoryIndex);
  bool IsMaxLevel() const override { return _currentLevel >= _buildingProperties->MaximumLevel(); }
  const CraneUpspeedableProcess* ConstructionUpspeedableProcess() const { return _construction.UpspeedableProcess(); }
  const CraneUpspeedableProcess* DemolishUpspeedableProcess() const { return _demolition.UpspeedableProcess(); }
  const CraneUpspeedableProcess* UpgradeUpspeedableProcess() const { return _upgrade.UpspeedableProcess(); }

  // Null without a feature manager: upgrades then wait for no level.
  const XPLevelRequirement* UpgradeUnlockLevelRequirement() const;
  bool IsUpgradeAvailable() const;
  virtual bool CanStartUpgrade() const { return _state == BuildingState::Normal && IsUpgradeAvailable(); }
  virtual bool Movable() const;
  virtual bool CanMoveToWarehouse() const;
  virtual bool Destructible() const { return _state == BuildingState::Normal && _buildingProperties->Destructible(); }
  bool IsDemolishEnabled() const;
  // On an island, whether part of the building stands on a block that is not open yet.
  bool IsExpansionLocked() const;
  // The prices and rewards of the step from the current level; past the last step, the last one.
  Currency TimedUpgradeCost() const;
  Currency TimedUpgradeReward() const;
  std::int32_t TimedUpgradeDuration() const;
  Currency InstantUpgradeCost() const;
  Currency InstantUpgradeReward() const;

  // None while the process of that kind does not run.
  const CraneProcess* ConstructionCraneProcess() const { return _construction.CraneProcess(); }
  const CraneProcess* DemolishCraneProcess() const { return _demolition.CraneProcess(); }
  const CraneProcess* UpgradeCraneProcess() const { return _upgrade.CraneProcess(); }
  // The crane process of the state's running process.
  const CraneProcess* GetCurrentCraneProcess() const;

  // Buys the building and starts building it; the callback hears whether the wallet paid. A timed
  // build first asks for a crane; declining to hire one fails the purchase.
  // stillPlaceable, when given, is asked again before a payment the player completes late: the spot
  // may have been taken meanwhile.
  void StartConstructing(const Currency& price, bool instant, PurchaseCallback callback,
                         std::function<bool()> stillPlaceable = {}) override;
  // Only a locked building unlocks; it is paid and built like a new one.
  void Unlock(const Currency& price, bool instant);
  void OverrideConstructionDuration(double seconds);
  void FinishConstruction(bool isNewBuilding);
  void SetLocked() { SetState(BuildingState::Locked); }
  // Does nothing unless CanStartUpgrade; a refused payment starts nothing.
  void StartUpgrade(const Currency& cost, bool instant);
  void StartDemolishing();
  // After the builder placed a building taken from the warehouse; a stored one is built at once.
  void BuildFromWarehouse(bool isNewBuilding, std::int32_t level);
  bool TryMoveToWarehouse();

  void OnPressed() override;
  // A movable building is picked up to be moved.
  void OnLongPressed() override;
  // Updates the sidewalk's joins, then checks for a road.
  void UpdateWithNeighbours() override;
  isle::IStoepArea& StoepArea() override { return *_stoepArea; }
  const IBuildingProperties& WalkerBuildingProperties() const override { return *_buildingProperties; }
  const std::vector<IWalkerReservation*>& WalkerReservations() const override { return _walkerReservations; }
  // Off an island the stored boost stands.
  void UpdateBoostPercentage() override;

  StorageDictionary Serialize() const override;
  // The kinds add their own keys to the form every building has.
  VisitingStorageDictionary CreateVisitingStorage() const override;

  // Ends when the building is destroyed or freed; a request or view that keeps the building checks it.
  engine::LifeGuard Guard() const { return IsDestroyed() ? engine::LifeGuard() : _lifetime.guard(); }

  engine::Event<BuildingState> StateChangedEvent;
  engine::Event<BuildingProperty> StatsChangedEvent;
  engine::Event<std::int32_t> AccessoryIndexChangedEvent;
  engine::Event<bool> HasRoadChangedEvent;
  engine::Event<const Currency&, engine::Decimal> RewardEarnedEvent;
  engine::Event<Building&> UpgradeFinishedEvent;

 protected:
  // dependencies outlive the building.
  Building(StorageDictionary storage, const BuildingInstanceData<isle::BuildingProperties>& instanceData,
           const BuildingDependencies& dependencies);

  const BuildingDependencies& Dependencies() const { return *_dependencies; }
  void FireStatsChangedEvent(BuildingProperty property) { StatsChangedEvent.Fire(property); }

  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;
  void OnMoved(const GridArea& fromArea, const GridArea& toArea) override;
  void OnDestroyed() override;
  bool CanAddToGrid() const override { return _state != BuildingState::Destroyed; }

  // What the building does in its state; the kinds fill these in.
  virtual void UpdateBuildingBehaviour() {}
  virtual void UpdateStats() {}

 private:
  bool CanRunProcesses() const { return _construction.CanRun(); }
  bool IsUnderConstruction() const;
  void SetState(BuildingState state);
  void Purchase(const Currency& price, bool instant, CurrenciesSpentReason reason, PurchaseCallback callback,
                std::function<bool()> stillPlaceable = {});
  void RequestSpeedupPopup(const CraneProcess* craneProcess);
  void StartConstructionRoutine(CraneType craneType);
  void StartUpgradeRoutine(CraneType craneType);
  void FinishUpgrade();
  void StartDemolishRoutine(CraneType craneType);
  void FinishDemolishing(bool cancelled);
  void StopRoutines();
  void CheckRoad();
  void OnExpansionUnlocked();
  void StopListeningToExpansions();
  void LeaveStoepsManager();
  void LeaveWalkerRegistrar();

  const isle::BuildingProperties* _buildingProperties;
  const BuildingDependencies* _dependencies;
  isle::BuildingObtainSource _buildingObtainSource;
  BuildingState _state;
  bool _hasRoad;
  std::int32_t _currentBoostPercentage;
  std::int32_t _currentLevel;
  BuildingAccessoryClaim _accessoryClaim;
  BuildingProcess _construction;
  BuildingProcess _demolition;
  BuildingProcess _upgrade;
  // The island's, while the building waits for a block under it to open.
  IExpansionManager* _expansionManager = nullptr;
  engine::EventHandle _expansionUnlockedHandle = 0;
  // A new area for every place the building takes; registered while the building stands on an island.
  std::unique_ptr<isle::StoepArea> _stoepArea;
  isle::StoepsManager* _stoepsManager = nullptr;
  // The island's walker spawner while the building stands there, and the walkers it claimed.
  IWalkerRegistrar* _walkerRegistrar = nullptr;
  std::vector<IWalkerReservation*> _walkerReservations;
  // Last, so that it goes first: answers that come after the building is gone find it expired.
  BuildingPayments _payments;
  engine::Lifetime _lifetime;
};

}  // namespace isle
