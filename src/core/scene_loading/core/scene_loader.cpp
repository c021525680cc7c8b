/*
 * Holds a scene's request until the shared Loader is free, then hands it over from a coroutine.
 * Just before that a hook lets the scene prepare; the game scene uses it to switch off the event
 * systems of its island and world map.
 */
#include "src/core/scene_loading/core/scene_loader.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/events/event_system.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/scene_request.h"

namespace isle {

void SceneLoader::LoadScene(std::shared_ptr<SceneRequest> request) {
  // The routine is not cleared after the hand-over, so this refuses each later request too, not
  // only those made during the wait.
  if (!_waitRoutine.IsEmpty()) {
    engine::Log::ErrorFormat("Requested scene \"{0}\" while already waiting to load \"{1}\".",
                             request ? request->SceneName() : std::string("(data.SceneName is null)"),
                             _dataToLoad ? _dataToLoad->SceneName() : std::string("(_data.SceneName is null)"));
    return;
  }
  // Stored before the coroutine starts, as the coroutine reads it from the member.
  _dataToLoad = std::move(request);
  _waitRoutine = WaitForLoader();
  StartCoroutine(_waitRoutine);
}

engine::Routine SceneLoader::WaitForLoader() {
  while (Loader::IsLoading()) co_yield nullptr;
  // Runs after the wait, so the scene keeps its input as long as another change is going on.
  OnStartLoading();
  Loader::LoadScene(_dataToLoad);
}

void GameSceneLoader::Initialize(WorldMapView* worldMapView, IslandsManagerView* islandsManagerView) {
  _worldMapView = worldMapView;
  _islandsManagerView = islandsManagerView;
}

// The island and the world map are handled separately: a missing link in one chain leaves only
// that event system untouched, and the other is still switched off.
void GameSceneLoader::OnStartLoading() {
  if (IslandsManagerView* islands = _islandsManagerView.get()) {
    BaseIslandView* current = islands->CurrentIslandView();
    IslandInput* input = current != nullptr ? current->IslandInput() : nullptr;
    if (engine::EventSystem* events = input != nullptr ? input->EventSystem() : nullptr) events->SetEnabled(false);
  }
  if (WorldMapView* worldMap = _worldMapView.get()) {
    WorldMapCameraOperatorView* camera = worldMap->CameraOperatorView();
    if (engine::EventSystem* events = camera != nullptr ? camera->EventSystem() : nullptr) events->SetEnabled(false);
  }
}

}  // namespace isle
