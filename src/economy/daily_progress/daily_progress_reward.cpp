/*
 * Carries one reward from locked through pending to collected and pays it into the balance once.
 * The caller feeds in the current day through UpdateState, which must run before TryAutoCollect,
 * since that acts only on a reward already pending. Payment has two ways in, the dialog opened by
 * Collect and the automatic collection; both end in CollectInternal, which lets only the first one
 * through.
 */
#include "src/economy/daily_progress/daily_progress_reward.h"

#include <limits>
#include <utility>

#include "engine/base/format.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

namespace {
// Used when the save has no day. Being the largest 32-bit value, it keeps a reward without a
// stored target locked on any smaller day instead of making it collectable at once.
constexpr std::int32_t kUnknownDay = std::numeric_limits<std::int32_t>::max();
}

std::string_view ToString(DailyRewardState state) {
  switch (state) {
    case DailyRewardState::Locked:
      return "Locked";
    case DailyRewardState::Pending:
      return "Pending";
    case DailyRewardState::Collected:
      return "Collected";
  }
  return "Unknown";
}

DailyProgressReward::DailyProgressReward(std::int32_t target, std::int32_t start, const isle::Currency& currency,
                                         const engine::Decimal& multiplier, BaseVideoAdsManager& videoAdsManager,
                                         Balance& balance, const XPLevel& xpLevel, PopupManager& popupManager)
    : _balance(balance),
      _popupManager(popupManager),
      _reward(std::make_unique<VideoMultipliedReward>(videoAdsManager, currency, multiplier,
                                                      VideoSource::DoubleDailyReward, xpLevel, false)),
      _target(target),
      _start(start) {}

DailyProgressReward::DailyProgressReward(const StorageDictionary& storage, BaseVideoAdsManager& videoAdsManager,
                                         Balance& balance, PopupManager& popupManager)
    : _storage(storage),
      _balance(balance),
      _popupManager(popupManager),
      _state(storage.GetEnum<DailyRewardState>(StateKey, DailyRewardState::Locked)),
      _target(storage.Get<std::int32_t>(TargetKey, kUnknownDay)),
      _start(storage.Get<std::int32_t>(StartKey, kUnknownDay)) {
  // A save may hold a state this version does not know; such a reward waits for its day again.
  if (_state != DailyRewardState::Locked && _state != DailyRewardState::Pending &&
      _state != DailyRewardState::Collected) {
    _state = DailyRewardState::Locked;
  }
  _reward = std::make_unique<VideoMultipliedReward>(_storage.GetStorageDict(RewardKey), videoAdsManager,
                                                    VideoSource::DoubleDailyReward);
}

DailyProgressReward::~DailyProgressReward() = default;

void DailyProgressReward::UpdateState(std::int32_t currentDay) {
  if (_state == DailyRewardState::Collected) return;
  // With target 3, day 2 gives Locked and day 3 gives Pending. A pending reward goes back to
  // Locked if the day passed in drops below its target.
  _state = _target <= currentDay ? DailyRewardState::Pending : DailyRewardState::Locked;
}

void DailyProgressReward::TryAutoCollect(std::int32_t currentDay) {
  // Strictly less: with target 3 the reward waits for the player through day 3 and is paid on day
  // 4.
  if (_state == DailyRewardState::Pending && _target < currentDay) CollectInternal();
}

void DailyProgressReward::Collect() {
  if (_state != DailyRewardState::Pending) return;
  _popupManager.RequestInActiveSequence(std::make_shared<CollectVideoMultipliedRewardPopupRequest>(
      *_reward, _lifetime.Bind([this] { CollectInternal(); }), PopupDismissableType::None));
}

void DailyProgressReward::CollectInternal() {
  // A second answer (the dialog's and a day's automatic collection) must not pay twice.
  if (_state == DailyRewardState::Collected) return;
  // The amount is read at payment, not when the dialog opened, so it is whatever _reward holds by
  // then.
  _balance.EarnCurrencies(_reward->Currency(), CurrenciesEarnedReason::DailyReward,
                          FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  _state = DailyRewardState::Collected;
  // Fired last, so handlers already see State() as Collected and a nested call cannot pay again.
  CollectedEvent.Fire();
}

StorageDictionary DailyProgressReward::Serialize() const {
  // Starts from the loaded dictionary, so keys this class does not write survive a save.
  StorageDictionary storage = _storage;
  storage.Set(RewardKey, static_cast<const IStorable*>(_reward.get()));
  storage.SetEnum(StateKey, _state);
  storage.Set(TargetKey, _target);
  storage.Set(StartKey, _start);
  return storage;
}

std::string DailyProgressReward::ToString() const {
  return engine::Format("{0}={1}, {2}={3}", "Reward", _reward->ToString(), "State", isle::ToString(_state));
}

}  // namespace isle
