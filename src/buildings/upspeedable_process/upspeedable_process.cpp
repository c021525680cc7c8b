/*
 * The player's ways to end a timed process early all pass the same gate, CanSpeedup, before gold
 * is charged or a video is shown. Paid and video requests finish in a callback, which may run long
 * after the request, so each callback is tied to the lifetime of the process. Paid, free and
 * full-video requests then meet in Speedup, which moves the end to the current reading. A
 * half-time bypasses it and only shortens the span.
 */
#include "src/buildings/upspeedable_process/upspeedable_process.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/core/feature_flags/gold_cost_buckets.h"
#include "src/core/wallet/balance.h"

namespace isle {

UpspeedableProcess::UpspeedableProcess(const isle::Timing& timing, double durationSeconds,
                                       isle::DeltaTimeType deltaTimeType, BaseVideoAdsManager& videoAdsManager,
                                       Balance& balance, const UpspeedableProcessSettings& settings)
    : TimingProcess(timing, durationSeconds, deltaTimeType),
      _balance(&balance),
      _goldCostBuckets(settings.GoldCostBuckets),
      _speedupCurrenciesSpentReason(settings.SpeedupCurrenciesSpentReason),
      _speedupVideoSource(settings.SpeedupVideoSource),
      _halfTimeVideoSource(settings.HalfTimeVideoSource),
      _videoAdsManager(&videoAdsManager) {}

// The base takes over the storage and is built first, so the two saved fields are read through
// Storage(); the parameter has been moved from by then.
UpspeedableProcess::UpspeedableProcess(StorageDictionary storage, const isle::Timing& timing,
                                       BaseVideoAdsManager& videoAdsManager, Balance& balance,
                                       const UpspeedableProcessSettings& settings)
    : TimingProcess(std::move(storage), timing),
      _balance(&balance),
      _goldCostBuckets(settings.GoldCostBuckets),
      _speedupCurrenciesSpentReason(settings.SpeedupCurrenciesSpentReason),
      _speedupVideoSource(settings.SpeedupVideoSource),
      _halfTimeVideoSource(settings.HalfTimeVideoSource),
      _spedUp(Storage().Get<bool>(SpedUpKey, false)),
      _timesHalved(Storage().Get<std::int32_t>(TimesHalvedUpKey, 0)),
      _videoAdsManager(&videoAdsManager) {}

UpspeedableProcess::~UpspeedableProcess() = default;

// The price follows the time left at the moment of asking: it can fall while the process runs and
// stands still while it is paused.
Currency UpspeedableProcess::UpspeedCost() const {
  return Currency(CurrencyType::Gold, _goldCostBuckets->GetGoldCostForSeconds(TimeLeft()));
}

bool UpspeedableProcess::CanSpeedup() const { return !_spedUp && !Cancelled() && TimeLeft() > 0; }

void UpspeedableProcess::PaidSpeedup() {
  if (!CanSpeedup() || !CanSpeedUpWithCurrency()) return;
  const engine::LifeGuard guard = _lifetime.guard();
  // The cost is worked out once, here. The last argument is the condition for a purchase completed
  // later; it tests the guard first, because the other checks read members of a process that may
  // be gone.
  _balance->SpendCurrencies(
      UpspeedCost(), _speedupCurrenciesSpentReason,
      [this, guard](bool success) {
        if (success && guard) Speedup(SpeedupType::Currency);
      },
      0, [this, guard] { return guard && CanSpeedup() && CanSpeedUpWithCurrency(); });
}

void UpspeedableProcess::FreeSpeedup() {
  if (CanSpeedup()) Speedup(SpeedupType::Free);
}

bool UpspeedableProcess::VideoSpeedup() {
  if (!CanSpeedup() || !CanSpeedupWithVideo()) {
    engine::Log::ErrorFormat("Cannot speedup with video: {0}: {1}, {2}: {3}", "CanSpeedup", CanSpeedup(),
                             "CanSpeedupWithVideo", CanSpeedupWithVideo());
    return false;
  }
  // True means that the ad was accepted for showing, not that the process is sped up; that happens
  // only when the callback reports a watched video.
  return _videoAdsManager->ShowAd(
      _lifetime.Bind([this](bool watched) {
        if (watched) Speedup(SpeedupType::Video);
      }),
      _speedupVideoSource);
}

bool UpspeedableProcess::VideoHalfTime() {
  if (!CanSpeedup() || !CanHalfTimeWithVideo()) {
    engine::Log::ErrorFormat("Cannot half time with video: {0}: {1}, {2}: {3}", "CanSpeedup", CanSpeedup(),
                             "CanHalfTimeWithVideo", CanHalfTimeWithVideo());
    return false;
  }
  return _videoAdsManager->ShowAd(
      _lifetime.Bind([this](bool watched) {
        if (!watched) return;
        // With 61 seconds left the end moves 30.5 closer. If the video closes 50 seconds after the
        // end, half the time left is -25, and without the floor at zero the end would move later.
        SetEndTime(EndTime() - std::max(0.0, TimeLeft() * 0.5));
        // A count read from a save may already be at the top of the type.
        if (_timesHalved < std::numeric_limits<std::int32_t>::max()) ++_timesHalved;
      }),
      _halfTimeVideoSource);
}

// CurrentTime is the frozen reading on a paused process, so the time left becomes 0 there too and
// stays 0 after a resume. The hook runs last, when subclasses already see the process finished and
// marked.
void UpspeedableProcess::Speedup(SpeedupType speedupType) {
  SetCancelled(false);
  _spedUp = true;
  SetEndTime(CurrentTime());
  OnSpeedup(speedupType);
}

void UpspeedableProcess::Serialize(StorageDictionary& storage) const {
  // The base writes its keys first into the same branch, which the reading constructor later
  // expects to hold both sets.
  TimingProcess::Serialize(storage);
  storage.Set(SpedUpKey, _spedUp);
  storage.Set(TimesHalvedUpKey, _timesHalved);
}

}  // namespace isle
