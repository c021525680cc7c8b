// The accessory variants of the building pictures, by template name, from the balance data's
// "buildingAccessories" section, until the pictures' templates tell it themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/buildings/accessories/i_accessory_group_counts.h"

namespace isle {

class IBuildingProperties;
class IPropertyDictionaryRoot;

class BuildingAccessoriesProperties final : public IAccessoryGroupCounts {
 public:
  static constexpr std::string_view BaseKey = "buildingAccessories";

  // Reads the entry of every building's template once; a template without one has no variants.
  // Throws PropertiesException for an entry that is not a count of zero or more.
  BuildingAccessoriesProperties(const IPropertyDictionaryRoot& root,
                                const std::vector<const IBuildingProperties*>& buildings);

  std::int32_t GetAccessoryGroupCount(std::string_view prefabName) const override;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::int32_t, NameHash, std::equal_to<>> _accessoryGroupCounts;
};

}  // namespace isle
