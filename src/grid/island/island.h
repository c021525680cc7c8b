// The player's regular island: its grid objects rebuilt from the save, its statistics kept in step
// with the game-wide totals, and its lock state. It sees buildings only through the grid-object
// faces (IIslandGridObject, IIslandBuilding, the statistics faces), never through their classes. The walkers, weather, camera, balloons, scenery,
// expansions and cinematic keep their save branches here until their models stand on the island.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/event.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_expansion_island.h"
#include "src/grid/island/i_island_building.h"
#include "src/grid/island/i_island_grid_tile_factory.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/island/i_special_building_builder_island.h"
#include "src/buildings/boost_grid/boost_grid.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/island/island_lock_state.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/island/island_state.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/buildings/upspeedable_process/currency_upspeedable_process.h"
#include "engine/core/routine.h"
#include "src/builder/stoeps/stoep_decoration_properties.h"
#include "src/builder/road_builder/i_road_builder_island.h"
#include "src/builder/stoeps/stoeps_manager.h"
#include "src/services/notifications/notification_data.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

class Balance;
class BaseVideoAdsManager;
class BuildingBuilder;
class BuildingFeatureFlagsProperties;
class CityAdvisor;
class CityAdvisorProperties;
class BuildingProperties;
class FeatureFlagProperties;
class GameState;
class GameStats;
class GoldCostBucketsProperties;
class NotificationsManager;
class PopupManager;
class IRoadLayers;
class IslandCinematic;
class RoadProperties;
class RoutineRunner;
class Timing;
class XPLevel;
class XPLevelRequirement;
class IGridTileProperties;
class ILiveOpsEventQueryManager;
class ITutorialIntermediary;
class WalkerBalloonSpawnerProperties;
class WalkerBalloonsSpawner;
class WalkerPropertiesList;
class WalkerSpawnerManager;
class WeatherManager;
class SceneryManager;
class WeatherManagerProperties;
class BuildingPropertiesList;
class ExpansionCostManager;
class GameplayFeaturesManager;
class ExpansionPerimeterManager;
class PerformanceListener;
class PerformanceMonitor;

// What the game hands every regular island; all outlive it. A service left null (visits, tests)
// means the island goes without what it gives.
struct IslandServices {
  isle::RoutineRunner* RoutineRunner = nullptr;
  const isle::Timing* Timing = nullptr;
  isle::Balance* Balance = nullptr;
  isle::XPLevel* XPLevel = nullptr;
  isle::GameStats* GameStats = nullptr;
  isle::PopupManager* PopupManager = nullptr;
  isle::NotificationsManager* LocalNotificationManager = nullptr;
  const isle::FeatureFlagProperties* FeatureFlagProperties = nullptr;
  const isle::GoldCostBucketsProperties* GoldCostBucketsProperties = nullptr;
  BaseVideoAdsManager* VideoAds2Manager = nullptr;
  // City life: walkers need the first two, balloons also the level and the wallet, weather its
  // properties. Without a tutorial intermediary the first tutorial counts as finished.
  const isle::WalkerPropertiesList* WalkerPropertiesList = nullptr;
  const isle::WalkerBalloonSpawnerProperties* WalkerBalloonSpawnerProperties = nullptr;
  const isle::WeatherManagerProperties* WeatherManagerProperties = nullptr;
  const ITutorialIntermediary* TutorialIntermediary = nullptr;
  const ILiveOpsEventQueryManager* LiveOpsEventQueryManager = nullptr;
  // Without it every island is open end to end.
  isle::ExpansionCostManager* ExpansionCostManager = nullptr;
  // The islands manager registers the expansion chests with it; may be null.
  isle::GameplayFeaturesManager* GameplayFeaturesManager = nullptr;
  // None lays sidewalks without decorations.
  const isle::StoepDecorationPropertiesList* StoepDecorationPropertiesList = nullptr;
  // Without it the building builder places without quick build.
  const isle::BuildingFeatureFlagsProperties* BuildingFeatureFlagsProperties = nullptr;
  // Without it, or without the level or the popups, the island has no advisor.
  const isle::CityAdvisorProperties* CityAdvisorProperties = nullptr;
  // The frame-rate watch the islands manager registers the weather's listener with; may be null.
  isle::PerformanceMonitor* PerformanceMonitor = nullptr;
  // Set by the islands manager for its islands; none: the weather always may run.
  isle::PerformanceListener* WeatherPerformanceListener = nullptr;
};

struct IslandDependencies : IslandServices {
  IslandDependencies(const IIslandGridTileFactory& gridTileFactory, const isle::BuildingPropertiesList& buildingPropertiesList,
                     isle::GameState& gameState, const IslandServices& services = {})
      : IslandServices(services),
        GridTileFactory(gridTileFactory),
        BuildingPropertiesList(buildingPropertiesList),
        GameState(gameState) {}

  const IIslandGridTileFactory& GridTileFactory;
  const isle::BuildingPropertiesList& BuildingPropertiesList;
  isle::GameState& GameState;
};

// How the builder asks for a purchase.
struct BuildBuildingParameters {
  Currency Cost;
  bool Instant = false;
  bool IsNewBuilding = true;
  bool IsFlipped = false;
  isle::BuildingObtainSource BuildingObtainSource = isle::BuildingObtainSource::Unknown;
  std::int32_t AccessoryIndex = -1;
};

class Island : public BaseIsland,
               public virtual IExpansionIsland,
               public ILockStateIsland,
               public IBuildingBuilderIsland,
               public INotificationProvider,
               public IRoadBuilderIsland,
               public IVisitingConvertable {
 public:
  using UnlockProcessSettings = CurrencyUpspeedableProcess::CurrencyUpspeedableProcessSettings;

  static constexpr std::string_view IslandStateKey = "IslandState";
  static constexpr std::string_view LockStateKey = "LockState";
  static constexpr std::string_view WalkerBalloonSpawnerKey = "WalkerBalloonSpawner";
  static constexpr std::string_view ExpansionsKey = "Expansions";
  static constexpr std::string_view SceneryManagerKey = "SceneryManager";
  static constexpr std::string_view IslandCinematicKey = "IslandCinematic";
  static constexpr std::string_view UnlockUpspeedableProcessKey = "UnlockUpspeedableProcess";

  // Without an expansion manager the island builds its blocks from its setup when the game has an
  // expansion cost manager, and is otherwise open end to end.
  Island(StorageDictionary storage, isle::IslandSetup islandSetup, const IslandProperties& islandProperties,
         const IslandDependencies& dependencies, std::unique_ptr<IExpansionManager> expansionManager = nullptr);
  ~Island() override;

  using BaseIsland::Serialize;

  isle::GameContext GameContext() const final { return GameContext::Default; }
  bool IsActive() const override { return _lockState == IslandLockState::Unlocked; }
  GlobalizedIslandState& IslandState() final { return *_islandState; }
  isle::IslandCinematic& IslandCinematic() { return *_islandCinematic; }
  const isle::IslandCinematic& IslandCinematic() const { return *_islandCinematic; }
  const GlobalizedIslandState& IslandState() const { return *_islandState; }
  bool IsIndexUnlocked(const GridIndex& index) const final;
  IslandLockState LockState() const final { return _lockState; }
  isle::BoostGrid& BoostGrid() { return _boostGrid; }
  isle::StoepsManager& StoepsManager() { return *_stoepsManager; }
  IExpansionManager& ExpansionManager() final { return *_expansionManager; }
  const IExpansionManager& ExpansionManager() const final { return *_expansionManager; }
  isle::ExpansionPerimeterManager& ExpansionPerimeterManager() { return *_expansionPerimeterManager; }

  // Null without the game's experience level.
  const XPLevelRequirement* LevelRequirement() const { return _levelRequirement.get(); }
  XPLevelRequirement* LevelRequirement() { return _levelRequirement.get(); }
  Currency TimedPrice() const { return _islandProperties.CashCurrency(); }
  Currency InstantPrice() const { return _islandProperties.GoldCurrency(); }
  std::int32_t UnlockDurationSeconds() const { return _islandProperties.UnlockTime; }
  // Null unless the timed unlock runs.
  CurrencyUpspeedableProcess* UnlockUpspeedableProcess() const { return _unlockUpspeedableProcess.get(); }
  // Shared with the views that show it, so a late refresh never reaches a process that is gone.
  const std::shared_ptr<CurrencyUpspeedableProcess>& SharedUnlockUpspeedableProcess() const {
    return _unlockUpspeedableProcess;
  }

  // Locked only: pays the price (an invalid one pays nothing), then waits out the unlock time unless
  // it is instant or shorter than a second. The player opens the island with FinishUnlocking.
  void StartUnlocking(const Currency& price, bool instant);
  void FinishUnlocking();
  // The unlock time is over or was skipped.
  void FinishUnlockProcess();
  // Any state but Unlocked becomes Unlocked; the island's base happiness joins its statistics.
  void InstantUnlock();

  // The building joins the island once the wallet paid; the callback then gets it, or null when the
  // purchase did not go ahead. Properties that are no building's fail with std::invalid_argument.
  // A payment taken for a spot that was lost meanwhile is given back.
  void BuyBuilding(const IGridTileProperties& properties, const GridArea& gridArea,
                   const BuildBuildingParameters& parameters, std::function<void(IIslandBuilding*)> callback) final;

  // Profit and conversion reminders, commercial first.
  std::vector<NotificationData> GetNotifications() const final;

  // Only building definitions can be placed, on unlocked tiles the grid accepts.
  bool CanPlaceBuilding(const IGridTileProperties& properties, const GridArea& area, SurfaceType surfaceType,
                        const IGridObject* ignoreObject) const final;
  IIslandBuilding& MoveBuilding(IIslandBuilding& building, const GridIndex& newIndex, bool flipped) final;
  isle::BuildingBuilder& BuildingBuilder() final { return *_buildingBuilder; }
  [[nodiscard]] GridUpdateHandler::BatchBuildScope BatchBuild() final { return GridUpdateHandler().BatchBuild(); }
  // Special buildings and scenery: null where the grid refuses it (expansions are not asked).
  IIslandGridObject* CreateAutoPlacedGridTile(const IGridTileProperties& properties, const GridIndex& index) final;

  // A road tile with copies of the layers; without them, a plain two-way road.
  IIslandGridObject* PlaceRoad(const RoadProperties& roadProperties, const GridIndex& index,
                               const IRoadLayers* roadLayers = nullptr) final;
  BaseIsland& RoadBuilderBaseIsland() final { return *this; }
  isle::RoadBuilder* RoadBuilder() final { return _roadBuilder.get(); }

  // The base key of every building at its maximum level, one entry each, in collection order.
  std::vector<std::string> GetLeaderboardScoreComponents() const;

  VisitingStorageDictionary CreateVisitingStorage() const final;

  // Each null without the services it needs.
  isle::WalkerSpawnerManager* WalkerSpawnerManager() const { return _walkerSpawnerManager.get(); }
  isle::WeatherManager* WeatherManager() const { return _weatherManager.get(); }
  isle::WalkerBalloonsSpawner* WalkerBalloonsSpawner() const { return _walkerBalloonsSpawner.get(); }
  isle::CityAdvisor* CityAdvisor() const { return _cityAdvisor.get(); }

  // Puts a tile the island now owns on it; false, with the tile ended and freed at the end of the
  // frame, when the grid refused it.
  bool AddGridTile(std::unique_ptr<IIslandGridObject> tile);
  // A tile of this island goes to the other one, which owns it from then on; false when the
  // destination's grid refused it (it then ends) or the tile is none of this island's.
  bool MoveGridTileTo(IGridObject& tile, Island& destination);

  engine::Event<IIslandBuilding&, isle::IslandId> BuildingAddedEvent;
  engine::Event<IIslandBuilding&, isle::IslandId> BuildingRemovedEvent;
  engine::Event<isle::IslandId, IslandLockState> LockStateChangedEvent;

 protected:
  void HandleAddeddGridObject(IGridObject& gridObject) final;
  void HandleRemovedGridObject(IGridObject& gridObject) final;
  void Serialize(StorageDictionary& storage) const final;

 private:
  // A saved grid entry that could not be rebuilt, written back as it was read.
  struct KeptGridEntry {
    std::string key;
    StorageDictionary entry;
  };

  void DeserializeGrid(StorageDictionary gridStorage);
  void LetGoPendingPurchase();
  void RefundPurchase(const Currency& cost);
  void TryCorrectIslandStats();
  void SetLockState(IslandLockState lockState);
  void SetUnlocked();
  void LogLockStateError(std::string_view operation) const;
  bool CanRunUnlockProcess() const;
  void OnPaidForUnlock(const Currency& price, bool instant);
  void StartWaitForUnlockRoutine();
  void StopWaitForUnlockRoutine();
  engine::Routine WaitForUnlockRoutine();
  void OnExpansionUnlocked(const Currency& spent);
  void BuildCityLife();

  isle::IslandProperties _islandProperties;
  const IslandDependencies& _dependencies;
  std::unique_ptr<GlobalizedIslandState> _islandState;
  std::unique_ptr<isle::IslandCinematic> _islandCinematic;
  IslandLockState _lockState;
  std::optional<engine::Routine> _waitForUnlockRoutine;
  UnlockProcessSettings _unlockProcessSettings;
  std::shared_ptr<CurrencyUpspeedableProcess> _unlockUpspeedableProcess;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
  // Wallet answers that come after the island is gone find this expired.
  engine::Lifetime _lifetime;
  isle::BoostGrid _boostGrid{"GameIslandBoostGrid"};
  std::unique_ptr<isle::BuildingBuilder> _buildingBuilder;
  std::unique_ptr<IExpansionManager> _expansionManager = std::make_unique<UnlockedExpansionManager>();
  std::unique_ptr<isle::ExpansionPerimeterManager> _expansionPerimeterManager;
  isle::StoepDecorationPropertiesList _noStoepDecorations{std::vector<StoepDecorationProperties>{}};
  // Before the tiles, so that it outlives the buildings that deregister from it.
  std::unique_ptr<isle::StoepsManager> _stoepsManager;
  // Before the tiles too, for the same reason; its walkers leave when the island goes.
  std::unique_ptr<isle::WalkerSpawnerManager> _walkerSpawnerManager;
  engine::EventHandle _boostChangedHandle = 0;
  engine::EventHandle _expansionUnlockedHandle = 0;
  // Every tile standing on the island. A tile that ends is handed to the engine, which frees it at the
  // end of the frame; a tile that moves to another island is handed to that island.
  std::unordered_map<const IGridObject*, std::unique_ptr<IIslandGridObject>> _tiles;
  std::vector<KeptGridEntry> _keptGridEntries;
  // A saved unlock process this game cannot run yet, written back as read.
  std::optional<StorageDictionary> _keptUnlockProcess;
  // The bought building waiting for the wallet's answer; it joins _tiles once paid for. Declared after
  // _tiles, so that it goes first.
  struct PendingPurchase {
    std::unique_ptr<IIslandGridObject> tile;
    IIslandBuilding* building;  // the tile's building face
    std::function<void(IIslandBuilding*)> callback;
  };
  std::unique_ptr<PendingPurchase> _pendingPurchase;
  // After the tiles, so they go first; the balloons before the walkers that carry them.
  std::unique_ptr<isle::WeatherManager> _weatherManager;
  std::unique_ptr<isle::SceneryManager> _sceneryManager;
  // Before the balloons, which ask it for advice when they are made.
  std::unique_ptr<isle::CityAdvisor> _cityAdvisor;
  std::unique_ptr<isle::WalkerBalloonsSpawner> _walkerBalloonsSpawner;
  // Last, so that a running drawing goes before the roads it mirrors.
  std::unique_ptr<isle::RoadBuilder> _roadBuilder;
  engine::EventHandle _roadsAppliedHandle = 0;
  engine::EventHandle _weatherToggledHandle = 0;
};

}  // namespace isle
