/*
 * Pins the price formulas, the counter rules, the save round trip and the reading of the cost
 * section. Each fixture parses property text and builds the properties and a manager from it, so
 * the expected prices cover parsing and pricing together. Blocks are bare 8 × 8 extents with a
 * chosen buildable count, so no island is needed. Counters belong to a fixture, so the order of
 * calls matters within a test but not between tests.
 */
#include "src/grid/expansions/expansion_cost_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/core/feature_flags/multiplier_properties.h"
#include "src/grid/expansions/expansion_cost_properties.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

// Member order matters: properties is built from root and multipliers, and the manager keeps
// references to properties and cache. Declared last, the manager is also destroyed first.
struct CostFixture {
  explicit CostFixture(const std::string& text)
      : root(PropertiesFileParser::ParsePropertyFileFormat(text, nullptr)),
        properties(static_cast<const IPropertyDictionaryRoot&>(*root), multipliers),
        manager(StorageDictionary(), properties, cache) {}

  std::unique_ptr<PropertyDictionary> root;
  MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
  ExpansionCostProperties properties;
  PersistentProperty<bool> cache{true};
  ExpansionCostManager manager;
};

// Stops after the last equals sign; each test appends true or false and a newline to finish the
// text.
const std::string kCosts =
    "expansionCost.costs = [1000,2500,6000]\nexpansionCost.minimumPrice = 500\nexpansionCost.applyPriceRounding = ";

ExpansionBlockExtent Block(std::size_t buildable) { return {buildable, GridSize(8, 8)}; }

TEST(ExpansionCostManagerTest, CashPriceClimbsTheCostListScaledByBuildableShare) {
  CostFixture rounded(kCosts + "true\n");
  CostFixture exact(kCosts + "false\n");
  struct Case {
    // The cases share two fixtures by reference. CalculateCashCost is const, so one case can't
    // shift the price of the next.
    CostFixture& fixture;
    std::size_t buildable;
    std::int64_t index;
    std::int64_t price;
  };
  // 40 of 64 tiles weigh 0.625. Index 1 gives 2500 × 0.625 = 1562.5, which is rounded up to 1600
  // or cut to 1562. Index 5 uses the last cost, 6000 × 0.625 = 3750, and −2 the first. Six tiles
  // give 93.75, lifted to the minimum of 500, while a block with no buildable tile stays at 0.
  for (const Case& c : {Case{rounded, 40, 0, 625}, Case{rounded, 40, 1, 1600}, Case{rounded, 40, 5, 3750},
                        Case{rounded, 40, -2, 625}, Case{exact, 40, 1, 1562}, Case{rounded, 6, 0, 500},
                        Case{rounded, 64, 2, 6000}, Case{rounded, 0, 1, 0}}) {
    const Currency price = c.fixture.manager.CalculateCashCost(Block(c.buildable), c.index);
    EXPECT_EQ(price, Currency(CurrencyType::Cash, c.price)) << c.buildable << " tiles at " << c.index;
  }
}

TEST(ExpansionCostManagerTest, RoundingIsToFiveInTheThirdSignificantDigit) {
  using engine::Decimal;
  EXPECT_EQ(ExpansionCostManager::RoundPrice(Decimal::Parse("1562.5")), Decimal(1600));
  // The step is 500 here, and 24.69 steps are rounded up to 25.
  EXPECT_EQ(ExpansionCostManager::RoundPrice(Decimal(12345)), Decimal(12500));
  // Already 75 steps of 50, so an exact multiple isn't pushed up another step.
  EXPECT_EQ(ExpansionCostManager::RoundPrice(Decimal(3750)), Decimal(3750));
  EXPECT_EQ(ExpansionCostManager::RoundPrice(Decimal::Parse("93.75")), Decimal(94));
  // No logarithm of zero or of a negative cost.
  EXPECT_EQ(ExpansionCostManager::RoundPrice(Decimal(0)), Decimal(0));
  EXPECT_EQ(ExpansionCostManager::RoundPrice(Decimal(-40)), Decimal(-40));
}

TEST(ExpansionCostManagerTest, ZeroMinimumAndZeroCostGivesPriceZero) {
  // Rounding is on, so the zero cost does reach RoundPrice.
  CostFixture fixture("expansionCost.costs = [0]\nexpansionCost.minimumPrice = 0\nexpansionCost.applyPriceRounding = true\n");
  EXPECT_EQ(fixture.manager.CalculateCashCost(Block(64), 0), Currency(CurrencyType::Cash, 0));
  // An empty list has no last cost to fall back on, so index 3 gets a base of 0.
  CostFixture empty("expansionCost.costs = []\nexpansionCost.minimumPrice = 0\nexpansionCost.applyPriceRounding = true\n");
  EXPECT_EQ(empty.manager.CalculateCashCost(Block(64), 3), Currency(CurrencyType::Cash, 0));
}

TEST(ExpansionCostManagerTest, ViewingAdvancesOnlyForAPriceAboveZero) {
  CostFixture fixture(kCosts + "true\n");
  // This zero price must leave the counter alone, so that the next view still gets the first cost,
  // 625, and the one after it the second.
  EXPECT_EQ(fixture.manager.CalculateViewedCashCost(Block(0)).Value(), 0);
  EXPECT_EQ(fixture.manager.ViewedExpansionCostCounter(), 0);
  EXPECT_EQ(fixture.manager.CalculateViewedCashCost(Block(40)).Value(), 625);
  EXPECT_EQ(fixture.manager.CalculateViewedCashCost(Block(40)).Value(), 1600);
  EXPECT_EQ(fixture.manager.ViewedExpansionCostCounter(), 2);
}

TEST(ExpansionCostManagerTest, GoldPriceFollowsTheGoldCounter) {
  CostFixture fixture(kCosts + "true\n");
  ExpansionCostManager& manager = fixture.manager;
  EXPECT_EQ(manager.CalculateGoldCost(Block(64)), Currency::GoldCurrency(25));
  EXPECT_EQ(manager.CalculateGoldCost(Block(40)), Currency::GoldCurrency(20));
  EXPECT_EQ(manager.CalculateGoldCost(Block(0)), Currency::GoldCurrency(0));

  // A free opening lowers the gold counter but does not advance the cash schedule.
  manager.IncrementExpansionBoughtCounter(Currency::Invalid);
  EXPECT_EQ(manager.GoldCostCounter(), -1);
  EXPECT_EQ(manager.PurchasedExpansionCostCounter(), 0);
  // Cash payments lower the gold counter and advance the purchased counter, one each time.
  for (int i = 0; i < 4; ++i) manager.IncrementExpansionBoughtCounter(Currency(CurrencyType::Cash, 100));
  EXPECT_EQ(manager.GoldCostCounter(), -5);
  EXPECT_EQ(manager.PurchasedExpansionCostCounter(), 4);
  // At −5 the formula alone gives 5 × −5 + 25 = 0, so the price of 10 comes from the lower bound.
  EXPECT_EQ(manager.CalculateGoldCost(Block(64)), Currency::GoldCurrency(10));

  manager.IncrementExpansionBoughtCounter(Currency::GoldCurrency(10));
  // −5 + 1 is −4, which is then lifted to −3.
  EXPECT_EQ(manager.GoldCostCounter(), -3);
  for (int i = 0; i < 5; ++i) manager.IncrementExpansionBoughtCounter(Currency::GoldCurrency(10));
  EXPECT_EQ(manager.GoldCostCounter(), 2);
  // Five more gold payments lead from −3 to 2, and 5 × 2 + 25 = 35.
  EXPECT_EQ(manager.CalculateGoldCost(Block(64)), Currency::GoldCurrency(35));
  // Zero gold is a free opening.
  manager.IncrementExpansionBoughtCounter(Currency::GoldCurrency(0));
  EXPECT_EQ(manager.GoldCostCounter(), 1);
  // Four cash and six gold payments; the invalid and the zero amount are left out.
  EXPECT_EQ(manager.PurchasedExpansionCostCounter(), 10);
}

TEST(ExpansionCostManagerTest, CountersSaveAndReadBack) {
  CostFixture fixture(kCosts + "true\n");
  fixture.manager.CalculateViewedCashCost(Block(64));
  fixture.manager.IncrementExpansionBoughtCounter(Currency::GoldCurrency(25));
  fixture.manager.IncrementExpansionBoughtCounter(Currency::Invalid);
  fixture.manager.IncrementExpansionBoughtCounter(Currency::Invalid);
  const StorageDictionary saved = fixture.manager.Serialize();
  // The fallback 99 differs from each expected value, so a key that wasn't written can't pass. The
  // key names are spelled out, so renaming a constant, which would lose saved counters, fails
  // here.
  EXPECT_EQ(saved.Get<std::int32_t>("CurrentPosition", 99), 1);
  EXPECT_EQ(saved.Get<std::int32_t>("PurchasedExpansionCostCounter", 99), 1);
  EXPECT_EQ(saved.Get<std::int32_t>("GoldCostCounter", 99), -1);
  const ExpansionCostManager loaded(saved, fixture.properties, fixture.cache);
  EXPECT_EQ(loaded.ViewedExpansionCostCounter(), 1);
  EXPECT_EQ(loaded.PurchasedExpansionCostCounter(), 1);
  EXPECT_EQ(loaded.GoldCostCounter(), -1);
}

TEST(ExpansionCostPropertiesTest, ReadsTheSectionAndRefusesAMissingKey) {
  CostFixture fixture(kCosts + "true\nexpansionCost.costsCurrencyType = Gold\n");
  EXPECT_EQ(fixture.properties.CostsCurrencyType(), CurrencyType::Gold);
  EXPECT_EQ(fixture.properties.Costs(), (std::vector<std::int64_t>{1000, 2500, 6000}));
  // The text has no minimumPrice, which is required; the currency is absent too but has a default.
  EXPECT_THROW(CostFixture("expansionCost.costs = [1]\nexpansionCost.applyPriceRounding = true\n"), PropertiesException);
}

}  // namespace
}  // namespace isle
