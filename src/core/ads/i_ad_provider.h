// What the ad managers and the provider pool reach the ad networks through: a provider of ads of
// one format, and a network (group) of providers.
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/adsanalytics/ads/ad_type.h"
#include "src/adsanalytics/ads/video_source.h"

namespace isle {

class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  // Raised with the provider whenever its readiness may have changed.
  engine::Event<IAdProvider&> AvailabilityChangedEvent;

  virtual isle::AdProviderType AdProviderType() const = 0;
  virtual isle::AdType AdType() const = 0;
  virtual isle::AdState AdState() const = 0;
  virtual bool IsReady() const = 0;
  // False when no show started, and the callback is never called; otherwise it is called exactly
  // once, later, true when the ad was watched.
  virtual bool ShowAd(VideoSource source, std::function<void(bool watched)> callback) = 0;
};

class IAdProviderGroup {
 public:
  virtual ~IAdProviderGroup() = default;
  virtual engine::Routine Initialize() = 0;
  virtual void Release() = 0;
  virtual void UpdateConsent(bool hasConsent) = 0;
  // Null when the group has no provider of that format.
  virtual IAdProvider* TryGetAdProvider(AdType adType) = 0;
  virtual engine::Routine StartCaching() = 0;
  virtual void ClearCache() = 0;
  // Every provider of the group is ready.
  virtual bool HasCachedSuccessfully() const = 0;
};

}  // namespace isle
