#include "src/grid/island/island.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building/i_city_stat_buildings.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/i_island_grid_object.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/foundations/utilities/extensions.h"
#include "src/storage/storage_dictionary/storage_dictionary_extensions.h"

namespace isle {

bool IsUnlockable(IslandLockState lockState) {
  return lockState == IslandLockState::Locked || lockState == IslandLockState::Unlocking ||
         lockState == IslandLockState::WaitingToFinishUnlocking;
}

Island::Island(StorageDictionary storage, isle::IslandSetup islandSetup, const IslandProperties& islandProperties,
               const IslandDependencies& dependencies, std::unique_ptr<IExpansionManager> expansionManager)
    : BaseIsland(std::move(storage), std::move(islandSetup)),
      _islandProperties(islandProperties),
      _dependencies(dependencies),
      _islandState(std::make_unique<GlobalizedIslandState>(Storage().GetStorageDict(IslandStateKey),
                                                           dependencies.GameState, ToString(IslandId()))),
      _lockState(Storage().GetEnum(LockStateKey, IslandLockState::Locked)) {
  // Kept as they were until their models read them.
  for (std::string_view key : {WalkerBalloonSpawnerKey, ExpansionsKey, SceneryManagerKey, IslandCinematicKey}) {
    Storage().GetStorageDict(key);
  }
  if (expansionManager) _expansionManager = std::move(expansionManager);
  {
    GridUpdateHandler::BatchBuildScope batch = GridUpdateHandler().BatchBuild();
    DeserializeGrid(Storage().GetStorageDict(IsometricGridKey));
  }
  TryCorrectIslandStats();
  _boostChangedHandle = _boostGrid.BoostChangedEvent.Add([this](const GridIndex& index) {
    if (auto* building = dynamic_cast<Building*>(IsometricGrid().GetGridObject(index))) building->UpdateBoostPercentage();
  });
}

// The tiles go before the grid, which never reaches back to its objects when it is freed.
Island::~Island() { _boostGrid.BoostChangedEvent.Remove(_boostChangedHandle); }

bool Island::IsIndexUnlocked(const GridIndex& index) const { return _expansionManager->IsIndexUnlocked(index); }

void Island::InstantUnlock() {
  if (_lockState == IslandLockState::Unlocked) return;
  SetLockState(IslandLockState::Unlocked);
  _islandState->AddHappiness(_islandProperties.BaseHappiness);
}

void Island::SetLockState(IslandLockState lockState) {
  if (lockState == _lockState) return;
  _lockState = lockState;
  LockStateChangedEvent.Fire(IslandId(), _lockState);
}

void Island::BuyBuilding(const IGridTileProperties& properties, const GridArea& gridArea,
                         const BuildBuildingParameters& parameters, std::function<void(Building*)> callback) {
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
  std::unique_ptr<Building> created = _dependencies.GridTileFactory.DeserializeBuilding(
      StorageDictionary(), buildingProperties, gridArea.Index(), parameters.BuildingObtainSource);
  if (created == nullptr) {
    if (callback) callback(nullptr);
    return;
  }
  created->Flip(parameters.IsFlipped);
  Building& building = *created;
  _pendingPurchases.emplace(&building, std::move(created));
  building.StartConstructing(parameters.Cost, parameters.Instant, [this, &building, callback](bool success) {
    auto pending = _pendingPurchases.find(&building);
    if (pending == _pendingPurchases.end()) return;
    std::unique_ptr<Building> bought = std::move(pending->second);
    _pendingPurchases.erase(pending);
    if (!success) {
      bought->Destroy();
      // This runs inside the building's own purchase call; it is freed after that returns.
      _releasedTiles.push_back(std::move(bought));
      if (callback) callback(nullptr);
      return;
    }
    if (!AddGridTile(std::move(bought))) {
      if (callback) callback(nullptr);
      return;
    }
    BuildingAddedEvent.Fire(building, IslandId());
    if (callback) callback(&building);
  });
}

bool Island::CanPlaceBuilding(const IGridTileProperties& properties, const GridArea& area, SurfaceType surfaceType,
                              const IGridObject* ignoreObject) const {
  if (dynamic_cast<const BuildingProperties*>(&properties) == nullptr) return false;
  return CanPlaceGridObject(area, surfaceType, false, ignoreObject);
}

Building& Island::MoveBuilding(Building& building, const GridIndex& newIndex, bool flipped) {
  building.MoveTo(newIndex);
  building.Flip(flipped);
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
  _releasedTiles.clear();
  IIslandGridObject& placed = *tile;
  _tiles.emplace(&placed, std::move(tile));
  placed.AddToIsland(this);
  if (IsometricGrid().ContainsGridObject(placed)) return true;
  // Freed later: the caller may be inside a call of the tile.
  _releasedTiles.push_back(std::move(_tiles[&placed]));
  _tiles.erase(&placed);
  return false;
}

void Island::DeserializeGrid(StorageDictionary gridStorage) {
  std::vector<std::string> keys;
  for (const auto& entry : gridStorage.InternalDictionary()) keys.push_back(entry.first);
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
  if (auto* building = dynamic_cast<Building*>(&gridObject)) BuildingAddedEvent.Fire(*building, IslandId());
}

void Island::HandleRemovedGridObject(IGridObject& gridObject) {
  BaseIsland::HandleRemovedGridObject(gridObject);
  if (auto* building = dynamic_cast<Building*>(&gridObject)) BuildingRemovedEvent.Fire(*building, IslandId());
  if (auto owned = _tiles.find(&gridObject); owned != _tiles.end()) {
    _releasedTiles.push_back(std::move(owned->second));
    _tiles.erase(owned);
  }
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
    notifications.push_back({NotificationId::CommercialBuildingsReady, NotificationChannelId::Profit,
                             NotificationDelaySeconds(longestCommercial), "notification_commercial_buildings_ready", "", ""});
  }
  if (convertingCount >= 1 && longestConverting > 0) {
    notifications.push_back({NotificationId::CurrencyConversionReady, NotificationChannelId::Profit,
                             NotificationDelaySeconds(longestConverting), "notification_currency_exchange_ready", "", ""});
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
  storage.SetEnum(LockStateKey, _lockState);
}

}  // namespace isle
