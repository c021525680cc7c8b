// Which ways of obtaining a building award its experience. A way without a key in the balance data
// awards it.
#pragma once

#include <map>
#include <string_view>

#include "src/buildings/properties/building_obtain_source.h"

namespace isle {

class IPropertyDictionaryRoot;

class BuildingXpSourcesProperties {
 public:
  static constexpr std::string_view SectionKey = "buildingXpSources";

  explicit BuildingXpSourcesProperties(const IPropertyDictionaryRoot& root);

  // False for a value the enumeration does not declare.
  bool ShouldAwardXP(BuildingObtainSource source) const;

 private:
  std::map<BuildingObtainSource, bool> _sources;
};

}  // namespace isle
