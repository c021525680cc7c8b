/*
 * Drives two step-by-step tutorials, one about the portal on IslandA and one about IslandB. Begin
 * sets the first step, and dismissed texts, popups and island changes then move CurrentState
 * along. The portal tutorial shares one cached pointer, which its hard start check fills and its
 * soft check and building filter read. The island tutorial asks the islands manager afresh
 * instead, and its soft check waits until the portal tutorial is finished.
 */
#include "src/tutorials/model/features/island_unlock_tutorials.h"

#include "src/buildings/kinds/portal_building.h"
#include "src/grid/islands_manager/island_collection.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/popups/island_popup/island_popup_request.h"

namespace isle {

namespace {

bool IsIslandPopupRequest(const PopupManager::RequestPtr& request) {
  return dynamic_cast<const IslandPopupRequest*>(request.get()) != nullptr;
}

}  // namespace

// ---- the portal's introduction

PortalBuildingTutorial::PortalBuildingTutorial(const TutorialManager::GetTutorialStorage& storage,
                                               TutorialManager& manager, const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::PortalBuilding,
           *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::PortalBuilding), manager, dependencies) {}

// Refreshes _portalBuilding as a side effect, which is why that field is mutable. Off IslandA, or
// with no island open, the pointer is cleared, so no portal from an earlier visit stays behind.
bool PortalBuildingTutorial::FindPortalBuilding() const {
  Island* island = CurrentIsland();
  if (island == nullptr || island->IslandId() != RequiredIslandId) {
    _portalBuilding = nullptr;
    return false;
  }
  // Looked up each time: the island's special buildings are few, and a held one could have gone.
  _portalBuilding = island->GridObjectCollection().FindSpecialBuilding<isle::PortalBuilding>(
      [](const isle::PortalBuilding& portal) { return portal.IsMainBuilding(); });
  return _portalBuilding != nullptr;
}

bool PortalBuildingTutorial::IsIslandPopupRequested() const {
  const PopupManager* popups = Dependencies().PopupManager;
  return popups != nullptr && popups->IsPopupRequested<IslandPopupRequest>();
}

// The lookup has to happen here: HasMetSoftStartRequirements and CanInteractWithBuilding only read
// the pointer it leaves.
bool PortalBuildingTutorial::HasMetHardStartRequirements() const {
  return Base::HasMetHardStartRequirements() && FindPortalBuilding();
}

bool PortalBuildingTutorial::HasMetSoftStartRequirements() const {
  if (!Base::HasMetSoftStartRequirements()) return false;
  // A dialog already requested is enough, even if the portal's expansion is still locked, because
  // Begin then opens with a text and needs no tap on the portal.
  if (IsIslandPopupRequested()) return true;
  const isle::PortalBuilding* portal = PortalBuilding();
  return portal != nullptr && portal->IsOnUnlockedExpansion();
}

void PortalBuildingTutorial::Begin() {
  // Read before Base::Begin, so the first step reflects the popups as they stood before the base
  // class started.
  const bool popupRequested = IsIslandPopupRequested();
  Base::Begin();
  if (IsRunning()) SetCurrentState(popupRequested ? TutorialState::PopupAlreadyOpen : TutorialState::OpenPopup);
}

void PortalBuildingTutorial::TextDismissed() {
  switch (CurrentState()) {
    case TutorialState::ShowYouLaterText: Finish(); break;
    case TutorialState::PopupAlreadyOpen:
    case TutorialState::UnlocksAnotherIsland:
    case TutorialState::DifferentSurfacesText:
    case TutorialState::RequirementsText:
      // Steps on by number, so these enumerators must stay consecutive: PopupAlreadyOpen, 2,
      // becomes UnlocksAnotherIsland, 3, and RequirementsText, 5, becomes ShowYouLaterText, 6,
      // whose dismissal finishes.
      SetCurrentState(static_cast<TutorialState>(static_cast<std::int32_t>(CurrentState()) + 1));
      break;
    default: SetCurrentState(CurrentState()); break;
  }
}

// Compares identity, not kind, so a portal other than the cached one is refused; with none cached,
// every building is.
bool PortalBuildingTutorial::CanInteractWithBuilding(IGridObject& gridObject) {
  return _portalBuilding != nullptr && static_cast<IGridObject*>(_portalBuilding) == &gridObject;
}

void PortalBuildingTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  Base::OnPopupOpened(request);
  if (IsIslandPopupRequest(request)) SetCurrentState(TutorialState::UnlocksAnotherIsland);
}

void PortalBuildingTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  Base::OnPopupClosed(request, instant);
  if (IsIslandPopupRequest(request)) SetCurrentState(TutorialState::OpenPopup);
}

// ---- the new island's introduction

NewIslandTutorial::NewIslandTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                     const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::NewIsland, *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::NewIsland),
           manager, dependencies) {}

bool NewIslandTutorial::IsOldIslandUnlocked() const {
  const IslandsManager* islands = Dependencies().IslandsManager;
  return islands != nullptr && islands->IsUnlocked(OldIslandId);
}

bool NewIslandTutorial::IsNewIslandUnlocked() const {
  const IslandsManager* islands = Dependencies().IslandsManager;
  return islands != nullptr && islands->IsUnlocked(NewIslandId);
}

bool NewIslandTutorial::IsPortalBuildingTutorialFinished() const {
  return Manager().IsTutorialFinished(TutorialType::PortalBuilding);
}

// Without an islands manager or a known IslandB this gives false, so missing data does not skip
// the tutorial.
bool NewIslandTutorial::ShouldBeSkipped() const {
  const IslandsManager* islands = Dependencies().IslandsManager;
  const BaseIsland* island = islands != nullptr ? islands->IslandCollection().GetBaseIsland(NewIslandId) : nullptr;
  return island != nullptr && island->HasBeenOpened();
}

bool NewIslandTutorial::HasMetHardStartRequirements() const {
  return Base::HasMetHardStartRequirements() && IsOldIslandUnlocked() && IsNewIslandUnlocked();
}

bool NewIslandTutorial::HasMetSoftStartRequirements() const {
  return Base::HasMetSoftStartRequirements() && IsPortalBuildingTutorialFinished();
}

bool NewIslandTutorial::CanBeActiveOnIsland(Island* island) const {
  // Null is accepted before the base class is asked, since the OpenIsland step takes place with no
  // island open.
  if (island == nullptr) return true;
  if (island->IslandId() != OldIslandId && island->IslandId() != NewIslandId) return false;
  return Base::CanBeActiveOnIsland(island);
}

void NewIslandTutorial::Begin() {
  Base::Begin();
  if (IsRunning()) SetCurrentState(TutorialState::UnlockedIslandText);
}

void NewIslandTutorial::TextDismissed() {
  switch (CurrentState()) {
    case TutorialState::UnlockedIslandText: SetCurrentState(TutorialState::ShowYouText); break;
    case TutorialState::ShowYouText: {
      const IslandsManager* islands = Dependencies().IslandsManager;
      // With no current island the player is already on the world map, so the step goes from
      // ShowYouText, 2, to OpenIsland, 4, leaving out OpenWorldMap.
      const bool onIsland = islands != nullptr && islands->CurrentIsland() != nullptr;
      SetCurrentState(onIsland ? TutorialState::OpenWorldMap : TutorialState::OpenIsland);
      break;
    }
    case TutorialState::BeatifulText: SetCurrentState(TutorialState::RememberWorldMapText); break;
    case TutorialState::RememberWorldMapText: Finish(); break;
    default: SetCurrentState(CurrentState()); break;
  }
}

void NewIslandTutorial::OnIslandOpened(Island& island) {
  SetCurrentState(island.IslandId() == NewIslandId ? TutorialState::BeatifulText : TutorialState::OpenWorldMap);
}

void NewIslandTutorial::OnIslandClosed(Island& island) {
  // Closed as the tutorial ends: no step to take.
  if (!IsRunning()) return;
  // Leaving IslandB during the last text counts as dismissing it. Leaving during BeatifulText, 5,
  // goes back to OpenIsland, 4, and opening IslandB again returns to 5.
  if (island.IslandId() == NewIslandId && CurrentState() == TutorialState::RememberWorldMapText) {
    Finish();
  } else {
    SetCurrentState(TutorialState::OpenIsland);
  }
}

}  // namespace isle
