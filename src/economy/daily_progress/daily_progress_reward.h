// One reward of the daily-progress strip: collectable from its day on, doubled by a video when the
// player collects it, granted without the bonus once the next day is counted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class BaseVideoAdsManager;
class PopupManager;
class XPLevel;

enum class DailyRewardState : std::int32_t { Locked = 0, Pending = 1, Collected = 2 };

class DailyProgressReward final : public IStorable {
 public:
  static constexpr std::string_view RewardKey = "Reward";
  static constexpr std::string_view StateKey = "State";
  static constexpr std::string_view TargetKey = "Target";
  static constexpr std::string_view StartKey = "Start";

  // The services outlive the reward. currency is the amount after the video.
  DailyProgressReward(std::int32_t target, std::int32_t start, const isle::Currency& currency,
                      const engine::Decimal& multiplier, BaseVideoAdsManager& videoAdsManager, Balance& balance,
                      const XPLevel& xpLevel, PopupManager& popupManager);
  DailyProgressReward(const StorageDictionary& storage, BaseVideoAdsManager& videoAdsManager, Balance& balance,
                      PopupManager& popupManager);
  ~DailyProgressReward() override;
  DailyProgressReward(const DailyProgressReward&) = delete;
  DailyProgressReward& operator=(const DailyProgressReward&) = delete;

  VideoMultipliedReward& Reward() const { return *_reward; }
  DailyRewardState State() const { return _state; }
  std::int32_t Target() const { return _target; }
  // Where this reward's progress bar begins: the previous reward's day.
  std::int32_t Start() const { return _start; }

  void UpdateState(std::int32_t currentDay);
  void TryAutoCollect(std::int32_t currentDay);
  // Only a pending reward: the player is offered the video, then the reward is paid.
  void Collect();

  StorageDictionary Serialize() const override;
  // "Reward=..., State=Pending".
  std::string ToString() const;

  engine::Event<> CollectedEvent;

 private:
  void CollectInternal();

  StorageDictionary _storage;
  Balance& _balance;
  PopupManager& _popupManager;
  std::unique_ptr<VideoMultipliedReward> _reward;
  DailyRewardState _state = DailyRewardState::Locked;
  std::int32_t _target;
  std::int32_t _start;
  // The collect dialog's answer may come after the reward has been dropped from the strip.
  engine::Lifetime _lifetime;
};

std::string_view ToString(DailyRewardState state);

}  // namespace isle
