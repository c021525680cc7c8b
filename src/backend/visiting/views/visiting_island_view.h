// The view of a visited player's island: the shared island tree without builders or overlays, and
// the fence around the land its owner has opened.
#pragma once

#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/island_view_template.h"

namespace engine {
class Transform;
}

namespace isle {

class VisitingIslandView final : public BaseIslandView {
 public:
  static BaseIslandView* Instantiate(engine::Transform* parent, const IslandViewTemplate::SceneObjects& sceneObjects);

  void Initialize(BaseIsland& island, const IslandViewDependencies& islandViewDependencies) override;

 private:
  IslandViewTemplate::Parts _parts;
};

}  // namespace isle
