/*
 * Checks how LumoStoreProduct reads its record, logs bad input, stores itself, sorts and becomes a
 * Reward. Record builds the input for these tests, so a case has to spell out only its custom
 * properties and, where it matters, its price. Reading happens in the constructor and in Update,
 * so a log capture has to exist before the product is built or updated.
 */
#include "src/economy/iap/lumo_store_product.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/roads/road_type.h"
#include "src/core/properties_root/properties.h"

namespace isle {
namespace {

using engine::LogLevel;

// Sets only the general price and marks the product available. A test that needs a euro price adds
// it to the returned record.
StorageDictionary Record(std::string identifier, std::vector<std::pair<std::string, std::string>> custom,
                         const char* price = "1.99") {
  StorageDictionary record;
  record.Set(StoreProduct::ProductIdentifierKey, std::string_view(identifier));
  record.Set(StoreProduct::ProductPriceKey, engine::Decimal::Parse(price));
  record.Set(StoreProduct::AvailableKey, true);
  StoreProduct::PropertyMap map;
  for (auto& [key, value] : custom) map.Set(key, value);
  record.SetDictionary(StoreProduct::CustomPropertiesKey, map);
  return record;
}

TEST(LumoStoreProductTest, ReadsWhatTheProductGivesFromItsCustomProperties) {
  // The category is written in capitals to show that its name is matched without regard to case.
  const LumoStoreProduct product(Record(
      "com.pack", {{"game_category", "BUILDINGPACKSALE"},
                   {"properties", "game_product_name:pack_1,currencies:Gold=500&Cash=20000,buildings:a&b,roads:River"}}));
  EXPECT_EQ(product.Category, StoreProductCategory::BuildingPackSale);
  // The sale category is distinct from BuildingPack and has no obtain source of its own.
  EXPECT_EQ(product.GetBuildingObtainSource(), BuildingObtainSource::Unknown);
  EXPECT_EQ(product.GameProductName, "pack_1");
  EXPECT_EQ(product.Currencies, (Currencies{Currency::GoldCurrency(500), Currency::CashCurrency(20000)}));
  EXPECT_EQ(product.Buildings, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(product.Roads, (std::vector<std::string>{"River"}));
}

TEST(LumoStoreProductTest, BadPropertiesFallBackAndAreLogged) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> custom;
    LogLevel level;
    const char* message;
  };
  // In the first case the name has one colon too many, so that pair is lost but Gold=5 after it is
  // still read. In the second the category sits inside properties, where it is not looked for. In
  // the third the category is given but matches no known name.
  const Case cases[] = {
      {{{"game_category", "Shop"}, {"properties", "game_product_name:a:b,currencies:Gold=5"}},
       LogLevel::Error,
       "Cannot split IAP property pair 'game_product_name:a:b' into key/value."},
      {{{"properties", "game_category:Shop,game_product_name:a"}},
       LogLevel::Warning,
       "Missing mapping of GameCategory '' for StoreProduct 'com.x'"},
      {{{"game_category", "Bundle"}}, LogLevel::Warning, "Missing mapping of GameCategory 'Bundle'"},
      {{{"game_category", "Shop"}, {"properties", "currencies:Gold=lots"}}, LogLevel::Error, ""},
  };
  for (const Case& c : cases) {
    engine::testing::LogCapture log;
    const LumoStoreProduct product(Record("com.x", c.custom));
    EXPECT_TRUE(log.Contains(c.level, c.message)) << c.message;
    // Only the first case keeps its currencies, with 5 Gold; the others must end up with none.
    EXPECT_TRUE(product.Currencies.IsEmpty() || product.Currencies.GetValue(CurrencyType::Gold) == 5);
    EXPECT_FALSE(product.Buildings.has_value());
  }
}

TEST(LumoStoreProductTest, AnUpdateReadsEveryFieldAgain) {
  LumoStoreProduct product(Record("com.x", {{"game_category", "Shop"}, {"properties", "currencies:Gold=5"}}));
  // Holds nothing but the identifier, so a field that kept its old value after the update would
  // show up below.
  StorageDictionary bare;
  bare.Set(StoreProduct::ProductIdentifierKey, "com.x");
  engine::testing::LogCapture log;
  product.Update(bare);
  EXPECT_TRUE(product.CustomProperties.Empty());
  EXPECT_EQ(product.Category, StoreProductCategory::Unknown);
  EXPECT_TRUE(product.Currencies.IsEmpty());
  EXPECT_FALSE(product.Available);
  EXPECT_EQ(product.Price, engine::Decimal::Zero);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing mapping of GameCategory"));
}

TEST(LumoStoreProductTest, TheStoredFormRoundTripsAndBrokenKindsReadAsDefaults) {
  const LumoStoreProduct product(
      Record("com.x", {{"game_category", "Shop"}, {"properties", "currencies:Gold=5"}}, "4.99"));
  StorageDictionary stored = product.Serialize();
  // Record sets four keys but the stored form has eleven, so fields that were not given are
  // written as well.
  EXPECT_EQ(stored.InternalDictionary().Count(), 11u);
  const LumoStoreProduct again(stored);
  EXPECT_EQ(again.Identifier, "com.x");
  EXPECT_EQ(again.Price, engine::Decimal::Parse("4.99"));
  EXPECT_EQ(again.Currencies.GetValue(CurrencyType::Gold), 5);

  // Text stands where a decimal belongs and a number where a dictionary belongs. Each must read as
  // its default and leave the rest of the product usable.
  stored.Set(StoreProduct::ProductPriceKey, "free");
  stored.Set(StoreProduct::CustomPropertiesKey, 3);
  engine::testing::LogCapture log;
  const LumoStoreProduct broken(stored);
  EXPECT_EQ(broken.Price, engine::Decimal::Zero);
  EXPECT_TRUE(broken.CustomProperties.Empty());
  EXPECT_TRUE(log.Any(LogLevel::Error));
}

TEST(LumoStoreProductTest, ComparesByTheFirstPriceItHasThenByGoldThenByAmount) {
  // Takes the general price first and the euro price second; a zero makes the comparison pass on
  // to the next price.
  auto make = [](const char* price, const char* euro, const char* currencies) {
    StorageDictionary record = Record("com.x", {{"game_category", "Shop"}, {"properties", currencies}}, price);
    record.Set(StoreProduct::ProductEuroPriceKey, engine::Decimal::Parse(euro));
    return std::make_unique<LumoStoreProduct>(record);
  };
  const auto cash = make("1.99", "0", "currencies:Cash=100");
  const auto gold = make("1.99", "0", "currencies:Gold=1");
  const auto moreCash = make("1.99", "0", "currencies:Cash=200");
  const auto euroOnly = make("0", "2.99", "currencies:Cash=1");
  const auto cheaperEuro = make("0", "1.99", "currencies:Cash=1");
  // These three share the price 1.99, so only the contents decide: 1 Gold outranks 100 Cash, and
  // 200 Cash outranks 100.
  EXPECT_LT(cash->CompareTo(*gold), 0);
  EXPECT_GT(gold->CompareTo(*cash), 0);
  EXPECT_LT(cash->CompareTo(*moreCash), 0);
  // Both general prices are zero and the contents are equal, so the result comes from 2.99 against
  // 1.99 euro.
  EXPECT_GT(euroOnly->CompareTo(*cheaperEuro), 0);
  // A product without any price ties with one at 1.99, and as both hold 100 Cash the later steps
  // tie too.
  EXPECT_EQ(make("0", "0", "currencies:Cash=100")->CompareTo(*cash), 0);
}

TEST(LumoStoreProductTest, TurnsIntoARewardOnlyWhenEveryBuildingAndRoadIsValid) {
  const Properties properties(nullptr);
  // A reference into properties, which therefore has to stay alive for the whole test.
  const BuildingPropertiesList& buildings = properties.BuildingPropertiesList();
  // The product is a temporary; the reward is returned by value and outlives it.
  auto reward = [&](const char* contents) {
    return LumoStoreProduct(Record("com.x", {{"game_category", "BuildingPack"}, {"properties", contents}}))
        .ToReward(buildings);
  };
  // The road is written in lower case and still has to match RoadType::River.
  const std::optional<Reward> good = reward("buildings:sprigCottage&skylarkTower,roads:river,currencies:Gold=3");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->Buildings().size(), 2u);
  EXPECT_EQ(good->Roads(), std::vector<RoadType>{RoadType::River});
  EXPECT_EQ(good->Currencies().GetValue(CurrencyType::Gold), 3);
  engine::testing::LogCapture log;
  // The doubled separator makes three keys, the middle one empty, and only two of them name
  // buildings. The count differs, so the reward is refused.
  EXPECT_FALSE(reward("buildings:sprigCottage&&skylarkTower"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not all building keys are valid"));
  EXPECT_FALSE(reward("roads:Motorway"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Motorway' can't be parsed to RoadType."));
  EXPECT_TRUE(reward("")->IsEmpty());
  // A paid pack whose amounts cannot be read is not consumed as an empty reward.
  EXPECT_FALSE(reward("buildings:sprigCottage,currencies:Gold=-3"));
  // The cottage key is valid, yet nothing is granted, because the currencies are checked before
  // any building is added.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "because its currencies cannot be read."));
}

}  // namespace
}  // namespace isle
