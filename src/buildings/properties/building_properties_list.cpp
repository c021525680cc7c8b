/*
 * Builds the catalogue once in the constructor and afterwards only answers queries. Every
 * definition passes through Own, which keeps it alive in _definitions, while the vectors and maps
 * hold plain pointers to the same objects. Lookups by key use the hash maps; filters walk
 * allBuildingProperties and so return its order. No method changes the collections after
 * construction, so the pointers handed out stay valid for the catalogue's life.
 */
#include "src/buildings/properties/building_properties_list.h"

#include "engine/core/log.h"
#include "src/buildings/properties/commercial_building_properties.h"
#include "src/buildings/properties/community_building_properties.h"
#include "src/buildings/properties/currencies_trader_building_properties.h"
#include "src/buildings/properties/decoration_building_properties.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/expansion_sign_properties.h"
#include "src/buildings/properties/landmark_building_properties.h"
#include "src/buildings/properties/portal_building_properties.h"
#include "src/buildings/properties/residential_building_properties.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// An unknown key gives nullptr and adds nothing to the index. The index is keyed by views, so the
// text behind each base key has to live as long as the map.
template <class T>
const T* Find(const std::unordered_map<std::string_view, const T*>& index, std::string_view baseKey) {
  const auto found = index.find(baseKey);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

// The raw pointer is taken before the move, which leaves the unique_ptr null. When _definitions
// grows, the unique_ptrs move but the objects stay in place, so earlier pointers remain good. The
// exact type T is returned, so callers need no cast.
template <class T>
const T* BuildingPropertiesList::Own(std::unique_ptr<T> definition) {
  const T* owned = definition.get();
  _definitions.push_back(std::move(definition));
  return owned;
}

// emplace leaves an existing entry alone: of two tiles with one base key the vector holds both,
// but the lookup answers with the one added first. The order of the calls therefore matters for
// more than listing.
void BuildingPropertiesList::AddGridTile(const GridTileProperties* tile) {
  allGridTileProperties.push_back(tile);
  _gridTilesByKey.emplace(tile->BaseKey(), tile);
}

// The order of the steps decides both the order of the lists and which of two equal base keys
// wins. If a section throws midway, the members already built are destroyed, and with them the
// definitions owned so far.
BuildingPropertiesList::BuildingPropertiesList(const IPropertyDictionaryRoot& root,
                                               const BuildingXpSourcesProperties& xpSources,
                                               const MultiplierProperties& multipliers) {
  AddGridTile(Own(std::make_unique<CurrenciesTraderBuildingProperties>(root)));
  _expansionSignProperties = Own(std::make_unique<isle::ExpansionSignProperties>(root));
  AddGridTile(_expansionSignProperties);
  for (auto& scenery : SceneryProperties::CreateAll(root)) {
    const SceneryProperties* owned = Own(std::move(scenery));
    AddGridTile(owned);
    _sceneryPropertiesList.push_back(owned);
  }
  // Keyed by the exact value: scenery of several surfaces together is found only under that mask.
  for (const SceneryProperties* scenery : _sceneryPropertiesList) {
    // The first scenery of a surface creates its list and later ones join it.
    groupedSceneryProperties[scenery->SurfaceType()].Add(scenery, scenery->Weight());
  }
  _roadProperties = Own(std::make_unique<isle::RoadProperties>(root));
  AddGridTile(_roadProperties);

  // Generic because each kind's CreateAll returns its own definition type. Buildings are not yet
  // added to the grid tiles here, since the portals go before them.
  const auto addBuildings = [this](auto definitions) {
    for (auto& definition : definitions) {
      const BuildingProperties* owned = Own(std::move(definition));
      allBuildingProperties.push_back(owned);
      _buildingsByKey.emplace(owned->BaseKey(), owned);
    }
  };
  addBuildings(CommercialBuildingProperties::CreateAll(root, xpSources, multipliers));
  addBuildings(CommunityBuildingProperties::CreateAll(root, xpSources, multipliers));
  addBuildings(DecorationBuildingProperties::CreateAll(root, xpSources, multipliers));
  addBuildings(LandmarkBuildingProperties::CreateAll(root, xpSources, multipliers));
  addBuildings(ResidentialBuildingProperties::CreateAll(root, xpSources, multipliers));

  for (auto& portal : PortalBuildingProperties::CreateAll(root)) AddGridTile(Own(std::move(portal)));
  for (const BuildingProperties* building : allBuildingProperties) AddGridTile(building);

  // Needs the building index filled: the chest is given this catalogue while it is still being
  // built and finds its reward buildings in it by key. The index of special tiles is still empty
  // at this point.
  expansionChestProperties = Own(std::make_unique<ExpansionChestProperties>(root, *this));
  AddGridTile(expansionChestProperties);

  // Runs last so that it sees every tile, and keeps their order. A tile is special when its class
  // also implements IIslandSetupGridTileProperties, such as the portals.
  for (const GridTileProperties* tile : allGridTileProperties) {
    if (dynamic_cast<const IIslandSetupGridTileProperties*>(tile) != nullptr) {
      _allSpecialGridTileProperties.push_back(tile);
      _specialGridTilesByKey.emplace(tile->BaseKey(), tile);
    }
  }
}

BuildingPropertiesList::~BuildingPropertiesList() = default;

// Gives nullptr for an unknown key, and also for the key of a tile that is no building, such as
// the road.
const BuildingProperties* BuildingPropertiesList::GetBuildingProperties(std::string_view baseKey) const {
  return Find(_buildingsByKey, baseKey);
}

// An unknown key is logged and skipped, so the result can be shorter than the request and
// positions need not match. A key given twice gives its building twice.
std::vector<const BuildingProperties*> BuildingPropertiesList::GetAllBuildingProperties(
    const std::vector<std::string>& baseKeys) const {
  std::vector<const BuildingProperties*> buildings;
  for (const std::string& baseKey : baseKeys) {
    if (const BuildingProperties* building = GetBuildingProperties(baseKey)) {
      buildings.push_back(building);
    } else {
      engine::Log::Error("Invalid key for BuildingProperties: '" + baseKey + "'");
    }
  }
  return buildings;
}

// The predicate has to be callable: unlike in GetBuildings, an empty one is not taken as accepting
// everything.
std::vector<const BuildingProperties*> BuildingPropertiesList::GetAllBuildingProperties(
    const Predicate& predicate) const {
  std::vector<const BuildingProperties*> buildings;
  for (const BuildingProperties* building : allBuildingProperties) {
    if (predicate(*building)) buildings.push_back(building);
  }
  return buildings;
}

std::vector<const IBuildingProperties*> BuildingPropertiesList::GetAllIBuildingProperties() const {
  return {allBuildingProperties.begin(), allBuildingProperties.end()};
}

std::vector<const IBuildingProperties*> BuildingPropertiesList::GetAllIBuildingProperties(
    const std::vector<std::string>& baseKeys) const {
  // Kept in a local so that both iterators below come from the same vector.
  const std::vector<const BuildingProperties*> buildings = GetAllBuildingProperties(baseKeys);
  return {buildings.begin(), buildings.end()};
}

const GridTileProperties* BuildingPropertiesList::GetGridTileProperties(std::string_view baseKey) const {
  return Find(_gridTilesByKey, baseKey);
}

// The requested type does not choose anything: one chest answers for all of them.
const ExpansionChestProperties& BuildingPropertiesList::GetExpansionChestProperties(ExpansionChestType) const {
  return *expansionChestProperties;
}

const GridTileProperties* BuildingPropertiesList::GetSpecialGridTileProperties(std::string_view baseKey) const {
  return Find(_specialGridTilesByKey, baseKey);
}

// Surfaces are not combined or split on lookup, so a mask no scenery has exactly gives nullptr.
// The pointer leads into the map and lives as long as the catalogue.
const IReadOnlyWeightedList<const SceneryProperties*>* BuildingPropertiesList::TryGetSceneryProperties(
    SurfaceType surfaceType) const {
  const auto found = groupedSceneryProperties.find(surfaceType);
  return found == groupedSceneryProperties.end() ? nullptr : &found->second;
}

// The two Contains tests run in opposite directions: a building's places must contain the
// requested ones, while the requested kinds must contain the building's kind. Asking for two
// places at once thus finds only buildings offered in both, while asking for two kinds finds
// buildings of either.
std::vector<const BuildingProperties*> BuildingPropertiesList::GetBuildings(BuildingAvailability availability,
                                                                            BuildingType buildingType,
                                                                            const Predicate& predicate) const {
  std::vector<const BuildingProperties*> buildings;
  for (const BuildingProperties* building : allBuildingProperties) {
    // All skips the test, so even a building available nowhere is kept.
    if (availability != BuildingAvailability::All && !EnumExtensions::Contains(building->Availability(), availability)) {
      continue;
    }
    if (!EnumExtensions::Contains(buildingType, building->BuildingType())) continue;
    if (predicate && !predicate(*building)) continue;
    buildings.push_back(building);
  }
  return buildings;
}

}  // namespace isle
