/*
 * Runs a state machine that decides when the video button has an offer, and follows each offer to
 * its reward. SetState stops the running routine and starts the one for the new state; a routine
 * waits for its condition, then names the next state: PreStart, Pending, OfferActive and back to
 * Pending, with VideoUnavailable in between when no ad is ready. A watched video leads to a reward
 * popup, and only that popup's answer marks the offer collected, which the OfferActive routine
 * notices through HasExpired. Two lifetimes, the offer's and the manager's, decide what a late ad
 * answer may still do.
 */
#include "src/economy/hud_video_button/hud_video_button_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/game_state/game_state.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/economy/hud_video_button/hud_video_button_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

void Record(std::string_view eventName) { RecordedAnalytics::Record("Analytics.LogEvent", eventName, true, true); }

IRandomProvider& RandomOf(IRandomProvider* random) {
  return random != nullptr ? *random : static_cast<IRandomProvider&>(EngineRandomProvider::Instance());
}

void RequestRewardPopup(PopupManager& popups, const Currency& reward, ReceiveRewardPopupRequest::CollectCallback onCollect) {
  popups.RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
      Reward(reward), CurrenciesEarnedReason::HUDVideoButton, BuildingObtainSource::HUDVideoButton,
      GameContext::Default, BuildingGroupingType::BaseKeyAndAccessory, std::nullopt, nullptr, std::move(onCollect)));
}

const char* StateName(HUDVideoButtonManager::State state) {
  switch (state) {
    case HUDVideoButtonManager::State::Inactive: return "Inactive";
    case HUDVideoButtonManager::State::PreStart: return "PreStart";
    case HUDVideoButtonManager::State::Pending: return "Pending";
    case HUDVideoButtonManager::State::VideoUnavailable: return "VideoUnavailable";
    case HUDVideoButtonManager::State::OfferActive: return "OfferActive";
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<HUDVideoButtonOffer> HUDVideoButtonOffer::CreateNew(const HUDVideoButtonServices& services,
                                                                    const HUDVideoButtonRewardProperties& row,
                                                                    double showDurationSeconds, IRandomProvider* random) {
  const std::int32_t low = row.MinimumAmount();
  const std::int32_t high = row.MaximumAmount();
  // With 5 and 10 the draw gives 5 to 9; equal or reversed bounds give the minimum without a draw.
  const std::int32_t amount = high > low ? RandomOf(random).Range(low, high) : low;
  // The countdown starts at creation, not when the button is first seen.
  return std::make_unique<HUDVideoButtonOffer>(StorageDictionary(), services, Currency(row.CurrencyType(), amount),
                                               services.Clock.UtcNow().AddSeconds(showDurationSeconds));
}

std::unique_ptr<HUDVideoButtonOffer> HUDVideoButtonOffer::CreateFromStorage(StorageDictionary storage,
                                                                            const HUDVideoButtonServices& services) {
  // A save without a reward gets the invalid currency name, for ValidateCurrentOffer to judge.
  Currency reward = storage.Contains(RewardKey) ? GetCurrency(storage, RewardKey) : Currency(std::string(Currency::InvalidName), 0);
  const engine::DateTime expireTime = storage.GetDateTime(ExpireTimeKey, services.Clock.UtcNow());
  return std::make_unique<HUDVideoButtonOffer>(storage, services, std::move(reward), expireTime);
}

HUDVideoButtonOffer::HUDVideoButtonOffer(StorageDictionary storage, const HUDVideoButtonServices& services,
                                         Currency reward, engine::DateTime expireTime)
    : _storage(std::move(storage)), _services(services), _reward(std::move(reward)), _expireTime(expireTime) {}

HUDVideoButtonOffer::~HUDVideoButtonOffer() { Release(); }

// A collected offer counts as expired, which is how the manager's routine learns that it can go.
// At the exact expiry time the offer still holds.
bool HUDVideoButtonOffer::HasExpired() const { return _isCollected || _expireTime < _services.Clock.UtcNow(); }

bool HUDVideoButtonOffer::IsVisible() const { return !HasExpired() && _services.VideoAdsManager.IsReady(); }

void HUDVideoButtonOffer::UpdateVisibility() {
  const bool visible = IsVisible();
  // _shownVisible is empty at first and equals neither true nor false, so the first call always
  // fires the event.
  if (_shownVisible == visible) return;
  _shownVisible = visible;
  IsVisibleChangedEvent.Fire(visible);
}

void HUDVideoButtonOffer::WatchVideo() {
  if (_isCollected) return;
  Record("hud_countdown_timer_clicked");
  Analytics::HUDVideoButtonClicked();
  // The video may end after the offer, or the whole game, is gone: each answer checks its guard
  // and no raw reference is kept.
  const engine::LifeGuard offerAlive = _lifetime.guard();
  const engine::LifeGuard ownerAlive = _owner;
  // Copied out because _services and _reward live in the offer and may be gone with it when the
  // late branch below runs.
  PopupManager* popups = &_services.Popups;
  const Currency reward = _reward;
  _services.VideoAdsManager.ShowAdWithConfirmation(
      [this, offerAlive, ownerAlive, popups, reward](bool watched) {
        if (offerAlive) {
          OnVideoWatched(watched);
        } else if (watched && ownerAlive) {
          // The offer went while the video played; the player watched it, so the reward stands.
          RequestRewardPopup(*popups, reward, {});
        }
      },
      VideoSource::HUDVideoButton, Localization::Key("watch_video_for_reward"),
      "currencies/" + _reward.Name() + "_special");
}

void HUDVideoButtonOffer::OnVideoWatched(bool success) {
  if (!success || _isCollected) return;
  // The offer is marked collected only when the popup reports it, so until then it can still
  // expire and be removed.
  RequestRewardPopup(_services.Popups, _reward, _lifetime.Bind([this](const isle::Reward&) {
    _isCollected = true;
    RewardCollectedEvent.Fire(*this);
  }));
}

void HUDVideoButtonOffer::Release() {
  if (_released) return;
  _released = true;
  // From here offerAlive in WatchVideo is false, and a watched video can reach its reward only
  // through the manager's guard.
  _lifetime.Cancel();
}

StorageDictionary HUDVideoButtonOffer::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(RewardKey, _reward.Serialize());
  storage.SetDateTime(ExpireTimeKey, _expireTime);
  return storage;
}

HUDVideoButtonManager::HUDVideoButtonManager(StorageDictionary storage, const HUDVideoButtonProperties& properties,
                                             const HUDVideoButtonServices& services, GameState& gameState,
                                             RoutineRunner& routineRunner,
                                             const FeatureFlagProperties& featureFlagProperties)
    : _storage(std::move(storage)),
      _properties(properties),
      _services(services),
      _gameState(gameState),
      _routineRunner(routineRunner),
      _featureFlagProperties(featureFlagProperties) {
  if (_storage.Contains(CurrentOfferKey)) {
    // A broken offer must not stop the manager from being built; the played-minutes mark below is
    // still loaded.
    try {
      _currentOffer = HUDVideoButtonOffer::CreateFromStorage(_storage.GetStorageDict(CurrentOfferKey), _services);
    } catch (const std::exception& error) {
      engine::Log::ErrorFormat("{0}: the stored offer is broken and is dropped ({1})", "HUDVideoButtonManager",
                               error.what());
      _currentOffer.reset();
    }
  }
  _lastShownAtMinutesPlayed = _storage.Get<std::int64_t>(LastShownAtMinutesPlayedKey, 0);
  ValidateCurrentOffer();
  // Comes after validation, which may have removed the offer.
  if (_currentOffer != nullptr) _currentOffer->SetOwner(_lifetime.guard());
}

HUDVideoButtonManager::~HUDVideoButtonManager() { Release(); }

void HUDVideoButtonManager::Release() {
  // Cancelled here so that a video ending later finds ownerAlive false and no longer touches the
  // popup manager.
  _lifetime.Cancel();
  SetState(State::Inactive);
  if (_currentOffer != nullptr) _currentOffer->Release();
}

void HUDVideoButtonManager::ValidateCurrentOffer() {
  if (_currentOffer != nullptr && !_currentOffer->Reward().IsValid()) RemoveOffer();
}

std::int64_t HUDVideoButtonManager::MinutesPlayed() const { return _gameState.TotalMinutesPlayed().Value(); }

std::int64_t HUDVideoButtonManager::NextOfferTime() const {
  // Counted from when the last offer was set, not from when it ended: set at minute 120 with an
  // interval of 30, the next is due at 150. A new save counts from 0.
  return _lastShownAtMinutesPlayed + _properties.AvailableIntervalMinutes();
}

void HUDVideoButtonManager::RegisterView() {
  ++_viewCount;
  // Runs for each view, so a second one also restarts the current wait.
  StartTiming();
}

void HUDVideoButtonManager::UnregisterView() {
  // The test keeps an unmatched call from making the count negative.
  if (_viewCount > 0) --_viewCount;
  // Another view of the button still shows the offers.
  if (_viewCount == 0) SetState(State::Inactive);
}

void HUDVideoButtonManager::StartTiming() {
  // The flag is read only here, so switching it off takes effect at the next StartTiming.
  if (!_featureFlagProperties.HUDVideoButtonEnabled().Value) {
    SetState(State::Inactive);
  } else {
    SetState(_currentOffer != nullptr ? State::OfferActive : State::PreStart);
  }
}

void HUDVideoButtonManager::SetState(State state) {
  // At most one state routine is kept at a time. Setting the current state again also restarts its
  // routine.
  if (!_stateRoutine.IsEmpty()) {
    _routineRunner.StopRoutine(_stateRoutine);
    _stateRoutine = {};
  }
  _currentState = state;
  if (state == State::Inactive) return;
  _stateRoutine = StateRoutine(state);
  _routineRunner.StartRoutine(_stateRoutine);
}

engine::Routine HUDVideoButtonManager::StateRoutine(State state) {
  std::optional<State> next;
  switch (state) {
    case State::Inactive:
      break;
    case State::PreStart:
      co_yield WaitForUnscaledTimeSeconds(_services.Clock, _properties.ShowAfterSeconds());
      next = _currentOffer != nullptr ? State::OfferActive : State::Pending;
      break;
    case State::Pending:
      while (MinutesPlayed() < NextOfferTime()) co_yield nullptr;
      // No offer is made here until an ad is ready, so its limited time does not run down before
      // it can be shown.
      next = _services.VideoAdsManager.IsReady() ? State::OfferActive : State::VideoUnavailable;
      break;
    case State::VideoUnavailable:
      while (!_services.VideoAdsManager.IsReady()) co_yield nullptr;
      next = State::OfferActive;
      break;
    case State::OfferActive:
      if (_currentOffer == nullptr) GenerateNewOffer();
      Record("hud_countdown_timer_show");
      Analytics::HUDVideoButtonShown();
      // _currentOffer is read anew on each pass because it may be replaced or removed between
      // them. An ad that becomes unavailable only hides the button: the state stays and the expiry
      // time keeps running.
      while (_currentOffer != nullptr && !_currentOffer->HasExpired()) {
        _currentOffer->UpdateVisibility();
        co_yield nullptr;
      }
      RemoveOffer();
      next = State::Pending;
      break;
    default: {
      const char* name = StateName(state);
      engine::Log::ErrorFormat("Invalid {0}: {1}", "State", name != nullptr ? name : std::to_string(static_cast<int>(state)));
      break;
    }
  }
  // Cleared before SetState, which would otherwise stop the routine that is making this very call.
  _stateRoutine = {};
  if (next) SetState(*next);
}

const HUDVideoButtonRewardProperties* HUDVideoButtonManager::PickReward(const HUDVideoButtonProperties& properties,
                                                                       IRandomProvider* random) {
  const auto& rows = properties.RewardProperties();
  if (rows.empty()) return nullptr;
  auto weightOf = [](const HUDVideoButtonRewardProperties& row) {
    return row.Enabled() && row.Weight() > 0 ? row.Weight() : 0.0f;
  };
  float total = 0;
  for (const auto& row : rows) total += weightOf(row);
  // Weights 1, 0 and 3 give a total of 4: a draw of 0.5 takes the first row, 2 takes the third,
  // and the second cannot win because the sum does not grow there.
  const float r = RandomOf(random).Range(0.0f, total);
  float sum = 0;
  for (const auto& row : rows) {
    sum += weightOf(row);
    if (r < sum) return &row;
  }
  return &rows.back();
}

void HUDVideoButtonManager::GenerateNewOffer() {
  const HUDVideoButtonRewardProperties* row = PickReward(_properties);
  if (row == nullptr) return;
  SetNewOffer(HUDVideoButtonOffer::CreateNew(_services, *row, _properties.AvailableDurationSeconds()));
}

void HUDVideoButtonManager::SetNewOffer(std::unique_ptr<HUDVideoButtonOffer> offer) {
  // Handlers see two events when an offer is replaced: null for the old one, then the new offer.
  RemoveOffer();
  _currentOffer = std::move(offer);
  if (_currentOffer != nullptr) _currentOffer->SetOwner(_lifetime.guard());
  // Set before the event, so handlers already read the new NextOfferTime().
  _lastShownAtMinutesPlayed = MinutesPlayed();
  OfferChangedEvent.Fire(_currentOffer.get());
}

void HUDVideoButtonManager::RemoveOffer() {
  if (_currentOffer == nullptr) return;
  // Handlers may still hold the offer while the event fires; it goes after them.
  std::unique_ptr<HUDVideoButtonOffer> removed = std::move(_currentOffer);
  removed->Release();
  // _currentOffer is already null here, so a handler that calls RemoveOffer again returns at once.
  OfferChangedEvent.Fire(nullptr);
}

StorageDictionary HUDVideoButtonManager::Serialize() const {
  StorageDictionary storage = _storage;
  if (_currentOffer != nullptr) {
    storage.Set(CurrentOfferKey, _currentOffer->Serialize());
  } else {
    // _storage may still hold the offer that was loaded; without this a finished offer would come
    // back with the next load.
    storage.Remove(CurrentOfferKey);
  }
  storage.Set<std::int64_t>(LastShownAtMinutesPlayedKey, _lastShownAtMinutesPlayed);
  return storage;
}

}  // namespace isle
