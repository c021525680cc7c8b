/*
 * Holds a reward's amounts with and without the video side by side, so being multiplied is a
 * single flag that flips once. A new reward is given the multiplied amount and divides it, while a
 * stored one reads both amounts back without recalculating. A watched video and the direct call
 * both end in SetMultiplied, which flips the flag and raises the event.
 */
#include "src/economy/currencies/reward/video_multiplied_reward.h"

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/xp_levels/xp_level.h"

namespace isle {

namespace {

// A LevelPercentage value counts hundredths of a level: 50 is 0.5 level, or 50 experience where
// the level spans 100. Other currencies pass unchanged.
isle::Currency InExperience(const isle::Currency& currency, const XPLevel& xpLevel) {
  if (!currency.IsMatchingName(CurrencyType::LevelPercentage)) return currency;
  const engine::Decimal levels = engine::Decimal(currency.Value()) / engine::Decimal(100);
  return Currency::XPCurrency(xpLevel.ConvertLevelsUpToXP(levels));
}

}  // namespace

// Members initialize in the order the class declares them, so _multiplier and the converted
// _multipliedCurrency must stay declared before _dividedCurrency.
VideoMultipliedReward::VideoMultipliedReward(BaseVideoAdsManager& videoAdsManager,
                                             const isle::Currency& multipliedCurrency, engine::Decimal multiplier,
                                             isle::VideoSource videoSource, const XPLevel& xpLevel, bool isMultiplied)
    : _videoAdsManager(&videoAdsManager),
      _multiplier(multiplier),
      _isMultiplied(isMultiplied),
      _videoSource(videoSource),
      _multipliedCurrency(InExperience(multipliedCurrency, xpLevel)),
      _dividedCurrency(_multipliedCurrency / _multiplier) {}

VideoMultipliedReward::VideoMultipliedReward(const StorageDictionary& storage, BaseVideoAdsManager& videoAdsManager,
                                             isle::VideoSource videoSource)
    : _videoAdsManager(&videoAdsManager),
      _multiplier(storage.Get<engine::Decimal>(MultiplierKey, engine::Decimal(2))),
      _isMultiplied(storage.Get<bool>(IsMultipliedKey, false)),
      _videoSource(videoSource),
      _multipliedCurrency(GetCurrency(storage, MultipliedCurrencyKey)),
      _dividedCurrency(GetCurrency(storage, DividedCurrencyKey)) {}

VideoMultipliedReward::~VideoMultipliedReward() = default;

bool VideoMultipliedReward::MultiplyWithVideo() {
  if (_isMultiplied) {
    engine::Log::Error("Cannot multiply reward with video, as it is already multiplied!");
    return false;
  }
  // Binding to _lifetime keeps the lambda from touching a destroyed reward. A skipped video
  // changes nothing, so another can be started.
  return _videoAdsManager->ShowAd(
      _lifetime.Bind([this](bool watched) {
        if (watched) SetMultiplied();
      }),
      _videoSource);
}

void VideoMultipliedReward::MultiplyWithoutVideo() { SetMultiplied(); }

void VideoMultipliedReward::SetMultiplied() {
  // An answer can arrive after MultiplyWithoutVideo; this check keeps the event from firing twice.
  // The flag is set first, so listeners already see the multiplied amount.
  if (_isMultiplied) return;
  _isMultiplied = true;
  RewardMultipliedEvent.Fire();
}

StorageDictionary VideoMultipliedReward::Serialize() const {
  StorageDictionary storage;
  storage.Set(MultipliedCurrencyKey, _multipliedCurrency);
  storage.Set(DividedCurrencyKey, _dividedCurrency);
  storage.Set(MultiplierKey, _multiplier);
  storage.Set(IsMultipliedKey, _isMultiplied);
  return storage;
}

std::string VideoMultipliedReward::ToString() const {
  return engine::Format("Reward:{0}, {1}:{2}, {3}:{4}", Currency().ToString(), "IsMultiplied", _isMultiplied,
                        "Multiplier", _multiplier);
}

}  // namespace isle
