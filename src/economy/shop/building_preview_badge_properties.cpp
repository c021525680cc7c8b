/*
 * Reads the five badge lists from one section of the balance data at construction and hands them
 * out by building type afterwards. A failed read throws out of the constructor, so an object that
 * exists holds all five lists.
 */
#include "src/economy/shop/building_preview_badge_properties.h"

#include "engine/core/log.h"
#include "src/storage/properties/parsing/enum_names.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

std::vector<BuildingProperty> ReadList(const IPropertyDictionary& section, std::string_view key) {
  try {
    return section.GetPropertyList<BuildingProperty>(key);
  } catch (const PropertiesException&) {
    // Already a properties error, so it passes on as it is instead of being wrapped in a second
    // one.
    throw;
  } catch (const std::exception&) {
    // Other errors gain the full key for whoever edits the balance data, with the first error kept
    // as the cause.
    throw PropertiesException("Failed to parse property key '" + section.GetFullKey(key) + "'", std::current_exception());
  }
}

}  // namespace

BuildingPreviewBadgeProperties::BuildingPreviewBadgeProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(PropertiesBaseKey);
  _communityBadgeProperties = ReadList(section, CommunityKey);
  _commercialBadgeProperties = ReadList(section, CommercialKey);
  _residentialBadgeProperties = ReadList(section, ResidentialKey);
  _decorationBadgeProperties = ReadList(section, DecorationKey);
  _landmarkBadgeProperties = ReadList(section, LandmarkKey);
}

const std::vector<BuildingProperty>& BuildingPreviewBadgeProperties::GetBadgeProperties(BuildingType buildingType) const {
  switch (buildingType) {
    case BuildingType::Residential: return _residentialBadgeProperties;
    case BuildingType::Commercial: return _commercialBadgeProperties;
    case BuildingType::Community: return _communityBadgeProperties;
    case BuildingType::Decoration: return _decorationBadgeProperties;
    case BuildingType::Landmark: return _landmarkBadgeProperties;
    default: break;
  }
  engine::Log::ErrorFormat("Building Type {0} is not supported!", NameOf(buildingType));
  // Static, so the returned reference stays valid after the call.
  static const std::vector<BuildingProperty> none;
  return none;
}

}  // namespace isle
