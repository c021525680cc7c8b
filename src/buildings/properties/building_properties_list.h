// The catalogue of everything that can stand on a grid tile, built once from the balance data:
// lookups by base key, the buildings a shop, chest, offer or pack may show, and scenery by surface.
// Grid tiles are kept in this order: the currency trader's building, the expansion sign, scenery,
// the road, portals, the commercial, community, decoration, landmark and residential buildings
// (each kind in file order) and the expansion chest.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/i_building_properties_list.h"
#include "src/buildings/properties/i_grid_tile_properties_list.h"

namespace isle {

class BuildingXpSourcesProperties;
class ExpansionChestProperties;
class ExpansionSignProperties;
class IPropertyDictionaryRoot;
class MultiplierProperties;
class RoadProperties;
class SceneryProperties;

class BuildingPropertiesList final : public IBuildingPropertiesListOf<BuildingProperties>,
                                     public IBuildingPropertiesList,
                                     public IGridTilePropertiesList {
 public:
  using Predicate = std::function<bool(const BuildingProperties&)>;

  // Throws PropertiesException when a fixed section is missing or a definition reads a bad value.
  // xpSources and multipliers outlive the catalogue.
  BuildingPropertiesList(const IPropertyDictionaryRoot& root, const BuildingXpSourcesProperties& xpSources,
                         const MultiplierProperties& multipliers);
  BuildingPropertiesList(const BuildingPropertiesList&) = delete;
  BuildingPropertiesList& operator=(const BuildingPropertiesList&) = delete;
  ~BuildingPropertiesList() override;

  const BuildingProperties* GetBuildingProperties(std::string_view baseKey) const override;
  const std::vector<const BuildingProperties*>& GetAllBuildingProperties() const override {
    return allBuildingProperties;
  }
  std::vector<const BuildingProperties*> GetAllBuildingProperties(
      const std::vector<std::string>& baseKeys) const override;
  // The buildings the predicate accepts, in catalogue order.
  std::vector<const BuildingProperties*> GetAllBuildingProperties(const Predicate& predicate) const;

  const IBuildingProperties* GetIBuildingProperties(std::string_view baseKey) const override {
    return GetBuildingProperties(baseKey);
  }
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties() const override;
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties(
      const std::vector<std::string>& baseKeys) const override;

  const isle::ExpansionSignProperties& ExpansionSignProperties() const override { return *_expansionSignProperties; }
  const isle::RoadProperties& RoadProperties() const override { return *_roadProperties; }
  const GridTileProperties* GetGridTileProperties(std::string_view baseKey) const override;
  const ExpansionChestProperties& GetExpansionChestProperties(ExpansionChestType type) const override;
  const GridTileProperties* GetSpecialGridTileProperties(std::string_view baseKey) const override;
  const IReadOnlyWeightedList<const SceneryProperties*>* TryGetSceneryProperties(
      SurfaceType surfaceType) const override;

  // Buildings available where asked (All: anywhere) whose kind the requested kinds contain, in
  // catalogue order. A request for Shop keeps buildings offered in the shop and elsewhere too.
  std::vector<const BuildingProperties*> GetBuildings(BuildingAvailability availability, BuildingType buildingType,
                                                      const Predicate& predicate = {}) const;

  const std::vector<const SceneryProperties*>& SceneryPropertiesList() const { return _sceneryPropertiesList; }
  const std::vector<const GridTileProperties*>& AllSpecialGridTileProperties() const {
    return _allSpecialGridTileProperties;
  }
  const std::vector<const GridTileProperties*>& AllGridTileProperties() const { return allGridTileProperties; }

 private:
  template <class T>
  const T* Own(std::unique_ptr<T> definition);
  void AddGridTile(const GridTileProperties* tile);

  std::vector<std::unique_ptr<GridTileProperties>> _definitions;
  std::vector<const BuildingProperties*> allBuildingProperties;
  std::vector<const GridTileProperties*> allGridTileProperties;
  std::map<SurfaceType, WeightedList<const SceneryProperties*>> groupedSceneryProperties;
  const ExpansionChestProperties* expansionChestProperties = nullptr;
  const isle::ExpansionSignProperties* _expansionSignProperties = nullptr;
  std::vector<const SceneryProperties*> _sceneryPropertiesList;
  const isle::RoadProperties* _roadProperties = nullptr;
  std::vector<const GridTileProperties*> _allSpecialGridTileProperties;
  // The first definition of each base key, as the lookups answer.
  std::unordered_map<std::string_view, const BuildingProperties*> _buildingsByKey;
  std::unordered_map<std::string_view, const GridTileProperties*> _gridTilesByKey;
  std::unordered_map<std::string_view, const GridTileProperties*> _specialGridTilesByKey;
};

}  // namespace isle
