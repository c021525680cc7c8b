/*
 * Plays a full-screen ad network inside the game process. Load settles the outcome at once, builds
 * the ad or the error, and delivers it immediately or through a game object that waits in real
 * time. Showing passes from the ad to StartShow, which may put up an overlay; the overlay or
 * FinishShowing ends in Close, which has the ad tell its handlers. One show runs at a time, and
 * its number keeps a late close from ending a newer ad. Ads reach the network through a shared
 * cell that its destructor empties.
 */
#include "sdk/ads/mobile_ads_sdk.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "sdk/ads/ad_settings_file.h"
#include "sdk/ads/rewarded_video_overlay.h"

namespace sdk {

namespace {

// A failing ad shows its overlay this long before it reports.
constexpr double kFailAfterSeconds = 1.0;

// Answers one load once its time has come, as the network's own thread would.
class PendingAdLoad final : public engine::Component {
 public:
  void Arm(double dueAt, std::function<void()> deliver) {
    _dueAt = dueAt;
    _deliver = std::move(deliver);
  }

 protected:
  void Update() override {
    if (!_deliver || engine::Time::realtimeSinceStartupAsDouble() < _dueAt) return;
    // _deliver is emptied before the call, so a later Update finds nothing to send and the load is
    // answered once.
    std::function<void()> deliver = std::exchange(_deliver, nullptr);
    engine::Destroy(gameObject());
    deliver();
  }

 private:
  double _dueAt = 0;
  std::function<void()> _deliver;
};

}  // namespace

// One ad the local network loaded.
class LocalFullScreenAd final : public IFullScreenAd {
 public:
  LocalFullScreenAd(LocalMobileAdsSdk& network, FullScreenAdKind kind, std::string adUnitId)
      : _network(network._self), _kind(kind), _adUnitId(std::move(adUnitId)) {}

  bool CanShowAd() const override { return !_shown && !_destroyed; }
  void Show(std::function<void()> userEarnedReward) override {
    if (_shown || _destroyed) {
      if (_handlers.failedToShow) _handlers.failedToShow(AdError{1, "The ad was already shown.", "local"});
      return;
    }
    // Marked before the network is asked, so an attempt refused because the network is gone or
    // busy uses the ad up too.
    _shown = true;
    _reward = std::move(userEarnedReward);
    LocalMobileAdsSdk* network = _network ? *_network : nullptr;
    if (network == nullptr) {
      if (_handlers.failedToShow) _handlers.failedToShow(AdError{2, "The ad network is gone.", "local"});
      return;
    }
    network->StartShow(_this.lock());
  }
  void Destroy() override {
    _destroyed = true;
    _handlers = {};
  }
  std::optional<AdResponseInfo> ResponseInfo() const override {
    if (_destroyed) return std::nullopt;
    return AdResponseInfo{"LocalAdNetworkAdapter", "Local ad network"};
  }
  void SetHandlers(Handlers handlers) override { _handlers = std::move(handlers); }

  // How the show ended, told in the order a real network tells it.
  void End(RewardedVideoOutcome outcome, std::int64_t valueMicros) {
    // Works on a copy because a handler may call Destroy, which clears _handlers; the remaining
    // calls of this show still go out.
    const Handlers handlers = _handlers;
    if (outcome == RewardedVideoOutcome::Failed) {
      if (handlers.failedToShow) handlers.failedToShow(AdError{3, "The ad failed to play.", "local"});
      return;
    }
    if (handlers.impression) handlers.impression();
    const bool rewarded = _kind == FullScreenAdKind::Rewarded || _kind == FullScreenAdKind::RewardedInterstitial;
    // The reward comes between impression and paid, and only for a rewarded kind that was watched;
    // a skipped one still pays and closes.
    if (outcome == RewardedVideoOutcome::Watched && rewarded && _reward) _reward();
    if (handlers.paid) handlers.paid(AdValue{valueMicros, "USD", AdPrecision::Estimated});
    if (handlers.closed) handlers.closed();
  }
  void Opened() {
    if (_handlers.opened) _handlers.opened();
  }

  // Set by Load right after construction, since Show has to hand StartShow an owning pointer to
  // this ad; weak, so the ad does not keep itself alive.
  std::weak_ptr<LocalFullScreenAd> _this;

 private:
  std::shared_ptr<LocalMobileAdsSdk*> _network;
  FullScreenAdKind _kind;
  std::string _adUnitId;
  Handlers _handlers;
  std::function<void()> _reward;
  bool _shown = false;
  bool _destroyed = false;
};

LocalAdNetworkSettings LocalAdNetworkSettings::Load() {
  LocalAdNetworkSettings settings;
  const std::optional<nlohmann::json> json =
      ReadAdSettingsFile(File, "The ad network's settings cannot be read; its defaults hold.",
                         "The ad network's settings are malformed; its defaults hold.");
  if (!json) return settings;
  ReadSharedAdSettings(*json, settings.overlay, settings.durationSeconds, settings.loadSeconds, settings.seed);
  settings.noFillChance = ClampedSetting(*json, "noFillChance", settings.noFillChance, 0, 1);
  settings.loadFailureChance = ClampedSetting(*json, "loadFailureChance", settings.loadFailureChance, 0, 1);
  settings.showFailureChance = ClampedSetting(*json, "showFailureChance", settings.showFailureChance, 0, 1);
  settings.valueMicros = static_cast<std::int64_t>(
      ClampedSetting(*json, "valueMicros", static_cast<double>(settings.valueMicros), 0, 1e9));
  return settings;
}

LocalMobileAdsSdk::LocalMobileAdsSdk(LocalAdNetworkSettings settings)
    : _settings(std::move(settings)), _self(std::make_shared<LocalMobileAdsSdk*>(this)) {
  if (_settings.seed) _random.emplace(*_settings.seed);
}

// The cell is emptied first, so unshown ads still held by the game fail to show with code 2. An ad
// on screen gets no closing call. The overlay is detached before it is destroyed, because its
// OnDestroy calls Close while it has a network.
LocalMobileAdsSdk::~LocalMobileAdsSdk() {
  *_self = nullptr;
  if (RewardedVideoOverlay* overlay = _overlay) {
    overlay->Detach();
    engine::Destroy(overlay->gameObject());
  }
}

void LocalMobileAdsSdk::Initialize(std::function<void()> completion) {
  if (completion) completion();
}

bool LocalMobileAdsSdk::Draw(double chance) {
  // A zero chance takes no number from the seeded sequence, so switching a share on shifts the
  // later draws.
  if (chance <= 0) return false;
  const double draw = _random ? _random->NextDouble() : static_cast<double>(engine::Random::Value());
  return draw < chance;
}

void LocalMobileAdsSdk::Load(FullScreenAdKind kind, const std::string& adUnitId, LoadCompletion completion) {
  _loads.push_back(adUnitId);
  if (_loads.size() > kKeptLoads) _loads.pop_front();
  ++_loadsAsked;
  AdLoadOutcome outcome = AdLoadOutcome::Filled;
  // A scripted outcome comes first and uses no draw, even with an empty ad unit id. Otherwise
  // failure is drawn before no-fill, so the second share applies to what the first leaves: with
  // 0.2 and 0.3, 20% of loads fail, 0.8 * 0.3 = 24% find no ad and 56% fill.
  if (!_loadOutcomes.empty()) {
    outcome = _loadOutcomes.front();
    _loadOutcomes.pop_front();
  } else if (adUnitId.empty() || Draw(_settings.loadFailureChance)) {
    outcome = AdLoadOutcome::Error;
  } else if (Draw(_settings.noFillChance)) {
    outcome = AdLoadOutcome::NoFill;
  }
  std::shared_ptr<LocalFullScreenAd> ad;
  std::optional<AdError> error;
  switch (outcome) {
    case AdLoadOutcome::Filled:
      ad = std::make_shared<LocalFullScreenAd>(*this, kind, adUnitId);
      ad->_this = ad;
      break;
    case AdLoadOutcome::NoFill:
      error = AdError{3, "No fill.", "local"};
      break;
    case AdLoadOutcome::Error:
      error = AdError{0, adUnitId.empty() ? "Invalid ad unit id." : "Network error.", "local"};
      break;
  }
  auto deliver = [completion = std::move(completion), ad, error] {
    if (completion) completion(ad, error);
  };
  // With no delay, or no loop to run Update, the completion runs before Load returns, so callers
  // must have their state ready.
  if (_settings.loadSeconds <= 0 || engine::Loop::Current() == nullptr) {
    deliver();
    return;
  }
  engine::GameObject* object = engine::GameObject::Create("Ad Load");
  // Keeps the wait alive across a scene change, which would otherwise drop the answer.
  engine::DontDestroyOnLoad(object);
  object->AddComponent<PendingAdLoad>()->Arm(engine::Time::realtimeSinceStartupAsDouble() + _settings.loadSeconds,
                                             std::move(deliver));
}

void LocalMobileAdsSdk::SetMediationConsent(std::string_view network, std::string_view setting, bool value) {
  std::string key(network);
  key += '.';
  key += setting;
  _mediationConsent[key] = value;
}

std::optional<bool> LocalMobileAdsSdk::MediationConsent(std::string_view network, std::string_view setting) const {
  std::string key(network);
  key += '.';
  key += setting;
  const auto it = _mediationConsent.find(key);
  if (it == _mediationConsent.end()) return std::nullopt;
  return it->second;
}

void LocalMobileAdsSdk::ScriptLoad(AdLoadOutcome outcome) { _loadOutcomes.push_back(outcome); }
void LocalMobileAdsSdk::ScriptShow(RewardedVideoOutcome outcome) { _showOutcomes.push_back(outcome); }
bool LocalMobileAdsSdk::IsShowing() const { return _showing != nullptr; }

engine::GameObject* LocalMobileAdsSdk::Overlay() const {
  RewardedVideoOverlay* overlay = _overlay;
  return overlay != nullptr ? overlay->gameObject() : nullptr;
}

void LocalMobileAdsSdk::StartShow(const std::shared_ptr<LocalFullScreenAd>& ad) {
  if (_showing) {
    // One full-screen ad at a time, as on a phone.
    ad->End(RewardedVideoOutcome::Failed, 0);
    return;
  }
  _showing = ad;
  const std::uint64_t show = ++_show;
  // This outcome is what FinishShowing reports. An overlay reports its own, so a scripted Skipped
  // does not shorten the countdown; only Failed reaches it, through failAfter.
  _showingOutcome = RewardedVideoOutcome::Watched;
  if (!_showOutcomes.empty()) {
    _showingOutcome = _showOutcomes.front();
    _showOutcomes.pop_front();
  } else if (Draw(_settings.showFailureChance)) {
    _showingOutcome = RewardedVideoOutcome::Failed;
  }
  if (_showingOutcome != RewardedVideoOutcome::Failed) ad->Opened();
  if (_settings.overlay && engine::Loop::Current() != nullptr) {
    std::optional<double> failAfter;
    // The minimum lets a countdown shorter than a second still fail instead of ending as watched:
    // 0.5 s fails at 0.5 s, 5 s at 1 s.
    if (_showingOutcome == RewardedVideoOutcome::Failed) failAfter = std::min(kFailAfterSeconds, _settings.durationSeconds);
    _overlay = RewardedVideoOverlay::Create(*this, show, _settings.durationSeconds, failAfter);
  }
}

bool LocalMobileAdsSdk::FinishShowing() {
  if (!_showing) return false;
  Close(_show, _showingOutcome, true);
  return true;
}

void LocalMobileAdsSdk::Close(std::uint64_t show, RewardedVideoOutcome outcome, bool answer) {
  // Drops a close that names an earlier show or comes after this one has ended, so each show ends
  // at most once.
  if (show != _show || !_showing) return;
  // The show is cleared before the ad reports, so its closed handler can already start the next
  // ad.
  std::shared_ptr<LocalFullScreenAd> ad = std::move(_showing);
  _showing = nullptr;
  if (RewardedVideoOverlay* overlay = std::exchange(_overlay, nullptr)) {
    overlay->Detach();
    engine::Destroy(overlay->gameObject());
  }
  if (answer) ad->End(outcome, _settings.valueMicros);
}

}  // namespace sdk
