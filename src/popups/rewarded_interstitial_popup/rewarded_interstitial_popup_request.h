// The request for the dialog that offers currencies for watching a rewarded interstitial ad. The
// popup answers exactly once whether the ad was watched.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "src/adsanalytics/ads/video_source.h"
#include "src/economy/currencies/currencies.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class RewardedInterstitialAdsManager;

class RewardedInterstitialPopupRequest : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "RewardedInterstitialPopup";

  using AdWatchedCallback = std::function<void(bool watched)>;

  // The manager outlives the request.
  RewardedInterstitialPopupRequest(isle::RewardedInterstitialAdsManager& adsManager, isle::Currencies currencies,
                                   isle::VideoSource videoSource, LocalizedString title, LocalizedString description,
                                   AdWatchedCallback callback)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::BackButton),
        _adsManager(&adsManager),
        _currencies(std::move(currencies)),
        _videoSource(videoSource),
        _title(std::move(title)),
        _description(std::move(description)),
        _callback(std::move(callback)) {}

  isle::RewardedInterstitialAdsManager& RewardedInterstitialAdsManager() const { return *_adsManager; }
  const isle::Currencies& Currencies() const { return _currencies; }
  isle::VideoSource VideoSource() const { return _videoSource; }
  const LocalizedString& Title() const { return _title; }
  const LocalizedString& Description() const { return _description; }
  const AdWatchedCallback& Callback() const { return _callback; }
  // No view showed the question: the video counts as not watched, so the reward is still paid.
  void OnCannotBeShown() override {
    AdWatchedCallback callback = std::exchange(_callback, nullptr);
    if (callback) callback(false);
  }

 private:
  isle::RewardedInterstitialAdsManager* _adsManager;
  isle::Currencies _currencies;
  isle::VideoSource _videoSource;
  LocalizedString _title;
  LocalizedString _description;
  AdWatchedCallback _callback;
};

}  // namespace isle
