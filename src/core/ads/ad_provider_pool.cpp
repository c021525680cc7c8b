/*
 * Runs the ad provider groups through initialization, consent, preloading and showing.
 * Construction starts a routine that initializes the groups one after another, passes them the
 * consent answer and starts the first caching round. A round that leaves a group without a cached
 * ad plans a retry, and the retry starts a new round; at most one of the two is held at a time.
 * Showing an ad blocks further shows until its callback arrives, which also starts the next round.
 * AdProviderCollection picks a ready provider of one format and sends the show through the pool,
 * so it must not outlive the pool or its providers.
 */
#include "src/core/ads/ad_provider_pool.h"

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/core/ads/admob_manager.h"
#include "src/core/managers/critical_processes.h"
#include "src/foundations/korv_linq/list_extensions.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

namespace {

constexpr std::string_view kPoolRefusal = "[{0}] Failed to show ad for {1} '{2}' and {3} '{4}': {5}";

std::string ProviderName(const IAdProvider& provider) { return std::string(NameOf(provider.AdProviderType())); }

}  // namespace

AdProviderPool::AdProviderPool(RoutineRunner& routineRunner, std::function<bool()> isPayingUser,
                               CriticalProcesses& criticalProcesses, const AdMobManagerProperties& properties)
    : AdProviderPool(routineRunner, criticalProcesses, [&] {
        // Built by push_back because an initializer list would have to copy the unique_ptr, which
        // cannot be copied.
        std::vector<std::unique_ptr<IAdProviderGroup>> groups;
        groups.push_back(std::make_unique<AdMobManager>(routineRunner, std::move(isPayingUser), properties));
        return groups;
      }()) {}

AdProviderPool::AdProviderPool(RoutineRunner& routineRunner, CriticalProcesses& criticalProcesses,
                               std::vector<std::unique_ptr<IAdProviderGroup>> groups)
    : _routineRunner(routineRunner), _criticalProcesses(criticalProcesses), _adProviderGroups(std::move(groups)) {
  _routineRunner.StartRoutine(InitializeProvidersRoutine());
}

// The consent listener and the critical process are registered outside the pool, so they have to
// be withdrawn here. The handle is zero if initialization never got as far as listening, or if
// Release already removed it.
AdProviderPool::~AdProviderPool() {
  StopCaching();
  StopRetryCaching();
  if (_consentHandle != 0) AdConsentManager::RemoveConsentListener(_consentHandle);
  if (_watchingAd) _criticalProcesses.UnregisterCriticalProcess(this);
}

engine::Routine AdProviderPool::InitializeProvidersRoutine() {
  // Lives in the routine's own frame, so it can still be asked after the pool is destroyed. Each
  // resume has to check it before touching a member.
  const engine::LifeGuard alive = _lifetime.guard();
  for (std::size_t i = 0; i < _adProviderGroups.size(); ++i) {
    co_yield _adProviderGroups[i]->Initialize();
    if (!alive) co_return;
  }
  // Release may have run during initialization, when there was no listener yet to remove. Going on
  // would add one after the release.
  if (_released) co_return;
  // Consent reaches the groups before the first preload. Reading the current answer here also
  // covers a change made while the groups were initializing, before the listener below existed.
  UpdateConsent();
  StartCaching();
  _consentHandle = AdConsentManager::ConsentChangedEvent().Add(_lifetime.Bind([this](bool) {
    UpdateConsent();
    StartCaching();
  }));
}

std::vector<IAdProvider*> AdProviderPool::GetAdProviders(AdType adType) const {
  std::vector<IAdProvider*> providers;
  for (const auto& group : _adProviderGroups) {
    // A group without a provider for this format answers null and is skipped, so the result may be
    // empty. The pointers carry no ownership.
    if (IAdProvider* provider = group->TryGetAdProvider(adType)) providers.push_back(provider);
  }
  return providers;
}

void AdProviderPool::UpdateConsent() {
  const bool hasConsent = AdConsentManager::HasConsent();
  for (const auto& group : _adProviderGroups) group->UpdateConsent(hasConsent);
}

void AdProviderPool::StartCaching() {
  // Stopping comes before the consent check, so a withdrawn consent also ends a running round or a
  // planned retry. With consent, it makes this call a clean restart.
  StopCaching();
  StopRetryCaching();
  if (_released || !AdConsentManager::HasConsent()) return;
  // Stored before it starts, because the routine empties this field when it finishes; assigning
  // afterwards could overwrite that.
  _cacheRoutine = CacheRoutine();
  _routineRunner.StartRoutine(_cacheRoutine);
}

void AdProviderPool::StopCaching() {
  if (_cacheRoutine.IsEmpty()) return;
  _routineRunner.StopRoutine(_cacheRoutine);
  _cacheRoutine = {};
}

void AdProviderPool::StopRetryCaching() {
  if (_retryCacheRoutine.IsEmpty()) return;
  _routineRunner.StopRoutine(_retryCacheRoutine);
  _retryCacheRoutine = {};
}

engine::Routine AdProviderPool::CacheRoutine() {
  const engine::LifeGuard alive = _lifetime.guard();
  for (std::size_t i = 0; i < _adProviderGroups.size(); ++i) {
    co_yield _adProviderGroups[i]->StartCaching();
    if (!alive) co_return;
  }
  // Emptied before StartRetryCaching, whose StopCaching would otherwise stop the very routine that
  // is running here.
  _cacheRoutine = {};
  // One group without a cached ad is enough to repeat the round for all groups. With no groups at
  // all this is true and no retry is planned.
  const bool cached = std::all_of(_adProviderGroups.begin(), _adProviderGroups.end(),
                                  [](const auto& group) { return group->HasCachedSuccessfully(); });
  if (cached) {
    _retryCacheDelay = 0;
  } else {
    StartRetryCaching();
  }
}

void AdProviderPool::StartRetryCaching() {
  StopCaching();
  StopRetryCaching();
  if (_released) return;
  // The first failure gives max(0 + 10, 120) = 120 seconds, the next max(120 + 10, 120) = 130,
  // then 140. The delay returns to zero only after a round in which every group cached.
  _retryCacheDelay = std::max(_retryCacheDelay + RetryDurationIncrementSeconds, MaxRetryDurationSeconds);
  _retryCacheRoutine = RetryCacheRoutine(_retryCacheDelay);
  _routineRunner.StartRoutine(_retryCacheRoutine);
}

engine::Routine AdProviderPool::RetryCacheRoutine(float delay) {
  const engine::LifeGuard alive = _lifetime.guard();
  co_yield engine::WaitForSecondsRealtime(delay);
  if (!alive) co_return;
  // Emptied first for the same reason as in CacheRoutine: StartCaching stops any planned retry,
  // and this one is still running.
  _retryCacheRoutine = {};
  StartCaching();
}

// A refusal returns false without calling the callback, so the caller has to answer its own
// requester, as AdProviderCollection::ShowAd does.
bool AdProviderPool::ShowAd(IAdProvider& adProvider, std::function<void(bool)> callback, VideoSource source) {
  if (_watchingAd) {
    engine::Log::ErrorFormat(kPoolRefusal, "AdProviderPool", "VideoSource", NameOf(source), "IAdProvider",
                             ProviderName(adProvider), "Another ad is on screen");
    return false;
  }
  if (!adProvider.IsReady()) {
    engine::Log::ErrorFormat(kPoolRefusal, "AdProviderPool", "VideoSource", NameOf(source), "IAdProvider",
                             ProviderName(adProvider), "Ad provider is not ready");
    return false;
  }
  // The caller's callback is wrapped so that OnAdWatched can end the critical process before the
  // caller hears the result.
  auto done = _lifetime.Bind([this, callback = std::move(callback)](bool success) { OnAdWatched(success, callback); });
  if (!adProvider.ShowAd(source, std::move(done))) {
    engine::Log::ErrorFormat(kPoolRefusal, "AdProviderPool", "VideoSource", NameOf(source), "IAdProvider",
                             ProviderName(adProvider), "ShowAd returned false");
    return false;
  }
  _watchingAd = true;
  _criticalProcesses.RegisterCriticalProcess(this);
  return true;
}

void AdProviderPool::OnAdWatched(bool success, const std::function<void(bool)>& callback) {
  // The flag is cleared before the callback runs, so the callback may itself show another ad
  // without being refused.
  if (_watchingAd) {
    _watchingAd = false;
    _criticalProcesses.UnregisterCriticalProcess(this);
  }
  if (callback) callback(success);
  // Caching restarts after failed and completed shows alike, to replace the ad that was used.
  StartCaching();
}

void AdProviderPool::ClearCache() {
  for (const auto& group : _adProviderGroups) group->ClearCache();
}

void AdProviderPool::Release() {
  // Set before the groups are released: from here on StartCaching and StartRetryCaching start
  // nothing.
  _released = true;
  for (const auto& group : _adProviderGroups) group->Release();
  if (_consentHandle != 0) {
    AdConsentManager::RemoveConsentListener(_consentHandle);
    _consentHandle = 0;
  }
}

AdProviderCollection::AdProviderCollection(AdProviderPool& pool, AdType adType, IRandomProvider* random)
    : _adProviderPool(pool), _adProviders(pool.GetAdProviders(adType)), _random(random) {
  for (IAdProvider* provider : _adProviders) {
    // The handler captures this, so the destructor must remove it. Each handle is kept beside its
    // provider because ShowAd shuffles _adProviders, which would break a match by index.
    _subscriptions.emplace_back(
        provider, provider->AvailabilityChangedEvent.Add([this](IAdProvider&) { AvailabilityChangedEvent.Fire(); }));
  }
}

AdProviderCollection::~AdProviderCollection() {
  for (const auto& [provider, handle] : _subscriptions) provider->AvailabilityChangedEvent.Remove(handle);
}

bool AdProviderCollection::IsReady() const {
  return std::any_of(_adProviders.begin(), _adProviders.end(), [](const IAdProvider* p) { return p->IsReady(); });
}

bool AdProviderCollection::ShowAd(std::function<void(bool)> callback, VideoSource source) {
  if (!IsReady()) {
    engine::Log::ErrorFormat("[{0}] Failed to show ad for {1} '{2}': {3} is not ready", "AdProviderCollection",
                             "VideoSource", NameOf(source), "AdProviderCollection");
    if (callback) callback(false);
    return false;
  }
  IAdProvider* chosen = nullptr;
  // Takes the first ready provider in the order left by the previous shuffle.
  for (IAdProvider* provider : _adProviders) {
    if (provider->IsReady()) {
      chosen = provider;
      break;
    }
  }
  if (chosen == nullptr) {
    std::string names;
    for (const IAdProvider* provider : _adProviders) {
      if (!names.empty()) names += ", ";
      names += ProviderName(*provider);
    }
    engine::Log::ErrorFormat("[{0}] Failed to show ad for {1} '{2}': None of the providers are ready ({3})",
                             "AdProviderCollection", "VideoSource", NameOf(source), names);
    if (callback) callback(false);
    return false;
  }
  // The next show starts its walk elsewhere, so no provider is always first.
  ListExtensions::ShuffleNonAlloc(_adProviders, _random);
  // Shared because two paths need the callback: the pool's answer after a show, and the false
  // below when the pool refuses and drops the function it was given.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(callback));
  if (_adProviderPool.ShowAd(*chosen, [shared](bool watched) {
        if (*shared) (*shared)(watched);
      }, source)) {
    return true;
  }
  if (*shared) (*shared)(false);
  return false;
}

}  // namespace isle
