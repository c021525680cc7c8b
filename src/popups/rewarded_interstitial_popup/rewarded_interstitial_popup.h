// The offer of a rewarded interstitial: a title, a description, the currencies the ad earns and a
// countdown that starts the ad by itself once one is ready, unless the player presses watch first or
// leaves with the back key. The caller learns on close, once, whether the ad was watched.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/adsanalytics/ads/video_source.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class CurrencyView;
class LumoText;
class RewardedInterstitialAdsManager;
class WatchVideoButton;

class RewardedInterstitialPopup : public ToggleableInteractionPopup {
 public:
  using CurrencyTemplate = std::function<CurrencyView*(engine::Transform& parent)>;

  // Scene data, set by the template's builder.
  struct Parts {
    CurrencyTemplate currencyTemplate;
    engine::Transform* currencyListParent = nullptr;
    WatchVideoButton* watchCountdownVideoButton = nullptr;
    LumoText* videoCountdownText = nullptr;
    LumoText* titleText = nullptr;
    LumoText* descriptionText = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  std::string AnalyticsScreenName() const override { return "rewarded_interstitial_popup"; }

  int SecondsPassed() const { return _currentSecondsPassed; }
  bool AdWatched() const { return _adWatched; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  engine::Routine CountdownRoutine();
  void ShowCountdown();
  bool OnWatchAdClicked();
  bool WatchAd();
  void OnAdWatched(bool watched);
  void ReleaseCurrencyViews();

  Parts _parts;
  RewardedInterstitialAdsManager* _rewardedInterstitialAdsManager = nullptr;
  std::function<void(bool)> _callback;
  bool _adWatched = false;
  int _currentSecondsPassed = 0;
  VideoSource _videoSource = VideoSource::Unknown;
  std::vector<engine::ObjectRef<CurrencyView>> _currencyViews;
  // Lets an ad's late answer find the popup gone or closed.
  std::shared_ptr<RewardedInterstitialPopup*> _self;
};

}  // namespace isle
