// A process sped up with gold, or halved by video while the balance settings allow it. The three
// settings are followed live: a server override changes the rule at once.
#pragma once

#include <cstdint>

#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class CurrencyUpspeedableProcess : public UpspeedableProcess {
 public:
  // A null setting is absent: no half-time, no limit of halvings, no minimum duration. The
  // settings outlive the processes.
  struct CurrencyUpspeedableProcessSettings : UpspeedableProcessSettings {
    const PersistentProperty<bool>* CanHalfTimeWithVideo = nullptr;
    const PersistentProperty<std::int32_t>* MaximumHalvingTimes = nullptr;
    const PersistentProperty<double>* MinimumDurationSeconds = nullptr;
  };

  // Never less than this much time left can be halved.
  static constexpr double MinimumHalvableSeconds = 60;

  CurrencyUpspeedableProcess(const isle::Timing& timing, double durationSeconds, isle::DeltaTimeType deltaTimeType,
                             BaseVideoAdsManager& videoAdsManager, Balance& balance,
                             const CurrencyUpspeedableProcessSettings& settings);
  CurrencyUpspeedableProcess(StorageDictionary storage, const isle::Timing& timing,
                             BaseVideoAdsManager& videoAdsManager, Balance& balance,
                             const CurrencyUpspeedableProcessSettings& settings);

  bool CanSpeedUpWithCurrency() const override { return true; }
  bool CanSpeedupWithVideo() const override { return false; }
  // The setting on, fewer halvings than the limit, and more time left than the larger of a minute
  // and the minimum duration.
  bool CanHalfTimeWithVideo() const override;

 private:
  const PersistentProperty<bool>* _canHalfTimeWithVideo;
  const PersistentProperty<std::int32_t>* _maximumHalvingTimes;
  const PersistentProperty<double>* _minimumDurationSeconds;
};

}  // namespace isle
