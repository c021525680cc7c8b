#include "src/grid/island/island.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/core/deferred_destruction.h"
#include "engine/core/log.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_tile.h"
#include "src/citylife/cinematic/island_cinematic.h"
#include "src/quests/city_advisor/city_advisor.h"
#include "src/citylife/road_agents/road_agent_manager.h"
#include "src/citylife/roads/road_base.h"
#include "src/citylife/walker_balloons/walker_balloons_spawner.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/performance_monitor/performance_listener.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/citylife/weather/weather_manager.h"
#include "src/tutorials/i_tutorial_intermediary.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/special_buildings/scenery_manager.h"
#include "src/core/special_buildings/special_building_manager.h"
#include "src/core/wallet/balance.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/utilities/extensions.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"
#include "src/grid/grid_index.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/services/notifications/notifications_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Processes of the timed unlock are sped up with gold from the island buckets and may be halved by
// a video while the feature flag allows it.
Island::UnlockProcessSettings MakeUnlockProcessSettings(const IslandDependencies& dependencies) {
  Island::UnlockProcessSettings settings;
  if (dependencies.GoldCostBucketsProperties != nullptr) {
    settings.GoldCostBuckets = &dependencies.GoldCostBucketsProperties->IslandUnlockBuckets();
  }
  settings.SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Speedup_IslandUnlock;
  settings.SpeedupVideoSource = VideoSource::Speedup_IslandUnlock;
  settings.HalfTimeVideoSource = VideoSource::HalfTime_IslandUnlock;
  if (dependencies.FeatureFlagProperties != nullptr) {
    settings.CanHalfTimeWithVideo = &dependencies.FeatureFlagProperties->CutTimeInHalfIslandUnlockEnabled();
  }
  return settings;
}

// In the order the area's walk meets them.
std::vector<SurfaceType> DistinctSurfaceTypes(const IsometricGrid& grid, const GridArea& area) {
  std::vector<SurfaceType> surfaces;
  for (const GridIndex index : area.Indices()) {
    const SurfaceType surface = grid.GetSurfaceType(index);
    if (std::find(surfaces.begin(), surfaces.end(), surface) == surfaces.end()) surfaces.push_back(surface);
  }
  return surfaces;
}

}  // namespace

Island::Island(StorageDictionary storage, isle::IslandSetup islandSetup,
               const isle::IslandProperties& islandProperties, const IslandDependencies& dependencies,
               std::unique_ptr<IExpansionManager> expansionManager)
    : BaseIsland(std::move(storage), std::move(islandSetup)),
      _islandProperties(islandProperties),
      _dependencies(dependencies),
      _islandState(std::make_unique<GlobalizedIslandState>(Storage().GetStorageDict(IslandStateKey),
                                                           dependencies.GameState, ToString(IslandId()))),
      _lockState(Storage().GetEnum(LockStateKey, IslandLockState::Locked)),
      _unlockProcessSettings(MakeUnlockProcessSettings(dependencies)) {
  _buildingBuilder = std::make_unique<isle::BuildingBuilder>(*this, _dependencies.BuildingFeatureFlagsProperties);
  _stoepsManager = std::make_unique<isle::StoepsManager>(
      IsometricGrid(), &PathsGrid(),
      _dependencies.StoepDecorationPropertiesList != nullptr ? *_dependencies.StoepDecorationPropertiesList
                                                             : _noStoepDecorations);
  // Sidewalks that open or close change the pedestrians' ways as roads do. The event goes with the
  // stoeps manager, before the island's own. While roads are drawn the drawing's end tells once for
  // the whole batch.
  _stoepsManager->PathsGrid().PathsChangedEvent.Add([this] {
    if (_roadBuilder == nullptr || _roadBuilder->CurrentProcess() == nullptr) FireRoadsChangedEvent();
  });
  // Kept as they were until their models read them.
  Storage().GetStorageDict(WalkerBalloonSpawnerKey);
  _islandCinematic = std::make_unique<isle::IslandCinematic>(Storage().GetStorageDict(IslandCinematicKey), *this);
  _roadBuilder = std::make_unique<isle::RoadBuilder>(*this, _dependencies.PopupManager, _dependencies.BuildingPropertiesList);
  _roadsAppliedHandle = _roadBuilder->RoadsAppliedEvent.Add([this] { FireRoadsChangedEvent(); });
  // Before the grid is read, so that what stands on it finds its blocks.
  if (expansionManager) {
    _expansionManager = std::move(expansionManager);
  } else if (_dependencies.ExpansionCostManager != nullptr && !IslandSetup().Expansions.empty()) {
    _expansionManager = std::make_unique<isle::ExpansionManager>(
        Storage().GetStorageDict(ExpansionsKey), IslandSetup(),
        ExpansionBlockServices{.PopupManager = _dependencies.PopupManager,
                               .Balance = _dependencies.Balance,
                               .ExpansionCostManager = _dependencies.ExpansionCostManager,
                               .BuildingPropertiesList = &_dependencies.BuildingPropertiesList,
                               .IsometricGrid = &IsometricGrid(),
                               .BuildingBuilder = this});
  } else {
    Storage().GetStorageDict(ExpansionsKey);
  }
  if (_dependencies.XPLevel != nullptr) {
    _levelRequirement = std::make_unique<XPLevelRequirement>(*_dependencies.XPLevel, _islandProperties.UnlockLevel);
  }
  if (std::optional<StorageDictionary> process = Storage().TryGetStorageDict(UnlockUpspeedableProcessKey)) {
    if (CanRunUnlockProcess()) {
      _unlockUpspeedableProcess = std::make_shared<CurrencyUpspeedableProcess>(
          *process, *_dependencies.Timing, *_dependencies.VideoAds2Manager, *_dependencies.Balance,
          _unlockProcessSettings);
      StartWaitForUnlockRoutine();
    } else {
      // Kept as saved; a paid-for island does not stay stuck in Unlocking.
      engine::Log::ErrorFormat("[{0}] The unlock process cannot run without the game's clock, wallet and videos.",
                               IslandId());
      _keptUnlockProcess = std::move(*process);
      if (_lockState == IslandLockState::Unlocking) _lockState = IslandLockState::WaitingToFinishUnlocking;
    }
  }
  // Before the grid is read, so that the buildings on it claim their walkers as they join.
  if (_dependencies.Timing != nullptr && _dependencies.WalkerPropertiesList != nullptr) {
    _walkerSpawnerManager = std::make_unique<isle::WalkerSpawnerManager>(
        IsometricGrid(), RoadsChangedEvent, *_dependencies.Timing, PathsGrid(), RoadAgentManager(),
        *_dependencies.WalkerPropertiesList);
  }
  {
    GridUpdateHandler::BatchBuildScope batch = GridUpdateHandler().BatchBuild();
    DeserializeGrid(Storage().GetStorageDict(IsometricGridKey));
    SpecialBuildingManager(IsometricGrid(), *this, _dependencies.BuildingPropertiesList).PlaceBuildings(IslandSetup());
  }
  TryCorrectIslandStats();
  if (auto* blocks = dynamic_cast<ExpansionManagerBase*>(_expansionManager.get())) {
    GridUpdateHandler::BatchBuildScope batch = GridUpdateHandler().BatchBuild();
    blocks->UpdateExpansionBlocks();
  }
  // After the blocks' signs and chests, which the scenery must leave room for.
  _sceneryManager = std::make_unique<isle::SceneryManager>(Storage().GetStorageDict(SceneryManagerKey), IsometricGrid(),
                                                           *this, _dependencies.BuildingPropertiesList);
  if (_lockState == IslandLockState::Unlocked) {
    GridUpdateHandler::BatchBuildScope batch = GridUpdateHandler().BatchBuild();
    _sceneryManager->PlaceSceneryOnExpansions(*_expansionManager);
  }
  _expansionPerimeterManager =
      std::make_unique<isle::ExpansionPerimeterManager>(ToString(IslandId()), *_expansionManager, IsometricGrid());
  BuildCityLife();
  _boostChangedHandle = _boostGrid.BoostChangedEvent.Add([this](const GridIndex& index) {
    if (auto* building = dynamic_cast<IBuilding*>(IsometricGrid().GetGridObject(index))) building->UpdateBoostPercentage();
  });
  _expansionUnlockedHandle =
      _expansionManager->ExpansionUnlockedEvent.Add([this](IExpansionBlock& block, const Currency& spent) {
        if (const auto* opened = dynamic_cast<const IReadOnlyExpansionBlock*>(&block)) {
          _sceneryManager->RemoveSceneryFromExpansion(*opened, false);
        }
        OnExpansionUnlocked(spent);
      });
  if (_dependencies.LocalNotificationManager != nullptr) {
    _dependencies.LocalNotificationManager->RegisterNotificationProvider(*this);
  }
}

namespace {

// While the game has no tutorials, there is no first tutorial to wait for.
class NoTutorials final : public ITutorialIntermediary {
 public:
  bool InitialTutorialFinished() const override { return true; }
};
const NoTutorials kNoTutorials;

}  // namespace

void Island::BuildCityLife() {
  const IslandServices& services = _dependencies;
  if (_walkerSpawnerManager) _walkerSpawnerManager->SpawnRoadAgents(false);
  if (services.Timing != nullptr && services.RoutineRunner != nullptr && services.XPLevel != nullptr &&
      services.WeatherManagerProperties != nullptr) {
    PerformanceListener* listener = services.WeatherPerformanceListener;
    _weatherManager = std::make_unique<isle::WeatherManager>(
        Storage().GetStorageDict(WeatherManagerKey), *services.Timing, *services.RoutineRunner,
        *services.WeatherManagerProperties, *services.XPLevel, listener == nullptr || listener->IsFeatureActive());
    if (listener != nullptr) {
      _weatherToggledHandle =
          listener->FeatureToggledEvent.Add([this](bool active) { _weatherManager->OnPerformanceListenerToggled(active); });
    }
  }
  if (services.CityAdvisorProperties != nullptr && services.XPLevel != nullptr && services.PopupManager != nullptr) {
    _cityAdvisor = std::make_unique<isle::CityAdvisor>(*services.CityAdvisorProperties, *this, _dependencies.GameState,
                                                       *services.XPLevel, *services.PopupManager,
                                                       _dependencies.BuildingPropertiesList);
  }
  if (_walkerSpawnerManager && services.XPLevel != nullptr && services.WalkerBalloonSpawnerProperties != nullptr) {
    WalkerBalloonDependencies balloonDependencies;
    balloonDependencies.CityAdvisor = _cityAdvisor.get();
    balloonDependencies.Balance = services.Balance;
    balloonDependencies.XPLevel = services.XPLevel;
    balloonDependencies.GameState = &_dependencies.GameState;
    balloonDependencies.GameStats = services.GameStats;
    balloonDependencies.PopupManager = services.PopupManager;
    balloonDependencies.RoutineRunner = services.RoutineRunner;
    balloonDependencies.LiveOpsEventQueryManager = services.LiveOpsEventQueryManager;
    balloonDependencies.Timing = services.Timing;
    balloonDependencies.CityStats = _islandState.get();
    balloonDependencies.Island = this;
    if (isle::PopupManager* popups = services.PopupManager) {
      balloonDependencies.OpenShopAtTab = [popups](std::string_view tab) {
        const ShopMenuTabs shopTab = tab == "Community"     ? ShopMenuTabs::Community
                                     : tab == "Residential" ? ShopMenuTabs::Residential
                                                            : ShopMenuTabs::Commercial;
        popups->RequestSinglePopup(std::make_shared<ShopPopupRequest>(shopTab));
      };
    }
    _walkerBalloonsSpawner = std::make_unique<isle::WalkerBalloonsSpawner>(
        Storage().GetStorageDict(WalkerBalloonSpawnerKey), *services.WalkerBalloonSpawnerProperties,
        *_walkerSpawnerManager,
        services.TutorialIntermediary != nullptr ? *services.TutorialIntermediary : kNoTutorials, nullptr,
        std::move(balloonDependencies));
  }
}

// The tiles go before the grid, which never reaches back to its objects when it is freed.
Island::~Island() {
  _roadBuilder->RoadsAppliedEvent.Remove(_roadsAppliedHandle);
  // The balloons go before the walkers that carry them, and the walkers before the buildings
  // that claimed them.
  _walkerBalloonsSpawner.reset();
  if (_walkerSpawnerManager) _walkerSpawnerManager->Release();
  if (_weatherToggledHandle != 0) _dependencies.WeatherPerformanceListener->FeatureToggledEvent.Remove(_weatherToggledHandle);
  StopWaitForUnlockRoutine();
  if (_dependencies.LocalNotificationManager != nullptr) {
    _dependencies.LocalNotificationManager->UnregisterNotificationProvider(*this);
  }
  _expansionManager->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  _boostGrid.BoostChangedEvent.Remove(_boostChangedHandle);
}

bool Island::IsIndexUnlocked(const GridIndex& index) const { return _expansionManager->IsIndexUnlocked(index); }

bool Island::CanRunUnlockProcess() const {
  return _dependencies.Timing != nullptr && _dependencies.Balance != nullptr &&
         _dependencies.VideoAds2Manager != nullptr && _dependencies.RoutineRunner != nullptr;
}

void Island::LogLockStateError(std::string_view operation) const {
  engine::Log::ErrorFormat("Trying to {0} {1} while its {2} is '{3}'", operation, IslandId(), "IslandLockState",
                           NameOf(_lockState));
}

void Island::StartUnlocking(const Currency& price, bool instant) {
  if (_lockState != IslandLockState::Locked) {
    LogLockStateError("StartUnlocking");
    return;
  }
  if (!price.IsValid()) {
    SetLockState(IslandLockState::WaitingToFinishUnlocking);
    return;
  }
  if (_dependencies.Balance == nullptr) {
    engine::Log::ErrorFormat("[{0}] The island cannot be bought without the game's wallet.", IslandId());
    return;
  }
  const engine::LifeGuard alive = _lifetime.guard();
  // A second retry through the popup must not buy the island again.
  _dependencies.Balance->SpendCurrencies(
      price, CurrenciesSpentReason::UnlockIsland,
      [this, alive, price, instant](bool success) {
        if (!alive || !success) return;
        OnPaidForUnlock(price, instant);
      },
      0, [this, alive] { return alive && _lockState == IslandLockState::Locked; });
}

void Island::OnPaidForUnlock(const Currency& price, bool instant) {
  // The popup's retry may pay after the island moved on another way.
  if (_lockState != IslandLockState::Locked) return;
  if (_dependencies.GameStats != nullptr) {
    _dependencies.GameStats->IslandUnlocked(IslandId(), price);
    _dependencies.GameStats->IslandPurchased(IslandId(), price);
  }
  if (instant || _islandProperties.UnlockTime < 1) {
    SetLockState(IslandLockState::WaitingToFinishUnlocking);
    return;
  }
  if (!CanRunUnlockProcess()) {
    // Paid for: the island must not stay locked because a clock is missing.
    engine::Log::ErrorFormat("[{0}] The unlock process cannot run without the game's clock, wallet and videos.",
                             IslandId());
    SetLockState(IslandLockState::WaitingToFinishUnlocking);
    return;
  }
  _unlockUpspeedableProcess = std::make_shared<CurrencyUpspeedableProcess>(
      *_dependencies.Timing, static_cast<double>(_islandProperties.UnlockTime), DeltaTimeType::Game,
      *_dependencies.VideoAds2Manager, *_dependencies.Balance, _unlockProcessSettings);
  SetLockState(IslandLockState::Unlocking);
  StartWaitForUnlockRoutine();
}

void Island::StartWaitForUnlockRoutine() {
  if (_waitForUnlockRoutine || _dependencies.RoutineRunner == nullptr) return;
  _waitForUnlockRoutine = WaitForUnlockRoutine();
  _dependencies.RoutineRunner->StartRoutine(*_waitForUnlockRoutine);
}

void Island::StopWaitForUnlockRoutine() {
  if (!_waitForUnlockRoutine) return;
  engine::Routine stopped = std::move(*_waitForUnlockRoutine);
  _waitForUnlockRoutine.reset();
  if (_dependencies.RoutineRunner != nullptr) _dependencies.RoutineRunner->StopRoutine(stopped);
}

engine::Routine Island::WaitForUnlockRoutine() {
  co_yield *_unlockUpspeedableProcess;
  _waitForUnlockRoutine.reset();
  FinishUnlockProcess();
}

void Island::FinishUnlockProcess() {
  if (_lockState == IslandLockState::Unlocked) {
    LogLockStateError("FinishUnlockProcess");
    return;
  }
  StopWaitForUnlockRoutine();
  _unlockUpspeedableProcess.reset();
  SetLockState(IslandLockState::WaitingToFinishUnlocking);
}

void Island::FinishUnlocking() {
  if (_lockState != IslandLockState::WaitingToFinishUnlocking) {
    LogLockStateError("FinishUnlocking");
    return;
  }
  SetUnlocked();
}

void Island::InstantUnlock() { SetUnlocked(); }

void Island::SetUnlocked() {
  if (_lockState == IslandLockState::Unlocked) return;
  SetLockState(IslandLockState::Unlocked);
  _islandState->AddHappiness(_islandProperties.BaseHappiness);
  if (_sceneryManager == nullptr) return;  // built unlocked: the constructor places it
  GridUpdateHandler::BatchBuildScope batch = GridUpdateHandler().BatchBuild();
  _sceneryManager->PlaceSceneryOnExpansions(*_expansionManager);
}

void Island::SetLockState(IslandLockState lockState) {
  if (lockState == _lockState) return;
  _lockState = lockState;
  LockStateChangedEvent.Fire(IslandId(), _lockState);
}

void Island::OnExpansionUnlocked(const Currency& spent) {
  if (!spent.IsValid() || _dependencies.GameStats == nullptr) return;
  _dependencies.GameStats->ExpansionsPurchased(spent);
  _dependencies.GameStats->ExpansionUnlocked(_expansionManager->NumberOfBoughtExpansions(), ToString(IslandId()),
                                             _expansionManager->NumberOfExpansionsWithBuildableTiles(), spent);
}

void Island::BuyBuilding(const IGridTileProperties& properties, const GridArea& gridArea,
                         const BuildBuildingParameters& parameters, std::function<void(IIslandBuilding*)> callback) {
  const auto* buildingProperties = dynamic_cast<const BuildingProperties*>(&properties);
  if (buildingProperties == nullptr) {
    throw std::invalid_argument("[Island.BuyBuilding] buildingProperties of the type " +
                                Extensions::FriendlyName(typeid(properties)) + " is not supported.");
  }
  // Refused before anything is charged: a purchase the grid turns down afterwards would be paid for nothing.
  if (!CanPlaceBuilding(properties, gridArea, properties.SurfaceType(), nullptr)) {
    engine::Log::WarningFormat("[{0}] {1} cannot be placed at {2}; nothing was bought.", IslandId(),
                               properties.BaseKey(), gridArea.Index().ToString());
    if (callback) callback(nullptr);
    return;
  }
  StorageDictionary fresh;
  fresh.Set(IIslandBuilding::AccessoryIndexKey, parameters.AccessoryIndex);
  std::unique_ptr<IIslandGridObject> created = _dependencies.GridTileFactory.TryDeserializeGridTile(
      fresh, buildingProperties, gridArea.Index(), parameters.BuildingObtainSource);
  auto* bought = dynamic_cast<IIslandBuilding*>(created.get());
  if (bought == nullptr) {
    engine::Log::Error("Unknown BuildingProperties: " + Extensions::FriendlyName(typeid(properties)));
    if (callback) callback(nullptr);
    return;
  }
  created->Flip(parameters.IsFlipped);
  IIslandBuilding& building = *bought;
  LetGoPendingPurchase();
  _pendingPurchase =
      std::make_unique<PendingPurchase>(PendingPurchase{std::move(created), bought, std::move(callback)});
  const auto answered = [this, &building, buildingProperties, parameters](bool success) {
    if (!_pendingPurchase || _pendingPurchase->building != &building) return;
    const std::unique_ptr<PendingPurchase> purchase = std::move(_pendingPurchase);
    if (!success) {
      building.GridObject().Destroy();
      // This runs inside the building's own purchase call.
      engine::DestroyAtEndOfFrame(std::move(purchase->tile));
      if (purchase->callback) purchase->callback(nullptr);
      return;
    }
    const GridArea area = building.GridObject().Area();
    // The spot may have been taken while the payment waited for the player; the money goes back.
    if (!CanPlaceBuilding(*buildingProperties, area, buildingProperties->SurfaceType(), nullptr) ||
        !AddGridTile(std::move(purchase->tile))) {
      if (purchase->tile) {
        building.GridObject().Destroy();
        engine::DestroyAtEndOfFrame(std::move(purchase->tile));
      }
      RefundPurchase(parameters.Cost);
      if (purchase->callback) purchase->callback(nullptr);
      return;
    }
    if (parameters.IsNewBuilding && _dependencies.GameStats != nullptr) {
      _dependencies.GameStats->BuildingAdded(*buildingProperties, DistinctSurfaceTypes(IsometricGrid(), area));
    }
    BuildingAddedEvent.Fire(building, IslandId());
    if (purchase->callback) purchase->callback(&building);
  };
  building.StartConstructing(parameters.Cost, parameters.Instant, answered, [this, &properties, gridArea] {
    return CanPlaceBuilding(properties, gridArea, properties.SurfaceType(), nullptr);
  });
}

// A purchase whose popup was declined is never answered; the next purchase lets it go (its caller
// hears none), so that it does not hold its building for ever. The building ends first, so that a
// late answer to its popup finds it no longer wanted and charges nothing.
void Island::LetGoPendingPurchase() {
  // The caller that hears none may start a purchase of its own; that one is let go in turn.
  while (_pendingPurchase) {
    const std::unique_ptr<PendingPurchase> purchase = std::move(_pendingPurchase);
    purchase->tile->Destroy();
    engine::DestroyAtEndOfFrame(std::move(purchase->tile));
    if (purchase->callback) purchase->callback(nullptr);
  }
}

bool Island::CanPlaceBuilding(const IGridTileProperties& properties, const GridArea& area, SurfaceType surfaceType,
                              const IGridObject* ignoreObject) const {
  if (dynamic_cast<const BuildingProperties*>(&properties) == nullptr) return false;
  return CanPlaceGridObject(area, surfaceType, false, ignoreObject);
}

void Island::RefundPurchase(const Currency& cost) {
  if (_dependencies.Balance == nullptr || !cost.IsValid() || cost.Value() <= 0) return;
  engine::Log::WarningFormat("[{0}] A bought building could not be placed; {1} was given back.", IslandId(),
                             cost.ToString());
  _dependencies.Balance->EarnCurrencies(cost, CurrenciesEarnedReason::Unknown);
}

IIslandBuilding& Island::MoveBuilding(IIslandBuilding& building, const GridIndex& newIndex, bool flipped) {
  building.GridObject().MoveTo(newIndex);
  building.GridObject().Flip(flipped);
  return building;
}

IIslandGridObject* Island::CreateAutoPlacedGridTile(const IGridTileProperties& properties, const GridIndex& index) {
  const GridArea area(index, properties.Size());
  if (!IsometricGrid().CanPlaceGridObject(area, properties.SurfaceType(), properties.IgnoreBuildableArea(), nullptr)) {
    return nullptr;
  }
  std::unique_ptr<IIslandGridObject> tile = _dependencies.GridTileFactory.TryDeserializeGridTile(
      StorageDictionary(), &properties, index, BuildingObtainSource::SpecialBuilding);
  if (tile == nullptr) return nullptr;
  IIslandGridObject& placed = *tile;
  return AddGridTile(std::move(tile)) ? &placed : nullptr;
}

bool Island::AddGridTile(std::unique_ptr<IIslandGridObject> tile) {
  if (!tile) return false;
  IIslandGridObject& placed = *tile;
  _tiles.emplace(&placed, std::move(tile));
  placed.AddToIsland(this);
  if (IsometricGrid().GetGridObject(placed.UniqueIdentifier()) == &placed) return true;
  // Refused by the grid: the tile ends. The caller may be inside one of its calls (a purchase's
  // answer), so it is freed at the end of the frame.
  if (auto owned = _tiles.extract(&placed); !owned.empty()) {
    if (!placed.IsDestroyed()) placed.Destroy();
    engine::DestroyAtEndOfFrame(std::move(owned.mapped()));
  }
  return false;
}

bool Island::MoveGridTileTo(IGridObject& gridObject, Island& destination) {
  if (&destination == this) return _tiles.contains(&gridObject);
  auto owned = _tiles.extract(&gridObject);
  if (owned.empty()) {
    engine::Log::ErrorFormat("[{0}] {1} is no tile of this island and cannot move to {2}.", IslandId(), gridObject.ToString(),
                        destination.IslandId());
    return false;
  }
  // The destination owns the tile before it leaves this grid, so that leaving ends nothing.
  return destination.AddGridTile(std::move(owned.mapped()));
}

IIslandGridObject* Island::PlaceRoad(const RoadProperties& roadProperties, const GridIndex& index,
                                     const IRoadLayers* roadLayers) {
  std::unique_ptr<IIslandGridObject> tile = MakeRoadTile(_dependencies.GridTileFactory, roadProperties, index, roadLayers);
  if (tile == nullptr) return nullptr;
  IIslandGridObject& placed = *tile;
  if (!AddGridTile(std::move(tile))) return nullptr;
  if (_dependencies.GameStats != nullptr) {
    if (const auto* road = dynamic_cast<const RoadBase*>(&placed)) _dependencies.GameStats->RoadAdded(road->RoadLayers());
  }
  return &placed;
}

std::vector<std::string> Island::GetLeaderboardScoreComponents() const {
  std::vector<std::string> maxLevelBuildings;
  for (IBuilding* candidate : GridObjectCollection().Buildings()) {
    const auto* building = dynamic_cast<const IIslandBuilding*>(candidate);
    if (building != nullptr && building->IsMaxLevel()) maxLevelBuildings.push_back(building->GridObject().Properties().BaseKey());
  }
  return maxLevelBuildings;
}

VisitingStorageDictionary Island::CreateVisitingStorage() const {
  VisitingStorageDictionary storage;
  storage.SetVisitingConvertable(IsometricGridKey, IsometricGrid());
  storage.SetVisitingConvertable(IslandStateKey, *_islandState);
  // Which blocks are open, and the scenery's seed, so a visitor sees the owner's land as it is.
  StorageDictionary expansions;
  for (const IReadOnlyExpansionBlock* block : _expansionManager->ReadOnlyExpansionBlocks()) {
    StorageDictionary entry;
    entry.Set(ExpansionBlock::UnlockedKey, block->Unlocked());
    expansions.Set(ExpansionManagerBase::GetExpansionStorageKey(block->ExpansionIndex()), entry);
  }
  storage.Set(ExpansionsKey, expansions);
  storage.SetVisitingConvertable(SceneryManagerKey, *_sceneryManager);
  return storage;
}

void Island::DeserializeGrid(StorageDictionary gridStorage) {
  std::vector<std::string> keys;
  for (const auto& entry : gridStorage.InternalDictionary()) keys.push_back(entry.first.String());
  for (const std::string& key : keys) {
    std::optional<StorageDictionary> entry;
    std::string reason;
    try {
      entry = gridStorage.TryGetStorageDict(key);
      if (!entry) {
        engine::Log::ErrorFormat("[{0}] Grid entry {1} is no dictionary and is dropped.", IslandId(), key);
        continue;
      }
      const std::string baseKey = entry->Get<std::string>(IsometricGrid::BaseKeyKey, std::string());
      const IGridTileProperties* properties = _dependencies.BuildingPropertiesList.GetGridTileProperties(baseKey);
      if (properties == nullptr) {
        reason = "unknown base key '" + baseKey + "'";
      } else {
        std::unique_ptr<IIslandGridObject> tile = _dependencies.GridTileFactory.TryDeserializeGridTile(
            entry->GetStorageDict(IsometricGrid::GridTileKey), properties,
            GetGridIndex(*entry, IsometricGrid::GridTileIndexKey), BuildingObtainSource::Unknown);
        if (tile == nullptr) {
          reason = "no tile of '" + baseKey + "'";
        } else if (!AddGridTile(std::move(tile))) {
          reason = "the grid refused '" + baseKey + "'";
        }
      }
    } catch (const std::exception& error) {
      reason = error.what();
    }
    if (reason.empty() || !entry) continue;
    // A balance change or a changed setup must not cost the player a building: the entry waits,
    // untouched, for a version that can place it again.
    engine::Log::ErrorFormat("[{0}] Grid entry {1} could not be rebuilt ({2}); it is kept unchanged in the save.",
                             IslandId(), key, reason);
    _keptGridEntries.push_back({key, *entry});
  }
}

void Island::TryCorrectIslandStats() {
  const std::int32_t baseHappiness = _lockState == IslandLockState::Unlocked ? _islandProperties.BaseHappiness : 0;
  const IslandStats stats = GridObjectCollection().CalculateIslandStats(baseHappiness);
  _islandState->CorrectIslandStatsIfNeeded(stats.population, stats.housing, stats.happiness, stats.employees,
                                           stats.jobs);
}

void Island::HandleAddeddGridObject(IGridObject& gridObject) {
  BaseIsland::HandleAddeddGridObject(gridObject);
  if (auto* building = dynamic_cast<IIslandBuilding*>(&gridObject)) BuildingAddedEvent.Fire(*building, IslandId());
}

void Island::HandleRemovedGridObject(IGridObject& gridObject) {
  BaseIsland::HandleRemovedGridObject(gridObject);
  if (auto* building = dynamic_cast<IIslandBuilding*>(&gridObject)) {
    BuildingRemovedEvent.Fire(*building, IslandId());
  } else if (const auto* road = dynamic_cast<const RoadBase*>(&gridObject); road != nullptr && _dependencies.GameStats != nullptr) {
    _dependencies.GameStats->RoadRemoved(road->RoadLayers());
  }
  auto owned = _tiles.find(&gridObject);
  if (owned == _tiles.end()) return;
  const IIslandGridObject& tile = *owned->second;
  const IBaseIsland* standsOn = tile.CurrentIsland();
  // Registered again on this island: it comes straight back onto the grid.
  if (standsOn == this && !tile.IsDestroyed()) return;
  if (standsOn != nullptr && standsOn != this && !tile.IsDestroyed()) {
    // Moved by AddToIsland alone: it stays this island's (freed with it) rather than be freed under
    // the island it stands on now.
    engine::Log::ErrorFormat("[{0}] {1} went to {2} without MoveGridTileTo; it stays a tile of {0}.", IslandId(),
                             tile.ToString(), standsOn->IslandId());
    return;
  }
  // It ended, most often from inside one of its own calls: freed at the end of the frame.
  engine::DestroyAtEndOfFrame(std::move(_tiles.extract(owned).mapped()));
}

namespace {

// A reminder a minute after the longest timer ends, never sooner than five minutes.
std::int64_t NotificationDelaySeconds(double longestTimeLeft) {
  constexpr double kLatest = 365.0 * 24 * 3600;  // a timer read from a broken save may be absurd
  return static_cast<std::int64_t>(std::clamp(longestTimeLeft + 60, 300.0, kLatest));
}

}  // namespace

std::vector<NotificationData> Island::GetNotifications() const {
  constexpr int kMinimumCommercialBuildings = 5;
  int commercialCount = 0;
  int convertingCount = 0;
  double longestCommercial = 0;
  double longestConverting = 0;
  for (IBuilding* building : GridObjectCollection().Buildings()) {
    const auto* converter = dynamic_cast<const ICurrencyConversionBuilding*>(building);
    if (converter != nullptr && converter->ConversionProcess() != nullptr) {
      ++convertingCount;
      longestConverting = std::max(longestConverting, converter->ConversionProcess()->TimeLeft());
    } else if (const auto* commercial = dynamic_cast<const ICommercialBuilding*>(building);
               commercial != nullptr && commercial->ProfitTimingProcess() != nullptr) {
      ++commercialCount;
      longestCommercial = std::max(longestCommercial, commercial->ProfitTimingProcess()->TimeLeft());
    }
  }
  std::vector<NotificationData> notifications;
  if (commercialCount >= kMinimumCommercialBuildings && longestCommercial > 0) {
    notifications.emplace_back(NotificationId::CommercialBuildingsReady, NotificationChannelId::Profit,
                               NotificationDelaySeconds(longestCommercial),
                               Localization::Key("notification_commercial_buildings_ready"));
  }
  if (convertingCount >= 1 && longestConverting > 0) {
    notifications.emplace_back(NotificationId::CurrencyConversionReady, NotificationChannelId::Profit,
                               NotificationDelaySeconds(longestConverting),
                               Localization::Key("notification_currency_exchange_ready"));
  }
  return notifications;
}

void Island::Serialize(StorageDictionary& storage) const {
  BaseIsland::Serialize(storage);
  StorageDictionary grid = storage.GetStorageDict(IsometricGridKey);
  for (const KeptGridEntry& kept : _keptGridEntries) {
    // The key only names the entry; its "Index" says where it stands.
    std::string key = kept.key;
    while (grid.Contains(key)) key += "'";
    grid.Set(key, kept.entry);
  }
  storage.Set(IslandStateKey, _islandState->Serialize());
  storage.Set(IslandCinematicKey, _islandCinematic->Serialize());
  if (const auto* blocks = dynamic_cast<const IStorable*>(_expansionManager.get())) storage.Set(ExpansionsKey, blocks);
  if (_unlockUpspeedableProcess) {
    storage.Set(UnlockUpspeedableProcessKey, _unlockUpspeedableProcess->Serialize());
  } else if (_keptUnlockProcess && _lockState != IslandLockState::Unlocked) {
    storage.Set(UnlockUpspeedableProcessKey, *_keptUnlockProcess);
  } else {
    storage.Remove(UnlockUpspeedableProcessKey);
  }
  storage.SetEnum(LockStateKey, _lockState);
  if (_weatherManager) storage.Set(WeatherManagerKey, _weatherManager->Serialize());
  storage.Set(SceneryManagerKey, _sceneryManager->Serialize());
  if (_walkerBalloonsSpawner) storage.Set(WalkerBalloonSpawnerKey, _walkerBalloonsSpawner->Serialize());
}

}  // namespace isle
