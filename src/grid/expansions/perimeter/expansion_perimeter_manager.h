// Which sides of which open tiles face locked land and carry the island's border. The border follows
// the coast where unbuildable tiles cut into a block's edge; it is recomputed after every opening.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "src/foundations/geometry/direction.h"
#include "src/grid/grid_index.h"
#include "src/grid/surface_type.h"

namespace isle {

class IExpansionManager;
class IReadOnlyExpansionBlock;
class IReadOnlyExpansionManager;
class IsometricGrid;

struct PerimeterBoundaryParameters {
  isle::Direction Direction = isle::Direction::None;
  // The tile's surface when the entry was made; chooses the border's look.
  isle::SurfaceType SurfaceType = isle::SurfaceType::None;

  void AddPerimeterDirection(isle::Direction direction) { Direction = Direction | direction; }
};

class ExpansionPerimeterManager {
 public:
  using Boundary = std::pair<GridIndex, PerimeterBoundaryParameters>;

  // Both outlive the manager. With a manager that can open blocks, the border follows each opening;
  // otherwise it is computed once.
  ExpansionPerimeterManager(std::string_view id, const IReadOnlyExpansionManager& readOnlyExpansionManager,
                            const IsometricGrid& isometricGrid);
  ~ExpansionPerimeterManager();
  ExpansionPerimeterManager(const ExpansionPerimeterManager&) = delete;
  ExpansionPerimeterManager& operator=(const ExpansionPerimeterManager&) = delete;

  // In order of first insertion.
  const std::vector<Boundary>& PerimeterBoundaries() const { return _perimeterBoundaries; }
  // Null for a tile without a border.
  const PerimeterBoundaryParameters* TryGetBoundary(const GridIndex& index) const;

  void CalculatePerimeterBoundaries();

  engine::Event<> PerimeterChangedEvent;

 private:
  void OnExpansionUnlocked();
  const IReadOnlyExpansionBlock* GetNeighbourAtDirection(const IReadOnlyExpansionBlock& block,
                                                         Direction direction) const;
  void AddPerimeterGridIndicesFromDirection(const IReadOnlyExpansionBlock& block, Direction direction,
                                            const IReadOnlyExpansionBlock& neighbourAtDirection);
  void AddBoundaryDirectionToTile(const GridIndex& tileIndex, Direction direction);

  const IReadOnlyExpansionManager& _readOnlyExpansionManager;
  const IsometricGrid& _isometricGrid;
  std::vector<Boundary> _perimeterBoundaries;
  std::unordered_map<GridIndex, std::size_t> _boundaryPositions;
  IExpansionManager* _expansionManager = nullptr;
  engine::EventHandle _expansionUnlockedHandle = 0;
};

}  // namespace isle
