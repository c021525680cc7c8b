/*
 * Collects what the event island tour needs (its blocks, chests, event name and time left), then
 * walks the player through it. The start check caches this data and Begin refuses to run without
 * it. Texts advance by dismissal, while the warehouse and the camera move advance through their
 * own callbacks. As closing the warehouse popup can change the state from within TextDismissed,
 * that method compares the state it began with and the current one.
 */
#include "src/tutorials/model/features/event_island_classic_profit_tutorial.h"

#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/core/localizations/localization_cache.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/tutorials/model/tutorial_properties.h"

namespace isle {

std::optional<CachedEventIslandTutorialData::ExpansionTutorialData>
CachedEventIslandTutorialData::ExpansionTutorialData::TryCollectExpansionData(const EventIsland& island) {
  // Blocks can be looked up only through ExpansionManagerBase; an island with another manager gets
  // no tutorial data.
  const auto* expansions = dynamic_cast<const ExpansionManagerBase*>(&island.ExpansionManager());
  if (expansions == nullptr) return std::nullopt;
  ExpansionTutorialData data;
  // The setup lists an island's blocks in the order its designer meant them to be opened.
  for (const IslandSetupExpansion& expansion : island.IslandSetup().Expansions) {
    ExpansionBlockBase* block = expansions->GetBlock(expansion.Index.x, expansion.Index.y);
    if (block == nullptr) continue;
    // Keeps the first initially unlocked block in setup order; later ones do not replace it.
    if (data.FirstExpansionBlock == nullptr && block->IslandSetupExpansion().InitiallyUnlocked) {
      data.FirstExpansionBlock = block;
    }
    ExpansionChest* chest = block->Chest();
    // Tested after the starting block is recorded, so that block needs no chest to be found.
    if (chest == nullptr) continue;
    const ExpansionChestType type = chest->ExpansionChestProperties().ExpansionChestType();
    if (type == ExpansionChestType::EarlyReward || type == ExpansionChestType::MidReward) {
      // Early and mid rewards share one list, and the areas are pushed in step with it, so index i
      // in both vectors means the same chest.
      data.EarlyRewardExpansionChests.push_back(chest);
      data.EarlyRewardChestAreas.push_back(chest->Area());
    } else if (type == ExpansionChestType::EndReward) {
      data.LastRewardExpansionChest = chest;
      data.LastRewardChestArea = chest->Area();
      data.LastExpansionBlock = block;
      // The first end reward closes the search. With chests listed as early, mid, end, early, the
      // list holds two chests and the fourth is not collected.
      break;
    }
  }
  // The tour visits the start, the reward chests and the final reward, so data lacking any of them
  // is rejected as a whole.
  if (data.FirstExpansionBlock == nullptr || data.LastExpansionBlock == nullptr ||
      data.EarlyRewardExpansionChests.empty()) {
    return std::nullopt;
  }
  return data;
}

std::optional<CachedEventIslandTutorialData> CachedEventIslandTutorialData::TryCacheTutorialData(
    const EventIslandEvent* event) {
  if (event == nullptr) return std::nullopt;
  EventIsland* island = EventIslandOpener::IslandOf(*event);
  if (island == nullptr) return std::nullopt;
  std::optional<ExpansionTutorialData> expansions = ExpansionTutorialData::TryCollectExpansionData(*island);
  if (!expansions) return std::nullopt;
  // Title and days left are read at this moment; the days do not count down while the cached data
  // is kept. An event without a title gets the Unknown text.
  return CachedEventIslandTutorialData{.Island = island,
                                       .EventName = event->LocalizedTitle().value_or(LocalizationCache::Unknown()),
                                       .TimeLeftInDays = event->GetTimeLeftInDays(),
                                       .ExpansionData = std::move(*expansions)};
}

EventIslandEventClassicProfitTutorial::EventIslandEventClassicProfitTutorial(
    const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager, const TutorialDependencies& dependencies)
    : EventTutorial(storage, TutorialType::EventIslandClassicProfit,
                    *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::EventIslandClassicProfit), manager,
                    dependencies, dependencies.EventIslandEventManager) {}

bool EventIslandEventClassicProfitTutorial::CanBeActiveOnIsland(EventIsland* island) const {
  const EventIslandEvent* event = CurrentEvent();
  // Only the very island object belonging to the current event qualifies, not any event island.
  return island != nullptr && event != nullptr && EventIslandOpener::IslandOf(*event) == island;
}

bool EventIslandEventClassicProfitTutorial::HasMetHardStartRequirements() const {
  if (!EventTutorial::HasMetHardStartRequirements()) return false;
  // Rebuilt on each check that passes the base requirements, so data from an earlier event is
  // replaced, or cleared when collecting fails.
  _cachedTutorialData = CachedEventIslandTutorialData::TryCacheTutorialData(CurrentEvent());
  return _cachedTutorialData.has_value();
}

void EventIslandEventClassicProfitTutorial::Begin() {
  EventTutorial::Begin();
  if (!IsRunning()) return;
  // Covers a start for which the check left no data; otherwise the cached data is used as it is.
  if (!_cachedTutorialData) _cachedTutorialData = CachedEventIslandTutorialData::TryCacheTutorialData(CurrentEvent());
  if (!_cachedTutorialData) {
    // The base has already begun by now, so the tutorial has to be stopped rather than just left
    // without a first state.
    Stop();
    return;
  }
  SetCurrentState(TutorialState::WelcomeText);
}

void EventIslandEventClassicProfitTutorial::TextDismissed() {
  using S = TutorialState;
  // Taken before the popup is closed below, so the switch acts on the text the player actually
  // dismissed.
  const S state = CurrentState();
  if (state == S::GoodLuckText) {
    Finish();
    return;
  }
  if (state == S::InvestText && Dependencies().PopupManager != nullptr) {
    PopupManager& popups = *Dependencies().PopupManager;
    if (popups.IsPopupRequested<EventIslandBuildingWarehousePopupRequest>()) {
      // Closing can reach OnPopupClosed, which moves InvestText to AvailableRewards. The switch
      // still sees InvestText in its copy, finds the current state changed and does not set
      // AvailableRewards a second time.
      popups.CloseOpenPopupsOfType<EventIslandBuildingWarehousePopupRequest>(false);
    }
  }
  switch (state) {
    case S::WelcomeText: SetCurrentState(S::ShowExpansions); break;
    case S::ShowExpansions: SetCurrentState(S::SoundEasyText); break;
    case S::SoundEasyText: SetCurrentState(S::TemporaryIslandText); break;
    case S::TemporaryIslandText: SetCurrentState(S::StartFromScratchText); break;
    case S::StartFromScratchText: SetCurrentState(S::XpLevelText); break;
    case S::XpLevelText: SetCurrentState(S::SupplyBuildings); break;
    case S::SupplyBuildings: SetCurrentState(S::WarehouseText); break;
    // Closing the warehouse above may already have moved on.
    case S::InvestText:
      if (CurrentState() == S::InvestText) SetCurrentState(S::AvailableRewards);
      break;
    case S::AvailableRewards: SetCurrentState(S::FinalReward); break;
    case S::FinalReward: SetCurrentState(S::UnlockBeforeEndText); break;
    case S::UnlockBeforeEndText: SetCurrentState(S::MoveToStartExpansion); break;
    // WarehouseText and MoveToStartExpansion end up here: the first waits for the warehouse popup
    // to open, the second for the camera to arrive.
    default: SetCurrentState(state); break;
  }
}

void EventIslandEventClassicProfitTutorial::CameraMovedToStartExpansion() {
  // A camera arrival in any other state is ignored, so a late or repeated call cannot bring the
  // last text back.
  if (IsRunning() && CurrentState() == TutorialState::MoveToStartExpansion) SetCurrentState(TutorialState::GoodLuckText);
}

void EventIslandEventClassicProfitTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  EventTutorial::OnPopupOpened(request);
  // Opening the warehouse counts only while its text is showing; at any other point of the tour it
  // changes nothing.
  if (CurrentState() == TutorialState::WarehouseText &&
      dynamic_cast<const EventIslandBuildingWarehousePopupRequest*>(request.get()) != nullptr) {
    SetCurrentState(TutorialState::InvestText);
  }
}

void EventIslandEventClassicProfitTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  EventTutorial::OnPopupClosed(request, instant);
  // Lets the player close the warehouse popup directly instead of dismissing the text; both ways
  // lead to AvailableRewards.
  if (CurrentState() == TutorialState::InvestText &&
      dynamic_cast<const EventIslandBuildingWarehousePopupRequest*>(request.get()) != nullptr) {
    SetCurrentState(TutorialState::AvailableRewards);
  }
}

}  // namespace isle
