// The introductions of the daily quests and the key deals once their display button appears: point at
// the button, then explain the feature in two texts while its popup is open. Closing the popup before
// the end starts again from the button. The achievements' introduction waits for the first
// achievement to collect, opens their popup with the player and has them collect it.
#pragma once

#include <cstdint>

#include "src/economy/key_deals/key_deals_popup_request.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/grid/island/island.h"
#include "engine/base/event.h"
#include "src/quests/popups/quests_popup_requests.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

enum class DailyQuestsTutorialState : std::int32_t { None = 0, IntroText = 1, ChallengesText = 2, RewardsText = 3 };
enum class KeyDealsTutorialState : std::int32_t { None = 0, IntroText = 1, DealsText = 2, ReturnRegurlarlyText = 3 };
enum class AchievementsTutorialState : std::int32_t {
  None = 0,
  IntroText = 1,
  OpenPopup = 2,
  OverviewText = 3,
  CollectReward = 4,
  PlayMoreText = 5,
  HaveFunText = 6,
};

// The shared design; TState names the three steps 1 to 3, TRequest is the feature popup's request.
template <class TState, class TRequest>
class FeatureIntroductionTutorial : public Tutorial<TutorialProperties, TState, Island> {
  using Base = Tutorial<TutorialProperties, TState, Island>;

 public:
  using TutorialState = TState;

  void Begin() override {
    Base::Begin();
    if (this->IsRunning()) this->SetCurrentState(TState::IntroText);
  }
  // The player tapped a text's continue button.
  void TextDismissed() {
    const auto step = static_cast<std::int32_t>(this->CurrentState());
    if (step == 3) {
      this->Finish();
    } else if (step == 0) {
      this->SetCurrentState(TState::IntroText);
    } else if (step == 2) {
      this->SetCurrentState(static_cast<TState>(3));
    } else {
      this->SetCurrentState(this->CurrentState());
    }
  }

 protected:
  FeatureIntroductionTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialType type,
                              TutorialManager& manager, const TutorialDependencies& dependencies)
      : Base(storage, type, *dependencies.TutorialManagerProperties->ForTutorial(type), manager, dependencies) {}

  // The feature's unlock level; null while the game has no such feature.
  virtual const UnlockableFeatureXPLevelRequirement* Requirement() const = 0;
  bool HasMetHardStartRequirements() const override {
    const UnlockableFeatureXPLevelRequirement* requirement = Requirement();
    return Base::HasMetHardStartRequirements() && requirement != nullptr && requirement->IsUnlocked();
  }
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override {
    Base::OnPopupOpened(request);
    if (dynamic_cast<const TRequest*>(request.get()) != nullptr) this->SetCurrentState(static_cast<TState>(2));
  }
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override {
    Base::OnPopupClosed(request, instant);
    if (dynamic_cast<const TRequest*>(request.get()) != nullptr) this->SetCurrentState(TState::IntroText);
  }
};

class DailyQuestsTutorial final : public FeatureIntroductionTutorial<DailyQuestsTutorialState, DailyQuestsPopupRequest> {
 public:
  DailyQuestsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                      const TutorialDependencies& dependencies)
      : FeatureIntroductionTutorial(storage, TutorialType::DailyQuests, manager, dependencies) {}

 protected:
  const UnlockableFeatureXPLevelRequirement* Requirement() const override;
};

class KeyDealsTutorial final : public FeatureIntroductionTutorial<KeyDealsTutorialState, KeyDealsPopupRequest> {
 public:
  KeyDealsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                   const TutorialDependencies& dependencies)
      : FeatureIntroductionTutorial(storage, TutorialType::KeyDeals, manager, dependencies) {}

 protected:
  const UnlockableFeatureXPLevelRequirement* Requirement() const override;
};

class AchievementsTutorial final : public Tutorial<TutorialProperties, AchievementsTutorialState, Island> {
  using Base = Tutorial<TutorialProperties, AchievementsTutorialState, Island>;

 public:
  using TutorialState = AchievementsTutorialState;

  AchievementsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                       const TutorialDependencies& dependencies)
      : Base(storage, TutorialType::Achievements,
             *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::Achievements), manager, dependencies) {}

  // A player who has collected a quest reward before knows the way.
  bool ShouldBeSkipped() const override;
  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();

 protected:
  bool HasMetHardStartRequirements() const override;
  void Deinitialize() override;
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;

 private:
  void OnQuestCollected();

  engine::EventHandle _collectedHandle = 0;
};

}  // namespace isle
