// The sign on a locked expansion that offers it for sale.
#pragma once

#include <string_view>

#include "src/buildings/properties/grid_tile_properties.h"

namespace isle {

class IPropertyDictionaryRoot;

class ExpansionSignProperties final : public GridTileProperties,
                                      public IAutoPlacedGridTileProperties {
 public:
  static constexpr std::string_view ClassName = "ExpansionSignProperties";
  static constexpr std::string_view SectionKey = "buySign";

  explicit ExpansionSignProperties(const IPropertyDictionary& dictionary);
  // The single definition, from its section.
  explicit ExpansionSignProperties(const IPropertyDictionaryRoot& root);
};

}  // namespace isle
