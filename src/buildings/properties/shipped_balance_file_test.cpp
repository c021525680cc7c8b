// The balance data the game ships with, read the way a game start reads it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/dependencies/building_feature_flags_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/building_properties_list_extensions.h"
#include "src/buildings/properties/commercial_building_properties.h"
#include "src/buildings/properties/landmark_building_properties.h"
#include "src/buildings/properties/residential_building_properties.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

constexpr std::string_view kBalanceFile = "Properties/raxo.objects.properties";

// The order of the members matters, because C++ initialises them as declared and not as the
// constructor lists them. loaded comes first since all the others read its root, and multipliers
// and xpSources must stand before goldCostBuckets and buildings, which take them as arguments.
struct ShippedBalance {
  ShippedBalance()
      : loaded(PropertiesFileParser::LoadProperties(kBalanceFile, nullptr)),
        multipliers(*loaded.root),
        xpSources(*loaded.root),
        featureFlags(*loaded.root),
        goldCostBuckets(*loaded.root, multipliers),
        buildings(*loaded.root, xpSources, multipliers),
        buildingFeatureFlags(static_cast<const IPropertyDictionaryRoot&>(*loaded.root)) {}
  LoadedProperties loaded;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  FeatureFlagProperties featureFlags;
  GoldCostBucketsProperties goldCostBuckets;
  BuildingPropertiesList buildings;
  BuildingFeatureFlagsProperties buildingFeatureFlags;
};

TEST(ShippedBalanceFile, LoadsWithoutAWarning) {
  // Declared before anything is loaded, so that it also catches what is logged while the file is
  // parsed and the catalogue is built.
  LogCapture log;
  // Held by pointer because the balance is built inside the macro's statement but read after it.
  // The assertion ends the test on a throw, so the null pointer is never followed.
  std::unique_ptr<ShippedBalance> balance;
  ASSERT_NO_THROW(balance = std::make_unique<ShippedBalance>());
  EXPECT_EQ(balance->loaded.source, "Resources");
  // Tools bake overrides into the file's lines, which needs every key to be written once.
  const PropertyOverrideProviders none({});
  EXPECT_NO_THROW(PropertiesFileParser::LoadPropertyLinesFromResourcesWithBakedOverrides(kBalanceFile, none));
  // Checked last, so the log covers both the normal load and the loading with baked overrides.
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

// The expected order is put together from the raw sections and then compared with the catalogue,
// so adding a building to the file needs no change here, while a new kind of tile does.
TEST(ShippedBalanceFile, GridTilesFollowTheCatalogueOrder) {
  const ShippedBalance balance;
  const std::vector<std::string> typeOrder = {"scenery", "portalBuilding", "commercial", "community",
                                              "decoration", "landmark", "residential"};
  // These two come from fixed sections and not from a type, so their keys are written out.
  std::vector<std::string> expected = {"currenciesTraderBuilding", "buySign"};
  const auto appendType = [&](const std::string& type) {
    // The lambda's return type decides the element type, so this yields the base keys of the
    // type's sections in the order the root gives them.
    for (const std::string& key : balance.loaded.root->GetPropertyDictionariesWithType(
             type, [](const IPropertyDictionary& section) { return section.BaseKey(); })) {
      expected.push_back(key);
    }
  };
  appendType("scenery");
  expected.push_back("road");
  // Starts at 1 because scenery, at index 0, was appended above, ahead of the road. The loop adds
  // the other six types, from portalBuilding to residential.
  for (std::size_t i = 1; i < typeOrder.size(); ++i) appendType(typeOrder[i]);
  expected.push_back("expansionChest");

  std::vector<std::string> actual;
  for (const GridTileProperties* tile : balance.buildings.AllGridTileProperties()) actual.push_back(tile->BaseKey());
  // Comparing whole vectors catches a missing, extra or repeated tile as well as a wrong order.
  EXPECT_EQ(actual, expected);
  // Every kind is present, so the order above is not vacuous.
  for (const std::string& type : typeOrder) {
    // Only the number of results matters here, so the lambda returns a dummy 0 for each section.
    EXPECT_FALSE(balance.loaded.root->GetPropertyDictionariesWithType(type, [](const IPropertyDictionary&) {
      return 0;
    }).empty()) << type;
  }
}

TEST(ShippedBalanceFile, LookupsAndFilters) {
  const ShippedBalance balance;
  const BuildingPropertiesList& list = balance.buildings;

  const BuildingProperties* cottage = list.GetBuildingProperties("sprigCottage");
  ASSERT_NE(cottage, nullptr);
  EXPECT_EQ(cottage->BuildingType(), BuildingType::Residential);
  EXPECT_EQ(cottage->Size(), GridSize(2, 2));
  // Compares addresses: the lookup by key must give the same object as the typed accessor, not an
  // equal copy.
  EXPECT_EQ(list.GetGridTileProperties("road"), &list.RoadProperties());
  EXPECT_EQ(list.RoadProperties().Size(), GridSize(1, 1));
  // The road is a grid tile but not a building, so the building lookup must not find it although
  // the tile lookup does.
  EXPECT_EQ(list.GetBuildingProperties("road"), nullptr);
  EXPECT_NE(list.GetSpecialGridTileProperties("ferryPier"), nullptr);
  EXPECT_NE(list.GetSpecialGridTileProperties("currenciesTraderBuilding"), nullptr);
  // The special lookup covers only island-setup tiles, so an ordinary house gives null even though
  // its key exists.
  EXPECT_EQ(list.GetSpecialGridTileProperties("sprigCottage"), nullptr);

  for (const BuildingProperties* building : list.GetBuildings(BuildingAvailability::Shop, BuildingType::AllBuildings)) {
    // Availability is tested as a set of bits: a building passes when it shares at least one bit
    // with Shop, whatever other bits it has.
    EXPECT_NE(static_cast<int>(building->Availability()) & static_cast<int>(BuildingAvailability::Shop), 0)
        << building->BaseKey();
  }
  const auto landmarks = list.GetBuildings(BuildingAvailability::All, BuildingType::Landmark);
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(landmarks.empty());
  for (const BuildingProperties* landmark : landmarks) EXPECT_EQ(landmark->BuildingType(), BuildingType::Landmark);
  // With both filters at All nothing may drop out, so the size must equal that of the whole
  // catalogue.
  EXPECT_EQ(list.GetBuildings(BuildingAvailability::All, BuildingType::All).size(),
            list.GetAllBuildingProperties().size());

  ASSERT_NE(list.TryGetSceneryProperties(SurfaceType::Grass), nullptr);
  // The lookup goes by the exact surface type. AnyTypeOfLand is not widened to the land types it
  // covers, so it gives null although Grass has scenery.
  EXPECT_EQ(list.TryGetSceneryProperties(SurfaceType::AnyTypeOfLand), nullptr);

  const ExpansionChestProperties& chest = list.GetExpansionChestProperties(ExpansionChestType::Type1);
  for (const BuildingProperties* reward : chest.BuildingRewards()) {
    // The chest must point at the catalogue's own definitions, so that a reward and a lookup of
    // its key give the same object.
    EXPECT_EQ(list.GetBuildingProperties(reward->BaseKey()), reward);
  }

  // This and the two checks below compare vectors, so the order of the currencies counts as well
  // as which ones occur.
  EXPECT_EQ(BuildingPropertiesListExtensions::GetBuildingConstructionRewardCurrencyTypes(list),
            std::vector<CurrencyType>{CurrencyType::XP});
  EXPECT_EQ(BuildingPropertiesListExtensions::GetBuildingUpgradeRewardCurrencyTypes(list),
            (std::vector<CurrencyType>{CurrencyType::SilverKey, CurrencyType::GoldKey}));
  EXPECT_EQ(BuildingPropertiesListExtensions::GetBuildingProfitCurrencyTypes(list),
            (std::vector<CurrencyType>{CurrencyType::Cash, CurrencyType::Gold}));
  // Speed-ups cost more the longer the wait, and never nothing.
  const GoldCostBuckets& construction = balance.goldCostBuckets.BuildingConstructionBuckets();
  // Even a wait of 0 seconds costs 1 gold. The next line compares ten minutes (600) with a day
  // (86400) and needs a strictly higher price for the day.
  EXPECT_EQ(construction.GetGoldCostForSeconds(0), 1);
  EXPECT_LT(construction.GetGoldCostForSeconds(600), construction.GetGoldCostForSeconds(86400));
}

// Every level of a building has its figures, and every upgrade its price, duration and rewards.
TEST(ShippedBalanceFile, PerLevelTablesCoverEveryLevel) {
  const ShippedBalance balance;
  for (const BuildingProperties* building : balance.buildings.GetAllBuildingProperties()) {
    SCOPED_TRACE(building->BaseKey());
    // Levels count from 0, so there is one more level than there are upgrades between them: a
    // maximum level of 3 means four levels, 0 to 3, and three upgrades.
    const auto levels = static_cast<std::size_t>(building->MaximumLevel()) + 1;
    const auto upgrades = static_cast<std::size_t>(building->MaximumLevel());
    EXPECT_EQ(building->TimedUpgradeDurationsSeconds().size(), upgrades);
    EXPECT_EQ(building->TimedUpgradeRewards().size(), upgrades);
    EXPECT_EQ(building->InstantUpgradeCosts().size(), upgrades);
    EXPECT_EQ(building->InstantUpgradeRewards().size(), upgrades);
    EXPECT_TRUE(building->BaseConstructionCost().IsValid());
    EXPECT_GT(building->ConstructionInstantGoldCost(), 0);
    EXPECT_FALSE(building->Tags().empty());
    // The kinds are told apart by casts, and the first that fits decides which tables are checked.
    // Happiness goes through an interface instead of a concrete class, so every building that
    // implements it gets the same check.
    if (const auto* shop = dynamic_cast<const CommercialBuildingProperties*>(building)) {
      EXPECT_EQ(shop->ProfitPerLevel().size(), levels);
      EXPECT_EQ(shop->EmployeesPerLevel().size(), levels);
    } else if (const auto* happy = dynamic_cast<const IHappinessBuildingProperties*>(building)) {
      EXPECT_EQ(happy->HappinessPerLevel().size(), levels);
    } else if (const auto* landmark = dynamic_cast<const LandmarkBuildingProperties*>(building)) {
      EXPECT_EQ(landmark->BoostPercentagePerLevel().size(), levels);
      EXPECT_EQ(landmark->BoostTilesPerLevel().size(), levels);
    } else if (const auto* house = dynamic_cast<const ResidentialBuildingProperties*>(building)) {
      EXPECT_EQ(house->PeoplePerLevel().size(), levels);
    }
  }
  // BuildingSwitches::UpgradeUnlockLevel holds the same 4 for the service tests. If the shipped
  // level changes, look at both.
  EXPECT_EQ(balance.buildingFeatureFlags.UpgradeUnlockLevel().Value, 4);
}

}  // namespace
}  // namespace isle
