// The chest on an unlocked expansion: currencies drawn from ranges and buildings from the catalogue.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/grid_tile_properties.h"
#include "src/economy/currencies/currency_type.h"
#include "src/foundations/utilities/range.h"

namespace isle {

class BuildingProperties;
class IPropertyDictionaryRoot;
class Reward;
template <class T>
class IBuildingPropertiesListOf;

class ExpansionChestProperties final : public GridTileProperties, public IAutoPlacedGridTileProperties {
 public:
  static constexpr std::string_view ClassName = "ExpansionChestProperties";
  static constexpr std::string_view SectionKey = "expansionChest";
  static constexpr std::string_view TypeName = "expansionChest";
  using CurrencyReward = std::pair<CurrencyType, Range<std::int32_t>>;

  // The buildings named by the chest are looked up in buildings, which outlives the chest.
  ExpansionChestProperties(const IPropertyDictionary& dictionary,
                           const IBuildingPropertiesListOf<BuildingProperties>& buildings);
  ExpansionChestProperties(const IPropertyDictionaryRoot& root,
                           const IBuildingPropertiesListOf<BuildingProperties>& buildings);
  // Every section of the chest type, as event islands read their chests.
  static std::vector<std::unique_ptr<ExpansionChestProperties>> CreateAll(
      const IPropertyDictionaryRoot& root, const IBuildingPropertiesListOf<BuildingProperties>& buildings);

  isle::ExpansionChestType ExpansionChestType() const { return _expansionChestType; }
  const std::vector<CurrencyReward>& CurrencyRewards() const { return _currencyRewards; }
  // Each building as often as the chest gives it.
  const std::vector<const BuildingProperties*>& BuildingRewards() const { return _buildingRewards; }
  bool CanPreviewContent() const { return _canPreviewContent; }

  // The currency type of a chest that gives exactly one currency and no building.
  std::optional<CurrencyType> TryGetOnlyCurrencyType() const;
  // Each currency drawn from its range, both ends included, with the engine's shared generator; all
  // the buildings; no roads.
  Reward GenerateRandomReward() const;

 private:
  isle::ExpansionChestType _expansionChestType;
  std::vector<CurrencyReward> _currencyRewards;
  std::vector<const BuildingProperties*> _buildingRewards;
  bool _canPreviewContent;
};

}  // namespace isle
