// The road tile.
#pragma once

#include <string_view>

#include "src/buildings/properties/grid_tile_properties.h"

namespace isle {

class IPropertyDictionaryRoot;

class RoadProperties final : public GridTileProperties {
 public:
  static constexpr std::string_view ClassName = "RoadProperties";
  static constexpr std::string_view SectionKey = "road";

  explicit RoadProperties(const IPropertyDictionary& dictionary);
  // The single definition, from its section.
  explicit RoadProperties(const IPropertyDictionaryRoot& root);
};

}  // namespace isle
