/*
 * Supplies the unlock requirements for the daily quests and key deals introductions, whose shared
 * steps live in the header's template, and the whole flow of the achievements introduction. The
 * latter subscribes to the quests manager in Begin and unsubscribes in Deinitialize. In between,
 * tapped texts, the quests popup and the collected event each move its state.
 */
#include "src/tutorials/model/features/feature_introduction_tutorials.h"

#include "src/core/game_stats/game_stats.h"
#include "src/economy/key_deals/key_deals_manager.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"

namespace isle {

const UnlockableFeatureXPLevelRequirement* DailyQuestsTutorial::Requirement() const {
  const isle::DailyQuestsManager* manager = Dependencies().DailyQuestsManager;
  // Null makes the template's start check fail. Otherwise the pointer refers to the object the
  // manager hands out by reference, so the caller does not own it.
  return manager != nullptr ? &manager->UnlockableFeatureLevelRequirement() : nullptr;
}

const UnlockableFeatureXPLevelRequirement* KeyDealsTutorial::Requirement() const {
  const isle::KeyDealsManager* manager = Dependencies().KeyDealsManager;
  return manager != nullptr ? &manager->UnlockableFeatureLevelRequirement() : nullptr;
}

bool AchievementsTutorial::ShouldBeSkipped() const {
  const isle::GameStats* stats = Dependencies().GameStats;
  // Without stats nothing is known to be claimed, so the tutorial is not skipped.
  return stats != nullptr && stats->QuestRewardsClaimed() > 0;
}

bool AchievementsTutorial::HasMetHardStartRequirements() const {
  const isle::OngoingQuestsManager* manager = Dependencies().OngoingQuestsManager;
  // The null test must precede both calls on the manager.
  return Base::HasMetHardStartRequirements() && manager != nullptr && manager->HasUncollectedQuest() &&
         manager->UnlockableFeatureLevelRequirement().IsUnlocked();
}

void AchievementsTutorial::Begin() {
  Base::Begin();
  if (!IsRunning()) return;
  // The zero check keeps a repeated Begin from subscribing twice, which would run the handler
  // twice for one collected quest.
  if (isle::OngoingQuestsManager* manager = Dependencies().OngoingQuestsManager; manager != nullptr && _collectedHandle == 0) {
    _collectedHandle = manager->QuestCollectedEvent.Add([this] { OnQuestCollected(); });
  }
  SetCurrentState(TutorialState::IntroText);
}

void AchievementsTutorial::Deinitialize() {
  if (_collectedHandle != 0) {
    if (isle::OngoingQuestsManager* manager = Dependencies().OngoingQuestsManager) {
      manager->QuestCollectedEvent.Remove(_collectedHandle);
    }
    // Zero lets a later Begin subscribe again.
    _collectedHandle = 0;
  }
  Base::Deinitialize();
}

void AchievementsTutorial::TextDismissed() {
  switch (CurrentState()) {
    case TutorialState::HaveFunText: Finish(); break;
    case TutorialState::PlayMoreText: SetCurrentState(TutorialState::HaveFunText); break;
    case TutorialState::OverviewText: SetCurrentState(TutorialState::CollectReward); break;
    case TutorialState::IntroText: SetCurrentState(TutorialState::OpenPopup); break;
    // OpenPopup and CollectReward wait for the popup or the collected quest, so a tap sets the
    // same step again.
    default: SetCurrentState(CurrentState()); break;
  }
}

void AchievementsTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  // The achievements popup is handled here alone; other popups go to the base.
  if (dynamic_cast<const OngoingQuestsPopupRequest*>(request.get()) != nullptr) {
    SetCurrentState(TutorialState::OverviewText);
    return;
  }
  Base::OnPopupOpened(request);
}

void AchievementsTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  // Once the reward is collected the last texts show on the island too.
  if (dynamic_cast<const OngoingQuestsPopupRequest*>(request.get()) != nullptr &&
      CurrentState() < TutorialState::PlayMoreText) {
    SetCurrentState(TutorialState::OpenPopup);
    return;
  }
  Base::OnPopupClosed(request, instant);
}

void AchievementsTutorial::OnQuestCollected() {
  // A quest collected during another step does not change the step.
  if (CurrentState() == TutorialState::CollectReward) SetCurrentState(TutorialState::PlayMoreText);
}

}  // namespace isle
