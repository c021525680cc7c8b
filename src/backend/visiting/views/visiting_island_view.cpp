/*
 * Creates the view of a visited island from the shared island template, then, once the base class
 * has taken the island, connects the expansion perimeter to it.
 */
#include "src/backend/visiting/views/visiting_island_view.h"

#include "engine/core/game_object.h"
#include "src/backend/visiting/islands/visiting_island.h"
#include "src/grid/expansions/perimeter/views/expansion_perimeter_manager_view.h"

namespace isle {

BaseIslandView* VisitingIslandView::Instantiate(engine::Transform* parent,
                                                const IslandViewTemplate::SceneObjects& sceneObjects) {
  engine::GameObject* root = engine::GameObject::Create("Visiting Island View", parent);
  auto* view = root->AddComponent<VisitingIslandView>();
  view->_parts = IslandViewTemplate::Build(*root, *view, sceneObjects, false);
  return view;
}

void VisitingIslandView::Initialize(BaseIsland& island, const IslandViewDependencies& islandViewDependencies) {
  BaseIslandView::Initialize(island, islandViewDependencies);
  auto* visiting = dynamic_cast<VisitingIsland*>(&island);
  // Only a VisitingIsland supplies the perimeter manager; for another island type the cast gives
  // null and the perimeter stays unconnected.
  if (visiting != nullptr && _parts.perimeter != nullptr) _parts.perimeter->Initialize(visiting->ExpansionPerimeterManager());
}

}  // namespace isle
