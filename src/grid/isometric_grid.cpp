/*
 * Keeps track of which object stands on which tile of an island, decides what may be placed, and
 * writes the placed objects to storage. Each placed object has one entry in _entries; one map
 * finds it by identifier, another by address, and _grid holds the occupant of each tile. Add and
 * Remove change all four together, so other code should go through them. AddGridObject validates
 * first, and a placed object's MovedEvent leads to OnGridObjectMoved, which checks the new area
 * and registers the object again. An area reaches from its index towards lower u and v.
 */
#include "src/grid/isometric_grid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/log.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/foundations/utilities/extensions.h"
#include "src/grid/island/island_setup.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

namespace {

// Negative sides become 0, since the constructor's cast to size_t would turn them into huge cell
// counts. A setup of -3 by 5 gives a grid of 0 by 5, without tiles.
GridSize SizeOf(const IslandSetup& islandSetup) {
  return {std::max(islandSetup.Size.x, 0), std::max(islandSetup.Size.y, 0)};
}

// Serialize leaves these kinds out of the saved tiles.
bool IsRestoredByIsland(GridObjectKind kind) {
  return kind == GridObjectKind::Scenery || kind == GridObjectKind::ExpansionSign ||
         kind == GridObjectKind::PortalBuilding || kind == GridObjectKind::CurrenciesTraderBuilding;
}

// This only decides whether a missing visiting conversion is logged. An object of these kinds that
// can be converted is still written.
bool IsLeftOutOfVisiting(GridObjectKind kind) {
  return IsRestoredByIsland(kind) || kind == GridObjectKind::ExpansionChest;
}

// The tiles of the area that lie inside a grid of that size, in the area's Indices order.
GridAreaIndices ClipToGrid(const GridArea& area, const GridSize& size) {
  // The index is the area's highest corner, so size 3 at index 1 spans -1 to 1 and is clipped to 0
  // to 1. The sums are done in 64 bits so that extreme indices cannot overflow. An area wholly
  // outside ends up with a minimum above its maximum.
  const std::int64_t minU = std::max<std::int64_t>(std::int64_t{area.Index().u} - area.Size().u + 1, 0);
  const std::int64_t minV = std::max<std::int64_t>(std::int64_t{area.Index().v} - area.Size().v + 1, 0);
  const std::int64_t maxU = std::min<std::int64_t>(area.Index().u, std::int64_t{size.u} - 1);
  const std::int64_t maxV = std::min<std::int64_t>(area.Index().v, std::int64_t{size.v} - 1);
  return {minU, maxU, minV, maxV};
}

}  // namespace

// The tile data and the cells are built from _size, so it must be declared before them. Each side
// is widened before the multiplication, which keeps the product out of 32-bit arithmetic.
IsometricGrid::IsometricGrid(const IslandSetup& islandSetup)
    : _islandId(islandSetup.IslandId),
      _size(SizeOf(islandSetup)),
      _tilesData(islandSetup, _size),
      _grid(static_cast<std::size_t>(_size.u) * static_cast<std::size_t>(_size.v), nullptr) {}

bool IsometricGrid::IsWithinBounds(const GridArea& area) const {
  // An area without tiles counts as within bounds wherever it lies.
  if (area.Size().u <= 0 || area.Size().v <= 0) return true;
  // The lowest tile is index - size + 1: size 3 fits at index 2, where it starts at 0, but not at
  // index 1, where it starts at -1.
  return std::int64_t{area.Index().u} - area.Size().u + 1 >= 0 && std::int64_t{area.Index().v} - area.Size().v + 1 >= 0 &&
         area.Index().u < _size.u && area.Index().v < _size.v;
}

bool IsometricGrid::IsSurfaceType(std::int32_t u, std::int32_t v, isle::SurfaceType surfaceType) const {
  // The bounds test comes first so that tile data is never read outside the grid. The asked kinds
  // are the first argument and the tile's kind the second; HasSurfaceType passes them the other
  // way round.
  return IsWithinBounds(u, v) && EnumExtensions::Contains(surfaceType, _tilesData.GetSurfaceType(u, v));
}

IGridObject* IsometricGrid::GetGridObject(const GridPoint& gridPoint) const {
  // Only values that truncate into the grid can name a tile; this also keeps NaN and huge values
  // away from the integer conversion.
  if (!(gridPoint.U > -1.0f && gridPoint.V > -1.0f && gridPoint.U < static_cast<float>(_size.u) &&
        gridPoint.V < static_cast<float>(_size.v))) {
    return nullptr;
  }
  // Truncation goes towards zero, so 2.9 names tile 2 and -0.5 still names tile 0.
  return GetGridObject(TruncateToInt32(gridPoint.U), TruncateToInt32(gridPoint.V));
}

IGridObject* IsometricGrid::GetGridObject(std::string_view uniqueIdentifier) const {
  auto found = _gridObjects.find(std::string(uniqueIdentifier));
  return found == _gridObjects.end() ? nullptr : found->second->object;
}

// The lookup goes by identifier, so another object with the same identifier also counts as
// contained. RemoveGridObject, in contrast, looks for the object's address.
bool IsometricGrid::ContainsGridObject(const IGridObject& gridObject) const {
  return _gridObjects.contains(gridObject.UniqueIdentifier());
}

// Each object comes back once, ordered by the first of its tiles met in the area.
std::vector<IGridObject*> IsometricGrid::GetGridObjects(const GridArea& area) const {
  // A scan of the few found so far beats hashing until there are many.
  constexpr std::size_t kLinearLimit = 32;
  std::vector<IGridObject*> result;
  result.reserve(16);
  std::unordered_set<const IGridObject*> seen;
  const IGridObject* last = nullptr;
  for (const GridIndex index : ClipToGrid(area, _size)) {
    IGridObject* occupant = _grid[Cell(index.u, index.v)];
    // An object fills whole rows of its area, so most repeats are the tile before.
    if (occupant == nullptr || occupant == last) continue;
    last = occupant;
    if (result.size() < kLinearLimit) {
      if (std::find(result.begin(), result.end(), occupant) != result.end()) continue;
      result.push_back(occupant);
      // From here on the set alone weeds out repeats, so it has to start with all 32 objects found
      // so far, or they would be listed again.
      if (result.size() == kLinearLimit) seen.insert(result.begin(), result.end());
    } else if (seen.insert(occupant).second) {
      result.push_back(occupant);
    }
  }
  return result;
}

// Objects are visited in the order they were placed, and a move puts an object at the end. The
// predicate must not add or remove objects during the walk.
IGridObject* IsometricGrid::FindGridObject(const Predicate& predicate) const {
  for (const Entry& entry : _entries) {
    if (predicate(*entry.object)) return entry.object;
  }
  return nullptr;
}

std::vector<IGridObject*> IsometricGrid::FindGridObjects(const Predicate& predicate) const {
  std::vector<IGridObject*> result;
  for (const Entry& entry : _entries) {
    if (predicate(*entry.object)) result.push_back(entry.object);
  }
  return result;
}

bool IsometricGrid::ContainsDirectNeighbour(const GridArea& area, const Predicate& predicate) const {
  for (const GridIndex index : area.DirectNeighbourIndices()) {
    const IGridObject* occupant = GetGridObject(index);
    // With an empty predicate, an occupant of any sort counts.
    if (occupant != nullptr && (!predicate || predicate(*occupant))) return true;
  }
  return false;
}

// Parts of the area outside the grid and tiles without ground are dropped, so the result can be
// shorter than the area.
std::vector<GridIndex> IsometricGrid::GetAvailableIndicesInArea(const GridArea& area) const {
  std::vector<GridIndex> result;
  for (const GridIndex index : ClipToGrid(area, _size)) {
    if (_tilesData.GetSurfaceType(index.u, index.v) != isle::SurfaceType::None) result.push_back(index);
  }
  return result;
}

std::vector<GridIndex> IsometricGrid::GetBuildableIndicesInArea(const GridArea& area) const {
  std::vector<GridIndex> result;
  for (const GridIndex index : ClipToGrid(area, _size)) {
    if (_tilesData.GetSurfaceType(index.u, index.v) != isle::SurfaceType::None &&
        _tilesData.IsBuildable(index.u, index.v)) {
      result.push_back(index);
    }
  }
  return result;
}

bool IsometricGrid::HasSurfaceType(isle::SurfaceType surfaceType) const {
  const auto mask = static_cast<std::uint32_t>(SurfaceTypeMask());
  // For the two combined values one shared bit is enough: AnyTypeOfLand accepts a grid with just
  // one of its kinds, and All accepts any ground whatsoever. Other values are left to Contains.
  if (surfaceType == isle::SurfaceType::AnyTypeOfLand) {
    return (mask & static_cast<std::uint32_t>(isle::SurfaceType::AnyTypeOfLand)) != 0;
  }
  if (surfaceType == isle::SurfaceType::All) return mask != 0;
  return EnumExtensions::Contains(SurfaceTypeMask(), surfaceType);
}

bool IsometricGrid::CanPlaceGridObject(const GridArea& area, isle::SurfaceType surfaceType, bool ignoreBuildable,
                                       const IGridObject* ignoreObject) const {
  // The loop below indexes the cells directly, so an area that sticks out must be turned away
  // first.
  if (!IsWithinBounds(area)) return false;
  for (const GridIndex index : area.Indices()) {
    if (!ignoreBuildable && !_tilesData.IsBuildable(index.u, index.v)) return false;
    if (!EnumExtensions::Contains(surfaceType, _tilesData.GetSurfaceType(index.u, index.v))) return false;
    const IGridObject* occupant = _grid[Cell(index.u, index.v)];
    // A moving object may overlap its own old tiles. One of width 2 going from index 4 to 5 needs
    // tiles 4 and 5, and tile 4 still holds the object itself.
    if (occupant != nullptr && occupant != ignoreObject) return false;
  }
  return true;
}

std::int32_t IsometricGrid::GetSortingOrder(const GridPoint& point, const GridSize& size) {
  // Scaling before truncation keeps the first decimal place: U 3.5, V 2 and size.u 2 give 3.5 * 10
  // = 35, where truncating first would give 30.
  const float order = (point.U + point.V - static_cast<float>(size.u)) * 10.0f;
  return TruncateToInt32(order);
}

// A refused object is logged and leaves the grid unchanged, with no event fired.
void IsometricGrid::AddGridObject(IGridObject& gridObject) {
  const GridArea area = gridObject.Area();
  if (_gridAreas.contains(&gridObject) || _gridObjects.contains(gridObject.UniqueIdentifier())) {
    engine::Log::ErrorFormat("[{0}] GridObject '{1}' with identifier '{2}' is already on the grid.", _islandId,
                             gridObject.ToString(), gridObject.UniqueIdentifier());
    return;
  }
  // CanPlaceGridObject tests the bounds as well; doing it here first gives this case its own
  // message.
  if (!IsWithinBounds(area)) {
    engine::Log::ErrorFormat("[{0}] GridObject's '{1}' Area {2} is out of bounds.", _islandId, gridObject.ToString(),
                             area.ToString());
    return;
  }
  const IGridTileProperties& properties = gridObject.Properties();
  if (!CanPlaceGridObject(area, properties.SurfaceType(), properties.IgnoreBuildableArea(), nullptr)) {
    engine::Log::ErrorFormat(
        "[{0}] GridObject's '{1}' Area {2} overlaps with existing object or is placed in a non-buildable area.",
        _islandId, gridObject.ToString(), area.ToString());
    return;
  }
  Add(gridObject);
  // Fired after the bookkeeping, so listeners already find the object on the grid.
  GridObjectAddedEvent.Fire(gridObject);
}

void IsometricGrid::RemoveGridObject(IGridObject& gridObject) {
  auto found = _gridAreas.find(&gridObject);
  if (found == _gridAreas.end()) {
    engine::Log::ErrorFormat("[{0}] Grid does not contain {1} at {2}.", _islandId, gridObject.ToString(),
                             gridObject.Area().ToString());
    return;
  }
  Remove(found->second);
  GridObjectRemovedEvent.Fire(gridObject);
}

void IsometricGrid::Add(IGridObject& gridObject) {
  const GridArea area = gridObject.Area();
  const engine::EventHandle handle =
      gridObject.MovedEvent.Add([this, alive = _lifetime.guard()](IGridObject& moved, GridArea fromArea, GridArea toArea) {
        if (alive) OnGridObjectMoved(moved, fromArea, toArea);
      });
  // The entry copies the area and identifier as they are now, so Remove can clear exactly what was
  // filled even after the object reports a new area. The maps store iterators to entries, which
  // must stay valid while other entries come and go.
  auto entry = _entries.insert(_entries.end(), Entry{&gridObject, area, handle, gridObject.UniqueIdentifier()});
  _gridObjects.emplace(entry->uniqueIdentifier, entry);
  _gridAreas.emplace(&gridObject, entry);
  FillCells(area, &gridObject);
}

// The iterator is taken by value because the caller's copy may sit in the map node erased here.
// The entry goes last, since its handle, area and identifier are needed to undo the rest.
void IsometricGrid::Remove(Entries::iterator entry) {
  IGridObject* gridObject = entry->object;
  gridObject->MovedEvent.Remove(entry->movedHandle);
  FillCells(entry->area, nullptr);
  _gridObjects.erase(entry->uniqueIdentifier);
  _gridAreas.erase(gridObject);
  _entries.erase(entry);
}

// Throws when a placed object cannot stand on the new area; an object that is not on the grid
// passes unchecked. Nothing is changed here.
void IsometricGrid::CheckMove(const IGridObject& gridObject, const GridArea& toArea) const {
  if (!_gridAreas.contains(&gridObject)) return;
  const IGridTileProperties& properties = gridObject.Properties();
  if (!CanPlaceGridObject(toArea, properties.SurfaceType(), properties.IgnoreBuildableArea(), &gridObject)) {
    throw std::invalid_argument("GridObject moved to illegal position, Overlaps with other object!");
  }
}

// Only a placed object holds this handler, and an event never calls a handler removed meanwhile.
void IsometricGrid::OnGridObjectMoved(IGridObject& gridObject, const GridArea& fromArea, const GridArea& toArea) {
  const Entries::iterator entry = _gridAreas.at(&gridObject);
  // The check precedes the removal, so an exception leaves the object registered on its old tiles.
  CheckMove(gridObject, toArea);
  Remove(entry);
  // Add reads the area from the object, not from toArea, so the object must already hold its new
  // area when it fires MovedEvent. Listeners of the grid get a single moved event, without a
  // removal or an addition.
  Add(gridObject);
  GridObjectMovedEvent.Fire(gridObject, fromArea, toArea);
}

void IsometricGrid::FillCells(const GridArea& area, IGridObject* value) {
  for (const GridIndex index : ClipToGrid(area, _size)) _grid[Cell(index.u, index.v)] = value;
}

StorageDictionary IsometricGrid::Serialize() const {
  StorageDictionary storage;
  for (const Entry& entry : _entries) {
    const IGridObject& gridObject = *entry.object;
    // The skipped kinds get no entry, so loading these tiles alone does not bring them back.
    if (IsRestoredByIsland(gridObject.Kind())) continue;
    const GridIndex index = gridObject.Area().Index();
    StorageDictionary tile;
    tile.Set(GridTileIndexKey, index);
    tile.Set(MirroredKey, gridObject.IsFlipped());
    tile.Set(BaseKeyKey, gridObject.Properties().BaseKey());
    // Every grid tile is storable; anything else keeps an empty branch so the entry still loads.
    if (const auto* storable = dynamic_cast<const IStorable*>(&gridObject)) {
      tile.Set(GridTileKey, storable->Serialize());
    } else {
      tile.Set(GridTileKey, StorageDictionary());
    }
    // The key is the text of the area's index, its highest corner, which is also stored inside the
    // tile as a value.
    storage.Set(index.ToString(), tile);
  }
  return storage;
}

VisitingStorageDictionary IsometricGrid::CreateVisitingStorage() const {
  VisitingStorageDictionary storage;
  for (const Entry& entry : _entries) {
    const IGridObject& gridObject = *entry.object;
    const IGridTileProperties& properties = gridObject.Properties();
    const auto* convertable = dynamic_cast<const IVisitingConvertable*>(&gridObject);
    // What decides here is whether the object can be converted, not its kind as in Serialize. An
    // ExpansionChest that cannot be converted is passed over silently, though Serialize saves it.
    if (convertable == nullptr) {
      if (!IsLeftOutOfVisiting(gridObject.Kind())) {
        engine::Log::Error("Could not create Visiting Storage for '" + properties.BaseKey() + "' (" +
                           properties.PrefabName() + ") of type " + Extensions::FriendlyName(typeid(gridObject)) +
                           ".");
      }
      continue;
    }
    const GridIndex index = gridObject.Area().Index();
    VisitingStorageDictionary tile;
    tile.Set(GridTileIndexKey, index);
    tile.Set(MirroredKey, gridObject.IsFlipped());
    tile.Set(BaseKeyKey, properties.BaseKey());
    tile.SetVisitingConvertable(GridTileKey, *convertable);
    storage.Set(index.ToString(), static_cast<const StorageDictionary&>(tile));
  }
  return storage;
}

}  // namespace isle
