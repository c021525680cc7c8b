// Every ad the game shows goes through one pool: it starts the ad networks, keeps their consent in
// step with the player's, preloads ads (retrying with a growing delay) and shows one ad at a time,
// holding a critical process while it is on screen. A collection is the pool's view of one format.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/core/ads/ad_properties.h"
#include "src/core/ads/i_ad_provider.h"

namespace isle {

class CriticalProcesses;
class IRandomProvider;
class RoutineRunner;

class AdProviderPool {
 public:
  static constexpr float RetryDurationIncrementSeconds = 10;
  // The least a retry waits.
  static constexpr float MaxRetryDurationSeconds = 120;

  // The ad network's group, built from the ad network's properties.
  AdProviderPool(RoutineRunner& routineRunner, std::function<bool()> isPayingUser, CriticalProcesses& criticalProcesses,
                 const AdMobManagerProperties& properties);
  // These groups instead.
  AdProviderPool(RoutineRunner& routineRunner, CriticalProcesses& criticalProcesses,
                 std::vector<std::unique_ptr<IAdProviderGroup>> groups);
  ~AdProviderPool();
  AdProviderPool(const AdProviderPool&) = delete;
  AdProviderPool& operator=(const AdProviderPool&) = delete;

  std::vector<IAdProvider*> GetAdProviders(AdType adType) const;
  bool ShowAd(IAdProvider& adProvider, std::function<void(bool)> callback, VideoSource source);

  void StartCaching();
  void StopCaching();
  void StartRetryCaching();
  void StopRetryCaching();
  void UpdateConsent();
  void ClearCache();
  void Release();
  void ApplicationPaused(bool) {}

  bool IsWatchingAd() const { return _watchingAd; }
  float RetryCacheDelay() const { return _retryCacheDelay; }
  bool IsCaching() const { return !_cacheRoutine.IsEmpty(); }
  bool IsRetryPlanned() const { return !_retryCacheRoutine.IsEmpty(); }

 private:
  engine::Routine InitializeProvidersRoutine();
  engine::Routine CacheRoutine();
  engine::Routine RetryCacheRoutine(float delay);
  void OnAdWatched(bool success, const std::function<void(bool)>& callback);

  RoutineRunner& _routineRunner;
  CriticalProcesses& _criticalProcesses;
  std::vector<std::unique_ptr<IAdProviderGroup>> _adProviderGroups;
  engine::Routine _cacheRoutine;
  engine::Routine _retryCacheRoutine;
  float _retryCacheDelay = 0;
  bool _watchingAd = false;
  bool _released = false;
  engine::EventHandle _consentHandle = 0;
  engine::Lifetime _lifetime;
};

class AdProviderCollection {
 public:
  AdProviderCollection(AdProviderPool& pool, AdType adType, IRandomProvider* random = nullptr);
  ~AdProviderCollection();
  AdProviderCollection(const AdProviderCollection&) = delete;
  AdProviderCollection& operator=(const AdProviderCollection&) = delete;

  bool IsReady() const;
  // The callback is called exactly once: false at once when nothing could start.
  bool ShowAd(std::function<void(bool)> callback, VideoSource source);

  engine::Event<> AvailabilityChangedEvent;

 private:
  AdProviderPool& _adProviderPool;
  std::vector<IAdProvider*> _adProviders;
  std::vector<std::pair<IAdProvider*, engine::EventHandle>> _subscriptions;
  IRandomProvider* _random;
};

}  // namespace isle
