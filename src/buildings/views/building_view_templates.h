// The view templates of the grid's tiles with the building views: a placed building gets the view
// of its kind (with the components that attach to what it offers), scenery its own view, and every
// other tile the plain tile view.
#pragma once

#include <functional>
#include <memory>

#include "src/builder/building_renderer/grid_tile_view_templates.h"

namespace engine {
class GameObject;
}

namespace isle {

class IBuildingViewOverlays;
class SpawnedParticlesTemplate;

class BuildingViewTemplates final : public IGridTileViewTemplates {
 public:
  // Adds the display's icons and plings to a building view's root; null, or none set, shows none.
  using AddOverlays = std::function<IBuildingViewOverlays*(engine::GameObject& root)>;

  BuildingViewTemplates() = default;
  explicit BuildingViewTemplates(AddOverlays addOverlays) : _addOverlays(std::move(addOverlays)) {}

  GridObjectView* Instantiate(IGridObject& gridObject, engine::Transform* parent) const override;

 private:
  // Read once, when the first building view is made.
  std::shared_ptr<const SpawnedParticlesTemplate> Sparkles() const;

  GridTileViewTemplates _tileTemplates;
  AddOverlays _addOverlays;
  mutable std::shared_ptr<const SpawnedParticlesTemplate> _sparkles;
  mutable bool _sparklesRead = false;
};

}  // namespace isle
