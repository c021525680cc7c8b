// The advent calendar's own balance data ("adventCalendar"): its bags of rewards, in file order (the
// last repeats for ever), the minutes after UTC midnight at which a new claim day begins, and the
// building the help popup shows.
#pragma once

#include <cstdint>
#include <vector>

#include "src/citylife/roads/road_type.h"
#include "src/economy/currencies/currencies.h"

namespace isle {

class IBuildingProperties;
class IBuildingPropertiesList;
class IPropertyDictionary;
class IPropertyDictionaryRoot;

struct AdventCalendarRewardBagProperties {
  Currencies Rewards;
  std::vector<const IBuildingProperties*> Buildings;
  std::vector<RoadType> Roads;

  // One reward per currency, building and road.
  std::int32_t RewardCount() const;
};

class AdventCalendarEventLocalProperties {
 public:
  static constexpr const char* BaseKey = "adventCalendar";
  static constexpr const char* RewardBagTypeName = "adventCalendarRewardBag";

  // Throws PropertiesException for a missing key, an unknown building or no bag at all.
  AdventCalendarEventLocalProperties(const IPropertyDictionaryRoot& root, const IBuildingPropertiesList& buildings);
  AdventCalendarEventLocalProperties(std::vector<AdventCalendarRewardBagProperties> bags,
                                     std::int32_t dayRefreshTimeOffsetMinutes,
                                     const IBuildingProperties* helpPopupBuilding);

  const std::vector<AdventCalendarRewardBagProperties>& AllRewardBagProperties() const { return _bags; }
  std::int32_t DayRefreshTimeOffset() const { return _dayRefreshTimeOffset; }
  // Null when the balance data names none.
  const IBuildingProperties* HelpPopupBuilding() const { return _helpPopupBuilding; }

 private:
  std::vector<AdventCalendarRewardBagProperties> _bags;
  std::int32_t _dayRefreshTimeOffset;
  const IBuildingProperties* _helpPopupBuilding;
};

}  // namespace isle
