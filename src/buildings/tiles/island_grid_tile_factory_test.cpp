/*
 * Checks the factory against the definitions of the shipped catalogue: which class each kind
 * builds, how the obtain source travels, what happens to unknown kinds, and whether tiles survive
 * a save. Definitions come from a ShippedCatalogue that each test creates for itself, along with
 * the factory under test. The last test runs the whole path, from placing tiles on an island
 * through the grid's save to a second island filled from it.
 */
#include "src/buildings/tiles/island_grid_tile_factory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/commercial_building_properties.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/expansion_sign_properties.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/buildings/testing/test_islands.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/foundations/utilities/extensions.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"
#include "src/grid/grid_index.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

using testing::ShippedCatalogue;

// The parameter is a reference to the interface, so typeid yields the class of the object behind
// it.
std::string ClassOf(const IGridObject& tile) { return Extensions::FriendlyName(typeid(tile)); }

// Building by definition is checked together with what the tile keeps: its definition, its index,
// its context and, for regular buildings, its source.
TEST(IslandGridTileFactory, EveryKindOfDefinitionBuildsItsTile) {
  // The cases below hold pointers to definitions reached through the catalogue, so it is declared
  // ahead of them and outlives them.
  const ShippedCatalogue c;
  struct Case {
    const IGridTileProperties* properties;
    std::string tileClass;
  };
  // One row for each of the eleven branches in TryDeserializeGridTile. A kind added there needs a
  // row here to be covered.
  const std::vector<Case> cases = {
      {&c.list.RoadProperties(), "Road"},
      {c.list.GetGridTileProperties("currenciesTraderBuilding"), "CurrenciesTraderBuilding"},
      {&c.FirstOfType("commercial"), "CommercialBuilding"},
      {&c.FirstOfType("community"), "CommunityBuilding"},
      {&c.FirstOfType("decoration"), "DecorationBuilding"},
      {&c.list.GetExpansionChestProperties(ExpansionChestType::Type1), "ExpansionChest"},
      {&c.list.ExpansionSignProperties(), "ExpansionSign"},
      {&c.FirstOfType("landmark"), "LandmarkBuilding"},
      {&c.FirstOfType("residential"), "ResidentialBuilding"},
      {&c.FirstOfType("scenery"), "Scenery"},
      {&c.FirstOfType("portalBuilding"), "PortalBuilding"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.tileClass);
    std::unique_ptr<IIslandGridObject> tile =
        c.factory.DeserializeGridTile(StorageDictionary(), test.properties, {7, 9}, BuildingObtainSource::ShopGold);
    // An assertion rather than an expectation, because the checks below dereference the tile. A
    // failure ends the whole test, not just this case.
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(ClassOf(*tile), test.tileClass);
    // Compares addresses: the tile must refer to the very definition it was given, not to an equal
    // one.
    EXPECT_EQ(&tile->Properties(), test.properties);
    EXPECT_EQ(tile->Area().Index(), GridIndex(7, 9));
    EXPECT_EQ(tile->GameContext(), GameContext::Default);
    // Only the regular buildings keep the obtain source.
    const auto* building = dynamic_cast<const Building*>(tile.get());
    // Seven of the class names end in "Building"; without the trader and the portal five remain,
    // the same five that the factory makes through MakeBuilding.
    const bool regular = test.tileClass.ends_with("Building") && test.tileClass != "CurrenciesTraderBuilding" &&
                         test.tileClass != "PortalBuilding";
    EXPECT_EQ(building != nullptr, regular);
    if (building != nullptr) {
      EXPECT_EQ(building->BuildingObtainSource(), BuildingObtainSource::ShopGold);
      // The same definition is built again with another source. Getting Chest now and ShopGold
      // before shows that the source follows the argument and not the definition.
      EXPECT_EQ(c.factory.DeserializeBuilding(StorageDictionary(), &building->BuildingProperties(), {1, 1},
                                              BuildingObtainSource::Chest)
                    ->BuildingObtainSource(),
                BuildingObtainSource::Chest);
    }
  }
}

// The save and the argument disagree here, Keydeal against Unknown, and the saved value has to
// win.
TEST(IslandGridTileFactory, ARestoredBuildingKeepsItsSavedSource) {
  const ShippedCatalogue c;
  StorageDictionary saved;
  saved.SetEnum("BuildingObtainSource", BuildingObtainSource::Keydeal);
  saved.Set("UniqueIdentifier", std::string("house-1"));
  // Looked up again by its key, because DeserializeBuilding takes a BuildingProperties pointer.
  const auto* house = c.list.GetBuildingProperties(c.FirstOfType("residential").BaseKey());
  std::unique_ptr<Building> building =
      c.factory.DeserializeBuilding(saved, house, {4, 4}, BuildingObtainSource::Unknown);
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(building->BuildingObtainSource(), BuildingObtainSource::Keydeal);
  EXPECT_EQ(building->UniqueIdentifier(), "house-1");
  const StorageDictionary written = building->Serialize();
  // The fallback is Unknown, so a source missing from the written storage fails the check instead
  // of passing by accident.
  EXPECT_EQ(written.GetEnum("BuildingObtainSource", BuildingObtainSource::Unknown), BuildingObtainSource::Keydeal);
}

// A building definition of a kind the factory does not know.
class OddBuildingProperties final : public BuildingProperties {
 public:
  // Gives itself the residential building type but derives straight from BuildingProperties. The
  // factory goes by class, so the type alone must not get it built as a residential building.
  OddBuildingProperties(const IPropertyDictionary& dictionary, const BuildingXpSourcesProperties& xpSources,
                        const MultiplierProperties& multipliers)
      : BuildingProperties(dictionary, xpSources, multipliers, BuildingType::Residential,
                           BuildingPropertyMultipliers::Block(MultiplierType::Residential_TimedConstructionCostCash)) {}
};

// The counterpart for plain tiles: it derives directly from GridTileProperties, so none of the
// factory's casts match it.
class OddTileProperties final : public GridTileProperties {
 public:
  explicit OddTileProperties(const IPropertyDictionary& dictionary) : GridTileProperties(dictionary, false) {}
};

TEST(IslandGridTileFactory, UnknownKindsAreLoggedAndGiveNoTile) {
  const ShippedCatalogue c;
  // Both odd definitions read the section of a real residential building, which gives their base
  // constructors real entries to work from.
  const IPropertyDictionary& section = c.loaded.root->GetPropertyDictionary(c.FirstOfType("residential").BaseKey());
  const OddBuildingProperties oddBuilding(section, c.xpSources, c.multipliers);
  const OddTileProperties oddTile(section);
  LogCapture log;
  EXPECT_EQ(c.factory.DeserializeBuilding(StorageDictionary(), &oddBuilding, {1, 1}, BuildingObtainSource::Unknown),
            nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown BuildingProperties: OddBuildingProperties"));
  // DeserializeBuilding must log its own message only, which holds because it calls
  // TryDeserializeGridTile and not DeserializeGridTile. This check has to stay ahead of the next
  // call, which logs the very text it excludes.
  EXPECT_FALSE(log.Contains(LogLevel::Error, "Unknown GridTileProperties"));
  EXPECT_EQ(c.factory.DeserializeGridTile(StorageDictionary(), &oddTile, {1, 1}, BuildingObtainSource::Unknown),
            nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown GridTileProperties: OddTileProperties"));
  // Null counts as an unknown kind in both calls below: the result is null and nothing is
  // dereferenced.
  EXPECT_EQ(c.factory.TryDeserializeGridTile(StorageDictionary(), nullptr, {1, 1}, BuildingObtainSource::Unknown),
            nullptr);
  EXPECT_EQ(c.factory.DeserializeBuilding(StorageDictionary(), nullptr, {1, 1}, BuildingObtainSource::Unknown), nullptr);
}

// A town built through the factory, saved through its grid and rebuilt from that save, as an
// island does when the game starts.
TEST(IslandGridTileFactory, TilesRoundTripThroughTheGridsSave) {
  const ShippedCatalogue c;
  testing::TestIsland island(testing::UniformSetup(20, 20, 'G'));
  // The vector owns the tiles, while the island is only joined by them. Declared after the island,
  // it is destroyed first, so the island is still there when the tiles go.
  std::vector<std::unique_ptr<IIslandGridObject>> tiles;
  const auto place = [&](const IGridTileProperties& properties, GridIndex index, bool mirrored) {
    tiles.push_back(c.factory.DeserializeGridTile(StorageDictionary(), &properties, index, BuildingObtainSource::ShopCash));
    tiles.back()->Flip(mirrored);
    tiles.back()->AddToIsland(&island);
  };
  // Two tiles are mirrored and two are not, so the later comparison covers both states of the
  // flag.
  place(c.FirstOfType("residential"), {3, 3}, true);
  place(c.FirstOfType("commercial"), {8, 3}, false);
  place(c.list.RoadProperties(), {4, 5}, false);
  place(c.FirstOfType("decoration"), {10, 10}, true);
  ASSERT_EQ(island.IsometricGrid().GridObjectCount(), 4u);

  StorageDictionary save = island.IsometricGrid().Serialize();
  testing::TestIsland restored(testing::UniformSetup(20, 20, 'G'));
  std::vector<std::unique_ptr<IIslandGridObject>> restoredTiles;
  std::vector<std::string> keys;
  // The keys are copied out first, so the loop below does not walk the dictionary while it fetches
  // branches from it.
  for (const auto& entry : save.InternalDictionary()) keys.emplace_back(entry.first);
  for (const std::string& key : keys) {
    StorageDictionary entry = save.GetStorageDict(key);
    // An entry stores only the key of its definition, so the definition is found in the catalogue
    // again before the tile can be built.
    const GridTileProperties* properties =
        c.list.GetGridTileProperties(entry.Get<std::string>(IsometricGrid::BaseKeyKey, ""));
    // Unknown is passed as the source, so the ShopCash expected further down can only come from
    // the save.
    restoredTiles.push_back(c.factory.DeserializeGridTile(entry.GetStorageDict(IsometricGrid::GridTileKey), properties,
                                                          GetGridIndex(entry, IsometricGrid::GridTileIndexKey),
                                                          BuildingObtainSource::Unknown));
    restoredTiles.back()->AddToIsland(&restored);
  }
  ASSERT_EQ(restoredTiles.size(), tiles.size());
  // Tiles are compared by position, so the save has to list them in the order they were placed.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(tiles[i]->ToString());
    EXPECT_EQ(restoredTiles[i]->UniqueIdentifier(), tiles[i]->UniqueIdentifier());
    EXPECT_EQ(restoredTiles[i]->Area(), tiles[i]->Area());
    EXPECT_EQ(restoredTiles[i]->IsFlipped(), tiles[i]->IsFlipped());
    EXPECT_EQ(ClassOf(*restoredTiles[i]), ClassOf(*tiles[i]));
    // The new grid must hold the restored object itself at the old index, which shows that the
    // tile really joined the second island.
    EXPECT_EQ(restored.IsometricGrid().GetGridObject(tiles[i]->Area().Index()), restoredTiles[i].get());
    // The road has no obtain source and is skipped; the other three tiles are checked.
    if (const auto* building = dynamic_cast<const Building*>(restoredTiles[i].get())) {
      EXPECT_EQ(building->BuildingObtainSource(), BuildingObtainSource::ShopCash);
    }
  }
}

}  // namespace
}  // namespace isle
