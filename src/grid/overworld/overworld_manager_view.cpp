/*
 * Turns island, overworld and visit events into loading runs, one at a time. The handlers choose
 * the effects and call StartLoading, which starts a coroutine unless a run is already going.
 * During a visit's load the later events just change _loadingState, and the coroutine polls it to
 * learn whether the data arrived or the visit was cancelled. The state goes back to None after the
 * fade out, which opens the way for the next run.
 */
#include "src/grid/overworld/overworld_manager_view.h"

#include "engine/core/log.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/core/managers/spinner_manager.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

const char* StateName(OverworldManagerView::LoadingState state) {
  switch (state) {
    case OverworldManagerView::LoadingState::None: return "None";
    case OverworldManagerView::LoadingState::DataLoadingStarted: return "DataLoadingStarted";
    case OverworldManagerView::LoadingState::DataLoadingFinished: return "DataLoadingFinished";
    case OverworldManagerView::LoadingState::DataLoadingCancelled: return "DataLoadingCancelled";
    case OverworldManagerView::LoadingState::ViewLoadingStarted: return "ViewLoadingStarted";
    case OverworldManagerView::LoadingState::ViewLoadingFinished: return "ViewLoadingFinished";
  }
  // Reached for a value outside the enum. Without a default label, compilers can warn when a new
  // state has no case here.
  return "";
}

}  // namespace

void OverworldManagerView::Initialize(OverworldManager& overworldManager, IslandsManagerView& islandsManagerView,
                                      VisitingManager* visitingManager, const GameProfileCache* gameProfileCache) {
  _overworldManager = &overworldManager;
  _islandsManagerView = &islandsManagerView;
  _visitingManager = visitingManager;
  _gameProfileCache = gameProfileCache;
  _overworldChangedHandle = overworldManager.OverworldChangedEvent.Add([this] { OnOverworldChanged(); });
  _islandChangedHandle = overworldManager.IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandChanged(island); });
  if (_visitingManager != nullptr) {
    _visitStartedHandle = _visitingManager->LoadVisitingDataStartedEvent.Add(
        [this](const std::string& userId) { OnLoadVisitingDataStarted(userId); });
    _visitCancelledHandle = _visitingManager->LoadVisitingDataCancelledEvent.Add([this] { OnLoadVisitingDataCancelled(); });
  }
  // The current island may be null; StartLoadingIsland accepts that and picks ScaleDown for the
  // fade out.
  StartLoadingIsland(overworldManager.CurrentIslandsManager().CurrentIsland(), true);
}

bool OverworldManagerView::IsVisiting() const {
  return _overworldManager != nullptr && _overworldManager->IsVisiting();
}

// Clearing the pointers makes a second call skip the removals. The spinner request is popped here
// as well, for a destroy that falls between the routine's push and its own pop.
void OverworldManagerView::OnDestroy() {
  if (_overworldManager != nullptr) {
    _overworldManager->OverworldChangedEvent.Remove(_overworldChangedHandle);
    _overworldManager->IslandChangedEvent.Remove(_islandChangedHandle);
    _overworldManager = nullptr;
  }
  if (_visitingManager != nullptr) {
    _visitingManager->LoadVisitingDataStartedEvent.Remove(_visitStartedHandle);
    _visitingManager->LoadVisitingDataCancelledEvent.Remove(_visitCancelledHandle);
    _visitingManager = nullptr;
  }
  SpinnerManager::PopSpinnerRequest(this);
}

void OverworldManagerView::OnIslandChanged(BaseIsland* baseIsland) { StartLoadingIsland(baseIsland, false); }

void OverworldManagerView::StartLoadingIsland(BaseIsland* baseIsland, bool instantFadeIn) {
  const bool hasIslandView = _islandsManagerView != nullptr && _islandsManagerView->CurrentIslandView() != nullptr;
  LoadingEffects effects;
  // The fade in depends on what is being left: ScaleDown from a shown island, ScaleUp when none is
  // shown. The fade out depends on what is entered, so going from an island to null uses ScaleDown
  // both ways.
  effects.FadeInEffect = instantFadeIn ? FadeEffect::Instant : hasIslandView ? FadeEffect::ScaleDown : FadeEffect::ScaleUp;
  effects.FadeOutEffect = baseIsland != nullptr ? FadeEffect::ScaleUp : FadeEffect::ScaleDown;
  // The way to an event's island and back is flown.
  const BaseIsland* shown = hasIslandView ? _islandsManagerView->CurrentIslandView()->Island() : nullptr;
  const bool toEventIsland = baseIsland != nullptr && IslandEnumExtensions::IsEventIsland(baseIsland->IslandId());
  // The island being left is read from the view, as baseIsland is already the new one.
  const bool fromEventIsland = shown != nullptr && IslandEnumExtensions::IsEventIsland(shown->IslandId());
  effects.TransitionEffect = isle::TransitionEffect::None;
  effects.PlaneType = isle::PlaneType::None;
  if (!instantFadeIn && (toEventIsland || fromEventIsland)) {
    // Arrival wins when both ends are event islands: event to event gives AirplaneIn, event to an
    // ordinary island or to null gives AirplaneOut.
    effects.TransitionEffect = toEventIsland ? isle::TransitionEffect::AirplaneIn : isle::TransitionEffect::AirplaneOut;
    effects.PlaneType = isle::PlaneType::Event;
  }
  StartLoading(false, std::move(effects));
}

void OverworldManagerView::OnLoadVisitingDataStarted(const std::string& userId) {
  LoadingEffects effects;
  const GameProfileData* profile = _gameProfileCache != nullptr ? _gameProfileCache->TryGetProfileData(userId) : nullptr;
  // Without a cache or a known profile LoadingText stays empty, and the trip runs without text.
  if (profile != nullptr) {
    effects.LoadingText =
        Localization::Format(Localization::Key("travelling_to_x"), {Localization::Literal(profile->DisplayName)});
  }
  effects.FadeInEffect = FadeEffect::ScaleDown;
  effects.FadeOutEffect = FadeEffect::ScaleDown;
  const bool hasCurrentIsland =
      _overworldManager != nullptr && _overworldManager->CurrentIslandsManager().CurrentIsland() != nullptr;
  // A cancelled visit uncovers the place the player never left, so this follows the same rule as
  // StartLoadingIsland: ScaleUp onto an island, ScaleDown when there is none.
  effects.CancelledFadeOutEffect = hasCurrentIsland ? FadeEffect::ScaleUp : FadeEffect::ScaleDown;
  effects.TransitionEffect = isle::TransitionEffect::AirplaneIn;
  effects.PlaneType = isle::PlaneType::IslandVisiting;
  // Passing true leaves the routine waiting in DataLoadingStarted until OnOverworldChanged or
  // OnLoadVisitingDataCancelled moves the state on.
  StartLoading(true, std::move(effects));
}

void OverworldManagerView::OnLoadVisitingDataCancelled() {
  // With nothing loading the state must stay None: no routine would be there to reset it, and
  // StartLoading would refuse later requests.
  if (_loadingState != LoadingState::None) _loadingState = LoadingState::DataLoadingCancelled;
}

void OverworldManagerView::OnOverworldChanged() {
  // A visit's routine is already waiting, so the change releases it and the effects chosen at the
  // visit's start stay in use.
  if (_loadingState != LoadingState::None) {
    _loadingState = LoadingState::DataLoadingFinished;
    return;
  }
  // The overworld manager raises IslandChangedEvent right after this event. While the run started
  // here is going, StartLoading drops that second request, so the flight out is kept.
  LoadingEffects effects;
  effects.FadeInEffect = FadeEffect::ScaleDown;
  effects.FadeOutEffect = FadeEffect::ScaleDown;
  effects.TransitionEffect = isle::TransitionEffect::AirplaneOut;
  effects.PlaneType = isle::PlaneType::IslandVisiting;
  StartLoading(false, std::move(effects));
}

void OverworldManagerView::StartLoading(bool willLoadData, LoadingEffects loadEffects) {
  // A request made during a run is dropped, not queued, and its effects go with it.
  if (_loadingState != LoadingState::None) return;
  // The routine's first step runs now, so the state leaves None before this returns.
  _loadingState = willLoadData ? LoadingState::DataLoadingStarted : LoadingState::DataLoadingFinished;
  // The state is set before this call because the first step may already read it when there is no
  // cinematic effect.
  StartCoroutine(LoadingRoutine(willLoadData, std::move(loadEffects)));
}

// A visit goes DataLoadingStarted, DataLoadingFinished, ViewLoadingStarted, ViewLoadingFinished,
// None; a cancelled one goes from DataLoadingStarted through DataLoadingCancelled to None and
// loads no views. Other runs begin at DataLoadingFinished and pass the wait at once. The effects
// are taken by value so that the coroutine owns them across its yields.
engine::Routine OverworldManagerView::LoadingRoutine(bool /*willLoadData*/, LoadingEffects loadEffects) {
  if (CinematicEffect::IsAvailable()) {
    co_yield CinematicEffect::Instance()->FadeInEffectsRoutine(loadEffects.FadeInEffect, loadEffects.TransitionEffect,
                                                               loadEffects.PlaneType, loadEffects.LoadingText);
  }
  // The spinner request covers the data wait and the view loading, not the fades. Data that
  // arrives or a cancel that comes during the fade in is not lost, as the state is read after it.
  SpinnerManager::PushSpinnerRequest(this);
  while (_loadingState == LoadingState::DataLoadingStarted) co_yield nullptr;
  if (_loadingState == LoadingState::DataLoadingFinished) {
    _loadingState = LoadingState::ViewLoadingStarted;
    if (_islandsManagerView != nullptr) {
      _islandsManagerView->StartLoadingCurrentIsland();
      while (_islandsManagerView->IsLoading()) co_yield nullptr;
    }
    if (WorldMapView* worldMap = _worldMapView.get()) {
      worldMap->StartLoadingCurrentWorldMap();
      // The map can be destroyed between two frames of the wait, so the reference is tested again
      // each time before it is used.
      engine::ObjectRef<WorldMapView> worldMapRef = worldMap;
      while (worldMapRef.get() != nullptr && worldMapRef->IsLoading()) co_yield nullptr;
    }
    _loadingState = LoadingState::ViewLoadingFinished;
  }
  // Raised before the fade out begins, and after a cancelled visit too, when no view was reloaded.
  OverworldViewChangedEvent.Fire();
  SpinnerManager::PopSpinnerRequest(this);
  std::optional<FadeEffect> fadeOut;
  if (_loadingState == LoadingState::ViewLoadingFinished) {
    fadeOut = loadEffects.FadeOutEffect;
  } else if (_loadingState == LoadingState::DataLoadingCancelled) {
    // Just the visit's start sets a cancelled effect; a run without one uses its normal fade out.
    fadeOut = loadEffects.CancelledFadeOutEffect.value_or(loadEffects.FadeOutEffect);
  } else {
    engine::Log::ErrorFormat("{0} Invalid Loading State Transition to {1}! - Falling back to {2}", "OverworldManagerView",
                             StateName(_loadingState), StateName(LoadingState::ViewLoadingFinished));
    // The fade out still needs a value here, so that an unexpected state does not leave the screen
    // covered.
    fadeOut = loadEffects.FadeOutEffect;
  }
  if (CinematicEffect::IsAvailable()) co_yield CinematicEffect::Instance()->FadeOutEffectsRoutine(*fadeOut);
  // Comes last so that IsLoading stays true until the screen is uncovered.
  _loadingState = LoadingState::None;
}

}  // namespace isle
