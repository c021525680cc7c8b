// The currency trader's building, which island setups place where they name it.
#pragma once

#include <string_view>

#include "src/buildings/properties/grid_tile_properties.h"

namespace isle {

class IPropertyDictionaryRoot;

class CurrenciesTraderBuildingProperties final : public GridTileProperties,
                                                 public IIslandSetupGridTileProperties,
                                                 public IAutoPlacedGridTileProperties {
 public:
  static constexpr std::string_view ClassName = "CurrenciesTraderBuildingProperties";
  static constexpr std::string_view SectionKey = "currenciesTraderBuilding";

  explicit CurrenciesTraderBuildingProperties(const IPropertyDictionary& dictionary);
  // The single definition, from its section.
  explicit CurrenciesTraderBuildingProperties(const IPropertyDictionaryRoot& root);
};

}  // namespace isle
