// What a quest needs and pays: a one-time target (daily quests) or a levelled one (achievements),
// whose amount and reward grow with every collection.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "src/adsanalytics/ads/video_source.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/quests/model/quest_dependencies.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class OngoingQuestProperties;

class QuestTarget : public IStorable {
 public:
  static constexpr std::string_view RewardKey = "Reward";

  virtual std::int64_t TargetAmount() const = 0;
  virtual const VideoMultipliedReward& Reward() const = 0;
  virtual VideoMultipliedReward& Reward() = 0;
  // Used up: nothing more to reach.
  virtual bool Completed() const = 0;
  // Marks the target collected, or moves it on a level; returns what the reward paid as it stood.
  virtual Currency Collect() = 0;
};

class SingleQuestTarget : public QuestTarget {
 public:
  static constexpr std::string_view TargetAmountKey = "TargetAmount";
  static constexpr std::string_view CollectedKey = "CollectedKey";

  // A fresh target; with multiply the full reward is paid without a video.
  SingleQuestTarget(const QuestDependencies& dependencies, VideoSource videoSource, std::int64_t targetAmount,
                    const Currency& reward, bool multiply);
  SingleQuestTarget(StorageDictionary storage, const QuestDependencies& dependencies, VideoSource videoSource);

  std::int64_t TargetAmount() const override { return _targetAmount; }
  const VideoMultipliedReward& Reward() const override { return *_reward; }
  VideoMultipliedReward& Reward() override { return *_reward; }
  bool Completed() const override { return _collected; }
  Currency Collect() override;
  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  std::int64_t _targetAmount;
  std::unique_ptr<VideoMultipliedReward> _reward;
  bool _collected;
};

using DailyQuestTarget = SingleQuestTarget;

class OngoingQuestTarget : public QuestTarget {
 public:
  static constexpr std::string_view TargetIndexKey = "TargetIndex";

  // properties outlive the target.
  OngoingQuestTarget(StorageDictionary storage, const OngoingQuestProperties& properties,
                     const QuestDependencies& dependencies, VideoSource videoSource);

  std::int32_t TargetIndex() const { return _targetIndex; }
  std::int64_t TargetAmount() const override { return _targetAmount; }
  const VideoMultipliedReward& Reward() const override { return *_reward; }
  VideoMultipliedReward& Reward() override { return *_reward; }
  bool Completed() const override { return _completed; }
  Currency Collect() override;
  StorageDictionary Serialize() const override;

 private:
  void UpdateTarget(std::int32_t index);
  bool UpdateTargetAmount();
  bool UpdateReward(bool indexChanged);
  std::unique_ptr<VideoMultipliedReward> MakeReward(const Currency& currency) const;

  StorageDictionary _storage;
  QuestDependencies _dependencies;
  const OngoingQuestProperties& _properties;
  VideoSource _videoSource;
  bool _completed = false;
  std::int32_t _targetIndex = 0;
  std::int64_t _targetAmount = 0;
  std::unique_ptr<VideoMultipliedReward> _reward;
};

}  // namespace isle
