// Puts a visit's heads-up display on the screen while another player's town is visited, and takes
// it away when the visit ends.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/backend/visiting/views/island_visiting_hud_view.h"

namespace engine {
class GameObject;
}

namespace isle {

class VisitingManager;
class VisitingOverworld;
class VisitingPlayer;

class VisitingManagerView : public engine::Component {
 public:
  // Builds a fresh, hidden display under the given canvas object.
  using HUDTemplate = std::function<IslandVisitingHUDView*(engine::GameObject& canvasRoot)>;

  struct Dependencies {
    HUDController* hudController = nullptr;
    WorldMapView* worldMapView = nullptr;
    HUDVideoButtonManager* videoButtonManager = nullptr;
    // Where the visited player's islands come from; without it the world map button does nothing.
    const VisitingOverworld* visitingOverworld = nullptr;
  };

  // Scene data: the template and the canvas object its displays go under.
  void SetHUDTemplate(HUDTemplate hudTemplate, engine::GameObject* canvasRoot) {
    _hudTemplate = std::move(hudTemplate);
    _canvasRoot = canvasRoot;
  }

  // Everything outlives the view, or the view is deinitialised first.
  void Initialize(VisitingManager& visitingManager, const Dependencies& dependencies);
  void Deinitialize();
  // The display of the visit in progress, else null.
  IslandVisitingHUDView* HUDInstance() const { return _hudInstance.get(); }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void OnVisitingPlayerChanged();
  void RemoveHUD();

  HUDTemplate _hudTemplate;
  engine::GameObject* _canvasRoot = nullptr;
  VisitingManager* _visitingManager = nullptr;
  Dependencies _dependencies;
  engine::ObjectRef<IslandVisitingHUDView> _hudInstance;
  // The player the display was made for.
  const VisitingPlayer* _hudPlayer = nullptr;
  engine::EventHandle _visitingChangedHandle = 0;
};

}  // namespace isle
