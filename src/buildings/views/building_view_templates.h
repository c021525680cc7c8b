// The view templates of the grid's tiles with the building views: a placed building gets the view
// of its kind (with the components that attach to what it offers), scenery its own view, and every
// other tile the plain tile view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/gui/layout/layout_numbers.h"

namespace engine {
class AnimationLibrary;
class GameObject;
}

namespace isle {

class IBuildingViewOverlays;
class SpawnedParticlesTemplate;

class BuildingViewTemplates final : public IGridTileViewTemplates {
 public:
  // Adds the display's icons and plings to a building view's root; null, or none set, shows none.
  using AddOverlays = std::function<IBuildingViewOverlays*(engine::GameObject& root)>;

  BuildingViewTemplates();
  explicit BuildingViewTemplates(AddOverlays addOverlays);
  ~BuildingViewTemplates() override;

  GridObjectView* Instantiate(IGridObject& gridObject, engine::Transform* parent) const override;

 private:
  // Read once, when the first building view is made.
  std::shared_ptr<const SpawnedParticlesTemplate> Sparkles() const;
  // The portal's vehicle, for the portals that have one (data/ui/portal_vehicles.json).
  void AddPortalVehicle(const std::string& prefabName, engine::GameObject& root) const;

  GridTileViewTemplates _tileTemplates;
  AddOverlays _addOverlays;
  mutable std::shared_ptr<const SpawnedParticlesTemplate> _sparkles;
  mutable bool _sparklesRead = false;
  std::unique_ptr<engine::AnimationLibrary> _animations;
  // Which portals have a vehicle, and how long it waits to leave and to come back; read once.
  mutable std::optional<LayoutNumbers> _portalVehicles;
};

}  // namespace isle
