// Balance data of the building packs: the section "buildingPacks" and, nested in it, every
// dictionary of type "buildingPack", in balance order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/economy/building_packs/building_pack_type.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class BuildingPackProperties {
 public:
  static constexpr std::string_view TypeName = "buildingPack";

  // Throws PropertiesException for a missing or malformed key.
  explicit BuildingPackProperties(const IPropertyDictionary& dictionary);
  BuildingPackProperties(bool enabled, isle::BuildingPackType type, std::string gameProductName, std::string group,
                         std::int32_t groupSortOrder, bool isNew, BuildingPackProductType productType);

  // Offered at full price outside its sales.
  bool Enabled() const { return _enabled; }
  isle::BuildingPackType BuildingPackType() const { return _buildingPackType; }
  const std::string& GameProductName() const { return _gameProductName; }
  // Packs of one group are shown together, ordered by GroupSortOrder.
  const std::string& Group() const { return _group; }
  std::int32_t GroupSortOrder() const { return _groupSortOrder; }
  bool IsNew() const { return _isNew; }
  BuildingPackProductType ProductType() const { return _productType; }

 private:
  bool _enabled;
  isle::BuildingPackType _buildingPackType;
  std::string _gameProductName;
  std::string _group;
  std::int32_t _groupSortOrder;
  bool _isNew;
  BuildingPackProductType _productType;
};

class BuildingPackManagerProperties {
 public:
  static constexpr std::string_view SectionKey = "buildingPacks";

  // Throws PropertiesException for a missing or malformed key, or a cooldown that is not a number of
  // hours from 0 on.
  explicit BuildingPackManagerProperties(const IPropertyDictionaryRoot& root);
  BuildingPackManagerProperties(double autoSalePopupCooldownHours, bool shopTabEnabled,
                                std::vector<BuildingPackProperties> packs);

  double AutoSalePopupCooldownHours() const { return _autoSalePopupCooldownHours; }
  const PersistentProperty<bool>& ShopTabEnabled() const { return _shopTabEnabled; }
  const std::vector<BuildingPackProperties>& BuildingPacks() const { return _buildingPacks; }

 private:
  double _autoSalePopupCooldownHours;
  PersistentProperty<bool> _shopTabEnabled;
  std::vector<BuildingPackProperties> _buildingPacks;
};

}  // namespace isle
