// What the wheel shows (one currency per partition, in wheel order) and the prize won but not yet
// collected, which is kept with the video offer that may multiply it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BaseVideoAdsManager;

struct WheelOfFortuneRewards {
  static constexpr std::string_view RewardsKey = "Rewards";

  std::vector<Currency> Rewards;

  StorageDictionary Serialize() const;
  // A reward without a name reads as the invalid currency.
  static WheelOfFortuneRewards FromStorage(StorageDictionary storage);
};

class WheelOfFortuneReward final : public IStorable {
 public:
  static constexpr std::string_view IndexKey = "Index";
  static constexpr std::string_view RewardKey = "Reward";

  WheelOfFortuneReward(std::int32_t index, std::unique_ptr<isle::VideoMultipliedReward> videoReward);
  static std::unique_ptr<WheelOfFortuneReward> FromStorage(StorageDictionary storage,
                                                           BaseVideoAdsManager& videoAdsManager);

  std::int32_t Index() const { return _index; }
  isle::VideoMultipliedReward& VideoReward() const { return *_videoReward; }

  StorageDictionary Serialize() const override;

 private:
  std::int32_t _index;
  std::unique_ptr<isle::VideoMultipliedReward> _videoReward;
};

}  // namespace isle
