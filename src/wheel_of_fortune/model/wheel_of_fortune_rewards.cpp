/*
 * Turns the wheel's partitions and the pending prize into storage dictionaries and back. Partition
 * order is kept both ways, because the prize refers to its partition by position, while the
 * prize's currency is saved with the prize itself.
 */
#include "src/wheel_of_fortune/model/wheel_of_fortune_rewards.h"

#include <string>
#include <utility>

namespace isle {

StorageDictionary WheelOfFortuneRewards::Serialize() const {
  StorageDictionary storage;
  std::vector<StorageDictionary> rewards;
  rewards.reserve(Rewards.size());
  for (const Currency& reward : Rewards) rewards.push_back(reward.Serialize());
  storage.SetCollection(RewardsKey, rewards);
  return storage;
}

WheelOfFortuneRewards WheelOfFortuneRewards::FromStorage(StorageDictionary storage) {
  WheelOfFortuneRewards result;
  for (const StorageDictionary& reward : storage.GetList<StorageDictionary>(RewardsKey)) {
    // An incomplete entry is kept with fallback values rather than skipped, so the partitions
    // after it keep their index.
    result.Rewards.emplace_back(reward.Get<std::string>(Currency::NameKey, std::string(Currency::InvalidName)),
                                reward.Get<std::int64_t>(Currency::ValueKey, 0));
  }
  return result;
}

WheelOfFortuneReward::WheelOfFortuneReward(std::int32_t index, std::unique_ptr<isle::VideoMultipliedReward> videoReward)
    : _index(index), _videoReward(std::move(videoReward)) {}

std::unique_ptr<WheelOfFortuneReward> WheelOfFortuneReward::FromStorage(StorageDictionary storage,
                                                                        BaseVideoAdsManager& videoAdsManager) {
  // A missing index reads as 0. Its range cannot be checked here, as the list of partitions is not
  // at hand; the caller has to do that.
  const std::int32_t index = storage.Get<std::int32_t>(IndexKey, 0);
  return std::make_unique<WheelOfFortuneReward>(
      index, std::make_unique<isle::VideoMultipliedReward>(storage.GetStorageDict(RewardKey), videoAdsManager,
                                                           VideoSource::DoubleWheelOfFortuneReward));
}

StorageDictionary WheelOfFortuneReward::Serialize() const {
  StorageDictionary storage;
  storage.Set(IndexKey, _index);
  storage.Set(RewardKey, static_cast<const IStorable*>(_videoReward.get()));
  return storage;
}

}  // namespace isle
