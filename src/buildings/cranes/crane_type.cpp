/*
 * Decides which kind of crane a starting process takes.
 */
#include "src/buildings/cranes/crane_type.h"

#include "src/economy/currencies/currency.h"

namespace isle {

CraneType CraneEnumExtension::DetermineCraneType(std::int32_t craneCount, const Currency& hireCost,
                                                 bool hasTemporaryCraneAvailable) {
  // Checked first, so a paid hire wins even while a temporary crane is free.
  if (craneCount == 0 || hireCost.IsValid()) return CraneType::Hired;
  return hasTemporaryCraneAvailable ? CraneType::Temporary : CraneType::Permanent;
}

}  // namespace isle
