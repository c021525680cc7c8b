/*
 * Assembles the event's catalogue once, in the constructor, and afterwards only answers lookups
 * from it. The two owning vectors keep the event's buildings and chests alive, while the other
 * containers hold plain pointers to them or to tiles of the main catalogue. Key lookups scan those
 * lists in order, and chests are also indexed by type. Depending on the method, something the
 * event lacks gives null, is logged and skipped, or is taken from the main catalogue.
 */
#include "src/eventislands/properties/event_island_building_properties_list.h"

#include "engine/core/log.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/expansion_sign_properties.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// Moves the definitions of one kind to the end of the common list, keeping their order. T must
// derive from EventIslandBuildingProperties.
template <class T>
void Append(std::vector<std::unique_ptr<EventIslandBuildingProperties>>& owned, std::vector<std::unique_ptr<T>> kind) {
  for (std::unique_ptr<T>& definition : kind) owned.push_back(std::move(definition));
}

}  // namespace

// The order of the steps is the order of _gridTiles, and the first match wins there. An event
// building with the road's key would therefore be hidden from GetGridTileProperties, yet still
// found by GetBuildingProperties.
EventIslandBuildingPropertiesList::EventIslandBuildingPropertiesList(const IPropertyDictionaryRoot& root,
                                                                     const BuildingPropertiesList& mainList,
                                                                     const EventIslandEventProps& props)
    : _mainList(&mainList) {
  // These tiles stay owned by the main catalogue; only their addresses are kept.
  _gridTiles.push_back(&mainList.ExpansionSignProperties());
  _gridTiles.push_back(&mainList.RoadProperties());
  for (const SceneryProperties* scenery : mainList.SceneryPropertiesList()) _gridTiles.push_back(scenery);

  // The order of these four calls groups the buildings by kind, whatever order the data mixes them
  // in.
  Append(_ownedBuildings, EventIslandCommercialBuildingProperties::CreateAll(root, props));
  Append(_ownedBuildings, EventIslandCommunityBuildingProperties::CreateAll(root, props));
  Append(_ownedBuildings, EventIslandResidentialBuildingProperties::CreateAll(root, props));
  Append(_ownedBuildings, EventIslandLandmarkBuildingProperties::CreateAll(root, props));
  for (const auto& building : _ownedBuildings) {
    _buildings.push_back(building.get());
    _gridTiles.push_back(building.get());
  }

  // A chest's buildings are rewards for the main town, so they come from the main catalogue.
  _ownedChests = ExpansionChestProperties::CreateAll(root, mainList);
  for (const auto& chest : _ownedChests) {
    _chests.push_back(chest.get());
    _gridTiles.push_back(chest.get());
    // emplace leaves an existing entry alone, so a later chest of the same type is logged and does
    // not replace the first. It is already in both lists above and can still be found by its key.
    if (!_chestsByType.emplace(chest->ExpansionChestType(), chest.get()).second) {
      engine::Log::Error("Duplicate expansion chest type " +
                         std::to_string(static_cast<std::int32_t>(chest->ExpansionChestType())) + " in '" +
                         chest->BaseKey() + "'; the first one stays");
    }
  }
}

// Defined here because the header only forward-declares ExpansionChestProperties, and deleting the
// owned chests needs the complete type.
EventIslandBuildingPropertiesList::~EventIslandBuildingPropertiesList() = default;

// Searches the event's own buildings only, so a key of the main island gives null.
const EventIslandBuildingProperties* EventIslandBuildingPropertiesList::GetBuildingProperties(
    std::string_view baseKey) const {
  for (const EventIslandBuildingProperties* building : _buildings) {
    if (building->BaseKey() == baseKey) return building;
  }
  return nullptr;
}

// Unknown keys are logged and left out, so the result can be shorter than baseKeys and positions
// need not match. A repeated key is returned repeatedly.
std::vector<const EventIslandBuildingProperties*> EventIslandBuildingPropertiesList::GetAllBuildingProperties(
    const std::vector<std::string>& baseKeys) const {
  std::vector<const EventIslandBuildingProperties*> found;
  for (const std::string& key : baseKeys) {
    if (const EventIslandBuildingProperties* building = GetBuildingProperties(key)) {
      found.push_back(building);
    } else {
      engine::Log::Error("Invalid key for EventIslandBuildingProperties: '" + key + "'");
    }
  }
  return found;
}

// An event building hides a main one with the same key. The result is null when neither catalogue
// has it.
const IBuildingProperties* EventIslandBuildingPropertiesList::GetIBuildingProperties(std::string_view baseKey) const {
  if (const EventIslandBuildingProperties* building = GetBuildingProperties(baseKey)) return building;
  return _mainList->GetBuildingProperties(baseKey);
}

// Copies pointer by pointer because each one is converted to the interface type. Main island
// buildings are not included.
std::vector<const IBuildingProperties*> EventIslandBuildingPropertiesList::GetAllIBuildingProperties() const {
  return {_buildings.begin(), _buildings.end()};
}

// Resolves through GetIBuildingProperties, so keys of the main island count as valid here and only
// keys unknown to both are logged.
std::vector<const IBuildingProperties*> EventIslandBuildingPropertiesList::GetAllIBuildingProperties(
    const std::vector<std::string>& baseKeys) const {
  std::vector<const IBuildingProperties*> found;
  for (const std::string& key : baseKeys) {
    if (const IBuildingProperties* building = GetIBuildingProperties(key)) {
      found.push_back(building);
    } else {
      engine::Log::Error("Invalid key for IBuildingProperties: '" + key + "'");
    }
  }
  return found;
}

// The same object that stands first in _gridTiles.
const isle::ExpansionSignProperties& EventIslandBuildingPropertiesList::ExpansionSignProperties() const {
  return _mainList->ExpansionSignProperties();
}

const isle::RoadProperties& EventIslandBuildingPropertiesList::RoadProperties() const {
  return _mainList->RoadProperties();
}

// Covers the shared tiles, the event's buildings and its chests, but no building of the main
// island.
const GridTileProperties* EventIslandBuildingPropertiesList::GetGridTileProperties(std::string_view baseKey) const {
  for (const GridTileProperties* tile : _gridTiles) {
    if (tile->BaseKey() == baseKey) return tile;
  }
  return nullptr;
}

const ExpansionChestProperties* EventIslandBuildingPropertiesList::TryGetExpansionChestProperties(
    ExpansionChestType type) const {
  const auto found = _chestsByType.find(type);
  return found == _chestsByType.end() ? nullptr : found->second;
}

// The returned chest may be of another type than the one asked for, so callers should read the
// type from the chest itself.
const ExpansionChestProperties& EventIslandBuildingPropertiesList::GetExpansionChestProperties(
    ExpansionChestType type) const {
  if (const ExpansionChestProperties* chest = TryGetExpansionChestProperties(type)) return *chest;
  if (!_chests.empty()) return *_chests.front();
  return _mainList->GetExpansionChestProperties(type);
}

// Goes straight to the main catalogue without looking at the event's own tiles.
const GridTileProperties* EventIslandBuildingPropertiesList::GetSpecialGridTileProperties(
    std::string_view baseKey) const {
  return _mainList->GetSpecialGridTileProperties(baseKey);
}

const IReadOnlyWeightedList<const SceneryProperties*>* EventIslandBuildingPropertiesList::TryGetSceneryProperties(
    SurfaceType surfaceType) const {
  return _mainList->TryGetSceneryProperties(surfaceType);
}

}  // namespace isle
