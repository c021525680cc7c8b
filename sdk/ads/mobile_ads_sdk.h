// The ad network's SDK for full-screen ads (rewarded videos, rewarded interstitials, interstitials
// and app-open ads): initialise, load one ad for an ad unit, show it, and hear what happened.
// The local stand-in behaves as a real network: a load answers after a delay, sometimes without an
// ad (no fill) or with an error, and a shown ad is a full-screen overlay with a countdown and a close
// button (data/Ads/ad_network.json). Tests script it instead: how the next loads and shows end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/random.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "sdk/instance.h"

namespace sdk {

enum class FullScreenAdKind { Rewarded, RewardedInterstitial, Interstitial, AppOpen };
enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };
enum class AppState { Background, Foreground };

struct AdError {
  int code = 0;
  std::string message;
  std::string domain;
};

// What a paid impression earned.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
  AdPrecision precision = AdPrecision::Unknown;
};

struct AdResponseInfo {
  std::string mediationAdapterClassName;
  // The mediated network that served the ad; empty when unknown.
  std::string adSourceName;
};

// One loaded ad. Its handlers may be called on any thread.
class IFullScreenAd {
 public:
  struct Handlers {
    std::function<void()> opened;
    std::function<void(const AdError&)> failedToShow;
    std::function<void()> closed;
    std::function<void()> impression;
    std::function<void(const AdValue&)> paid;
  };

  virtual ~IFullScreenAd() = default;
  virtual bool CanShowAd() const = 0;
  // The reward callback is called for the rewarded kinds when the player earned the reward.
  virtual void Show(std::function<void()> userEarnedReward) = 0;
  virtual void Destroy() = 0;
  virtual std::optional<AdResponseInfo> ResponseInfo() const = 0;
  // Empty handlers unsubscribe.
  virtual void SetHandlers(Handlers handlers) = 0;
};

class IMobileAdsSdk {
 public:
  // The loaded ad, or none and an error.
  using LoadCompletion = std::function<void(std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error)>;

  virtual ~IMobileAdsSdk() = default;
  virtual void Initialize(std::function<void()> completion) = 0;
  virtual void SetRequestConfiguration() = 0;
  virtual void Load(FullScreenAdKind kind, const std::string& adUnitId, LoadCompletion completion) = 0;
  // A mediated network's consent setting, e.g. ("applovin", "hasUserConsent", true).
  virtual void SetMediationConsent(std::string_view network, std::string_view setting, bool value) = 0;

  // The application came to the foreground or went to the background; may be raised on any thread.
  engine::Event<AppState> AppStateChangedEvent;
};

enum class AdLoadOutcome { Filled, NoFill, Error };

struct LocalAdNetworkSettings {
  static constexpr std::string_view File = "Ads/ad_network.json";

  // Off: an ad stays on screen until FinishShowing, as tests script it.
  bool overlay = false;
  // The countdown of a shown ad; closing before it ends skips it.
  double durationSeconds = 5;
  // Real seconds a load takes.
  double loadSeconds = 0;
  // Shares of loads that find no ad and that fail, and of shows that fail, drawn from the seed.
  double noFillChance = 0;
  double loadFailureChance = 0;
  double showFailureChance = 0;
  // What one impression earns.
  std::int64_t valueMicros = 12000;
  std::optional<std::int32_t> seed;

  // From File; the defaults for what it lacks, out-of-range values clamped.
  static LocalAdNetworkSettings Load();
};

class LocalFullScreenAd;

class LocalMobileAdsSdk : public IMobileAdsSdk, private IVideoOverlayOwner {
 public:
  LocalMobileAdsSdk() : LocalMobileAdsSdk(LocalAdNetworkSettings{}) {}
  explicit LocalMobileAdsSdk(LocalAdNetworkSettings settings);
  ~LocalMobileAdsSdk() override;

  void Initialize(std::function<void()> completion) override;
  void SetRequestConfiguration() override {}
  void Load(FullScreenAdKind kind, const std::string& adUnitId, LoadCompletion completion) override;
  void SetMediationConsent(std::string_view network, std::string_view setting, bool value) override;

  // The outcomes of the next loads and shows, in order; beyond them the settings' chances decide.
  void ScriptLoad(AdLoadOutcome outcome);
  void ScriptShow(RewardedVideoOutcome outcome);
  bool IsShowing() const;
  // Closes the ad on screen with its outcome; false when none is showing.
  bool FinishShowing();
  engine::GameObject* Overlay() const;
  const LocalAdNetworkSettings& Settings() const { return _settings; }
  // Ad unit ids of the latest loads asked for, oldest first. A long session loads again and again,
  // so only the last kKeptLoads are kept; LoadsAsked counts them all.
  static constexpr std::size_t kKeptLoads = 64;
  const std::deque<std::string>& LoadedAdUnits() const { return _loads; }
  std::uint64_t LoadsAsked() const { return _loadsAsked; }
  std::optional<bool> MediationConsent(std::string_view network, std::string_view setting) const;

 private:
  friend class LocalFullScreenAd;
  bool Draw(double chance);
  void StartShow(const std::shared_ptr<LocalFullScreenAd>& ad);
  void Close(std::uint64_t show, RewardedVideoOutcome outcome, bool answer) override;

  LocalAdNetworkSettings _settings;
  std::optional<engine::SeededRandom> _random;
  std::deque<AdLoadOutcome> _loadOutcomes;
  std::deque<RewardedVideoOutcome> _showOutcomes;
  std::deque<std::string> _loads;
  std::uint64_t _loadsAsked = 0;
  std::map<std::string, bool, std::less<>> _mediationConsent;
  std::uint64_t _show = 0;
  std::shared_ptr<LocalFullScreenAd> _showing;
  RewardedVideoOutcome _showingOutcome = RewardedVideoOutcome::Watched;
  engine::ObjectRef<RewardedVideoOverlay> _overlay;
  // Lets pending loads notice a network that is gone.
  std::shared_ptr<LocalMobileAdsSdk*> _self;
};

using MobileAdsSdk = Instance<IMobileAdsSdk, LocalMobileAdsSdk>;

}  // namespace sdk
