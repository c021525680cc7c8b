// The scene objects of an event's island: the shared island tree without the main town's weather,
// cinematic and roads, with the builder's previews, the two tile overlays and the taps on locked
// land wired to the event's island.
#pragma once

#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/island_view_template.h"

namespace engine {
class Transform;
}  // namespace engine

namespace isle {

class EventIsland;

class EventIslandView final : public BaseIslandView {
 public:
  static BaseIslandView* Instantiate(engine::Transform* parent, const IslandViewTemplate::SceneObjects& sceneObjects);

  // Anything but an event island gets the base island's wiring only.
  void Initialize(BaseIsland& island, const IslandViewDependencies& islandViewDependencies) override;

  // Null until initialised with an event island.
  isle::EventIsland* EventIsland() const { return _eventIsland; }
  isle::BuildingBuilderView* BuildingBuilderView() const { return _parts.buildingBuilder; }
  BuildableTilesGridOverlay* BuildableTilesOverlay() const { return _parts.buildableTiles; }
  ExpansionsGridOverlay* ExpansionsOverlay() const { return _parts.expansions; }

 private:
  IslandViewTemplate::Parts _parts;
  isle::EventIsland* _eventIsland = nullptr;
};

}  // namespace isle
