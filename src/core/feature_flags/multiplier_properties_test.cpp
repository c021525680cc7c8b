/*
 * Checks the multiplier, building experience and feature flag properties against short property
 * texts parsed in memory. The three classes treat a missing key differently, and the tests pin
 * that down: a multiplier falls back to 1, a known experience source counts as awarding, and a
 * feature flag throws from the constructor. The multiplier tests compare the overloads with one
 * another, since integers round up, decimals keep their fraction, and currencies round up or to
 * the nearest value depending on the form called.
 */
#include "src/core/feature_flags/multiplier_properties.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/testing/log_capture.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::Decimal;

// The caller owns the returned dictionary. The tests keep it in a local declared before the
// properties object, so it is destroyed after that object.
std::unique_ptr<PropertyDictionary> Parse(const std::string& text) {
  return PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
}

// The part after the dot is the enumerator's own name, so renaming an enumerator changes which
// balance key is read. The unknown key in the text must not make construction fail.
TEST(MultiplierProperties, KeysAreTheTypeNamesAndDefaultToOne) {
  auto root = Parse(
      "multipliers.Commercial_Profit = 1.5\n"
      "multipliers.Landmark_InstantUpgradeReward = 0.5\n"
      "multipliers.XP = 2\n"
      "multipliers.unknownKey = 7\n");
  const MultiplierProperties multipliers(*root);
  EXPECT_EQ(multipliers.GetMultiplier(MultiplierType::Commercial_Profit), Decimal::Parse("1.5"));
  EXPECT_EQ(multipliers.GetMultiplier(MultiplierType::Landmark_InstantUpgradeReward), Decimal::Parse("0.5"));
  EXPECT_EQ(multipliers.GetMultiplier(MultiplierType::Residential_TimedUpgradeCost), Decimal::One);
  // Pins two enumerator values, so inserting or reordering entries ahead of them fails here.
  EXPECT_EQ(static_cast<int>(MultiplierType::Community_TimedConstructionCostCash), 11);
  EXPECT_EQ(static_cast<int>(MultiplierType::XP), 54);

  struct Case {
    std::int64_t base;
    MultiplierType type;
    std::int64_t expected;
  };
  // Rounding up means towards positive infinity: -11 * 1.5 = -16.5 gives -16, not -17, and 3 * 0.5
  // = 1.5 gives 2. ExpansionCashCost has no key in the text, so 7 stays 7. Doubling the 64-bit
  // maximum has to stop at that maximum.
  const std::vector<Case> cases = {
      {10, MultiplierType::Commercial_Profit, 15},
      {11, MultiplierType::Commercial_Profit, 17},  // 16.5 rounded up
      {-11, MultiplierType::Commercial_Profit, -16},
      {3, MultiplierType::Landmark_InstantUpgradeReward, 2},
      {7, MultiplierType::ExpansionCashCost, 7},
      {std::numeric_limits<std::int64_t>::max(), MultiplierType::XP, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(multipliers.MultiplyProperty(c.base, c.type), c.expected);
  }
  // 2000000000 * 2 = 4000000000 is above the 32-bit maximum of 2147483647, so this overload must
  // clamp to its own limit and not wrap.
  EXPECT_EQ(multipliers.MultiplyProperty(std::int32_t{2000000000}, MultiplierType::XP),
            std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(multipliers.MultiplyProperty(Decimal::Parse("1.1"), MultiplierType::Commercial_Profit),
            Decimal::Parse("1.65"));
}

TEST(MultiplierProperties, CurrencyForms) {
  auto root = Parse(
      "multipliers.Residential_TimedConstructionCostCash = 1.25\n"
      "multipliers.Residential_TimedConstructionCostGold = 0.5\n");
  const MultiplierProperties multipliers(*root);
  constexpr auto cashType = MultiplierType::Residential_TimedConstructionCostCash;
  constexpr auto goldType = MultiplierType::Residential_TimedConstructionCostGold;
  struct Case {
    Currency base;
    Currency bothTypes;   // cash and gold multipliers, rounded to nearest
    Currency roundedUp;   // the cash multiplier, rounded up
  };
  // The single-multiplier form applies the cash factor 1.25 to whatever currency it gets: Gold 5
  // gives 6.25 and so 7, SilverKey 3 gives 3.75 and so 4. The two-multiplier form leaves SilverKey
  // at 3, as it is neither cash nor gold.
  const std::vector<Case> cases = {
      {Currency("Cash", 10), Currency("Cash", 12), Currency("Cash", 13)},  // 12.5 to the even 12
      {Currency("Cash", 14), Currency("Cash", 18), Currency("Cash", 18)},  // 17.5 to the even 18
      {Currency("Gold", 5), Currency("Gold", 2), Currency("Gold", 7)},     // 2.5 to 2
      {Currency("Gold", 7), Currency("Gold", 4), Currency("Gold", 9)},     // 3.5 to 4
      {Currency("SilverKey", 3), Currency("SilverKey", 3), Currency("SilverKey", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base.Name() + std::to_string(c.base.Value()));
    EXPECT_EQ(multipliers.MultiplyProperty(c.base, cashType, goldType), c.bothTypes);
    EXPECT_EQ(multipliers.MultiplyProperty(c.base, cashType), c.roundedUp);
  }
  EXPECT_EQ(multipliers.MultiplyProperty(Currency("Gold", 10), CurrencyType::Cash, cashType), Currency("Gold", 10));

  // Only the gold entry is scaled, 7 * 0.5 = 3.5 to the even 4, while cash keeps its 10. Asking
  // for XP, which the set lacks, must not add an entry.
  const Currencies set = Currencies::Parse("Cash,10,Gold,7");
  const Currencies multiplied = multipliers.MultiplyProperty(set, CurrencyType::Gold, goldType);
  EXPECT_EQ(multiplied.GetValue("Cash"), 10);
  EXPECT_EQ(multiplied.GetValue("Gold"), 4);
  EXPECT_EQ(multipliers.MultiplyProperty(set, CurrencyType::XP, goldType).Keys(), set.Keys());
}

TEST(MultiplierProperties, EmptyLeavesValuesUnchanged) {
  const MultiplierProperties empty = MultiplierProperties::CreateEmpty();
  EXPECT_EQ(empty.GetMultiplier(MultiplierType::UpspeedGoldCost), Decimal::One);
  EXPECT_EQ(empty.MultiplyProperty(std::int64_t{123}, MultiplierType::XP), 123);
  EXPECT_EQ(empty.MultiplyProperty(Decimal::Parse("2.50"), MultiplierType::XP), Decimal::Parse("2.5"));
}

// The factor is far beyond the 64-bit range, so the sign of the base alone decides which limit
// comes out.
TEST(MultiplierProperties, HugeMultipliersSaturate) {
  auto root = Parse("multipliers.XP = 79228162514264337593543950335\n");
  const MultiplierProperties multipliers(*root);
  EXPECT_EQ(multipliers.MultiplyProperty(std::int64_t{1000}, MultiplierType::XP),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(multipliers.MultiplyProperty(std::int64_t{-1000}, MultiplierType::XP),
            std::numeric_limits<std::int64_t>::min());
}

// The value is parsed in the constructor, so a bad balance text shows up there and not at the
// first GetMultiplier.
TEST(MultiplierProperties, AMalformedMultiplierFailsNamingItsKey) {
  auto root = Parse("multipliers.XP = lots\n");
  try {
    MultiplierProperties multipliers(*root);
    FAIL();
  } catch (const PropertiesException& e) {
    EXPECT_STREQ(e.what(), "Failed to parse property key 'multipliers.XP'");
  }
}

TEST(BuildingXpSourcesProperties, MissingSourcesAwardExperience) {
  auto root = Parse("buildingXpSources.Chest = false\nbuildingXpSources.ShopCash = TRUE\n");
  const BuildingXpSourcesProperties sources(*root);
  EXPECT_FALSE(sources.ShouldAwardXP(BuildingObtainSource::Chest));
  EXPECT_TRUE(sources.ShouldAwardXP(BuildingObtainSource::ShopCash));
  EXPECT_TRUE(sources.ShouldAwardXP(BuildingObtainSource::EventIslandStartingCurrencies));
  // A number cast straight to the enum gives false although the text has no key for it, unlike a
  // named source without a key.
  EXPECT_FALSE(sources.ShouldAwardXP(static_cast<BuildingObtainSource>(25)));
}

// The missing-flag test cuts one line out of this text by exact match. If the spelling or spacing
// differed between the two, find would return npos and erase would throw std::out_of_range.
const char* const kFlags =
    "featureFlags.instantlyBuyTreasureChestEnabled = true\n"
    "featureFlags.currenciesTraderEnabled = true\n"
    "featureFlags.hudVideoEnabled = false\n"
    "featureFlags.comeBackRewardNotificationsEnabled = true\n"
    "featureFlags.nativeSharingButtonsEnabled = false\n"
    "featureFlags.sessionRestarterEnabled = true\n"
    "featureFlags.welcomeSceneEnabled = true\n"
    "featureFlags.wheelOfFortuneDoubleRewardsWithVideoEnabled = false\n"
    "featureFlags.cutTimeInHalfIslandUnlockEnabled = true\n"
    "featureFlags.simpleRateUsPopupEnabled = false\n"
    "featureFlags.craneBarBuyButton = CranesOverview\n"
    "featureFlags.cranesOverviewEnabled = true\n"
    "featureFlags.cranesOverviewIAPEnabled = false\n"
    "featureFlags.cacheExpansionCostWhenViewed = true\n"
    "featureFlags.showTooltipOnBarWithWarningEnabled = true\n";

// Construction succeeding already shows that the required keys are present; the expectations then
// sample flags of both values and the one that holds an enum.
TEST(FeatureFlagProperties, EveryFlagIsRead) {
  auto root = Parse(kFlags);
  const FeatureFlagProperties flags(*root);
  EXPECT_TRUE(flags.InstantlyBuyTreasureChestEnabled());
  EXPECT_FALSE(flags.HUDVideoButtonEnabled());
  EXPECT_FALSE(flags.WheelOfFortuneDoubleRewardsWithVideoEnabled());
  EXPECT_EQ(flags.CraneBarBuyButton().Value, CraneBarBuyButton::CranesOverview);
  EXPECT_TRUE(flags.CacheExpansionCostWhenViewedEnabled());
  EXPECT_TRUE(flags.ShowTooltipOnBarWithWarningEnabled());
}

TEST(FeatureFlagProperties, AMissingFlagFailsNamingItsFullKey) {
  std::string text = kFlags;
  const std::string line = "featureFlags.cacheExpansionCostWhenViewed = true\n";
  text.erase(text.find(line), line.size());
  auto root = Parse(text);
  try {
    FeatureFlagProperties flags(*root);
    FAIL();
  } catch (const PropertiesException& e) {
    EXPECT_STREQ(e.what(), "Failed to parse property key 'featureFlags.cacheExpansionCostWhenViewed'");
    // The outer exception names the key that failed, and its cause carries the reason.
    EXPECT_EQ(PropertiesException::MessageOf(e.Cause()),
              "Property does not exist 'featureFlags.cacheExpansionCostWhenViewed'");
  }
  auto none = Parse("");
  EXPECT_THROW(FeatureFlagProperties{*none}, PropertiesException);
}

}  // namespace
}  // namespace isle
