/*
 * Carries one full-screen ad of any kind from loading to release, with an AdMobAdKind holding what
 * differs between kinds. LoadAd waits until the SDK answers, and OnAdLoaded then stores the ad and
 * installs its handlers. ShowAd makes the object own itself, since the caller may let go of it
 * while the ad is on screen. Closing answers the show callback once and hands that ownership to a
 * routine, which releases the ad after the payment report. Handlers hold a raw pointer to the
 * object with a life guard, and are cleared on release and destruction.
 */
#include "src/core/ads/admob_ad.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/base/guid.h"
#include "engine/core/custom_yield_instruction.h"
#include "engine/core/log.h"
#include "src/adsanalytics/analytics/ad_analytics_events.h"
#include "src/core/ads/ad_screens.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumb_keys.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

// Stands in while no ad is loaded or the SDK names no adapter. It also ends up in screen names,
// such as "video_admob_unknown_adapter".
constexpr std::string_view kUnknownAdapter = "unknown_adapter";
constexpr std::string_view kUnknownAdSource = "unknown_adsource";

// The switch has no default, so a compiler can warn when a new precision is not handled. A value
// outside the cases is still reported as "Unknown".
std::string_view PrecisionName(sdk::AdPrecision precision) {
  switch (precision) {
    case sdk::AdPrecision::Estimated:
      return "Estimated";
    case sdk::AdPrecision::PublisherProvided:
      return "PublisherProvided";
    case sdk::AdPrecision::Precise:
      return "Precise";
    case sdk::AdPrecision::Unknown:
      break;
  }
  return "Unknown";
}

void Log(const AdMobAdKind& kind, engine::LogLevel level, std::string_view message) {
  engine::Log::Write(level, engine::Format("[{0}] {1}", kind.LogPrefix, message));
}

// Names the ad's kind and carries which ad and adapter, so a report can tell which call hung.
std::shared_ptr<PluginBreadcrumb> AdBreadcrumb(std::string_view format, const IAdMobAd& ad) {
  std::shared_ptr<PluginBreadcrumb> breadcrumb =
      PluginBreadcrumbs::AddBreadcrumb(engine::Format(format, NameOf(ad.AdProviderType())));
  breadcrumb->AddMetadata(PluginBreadcrumbKeys::AdMobAdUIDMetadataKey, ad.UniqueIdentifier());
  breadcrumb->AddMetadata(PluginBreadcrumbKeys::AdMobAdAdapterNameMetadataKey, ad.AdapterName());
  return breadcrumb;
}

// Takes the pointer by value, so the routine's frame keeps the ad alive between ticks. The payment
// report can arrive after the ad has closed, and releasing earlier would clear the handlers and
// lose it.
engine::Routine ReleaseWhenPaidRoutine(std::shared_ptr<IAdMobAd> ad) {
  while (!ad->IsPaid()) co_yield nullptr;
  ad->Release();
}

}  // namespace

// The values are positional. Of the two flags, one decides whether a reward handler is needed to
// count the ad as completed, the other whether load results go to analytics; both are on for this
// kind.
const AdMobAdKind AdMobVideoAd::Kind{sdk::FullScreenAdKind::Rewarded,
                                     AdProviderType::AdMobVideo,
                                     true,
                                     AdType::Video,
                                     true,
                                     "AdMobVideoAdsProvider",
                                     "video_admob_"};
const AdMobAdKind AdMobRewardedInterstitialAd::Kind{sdk::FullScreenAdKind::RewardedInterstitial,
                                                    AdProviderType::AdMobRewardedInterstitial,
                                                    true,
                                                    AdType::RewardedInterstitial,
                                                    true,
                                                    "AdMobRewardedInterstitialAdsProvider",
                                                    "rewarded_interstitial_admob_"};
// Both flags are off: load results are not reported, and an ad that closes counts as completed.
const AdMobAdKind AdMobInterstitialAd::Kind{sdk::FullScreenAdKind::Interstitial,
                                            AdProviderType::AdMobInterstitial,
                                            false,
                                            AdType::Interstitial,
                                            false,
                                            "AdMobInterstitialAdsProvider",
                                            "interstitial_admob_"};
// The one kind whose two flags differ, so swapping them would still compile but change both its
// load reports and its completion rule.
const AdMobAdKind AdMobAppOpenAd::Kind{sdk::FullScreenAdKind::AppOpen,
                                       AdProviderType::AdMobAppOpenAds,
                                       false,
                                       AdType::AppOpen,
                                       true,
                                       "AdMobAppOpenAdsProvider",
                                       "app_open_admob_"};

AdMobFullScreenAd::AdMobFullScreenAd(const AdMobAdKind& kind, RoutineRunner& routineRunner, std::string adUnitId)
    : _kind(kind),
      _routineRunner(routineRunner),
      _adUnitId(std::move(adUnitId)),
      _uniqueIdentifier(engine::Guid::NewGuid().ToString()) {}

// The SDK's ad is shared and may outlive this object, while its handlers point back here.
AdMobFullScreenAd::~AdMobFullScreenAd() {
  if (_ad) _ad->SetHandlers({});
}

std::string AdMobFullScreenAd::AdapterName() const {
  if (!_ad) return std::string(kUnknownAdapter);
  const std::optional<sdk::AdResponseInfo> info = _ad->ResponseInfo();
  if (!info || info->mediationAdapterClassName.empty()) return std::string(kUnknownAdapter);
  return info->mediationAdapterClassName;
}

std::string AdMobFullScreenAd::AdSource() const {
  if (!_ad) return std::string(kUnknownAdSource);
  const std::optional<sdk::AdResponseInfo> info = _ad->ResponseInfo();
  if (!info || info->adSourceName.empty()) return std::string(kUnknownAdSource);
  return info->adSourceName;
}

// Asks the SDK on each call instead of remembering the load result, so the answer follows the ad's
// present state.
bool AdMobFullScreenAd::IsLoaded() const { return _ad && _ad->CanShowAd(); }

// Does nothing if a showable ad is already held. The ad object must stay alive while this runs,
// because the waiting loop reads a member on every tick.
engine::Routine AdMobFullScreenAd::LoadAd() {
  if (IsLoaded()) co_return;
  std::shared_ptr<PluginBreadcrumb> breadcrumb = AdBreadcrumb(PluginBreadcrumbKeys::AdMobLoadAdFormat, *this);
  // Forgets the result of an earlier attempt, which would otherwise end the loop below at once.
  // Either answer, true or false, ends the wait and completes the breadcrumb.
  _loadStatus.reset();
  sdk::MobileAdsSdk::Get()->Load(
      _kind.SdkKind, _adUnitId,
      _lifetime.Bind([this](std::shared_ptr<sdk::IFullScreenAd> ad, std::optional<sdk::AdError> error) {
        OnAdLoaded(std::move(ad), std::move(error));
      }));
  while (!_loadStatus) co_yield nullptr;
  breadcrumb->Complete();
}

void AdMobFullScreenAd::OnAdLoaded(std::shared_ptr<sdk::IFullScreenAd> ad, std::optional<sdk::AdError> error) {
  // An error counts as a failure even if an ad came with it. The reason falls back to fixed text
  // when there is no error object or its message is empty.
  if (!ad || error) {
    const std::string reason = error && !error->message.empty() ? error->message : std::string("Unknown reason");
    _loadStatus = false;
    Log(_kind, engine::LogLevel::Warning, "OnAdLoaded error:\nReason=" + reason);
    if (_kind.ReportsLoads) AdAnalyticsEvents::AdLoadedEvent(false, reason);
    return;
  }
  _ad = std::move(ad);
  const engine::LifeGuard guard = _lifetime.guard();
  sdk::IFullScreenAd::Handlers handlers;
  handlers.opened = [this, guard] {
    if (guard) _opened = true;
  };
  // A failure reported after the ad has opened is ignored here; the closed handler ends that show.
  handlers.failedToShow = [this, guard](const sdk::AdError&) {
    if (guard && !_opened) ExecuteAdClosedOnMainThread();
  };
  handlers.closed = [this, guard] {
    if (guard) ExecuteAdClosedOnMainThread();
  };
  // Only remembered for now, and passed on as the first argument of the show callback when the ad
  // closes.
  handlers.impression = [this, guard] {
    if (guard) _impressionRecorded = true;
  };
  handlers.paid = [this, guard](const sdk::AdValue& value) {
    if (guard) OnAdPaid(value);
  };
  _ad->SetHandlers(std::move(handlers));
  // Set after the handlers are installed, so whoever waits in LoadAd never receives an ad that
  // cannot report back.
  _loadStatus = true;
  if (_kind.ReportsLoads) AdAnalyticsEvents::AdLoadedEvent(true, "");
}

// An object shows its ad at most once, as _shown is never reset. On false the callback is neither
// kept nor called. The object must be held by a shared_ptr, or shared_from_this throws.
bool AdMobFullScreenAd::ShowAd(VideoSource source, AdShownEventHandler callback) {
  if (!_ad || !_ad->CanShowAd() || _shown) return false;
  std::shared_ptr<PluginBreadcrumb> breadcrumb = AdBreadcrumb(PluginBreadcrumbKeys::AdMobShowAdFormat, *this);
  // Kept as a member so that the closed event carries exactly the name the opened event did.
  _screenName = std::string(_kind.ScreenNamePrefix) + AdapterName();
  AdScreens::FireAdScreenOpened(_screenName);
  _source = source;
  _shown = true;
  // Nobody else holds an ad on screen: it lives until the network paid for it.
  _self = shared_from_this();
  // Stored before Show, so a handler that runs during that call already finds the callback in
  // place.
  _callback = std::move(callback);
  const engine::LifeGuard guard = _lifetime.guard();
  std::function<void()> reward;
  // Other kinds pass an empty function to Show, and their completion does not depend on it.
  if (_kind.Rewarded) {
    reward = [this, guard] {
      if (guard) _completedAd = true;
    };
  }
  _ad->Show(std::move(reward));
  breadcrumb->Complete();
  return true;
}

void AdMobFullScreenAd::ExecuteAdClosedOnMainThread() {
  // A failure to show followed by a close reports once.
  if (_closed) return;
  _closed = true;
  AdScreens::FireAdScreenClosed(_screenName);
  // A rewarded ad closed before its reward was earned reports false. The other kinds report true
  // even after a failure to show, so there the impression argument tells whether the ad was seen.
  const bool completed = _kind.Rewarded ? _completedAd : true;
  // The local pointer keeps this object alive through the callback, which may drop the last other
  // reference.
  std::shared_ptr<AdMobFullScreenAd> self = std::exchange(_self, nullptr);
  // Taken out of the member before the call, so it cannot be called again from within itself.
  if (AdShownEventHandler callback = std::exchange(_callback, nullptr)) callback(_impressionRecorded, completed);
  if (self) _routineRunner.StartRoutine(ReleaseWhenPaidRoutine(self));
}

void AdMobFullScreenAd::OnAdPaid(const sdk::AdValue& value) {
  // Ends the wait in ReleaseWhenPaidRoutine. The release happens on a later tick, so the ad can
  // still be asked for its source and adapter below.
  _isPaid = true;
  const std::string adSource = AdSource();
  // The value is in micros, millionths of the currency unit: 2500 stands for 0.0025. This event
  // carries the place the ad was shown from, the next one the ad unit, adapter and source.
  AdAnalyticsEvents::AdmobAdRevenue(value.valueMicros, value.currencyCode, PrecisionName(value.precision), _source,
                                    _kind.AdType);
  AdAnalyticsEvents::AdmobAdImpression(value.valueMicros, value.currencyCode, _adUnitId, AdapterName(), adSource,
                                       _kind.AdType);
}

void AdMobFullScreenAd::Release() {
  // An ad released while on screen no longer holds itself; it goes when this call returns.
  const std::shared_ptr<AdMobFullScreenAd> self = std::exchange(_self, nullptr);
  // A second call finds no ad and skips this block. The breadcrumb is made first because the
  // adapter name can only be read while the ad is held, and the handlers are cleared before
  // Destroy so that it cannot call back into this object.
  if (_ad) {
    std::shared_ptr<PluginBreadcrumb> breadcrumb = AdBreadcrumb(PluginBreadcrumbKeys::AdMobReleaseAdFormat, *this);
    _ad->SetHandlers({});
    _ad->Destroy();
    _ad.reset();
    breadcrumb->Complete();
  }
  // Dropped without an answer: releasing an ad that is still on screen does not report to whoever
  // showed it.
  _callback = nullptr;
}

}  // namespace isle
