// A building on an event island: the event's counterpart of the main town's building, with the same
// states, saved keys, timed processes, road check, boost and sidewalk, but paid for, sped up and
// reported with the event's own cranes, warehouse, buckets, videos and reasons. Upgrades pay
// nothing, construction rewards may be any currency, and nothing of it reaches the main town's
// statistics, walkers or visiting data. The kinds add what each does while it stands built.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/builder/stoeps/stoep_area.h"
#include "src/buildings/building/building_accessory_claim.h"
#include "src/buildings/building/building_state.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/economy/currencies/currencies_spent_reason.h"
#include "src/economy/currencies/currency.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/buildings/event_island_building_dependencies.h"
#include "src/eventislands/island/event_island_building_process.h"
#include "src/eventislands/properties/event_island_building_properties.h"
#include "src/grid/island/i_grid_object_neighbour.h"
#include "src/grid/island/i_island_building.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class StoepsManager;
class XPLevelRequirement;

class EventIslandBuilding : public GridTile<EventIsland>,
                            public IIslandBuilding,
                            public IGridObjectNeighbourObserver,
                            public IGridObjectNeighbourEffector,
                            public IStoepOwner {
 public:
  static constexpr std::string_view StateKey = "State";
  static constexpr std::string_view HasRoadKey = "HasRoad";
  static constexpr std::string_view BoostedPercentageKey = "BoostedPercentage";
  static constexpr std::string_view BuildingObtainSourceKey = "BuildingObtainSource";
  static constexpr std::string_view LevelKey = "level";
  static constexpr std::string_view ConstructionUpspeedableProcessKey = "ConstructionUpspeedableProcess";
  static constexpr std::string_view DemolishUpspeedableProcessKey = "DemolishUpspeedableProcess";
  static constexpr std::string_view UpgradeUpspeedableProcessKey = "UpgradeUpspeedableProcess";

  ~EventIslandBuilding() override;

  isle::BuildingViewFlags BuildingViewFlags() const override {
    using F = isle::BuildingViewFlags;
    return static_cast<F>(static_cast<int>(F::CanShowWarningIcons) | static_cast<int>(F::CanHide) |
                          static_cast<int>(F::CanShowLevelIcon));
  }
  const EventIslandBuildingProperties& BuildingProperties() const { return *_buildingProperties; }
  isle::BuildingObtainSource BuildingObtainSource() const override { return _buildingObtainSource; }
  IIslandGridObject& GridObject() override { return *this; }
  const IIslandGridObject& GridObject() const override { return *this; }
  BuildingState State() const { return _state; }
  bool HasRoad() const { return _hasRoad; }
  std::int32_t ClampedBoostPercentage() const;
  std::int32_t CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(std::int32_t level) { _currentLevel = level; }
  std::int32_t AccessoryIndex() const { return _accessoryClaim.AccessoryIndex(); }
  const isle::AccessoryIndexUsage& AccessoryIndexUsage() const { return _accessoryClaim.Usage(); }
  void SetAccessoryIndex(std::int32_t accessoryIndex);
  bool IsMaxLevel() const override { return _currentLevel >= _buildingProperties->MaximumLevel(); }
  const CraneUpspeedableProcess* UpgradeUpspeedableProcess() const { return _upgrade.UpspeedableProcess(); }
  const CraneUpspeedableProcess* ConstructionUpspeedableProcess() const { return _construction.UpspeedableProcess(); }

  // Null without a feature manager: upgrades then wait for no level.
  const XPLevelRequirement* UpgradeUnlockLevelRequirement() const;
  bool IsUpgradeAvailable() const;
  virtual bool CanStartUpgrade() const { return _state == BuildingState::Normal && IsUpgradeAvailable(); }
  bool Movable() const;
  virtual bool CanMoveToWarehouse() const;
  virtual bool Destructible() const { return _state == BuildingState::Normal && _buildingProperties->Destructible(); }
  bool IsDemolishEnabled() const;
  bool IsAvailableForInteraction() const { return _state == BuildingState::Normal; }
  bool IsStoepAccessible() const { return _state == BuildingState::Normal; }
  bool IsUnderConstruction() const;
  // On an island, whether part of the building stands on a block that is not open yet.
  bool IsExpansionLocked() const;
  // The step from the current level; past the last step, the last one.
  Currency TimedUpgradeCost() const;
  Currency InstantUpgradeCost() const;
  std::int32_t TimedUpgradeDuration() const;
  // Upgrades on an event island pay nothing.
  Currency TimedUpgradeReward() const { return Currency::Invalid; }
  Currency InstantUpgradeReward() const { return Currency::Invalid; }

  // None while the process of that kind does not run.
  const CraneProcess* ConstructionCraneProcess() const { return _construction.CraneProcess(); }
  const CraneProcess* DemolishCraneProcess() const { return _demolition.CraneProcess(); }
  const CraneProcess* UpgradeCraneProcess() const { return _upgrade.CraneProcess(); }

  // Buys the building, instantly or as a timed construction with the event's cranes; the callback
  // hears whether it was paid. A declined crane hire fails the purchase.
  void StartConstructing(const Currency& price, bool instant, PurchaseCallback callback,
                         std::function<bool()> stillPlaceable = {}) override;
  // Only a locked building unlocks; it is paid and built like a new one.
  void Unlock(const Currency& price, bool instant);
  void SetLocked() { SetState(BuildingState::Locked); }
  void FinishConstruction(bool isNewBuilding);
  // Does nothing unless CanStartUpgrade; a refused payment starts nothing.
  void StartUpgrade(const Currency& cost, bool instant);
  void StartDemolishing();
  // After the builder placed a building taken from the warehouse; a stored one is built at once.
  void BuildFromWarehouse(bool isNewBuilding, std::int32_t level);
  bool TryMoveToWarehouse();

  void OnPressed() override;
  void OnLongPressed() override;
  void UpdateWithNeighbours() override;
  isle::IStoepArea& StoepArea() override { return *_stoepArea; }
  void UpdateBoostPercentage() override;

  StorageDictionary Serialize() const override;

  // Ends when the building is destroyed or freed.
  engine::LifeGuard Guard() const { return IsDestroyed() ? engine::LifeGuard() : _lifetime.guard(); }

  engine::Event<BuildingState> StateChangedEvent;
  engine::Event<BuildingProperty> StatsChangedEvent;
  engine::Event<std::int32_t> AccessoryIndexChangedEvent;
  engine::Event<bool> HasRoadChangedEvent;
  engine::Event<const Currency&, engine::Decimal> RewardEarnedEvent;
  engine::Event<EventIslandBuilding&> UpgradeFinishedEvent;

 protected:
  // dependencies outlive the building.
  EventIslandBuilding(StorageDictionary storage, const BuildingInstanceData<EventIslandBuildingProperties>& instanceData,
                      const EventIslandBuildingDependencies& dependencies);

  const EventIslandBuildingDependencies& Dependencies() const { return *_dependencies; }
  void FireStatsChangedEvent(BuildingProperty property) { StatsChangedEvent.Fire(property); }

  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;
  void OnMoved(const GridArea& fromArea, const GridArea& toArea) override;
  void OnDestroyed() override;
  bool CanAddToGrid() const override { return _state != BuildingState::Destroyed; }

  // What the building does in its state, and its statistics; the kinds fill these in.
  virtual void UpdateBuildingBehaviour() = 0;
  virtual void UpdateStats() = 0;

 private:
  using StillWanted = std::function<bool()>;

  void SetState(BuildingState state);
  void Purchase(const Currency& price, bool instant, CurrenciesSpentReason reason, PurchaseCallback callback,
                StillWanted stillPlaceable);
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
  // Runs f only while the building still stands; an answer that comes later finds it gone.
  template <class F>
  auto Guarded(F f) const {
    return [guard = _lifetime.guard(), f = std::move(f)](auto&&... args) {
      if (guard) f(std::forward<decltype(args)>(args)...);
    };
  }

  const EventIslandBuildingProperties* _buildingProperties;
  const EventIslandBuildingDependencies* _dependencies;
  isle::BuildingObtainSource _buildingObtainSource;
  BuildingState _state;
  bool _hasRoad;
  std::int32_t _currentBoostPercentage;
  std::int32_t _currentLevel;
  BuildingAccessoryClaim _accessoryClaim;
  EventIslandBuildingProcess _construction;
  EventIslandBuildingProcess _demolition;
  EventIslandBuildingProcess _upgrade;
  IExpansionManager* _expansionManager = nullptr;
  engine::EventHandle _expansionUnlockedHandle = 0;
  std::unique_ptr<isle::StoepArea> _stoepArea;
  isle::StoepsManager* _stoepsManager = nullptr;
  // Last, so that it goes first: answers that come after the building is gone find it expired.
  engine::Lifetime _lifetime;
};

// The popup of an event building tapped while it stands built or locked: its figures, its upgrade
// or unlocking, and moving, storing or demolishing it.
class EventIslandBuildingPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "EventIslandBuildingPopup";

  explicit EventIslandBuildingPopupRequest(EventIslandBuilding& building);

  // Null once the building is destroyed.
  EventIslandBuilding* Building() const { return _buildingGuard ? _building : nullptr; }

 private:
  EventIslandBuilding* _building;
  engine::LifeGuard _buildingGuard;
};

}  // namespace isle
