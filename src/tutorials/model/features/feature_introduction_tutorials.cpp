#include "src/tutorials/model/features/feature_introduction_tutorials.h"

#include "src/economy/key_deals/key_deals_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"

namespace isle {

const UnlockableFeatureXPLevelRequirement* DailyQuestsTutorial::Requirement() const {
  const isle::DailyQuestsManager* manager = Dependencies().DailyQuestsManager;
  return manager != nullptr ? &manager->UnlockableFeatureLevelRequirement() : nullptr;
}

const UnlockableFeatureXPLevelRequirement* KeyDealsTutorial::Requirement() const {
  const isle::KeyDealsManager* manager = Dependencies().KeyDealsManager;
  return manager != nullptr ? &manager->UnlockableFeatureLevelRequirement() : nullptr;
}

}  // namespace isle
