/*
 * Builds the tutorial manager's list of triggers from whichever game managers exist. Each entry
 * pairs a name with the events that wake it and, for two of them, a condition that must hold
 * before a search. Sources and conditions refer to those managers rather than copying anything
 * from them, so a manager must stay alive until its trigger has been disabled for the last time.
 * The tutorial manager turns the triggers on once it has received the list.
 */
#include "src/tutorials/model/triggers/tutorial_triggers.h"

#include "src/backend/world_map/model/world_map.h"
#include "src/buildings/building/any_building_state_changed.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"

namespace isle {

std::vector<std::unique_ptr<TutorialTrigger>> MakeTutorialTriggers(TutorialManager& manager,
                                                                   const TutorialDependencies& dependencies) {
  using T = TutorialTrigger;
  std::vector<std::unique_ptr<TutorialTrigger>> triggers;
  // The trigger keeps the name as a string view, so the text has to outlive it; the literals
  // passed below do.
  auto add = [&](std::string_view name, std::vector<T::Source> sources, std::function<bool()> canTrigger = {}) {
    triggers.push_back(std::make_unique<TutorialTrigger>(manager, name, std::move(sources), std::move(canTrigger)));
  };
  const TutorialDependencies& d = dependencies;
  if (d.Balance != nullptr) add("BalanceTutorialTrigger", {T::On(d.Balance->BalanceChangedEvent)});
  // Three triggers depend on IslandsManager, this one and two further down. Without it, added
  // buildings, unlocked expansions and unlocked islands wake nothing.
  if (d.IslandsManager != nullptr) add("BuildingBuiltTutorialTrigger", {T::On(d.IslandsManager->BuildingAddedEvent)});
  if (AnyBuildingStateChangedEvent() != nullptr) {
    // Looked up again on removal: the run's event may be gone before the manager is.
    add("BuildingStateChangedTrigger",
        {T::Source{[](std::function<void()> handler) {
                     // Triggers go off and on around each tutorial, so the event is looked up each
                     // time the handler is added. If it is missing by then, no handler is added
                     // and the handle is 0.
                     engine::Event<BuildingState>* states = AnyBuildingStateChangedEvent();
                     return states != nullptr ? states->Add([handler = std::move(handler)](BuildingState) { handler(); })
                                              : engine::EventHandle{0};
                   },
                   [](engine::EventHandle handle) {
                     if (engine::Event<BuildingState>* states = FindAnyBuildingStateChangedEvent()) states->Remove(handle);
                   }}});
  }
  if (d.BuildingWarehouseManager != nullptr) {
    add("BuildingWarehouseTutorialTrigger", {T::On(d.BuildingWarehouseManager->WarehouseBuildingAddedEvent)});
  }
  if (d.CraneManager != nullptr) {
    // Two sources on one trigger: a change in either count is enough to wake it.
    add("CranesTutorialTrigger",
        {T::On(d.CraneManager->BuildCountChangedEvent), T::On(d.CraneManager->CraneCountChangedEvent)});
  }
  if (d.IslandsManager != nullptr) {
    add("ExpansionUnlockedTutorialTrigger", {T::On(d.IslandsManager->AnyExpansionUnlockedEvent)});
  }
  if (WeeklyChallengesEventManager* events = d.WeeklyChallengesEventManager) {
    // Each state change wakes the trigger, but the condition passes only while the current state
    // is Enabled. The lambda copies the pointer because the variable ends with this block.
    add("GameplayEventTutorialTrigger", {T::On(events->StateChangedEvent())},
        [events] { return events->CurrentState() == GameplayEventState::Enabled; });
  }
  if (d.OverworldManager != nullptr) add("IslandTutorialTrigger", {T::On(d.OverworldManager->IslandChangedEvent)});
  if (d.IslandsManager != nullptr) add("IslandUnlockTutorialTrigger", {T::On(d.IslandsManager->IslandUnlockedEvent)});
  if (d.XPLevel != nullptr) add("LevelUpTutorialTrigger", {T::On(d.XPLevel->LevelUpEvent)});
  if (d.PopupManager != nullptr) {
    add("PopupTutorialTrigger", {T::On(d.PopupManager->PopupOpenedEvent), T::On(d.PopupManager->PopupClosedEvent)});
  }
  if (OngoingQuestsManager* quests = d.OngoingQuestsManager) {
    // A changed count alone is not enough: a quest must also be waiting to be collected.
    add("QuestsTutorialTrigger", {T::On(quests->AchievedQuestCountChangedEvent)},
        [quests] { return quests->HasUncollectedQuest(); });
  }
  if (d.TreasureChestManager != nullptr) {
    add("TreasureChestsTutorialTrigger", {T::On(d.TreasureChestManager->AnyChestOpenableChangedEvent)});
  }
  if (d.WorldMap != nullptr) add("WorldMapTutorialTrigger", {T::On(d.WorldMap->VisibilityChangedEvent)});
  return triggers;
}

}  // namespace isle
