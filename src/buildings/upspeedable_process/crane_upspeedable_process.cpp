/*
 * Adds the crane type to a currency process and carries it through the save: one constructor takes
 * it from the caller, the other reads back what Serialize wrote.
 */
#include "src/buildings/upspeedable_process/crane_upspeedable_process.h"

#include <utility>

namespace isle {

CraneUpspeedableProcess::CraneUpspeedableProcess(const isle::Timing& timing, double durationSeconds,
                                                 isle::DeltaTimeType deltaTimeType,
                                                 BaseVideoAdsManager& videoAdsManager, Balance& balance,
                                                 const CurrencyUpspeedableProcessSettings& settings,
                                                 isle::CraneType craneType)
    : CurrencyUpspeedableProcess(timing, durationSeconds, deltaTimeType, videoAdsManager, balance, settings),
      _craneType(craneType) {}

// The storage has been moved into the base by the time the crane type is read, so it is read
// through Storage() and not from the parameter.
CraneUpspeedableProcess::CraneUpspeedableProcess(StorageDictionary storage, const isle::Timing& timing,
                                                 BaseVideoAdsManager& videoAdsManager, Balance& balance,
                                                 const CurrencyUpspeedableProcessSettings& settings)
    : CurrencyUpspeedableProcess(std::move(storage), timing, videoAdsManager, balance, settings),
      _craneType(Storage().GetEnum(CraneTypeKey, isle::CraneType::Hired)) {}

void CraneUpspeedableProcess::Serialize(StorageDictionary& storage) const {
  // The base writes its own entries into the same dictionary; without this call a restored process
  // would lose its times.
  CurrencyUpspeedableProcess::Serialize(storage);
  storage.SetEnum(CraneTypeKey, _craneType);
}

}  // namespace isle
