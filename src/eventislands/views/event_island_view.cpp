/*
 * Builds the scene tree of an event's island and connects its parts to the island's model.
 * Instantiate creates the object and keeps the parts the template returns in _parts; Initialize
 * later hands them the island's building builder, road builder and expansion manager. Parts and
 * road builder may each be missing, and the rest is still wired.
 */
#include "src/eventislands/views/event_island_view.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/builder/building_builder/building_builder_view.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_view.h"
#include "src/eventislands/island/event_island.h"
#include "src/grid/expansions/views/expansion_manager_view.h"
#include "src/grid/view/overlays/buildable_tiles_grid_overlay.h"
#include "src/grid/view/overlays/expansions_grid_overlay.h"

namespace isle {

BaseIslandView* EventIslandView::Instantiate(engine::Transform* parent,
                                             const IslandViewTemplate::SceneObjects& sceneObjects) {
  engine::GameObject* root = engine::GameObject::Create("Event Island View", parent);
  auto* view = root->AddComponent<EventIslandView>();
  view->_parts = IslandViewTemplate::Build(*root, *view, sceneObjects, false);
  return view;
}

void EventIslandView::Initialize(BaseIsland& island, const IslandViewDependencies& islandViewDependencies) {
  BaseIslandView::Initialize(island, islandViewDependencies);
  _eventIsland = dynamic_cast<isle::EventIsland*>(&island);
  // The cast gives null for an island of another type. When only the grid view is missing,
  // EventIsland() still returns the island although nothing below was wired.
  if (_eventIsland == nullptr || IsometricGridView() == nullptr) return;
  if (_parts.buildingBuilder != nullptr) {
    _parts.buildingBuilder->Initialize(_eventIsland->BuildingBuilder(), *IsometricGridView(), CameraOperatorView(),
                                       islandViewDependencies.InputDisableRequestHandler,
                                       islandViewDependencies.HUDRegionUpdater);
  }
  // Null on an island without roads: the overlays then follow the building builder alone and the
  // road view stays uninitialised.
  isle::RoadBuilder* roads = _eventIsland->RoadBuilder();
  if (_parts.buildableTiles != nullptr) {
    _parts.buildableTiles->Initialize(island, _eventIsland->ExpansionManager(), *IsometricGridView());
    _parts.buildableTiles->ListenToBuildingBuilder(_eventIsland->BuildingBuilder());
    if (roads != nullptr) _parts.buildableTiles->ListenToRoadBuilder(*roads);
  }
  if (_parts.expansions != nullptr) {
    _parts.expansions->Initialize(island, _eventIsland->ExpansionManager());
    _parts.expansions->ListenToBuildingBuilder(_eventIsland->BuildingBuilder());
    if (roads != nullptr) _parts.expansions->ListenToRoadBuilder(*roads);
  }
  // The road view takes all of these by reference, so each pointer is tested before it is
  // dereferenced.
  if (_parts.roadBuilder != nullptr && roads != nullptr && islandViewDependencies.InputFilters != nullptr &&
      islandViewDependencies.PopupManagerView != nullptr && IslandInput() != nullptr) {
    _parts.roadBuilder->Initialize(*roads, *islandViewDependencies.InputFilters, *islandViewDependencies.PopupManagerView,
                                   *IsometricGridView(), *IslandInput(), islandViewDependencies.InputDisableRequestHandler);
  }
  // Taps on locked land come through the island's input, so without it this view is left unwired.
  if (_parts.expansionManager != nullptr && IslandInput() != nullptr) {
    _parts.expansionManager->Initialize(_eventIsland->ExpansionManager(), *IsometricGridView(), *IslandInput());
  }
}

}  // namespace isle
