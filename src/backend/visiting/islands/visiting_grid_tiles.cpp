/*
 * Implements tiles that show a visited town without letting it be edited. A tile is built from
 * checked pushed values, then joins its island through AddToIsland, which records the island, lets
 * the subclass react and puts the tile on the grid. Editing calls throw std::logic_error, while
 * pressing a building asks for an information popup. Tiles keep pointers to their properties,
 * which must therefore outlive them.
 */
#include "src/backend/visiting/islands/visiting_grid_tiles.h"

#include <stdexcept>

#include "src/backend/visiting/islands/visiting_expansion_manager.h"
#include "src/backend/visiting/islands/visiting_island.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/portal_building_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

VisitingGridTile::VisitingGridTile(const VisitingTile& stored, const IGridTileProperties& properties,
                                   const GridIndex& index)
    : _properties(&properties),
      _area(index, properties.Size()),
      _isFlipped(stored.Mirrored),
      _uniqueIdentifier(stored.UniqueIdentifier.empty() ? grid_tile_detail::NewUniqueIdentifier()
                                                        : stored.UniqueIdentifier) {}

void VisitingGridTile::MoveTo(const GridIndex& /*gridIndex*/) { throw std::logic_error("Cannot Move VisitingGridTile"); }

void VisitingGridTile::Destroy() {
  // The type of the properties decides this, not the way the tile came onto the island.
  if (dynamic_cast<const IAutoPlacedGridTileProperties*>(_properties) == nullptr) {
    throw std::logic_error("Cannot Destroy VisitingGridTile");
  }
  // The flag is set before the grid is touched, and the removal is skipped if the grid does not
  // hold the tile, so a second call does no harm. The island pointer is kept, and CurrentIsland
  // still answers afterwards.
  _destroyed = true;
  if (_island != nullptr && _island->IsometricGrid().ContainsGridObject(*this)) {
    _island->IsometricGrid().RemoveGridObject(*this);
  }
}

StorageDictionary VisitingGridTile::Serialize() const {
  throw std::logic_error("A VisitingGridTile should not be serialized");
}

void VisitingGridTile::AddToIsland(IBaseIsland* island) {
  if (_island != nullptr) throw std::logic_error("Cannot Register GridTile more than once");
  auto* visiting = dynamic_cast<VisitingIsland*>(island);
  // A null island or one of another type leaves the tile unattached without an error, so it can
  // still join a visiting island later.
  if (visiting == nullptr) return;
  _island = visiting;
  // The subclass hook runs before the tile enters the grid, so a portal already knows whether its
  // ground is open when the grid receives it.
  OnIslandChanged(nullptr, _island);
  if (CanAddToGrid()) _island->IsometricGrid().AddGridObject(*this);
}

IBaseIsland* VisitingGridTile::CurrentIsland() const {
  return _island;
}

VisitingBuilding::VisitingBuilding(const VisitingTile& stored, const isle::BuildingProperties& properties,
                                   const GridIndex& index, const VisitingIslandBuildingDependencies& dependencies)
    : VisitingGridTile(stored, properties, index),
      _buildingProperties(&properties),
      _dependencies(dependencies),
      _hasRoad(stored.HasRoad),
      _boostedPercentage(stored.BoostedPercentage),
      _level(stored.Level),
      _accessoryIndex(stored.AccessoryIndex) {}

// Limits the pushed value to 0 to 100: -5 gives 0 and 130 gives 100. BoostedPercentage still
// returns the value as pushed.
std::int32_t VisitingBuilding::ClampedBoostPercentage() const {
  return _boostedPercentage < 0 ? 0 : _boostedPercentage > 100 ? 100 : _boostedPercentage;
}

void VisitingBuilding::OnPressed() {
  if (_dependencies.PopupManager == nullptr) return;
  _dependencies.PopupManager->RequestSinglePopup(std::make_shared<InfoBuildingPopupRequest>(
      *_buildingProperties, nullptr, BuildingObtainSource::Unknown, GameContext::Visiting));
}

void VisitingBuilding::Unlock() { throw std::logic_error("Cannot unlock VisitingBuilding"); }
void VisitingBuilding::FinishConstruction() { throw std::logic_error("Cannot Finish Construction VisitingBuilding"); }
void VisitingBuilding::StartUpgrade() { throw std::logic_error("Cannot Upgrade VisitingBuilding"); }
void VisitingBuilding::StartDemolishing() { throw std::logic_error("Cannot Demolish VisitingBuilding"); }
void VisitingBuilding::BuildFromWarehouse() {
  throw std::logic_error("Cannot Build VisitingBuilding from the Warehouse");
}
void VisitingBuilding::TryMoveToWarehouse() { throw std::logic_error("Cannot move VisitingBuilding to the Warehouse"); }
void VisitingBuilding::SetAccessoryIndex(std::int32_t /*accessoryIndex*/) {
  throw std::logic_error("Cannot Change VisitingBuilding's Accessory Index");
}

// Derived on each call from the tile's area and the pushed number of boost tiles, so it is not
// stored.
GridArea VisitingLandmarkBuilding::BoostedArea() const { return LandmarkBuilding::GetBoostArea(Area(), _boostTiles); }

// A portal has no pushed data of its own, so a default VisitingTile fills that place for the base
// class.
VisitingPortalBuilding::VisitingPortalBuilding(const isle::PortalBuildingProperties& properties, const GridIndex& index)
    : VisitingGridTile(VisitingTile{}, properties, index), _portalProperties(&properties) {}

// Reads None until the portal has joined an island.
isle::IslandId VisitingPortalBuilding::IslandId() const {
  return Island() != nullptr ? Island()->IslandId() : IslandId::None;
}

// Worked out once, on joining, which is enough because a visited island's blocks never change
// their unlocked state. The island's expansion manager must exist by then.
void VisitingPortalBuilding::OnIslandChanged(VisitingIsland* /*previous*/, VisitingIsland* next) {
  _isOnUnlockedExpansion = next != nullptr && IsAreaUnlocked(next->ExpansionManager(), Area());
}

}  // namespace isle
