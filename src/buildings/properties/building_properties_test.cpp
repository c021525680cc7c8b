/*
 * Tests that building and expansion chest definitions written as property text turn into the right
 * typed objects. A test starts from a map of required keys, lays its changes over it, and hands it
 * to a fixture that prints the map as text, parses it and builds the class matching the type.
 * Expectations then cover missing keys, defaults, multiplier rounding, derived answers and
 * per-kind tables. The chest test writes its own text and resolves building names through a
 * one-entry catalogue. It also seeds the engine's shared random generator before drawing rewards.
 */
#include "src/buildings/properties/building_properties.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "src/buildings/properties/commercial_building_properties.h"
#include "src/buildings/properties/community_building_properties.h"
#include "src/buildings/properties/decoration_building_properties.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/i_building_properties_list.h"
#include "src/buildings/properties/landmark_building_properties.h"
#include "src/buildings/properties/residential_building_properties.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using Keys = std::map<std::string, std::string>;

// The least a building of each kind needs; a test adds or replaces keys.
Keys RequiredKeys(const std::string& type) {
  // These keys are common to the five kinds. The missing-key test walks this same map, so a key
  // added here must really be mandatory, or that test fails with "no failure".
  Keys keys = {{"type", type},
               {"blocksX", "2"},
               {"blocksY", "2"},
               {"surface", "Grass"},
               {"constructionDurationSeconds", "60"},
               {"constructionCranes", "1"},
               {"demolishDurationSeconds", "30"},
               {"demolishCranes", "0"},
               {"stringReference", "building_test"},
               {"upgradeCranes", "1"},
               {"rarity", "Common"},
               {"tags", "[house]"},
               {"hasStoep", "true"}};
  const std::map<std::string, Keys> kindKeys = {
      {"commercial",
       {{"conversionMultiplier", "1.5"},
        {"profitXP", "3"},
        {"profitCurrencyType", "Cash"},
        {"profitPerLevel", "[10,20]"},
        {"profitDurationSeconds", "120"},
        {"jobs", "[4,6]"}}},
      {"community", {{"happiness", "[5,7]"}}},
      {"decoration", {{"happiness", "[2]"}}},
      {"landmark", {{"boostPercentage", "[10,15]"}, {"boostTiles", "[3,4]"}}},
      {"residential", {{"people", "[4,6]"}}},
  };
  // An unknown kind makes at() throw std::out_of_range, so a misspelt type stops the test here and
  // never reaches the residential fallback in Definition.
  for (const auto& [key, value] : kindKeys.at(type)) keys[key] = value;
  return keys;
}

// Prints one "name.key = value" line per entry, for example "house.blocksX = 2".
std::string SectionText(const std::string& name, const Keys& keys) {
  std::string text;
  for (const auto& [key, value] : keys) {
    // An empty value drops the whole line, which is how a test removes a required key: With can
    // only add or replace entries, so it sets the key to "" and the parser never sees it.
    if (!value.empty()) text += name + "." + key + " = " + value + "\n";
  }
  return text;
}

// One building section named "house" read as its kind, with the multipliers given.
struct Definition {
  // The cheat menu switch and an XP multiplier of 1 are written first, so a test need not supply
  // them. Lines in multiplierLines follow and may repeat a key; PerKindTables sets multipliers.XP
  // again to 1.5 and expects that later value to count. Each extra line must end in a newline, or
  // it would run into the next one.
  Definition(const Keys& keys, const std::string& multiplierLines = "")
      : root(PropertiesFileParser::ParsePropertyFileFormat(
            "buildingXpSources.CheatMenu = false\nmultipliers.XP = 1\n" + multiplierLines + SectionText("house", keys),
            nullptr)),
        multipliers(*root),
        xpSources(*root) {
    const IPropertyDictionary& section = root->GetPropertyDictionary("house");
    // The type is read here to choose the class, so it has to be present in the section whatever
    // else a test takes out.
    const std::string type = *section.Type();
    if (type == "commercial") {
      building = std::make_unique<CommercialBuildingProperties>(section, xpSources, multipliers);
    } else if (type == "community") {
      building = std::make_unique<CommunityBuildingProperties>(section, xpSources, multipliers);
    } else if (type == "decoration") {
      building = std::make_unique<DecorationBuildingProperties>(section, xpSources, multipliers);
    } else if (type == "landmark") {
      // The kinds share one constructor shape: the section, the experience sources and the
      // multipliers. A new kind needs a branch here as well as an entry in RequiredKeys, since any
      // type not named above ends up residential.
      building = std::make_unique<LandmarkBuildingProperties>(section, xpSources, multipliers);
    } else {
      building = std::make_unique<ResidentialBuildingProperties>(section, xpSources, multipliers);
    }
  }
  // Declaration order matters: members are initialised from top to bottom, and both multipliers
  // and xpSources are built from *root. Destruction runs the other way, so the building goes
  // before the objects it was constructed from.
  std::unique_ptr<PropertyDictionary> root;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  std::unique_ptr<BuildingProperties> building;
};

// Takes the base map by value, so the caller's map stays as it was. On a clash the entry from
// changes wins.
Keys With(Keys keys, const Keys& changes) {
  for (const auto& [key, value] : changes) keys[key] = value;
  return keys;
}

// Runs the callback and turns a PropertiesException into its description. Other exception types
// pass through and fail the running test. The "no failure" text matches no expected message, so a
// build that wrongly succeeds shows up plainly in the output.
std::string FailureOf(const std::function<void()>& build) {
  try {
    build();
  } catch (const PropertiesException& e) {
    return PropertiesException::Describe(e);
  }
  return "no failure";
}

TEST(BuildingProperties, EveryRequiredKeyIsNamedInFullWhenMissing) {
  for (const std::string type : {"commercial", "community", "decoration", "landmark", "residential"}) {
    for (const auto& [key, value] : RequiredKeys(type)) {
      // The type selects the class inside Definition, so its absence is not something the building
      // constructors could report.
      if (key == "type") continue;
      SCOPED_TRACE(type + "." + key);
      // The init capture copies key into an ordinary variable, because C++17 does not let a lambda
      // capture a structured binding directly. The Definition is a temporary; only the exception
      // from its constructor is of interest.
      const std::string failure = FailureOf([&, key = key] { Definition(With(RequiredKeys(type), {{key, ""}})); });
      // The message must carry the section name too, as in 'house.blocksX', so that whoever edits
      // a long property file can find the entry.
      const std::string expected = "Property does not exist 'house." + key + "'";
      EXPECT_NE(failure.find(expected), std::string::npos) << failure;
    }
  }
}

TEST(BuildingProperties, DefaultsOfOptionalKeys) {
  const Definition d(RequiredKeys("residential"));
  const BuildingProperties& b = *d.building;
  // With no prefab given, the name of the section itself is used.
  EXPECT_EQ(b.PrefabName(), "house");
  EXPECT_TRUE(b.CanMirror());
  EXPECT_EQ(b.ConstructionReward(), Currency("XP", 0));
  EXPECT_FALSE(b.BaseConstructionCost().IsValid());
  EXPECT_EQ(b.ConstructionInstantGoldCost(), 0);
  EXPECT_EQ(b.GoldCostAtMax(), 0);
  EXPECT_TRUE(b.CheckForRoad());
  EXPECT_TRUE(b.Movable());
  EXPECT_TRUE(b.Destructible());
  EXPECT_EQ(b.LocalizedName(), Localization::Key("building_test"));
  // No upgradeCash list means no upgrade levels, hence a maximum of 0.
  EXPECT_EQ(b.MaximumLevel(), 0);
  EXPECT_TRUE(b.TimedUpgradeCosts().empty());
  EXPECT_TRUE(b.UnlockLevels().empty());
  EXPECT_EQ(b.SilverKeysConstructionCost(), Currency("SilverKey", 0));
  EXPECT_EQ(b.GoldKeysConstructionCost(), Currency("GoldKey", 0));
  EXPECT_EQ(b.Availability(), BuildingAvailability::Nowhere);
  EXPECT_EQ(b.GoldCostIncrement(), 0);
  // The largest signed 64-bit value, so by default the increment has no practical upper limit.
  EXPECT_EQ(b.GoldCostMaxIncrementValue(), 9223372036854775807);
  EXPECT_TRUE(b.HasStoep());
  // The construction reward defaults to 0 XP, and with nothing to give even a shop purchase does
  // not qualify. DerivedAnswers shows the same source accepted once constructionXP is 5.
  EXPECT_FALSE(b.CanReceiveConstructionReward(BuildingObtainSource::ShopCash));
}

TEST(BuildingProperties, TheKindsMultipliersApplyWithTheirRounding) {
  // The Commercial duration multiplier of 10 is there to be ignored: this is a residential
  // building, and picking up the wrong kind's value would push the duration far beyond 92.
  const Definition d(With(RequiredKeys("residential"),
                          {{"constructionDurationSeconds", "61"},
                           {"constructionCost", "Cash,101"},
                           {"upgradeCash", "[100,201]"},
                           {"upgradeDurationSeconds", "[61]"},
                           {"upgradeInstantGold", "[3]"},
                           {"rewardSilverKeys", "[1]"},
                           {"rewardGoldKeys", "[1]"},
                           {"constructionCostKeysSilver", "3"},
                           {"constructionCostKeysGold", "3"},
                           {"constructionXP", "7"}}),
                     "multipliers.Residential_TimedConstructionDuration = 1.5\n"
                     "multipliers.Residential_TimedConstructionCostCash = 0.55\n"
                     "multipliers.Residential_TimedUpgradeCost = 1.5\n"
                     "multipliers.Residential_TimedUpgradeDuration = 0.5\n"
                     "multipliers.Residential_InstantUpgradeCost = 0.5\n"
                     "multipliers.Residential_TimedUpgradeReward = 2.5\n"
                     "multipliers.Residential_InstantUpgradeReward = 0.1\n"
                     "multipliers.Residential_TimedConstructionCostSilverKeys = 0.5\n"
                     "multipliers.Residential_TimedConstructionCostGoldKeys = 2\n"
                     "multipliers.Commercial_TimedConstructionDuration = 10\n");
  const BuildingProperties& b = *d.building;
  EXPECT_EQ(b.ConstructionDurationSeconds(), 92);  // 91.5 rounded up
  EXPECT_EQ(b.BaseConstructionCost(), Currency("Cash", 56));  // 55.55 to nearest
  // The factor applies to each level separately: 100 x 1.5 is 150, and 201 x 1.5 is 301.5, which
  // becomes 302.
  EXPECT_EQ(b.TimedUpgradeCosts(), (std::vector<Currency>{Currency("Cash", 150), Currency("Cash", 302)}));
  // Two upgradeCash entries give two levels, although the duration, gold and reward lists hold one
  // entry each.
  EXPECT_EQ(b.MaximumLevel(), 2);
  // 61 x 0.5 is 30.5, which becomes 31.
  EXPECT_EQ(b.TimedUpgradeDurationsSeconds(), std::vector<std::int32_t>{31});
  EXPECT_EQ(b.InstantUpgradeCosts(), std::vector<Currency>{Currency("Gold", 2)});
  EXPECT_EQ(b.TimedUpgradeRewards(), std::vector<Currency>{Currency("SilverKey", 3)});
  // 1 x 0.1 is 0.1 and still yields a whole key. Rounding to nearest would give 0, so this value
  // pins down rounding up for rewards.
  EXPECT_EQ(b.InstantUpgradeRewards(), std::vector<Currency>{Currency("GoldKey", 1)});
  EXPECT_EQ(b.SilverKeysConstructionCost(), Currency("SilverKey", 2));
  EXPECT_EQ(b.GoldKeysConstructionCost(), Currency("GoldKey", 6));
  EXPECT_EQ(b.ConstructionReward(), Currency("XP", 7));

  // A cost in keys takes no construction multiplier.
  const Definition keys(With(RequiredKeys("landmark"), {{"constructionCost", "SilverKey,5"}}),
                        "multipliers.Landmark_TimedConstructionCostCash = 3\n"
                        "multipliers.Landmark_TimedConstructionCostGold = 3\n");
  // With the cash or gold factor of 3 the result would be 15 keys.
  EXPECT_EQ(keys.building->BaseConstructionCost(), Currency("SilverKey", 5));
  const Definition gold(With(RequiredKeys("landmark"), {{"constructionCost", "Gold,5"}}),
                        "multipliers.Landmark_TimedConstructionCostGold = 1.35\n");
  EXPECT_EQ(gold.building->BaseConstructionCost(), Currency("Gold", 7));  // 6.75 to nearest
}

TEST(BuildingProperties, DerivedAnswers) {
  struct Case {
    Keys changes;
    std::function<void(const BuildingProperties&)> check;
    std::string name;
  };
  // Each entry changes a few keys of a residential building and checks one derived answer. The two
  // key deals show that rarity picks the currency: the rare building is priced in gold keys, 0
  // here, despite its silver cost of 4, while the common one takes its silver cost although a gold
  // cost is also set.
  const std::vector<Case> cases = {
      {{{"hasStoep", "true"}, {"surface", "Water"}}, [](auto& b) { EXPECT_FALSE(b.HasStoep()); }, "water, no stoep"},
      {{{"hasStoep", "true"}, {"surface", "All"}}, [](auto& b) { EXPECT_FALSE(b.HasStoep()); }, "any surface"},
      {{{"hasStoep", "true"}, {"surface", "Beach, Sand"}}, [](auto& b) { EXPECT_TRUE(b.HasStoep()); }, "land mask"},
      {{{"hasStoep", "false"}}, [](auto& b) { EXPECT_FALSE(b.HasStoep()); }, "switched off"},
      {{{"unlocks", "[5,12,20]"}},
       [](auto& b) {
         // The first listed level above the given one is returned. Level 20 equals the last entry
         // and so has no successor, which is answered with the largest signed 32-bit value.
         EXPECT_EQ(b.GetNextUnlockLevel(10), 12);
         EXPECT_EQ(b.GetNextUnlockLevel(20), 2147483647);
         EXPECT_FALSE(b.IsUnlocked(4));
         // The first unlock level is inclusive: 5 is enough, 4 is not.
         EXPECT_TRUE(b.IsUnlocked(5));
       },
       "unlocks"},
      {{{"unlocks", "[5,8]"}}, [](auto& b) { EXPECT_EQ(b.GetNextUnlockLevel(10), 2147483647); }, "no later level"},
      {{}, [](auto& b) {
         // An empty unlock list means available from the start, not locked forever.
         EXPECT_TRUE(b.IsUnlocked(4));
         EXPECT_EQ(b.GetNextUnlockLevel(0), 2147483647);
       },
       "no unlocks"},
      {{{"rarity", "Rare"}, {"constructionCostKeysSilver", "4"}},
       [](auto& b) { EXPECT_EQ(b.GetKeyDealCost(), Currency("GoldKey", 0)); }, "rare key deal"},
      {{{"rarity", "Common"}, {"constructionCostKeysSilver", "4"}, {"constructionCostKeysGold", "2"}},
       [](auto& b) { EXPECT_EQ(b.GetKeyDealCost(), Currency("SilverKey", 4)); }, "common key deal"},
      {{{"constructionCost", "Cash,10"}},
       [](auto& b) { EXPECT_EQ(b.GetShopObtainSource(), BuildingObtainSource::ShopCash); }, "cash shop"},
      {{{"constructionCost", "Gold,10"}},
       [](auto& b) { EXPECT_EQ(b.GetShopObtainSource(), BuildingObtainSource::ShopGold); }, "gold shop"},
      {{{"upgradeDurationSeconds", "[1,2,3]"}, {"upgradeInstantGold", "[1,2]"}},
       [](auto& b) { EXPECT_EQ(b.MaximumLevel(), 0); }, "levels only from upgrade cash"},
      {{{"constructionXP", "5"}},
       [](auto& b) {
         EXPECT_TRUE(b.CanReceiveConstructionReward(BuildingObtainSource::ShopCash));
         // Definition switches CheatMenu off as an experience source. ShopCash is not mentioned in
         // the text and still grants the reward, so unlisted sources count as enabled.
         EXPECT_FALSE(b.CanReceiveConstructionReward(BuildingObtainSource::CheatMenu));
       },
       "experience by obtain source"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Definition d(With(RequiredKeys("residential"), c.changes));
    c.check(*d.building);
  }
}

TEST(BuildingProperties, PerKindTables) {
  const Definition shop(RequiredKeys("commercial"),
                        "multipliers.Commercial_Profit = 1.25\nmultipliers.XP = 1.5\n");
  // Casting to a reference throws std::bad_cast if the fixture built another class, so the cast
  // itself checks the kind.
  const auto& commercial = dynamic_cast<const CommercialBuildingProperties&>(*shop.building);
  EXPECT_EQ(commercial.BuildingType(), BuildingType::Commercial);
  EXPECT_EQ(commercial.ConversionMultiplier(), engine::Decimal::Parse("1.5"));
  EXPECT_EQ(commercial.ProfitCurrencyType(), CurrencyType::Cash);
  // ASSERT stops the test here on a wrong size, since the lines below index into the list.
  ASSERT_EQ(commercial.ProfitPerLevel().size(), 2u);
  // 12.5 and 25 cash rounded up, and 4.5 experience rounded up on every level.
  EXPECT_EQ(commercial.ProfitPerLevel()[0].Keys(), (std::vector<std::string>{"Cash", "XP"}));
  EXPECT_EQ(commercial.ProfitPerLevel()[0].GetValue("Cash"), 13);
  EXPECT_EQ(commercial.ProfitPerLevel()[1].GetValue("Cash"), 25);
  // profitXP is a single number, 3, yet it appears at the second level too: 3 x 1.5 is 4.5, which
  // becomes 5.
  EXPECT_EQ(commercial.ProfitPerLevel()[1].GetValue("XP"), 5);
  EXPECT_EQ(commercial.ProfitDurationSeconds(), 120);
  EXPECT_EQ(commercial.EmployeesPerLevel(), (std::vector<std::int32_t>{4, 6}));
  EXPECT_FALSE(commercial.GroupInWarehouse());

  const Definition clinic(RequiredKeys("community"));
  EXPECT_EQ(dynamic_cast<const IHappinessBuildingProperties&>(*clinic.building).HappinessPerLevel(),
            (std::vector<std::int32_t>{5, 7}));
  EXPECT_EQ(clinic.building->BuildingType(), BuildingType::Community);

  const Definition bench(RequiredKeys("decoration"));
  // Decorations are grouped in the warehouse, in contrast to the commercial building above.
  EXPECT_TRUE(bench.building->GroupInWarehouse());
  EXPECT_EQ(bench.building->BuildingType(), BuildingType::Decoration);

  const Definition tower(RequiredKeys("landmark"));
  const auto& landmark = dynamic_cast<const ILandmarkBuildingProperties&>(*tower.building);
  EXPECT_EQ(landmark.BoostPercentagePerLevel(), (std::vector<std::int32_t>{10, 15}));
  EXPECT_EQ(landmark.BoostTilesPerLevel(), (std::vector<std::int32_t>{3, 4}));

  const Definition house(RequiredKeys("residential"));
  EXPECT_EQ(dynamic_cast<const IResidentialBuildingProperties&>(*house.building).PeoplePerLevel(),
            (std::vector<std::int32_t>{4, 6}));
}

TEST(BuildingProperties, KindsOfferTheirOwnMultiplierBlocks) {
  // GetMultipliers is static, so the block can be examined without parsing a definition. One field
  // per kind is enough to notice a block copied from a neighbouring kind.
  EXPECT_EQ(CommercialBuildingProperties::GetMultipliers().InstantUpgradeReward,
            MultiplierType::Commercial_InstantUpgradeReward);
  EXPECT_EQ(CommunityBuildingProperties::GetMultipliers().TimedConstructionCostCash,
            MultiplierType::Community_TimedConstructionCostCash);
  EXPECT_EQ(ResidentialBuildingProperties::GetMultipliers().InstantUpgradeReward,
            MultiplierType::Residential_InstantUpgradeReward);
  EXPECT_EQ(DecorationBuildingProperties::GetMultipliers().TimedConstructionDuration,
            MultiplierType::Decoration_TimedConstructionDuration);
  EXPECT_EQ(LandmarkBuildingProperties::GetMultipliers().InstantUpgradeReward,
            MultiplierType::Landmark_InstantUpgradeReward);
}

class EmptyCatalogue final : public IBuildingPropertiesListOf<BuildingProperties> {
 public:
  // Holds exactly one building, without owning it. The pointer must not be null, because lookups
  // call BaseKey on it, and the building must outlive the catalogue.
  explicit EmptyCatalogue(const BuildingProperties* building) : _buildings{building} {}
  const BuildingProperties* GetBuildingProperties(std::string_view baseKey) const override {
    return baseKey == _buildings[0]->BaseKey() ? _buildings[0] : nullptr;
  }
  const std::vector<const BuildingProperties*>& GetAllBuildingProperties() const override { return _buildings; }
  // The filter argument is ignored and the single building comes back regardless.
  std::vector<const BuildingProperties*> GetAllBuildingProperties(const std::vector<std::string>&) const override {
    return _buildings;
  }

 private:
  std::vector<const BuildingProperties*> _buildings;
};

TEST(ExpansionChestProperties, RewardsAndTheirOnlyCurrency) {
  const Definition house(RequiredKeys("residential"));
  const EmptyCatalogue catalogue(house.building.get());
  struct Case {
    std::string currencyRewards;
    std::string buildingRewards;
    std::optional<CurrencyType> onlyCurrency;
  };
  // A chest has an only currency when it lists exactly one currency and no buildings. A second
  // currency, a building next to the currency, or nothing at all gives nullopt.
  const std::vector<Case> cases = {
      {"[Cash,10~10]", "empty", CurrencyType::Cash},
      {"[Cash,10~10|Gold,1~3]", "empty", std::nullopt},
      {"[Gold,2~2]", "house,3", std::nullopt},
      {"[]", "empty", std::nullopt},
  };
  // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced.
  engine::Random::InitState(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currencyRewards + " " + c.buildingRewards);
    auto root = PropertiesFileParser::ParsePropertyFileFormat(
        "chest.blocksX = 1\nchest.blocksY = 1\nchest.surface = Grass\nchest.currencyRewards = " + c.currencyRewards +
            "\nchest.buildingRewards = " + c.buildingRewards + "\n",
        nullptr);
    const ExpansionChestProperties chest(root->GetPropertyDictionary("chest"),
                                         static_cast<const IBuildingPropertiesListOf<BuildingProperties>&>(catalogue));
    EXPECT_EQ(chest.TryGetOnlyCurrencyType(), c.onlyCurrency);
    // Repeated draws give a range such as 1~3 the chance to produce different amounts, all of
    // which must stay within its bounds.
    for (int draw = 0; draw < 20; ++draw) {
      const Reward reward = chest.GenerateRandomReward();
      EXPECT_TRUE(reward.Roads().empty());
      for (const auto& [type, range] : chest.CurrencyRewards()) {
        EXPECT_TRUE(range.ContainsValue(
            static_cast<std::int32_t>(reward.Currencies().GetValue(CurrencyEnumExtensions::ToCurrencyString(type)))));
      }
      EXPECT_EQ(reward.Buildings().size(), chest.BuildingRewards().size());
    }
  }
  auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "chest.blocksX = 1\nchest.blocksY = 1\nchest.surface = Grass\nchest.currencyRewards = [Cash,10~10]\n"
      "chest.buildingRewards = house,3\n",
      nullptr);
  const ExpansionChestProperties chest(root->GetPropertyDictionary("chest"),
                                         static_cast<const IBuildingPropertiesListOf<BuildingProperties>&>(catalogue));
  const Reward reward = chest.GenerateRandomReward();
  // The range 10~10 leaves a single possible amount, so the exact value holds whatever state the
  // earlier draws left the generator in.
  EXPECT_EQ(reward.Currencies().GetValue("Cash"), 10);
  // "house,3" stands for three separate buildings, not one entry with a count.
  ASSERT_EQ(reward.Buildings().size(), 3u);
  for (const auto& building : reward.Buildings()) EXPECT_EQ(building->BuildingProperties().BaseKey(), "house");
  // Type1 is the default when expansionChestType is left out.
  EXPECT_EQ(chest.ExpansionChestType(), ExpansionChestType::Type1);
  EXPECT_FALSE(chest.CanPreviewContent());

  // Section b has another type and none of the keys a chest needs, so finding one chest shows that
  // CreateAll selects by type before building anything.
  auto events = PropertiesFileParser::ParsePropertyFileFormat(
      "a.type = expansionChest\na.blocksX = 1\na.blocksY = 1\na.surface = Grass\na.currencyRewards = [Cash,1~2]\n"
      "a.buildingRewards = empty\na.expansionChestType = EndReward\nb.type = scenery\n",
      nullptr);
  const auto chests = ExpansionChestProperties::CreateAll(static_cast<const IPropertyDictionaryRoot&>(*events),
                                                          catalogue);
  ASSERT_EQ(chests.size(), 1u);
  EXPECT_EQ(chests[0]->ExpansionChestType(), ExpansionChestType::EndReward);
}

}  // namespace
}  // namespace isle
