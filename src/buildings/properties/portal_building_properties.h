// A portal to another island, placed by the island setups that name it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/grid_tile_properties.h"
#include "src/grid/island/island_id.h"
#include "src/services/localization/localization.h"

namespace isle {

class IPropertyDictionaryRoot;

// The fields are set once, from the section, and have no setters, so a definition stays as it was
// loaded.
class PortalBuildingProperties final : public GridTileProperties,
                                       public IIslandSetupGridTileProperties,
                                       public IAutoPlacedGridTileProperties {
 public:
  static constexpr std::string_view ClassName = "PortalBuildingProperties";
  // CreateAll picks its sections by this value, so it must match the type written in the balance
  // file.
  static constexpr std::string_view TypeName = "portalBuilding";

  explicit PortalBuildingProperties(const IPropertyDictionary& dictionary);
  // The caller owns the definitions. Moving the vector leaves each object at its address, but
  // pointers to them last only as long as their owner keeps them.
  static std::vector<std::unique_ptr<PortalBuildingProperties>> CreateAll(const IPropertyDictionaryRoot& root);

  IslandId FromIsland() const { return _fromIsland; }
  IslandId ToIsland() const { return _toIsland; }
  bool IsMainBuilding() const { return _isMainBuilding; }
  const LocalizedString& LocalizedName() const { return _localizedName; }

 private:
  IslandId _fromIsland;
  IslandId _toIsland;
  bool _isMainBuilding;
  LocalizedString _localizedName;
};

}  // namespace isle
