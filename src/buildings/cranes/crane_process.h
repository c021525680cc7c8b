// One building process as the crane manager tracks it: whose it is, its timed process, and the
// cranes it occupies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/buildings/cranes/crane_type.h"
#include "src/buildings/properties/building_enums.h"
#include "src/economy/currencies/currency_type.h"
#include "src/services/localization/localization.h"

namespace isle {

class IBuilding;
class UpspeedableProcess;

// How views describe a process; the icon comes with the views' sprites.
struct BuildingProcessData {
  LocalizedString Text;
  // The analytics screen name of the speed-up popup.
  std::string ScreenViewName;
};

struct CraneProcess {
  // The building stops tracking before it goes, so the reference never outlives it.
  IBuilding& Building;
  // Shared so that a speed-up popup still queued when the building goes holds a live process.
  std::shared_ptr<isle::UpspeedableProcess> UpspeedableProcess;
  BuildingProcessType ProcessType;
  isle::CraneType CraneType;
  std::int32_t CraneCount;
  // Chooses the icon: a permanent crane, or a temporary or hired one.
  CurrencyType CraneCurrencyType;

  BuildingProcessData GetBuildingProcessData() const;
};

}  // namespace isle
