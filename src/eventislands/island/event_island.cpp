/*
 * Runs one event island from its storage branch: the constructor sets up builders and expansions,
 * rebuilds the grid, then attaches the listeners that later changes rely on. Tiles that are
 * loaded, bought, drawn as roads or auto-placed go through AddGridTile, which stores them in
 * _tiles before they register with the grid. The grid's added and removed hooks then attach or
 * detach the upgrade listener, fire the island's own events and let go of ownership. A purchase
 * stays off the grid in _pendingPurchase until the building reports how its payment went. Tiles
 * that end are freed at the end of the frame, because the call that ends them may still be running
 * inside them.
 */
#include "src/eventislands/island/event_island.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/deferred_destruction.h"
#include "engine/core/log.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/road_builder/road_tile.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/upspeedable_process/crane_upspeedable_process.h"
#include "src/core/special_buildings/special_building_manager.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/buildings/profit/profit_collection_handler.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/island/event_island_commercial_building.h"
#include "src/eventislands/island/event_island_expansion_manager.h"
#include "src/eventislands/island/event_island_grid_tile_factory.h"
#include "src/eventislands/properties/event_island_building_properties_list.h"
#include "src/eventislands/properties/pre_built_building_properties.h"
#include "src/foundations/utilities/extensions.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/island/i_city_stat_buildings.h"

namespace isle {

// The order of the steps matters: the builders and the expansion manager exist before tiles are
// read, and the boost and unlock listeners attach last, so changes raised while the grid loads do
// not pass through them.
EventIsland::EventIsland(StorageDictionary storage, isle::IslandSetup islandSetup,
                         const EventIslandDependencies& dependencies, isle::GameContext gameContext)
    : BaseIsland(std::move(storage), std::move(islandSetup)),
      _dependencies(dependencies),
      _gameContext(gameContext),
      _islandState(std::make_unique<isle::IslandState>(Storage().GetStorageDict(IslandStateKey), ToString(IslandId()))) {
  // A storage without the grid key marks a new island. Both the base happiness and the pre-built
  // buildings hang on this flag, so a restored island gets neither a second time.
  const bool isNew = !Storage().Contains(IsometricGridKey);
  _stoepsManager = std::make_unique<isle::StoepsManager>(IsometricGrid(), &PathsGrid(), _noStoepDecorations);
  _buildingBuilder = std::make_unique<isle::BuildingBuilder>(*this, _dependencies.BuildingFeatureFlagsProperties);
  _roadBuilder =
      std::make_unique<isle::RoadBuilder>(*this, _dependencies.PopupManager, _dependencies.BuildingPropertiesList);
  _roadsAppliedHandle = _roadBuilder->RoadsAppliedEvent.Add([this] { FireRoadsChangedEvent(); });
  // Before the grid is read, so that what stands on it finds its blocks.
  if (_dependencies.ExpansionCostManager != nullptr && !IslandSetup().Expansions.empty()) {
    // Replaces the UnlockedExpansionManager the member starts with. The pointer is therefore never
    // null, and the code below dereferences it without a check.
    _expansionManager = std::make_unique<EventIslandExpansionManager>(
        Storage().GetStorageDict(ExpansionsKey), IslandSetup(),
        ExpansionBlockServices{.PopupManager = _dependencies.PopupManager,
                               .Balance = _dependencies.Balance,
                               .ExpansionCostManager = _dependencies.ExpansionCostManager,
                               .BuildingPropertiesList = &_dependencies.BuildingPropertiesList,
                               .IsometricGrid = &IsometricGrid(),
                               .BuildingBuilder = this},
        _dependencies.AllowedExpansionSaleDiscountType);
  }
  // Counted only once, when the island is first laid out.
  if (isNew) _islandState->AddHappiness(_dependencies.BaseHappiness);
  {
    // The braces end the batch before the expansion blocks are refreshed and the statistics are
    // recalculated.
    GridUpdateHandler::BatchBuildScope batch = GridUpdateHandler().BatchBuild();
    DeserializeGrid(Storage().GetStorageDict(IsometricGridKey));
    SpecialBuildingManager(IsometricGrid(), *this, _dependencies.BuildingPropertiesList).PlaceBuildings(IslandSetup());
    // Last of the three steps, so pre-built buildings are tested against a grid that already holds
    // the saved tiles and whatever the special building step placed.
    if (isNew) PlacePreBuiltBuildings();
  }
  // Managers not built on ExpansionManagerBase have no blocks to refresh and are passed over.
  if (auto* blocks = dynamic_cast<ExpansionManagerBase*>(_expansionManager.get())) {
    GridUpdateHandler::BatchBuildScope batch = GridUpdateHandler().BatchBuild();
    blocks->UpdateExpansionBlocks();
  }
  TryCorrectIslandStats();
  // The event names a single tile, and the building covering it rereads the boost of its whole
  // area. When several of its tiles change it may be asked several times; the repeats end early
  // because the value already matches.
  _boostChangedHandle = _boostGrid.BoostChangedEvent.Add([this](const GridIndex& index) {
    if (auto* building = dynamic_cast<IBuilding*>(IsometricGrid().GetGridObject(index))) building->UpdateBoostPercentage();
  });
  // Passes the manager's unlock on as the island's own event and leaves out the currency, so
  // listeners need not know which manager is in use.
  _expansionUnlockedHandle = _expansionManager->ExpansionUnlockedEvent.Add(
      [this](IExpansionBlock& block, const Currency&) { ExpansionUnlockedEvent.Fire(block); });
}

// The tiles go before the grid, which never reaches back to its objects when it is freed.
EventIsland::~EventIsland() {
  // The waiting building is neither in _tiles nor on the grid, so it has to be let go separately.
  // Its callback is not called.
  _pendingPurchase.reset();
  // The map holds only addresses, so the building is looked up in _tiles before it is touched; an
  // object no longer owned here is skipped.
  for (auto& [object, handle] : _upgradeHandles) {
    if (const auto owned = _tiles.find(object); owned != _tiles.end()) {
      if (auto* building = dynamic_cast<EventIslandBuilding*>(owned->second.get())) {
        building->UpgradeFinishedEvent.Remove(handle);
      }
    }
  }
  _upgradeHandles.clear();
  // These three listeners capture this. The objects they hang on are members that outlive this
  // body, so the listeners come off while both sides still exist.
  _expansionManager->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  _boostGrid.BoostChangedEvent.Remove(_boostChangedHandle);
  _roadBuilder->RoadsAppliedEvent.Remove(_roadsAppliedHandle);
}

// Null means either that no tile could be made or that the grid refused it. On success the island
// owns the tile and the caller only borrows the pointer.
IIslandGridObject* EventIsland::PlaceRoad(const RoadProperties& roadProperties, const GridIndex& index,
                                          const IRoadLayers* roadLayers) {
  std::unique_ptr<IIslandGridObject> tile = MakeRoadTile(_dependencies.GridTileFactory, roadProperties, index, roadLayers);
  if (tile == nullptr) return nullptr;
  // Taken before the move, which leaves tile empty; the object itself keeps its address inside
  // _tiles.
  IIslandGridObject& placed = *tile;
  return AddGridTile(std::move(tile)) ? &placed : nullptr;
}

bool EventIsland::IsIndexUnlocked(const GridIndex& index) const { return _expansionManager->IsIndexUnlocked(index); }

// Builds a new vector on each call, so a caller can walk it while buildings join or leave. The
// pointers are borrowed.
std::vector<EventIslandBuilding*> EventIsland::Buildings() const {
  std::vector<EventIslandBuilding*> buildings;
  for (IBuilding* candidate : GridObjectCollection().Buildings()) {
    if (auto* building = dynamic_cast<EventIslandBuilding*>(candidate)) buildings.push_back(building);
  }
  return buildings;
}

// Takes the longest wait, not the sum: upgrades with 30 and 90 seconds left and a shop 40 seconds
// from its profit give 90 and 40. A building with a crane process counts for cranes only. One
// without, including one being demolished, is looked at for its profit timer instead.
EventIsland::ReadyTimes EventIsland::GetReadyTimes() const {
  ReadyTimes times;
  for (const EventIslandBuilding* building : Buildings()) {
    const CraneUpspeedableProcess* craneProcess = nullptr;
    if (building->State() == BuildingState::Upgrading) {
      craneProcess = building->UpgradeUpspeedableProcess();
    } else if (building->State() == BuildingState::Constructing) {
      craneProcess = building->ConstructionUpspeedableProcess();
    }
    if (craneProcess != nullptr) {
      times.CranesSeconds = std::max(times.CranesSeconds, craneProcess->TimeLeft());
    } else if (const auto* commercial = dynamic_cast<const ICommercialBuilding*>(building);
               commercial != nullptr && commercial->ProfitTimingProcess() != nullptr) {
      times.ProfitSeconds = std::max(times.ProfitSeconds, commercial->ProfitTimingProcess()->TimeLeft());
    }
  }
  return times;
}

// A saved entry whose building the event no longer sells is dropped: the event's save is its own.
void EventIsland::DeserializeGrid(StorageDictionary gridStorage) {
  // The keys are copied first so that the loop does not iterate the dictionary while entries are
  // being read from it.
  std::vector<std::string> keys;
  for (const auto& entry : gridStorage.InternalDictionary()) keys.push_back(entry.first.String());
  for (const std::string& key : keys) {
    // Inside the loop, so that an entry that throws costs only itself and the rest of the island
    // still loads.
    try {
      std::optional<StorageDictionary> entry = gridStorage.TryGetStorageDict(key);
      if (!entry) {
        engine::Log::ErrorFormat("[{0}] Grid entry {1} is no dictionary and is dropped.", IslandId(), key);
        continue;
      }
      const std::string baseKey = entry->Get<std::string>(IsometricGrid::BaseKeyKey, std::string());
      const IGridTileProperties* properties = _dependencies.BuildingPropertiesList.GetGridTileProperties(baseKey);
      if (properties == nullptr) continue;
      std::unique_ptr<IIslandGridObject> tile = _dependencies.GridTileFactory.DeserializeGridTile(
          entry->GetStorageDict(IsometricGrid::GridTileKey), properties,
          GetGridIndex(*entry, IsometricGrid::GridTileIndexKey), BuildingObtainSource::Unknown);
      // A factory that returns null is passed over without a log line; a tile the grid refuses is
      // logged, and AddGridTile has already ended it.
      if (tile && !AddGridTile(std::move(tile))) {
        engine::Log::ErrorFormat("[{0}] The grid refused the saved {1}; it is dropped.", IslandId(), baseKey);
      }
    } catch (const std::exception& error) {
      engine::Log::ErrorFormat("[{0}] Grid entry {1} does not read ({2}); it is dropped.", IslandId(), key, error.what());
    }
  }
}

// Runs for a new island only. On later loads these buildings come back through DeserializeGrid in
// the state they were saved in.
void EventIsland::PlacePreBuiltBuildings() {
  if (_dependencies.PreBuiltBuildings == nullptr) return;
  for (const PreBuiltBuildingProperties<EventIslandBuildingProperties>& preBuilt : *_dependencies.PreBuiltBuildings) {
    const EventIslandBuildingProperties& properties = preBuilt.BuildingProperties();
    const std::optional<GridIndex> index = IslandSetup().TryGetAnchorPosition(preBuilt.Anchor(), preBuilt.Offset());
    std::unique_ptr<EventIslandBuilding> building;
    // An anchor that does not resolve leaves index empty and skips the grid test. That case, a
    // blocked area and a factory returning null all end in the same warning below.
    if (index && IsometricGrid().CanPlaceGridObject(GridArea(*index, properties.Size()), properties.SurfaceType(),
                                                    properties.IgnoreBuildableArea(), nullptr)) {
      building = _dependencies.GridTileFactory.DeserializeBuilding(StorageDictionary(), &properties, *index,
                                                                   BuildingObtainSource::PreBuilt);
    }
    if (!building) {
      engine::Log::Warning("Could not build pre-built building " + properties.BaseKey() + " at " + preBuilt.Anchor());
      continue;
    }
    // Must come before the building joins: OnIslandChanged reports a state it does not expect,
    // such as Preview, as an error and turns it into Normal, which would hand the building over
    // already built.
    building->SetLocked();
    AddGridTile(std::move(building));
  }
}

// Recounts the totals from what stands on the grid and lets the stored state correct itself
// against them. It has to run after the grid is filled, or the state would be compared with an
// empty island. Base happiness is passed in because no building accounts for it.
void EventIsland::TryCorrectIslandStats() {
  const IslandStats stats = GridObjectCollection().CalculateIslandStats(_dependencies.BaseHappiness);
  _islandState->CorrectIslandStatsIfNeeded(stats.population, stats.housing, stats.happiness, stats.employees,
                                           stats.jobs);
}

// Passes false where the pre-built and auto-placed paths pass the properties' IgnoreBuildableArea,
// so that setting has no effect on a purchase.
bool EventIsland::CanPlaceBuilding(const IGridTileProperties& properties, const GridArea& area, SurfaceType surfaceType,
                                   const IGridObject* ignoreObject) const {
  if (dynamic_cast<const EventIslandBuildingProperties*>(&properties) == nullptr) return false;
  return CanPlaceGridObject(area, surfaceType, false, ignoreObject);
}

// The building is made first, off the grid, and drives its own payment; answered then either
// places it or ends it. The callback may run before this method returns, for instance on a refusal
// or when there is nothing to pay.
void EventIsland::BuyBuilding(const IGridTileProperties& properties, const GridArea& gridArea,
                              const BuildBuildingParameters& parameters, std::function<void(IIslandBuilding*)> callback) {
  const auto* buildingProperties = dynamic_cast<const EventIslandBuildingProperties*>(&properties);
  if (buildingProperties == nullptr) {
    throw std::invalid_argument("[EventIsland.BuyBuilding] buildingProperties of the type " +
                                Extensions::FriendlyName(typeid(properties)) + " is not supported.");
  }
  // Refused before anything is charged: a purchase the grid turns down afterwards would be paid for nothing.
  if (!CanPlaceBuilding(properties, gridArea, properties.SurfaceType(), nullptr)) {
    if (callback) callback(nullptr);
    return;
  }
  std::unique_ptr<EventIslandBuilding> created = _dependencies.GridTileFactory.DeserializeBuilding(
      StorageDictionary(), buildingProperties, gridArea.Index(), parameters.BuildingObtainSource);
  if (!created) {
    if (callback) callback(nullptr);
    return;
  }
  created->Flip(parameters.IsFlipped);
  // A negative index leaves the building's own value alone; if it has no accessory,
  // OnIslandChanged asks the registrar for one.
  if (parameters.AccessoryIndex >= 0) created->SetAccessoryIndex(parameters.AccessoryIndex);
  EventIslandBuilding& building = *created;
  // A purchase whose popup was declined is never answered; the next one lets it go.
  if (_pendingPurchase) {
    // Taken out of the member first, so that anything Destroy or the callback sets off no longer
    // finds the old purchase. Destroy also cancels the building's lifetime, which keeps a late
    // wallet answer from reaching it.
    const std::unique_ptr<PendingPurchase> abandoned = std::move(_pendingPurchase);
    abandoned->tile->Destroy();
    engine::DestroyAtEndOfFrame(std::move(abandoned->tile));
    if (abandoned->callback) abandoned->callback(nullptr);
  }
  _pendingPurchase = std::make_unique<PendingPurchase>(PendingPurchase{std::move(created), &building, std::move(callback)});
  const auto answered = [this, &building](bool success) {
    // Only the purchase still waiting may be answered; an answer for one already replaced or
    // settled is ignored.
    if (!_pendingPurchase || _pendingPurchase->building != &building) return;
    const std::unique_ptr<PendingPurchase> purchase = std::move(_pendingPurchase);
    if (!success || !AddGridTile(std::move(purchase->tile))) {
      // Still set only when the payment failed. If the payment succeeded but the grid refused, the
      // tile was moved into AddGridTile, which has already ended it.
      if (purchase->tile) {
        building.Destroy();
        // This runs inside the building's own purchase call.
        engine::DestroyAtEndOfFrame(std::move(purchase->tile));
      }
      if (purchase->callback) purchase->callback(nullptr);
      return;
    }
    // Listeners hear of a bought building twice: when it joins the grid and here.
    BuildingAddedEvent.Fire(building);
    if (purchase->callback) purchase->callback(&building);
  };
  // The placement test runs again before money is taken, since the grid may change while a popup
  // is open. The area is captured by value, the properties by pointer, so they must outlive the
  // request.
  building.StartConstructing(parameters.Cost, parameters.Instant, answered, [this, buildingProperties, gridArea] {
    return CanPlaceBuilding(*buildingProperties, gridArea, buildingProperties->SurfaceType(), nullptr);
  });
}

// Moves the object in place and returns the same reference, so pointers to it stay valid. No
// placement test is made here; BuyBuilding's check has no counterpart in this method.
IIslandBuilding& EventIsland::MoveBuilding(IIslandBuilding& building, const GridIndex& newIndex, bool flipped) {
  auto* eventBuilding = dynamic_cast<EventIslandBuilding*>(&building);
  if (eventBuilding == nullptr) {
    throw std::invalid_argument("[EventIsland.MoveBuilding] building of the type " +
                                Extensions::FriendlyName(typeid(building)) + " is not supported.");
  }
  eventBuilding->MoveTo(newIndex);
  eventBuilding->Flip(flipped);
  return building;
}

// Takes tiles of any kind, charges nothing and follows the properties' IgnoreBuildableArea.
// Testing the area first avoids making a tile only to end it again.
IIslandGridObject* EventIsland::CreateAutoPlacedGridTile(const IGridTileProperties& properties, const GridIndex& index) {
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

// Collects while it sums, so it must not be used just to show what is waiting. Opened blocks with
// chests worth 50 and 30 of one currency and a closed block with 20 give 80; the closed one keeps
// its chest. A manager without blocks gives an empty reward.
Reward EventIsland::GetUnclaimedExpansionChestRewards() {
  Currencies currencies;
  std::vector<Reward::BuildingRewardPtr> buildings;
  std::vector<RoadType> roads;
  if (auto* manager = dynamic_cast<ExpansionManagerBase*>(_expansionManager.get())) {
    for (ExpansionBlockBase* block : manager->AllExpansionBlocks()) {
      if (!block->Unlocked() || block->Chest() == nullptr) continue;
      const Reward reward = block->Chest()->CollectReward();
      currencies = currencies + reward.Currencies();
      buildings.insert(buildings.end(), reward.Buildings().begin(), reward.Buildings().end());
      roads.insert(roads.end(), reward.Roads().begin(), reward.Roads().end());
    }
  }
  return Reward(currencies, std::move(buildings), std::move(roads));
}

namespace {

// A manager not built on ExpansionManagerBase has no blocks, so the answer is false, the same as
// for an empty list.
template <class F>
bool AnyBlock(const IExpansionManager& expansions, F f) {
  const auto* manager = dynamic_cast<const ExpansionManagerBase*>(&expansions);
  if (manager == nullptr) return false;
  const std::vector<ExpansionBlockBase*> blocks = manager->AllExpansionBlocks();
  return std::any_of(blocks.begin(), blocks.end(), f);
}

}  // namespace

bool EventIsland::HasExpansionChests() const {
  return AnyBlock(*_expansionManager, [](ExpansionBlockBase* block) { return block->Chest() != nullptr; });
}

bool EventIsland::HasUncollectedExpansionChests() const {
  return AnyBlock(*_expansionManager,
                  [](ExpansionBlockBase* block) { return block->Unlocked() && block->Chest() != nullptr; });
}

// Shops in any state but Normal are left out and do not hold the answer back. The flag keeps an
// island without a built shop from counting as ready: no shops gives false, two shops with one
// still empty gives false, two full ones give true.
bool EventIsland::HasAllProfitAvailable() const {
  bool anyShop = false;
  for (const EventIslandBuilding* building : Buildings()) {
    const auto* shop = dynamic_cast<const EventIslandCommercialBuilding*>(building);
    if (shop == nullptr || shop->State() != BuildingState::Normal) continue;
    anyShop = true;
    const ProfitCollectionHandler* handler = shop->ProfitCollectionHandler();
    if (handler == nullptr || !handler->HasProfit()) return false;
  }
  return anyShop;
}

bool EventIsland::AddGridTile(std::unique_ptr<IIslandGridObject> tile) {
  if (!tile) return false;
  IIslandGridObject& placed = *tile;
  // Owned before it joins, because joining and leaving run the grid hooks, and the removed hook
  // looks the tile up in _tiles.
  _tiles.emplace(&placed, std::move(tile));
  placed.AddToIsland(this);
  // Success is judged by asking the grid whether this identifier leads to this very object, so a
  // different tile found under the same identifier counts as a refusal.
  if (IsometricGrid().GetGridObject(placed.UniqueIdentifier()) == &placed) return true;
  // Refused by the grid: the tile ends, freed at the end of the frame as the caller may be inside it.
  if (auto owned = _tiles.extract(&placed); !owned.empty()) {
    if (!placed.IsDestroyed()) placed.Destroy();
    engine::DestroyAtEndOfFrame(std::move(owned.mapped()));
  }
  return false;
}

// At most one listener per building, so a building reported as added twice still announces an
// upgrade once.
void EventIsland::Subscribe(EventIslandBuilding& building) {
  if (_upgradeHandles.contains(&building)) return;
  _upgradeHandles[&building] =
      building.UpgradeFinishedEvent.Add([this](EventIslandBuilding& upgraded) { BuildingUpgradedEvent.Fire(upgraded); });
}

void EventIsland::Unsubscribe(EventIslandBuilding& building) {
  const auto handle = _upgradeHandles.find(&building);
  if (handle == _upgradeHandles.end()) return;
  building.UpgradeFinishedEvent.Remove(handle->second);
  _upgradeHandles.erase(handle);
}

// The base class goes first, so listeners hear of the building after the island's own bookkeeping.
// This also runs for saved buildings while the constructor loads the grid.
void EventIsland::HandleAddeddGridObject(IGridObject& gridObject) {
  BaseIsland::HandleAddeddGridObject(gridObject);
  if (auto* building = dynamic_cast<EventIslandBuilding*>(&gridObject)) {
    Subscribe(*building);
    BuildingAddedEvent.Fire(*building);
  }
}

void EventIsland::HandleRemovedGridObject(IGridObject& gridObject) {
  BaseIsland::HandleRemovedGridObject(gridObject);
  if (auto* building = dynamic_cast<EventIslandBuilding*>(&gridObject)) {
    Unsubscribe(*building);
    BuildingRemovedEvent.Fire(*building);
  }
  // Looked up only after the listeners have run, so nothing they do to _tiles can spoil the
  // iterator.
  auto owned = _tiles.find(&gridObject);
  if (owned == _tiles.end()) return;
  const IIslandGridObject& tile = *owned->second;
  // Registered again on this island (a move): it comes straight back onto the grid.
  if (tile.CurrentIsland() == this && !tile.IsDestroyed()) return;
  // The building may be in the middle of its own call here; TryMoveToWarehouse, for one, carries
  // on after Destroy.
  engine::DestroyAtEndOfFrame(std::move(_tiles.extract(owned).mapped()));
}

// The expansion branch is written only if the manager can be stored. A purchase still waiting for
// its answer is not on the grid and is not written here.
void EventIsland::Serialize(StorageDictionary& storage) const {
  BaseIsland::Serialize(storage);
  storage.Set(IslandStateKey, _islandState->Serialize());
  if (const auto* expansions = dynamic_cast<const IStorable*>(_expansionManager.get())) {
    storage.Set(ExpansionsKey, expansions->Serialize());
  }
}

}  // namespace isle
