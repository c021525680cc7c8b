// The road types of the balance data: the level from which each may be drawn and its place in the
// road selection.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/citylife/roads/road_type.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class RoadUnlockProperties {
 public:
  static constexpr std::string_view TypeKey = "roadUnlock";

  // The entry's own key names its road type. Throws PropertiesException for an unknown name or a
  // missing key.
  explicit RoadUnlockProperties(const IPropertyDictionary& dictionary);

  isle::RoadType RoadType() const { return _roadType; }
  // 0: drawable from the start.
  std::int32_t UnlockLevel() const { return _unlockLevel; }
  std::int32_t SortOrder() const { return _sortOrder; }

 private:
  isle::RoadType _roadType;
  std::int32_t _unlockLevel;
  std::int32_t _sortOrder;
};

class RoadsManagerProperties {
 public:
  static constexpr std::string_view SectionKey = "roads";

  explicit RoadsManagerProperties(const IPropertyDictionaryRoot& root);

  // In balance order.
  const std::vector<RoadUnlockProperties>& RoadUnlockPropertiesList() const { return _roadUnlockPropertiesList; }

 private:
  std::vector<RoadUnlockProperties> _roadUnlockPropertiesList;
};

}  // namespace isle
