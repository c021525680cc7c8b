// A weekly challenge: a quest of the quest system that also pays points of the event's score
// currency, and that the player can complete at once for its skip price.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/lifetime.h"
#include "src/liveops/weekly_challenges_event/weekly_challenges_live_ops_event.h"
#include "src/quests/model/quest.h"
#include "src/quests/model/quest_target.h"

namespace isle {

class QuestFactory;

class WeeklyChallengeQuestTarget final : public SingleQuestTarget {
 public:
  static constexpr std::string_view EventRewardKey = "EventReward";

  // The challenge pays its full reward without a video.
  WeeklyChallengeQuestTarget(const QuestDependencies& dependencies, std::int64_t targetAmount, const Currency& reward,
                             std::int64_t eventReward);
  // Older saves hold the points as a bare number.
  WeeklyChallengeQuestTarget(StorageDictionary storage, const QuestDependencies& dependencies);

  const Currency& EventReward() const { return _eventReward; }
  std::int64_t EventRewardAmount() const { return _eventReward.Value(); }
  StorageDictionary Serialize() const override;

 private:
  Currency _eventReward;
};

class WeeklyChallenge final : public Quest {
 public:
  // eventRewardAmount: the target's points.
  WeeklyChallenge(StorageDictionary storage, std::shared_ptr<const WeeklyChallengeQuestProperties> properties,
                  std::unique_ptr<QuestTarget> target, std::int64_t eventRewardAmount,
                  std::unique_ptr<QuestProgressor> progressor,
                  const QuestDescription& description, QuestActions* actions, const QuestDependencies& dependencies,
                  std::shared_ptr<const WeeklyChallengesLiveOpsEvent> liveOpsEvent);
  ~WeeklyChallenge() override;

  const Currency& SkipPrice() const { return _properties->SkipPrice(); }
  Currency EventReward() const;
  // Spends the skip price; once paid, collects the challenge as if it were done.
  void SkipChallenge(Balance& balance);

 protected:
  Currencies EarnRewards() override;

 private:
  std::shared_ptr<const WeeklyChallengeQuestProperties> _properties;
  std::int64_t _eventRewardAmount;
  std::shared_ptr<const WeeklyChallengesLiveOpsEvent> _liveOpsEvent;
  QuestDependencies _dependencies;
  engine::Lifetime _lifetime;
};

// Null when the quest kind has no builder now or no target fits.
std::unique_ptr<WeeklyChallenge> TryCreateWeeklyChallenge(
    const QuestFactory& factory, StorageDictionary storage,
    const std::shared_ptr<const WeeklyChallengeQuestProperties>& properties,
    const std::shared_ptr<const WeeklyChallengesLiveOpsEvent>& liveOpsEvent);

}  // namespace isle
