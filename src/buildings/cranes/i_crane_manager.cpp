/*
 * Implements the manager that never runs out of cranes: it grants every request and describes
 * processes without recording them.
 */
#include "src/buildings/cranes/i_crane_manager.h"

#include <utility>

#include "src/economy/currencies/currency.h"

namespace isle {

void UnlimitedCraneManager::CheckCraneAvailable(CraneAvailableAction craneAvailableAction,
                                                std::function<void()> /*cancelAction*/,
                                                std::int32_t /*requiredCraneCount*/) {
  // Answers before returning, so cancelAction is never needed.
  if (craneAvailableAction) craneAvailableAction(Currency::Invalid);
}

std::shared_ptr<const CraneProcess> UnlimitedCraneManager::StartTracking(
    IBuilding& building, std::shared_ptr<UpspeedableProcess> upspeedableProcess, BuildingProcessType processType,
    CraneType craneType, std::int32_t craneCount) {
  const CurrencyType currency = craneType == CraneType::Permanent ? CurrencyType::Crane : CurrencyType::Crane12h;
  // The manager keeps no copy, so the process lives only as long as the caller holds it.
  return std::make_shared<const CraneProcess>(
      CraneProcess{building, std::move(upspeedableProcess), processType, craneType, craneCount, currency});
}

}  // namespace isle
