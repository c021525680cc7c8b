/*
 * Relays each stoep area to the stoeps grid, the decorations graph and the paths grid, in that
 * order. The set of registered areas guards all three: an area is in it from registration until
 * removal, and an update or removal of any other area stops there. The stoeps go first, as the
 * decorations graph is built over their grid.
 */
#include "src/builder/stoeps/stoeps_manager.h"

#include "engine/core/log.h"
#include "src/grid/isometric_grid.h"

namespace isle {

// The graph is given *_stoepsGrid, which works because the class declares _stoepsGrid first and so
// initializes it first; reordering the members would dereference an empty pointer.
StoepsManager::StoepsManager(const IsometricGrid& isometricGrid, isle::PathsGrid* pathsGrid,
                             const StoepDecorationPropertiesList& stoepDecorationPropertiesList,
                             IRandomProvider* random)
    : _stoepsGrid(std::make_unique<isle::StoepsGrid>(
          [&isometricGrid](const GridIndex& index) { return isometricGrid.GetSurfaceType(index); })),
      _decorationsGraph(
          std::make_unique<StoepDecorationsGraph>(*_stoepsGrid, isometricGrid, stoepDecorationPropertiesList, random)),
      _pathsGrid(std::make_unique<StoepPathsGrid>(pathsGrid)) {}

StoepsManager::~StoepsManager() = default;

void StoepsManager::RegisterStoepArea(IStoepArea& stoepArea) {
  if (!stoepArea.IsEnabled()) return;
  if (_registeredAreas.contains(&stoepArea)) {
    engine::Log::Warning(
        "The stoep area is already registered. It'll need to be deregistered first if you want to update the area.");
    return;
  }
  _registeredAreas.insert(&stoepArea);
  _stoepsGrid->RegisterArea(stoepArea);
  _decorationsGraph->RegisterArea(stoepArea);
  // Registered where the stoeps are, so that walkers can use the sidewalks.
  _pathsGrid->RegisterArea(stoepArea);
}

void StoepsManager::DeregisterStoepArea(IStoepArea& stoepArea) {
  // An area that was disabled when it was registered never entered the set, so erase returns 0 for
  // it too.
  if (_registeredAreas.erase(&stoepArea) == 0) return;
  _stoepsGrid->DeregisterArea(stoepArea);
  _decorationsGraph->DeregisterArea(stoepArea);
  _pathsGrid->DeregisterArea(stoepArea);
}

void StoepsManager::UpdateArea(IStoepArea& stoepArea) {
  if (!_registeredAreas.contains(&stoepArea)) return;
  _stoepsGrid->UpdateArea(stoepArea);
  _decorationsGraph->UpdateArea(stoepArea);
  _pathsGrid->UpdateArea(stoepArea);
}

}  // namespace isle
