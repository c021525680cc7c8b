// A building's process that occupies a crane, and remembers which kind.
#pragma once

#include <string_view>

#include "src/buildings/cranes/crane_type.h"
#include "src/buildings/upspeedable_process/currency_upspeedable_process.h"

namespace isle {

class CraneUpspeedableProcess final : public CurrencyUpspeedableProcess {
 public:
  static constexpr std::string_view CraneTypeKey = "CraneType";

  CraneUpspeedableProcess(const isle::Timing& timing, double durationSeconds, isle::DeltaTimeType deltaTimeType,
                          BaseVideoAdsManager& videoAdsManager, Balance& balance,
                          const CurrencyUpspeedableProcessSettings& settings, isle::CraneType craneType);
  // A branch without a crane type is a process with a hired crane, which takes none of the pool.
  CraneUpspeedableProcess(StorageDictionary storage, const isle::Timing& timing,
                          BaseVideoAdsManager& videoAdsManager, Balance& balance,
                          const CurrencyUpspeedableProcessSettings& settings);

  isle::CraneType CraneType() const { return _craneType; }

  using TimingProcess::Serialize;

 protected:
  void Serialize(StorageDictionary& storage) const override;

 private:
  isle::CraneType _craneType;
};

}  // namespace isle
