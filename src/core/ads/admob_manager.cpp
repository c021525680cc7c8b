/*
 * Groups the ad providers and starts the network they load from. Initialize moves a state shared
 * by the whole run from None through Initializing to Initialized or Errored, and StartCaching does
 * nothing until it is Initialized. Consent takes a separate path, through a fixed list of adapters
 * that write it into the ads SDK under each mediated network's own keys. Release and ClearCache
 * are passed on to the providers in turn.
 */
#include "src/core/ads/admob_manager.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumb_keys.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

// How far the network's start has come in this run; the network is started once a run.
struct NetworkStart {
  AdProviderState state = AdProviderState::None;
};

// Needs a current loop, as it dereferences it without a check. Because the state belongs to the
// loop's run and not to a manager, a second manager in the same run sees the network as already
// started.
AdProviderState& NetworkState() { return engine::Loop::Current()->RunState<NetworkStart>().state; }

class MediationAdapter final : public IAdMobAdapter {
 public:
  using Setter = std::function<void(sdk::IMobileAdsSdk&, bool)>;
  explicit MediationAdapter(Setter setter) : _setter(std::move(setter)) {}
  void UpdateConsent(bool hasConsent) override { _setter(*sdk::MobileAdsSdk::Get(), hasConsent); }

 private:
  Setter _setter;
};

}  // namespace

const std::vector<std::unique_ptr<IAdMobAdapter>>& AdMobAdapters::Adapters() {
  // Built on the first call and kept for the rest of the program, so the references handed out
  // stay valid.
  static const std::vector<std::unique_ptr<IAdMobAdapter>> adapters = [] {
    std::vector<std::unique_ptr<IAdMobAdapter>> list;
    list.push_back(std::make_unique<MediationAdapter>([](sdk::IMobileAdsSdk& ads, bool consent) {
      ads.SetMediationConsent("applovin", "hasUserConsent", consent);
      // This key has the opposite sense and gets the inverted value: consent true sends
      // hasUserConsent true and doNotSell false.
      ads.SetMediationConsent("applovin", "doNotSell", !consent);
    }));
    list.push_back(std::make_unique<MediationAdapter>([](sdk::IMobileAdsSdk& ads, bool consent) {
      // The consent message version the network expects with its consent status.
      ads.SetMediationConsent("liftoff", "gdprConsent:v1.0.0", consent);
      ads.SetMediationConsent("liftoff", "ccpaConsent", consent);
    }));
    // The Meta network takes its consent through advertiser tracking, which does nothing on Android.
    list.push_back(std::make_unique<MediationAdapter>([](sdk::IMobileAdsSdk&, bool) {}));
    list.push_back(std::make_unique<MediationAdapter>([](sdk::IMobileAdsSdk& ads, bool consent) {
      ads.SetMediationConsent("engineads", "gdpr.consent", consent);
      ads.SetMediationConsent("engineads", "privacy.consent", consent);
    }));
    return list;
  }();
  return adapters;
}

// The providers keep references to their parts of the properties, so the properties must outlive
// the manager. The order of these calls is also the order in which the caching pass fills the
// kinds.
AdMobManager::AdMobManager(RoutineRunner& routineRunner, std::function<bool()> isPayingUser,
                           const AdMobManagerProperties& properties) {
  TryAddProvider<AdMobVideoAdsProvider>(properties.VideoAdsProperties, routineRunner,
                                        properties.VideoAdsProperties);
  TryAddProvider<AdMobRewardedInterstitialAdsProvider>(properties.RewardedInterstitialAdsProperties, routineRunner,
                                                       properties.RewardedInterstitialAdsProperties);
  TryAddProvider<AdMobAppOpenAdsProvider>(properties.AppOpenAdsProperties, routineRunner,
                                          properties.AppOpenAdsProperties);
  TryAddProvider<AdMobInterstitialAdsProvider>(properties.InterstitialAdsProperties, routineRunner,
                                               std::move(isPayingUser), properties.InterstitialAdsProperties);
}

template <class TProvider, class TProperties, class... Args>
void AdMobManager::TryAddProvider(const TProperties& properties, Args&&... args) {
  // A disabled kind gets no provider at all, so lookups for it return null and
  // HasCachedSuccessfully does not wait for it.
  if (!properties.Enabled.Value) return;
  _providers.push_back(std::make_unique<TProvider>(std::forward<Args>(args)...));
}

AdProviderState AdMobManager::State() {
  const engine::Loop* loop = engine::Loop::Current();
  // Reports None when there is no loop or no start yet, so it can be asked at a time when
  // NetworkState could not.
  const NetworkStart* start = loop != nullptr ? loop->FindRunState<NetworkStart>() : nullptr;
  return start != nullptr ? start->state : AdProviderState::None;
}

void AdMobManager::ResetStateForTests() {
  if (engine::Loop::Current() != nullptr) NetworkState() = AdProviderState::None;
}

engine::Routine AdMobManager::Initialize() {
  // A second call ends at once, even while the first is still waiting or after it failed. The end
  // of this routine therefore does not prove that the network is up; State tells.
  if (NetworkState() != AdProviderState::None) co_return;
  NetworkState() = AdProviderState::Initializing;
  std::shared_ptr<PluginBreadcrumb> breadcrumb = PluginBreadcrumbs::AddBreadcrumb(PluginBreadcrumbKeys::AdMobInitialize);
  // The network may answer on its own thread; only the flag crosses over.
  auto received = std::make_shared<std::atomic<bool>>(false);
  try {
    // The handler shares ownership of the flag, so an answer that comes after this routine was
    // dropped still has somewhere to write.
    sdk::MobileAdsSdk::Get()->Initialize([received] { received->store(true); });
  } catch (const std::exception& error) {
    engine::Log::ErrorFormat("[{0}] {1}", "AdMobManager", std::string("Initialization error:\n") + error.what());
    NetworkState() = AdProviderState::Errored;
    co_return;
  }
  while (!received->load()) co_yield nullptr;
  breadcrumb->Complete();
  sdk::MobileAdsSdk::Get()->SetRequestConfiguration();
  // Set last, so that no caching pass starts before the request configuration is in place.
  NetworkState() = AdProviderState::Initialized;
}

void AdMobManager::Release() {
  for (const auto& provider : _providers) provider->Release();
}

void AdMobManager::UpdateConsent(bool hasConsent) {
  std::shared_ptr<PluginBreadcrumb> breadcrumb = PluginBreadcrumbs::AddBreadcrumb(PluginBreadcrumbKeys::AdMobUpdateConsent);
  for (const auto& adapter : AdMobAdapters::Adapters()) adapter->UpdateConsent(hasConsent);
  breadcrumb->Complete();
}

IAdProvider* AdMobManager::TryGetAdProvider(AdType adType) {
  for (const auto& provider : _providers) {
    // The constructor adds at most one provider per kind, so the first match is the sole one. The
    // manager keeps ownership of it.
    if (provider->AdType() == adType) return provider.get();
  }
  return nullptr;
}

engine::Routine AdMobManager::StartCaching() {
  if (NetworkState() != AdProviderState::Initialized) co_return;
  const std::size_t count = _providers.size();
  for (std::size_t i = 0; i < count && i < _providers.size(); ++i) co_yield _providers[i]->StartCaching();
}

void AdMobManager::ClearCache() {
  for (const auto& provider : _providers) provider->ClearCache();
}

bool AdMobManager::HasCachedSuccessfully() const {
  // True when no kind is enabled, since there is nothing to wait for. One loaded ad per provider
  // is enough, not a full queue; an enabled kind with a cache size of 0 never loads one and keeps
  // this false.
  return std::all_of(_providers.begin(), _providers.end(), [](const auto& provider) { return provider->IsReady(); });
}

}  // namespace isle
