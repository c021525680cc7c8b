// The ad network as a group of providers: one provider per enabled kind of ad, the network's
// start-up (once per process), its caching pass and the mediated networks' consent.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/core/ads/admob_ads_provider.h"
#include "src/core/ads/ad_properties.h"
#include "src/core/ads/i_ad_provider.h"

namespace isle {

class RoutineRunner;

// One mediated network's consent setters.
class IAdMobAdapter {
 public:
  virtual ~IAdMobAdapter() = default;
  virtual void UpdateConsent(bool hasConsent) = 0;
};

struct AdMobAdapters {
  // In the order the consent reaches them.
  static const std::vector<std::unique_ptr<IAdMobAdapter>>& Adapters();
};

class AdMobManager final : public IAdProviderGroup {
 public:
  AdMobManager(RoutineRunner& routineRunner, std::function<bool()> isPayingUser,
               const AdMobManagerProperties& properties);

  engine::Routine Initialize() override;
  void Release() override;
  void UpdateConsent(bool hasConsent) override;
  IAdProvider* TryGetAdProvider(AdType adType) override;
  engine::Routine StartCaching() override;
  void ClearCache() override;
  bool HasCachedSuccessfully() const override;

  static AdProviderState State();
  // A new process: the network starts again.
  static void ResetStateForTests();

 private:
  template <class TProvider, class TProperties, class... Args>
  void TryAddProvider(const TProperties& properties, Args&&... args);

  std::vector<std::unique_ptr<AdMobBaseAdsProvider>> _providers;
};

}  // namespace isle
