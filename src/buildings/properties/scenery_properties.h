// Scenery: trees, rocks and the like that islands scatter over their free tiles, each drawn by its
// weight among the scenery of its surface.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/grid_tile_properties.h"

namespace isle {

class IPropertyDictionaryRoot;

class SceneryProperties final : public GridTileProperties, public IAutoPlacedGridTileProperties {
 public:
  static constexpr std::string_view ClassName = "SceneryProperties";
  static constexpr std::string_view TypeName = "scenery";

  explicit SceneryProperties(const IPropertyDictionary& dictionary);
  static std::vector<std::unique_ptr<SceneryProperties>> CreateAll(const IPropertyDictionaryRoot& root);

  float Weight() const { return _weight; }

 private:
  float _weight;
};

}  // namespace isle
