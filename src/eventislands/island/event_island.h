// An event's own island: its grid rebuilt from the event's save branch through the event's tile
// factory, its statistics (its own, never the main town's totals), its boost grid, sidewalks and
// expansions, and the pre-built buildings placed locked when it is first laid out. It lives as long
// as its event and writes only into the event's branch, so the main town's grid and save never see
// it. Only event-island buildings can be bought or moved here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "src/builder/stoeps/stoep_decoration_properties.h"
#include "src/builder/stoeps/stoeps_manager.h"
#include "src/buildings/boost_grid/boost_grid.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/builder/road_builder/i_road_builder_island.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/island/i_expansion_island.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_state.h"

namespace isle {

class Balance;
class EventIslandBuilding;
class EventIslandBuildingProperties;
class EventIslandBuildingPropertiesList;
class EventIslandGridTileFactory;
class ExpansionCostManager;
class PopupManager;
class Reward;
template <class TProperties>
class PreBuiltBuildingProperties;

struct EventIslandDependencies {
  const EventIslandGridTileFactory& GridTileFactory;
  const EventIslandBuildingPropertiesList& BuildingPropertiesList;
  // Placed, locked, only when the island is laid out the first time; may be null.
  const std::vector<PreBuiltBuildingProperties<EventIslandBuildingProperties>>* PreBuiltBuildings = nullptr;
  // Given to the statistics of a new island.
  std::int32_t BaseHappiness = 0;
  // Without it the island is open end to end.
  isle::ExpansionCostManager* ExpansionCostManager = nullptr;
  isle::PopupManager* PopupManager = nullptr;
  isle::Balance* Balance = nullptr;
  ExpansionDiscountType AllowedExpansionSaleDiscountType = ExpansionDiscountType::CashAndGold;
  // Without it the builder places without quick build.
  const isle::BuildingFeatureFlagsProperties* BuildingFeatureFlagsProperties = nullptr;
};

class EventIsland final : public BaseIsland,
                          public virtual IExpansionIsland,
                          public IBuildingBuilderIsland,
                          public IRoadBuilderIsland {
 public:
  static constexpr std::string_view IslandStateKey = "IslandState";
  static constexpr std::string_view ExpansionsKey = "Expansions";

  // dependencies outlive the island. gameContext is the event's.
  EventIsland(StorageDictionary storage, isle::IslandSetup islandSetup, const EventIslandDependencies& dependencies,
              isle::GameContext gameContext);
  ~EventIsland() override;

  using BaseIsland::Serialize;

  isle::GameContext GameContext() const override { return _gameContext; }
  // Open whenever its event lets the player travel there.
  bool IsActive() const override { return true; }
  isle::IslandState& IslandState() override { return *_islandState; }
  const isle::IslandState& IslandState() const { return *_islandState; }
  isle::BoostGrid& BoostGrid() { return _boostGrid; }
  isle::StoepsManager& StoepsManager() { return *_stoepsManager; }
  IExpansionManager& ExpansionManager() override { return *_expansionManager; }
  const IExpansionManager& ExpansionManager() const override { return *_expansionManager; }
  bool IsIndexUnlocked(const GridIndex& index) const override;

  // The event's buildings standing on the island, in the order they joined.
  std::vector<EventIslandBuilding*> Buildings() const;
  // The longest waits, in seconds, until the buildings being built or upgraded free their cranes
  // and until the commercial buildings' profit is ready; zero where nothing waits.
  struct ReadyTimes {
    double CranesSeconds = 0;
    double ProfitSeconds = 0;
  };
  ReadyTimes GetReadyTimes() const;

  // Event-island buildings only, on unlocked tiles the grid accepts.
  bool CanPlaceBuilding(const IGridTileProperties& properties, const GridArea& area, SurfaceType surfaceType,
                        const IGridObject* ignoreObject) const override;
  // The building joins once the wallet paid; the callback gets it, or null when nothing was bought.
  // Properties of any other kind fail with std::invalid_argument.
  void BuyBuilding(const IGridTileProperties& properties, const GridArea& gridArea,
                   const BuildBuildingParameters& parameters, std::function<void(IIslandBuilding*)> callback) override;
  // Only event-island buildings move; others fail with std::invalid_argument.
  IIslandBuilding& MoveBuilding(IIslandBuilding& building, const GridIndex& newIndex, bool flipped) override;
  isle::BuildingBuilder& BuildingBuilder() override { return *_buildingBuilder; }
  // Null where the grid refuses it.
  IIslandGridObject* CreateAutoPlacedGridTile(const IGridTileProperties& properties, const GridIndex& index) override;
  // Takes every chest that waits on an opened block and sums what they give.
  Reward GetUnclaimedExpansionChestRewards();
  // Some block, opened or not, still holds a chest.
  bool HasExpansionChests() const;
  // Some opened block holds a chest to collect.
  bool HasUncollectedExpansionChests() const;
  // At least one shop stands built and every built shop has profit waiting to be collected.
  bool HasAllProfitAvailable() const;

  // Puts a tile the island now owns on it; false, with the tile ended, when the grid refused it.
  bool AddGridTile(std::unique_ptr<IIslandGridObject> tile);

  // Roads are drawn as on the town's islands; a drawing's end tells RoadsChangedEvent once.
  isle::BaseIsland& RoadBuilderBaseIsland() override { return *this; }
  [[nodiscard]] GridUpdateHandler::BatchBuildScope BatchBuild() override { return GridUpdateHandler().BatchBuild(); }
  IIslandGridObject* PlaceRoad(const RoadProperties& roadProperties, const GridIndex& index,
                               const IRoadLayers* roadLayers) override;
  isle::RoadBuilder* RoadBuilder() override { return _roadBuilder.get(); }

  engine::Event<EventIslandBuilding&> BuildingAddedEvent;
  engine::Event<EventIslandBuilding&> BuildingRemovedEvent;
  engine::Event<EventIslandBuilding&> BuildingUpgradedEvent;
  engine::Event<IExpansionBlock&> ExpansionUnlockedEvent;

 protected:
  void HandleAddeddGridObject(IGridObject& gridObject) override;
  void HandleRemovedGridObject(IGridObject& gridObject) override;
  void Serialize(StorageDictionary& storage) const override;

 private:
  void DeserializeGrid(StorageDictionary gridStorage);
  void PlacePreBuiltBuildings();
  void TryCorrectIslandStats();
  void Subscribe(EventIslandBuilding& building);
  void Unsubscribe(EventIslandBuilding& building);

  const EventIslandDependencies& _dependencies;
  isle::GameContext _gameContext;
  std::unique_ptr<isle::IslandState> _islandState;
  isle::BoostGrid _boostGrid{"EventIslandBoostGrid"};
  std::unique_ptr<IExpansionManager> _expansionManager = std::make_unique<UnlockedExpansionManager>();
  isle::StoepDecorationPropertiesList _noStoepDecorations{std::vector<StoepDecorationProperties>{}};
  // Before the tiles, so that it outlives the buildings that deregister from it.
  std::unique_ptr<isle::StoepsManager> _stoepsManager;
  std::unique_ptr<isle::BuildingBuilder> _buildingBuilder;
  std::unique_ptr<isle::RoadBuilder> _roadBuilder;
  engine::EventHandle _roadsAppliedHandle = 0;
  engine::EventHandle _boostChangedHandle = 0;
  engine::EventHandle _expansionUnlockedHandle = 0;
  std::unordered_map<const IGridObject*, engine::EventHandle> _upgradeHandles;
  // Every tile on the island; one that ends is freed at the end of the frame.
  std::unordered_map<const IGridObject*, std::unique_ptr<IIslandGridObject>> _tiles;
  // The bought building waiting for the wallet's answer; declared after _tiles so that it goes first.
  struct PendingPurchase {
    std::unique_ptr<IIslandGridObject> tile;
    EventIslandBuilding* building;
    std::function<void(IIslandBuilding*)> callback;
  };
  std::unique_ptr<PendingPurchase> _pendingPurchase;
};

}  // namespace isle
