/*
 * Sets up and takes down everything the player sees of the leaderboard event, through the two
 * overrides InitializeEvent and DeinitializeEvent. SetSceneObjects gives the objects and
 * Initialize the services; both must come before an event is set up, because the overrides read
 * them. _hudInstance is set only while the island's display is initialised, and
 * HUDInstanceChangedEvent fires after each setup and teardown. Arriving on the event's own island
 * gives the event the chance to show its board.
 */
#include "src/eventislands/views/leaderboard_event_island_event_view.h"

#include "engine/core/game_object.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/views/event_island_event_button.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/lei_leaderboard_hud_button.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/liveops/leaderboard_event_island_event/leaderboard_event_island_live_ops_event.h"
#include "src/tutorials/model/features/lei_tutorials.h"
#include "src/tutorials/model/tutorial_manager.h"

namespace isle {

void LeaderboardEventIslandEventView::SetSceneObjects(const SceneObjects& objects) {
  _hudButton = objects.hudButton;
  _hud = objects.hud;
  _pointsBar = objects.pointsBar;
  _leaderboardButton = objects.leaderboardButton;
  // The button's region shows it while the event is set up.
  if (HUDRegion* region = objects.hudButton != nullptr ? objects.hudButton->GetComponent<HUDRegion>() : nullptr) {
    region->SetEnabled(false, true);
  }
}

void LeaderboardEventIslandEventView::Initialize(LeaderboardEventIslandEventManager& manager,
                                                 const Dependencies& dependencies) {
  _dependencies = dependencies;
  // The base lets go of the old adapter before the next line destroys it. The new one is kept in
  // _events because the base is given a reference to it.
  GameplayEventView::Deinitialize();
  _events = std::make_unique<LeaderboardEventIslandEvents>(manager);
  GameplayEventView::Initialize(*_events);
}

void LeaderboardEventIslandEventView::InitializeEvent(LeaderboardEventIslandEvent& event) {
  // Before the island's display reads them: the event's currencies take its package's pictures.
  const LeaderboardEventIslandLiveOpsEvent& liveOpsEvent = event.LiveOpsEvent();
  _currencySprites.Initialize(
      liveOpsEvent.AssetRequester(), liveOpsEvent.ContentAssetKey().value_or(""), liveOpsEvent.StartDateTime(),
      liveOpsEvent.EndTime(),
      {{CurrencyType::LeaderboardEventIsland_Crane, LeaderboardEventIslandEventAssets::CraneCurrencyKey, true},
       {CurrencyType::LeaderboardEventIsland_Cash, LeaderboardEventIslandEventAssets::CashCurrencyKey, true},
       {CurrencyType::LeaderboardEventIsland_Points, LeaderboardEventIslandEventAssets::PointsCurrencyKey, true}});
  // The town's button needs none of the services, so it is wired even when the island's display
  // cannot be.
  if (HUDButton* button = _hudButton.get()) {
    _clickedHandle = WireEventIslandButton(*button, event, EventIslandOpener::IslandOf(event));
  }
  EventIslandHUDView* hud = _hud.get();
  // The display takes these four by reference, so if one is missing it is left out together with
  // the points bar and the board's button, and _hudInstance stays null.
  if (hud != nullptr && _dependencies.balance != nullptr && _dependencies.popupManager != nullptr &&
      _dependencies.islandsManager != nullptr && _dependencies.hudController != nullptr) {
    hud->Initialize(event, *_dependencies.balance, *_dependencies.popupManager, *_dependencies.islandsManager,
                    *_dependencies.hudController, _dependencies.featureFlags, _dependencies.townServices);
    if (HUDCurrencyBar* points = _pointsBar.get()) points->Initialize(*_dependencies.balance, *_dependencies.popupManager);
    if (LEILeaderboardHUDButton* board = _leaderboardButton.get()) board->Initialize(event);
    _hudInstance = hud;
  }
  if (IslandsManager* islands = _dependencies.islandsManager) {
    // The handler captures this view, so DeinitializeEvent has to remove it before the view goes.
    _islandChangedHandle = islands->IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandChanged(island); });
  }
  // Fires even when the display was left out, so a handler must expect null from HUDInstance().
  HUDInstanceChangedEvent.Fire();
}

void LeaderboardEventIslandEventView::DeinitializeEvent() {
  if (HUDButton* button = _hudButton.get()) UnwireEventIslandButton(*button, _clickedHandle);
  _clickedHandle = 0;
  if (_dependencies.islandsManager != nullptr && _islandChangedHandle != 0) {
    _dependencies.islandsManager->IslandChangedEvent.Remove(_islandChangedHandle);
  }
  // Zero stands for no handler, so a second teardown skips the removal above.
  _islandChangedHandle = 0;
  if (LEILeaderboardHUDButton* board = _leaderboardButton.get()) board->Deinitialize();
  if (HUDCurrencyBar* points = _pointsBar.get()) points->Deinitialize();
  // Goes by _hud and not by _hudInstance: the display is also hidden when it was never set up.
  if (EventIslandHUDView* hud = _hud.get()) {
    hud->Deinitialize();
    hud->gameObject()->SetActive(false);
  }
  _hudInstance = nullptr;
  _currencySprites.Deinitialize();
  // Comes after _hudInstance is cleared, so a handler that asks for the display already gets null.
  HUDInstanceChangedEvent.Fire();
}

void LeaderboardEventIslandEventView::OnIslandChanged(BaseIsland* island) {
  LeaderboardEventIslandEvent* event = TrackedEvent();
  const EventIsland* own = event != nullptr ? EventIslandOpener::IslandOf(*event) : nullptr;
  // The null test has to stand first: with no event, a null island would otherwise compare equal
  // to the null own, and the next line would use a null event.
  if (own == nullptr || island != static_cast<const BaseIsland*>(own)) return;
  event->TryAutoShowLeaderboardPopup(IsIntroFinished());
}

// The introduction runs once per event, so it is finished when it was played through (or quit)
// for this event; a game without it holds nothing back.
bool LeaderboardEventIslandEventView::IsIntroFinished() const {
  const TutorialManager* tutorials = _dependencies.tutorialManager;
  // No tutorial manager, no such tutorial and a tutorial of another class all end as null, which
  // counts as finished below.
  const auto* intro = tutorials != nullptr ? dynamic_cast<const LEIIntroTutorial*>(tutorials->FindTutorial(TutorialType::LEI_Intro))
                                           : nullptr;
  return intro == nullptr || intro->IsFinishedForCurrentEvent();
}

}  // namespace isle
