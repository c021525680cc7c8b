// The model of one island's tile grid: the ground of every tile from the island's setup, which
// object occupies each tile, the placement rules, events for every change, queries, and the save
// and visiting forms of the placed objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/event.h"
#include "src/backend/visiting/i_visiting_convertable.h"
#include "src/grid/grid_area.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/i_writable_isometric_grid.h"
#include "src/grid/island/island_id.h"
#include "src/grid/surface_type.h"
#include "src/grid/tiles_data.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

struct IslandSetup;
class StorageDictionary;

class IsometricGrid : public IWritableIsometricGrid, public IStorable, public IVisitingConvertable {
 public:
  using Predicate = std::function<bool(const IGridObject&)>;

  static constexpr std::string_view BaseKeyKey = "PrefabName";
  static constexpr std::string_view GridTileKey = "GridTile";
  static constexpr std::string_view GridTileIndexKey = "Index";
  static constexpr std::string_view MirroredKey = "Mirrored";

  explicit IsometricGrid(const IslandSetup& islandSetup);
  IsometricGrid(const IsometricGrid&) = delete;
  IsometricGrid& operator=(const IsometricGrid&) = delete;

  isle::IslandId IslandId() const { return _islandId; }
  const GridSize& Size() const { return _size; }
  SurfaceType SurfaceTypeMask() const { return _tilesData.SurfaceTypeMask(); }
  const TilesData::Percentages& SurfaceTypePercentages() const { return _tilesData.SurfaceTypePercentages(); }

  // ---- Tiles. Outside the grid every answer is "no", None or nothing.

  bool IsWithinBounds(std::int32_t u, std::int32_t v) const { return u >= 0 && v >= 0 && u < _size.u && v < _size.v; }
  bool IsWithinBounds(const GridIndex& index) const { return IsWithinBounds(index.u, index.v); }
  // Every tile of the area is inside; an area that covers no tile is.
  bool IsWithinBounds(const GridArea& area) const;
  isle::SurfaceType GetSurfaceType(std::int32_t u, std::int32_t v) const {
    return IsWithinBounds(u, v) ? _tilesData.GetSurfaceType(u, v) : isle::SurfaceType::None;
  }
  isle::SurfaceType GetSurfaceType(const GridIndex& index) const { return GetSurfaceType(index.u, index.v); }
  // The tile's type is in the mask; a None tile is accepted only by the mask None.
  bool IsSurfaceType(std::int32_t u, std::int32_t v, isle::SurfaceType surfaceType) const;
  bool IsSurfaceType(const GridIndex& index, isle::SurfaceType surfaceType) const {
    return IsSurfaceType(index.u, index.v, surfaceType);
  }
  bool IsBuildable(std::int32_t u, std::int32_t v) const { return IsWithinBounds(u, v) && _tilesData.IsBuildable(u, v); }
  bool IsBuildable(const GridIndex& index) const { return IsBuildable(index.u, index.v); }

  // ---- Occupants.

  IGridObject* GetGridObject(std::int32_t u, std::int32_t v) const {
    return IsWithinBounds(u, v) ? _grid[Cell(u, v)] : nullptr;
  }
  IGridObject* GetGridObject(const GridIndex& index) const { return GetGridObject(index.u, index.v); }
  // Each coordinate truncated toward zero, so -0.5 reads the tile 0.
  IGridObject* GetGridObject(const GridPoint& gridPoint) const;
  IGridObject* GetGridObject(std::string_view uniqueIdentifier) const;
  bool IsOccupied(std::int32_t u, std::int32_t v, const IGridObject* ignoreObject) const {
    const IGridObject* occupant = GetGridObject(u, v);
    return occupant != nullptr && occupant != ignoreObject;
  }
  bool IsOccupied(const GridIndex& index, const IGridObject* ignoreObject) const {
    return IsOccupied(index.u, index.v, ignoreObject);
  }
  // An object with the same unique identifier is placed.
  bool ContainsGridObject(const IGridObject& gridObject) const;
  // The distinct occupants of the area, in the order first met along its Indices.
  std::vector<IGridObject*> GetGridObjects(const GridArea& area) const;
  // In order of addition.
  IGridObject* FindGridObject(const Predicate& predicate) const;
  std::vector<IGridObject*> FindGridObjects(const Predicate& predicate) const;
  // Some tile beside the area holds an occupant that the predicate accepts (any, without one).
  bool ContainsDirectNeighbour(const GridArea& area, const Predicate& predicate) const;
  bool ContainsDirectNeighbour(const IGridObject& gridObject, const Predicate& predicate) const {
    return ContainsDirectNeighbour(gridObject.Area(), predicate);
  }
  std::size_t GridObjectCount() const { return _entries.size(); }

  // The area's tiles, in Indices order, that lie inside the grid and have ground.
  std::vector<GridIndex> GetAvailableIndicesInArea(const GridArea& area) const;
  // Those that are also buildable.
  std::vector<GridIndex> GetBuildableIndicesInArea(const GridArea& area) const;
  bool HasSurfaceType(isle::SurfaceType surfaceType) const;

  // Inside the grid, and every tile buildable (unless ignored), of an accepted type and free (the
  // ignored object not counting).
  bool CanPlaceGridObject(const GridArea& area, isle::SurfaceType surfaceType, bool ignoreBuildable,
                          const IGridObject* ignoreObject) const;

  // Drawing order of an object anchored there; greater is drawn in front. Only size.u counts.
  static std::int32_t GetSortingOrder(const GridArea& area) { return GetSortingOrder(area.Index(), area.Size()); }
  static std::int32_t GetSortingOrder(const GridIndex& index, const GridSize& size) {
    return GetSortingOrder(GridPoint(index), size);
  }
  static std::int32_t GetSortingOrder(const GridPoint& point, const GridSize& size);

  // Throws std::invalid_argument, as the move itself would, when the grid holds the object and
  // refuses it there; a mover asks this first, so that a refused move changes nothing at all.
  void CheckMove(const IGridObject& gridObject, const GridArea& toArea) const;

  // ---- Changes. A refused change is logged and leaves the grid as it was.

  void AddGridObject(IGridObject& gridObject) override;
  // Clears the cells recorded when the object was added, whatever area it reports now.
  void RemoveGridObject(IGridObject& gridObject) override;

  // The placed objects in order of addition under their anchors' text, without the tiles the island
  // places again itself.
  StorageDictionary Serialize() const override;
  VisitingStorageDictionary CreateVisitingStorage() const override;

  engine::Event<IGridObject&> GridObjectAddedEvent;
  engine::Event<IGridObject&> GridObjectRemovedEvent;
  // The object, the old area and the new one.
  engine::Event<IGridObject&, GridArea, GridArea> GridObjectMovedEvent;

 private:
  struct Entry {
    IGridObject* object;
    GridArea area;
    engine::EventHandle movedHandle;
    std::string uniqueIdentifier;  // as it was when added
  };
  using Entries = std::list<Entry>;

  std::size_t Cell(std::int32_t u, std::int32_t v) const {
    return static_cast<std::size_t>(v) * static_cast<std::size_t>(_size.u) + static_cast<std::size_t>(u);
  }
  void Add(IGridObject& gridObject);
  void Remove(Entries::iterator entry);
  void OnGridObjectMoved(IGridObject& gridObject, const GridArea& fromArea, const GridArea& toArea);
  void FillCells(const GridArea& area, IGridObject* value);

  isle::IslandId _islandId;
  GridSize _size;
  TilesData _tilesData;
  // In order of addition, found by unique identifier and by object.
  Entries _entries;
  std::unordered_map<std::string, Entries::iterator> _gridObjects;
  std::unordered_map<const IGridObject*, Entries::iterator> _gridAreas;
  std::vector<IGridObject*> _grid;
  // The handlers left on objects that outlive the grid see it expire.
  engine::Lifetime _lifetime;
};

}  // namespace isle
