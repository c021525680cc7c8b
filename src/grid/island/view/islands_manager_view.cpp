/*
 * Keeps one island view on screen and replaces it through a coroutine. A load request stops any
 * load still running, then the routine destroys the old view, picks a template by the island's
 * kind, waits for the new view to load and reports the change. The current object, the view and
 * the screen name are set together in SetCurrentIslandView. A null island is a valid request and
 * leaves nothing shown.
 */
#include "src/grid/island/view/islands_manager_view.h"

#include <typeinfo>

#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/foundations/utilities/extensions.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"

namespace isle {

// Call it once: OnDestroy removes just the one handle kept here. An island that is already open
// would raise no further change event, so its loading starts right away.
void IslandsManagerView::Initialize(OverworldManager& overworldManager,
                                    const IslandViewDependencies& islandViewDependencies) {
  _overworldManager = &overworldManager;
  _islandViewDependencies = islandViewDependencies;
  _islandChangedHandle = overworldManager.IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandChanged(island); });
  if (BaseIsland* current = overworldManager.CurrentIslandsManager().CurrentIsland()) StartLoadingIsland(current);
}

// The pointer is null if Initialize never ran, and then there is no handler to take off.
void IslandsManagerView::OnDestroy() {
  if (_overworldManager != nullptr) _overworldManager->IslandChangedEvent.Remove(_islandChangedHandle);
  _overworldManager = nullptr;
}

void IslandsManagerView::OnIslandChanged(BaseIsland* island) {
  // Leaving for the world map: the shown island's camera plays its way out while the overworld's
  // view starts the loading within its transition.
  if (island != nullptr) return;
  if (BaseIslandView* shown = CurrentIslandView()) {
    if (IslandCameraOperatorView* camera = shown->CameraOperatorView()) camera->ShowExitAnimation();
  }
}

// Does nothing if the wanted state is already shown: either the view's island is the current one,
// or there is neither a view nor a current island. With no view but a current island, loading
// starts.
void IslandsManagerView::StartLoadingCurrentIsland() {
  if (_overworldManager == nullptr) return;
  BaseIsland* current = _overworldManager->CurrentIslandsManager().CurrentIsland();
  BaseIslandView* shown = CurrentIslandView();
  if (shown != nullptr ? shown->Island() == current : current == nullptr) return;
  StartLoadingIsland(current);
}

// The latest request wins. A stopped routine never reaches its last lines, so the running flag is
// set again here for the new one; a view it had already made is still current and gets destroyed
// by the new routine.
void IslandsManagerView::StartLoadingIsland(BaseIsland* baseIsland) {
  if (_loadingRoutineRunning) StopCoroutine(_loadingRoutine);
  _loadingRoutine = LoadingRoutine(baseIsland);
  _loadingRoutineRunning = true;
  StartCoroutine(_loadingRoutine);
}

engine::Routine IslandsManagerView::LoadingRoutine(BaseIsland* baseIsland) {
  _isLoading = true;
  IslandLoadingStartedEvent.Fire(baseIsland != nullptr ? baseIsland->IslandId() : IslandId::None);
  // Either reference is enough to need a clean-up. Waiting for it keeps the old island's objects
  // from overlapping with the new view.
  if (_currentIslandObject.get() != nullptr || _currentIslandView.get() != nullptr) co_yield DestroyRoutine();
  if (baseIsland != nullptr) {
    AudioManager::RequestPlayMusic(MusicScene::Island, baseIsland->IslandSetup().MusicClip);
    // Null if no template fits or the template made nothing, as the old view is gone by now. The
    // change event below then carries null.
    if (BaseIslandView* view = InstantiateIsland(baseIsland)) co_yield view->LoadIslandRoutine();
  } else {
    AudioManager::RemoveRequestMusic(MusicScene::Island);
  }
  IslandChangedEvent.Fire(CurrentIslandView());
  // IsLoading stays true for three more frame ends after the change event, so listeners to that
  // event still see a load in progress.
  for (int i = 0; i < 3; ++i) co_yield engine::WaitForEndOfFrame();
  _isLoading = false;
  _loadingRoutineRunning = false;
}

// The references are cleared before assets are unloaded, and clearing the view also takes its name
// off the bottom screen.
engine::Routine IslandsManagerView::DestroyRoutine() {
  if (engine::GameObject* object = _currentIslandObject.get()) engine::Destroy(object);
  SetCurrentIslandView(nullptr);
  co_yield engine::SceneManager::UnloadUnusedAssets();
}

// The player's own type is tested first, then the event contexts, then visiting. If nothing new is
// made, the result is the view that was current before, which may be null.
BaseIslandView* IslandsManagerView::InstantiateIsland(BaseIsland* baseIsland) {
  if (baseIsland == nullptr) return CurrentIslandView();
  const IslandViewTemplate* chosen = nullptr;
  if (dynamic_cast<Island*>(baseIsland) != nullptr) {
    chosen = &_islandViewPrefab;
  } else if (IsEventIsland(*baseIsland)) {
    chosen = &_eventIslandViewPrefab;
  } else if (baseIsland->GameContext() == GameContext::Visiting) {
    chosen = &_visitingIslandViewPrefab;
  }
  // An island of any other kind has no view of its own: the current one stays.
  if (chosen == nullptr) return CurrentIslandView();
  const IslandViewTemplate& viewTemplate = *chosen;
  if (viewTemplate) {
    BaseIslandView* view = viewTemplate(transform());
    if (view != nullptr) {
      // Must come before SetCurrentIslandView, which asks the view for its island to build the
      // screen name.
      view->Initialize(*baseIsland, _islandViewDependencies);
      SetCurrentIslandView(view);
    }
  }
  return CurrentIslandView();
}

bool IslandsManagerView::IsEventIsland(const BaseIsland& island) {
  return island.GameContext() == GameContext::EventIslandEvent ||
         island.GameContext() == GameContext::LeaderboardEventIslandEvent;
}

// The old screen name is removed first, using the exact string that was registered. A view without
// an island becomes current but leaves the name empty, so nothing is registered for it.
void IslandsManagerView::SetCurrentIslandView(BaseIslandView* islandView) {
  if (!_currentScreenView.empty()) {
    ScreenView::RemoveBottomScreenView(_currentScreenView);
    _currentScreenView.clear();
  }
  _currentIslandView = islandView;
  if (islandView == nullptr) {
    _currentIslandObject = nullptr;
    return;
  }
  _currentIslandObject = islandView->gameObject();
  if (BaseIsland* island = islandView->Island()) {
    // The island model's own type name: Island_IslandA, EventIsland_..., VisitingIsland_...
    _currentScreenView = engine::Format("{0}_{1}", Extensions::FriendlyName(typeid(*island)), ToString(island->IslandId()));
    ScreenView::SetBottomScreenView(_currentScreenView);
  }
}

}  // namespace isle
