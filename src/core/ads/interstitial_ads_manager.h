// Whether an interstitial may be shown at all (providers ready, no critical process, no feature
// holding interstitials off, fewer shows this session than the cap), and showing it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/core/ads/ad_properties.h"
#include "src/core/ads/base_ads_manager.h"

namespace isle {

class InterstitialAdsManager {
 public:
  InterstitialAdsManager(const InterstitialAdsProperties& properties, AdProviderPool& pool,
                         const AdsServices& services);
  ~InterstitialAdsManager();
  InterstitialAdsManager(const InterstitialAdsManager&) = delete;
  InterstitialAdsManager& operator=(const InterstitialAdsManager&) = delete;

  bool IsReady() const;
  bool ShowAd();

  // While any requester holds interstitials off (a running tutorial), none is shown.
  void PushDisableInterstitialsRequest(const void* requester);
  void PopDisableInterstitialsRequest(const void* requester);

  // Asked before every interstitial: true while a tutorial runs.
  void SetTutorialRunningQuery(std::function<bool()> isTutorialRunning) {
    _isTutorialRunning = std::move(isTutorialRunning);
  }

  std::int32_t InterstitialsShownThisSession() const { return _interstitialsShownThisSession; }

  engine::Event<> AvailabilityChangedEvent;

 private:
  void OnInterstitialFinished(bool success);

  const AdsServices& _services;
  InterstitialAdsProperties _properties;
  std::unique_ptr<AdProviderCollection> _adWaterfall;
  std::int32_t _interstitialsShownThisSession = 0;
  std::vector<const void*> _disableInterstitialsRequesters;
  std::function<bool()> _isTutorialRunning;
  engine::EventHandle _availabilityHandle = 0;
  engine::Lifetime _lifetime;
};

}  // namespace isle
