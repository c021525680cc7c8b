/*
 * Checks the price points parser from single lines of text up to the shipped file. Small
 * hand-written texts go through TryParsePricePoints, and the tests compare the returned version,
 * the records in stored form and the logged messages. The two invariant number readers are also
 * called directly for forms the texts don't cover. The last test loads the platform's default
 * file, passes it through IAPCatalog's check and builds a LumoStoreProduct from each record, so a
 * bad entry in the shipped data fails here.
 */
#include "src/economy/iap/price_points_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/resources.h"
#include "engine/core/testing/log_capture.h"
#include "src/economy/iap/iap_catalog.h"
#include "src/economy/iap/lumo_store_product.h"

namespace isle {
namespace {

using engine::LogLevel;

std::string Text(const StorageDictionary& record, std::string_view key) { return record.Get<std::string>(key, "<none>"); }

// The text mixes "\r\n" and "\n" endings, so a carriage return left on a value would break the
// comparisons below.
TEST(PricePointsParserTest, FillsRecordsInTheOrderOfTheirFirstEntries) {
  const std::string text =
      "version = 7\r\n"
      "p1.name = com.gold.small\r\n"
      "p1.euro = 1.99\n"
      "p1.dollar = 2.49\n"
      "p1.available = TRUE\n"
      "p1.type = subscription\n"
      "p1.properties = game_product_name:a,currencies:Gold=10\n"
      "p2.name = com.cash.small\n"
      "p2.dollar = 1,250.5\n"
      "p1.Name = back to p1\n"
      "name = no prefix, ignored\n"
      "a line without an equals sign\n"
      "p3.note = x=y=z\n";
  const PricePointsParser::Result result = PricePointsParser::TryParsePricePoints(text);
  ASSERT_TRUE(result.Success);
  EXPECT_EQ(result.Version, 7);
  // The prefixes run p1, p2, p1 again, p3, which makes four records. The entry without a prefix
  // and the line without an equals sign add none and don't fail the parse.
  ASSERT_EQ(result.Records.size(), 4u);
  const StorageDictionary& first = result.Records[0];
  EXPECT_EQ(Text(first, StoreProduct::ProductIdentifierKey), "com.gold.small");
  // The later of dollar and euro sets the price shown; both reference prices stay.
  EXPECT_EQ(first.Get<engine::Decimal>(StoreProduct::ProductPriceKey, 0), engine::Decimal::Parse("2.49"));
  EXPECT_EQ(first.Get<engine::Decimal>(StoreProduct::ProductEuroPriceKey, 0), engine::Decimal::Parse("1.99"));
  EXPECT_EQ(Text(first, StoreProduct::ProductCurrencyCodeKey), "USD");
  EXPECT_EQ(Text(first, StoreProduct::ProductFormattedPriceKey), "$ 2.49");
  EXPECT_TRUE(first.Get<bool>(StoreProduct::AvailableKey, false));
  EXPECT_EQ(first.GetEnum(StoreProduct::TypeKey, IAPType::Unknown), IAPType::Subscription);
  EXPECT_EQ(result.Records[1].Get<engine::Decimal>(StoreProduct::ProductDollarPriceKey, 0),
            engine::Decimal::Parse("1250.5"));
  // A record without a custom field has no custom properties at all.
  EXPECT_FALSE(result.Records[1].Contains(StoreProduct::CustomPropertiesKey));
  // A prefix that comes back starts a record of its own; fields are case-sensitive.
  StorageDictionary third = result.Records[2];
  // "Name" doesn't match the field "name", so it lands among the custom properties.
  EXPECT_EQ(third.GetDictionary<std::string>(StoreProduct::CustomPropertiesKey).Find("Name") != nullptr, true);
  StorageDictionary fourth = result.Records[3];
  // Only the first equals sign splits the line; the later ones belong to the value.
  EXPECT_EQ(*fourth.GetDictionary<std::string>(StoreProduct::CustomPropertiesKey).Find("note"), "x=y=z");
}

TEST(PricePointsParserTest, RefusesWhatItCannotRead) {
  struct Case {
    const char* text;
    const char* error;
    int version;
  };
  // The version is kept even on failure once it has been read: "version = 3" with no products
  // fails but still reports 3.
  const Case cases[] = {
      {"", "Failed to parse pricepoints: Empty response", -1},
      {"version = 3\n", "Non-empty response contains no pricepoints", 3},
      {"version = three\np.name = a\n", "Cannot convert version 'three' to int.", -1},
      {"version = 3.5\np.name = a\n", "Cannot convert version '3.5' to int.", -1},
      {"p.name = a\np.name = b\n", "Duplicate key 'p.name'", -1},
      {"p.name = a\np.dollar = cheap\n", "Cannot convert dollar price 'cheap' to decimal", -1},
      {"p.name = a\np.euro = 1.2.3\n", "Cannot convert euro price '1.2.3' to decimal", -1},
      {"p.name = a\np.available = yes\n", "Cannot convert available 'yes' to bool", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new capture for each case, so a message logged by an earlier case can't satisfy this one.
    engine::testing::LogCapture log;
    const PricePointsParser::Result result = PricePointsParser::TryParsePricePoints(c.text);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Version, c.version);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
  }
}

TEST(PricePointsParserTest, AcceptsTheInvariantNumberForms) {
  // A fraction of zero still counts as a whole number, while "3.5" is refused as a version above.
  EXPECT_EQ(PricePointsParser::ParseInvariantInt32(" 3.0 "), 3);
  EXPECT_EQ(PricePointsParser::ParseInvariantInt32("1,000"), 1000);
  EXPECT_EQ(PricePointsParser::ParseInvariantInt32("5-"), -5);
  // Beyond the 32-bit maximum of 2147483647 the answer is none, not a wrapped number.
  EXPECT_EQ(PricePointsParser::ParseInvariantInt32("99999999999"), std::nullopt);
  EXPECT_EQ(PricePointsParser::ParseInvariantDecimal("+4.99"), engine::Decimal::Parse("4.99"));
  EXPECT_EQ(PricePointsParser::ParseInvariantDecimal(",5"), std::nullopt);
  EXPECT_EQ(PricePointsParser::ParseInvariantDecimal("-"), std::nullopt);
}

TEST(PricePointsParserTest, AnUnknownTypeFallsBackAndParsingGoesOn) {
  engine::testing::LogCapture log;
  const PricePointsParser::Result result =
      PricePointsParser::TryParsePricePoints("p.name = a\np.type = lifetime\np.dollar = 1\n");
  ASSERT_TRUE(result.Success);
  // The fallback passed here is Consumable, so reading Unknown proves that the parser stored it
  // and didn't just leave the key out.
  EXPECT_EQ(result.Records[0].GetEnum(StoreProduct::TypeKey, IAPType::Consumable), IAPType::Unknown);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot convert type 'lifetime' to IAPType. Fallback to Unknown"));
}

TEST(PricePointsParserTest, TheShippedPricePointsPassTheCatalogueCheck) {
  const std::optional<std::string> text =
      engine::Resources::LoadText(PricePointsConstants::ResourcePath(PricePointsConstants::FileForActivePlatform));
  ASSERT_TRUE(text);
  std::vector<StorageDictionary> records;
  std::int32_t version = -1;
  ASSERT_TRUE(IAPCatalog::CheckPricePoints(*text, records, version));
  EXPECT_GE(version, 1);
  for (StorageDictionary& record : records) {
    // Opened before the product is built, since the errors looked for are those logged while the
    // record is converted.
    engine::testing::LogCapture log;
    const LumoStoreProduct product(record);
    EXPECT_NE(product.Category, StoreProductCategory::Unknown) << product.Identifier;
    EXPECT_FALSE(log.Any(LogLevel::Error)) << product.Identifier;
  }
}

}  // namespace
}  // namespace isle
