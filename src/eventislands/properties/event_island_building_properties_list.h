// An event's catalogue: its own buildings (commercial, community, residential, landmark, each in
// balance order) and expansion chests, plus the sign, road and scenery it shares with the main
// island. Lookups are exact names in list order, so of two definitions with one key the first wins.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/buildings/properties/i_building_properties_list.h"
#include "src/buildings/properties/i_grid_tile_properties_list.h"
#include "src/eventislands/properties/event_island_building_properties.h"

namespace isle {

class BuildingPropertiesList;
class ExpansionChestProperties;
class IPropertyDictionaryRoot;

class EventIslandBuildingPropertiesList final : public IBuildingPropertiesListOf<EventIslandBuildingProperties>,
                                                public IBuildingPropertiesList,
                                                public IGridTilePropertiesList {
 public:
  // Throws PropertiesException when a definition is missing a required key or reads a bad value.
  // mainList outlives the catalogue.
  EventIslandBuildingPropertiesList(const IPropertyDictionaryRoot& root, const BuildingPropertiesList& mainList,
                                    const EventIslandEventProps& props);
  EventIslandBuildingPropertiesList(const EventIslandBuildingPropertiesList&) = delete;
  EventIslandBuildingPropertiesList& operator=(const EventIslandBuildingPropertiesList&) = delete;
  ~EventIslandBuildingPropertiesList() override;

  const EventIslandBuildingProperties* GetBuildingProperties(std::string_view baseKey) const override;
  const std::vector<const EventIslandBuildingProperties*>& GetAllBuildingProperties() const override {
    return _buildings;
  }
  std::vector<const EventIslandBuildingProperties*> GetAllBuildingProperties(
      const std::vector<std::string>& baseKeys) const override;

  // The event's building, else the main island's of that key.
  const IBuildingProperties* GetIBuildingProperties(std::string_view baseKey) const override;
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties() const override;
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties(
      const std::vector<std::string>& baseKeys) const override;

  const isle::ExpansionSignProperties& ExpansionSignProperties() const override;
  const isle::RoadProperties& RoadProperties() const override;
  const GridTileProperties* GetGridTileProperties(std::string_view baseKey) const override;
  // Null when the event has no chest of that type.
  const ExpansionChestProperties* TryGetExpansionChestProperties(ExpansionChestType type) const;
  // The event's chest of that type; for a type it lacks, its first chest, and the main island's when
  // it has none, so that a block always has a chest to show.
  const ExpansionChestProperties& GetExpansionChestProperties(ExpansionChestType type) const override;
  const GridTileProperties* GetSpecialGridTileProperties(std::string_view baseKey) const override;
  const IReadOnlyWeightedList<const SceneryProperties*>* TryGetSceneryProperties(
      SurfaceType surfaceType) const override;

  const std::vector<const GridTileProperties*>& AllGridTileProperties() const { return _gridTiles; }
  const std::vector<const ExpansionChestProperties*>& AllExpansionChestProperties() const { return _chests; }

 private:
  const BuildingPropertiesList* _mainList;
  std::vector<std::unique_ptr<EventIslandBuildingProperties>> _ownedBuildings;
  std::vector<std::unique_ptr<ExpansionChestProperties>> _ownedChests;
  std::vector<const EventIslandBuildingProperties*> _buildings;
  std::vector<const GridTileProperties*> _gridTiles;
  std::vector<const ExpansionChestProperties*> _chests;
  std::map<ExpansionChestType, const ExpansionChestProperties*> _chestsByType;
};

}  // namespace isle
