// The player's regular island: its grid objects rebuilt from the save, its statistics kept in step
// with the game-wide totals, and its lock state. The walkers, weather, camera, balloons, scenery,
// expansions and cinematic keep their save branches here until their models stand on the island.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_expansion_island.h"
#include "src/buildings/boost_grid/boost_grid.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currency.h"
#include "src/grid/island/island_state.h"
#include "src/services/notifications/notification_data.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

class Building;
class BuildingProperties;
class GameState;
class IGridTileProperties;
class BuildingPropertiesList;
class IIslandGridObject;
class IslandGridTileFactory;

enum class IslandLockState : std::int32_t {
  Unavailable = -1,
  Locked = 0,
  Unlocking = 1,
  Unlocked = 2,
  WaitingToFinishUnlocking = 3,
};

template <>
struct EnumNames<IslandLockState> {
  using E = IslandLockState;
  static constexpr std::string_view kTypeName = "IslandLockState";
  static constexpr std::array<EnumName<E>, 5> kValues{{{"Unavailable", E::Unavailable},
                                                       {"Locked", E::Locked},
                                                       {"Unlocking", E::Unlocking},
                                                       {"Unlocked", E::Unlocked},
                                                       {"WaitingToFinishUnlocking", E::WaitingToFinishUnlocking}}};
};

// True for Locked, Unlocking and WaitingToFinishUnlocking.
bool IsUnlockable(IslandLockState lockState);

// The balance entry of an island, as far as the island reads it.
struct IslandProperties {
  std::int32_t BaseHappiness = 0;
};

// What the game hands every regular island; all outlive it.
struct IslandDependencies {
  const IslandGridTileFactory& GridTileFactory;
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

class Island : public BaseIsland, public virtual IExpansionIsland, public INotificationProvider {
 public:
  static constexpr std::string_view IslandStateKey = "IslandState";
  static constexpr std::string_view LockStateKey = "LockState";
  static constexpr std::string_view WalkerBalloonSpawnerKey = "WalkerBalloonSpawner";
  static constexpr std::string_view ExpansionsKey = "Expansions";
  static constexpr std::string_view SceneryManagerKey = "SceneryManager";
  static constexpr std::string_view IslandCinematicKey = "IslandCinematic";

  // Without an expansion manager the island is open end to end.
  Island(StorageDictionary storage, isle::IslandSetup islandSetup, const IslandProperties& islandProperties,
         const IslandDependencies& dependencies, std::unique_ptr<IExpansionManager> expansionManager = nullptr);
  ~Island() override;

  using BaseIsland::Serialize;

  isle::GameContext GameContext() const final { return GameContext::Default; }
  bool IsActive() const override { return _lockState == IslandLockState::Unlocked; }
  GlobalizedIslandState& IslandState() final { return *_islandState; }
  const GlobalizedIslandState& IslandState() const { return *_islandState; }
  bool IsIndexUnlocked(const GridIndex& index) const final;
  IslandLockState LockState() const { return _lockState; }
  isle::BoostGrid& BoostGrid() { return _boostGrid; }
  IExpansionManager& ExpansionManager() final { return *_expansionManager; }
  const IExpansionManager& ExpansionManager() const final { return *_expansionManager; }

  // Any state but Unlocked becomes Unlocked; the island's base happiness joins its statistics.
  void InstantUnlock();

  // The building joins the island once the wallet paid; the callback then gets it, or null when the
  // purchase did not go ahead. Properties that are no building's fail with std::invalid_argument.
  void BuyBuilding(const IGridTileProperties& properties, const GridArea& gridArea,
                   const BuildBuildingParameters& parameters, std::function<void(Building*)> callback);

  // Profit and conversion reminders, commercial first.
  std::vector<NotificationData> GetNotifications() const final;

  // Only building definitions can be placed, on unlocked tiles the grid accepts.
  bool CanPlaceBuilding(const IGridTileProperties& properties, const GridArea& area, SurfaceType surfaceType,
                        const IGridObject* ignoreObject) const;
  Building& MoveBuilding(Building& building, const GridIndex& newIndex, bool flipped);
  [[nodiscard]] GridUpdateHandler::BatchBuildScope BatchBuild() { return GridUpdateHandler().BatchBuild(); }
  // Special buildings and scenery: null where the grid refuses it (expansions are not asked).
  IIslandGridObject* CreateAutoPlacedGridTile(const IGridTileProperties& properties, const GridIndex& index);

  // Puts a tile the island now owns on it; false, with the tile gone, when the grid refused it.
  bool AddGridTile(std::unique_ptr<IIslandGridObject> tile);

  engine::Event<Building&, isle::IslandId> BuildingAddedEvent;
  engine::Event<Building&, isle::IslandId> BuildingRemovedEvent;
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
  void TryCorrectIslandStats();
  void SetLockState(IslandLockState lockState);

  IslandProperties _islandProperties;
  const IslandDependencies& _dependencies;
  std::unique_ptr<GlobalizedIslandState> _islandState;
  IslandLockState _lockState;
  isle::BoostGrid _boostGrid{"GameIslandBoostGrid"};
  std::unique_ptr<IExpansionManager> _expansionManager = std::make_unique<UnlockedExpansionManager>();
  engine::EventHandle _boostChangedHandle = 0;
  std::unordered_map<const IGridObject*, std::unique_ptr<IIslandGridObject>> _tiles;
  // Tiles that left the grid from inside their own call; freed once that call has returned.
  std::vector<std::unique_ptr<IIslandGridObject>> _releasedTiles;
  std::vector<KeptGridEntry> _keptGridEntries;
  // Bought buildings waiting for the wallet's answer.
  std::unordered_map<const Building*, std::unique_ptr<Building>> _pendingPurchases;
};

}  // namespace isle
