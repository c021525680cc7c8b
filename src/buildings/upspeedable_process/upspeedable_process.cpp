#include "src/buildings/upspeedable_process/upspeedable_process.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "src/adsanalytics/ads/base_video_ads_manager.h"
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
      _videoAdsManager(&videoAdsManager),
      _self(std::make_shared<UpspeedableProcess*>(this)) {}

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
      _videoAdsManager(&videoAdsManager),
      _self(std::make_shared<UpspeedableProcess*>(this)) {}

UpspeedableProcess::~UpspeedableProcess() { *_self = nullptr; }

Currency UpspeedableProcess::UpspeedCost() const {
  return Currency(CurrencyType::Gold, _goldCostBuckets->GetGoldCostForSeconds(TimeLeft()));
}

bool UpspeedableProcess::CanSpeedup() const { return !_spedUp && !Cancelled() && TimeLeft() > 0; }

void UpspeedableProcess::PaidSpeedup() {
  if (!CanSpeedup() || !CanSpeedUpWithCurrency()) return;
  std::weak_ptr<UpspeedableProcess*> self = _self;
  const auto alive = [self]() -> UpspeedableProcess* {
    const auto process = self.lock();
    return process ? *process : nullptr;
  };
  _balance->SpendCurrencies(
      UpspeedCost(), _speedupCurrenciesSpentReason,
      [alive](bool success) {
        if (UpspeedableProcess* process = alive(); success && process != nullptr) process->Speedup(SpeedupType::Currency);
      },
      0,
      [alive] {
        const UpspeedableProcess* process = alive();
        return process != nullptr && process->CanSpeedup() && process->CanSpeedUpWithCurrency();
      });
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
  std::weak_ptr<UpspeedableProcess*> self = _self;
  return _videoAdsManager->ShowAd(
      [self](bool watched) {
        if (const auto process = self.lock(); watched && process && *process) (*process)->Speedup(SpeedupType::Video);
      },
      _speedupVideoSource);
}

bool UpspeedableProcess::VideoHalfTime() {
  if (!CanSpeedup() || !CanHalfTimeWithVideo()) {
    engine::Log::ErrorFormat("Cannot half time with video: {0}: {1}, {2}: {3}", "CanSpeedup", CanSpeedup(),
                             "CanHalfTimeWithVideo", CanHalfTimeWithVideo());
    return false;
  }
  std::weak_ptr<UpspeedableProcess*> self = _self;
  return _videoAdsManager->ShowAd(
      [self](bool watched) {
        const auto alive = self.lock();
        if (!watched || !alive || *alive == nullptr) return;
        UpspeedableProcess& process = **alive;
        process.SetEndTime(process.EndTime() - std::max(0.0, process.TimeLeft() * 0.5));
        // A count read from a save may already be at the top of the type.
        if (process._timesHalved < std::numeric_limits<std::int32_t>::max()) ++process._timesHalved;
      },
      _halfTimeVideoSource);
}

void UpspeedableProcess::Speedup(SpeedupType speedupType) {
  SetCancelled(false);
  _spedUp = true;
  SetEndTime(CurrentTime());
  OnSpeedup(speedupType);
}

void UpspeedableProcess::Serialize(StorageDictionary& storage) const {
  TimingProcess::Serialize(storage);
  storage.Set(SpedUpKey, _spedUp);
  storage.Set(TimesHalvedUpKey, _timesHalved);
}

}  // namespace isle
