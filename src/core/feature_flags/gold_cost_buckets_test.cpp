/*
 * Checks the speed-up prices from the text of a balance file up to the final amount of gold. Each
 * test parses a small property text, builds the multipliers and the price lists from it, and asks
 * for prices around the bucket limits. The last test swaps one list for broken variants and
 * expects the construction to throw.
 */
#include "src/core/feature_flags/gold_cost_buckets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

// Entries are minutes,gold separated by bars. The unlockIsland line has to stay last, because a
// test below cuts the text from there to the end.
const char* const kSections =
    "speedupGoldCost.buildingConstruction = [5,2|60,10|1440,80]\n"
    "speedupGoldCost.buildingDemolish = [0,0|10,4]\n"
    "speedupGoldCost.buildingUpgrade = []\n"
    "speedupGoldCost.buildingCurrencyConversion = [1.5,1|30,6]\n"
    "speedupGoldCost.unlockIsland = [1000,500]\n";

TEST(GoldCostBuckets, PriceIsAStepFunctionOfTheTimeLeft) {
  struct Case {
    std::string multiplier;  // empty: no key, so 1
    double seconds;
    std::int64_t gold;
  };
  // A limit belongs to its own bucket: 300 seconds are exactly 5 minutes and cost 2, while 301
  // fall into the next bucket and cost 10. A negative span gets the first price. With 1.25 the
  // price is rounded up, 2.5 to 3 and 12.5 to 13, and a result below 1 is raised to 1.
  const std::vector<Case> cases = {
      {"", 0, 2},         {"", 300, 2},       {"", 301, 10},      {"", 3600, 10},
      {"", 86400, 80},    {"", 200000, 80},   {"", -60, 2},       {"1.25", 300, 3},
      {"1.25", 301, 13},  {"0.01", 86400, 1}, {"0", 300, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiplier + " / " + std::to_string(c.seconds));
    // The XP multiplier is there in all cases, so the section exists even without the gold key;
    // were it applied by mistake, the first price would be 4 instead of 2.
    const std::string text =
        std::string(kSections) + "multipliers.XP = 2\n" +
        (c.multiplier.empty() ? std::string() : "multipliers.UpspeedGoldCost = " + c.multiplier + "\n");
    auto root = PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
    const MultiplierProperties multipliers(*root);
    const GoldCostBucketsProperties buckets(*root, multipliers);
    EXPECT_EQ(buckets.BuildingConstructionBuckets().GetGoldCostForSeconds(c.seconds), c.gold);
  }
}

TEST(GoldCostBuckets, EachListIsReadFromItsKey) {
  auto root = PropertiesFileParser::ParsePropertyFileFormat(kSections, nullptr);
  // The sections hold no multipliers, so the empty set is used and leaves prices as listed.
  const MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
  const GoldCostBucketsProperties buckets(*root, multipliers);
  EXPECT_EQ(buckets.BuildingDemolishBuckets().GetGoldCostForSeconds(0), 1);  // a free span still costs 1
  // One second is already past the 0 minute bucket, so the 10 minute price applies.
  EXPECT_EQ(buckets.BuildingDemolishBuckets().GetGoldCostForSeconds(1), 4);
  EXPECT_EQ(buckets.BuildingUpgradeBuckets().GetGoldCostForSeconds(60), 1);  // no buckets at all
  // Limits may be fractions of a minute: 90 seconds are exactly 1.5 and keep the first price, 91
  // go to the next.
  EXPECT_EQ(buckets.BuildingCurrencyConversionBuckets().GetGoldCostForSeconds(90), 1);
  EXPECT_EQ(buckets.BuildingCurrencyConversionBuckets().GetGoldCostForSeconds(91), 6);
  EXPECT_EQ(buckets.IslandUnlockBuckets().Buckets(), (std::vector<GoldCostBuckets::Bucket>{{1000.0, 500}}));
}

// The variants are a price that is not a number, a list without brackets, entries with a single
// value, and no key at all.
TEST(GoldCostBuckets, MissingOrMalformedListsFail) {
  for (const std::string& broken : {std::string("speedupGoldCost.unlockIsland = [60,x]\n"),
                                    std::string("speedupGoldCost.unlockIsland = 60,10\n"),
                                    std::string("speedupGoldCost.unlockIsland = [60|10]\n"), std::string()}) {
    SCOPED_TRACE(broken);
    std::string text = kSections;
    text.erase(text.find("speedupGoldCost.unlockIsland"));
    auto root = PropertiesFileParser::ParsePropertyFileFormat(text + broken, nullptr);
    const MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
    EXPECT_THROW(GoldCostBucketsProperties(*root, multipliers), PropertiesException);
  }
}

}  // namespace
}  // namespace isle
