#include "src/backend/visiting/views/visiting_manager_view.h"

#include "engine/core/game_object.h"
#include "src/backend/visiting/islands/visiting_overworld.h"
#include "src/backend/visiting/visiting_manager.h"

namespace isle {

void VisitingManagerView::Initialize(VisitingManager& visitingManager, const Dependencies& dependencies) {
  Deinitialize();
  _visitingManager = &visitingManager;
  _dependencies = dependencies;
  _visitingChangedHandle = visitingManager.VisitingPlayerChangedEvent.Add([this] { OnVisitingPlayerChanged(); });
  OnVisitingPlayerChanged();
}

void VisitingManagerView::Deinitialize() {
  if (_visitingManager == nullptr) return;
  _visitingManager->VisitingPlayerChangedEvent.Remove(_visitingChangedHandle);
  RemoveHUD();
  _visitingManager = nullptr;
}

void VisitingManagerView::OnVisitingPlayerChanged() {
  const VisitingPlayer* player = _visitingManager != nullptr ? _visitingManager->TryGetVisitingPlayer() : nullptr;
  // A visit that replaces another gets a display of its own: the old one shows a player and islands
  // that are gone.
  if (player != _hudPlayer) RemoveHUD();
  if (player == nullptr || _hudInstance.get() != nullptr || !_hudTemplate || _canvasRoot == nullptr) return;
  IslandVisitingHUDView* hud = _hudTemplate(*_canvasRoot);
  if (hud == nullptr) return;
  _hudInstance = hud;
  _hudPlayer = player;
  hud->Initialize(*_visitingManager, *player,
                  {.hudController = _dependencies.hudController,
                   .worldMapView = _dependencies.worldMapView,
                   .videoButtonManager = _dependencies.videoButtonManager,
                   .visitedIslandsManager = _dependencies.visitingOverworld != nullptr
                                                ? _dependencies.visitingOverworld->VisitedIslandsManager()
                                                : nullptr});
}

void VisitingManagerView::RemoveHUD() {
  IslandVisitingHUDView* hud = _hudInstance.get();
  _hudPlayer = nullptr;
  if (hud == nullptr) return;
  // Let go of the visit's models now; the objects go at the end of the frame.
  hud->Deinitialize();
  hud->gameObject()->SetActive(false);
  engine::Destroy(hud->gameObject());
  _hudInstance = nullptr;
}

}  // namespace isle
