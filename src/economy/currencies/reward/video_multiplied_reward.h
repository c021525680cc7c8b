// A currency reward that a rewarded video multiplies: it holds the amount with and without the video
// and whether the video has been watched. The owner saves it with its own state and pays Currency().
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "src/adsanalytics/ads/video_source.h"
#include "src/economy/currencies/currency.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BaseVideoAdsManager;
class XPLevel;

class VideoMultipliedReward : public IStorable {
 public:
  static constexpr std::string_view MultipliedCurrencyKey = "MultipliedCurrency";
  static constexpr std::string_view DividedCurrencyKey = "DividedCurrency";
  static constexpr std::string_view MultiplierKey = "Multiplier";
  static constexpr std::string_view IsMultipliedKey = "IsMultiplied";

  // multipliedCurrency is the amount after the video; a LevelPercentage amount becomes the experience
  // of that share of a level at the player's level. The manager outlives the reward.
  VideoMultipliedReward(BaseVideoAdsManager& videoAdsManager, const isle::Currency& multipliedCurrency,
                        engine::Decimal multiplier, isle::VideoSource videoSource, const XPLevel& xpLevel,
                        bool isMultiplied);
  // A missing multiplier reads as 2.
  VideoMultipliedReward(const StorageDictionary& storage, BaseVideoAdsManager& videoAdsManager,
                        isle::VideoSource videoSource);
  ~VideoMultipliedReward() override;
  VideoMultipliedReward(const VideoMultipliedReward&) = delete;
  VideoMultipliedReward& operator=(const VideoMultipliedReward&) = delete;

  BaseVideoAdsManager& VideoAdsManager() const { return *_videoAdsManager; }
  const engine::Decimal& Multiplier() const { return _multiplier; }
  bool IsMultiplied() const { return _isMultiplied; }
  isle::VideoSource VideoSource() const { return _videoSource; }
  const isle::Currency& MultipliedCurrency() const { return _multipliedCurrency; }
  const isle::Currency& DividedCurrency() const { return _dividedCurrency; }
  // What the owner pays out.
  const isle::Currency& Currency() const { return _isMultiplied ? _multipliedCurrency : _dividedCurrency; }

  // Starts the video; false when it is already multiplied or no video was ready. A watched video
  // multiplies the reward, even when the answer arrives late; a reward gone by then is left alone.
  bool MultiplyWithVideo();
  void MultiplyWithoutVideo();

  StorageDictionary Serialize() const override;
  // "Reward:Gold:25, IsMultiplied:False, Multiplier:2".
  std::string ToString() const;
  // Expires with the reward, so that a view that listens to it can tell it was replaced.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  // Raised once, when the reward becomes multiplied.
  engine::Event<> RewardMultipliedEvent;

 private:
  void SetMultiplied();

  BaseVideoAdsManager* _videoAdsManager;
  engine::Decimal _multiplier;
  bool _isMultiplied;
  isle::VideoSource _videoSource;
  isle::Currency _multipliedCurrency;
  isle::Currency _dividedCurrency;
  // Lets a video's late answer find the reward gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
