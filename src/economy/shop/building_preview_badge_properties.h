// The balance data's choice of figures that the shop's building cards show as small badges
// ("buildingPreviewBadges"): one list per kind of building, in display order.
#pragma once

#include <string_view>
#include <vector>

#include "src/buildings/properties/building_enums.h"

namespace isle {

class IPropertyDictionaryRoot;

class BuildingPreviewBadgeProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "buildingPreviewBadges";
  static constexpr std::string_view CommunityKey = "communityBadges";
  static constexpr std::string_view CommercialKey = "commercialBadges";
  static constexpr std::string_view ResidentialKey = "residentialBadges";
  static constexpr std::string_view DecorationKey = "decorationBadges";
  static constexpr std::string_view LandmarkKey = "landmarkBadges";

  // Throws PropertiesException when the section or a list is missing or names an unknown figure.
  explicit BuildingPreviewBadgeProperties(const IPropertyDictionaryRoot& root);

  // Empty, with an error, for a kind of building that has no badges.
  const std::vector<BuildingProperty>& GetBadgeProperties(BuildingType buildingType) const;

 private:
  std::vector<BuildingProperty> _communityBadgeProperties;
  std::vector<BuildingProperty> _commercialBadgeProperties;
  std::vector<BuildingProperty> _residentialBadgeProperties;
  std::vector<BuildingProperty> _decorationBadgeProperties;
  std::vector<BuildingProperty> _landmarkBadgeProperties;
};

}  // namespace isle
