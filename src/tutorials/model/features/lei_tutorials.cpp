/*
 * Runs two tutorials for the leaderboard event's island: a long introduction and a short one on
 * currency conversion. For each, the hard start check takes a snapshot of the island into
 * _cachedTutorialData, and Begin reuses it, or takes it if absent, and stops when there is nothing
 * to show. From then on, dismissed texts and popups opening or closing move CurrentState, mostly
 * guarded by the step that expects them. The building filters and popup checks compare against the
 * snapshot's pointers, so they accept just the building that was picked at the start.
 */
#include "src/tutorials/model/features/lei_tutorials.h"

#include "src/core/localizations/localization_cache.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/eventislands/event_island_event_base.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/tutorials/model/tutorial_dependencies.h"
#include "src/tutorials/model/tutorial_properties.h"

namespace isle {

namespace {

// The null test on the island comes first, so an event that has no island does not match a null
// island.
bool IsTheEventsIsland(const LeaderboardEventIslandEvent* event, const EventIsland* island) {
  return island != nullptr && event != nullptr && EventIslandOpener::IslandOf(*event) == island;
}

// Gives null for an empty request as well as for a popup of another kind, so callers need a single
// null check.
EventIslandBuilding* BuildingOfRequest(const PopupManager::RequestPtr& request) {
  const auto* popup = dynamic_cast<const EventIslandBuildingPopupRequest*>(request.get());
  return popup != nullptr ? popup->Building() : nullptr;
}

}  // namespace

ExpansionBlockBase* CachedLEIIntroTutorialData::TryGetFirstExpansion(const LeaderboardEventIslandEvent& event) {
  EventIsland* island = EventIslandOpener::IslandOf(event);
  const auto* expansions = island != nullptr ? dynamic_cast<const ExpansionManagerBase*>(&island->ExpansionManager())
                                             : nullptr;
  if (expansions == nullptr) return nullptr;
  for (ExpansionBlockBase* block : expansions->AllExpansionBlocks()) {
    // The first match in the manager's own order wins. The flag comes from the island's setup, so
    // blocks the player unlocked later do not count.
    if (block != nullptr && block->IslandSetupExpansion().InitiallyUnlocked) return block;
  }
  return nullptr;
}

std::optional<CachedLEIIntroTutorialData> CachedLEIIntroTutorialData::TryCacheTutorialData(
    const LeaderboardEventIslandEvent* event) {
  if (event == nullptr) return std::nullopt;
  EventIsland* island = EventIslandOpener::IslandOf(*event);
  ExpansionBlockBase* first = TryGetFirstExpansion(*event);
  // The island and the starting block are required, while the locked building is optional: without
  // one the introduction still runs and AfterInvest leaves out its steps.
  if (island == nullptr || first == nullptr) return std::nullopt;
  EventIslandBuilding* locked = nullptr;
  for (EventIslandBuilding* building : island->Buildings()) {
    if (building != nullptr && building->IsExpansionLocked()) {
      locked = building;
      break;
    }
  }
  // The title and the days left are fixed at this moment and do not follow the event while the
  // tutorial runs. An event without a title gets the cache's unknown text.
  return CachedLEIIntroTutorialData{.Island = island,
                                    .EventName = event->LocalizedTitle().value_or(LocalizationCache::Unknown()),
                                    .TimeLeftInDays = event->GetTimeLeftInDays(),
                                    .LockedBuilding = locked,
                                    .FirstExpansionBlock = first};
}

std::optional<CachedLEICurrencyConversionTutorialData> CachedLEICurrencyConversionTutorialData::TryCacheTutorialData(
    const LeaderboardEventIslandEvent* event) {
  EventIsland* island = event != nullptr ? EventIslandOpener::IslandOf(*event) : nullptr;
  if (island == nullptr) return std::nullopt;
  for (EventIslandBuilding* building : island->Buildings()) {
    auto* converting = dynamic_cast<ICurrencyConversionBuilding*>(building);
    // The null test on converting also covers a null building, because dynamic_cast of null yields
    // null; it must stay ahead of the calls on building.
    if (converting == nullptr || building->State() != BuildingState::Normal || !building->HasRoad()) continue;
    const CurrencyConverter* converter = converting->CurrencyConverter();
    // Both conditions matter: a converter may be free to start while the wallet cannot pay, and
    // the tutorial would then lead to a conversion the player cannot make.
    if (converter == nullptr || !converter->CanStartConversion() ||
        !converter->CanAffordConversionToCurrency(CurrencyType::LeaderboardEventIsland_Points)) {
      continue;
    }
    return CachedLEICurrencyConversionTutorialData{.Island = island, .CurrencyConversionBuilding = converting};
  }
  return std::nullopt;
}

// The properties entry for this tutorial type is dereferenced while the base is being built, so it
// must exist before construction.
LEIIntroTutorial::LEIIntroTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                                   const TutorialDependencies& dependencies)
    : EventTutorial(storage, TutorialType::LEI_Intro, *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::LEI_Intro),
                    manager, dependencies, dependencies.LeaderboardEventIslandEventManager) {}

bool LEIIntroTutorial::IsFinishedForCurrentEvent() const {
  // A disabled tutorial counts as finished, so whoever waits for it is not held up. With no event
  // running the answer is false, and an empty stored identifier does not match either.
  if (!IsEnabled()) return true;
  const LeaderboardEventIslandEvent* event = CurrentEvent();
  return event != nullptr && !LastShownIdentifier().empty() && LastShownIdentifier() == event->UniqueIdentifier();
}

bool LEIIntroTutorial::CanBeActiveOnIsland(EventIsland* island) const { return IsTheEventsIsland(CurrentEvent(), island); }

bool LEIIntroTutorial::HasMetHardStartRequirements() const {
  if (!EventTutorial::HasMetHardStartRequirements()) return false;
  // Taken anew on each check that gets past the base class, so an earlier snapshot is replaced, or
  // cleared when the island no longer qualifies.
  _cachedTutorialData = CachedLEIIntroTutorialData::TryCacheTutorialData(CurrentEvent());
  return _cachedTutorialData.has_value();
}

void LEIIntroTutorial::Begin() {
  EventTutorial::Begin();
  if (!IsRunning()) return;
  // Covers a start that did not come through the hard check; a snapshot already taken there is
  // kept as it is.
  if (!_cachedTutorialData) _cachedTutorialData = CachedLEIIntroTutorialData::TryCacheTutorialData(CurrentEvent());
  if (!_cachedTutorialData) {
    Stop();
    return;
  }
  SetCurrentState(TutorialState::WelcomeText);
}

// Buildings respond in the OpenLockedBuilding step alone, and then just the cached one; in the
// other steps every building is refused.
bool LEIIntroTutorial::CanInteractWithBuilding(IGridObject& gridObject) {
  if (!IsRunning() || CurrentState() != TutorialState::OpenLockedBuilding || !_cachedTutorialData) return false;
  const EventIslandBuilding* locked = _cachedTutorialData->LockedBuilding;
  return locked != nullptr && dynamic_cast<const EventIslandBuilding*>(&gridObject) == locked;
}

LEIIntroTutorial::TutorialState LEIIntroTutorial::AfterInvest() const {
  // With a locked building InvestText, 8, leads to 9; without one it leads to OpenLeaderboard, 11,
  // so steps 9 and 10 are left out.
  return _cachedTutorialData && _cachedTutorialData->LockedBuilding != nullptr ? TutorialState::OpenLockedBuilding
                                                                                : TutorialState::OpenLeaderboard;
}

bool LEIIntroTutorial::IsLockedBuildingRequest(const PopupManager::RequestPtr& request) const {
  const EventIslandBuilding* building = BuildingOfRequest(request);
  // The null test on building is needed because LockedBuilding may be null too, and two nulls
  // would otherwise count as a match.
  return building != nullptr && _cachedTutorialData && building == _cachedTutorialData->LockedBuilding;
}

void LEIIntroTutorial::TextDismissed() {
  using S = TutorialState;
  // Kept in a copy because the switch changes the current step, while the popup decision below
  // depends on the text that was dismissed.
  const S state = CurrentState();
  // Handled ahead of the switch so that no further step is set once the tutorial has finished.
  if (state == S::GoodLuckText) {
    Finish();
    return;
  }
  switch (state) {
    case S::WelcomeText: SetCurrentState(S::GoalText); break;
    case S::GoalText: SetCurrentState(S::TemporaryIslandText); break;
    case S::TemporaryIslandText: SetCurrentState(S::StartFromScratchText); break;
    case S::StartFromScratchText: SetCurrentState(S::XpLevelText); break;
    case S::XpLevelText: SetCurrentState(S::SupplyBuildings); break;
    case S::SupplyBuildings: SetCurrentState(S::OpenWarehouse); break;
    case S::InvestText: SetCurrentState(AfterInvest()); break;
    case S::ActivateBuilding: SetCurrentState(S::OpenLeaderboard); break;
    case S::CurrentRankText: SetCurrentState(S::ShowLeaderboardInfo); break;
    case S::LeaderboardRewardsText: SetCurrentState(S::MoveToStartExpansion); break;
    default: SetCurrentState(state); break;
  }
  // The state has moved on first, so the popups closing here do not step it back.
  if ((state == S::InvestText || state == S::ActivateBuilding || state == S::LeaderboardRewardsText) &&
      Dependencies().PopupManager != nullptr) {
    Dependencies().PopupManager->CloseAllPopups(false);
  }
}

void LEIIntroTutorial::CameraMovedToStartExpansion() {
  // The step check makes a late or repeated camera report harmless: after the first one the step
  // is GoodLuckText and nothing changes.
  if (IsRunning() && CurrentState() == TutorialState::MoveToStartExpansion) SetCurrentState(TutorialState::GoodLuckText);
}

// A popup advances the tutorial just from the step that asked for it. A warehouse opened during
// XpLevelText, 5, leaves the step at 5, while at OpenWarehouse, 7, it leads to InvestText, 8.
void LEIIntroTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  EventTutorial::OnPopupOpened(request);
  using S = TutorialState;
  const S state = CurrentState();
  if (dynamic_cast<const EventIslandBuildingWarehousePopupRequest*>(request.get()) != nullptr) {
    if (state == S::OpenWarehouse) SetCurrentState(S::InvestText);
  } else if (IsLockedBuildingRequest(request)) {
    if (state == S::OpenLockedBuilding) SetCurrentState(S::ActivateBuilding);
  } else if (dynamic_cast<const LEILeaderboardPopupRequest*>(request.get()) != nullptr) {
    if (state == S::OpenLeaderboard) SetCurrentState(S::CurrentRankText);
  } else if (dynamic_cast<const LEILeaderboardInfoPopupRequest*>(request.get()) != nullptr) {
    if (state == S::ShowLeaderboardInfo) SetCurrentState(S::LeaderboardRewardsText);
  }
}

void LEIIntroTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  EventTutorial::OnPopupClosed(request, instant);
  using S = TutorialState;
  const S state = CurrentState();
  if (dynamic_cast<const EventIslandBuildingWarehousePopupRequest*>(request.get()) != nullptr) {
    // Closing the warehouse or the locked building's popup goes forward, just as dismissing its
    // text does, because the player has already seen it.
    if (state == S::InvestText) SetCurrentState(AfterInvest());
  } else if (IsLockedBuildingRequest(request)) {
    if (state == S::ActivateBuilding) SetCurrentState(S::OpenLeaderboard);
  } else if (dynamic_cast<const LEILeaderboardPopupRequest*>(request.get()) != nullptr) {
    // The board's popups go back instead, since their texts need them open. If both close during
    // LeaderboardRewardsText, 14, the order does not matter: info first gives 13 and then 11,
    // board first gives 11, which the info popup leaves alone.
    if (state == S::CurrentRankText || state == S::ShowLeaderboardInfo || state == S::LeaderboardRewardsText) {
      SetCurrentState(S::OpenLeaderboard);
    }
  } else if (dynamic_cast<const LEILeaderboardInfoPopupRequest*>(request.get()) != nullptr) {
    if (state == S::LeaderboardRewardsText) SetCurrentState(S::ShowLeaderboardInfo);
  }
}

LEICurrencyConversionTutorial::LEICurrencyConversionTutorial(const TutorialManager::GetTutorialStorage& storage,
                                                             TutorialManager& manager,
                                                             const TutorialDependencies& dependencies)
    : EventTutorial(storage, TutorialType::LEI_CurrencyConversion,
                    *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::LEI_CurrencyConversion), manager,
                    dependencies, dependencies.LeaderboardEventIslandEventManager) {}

bool LEICurrencyConversionTutorial::CanBeActiveOnIsland(EventIsland* island) const {
  return IsTheEventsIsland(CurrentEvent(), island);
}

bool LEICurrencyConversionTutorial::HasMetHardStartRequirements() const {
  if (!EventTutorial::HasMetHardStartRequirements()) return false;
  _cachedTutorialData = CachedLEICurrencyConversionTutorialData::TryCacheTutorialData(CurrentEvent());
  return _cachedTutorialData.has_value();
}

void LEICurrencyConversionTutorial::Begin() {
  EventTutorial::Begin();
  if (!IsRunning()) return;
  if (!_cachedTutorialData) {
    _cachedTutorialData = CachedLEICurrencyConversionTutorialData::TryCacheTutorialData(CurrentEvent());
  }
  // Reached when no building qualifies any more or the event is gone; stopping here keeps
  // OpenBuilding from pointing at nothing.
  if (!_cachedTutorialData) {
    Stop();
    return;
  }
  SetCurrentState(TutorialState::OpenBuilding);
}

bool LEICurrencyConversionTutorial::CanInteractWithBuilding(IGridObject& gridObject) {
  if (!IsRunning() || CurrentState() != TutorialState::OpenBuilding || !_cachedTutorialData) return false;
  // An object that cannot convert casts to null, which does not match because a snapshot is only
  // made with a converting building in it.
  return dynamic_cast<ICurrencyConversionBuilding*>(&gridObject) == _cachedTutorialData->CurrencyConversionBuilding;
}

bool LEICurrencyConversionTutorial::IsCachedBuildingRequest(const PopupManager::RequestPtr& request) const {
  EventIslandBuilding* building = BuildingOfRequest(request);
  return building != nullptr && _cachedTutorialData &&
         dynamic_cast<ICurrencyConversionBuilding*>(building) == _cachedTutorialData->CurrencyConversionBuilding;
}

void LEICurrencyConversionTutorial::TextDismissed() {
  // OpenBuilding has no text to dismiss its way past: it waits for the building's popup, so a call
  // during that step is ignored.
  if (CurrentState() == TutorialState::ShowConversion) Finish();
}

void LEICurrencyConversionTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  EventTutorial::OnPopupOpened(request);
  // Only the step that asked for the building: a popup opened earlier or again changes nothing.
  if (IsCachedBuildingRequest(request) && CurrentState() == TutorialState::OpenBuilding) {
    SetCurrentState(TutorialState::ShowConversion);
  }
}

void LEICurrencyConversionTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  EventTutorial::OnPopupClosed(request, instant);
  // Closing the popup ends the tutorial as the button does. The running check keeps a popup that
  // closes after the end from finishing it twice.
  if (IsRunning() && IsCachedBuildingRequest(request) && CurrentState() == TutorialState::ShowConversion) Finish();
}

}  // namespace isle
