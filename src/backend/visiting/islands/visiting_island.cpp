/*
 * Rebuilds another player's island from pushed data on top of this game's own setup. The
 * constructor prepares the state, expansions and scenery manager, then places the pushed tiles,
 * the special buildings and the scenery, and finally aims the camera. Tiles come from the factory
 * and pass through AddGridTile, which takes ownership before they join the island. Without pushed
 * data the island is locked and the constructor stops before placing anything.
 */
#include "src/backend/visiting/islands/visiting_island.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "src/backend/visiting/islands/visiting_expansion_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/commercial_building_properties.h"
#include "src/buildings/properties/happiness_building_properties.h"
#include "src/buildings/properties/landmark_building_properties.h"
#include "src/buildings/properties/portal_building_properties.h"
#include "src/buildings/properties/residential_building_properties.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/buildings/tiles/scenery.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/roads/road_base.h"
#include "src/core/special_buildings/scenery_manager.h"
#include "src/core/special_buildings/special_building_manager.h"
#include "src/foundations/utilities/extensions.h"
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/island/grid_update_handler.h"
#include "src/grid/island/i_building.h"

namespace isle {
namespace {

// The keys the ordinary tiles read, filled from the checked pushed values.
StorageDictionary TileStorage(const VisitingTile& stored) {
  // Scenery and roads use the ordinary tile classes, which read a dictionary, so the checked
  // values are put back into that form. The identifier and road layers are left out when the push
  // has none, so that the tile sees a missing key and not an empty value.
  StorageDictionary storage;
  storage.Set(GridTile<IBaseIsland>::MirroredKey, stored.Mirrored);
  if (!stored.UniqueIdentifier.empty()) storage.Set(GridTile<IBaseIsland>::UniqueIdentifierKey, stored.UniqueIdentifier);
  if (stored.RoadLayers) storage.Set(RoadBase::RoadLayersKey, StorageDictionary(stored.RoadLayers));
  return storage;
}

}  // namespace

// Chooses the tile class by the runtime type of the properties; the first match wins, so a type
// derived from two of these would follow the order of the tests. Null properties fail every cast
// and end in the null return, as does a kind not listed. Nothing is logged here, which lets
// callers treat null as an ordinary answer.
std::unique_ptr<IIslandGridObject> VisitingIslandGridTileFactory::TryDeserializeGridTile(
    const VisitingTile& stored, const IGridTileProperties* properties, const GridIndex& index) const {
  if (const auto* scenery = dynamic_cast<const SceneryProperties*>(properties)) {
    return std::make_unique<Scenery>(TileStorage(stored),
                                     GridTileInstanceData<SceneryProperties>(*scenery, index, GameContext::Visiting));
  }
  if (const auto* road = dynamic_cast<const RoadProperties*>(properties)) {
    return std::make_unique<Road>(TileStorage(stored),
                                  GridTileInstanceData<RoadProperties>(*road, index, GameContext::Visiting));
  }
  if (const auto* happiness = dynamic_cast<const HappinessBuildingProperties*>(properties)) {
    return std::make_unique<VisitingHappinessBuilding>(stored, *happiness, index, _dependencies);
  }
  if (const auto* commercial = dynamic_cast<const CommercialBuildingProperties*>(properties)) {
    return std::make_unique<VisitingCommercialBuilding>(stored, *commercial, index, _dependencies);
  }
  if (const auto* residential = dynamic_cast<const ResidentialBuildingProperties*>(properties)) {
    return std::make_unique<VisitingResidentialBuilding>(stored, *residential, index, _dependencies);
  }
  if (const auto* landmark = dynamic_cast<const LandmarkBuildingProperties*>(properties)) {
    return std::make_unique<VisitingLandmarkBuilding>(stored, *landmark, index, _dependencies);
  }
  if (const auto* portal = dynamic_cast<const PortalBuildingProperties*>(properties)) {
    // The pushed values are not passed on: a portal takes just its properties and position.
    return std::make_unique<VisitingPortalBuilding>(*portal, index);
  }
  return nullptr;
}

std::unique_ptr<IIslandGridObject> VisitingIslandGridTileFactory::DeserializeGridTile(
    const VisitingTile& stored, const IGridTileProperties* properties, const GridIndex& index) const {
  std::unique_ptr<IIslandGridObject> tile = TryDeserializeGridTile(stored, properties, index);
  if (!tile) {
    // The null test must come first, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    engine::Log::Error("Unknown GridTileProperties: " +
                       (properties == nullptr ? std::string("null") : Extensions::FriendlyName(typeid(*properties))));
  }
  return tile;
}

VisitingIsland::VisitingIsland(const VisitingIslandData* pushed, isle::IslandSetup islandSetup,
                               const VisitingIslandDependencies& dependencies)
    : BaseIsland(StorageDictionary(), std::move(islandSetup)),
      _dependencies(dependencies),
      _lockState(pushed != nullptr ? IslandLockState::Unlocked : IslandLockState::Locked),
      _islandState(std::make_unique<isle::IslandState>(StorageDictionary(), ToString(IslandId()))) {
  OpenIsland();
  if (pushed != nullptr) {
    // The totals are taken from the pushed statistics and not summed from the tiles; a visiting
    // building adds nothing to them in AddToIsland.
    _islandState->AddHappiness(pushed->Stats.Happiness);
    _islandState->AddPopulation(pushed->Stats.Population);
    _islandState->AddHousing(pushed->Stats.Housing);
    _islandState->AddEmployees(pushed->Stats.Employees);
    _islandState->AddJobs(pushed->Stats.Jobs);
  }
  // Must precede the perimeter manager, which is given a reference to it, and the placing of
  // portals, which ask it whether their ground is open. Without pushed data the list is empty and
  // every block is closed.
  _expansionManager = std::make_unique<VisitingExpansionManager>(
      pushed != nullptr ? pushed->Expansions : std::vector<VisitingExpansion>{}, IslandSetup());
  _expansionPerimeterManager =
      std::make_unique<isle::ExpansionPerimeterManager>(ExpansionPerimeterId, *_expansionManager, IsometricGrid());
  StorageDictionary scenery;
  // The seed comes from the pushed town, or is 0 when there is none.
  scenery.Set(SceneryManager::SeedKey, pushed != nullptr ? pushed->ScenerySeed : 0);
  _sceneryManager = std::make_unique<SceneryManager>(std::move(scenery), IsometricGrid(), *this,
                                                     _dependencies.BuildingPropertiesList);
  // A locked island still has its state and managers, so calls such as IsIndexUnlocked work on it.
  if (pushed == nullptr) return;
  // The scope object lives to the end of the constructor, so all the placing below falls within
  // one batch.
  GridUpdateHandler::BatchBuildScope batch = GridUpdateHandler().BatchBuild();
  // The owner's tiles go first. CreateAutoPlacedGridTile asks the grid before it places anything,
  // so what follows has to fit around them.
  RebuildGrid(*pushed);
  // The factory makes only portals of the setup's special buildings.
  SpecialBuildingManager(IsometricGrid(), *this, _dependencies.BuildingPropertiesList).PlaceBuildings(IslandSetup());
  _sceneryManager->PlaceSceneryOnExpansions(*_expansionManager);
  LookAtTheTown();
}

// A visitor comes to see the owner's buildings, which need not stand near the island's default spot.
void VisitingIsland::LookAtTheTown() {
  // Sums the centres of the buildings and takes their mean: centres at (2,4) and (6,8) put the
  // camera at (4,6).
  float u = 0;
  float v = 0;
  std::size_t count = 0;
  for (const IGridObject* object : GridObjectCollection().GridObjects()) {
    // Only objects with the IBuilding face count. Portals lack it, so they do not pull the view
    // away from the owner's buildings.
    if (dynamic_cast<const IBuilding*>(object) == nullptr) continue;
    const GridPoint centre = object->Area().Center();
    u += centre.U;
    v += centre.V;
    ++count;
  }
  // With no buildings the camera stays where it was, and the division by zero is avoided.
  if (count > 0) CameraOperator().SetPosition({u / static_cast<float>(count), v / static_cast<float>(count)});
}

// The tiles go before the grid, which never reaches back to its objects when it is freed.
VisitingIsland::~VisitingIsland() { _tiles.clear(); }

bool VisitingIsland::IsIndexUnlocked(const GridIndex& index) const { return _expansionManager->IsIndexUnlocked(index); }

void VisitingIsland::Serialize(StorageDictionary& /*storage*/) const {
  throw std::logic_error("A VisitingIsland should not be serialized");
}

// A pushed tile is placed only where this island's grid takes it, so no index or overlap from
// another player's town reaches the grid unchecked.
void VisitingIsland::RebuildGrid(const VisitingIslandData& pushed) {
  for (const VisitingTile& stored : pushed.Tiles) {
    const IGridTileProperties* properties =
        _dependencies.BuildingPropertiesList.GetGridTileProperties(stored.PrefabName);
    // A prefab name that this game's list does not know is passed over without a log line.
    if (properties == nullptr) continue;
    const GridIndex index(stored.U, stored.V);
    // The grid already holds the tiles accepted so far, so when two pushed tiles overlap the
    // earlier one in the list stays. The true argument ignores the buildable area, the choice that
    // CreateAutoPlacedGridTile leaves to the properties.
    if (!IsometricGrid().CanPlaceGridObject(GridArea(index, properties->Size()), properties->SurfaceType(), true,
                                            nullptr)) {
      engine::Log::WarningFormat("[{0}] The visited {1} at ({2},{3}) does not fit the island and is left out.",
                                 IslandId(), stored.PrefabName, stored.U, stored.V);
      continue;
    }
    // Caught per tile, so one that fails to read costs only itself and the rest of the town is
    // still built.
    try {
      // A null tile needs no handling here: DeserializeGridTile has logged it and AddGridTile
      // turns it away.
      AddGridTile(_dependencies.GridTileFactory.DeserializeGridTile(stored, properties, index));
    } catch (const std::exception& error) {
      engine::Log::WarningFormat("[{0}] The visited {1} does not read ({2}) and is left out.", IslandId(),
                                 stored.PrefabName, error.what());
    }
  }
}

IIslandGridObject* VisitingIsland::CreateAutoPlacedGridTile(const IGridTileProperties& properties,
                                                            const GridIndex& index) {
  // Scenery stands on closed land too, so only the grid decides, as on the player's own island.
  if (!IsometricGrid().CanPlaceGridObject(GridArea(index, properties.Size()), properties.SurfaceType(),
                                          properties.IgnoreBuildableArea(), nullptr)) {
    return nullptr;
  }
  // The variant that does not log is used, since null is a valid answer to the caller.
  std::unique_ptr<IIslandGridObject> tile =
      _dependencies.GridTileFactory.TryDeserializeGridTile(VisitingTile{}, &properties, index);
  // Taken before the move, which empties the unique_ptr but leaves the tile at the same address.
  IIslandGridObject* placed = tile.get();
  return AddGridTile(std::move(tile)) ? placed : nullptr;
}

bool VisitingIsland::AddGridTile(std::unique_ptr<IIslandGridObject> tile) {
  if (!tile) return false;
  IIslandGridObject& placed = *tile;
  // Ownership is settled before the tile joins, as joining hands the grid a reference that must
  // stay valid. Growth of the list moves the pointers, not the tiles, so such references hold
  // until the destructor clears it.
  _tiles.push_back(std::move(tile));
  placed.AddToIsland(this);
  return true;
}

}  // namespace isle
