/*
 * Decides when a video may halve the time left, from three optional settings kept as pointers and
 * read at each check.
 */
#include "src/buildings/upspeedable_process/currency_upspeedable_process.h"

#include <algorithm>
#include <utility>

namespace isle {

CurrencyUpspeedableProcess::CurrencyUpspeedableProcess(const isle::Timing& timing, double durationSeconds,
                                                       isle::DeltaTimeType deltaTimeType,
                                                       BaseVideoAdsManager& videoAdsManager, Balance& balance,
                                                       const CurrencyUpspeedableProcessSettings& settings)
    : UpspeedableProcess(timing, durationSeconds, deltaTimeType, videoAdsManager, balance, settings),
      _canHalfTimeWithVideo(settings.CanHalfTimeWithVideo),
      _maximumHalvingTimes(settings.MaximumHalvingTimes),
      _minimumDurationSeconds(settings.MinimumDurationSeconds) {}

// The settings come from the caller and not from the storage, so a restored process follows the
// present rules, not those of the time it was started.
CurrencyUpspeedableProcess::CurrencyUpspeedableProcess(StorageDictionary storage, const isle::Timing& timing,
                                                       BaseVideoAdsManager& videoAdsManager, Balance& balance,
                                                       const CurrencyUpspeedableProcessSettings& settings)
    : UpspeedableProcess(std::move(storage), timing, videoAdsManager, balance, settings),
      _canHalfTimeWithVideo(settings.CanHalfTimeWithVideo),
      _maximumHalvingTimes(settings.MaximumHalvingTimes),
      _minimumDurationSeconds(settings.MinimumDurationSeconds) {}

bool CurrencyUpspeedableProcess::CanHalfTimeWithVideo() const {
  if (_canHalfTimeWithVideo == nullptr || !_canHalfTimeWithVideo->Value) return false;
  // With a limit of 2, a process halved twice is refused a third time; a limit of 0 refuses the
  // first.
  if (_maximumHalvingTimes != nullptr && TimesHalved() >= _maximumHalvingTimes->Value) return false;
  const double minimum = _minimumDurationSeconds != nullptr ? _minimumDurationSeconds->Value : 0.0;
  // The comparison is strict. With a minimum of 30 the bound stays at 60, so exactly 60 seconds
  // left is refused; with a minimum of 300 the bound is 300.
  return TimeLeft() > std::max(MinimumHalvableSeconds, minimum);
}

}  // namespace isle
