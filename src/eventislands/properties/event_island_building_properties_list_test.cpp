/*
 * Checks the event catalogue, the event's settings and its pre-built buildings by feeding them
 * balance text through the real parser. EventBuilding and Chest write the text of one section
 * each, MainCatalogue builds a small main town, and EventCatalogue builds an event's catalogue on
 * top of it. The tests then compare keys, values, log lines and exceptions. Most building texts
 * start from a valid section and change a few lines, so a test shows only what matters to it.
 */
#include "src/eventislands/properties/event_island_building_properties_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/testing/building_sections.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/eventislands/properties/event_island_settings_properties.h"
#include "src/eventislands/properties/pre_built_building_properties.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// EventIsland_Currency1 is the cash of this event, so it is the currency expected wherever a
// building names none for its costs.
const EventIslandEventProps Props{{CurrencyType::EventIsland_Crane, CurrencyType::EventIsland_Currency1},
                                  CurrencyType::EventIsland_Crane,
                                  CurrencyType::EventIsland_Currency1,
                                  BuildingObtainSource::EventIslandEvent,
                                  GameContext::EventIslandEvent};

// An event building with every required key of its kind; a line "key = value" replaces the key's
// line and "key = -" leaves the key out.
std::string EventBuilding(const std::string& name, const std::string& type, const std::vector<std::string>& lines = {}) {
  // The lines carry no building name yet, so that replacement below can compare bare keys. The
  // name is put in front of each line at the end.
  std::vector<std::string> all = {"type = " + type,
                                  "blocksX = 2",
                                  "blocksY = 2",
                                  "surface = Grass",
                                  "rarity = Rare",
                                  "constructionDurationSeconds = 60",
                                  "demolishDurationSeconds = 30",
                                  "stringReference = event_" + name,
                                  "hasStoep = true"};
  // Each per-level list has one entry, enough for level 0 only. A test that adds upgrade costs
  // must lengthen these lists too, or the building is refused.
  if (type == "eventCommercial") {
    all.insert(all.end(), {"profitCurrencyType = EventIsland_Currency1", "profitPerLevel = [10]",
                           "profitDurationSeconds = 60", "jobs = [4]"});
  } else if (type == "eventCommunity") {
    all.emplace_back("happiness = [5]");
  } else if (type == "eventResidential") {
    all.emplace_back("people = [4]");
  } else if (type == "eventLandmark") {
    all.insert(all.end(), {"boostPercentage = [10]", "boostTiles = [3]"});
  }
  // An override first removes the default line with its key and is then appended, so no key occurs
  // twice. A key without a default, such as upgradeCosts, is simply added.
  for (const std::string& line : lines) {
    const std::string key = line.substr(0, line.find(" = "));
    // Compares whole keys, so replacing one leaves longer keys that begin the same way alone.
    std::erase_if(all, [&key](const std::string& existing) { return existing.substr(0, existing.find(" = ")) == key; });
    // Skips the three characters of the separator. Only a value that is exactly a dash drops the
    // key; "demolishDurationSeconds = -5" is kept as a negative number.
    if (line.substr(line.find(" = ") + 3) != "-") all.push_back(line);
  }
  std::string text;
  for (const std::string& line : all) text += name + "." + line + "\n";
  return text;
}

// Writes a complete chest section whose building rewards are left empty, so that tests need to
// vary only the name and the type.
std::string Chest(const std::string& name, const std::string& chestType) {
  return name + ".type = expansionChest\n" + name + ".blocksX = 1\n" + name + ".blocksY = 1\n" + name +
         ".surface = Grass\n" + name + ".expansionChestType = " + chestType + "\n" + name +
         ".currencyRewards = [EventIsland_Currency1,5~10]\n" + name + ".buildingRewards = empty\n";
}

// The main town's catalogue, with one building of its own, and an event catalogue over it.
struct MainCatalogue {
  // Gives the main town the building mainHouse, which the event never defines, and the scenery
  // pine, which the event shares. The tests use the two to tell what crosses over from what does
  // not.
  MainCatalogue()
      : root(PropertiesFileParser::ParsePropertyFileFormat(
            testing::FixedTileSections() + testing::BuildingSection("mainHouse", "residential") +
                "pine.type = scenery\npine.blocksX = 1\npine.blocksY = 1\npine.surface = Grass\npine.weight = 1\n",
            nullptr)),
        multipliers(MultiplierProperties::CreateEmpty()),
        xpSources(*root),
        list(*root, xpSources, multipliers) {}
  // Members are initialised in this order: xpSources reads root, and list needs all three before
  // it.
  std::unique_ptr<PropertyDictionary> root;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList list;
};

struct EventCatalogue {
  explicit EventCatalogue(const std::string& text)
      : root(PropertiesFileParser::ParsePropertyFileFormat(text, nullptr)), list(*root, main.list, Props) {}
  // Declared first so that it is built before the event's list and destroyed after it, because
  // that list keeps pointers into it.
  MainCatalogue main;
  // Kept so that a test can read further sections from the same text once the catalogue is built.
  std::unique_ptr<PropertyDictionary> root;
  EventIslandBuildingPropertiesList list;
};

// Reduces a list to its keys so that one comparison checks both content and order. It is a
// template because the catalogue returns lists of several pointer types.
template <class T>
std::vector<std::string> Keys(const std::vector<const T*>& items) {
  std::vector<std::string> keys;
  for (const T* item : items) keys.push_back(item->BaseKey());
  return keys;
}

// The sections are deliberately written out of kind order, with a chest in the middle, so the
// expected order can only come from the catalogue's own grouping.
TEST(EventIslandBuildingPropertiesList, OrdersTheKindsAndFallsBackToTheMainTownOnlyForIBuildingLookups) {
  const EventCatalogue c(EventBuilding("tower", "eventLandmark") + EventBuilding("hut", "eventResidential") +
                         EventBuilding("stall", "eventCommercial") + EventBuilding("well", "eventCommunity") +
                         Chest("endChest", "EndReward") + EventBuilding("market", "eventCommercial"));
  // Commercial, community, residential, landmark; within the commercial kind stall stays before
  // market, as in the text.
  EXPECT_EQ(Keys(c.list.GetAllBuildingProperties()),
            (std::vector<std::string>{"stall", "market", "well", "hut", "tower"}));
  // The shared sign, road and scenery come first and the chest last, although it was written
  // before market. mainHouse does not appear.
  EXPECT_EQ(Keys(c.list.AllGridTileProperties()),
            (std::vector<std::string>{"buySign", "road", "pine", "stall", "market", "well", "hut", "tower", "endChest"}));

  // The same key gives null from the event-only lookup and a building from the interface lookup,
  // which falls back to the main town.
  EXPECT_EQ(c.list.GetBuildingProperties("mainHouse"), nullptr);
  ASSERT_NE(c.list.GetIBuildingProperties("mainHouse"), nullptr);
  // The context shows which catalogue answered: Default for the main town's building,
  // EventIslandEvent for the event's own.
  EXPECT_EQ(c.list.GetIBuildingProperties("mainHouse")->Context(), GameContext::Default);
  EXPECT_EQ(c.list.GetIBuildingProperties("hut")->Context(), GameContext::EventIslandEvent);
  EXPECT_EQ(c.list.GetGridTileProperties("mainHouse"), nullptr);
  // Keys are matched exactly, including case, so "Hut" does not find hut.
  EXPECT_EQ(c.list.GetGridTileProperties("Hut"), nullptr);
  // Compares addresses, which shows that the road is shared and not copied.
  EXPECT_EQ(c.list.GetGridTileProperties("road"), static_cast<const GridTileProperties*>(&c.main.list.RoadProperties()));

  // Created before the batch lookups so that the errors they log are captured.
  LogCapture log;
  EXPECT_EQ(Keys(c.list.GetAllBuildingProperties({"hut", "mainHouse", "tower"})),
            (std::vector<std::string>{"hut", "tower"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid key for EventIslandBuildingProperties: 'mainHouse'"));
  // mainHouse was an error for the event-only batch above but is valid here; only the key unknown
  // to both catalogues is dropped and logged.
  EXPECT_EQ(Keys(c.list.GetAllIBuildingProperties({"hut", "mainHouse", "nothing"})),
            (std::vector<std::string>{"hut", "mainHouse"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid key for IBuildingProperties: 'nothing'"));
}

// Uses a building with nothing optional set, one with three upgrades, one on water and one with
// upgrade costs in another currency, so that each default is seen next to an override.
TEST(EventIslandBuildingPropertiesList, ReadsDefaultsInTheEventsCurrencies) {
  // List lengths follow the upgrades: three upgrade costs need four entries in people, and the
  // shop's single cost needs two in profitPerLevel and jobs.
  const EventCatalogue c(
      EventBuilding("plain", "eventResidential") +
      EventBuilding("upgradable", "eventResidential",
                    {"upgradeCosts = [10,20,30]", "upgradeInstantGold = [1,2,3]", "upgradeDurationSeconds = [5,6,7]",
                     "people = [1,2,3,4]", "constructionCranes = 2", "demolishCranes = 1",
                     "constructionReward = EventIsland_Currency1,3"}) +
      EventBuilding("raft", "eventCommunity", {"surface = Water"}) +
      EventBuilding("shop", "eventCommercial", {"upgradeCosts = [7]", "upgradeCostsCurrencyType = Gold",
                                                "profitPerLevel = [10,20]", "jobs = [1,2]"}));

  const EventIslandBuildingProperties& plain = *c.list.GetBuildingProperties("plain");
  // No upgrade costs means that level 0 is also the highest level.
  EXPECT_EQ(plain.MaximumLevel(), 0);
  // The cost line is absent, so the price is zero in the event's cash and not an invalid currency.
  EXPECT_EQ(plain.BaseConstructionCost(), Currency("EventIsland_Currency1", 0));
  EXPECT_EQ(plain.ConstructionCranes(), 1);
  EXPECT_EQ(plain.DemolishCranes(), 0);
  EXPECT_EQ(plain.UpgradeCranes(), 1);
  EXPECT_TRUE(plain.CheckForRoad() && plain.Movable() && plain.Destructible() && plain.HasStoep());
  // Without a reward line the reward is Currency::Invalid, which can never be received.
  EXPECT_FALSE(plain.CanReceiveConstructionReward(BuildingObtainSource::EventIslandEvent));
  EXPECT_TRUE(plain.GroupInWarehouse());
  EXPECT_EQ(plain.BuildingRarity(), BuildingRarity::Rare);

  const EventIslandBuildingProperties& upgradable = *c.list.GetBuildingProperties("upgradable");
  EXPECT_EQ(upgradable.MaximumLevel(), 3);
  EXPECT_EQ(upgradable.UpgradeCosts(),
            (std::vector<Currency>{{"EventIsland_Currency1", 10}, {"EventIsland_Currency1", 20},
                                   {"EventIsland_Currency1", 30}}));
  // Instant costs are always in Gold, even though the ordinary costs of the same building are in
  // the event's cash. Index 2 is the third upgrade.
  EXPECT_EQ(upgradable.UpgradeGoldCosts().at(2), Currency("Gold", 3));
  EXPECT_EQ(upgradable.UpgradeDurationsSeconds(), (std::vector<std::int32_t>{5, 6, 7}));
  EXPECT_TRUE(upgradable.TimedUpgradeRewards().empty());
  EXPECT_EQ(upgradable.ConstructionCranes(), 2);
  EXPECT_EQ(upgradable.DemolishCranes(), 1);
  // The way the building was obtained is ignored, so even Unknown qualifies; the reward of 3 alone
  // decides.
  EXPECT_TRUE(upgradable.CanReceiveConstructionReward(BuildingObtainSource::Unknown));

  // The section says hasStoep = true, but the surface is water, so the flag is dropped.
  EXPECT_FALSE(c.list.GetBuildingProperties("raft")->HasStoep());

  // The catalogue returns the common base type, so a cast is needed to reach the profits. The
  // reference form throws if the building is of another kind.
  const auto& shop = dynamic_cast<const EventIslandCommercialBuildingProperties&>(*c.list.GetBuildingProperties("shop"));
  EXPECT_EQ(shop.UpgradeCosts().front(), Currency("Gold", 7));
  ASSERT_EQ(shop.ProfitPerLevel().size(), 2U);
  // The index is the level, so entry 1 is the profit after one upgrade: 20 from [10,20].
  EXPECT_EQ(shop.ProfitPerLevel()[1].GetValue("EventIsland_Currency1"), 20);
  EXPECT_EQ(shop.ConversionMultiplier(), engine::Decimal(1));
}

// Event balance lines come from the server: each of these must refuse the whole catalogue.
TEST(EventIslandBuildingPropertiesList, RefusesMalformedBuildingLines) {
  // The name is printed when a case fails, since all cases share one expectation.
  struct Case {
    std::string name;
    std::string text;
  };
  // Each case breaks one rule and keeps the rest valid. The negative upgrade cost, for example,
  // comes with three people entries for its two costs, so the length check cannot be what throws.
  // The two short commercial lists likewise lengthen the other list, so each reaches its own
  // check.
  const std::vector<Case> cases = {
      {"missing construction duration", EventBuilding("b", "eventResidential", {"constructionDurationSeconds = -"})},
      {"missing name", EventBuilding("b", "eventResidential", {"stringReference = -"})},
      {"missing sidewalk flag", EventBuilding("b", "eventResidential", {"hasStoep = -"})},
      {"unknown rarity", EventBuilding("b", "eventResidential", {"rarity = Mythic"})},
      {"negative duration", EventBuilding("b", "eventResidential", {"demolishDurationSeconds = -5"})},
      {"negative cranes", EventBuilding("b", "eventResidential", {"constructionCranes = -1"})},
      {"text for a number", EventBuilding("b", "eventResidential", {"upgradeCranes = two"})},
      {"negative upgrade cost", EventBuilding("b", "eventResidential", {"upgradeCosts = [5,-1]", "people = [1,2,3]"})},
      {"negative construction cost",
       EventBuilding("b", "eventResidential", {"constructionCost = EventIsland_Currency1,-3"})},
      {"people short of the levels", EventBuilding("b", "eventResidential", {"upgradeCosts = [5,6]", "people = [1,2]"})},
      {"no profit list", EventBuilding("b", "eventCommercial", {"profitPerLevel = -"})},
      {"profit short of the levels", EventBuilding("b", "eventCommercial", {"upgradeCosts = [5]", "jobs = [1,2]"})},
      {"jobs short of the levels", EventBuilding("b", "eventCommercial", {"upgradeCosts = [5]", "profitPerLevel = [1,2]"})},
      {"unknown profit currency", EventBuilding("b", "eventCommercial", {"profitCurrencyType = Seashells"})},
      {"negative profit", EventBuilding("b", "eventCommercial", {"profitPerLevel = [-4]"})},
      {"negative conversion", EventBuilding("b", "eventCommunity", {"conversionMultiplier = -1"})},
      {"happiness empty", EventBuilding("b", "eventCommunity", {"happiness = []"})},
      {"boost tiles short", EventBuilding("b", "eventLandmark", {"upgradeCosts = [5]", "boostPercentage = [1,2]"})},
      {"negative boost tiles", EventBuilding("b", "eventLandmark", {"boostTiles = [-3]"})},
      {"missing footprint", EventBuilding("b", "eventLandmark", {"blocksY = -"})},
  };
  for (const Case& c : cases) {
    // Parsing stays outside the expectation, so an exception from the parser fails the test
    // instead of passing for a refusal by the catalogue.
    const std::unique_ptr<PropertyDictionary> root = PropertiesFileParser::ParsePropertyFileFormat(c.text, nullptr);
    const MainCatalogue main;
    EXPECT_THROW(EventIslandBuildingPropertiesList(*root, main.list, Props), PropertiesException) << c.name;
  }
}

// A repeated chest type is an error in the log but does not stop the catalogue from being built,
// unlike the malformed building lines above.
TEST(EventIslandBuildingPropertiesList, KeepsTheFirstChestOfEachType) {
  LogCapture log;
  // Two chests share the type EndReward, with one of another type between them.
  const EventCatalogue c(Chest("firstEnd", "EndReward") + Chest("small", "Type1") + Chest("secondEnd", "EndReward"));
  // The message names the later chest, the one left out of the lookup by type.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "secondEnd"));
  EXPECT_EQ(c.list.TryGetExpansionChestProperties(ExpansionChestType::EndReward)->BaseKey(), "firstEnd");
  EXPECT_EQ(c.list.TryGetExpansionChestProperties(ExpansionChestType::Type1)->BaseKey(), "small");
  EXPECT_EQ(c.list.TryGetExpansionChestProperties(ExpansionChestType::MidReward), nullptr);
  // Every chest stays a tile, so a saved grid that holds the later one still loads it.
  EXPECT_NE(c.list.GetGridTileProperties("secondEnd"), nullptr);
  // No chest has the type MidReward, so the first chest of the event stands in, although its own
  // type is EndReward.
  EXPECT_EQ(c.list.GetExpansionChestProperties(ExpansionChestType::MidReward).BaseKey(), "firstEnd");

  // Empty text gives an event without chests, so the answer comes from the main town, whose chest
  // has the key expansionChest.
  const EventCatalogue none("");
  EXPECT_EQ(none.list.GetExpansionChestProperties(ExpansionChestType::Type1).BaseKey(), "expansionChest");
}

// Reads each settings group from one shared text, then takes away or spoils one line at a time to
// see the group refuse it.
TEST(EventIslandSettingsProperties, ReadDefaultsAndRefuseMissingOrNegativeValues) {
  // The sections craneManager and featureFlags carry only an unused key, so every value read from
  // them below is a default.
  const std::string required =
      "cutTimeInHalf.constructingEnabled = true\ncutTimeInHalf.constructingPopupEnabled = false\n"
      "cutTimeInHalf.upgradingEnabled = true\ncutTimeInHalf.upgradingPopupEnabled = true\n"
      "craneManager.unused = 0\nfeatureFlags.unused = 0\n"
      "speedupGoldCost.buildingConstruction = [1,1|5,2]\nspeedupGoldCost.buildingDemolish = [1,1]\n"
      "speedupGoldCost.buildingUpgrade = [5,2]\nspeedupGoldCost.buildingCurrencyConversion = [5,1]\n"
      "eventIslandVideoAds.unlockSeconds = 0\neventIslandVideoAds.timeoutSeconds = 30\n"
      "eventIslandVideoAds.timespanDurationHours = 24\neventIslandVideoAds.maxVideosPerTimespan = 5\n";
  const auto parsed = PropertiesFileParser::ParsePropertyFileFormat(required, nullptr);
  const IPropertyDictionaryRoot& root = *parsed;
  const MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();

  const EventIslandCutTimeInHalfProperties halving(root);
  EXPECT_TRUE(halving.ConstructingEnabled());
  EXPECT_FALSE(halving.ConstructingPopupEnabled());
  // With no limit in the text the maximum is the largest 32-bit integer, which is in effect no
  // limit.
  EXPECT_EQ(halving.MaximumTimesPerProcess().Value, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(halving.MinimumDurationSeconds().Value, 60.0);

  // Demolishing is the one flag of these that is on by default; the other four are off.
  const EventIslandFeatureFlagsProperties flags(root);
  EXPECT_FALSE(flags.CranesOverviewEnabled());
  EXPECT_TRUE(flags.BuildingDemolishEnabled());
  EXPECT_FALSE(flags.BuildingDemolishCraneEnabled());
  EXPECT_FALSE(flags.BuildingMovableWhileConstructingEnabled());
  EXPECT_FALSE(flags.CacheExpansionCostWhenViewedEnabled());

  // An extra crane has no price unless one is given, and that shows as an invalid currency and not
  // as a cost of zero.
  EXPECT_FALSE(EventIslandCraneManagerProperties(root).ExtraCraneCost().IsValid());
  // The bar separates buckets, so [1,1|5,2] gives two.
  EXPECT_EQ(EventIslandGoldCostBucketsProperties(root, multipliers).BuildingConstructionBuckets().Buckets().size(), 2U);
  EXPECT_EQ(EventIslandVideoAdsProperties(root).MaxVideosPerTimespan, 5);

  // Returns the required text without one line; the extra character erased is its line break. The
  // line must be spelled exactly as above, because erasing at a position that was not found
  // throws.
  const auto without = [&required](const std::string& line) {
    std::string text = required;
    text.erase(text.find(line), line.size() + 1);
    return PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
  };
  const auto noUpgrading = without("cutTimeInHalf.upgradingEnabled = true");
  EXPECT_THROW(EventIslandCutTimeInHalfProperties(static_cast<const IPropertyDictionaryRoot&>(*noUpgrading)),
               PropertiesException);
  // Leaves three of the four bucket lists in place, which shows that a single missing one is
  // enough for a refusal.
  const auto noBuckets = without("speedupGoldCost.buildingUpgrade = [5,2]");
  EXPECT_THROW(
      EventIslandGoldCostBucketsProperties(static_cast<const IPropertyDictionaryRoot&>(*noBuckets), multipliers),
      PropertiesException);
  // All four bucket lists are present, so the -1 in the first is the only reason left to refuse.
  const auto negative = PropertiesFileParser::ParsePropertyFileFormat(
      "speedupGoldCost.buildingConstruction = [1,-1]\nspeedupGoldCost.buildingDemolish = [1,1]\n"
      "speedupGoldCost.buildingUpgrade = [5,2]\nspeedupGoldCost.buildingCurrencyConversion = [5,1]\n",
      nullptr);
  EXPECT_THROW(EventIslandGoldCostBucketsProperties(static_cast<const IPropertyDictionaryRoot&>(*negative), multipliers),
               PropertiesException);
}

// The event's catalogue and the pre-built entries are read from the same text, each picking out
// its own section types.
TEST(PreBuiltBuildingProperties, NameAnEventBuildingAtAnAnchor) {
  // Both entries name the same building, and only farHut gives an offset, so the default and the
  // parsed value are both covered.
  const EventCatalogue c(EventBuilding("hut", "eventResidential") +
                         "lockedHut.type = preBuiltBuilding\nlockedHut.building = hut\nlockedHut.anchor = harbour\n"
                         "farHut.type = preBuiltBuilding\nfarHut.building = hut\nfarHut.anchor = hill\n"
                         "farHut.offset = (2,3)\n");
  const auto preBuilt = PreBuiltBuildingProperties<EventIslandBuildingProperties>::CreateAll(*c.root, c.list);
  ASSERT_EQ(preBuilt.size(), 2U);
  // Compares addresses: the entry refers to the catalogue's own definition, so the catalogue has
  // to outlive it.
  EXPECT_EQ(&preBuilt[0].BuildingProperties(), c.list.GetBuildingProperties("hut"));
  EXPECT_EQ(preBuilt[0].Anchor(), "harbour");
  EXPECT_EQ(preBuilt[0].Offset(), GridIndex::Zero);
  EXPECT_EQ(preBuilt[1].Offset(), GridIndex(2, 3));

  // A main-town building cannot stand pre-built on the event's island.
  const auto foreign = PropertiesFileParser::ParsePropertyFileFormat(
      "x.type = preBuiltBuilding\nx.building = mainHouse\nx.anchor = harbour\n", nullptr);
  // mainHouse does exist in the main town under this catalogue, so the refusal shows that the
  // fallback of GetIBuildingProperties does not apply to pre-built buildings.
  EXPECT_THROW(PreBuiltBuildingProperties<EventIslandBuildingProperties>::CreateAll(*foreign, c.list),
               PropertiesException);
}

}  // namespace
}  // namespace isle
