// The family of timed processes the player can finish early. A speed-up ends the process at the
// current reading and marks it sped up for good; a half-time moves the end closer and only counts.
// Callbacks of the wallet and of videos may come after the process is gone: they then do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/lifetime.h"
#include "src/adsanalytics/ads/video_source.h"
#include "src/buildings/upspeedable_process/i_upspeedable_process.h"
#include "src/buildings/upspeedable_process/timing_process.h"
#include "src/economy/currencies/currencies_spent_reason.h"

namespace isle {

class Balance;
class GoldCostBuckets;

class UpspeedableProcess : public TimingProcess, public IUpspeedableProcess {
 public:
  static constexpr std::string_view SpedUpKey = "SpedUp";
  static constexpr std::string_view TimesHalvedUpKey = "TimesHalvedUp";

  // Shared by every process of one kind; not saved, the owner gives them again when it reads a
  // process back. The buckets outlive the processes.
  struct UpspeedableProcessSettings {
    const isle::GoldCostBuckets* GoldCostBuckets = nullptr;
    CurrenciesSpentReason SpeedupCurrenciesSpentReason = CurrenciesSpentReason::Unknown;
    VideoSource SpeedupVideoSource = VideoSource::Speedup_BuildingConstruction;
    VideoSource HalfTimeVideoSource = VideoSource::HalfTime_BuildingConstruction;
  };

  enum class SpeedupType : std::int32_t { Currency = 0, Free = 1, Video = 2 };

  ~UpspeedableProcess() override;

  BaseVideoAdsManager& VideoAdsManager() const override { return *_videoAdsManager; }
  Currency UpspeedCost() const override;
  // Not sped up yet, not cancelled and time left.
  bool CanSpeedup() const;
  bool SpedUp() const { return _spedUp; }
  std::int32_t TimesHalved() const { return _timesHalved; }

  // Charges the gold of the time left. When the wallet must first ask the player to buy gold, the
  // purchase completes only while the process can still be sped up; otherwise nothing is charged.
  void PaidSpeedup() override;
  void FreeSpeedup() override;
  bool VideoSpeedup() override;
  bool VideoHalfTime() override;

  using TimingProcess::Serialize;

 protected:
  // videoAdsManager and balance outlive the process.
  UpspeedableProcess(const isle::Timing& timing, double durationSeconds, isle::DeltaTimeType deltaTimeType,
                     BaseVideoAdsManager& videoAdsManager, Balance& balance,
                     const UpspeedableProcessSettings& settings);
  UpspeedableProcess(StorageDictionary storage, const isle::Timing& timing, BaseVideoAdsManager& videoAdsManager,
                     Balance& balance, const UpspeedableProcessSettings& settings);

  // Clears a cancel and ends the process at the current reading.
  void Speedup(SpeedupType speedupType);
  virtual void OnSpeedup(SpeedupType /*speedupType*/) {}
  void Serialize(StorageDictionary& storage) const override;

 private:
  Balance* _balance;
  const isle::GoldCostBuckets* _goldCostBuckets;
  CurrenciesSpentReason _speedupCurrenciesSpentReason;
  VideoSource _speedupVideoSource;
  VideoSource _halfTimeVideoSource;
  bool _spedUp = false;
  std::int32_t _timesHalved = 0;
  BaseVideoAdsManager* _videoAdsManager;
  // Lets late callbacks find the process gone.
  engine::Lifetime _lifetime;
};

}  // namespace isle
