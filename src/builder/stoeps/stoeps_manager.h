// An island's sidewalks: lays the stoeps of every registered area, and feeds the same areas to the
// decorations and to the walkers' sidewalk paths.
#pragma once

#include <memory>
#include <unordered_set>

#include "src/builder/stoeps/stoep_decorations_graph.h"
#include "src/builder/stoeps/stoep_paths_grid.h"
#include "src/builder/stoeps/stoeps_grid.h"

namespace isle {

class IsometricGrid;
class PathsGrid;
class IRandomProvider;

class StoepsManager {
 public:
  // Everything given outlives the manager; pathsGrid and random may be null.
  StoepsManager(const IsometricGrid& isometricGrid, isle::PathsGrid* pathsGrid,
                const StoepDecorationPropertiesList& stoepDecorationPropertiesList, IRandomProvider* random = nullptr);
  ~StoepsManager();
  StoepsManager(const StoepsManager&) = delete;
  StoepsManager& operator=(const StoepsManager&) = delete;

  // stoepArea stays alive while registered.
  void RegisterStoepArea(IStoepArea& stoepArea);
  void DeregisterStoepArea(IStoepArea& stoepArea);
  void UpdateArea(IStoepArea& stoepArea);

  const IReadOnlyStoepsGrid& StoepsGrid() const { return *_stoepsGrid; }
  const IReadOnlyStoepDecorationsGrid& DecorationsGrid() const { return *_decorationsGraph; }
  const IReadOnlyStoepPathsGrid& PathsGrid() const { return *_pathsGrid; }
  IReadOnlyStoepsGrid& StoepsGrid() { return *_stoepsGrid; }
  IReadOnlyStoepDecorationsGrid& DecorationsGrid() { return *_decorationsGraph; }
  IReadOnlyStoepPathsGrid& PathsGrid() { return *_pathsGrid; }

 private:
  std::unique_ptr<isle::StoepsGrid> _stoepsGrid;
  std::unique_ptr<StoepDecorationsGraph> _decorationsGraph;
  std::unique_ptr<StoepPathsGrid> _pathsGrid;
  std::unordered_set<IStoepArea*> _registeredAreas;
};

}  // namespace isle
