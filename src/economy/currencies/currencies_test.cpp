/*
 * Pins down the behaviour of currency sets, single currencies, currency type names and discounted
 * prices. Most tests build small sets from literals and compare amounts, key order or the printed
 * text, which shows both at once. The recurring edge cases are the 64-bit limits, zero amounts
 * that still count as keys, absent names and rounding of halves and negative numbers. The tests
 * share no state, so they can run in any order.
 */
#include "src/economy/currencies/currencies.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CurrenciesTest, SumsAndDifferencesStopAtTheLimits) {
  struct Case {
    std::int64_t a, b, sum, difference;
  };
  // Columns are a, b, a + b and a - b. In the row with 0 and the lowest value, the difference
  // would be one above the highest value and stops there; with -1 in place of 0 it fits exactly,
  // so both rows expect the same number for different reasons.
  const Case cases[] = {
      {kMax, 1, kMax, kMax - 1}, {kMax - 5, 10, kMax, kMax - 15}, {kMin, -1, kMin, kMin + 1}, {kMin, kMax, -1, kMin},
      {0, kMin, kMin, kMax},     {-1, kMin, kMin, kMax},          {100, -30, 70, 130},
  };
  for (const Case& c : cases) {
    // Names the failing row, since the expectations inside the loop share their source lines.
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
    // Braces around one Currency select the initializer-list constructor.
    const Currencies a{Currency("Cash", c.a)};
    const Currencies b{Currency("Cash", c.b)};
    EXPECT_EQ((a + b).GetValue("Cash"), c.sum);
    EXPECT_EQ((a + Currency("Cash", c.b)).GetValue("Cash"), c.sum);
    EXPECT_EQ((a - b).GetValue("Cash"), c.difference);
  }
  // A name only on the right of a difference becomes its negation, which also saturates.
  EXPECT_EQ((Currencies() - Currencies{Currency("Gold", kMin)}).GetValue("Gold"), kMax);
  // Repeated names of a list are summed the same way.
  EXPECT_EQ((Currencies{Currency("Gold", kMax), Currency("Gold", kMax)}).GetValue("Gold"), kMax);
}

TEST(CurrenciesTest, ArithmeticKeepsTheLeftOrderAndAppendsNewNames) {
  const Currencies a{Currency("Gold", 5), Currency("Cash", 10)};
  const Currencies b{Currency("XP", 1), Currency("Cash", 3)};
  EXPECT_EQ((a + b).Keys(), (std::vector<std::string>{"Gold", "Cash", "XP"}));
  // Cash is 10 - 3. XP is missing on the left, so it comes last as 0 - 1.
  EXPECT_EQ((a - b).ToString(), "{[Gold, 5],[Cash, 7],[XP, -1]}");
  EXPECT_EQ(a.ToString(), "{[Gold, 5],[Cash, 10]}");  // operands unchanged
}

TEST(CurrenciesTest, QueriesAndFilters) {
  // Gold is held with amount 0 on purpose: it counts as a key but not as an amount, and the checks
  // below depend on that difference.
  Currencies held{Currency("Cash", 99), Currency("Gold", 0), Currency("SilverKey", 3)};
  EXPECT_EQ(held.GetCurrency(CurrencyType::XP), Currency("XP", 0));
  EXPECT_EQ(held.GetCurrencyAt(2), Currency("SilverKey", 3));
  EXPECT_EQ(held.GetCurrencyAt(3), Currency::Invalid);
  EXPECT_TRUE(held.Contains(CurrencyType::Gold));
  EXPECT_TRUE(held.ContainsOnly({CurrencyType::Cash, CurrencyType::Gold, CurrencyType::SilverKey}));
  // Fails on Gold, whose zero amount still has to be listed.
  EXPECT_FALSE(held.ContainsOnly({CurrencyType::Cash, CurrencyType::SilverKey}));
  EXPECT_TRUE(Currencies().ContainsOnly({}));
  EXPECT_EQ(held.FindCurrency([](const Currency& c) { return c.Value() > 50; }), Currency("Cash", 99));
  EXPECT_EQ(held.FindCurrency([](const Currency& c) { return c.Value() > 500; }), Currency::Invalid);
  EXPECT_EQ(held.WithoutEmpty().Keys(), (std::vector<std::string>{"Cash", "SilverKey"}));
  const std::vector<std::string> cash{"Cash"};
  EXPECT_EQ(held.Filter(cash).Keys(), (std::vector<std::string>{"Gold", "SilverKey"}));
  EXPECT_TRUE((Currencies{Currency("Cash", 0)}).IsEmpty());
  EXPECT_EQ(Currencies{Currency("Cash", 0)}, Currencies());

  EXPECT_EQ(held.MissingCurrency(Currency("Cash", 100)), Currency("Cash", 1));
  // 10 - 99: a negative result means the cost is covered with 89 to spare.
  EXPECT_EQ(held.MissingCurrency(Currency("Cash", 10)), Currency("Cash", -89));
  const Currencies missing =
      held.MissingCurrencies({Currency("Cash", 100), Currency("SilverKey", 3), Currency("Gold", 2)});
  // SilverKey is held at exactly its cost and drops out; Gold is held at 0, so its full cost of 2
  // is missing.
  EXPECT_EQ(missing.ToString(), "{[Cash, 1],[Gold, 2]}");

  // Removes Gold 0 and SilverKey 3, two neighbours, which would show a walk that skips an entry
  // after a removal.
  held.RemoveAll([](const Currency& c) { return c.Value() < 10; });
  EXPECT_EQ(held.Keys(), (std::vector<std::string>{"Cash"}));
  held.Remove(CurrencyType::Cash);
  EXPECT_EQ(held.KeyCount(), 0u);
}

TEST(CurrenciesTest, ReadUnderAKeyOrFallBackWhenAbsent) {
  StorageDictionary storage;
  EXPECT_EQ(GetCurrencies(storage, "price").KeyCount(), 0u);
  EXPECT_EQ(GetCurrency(storage, "currency"), Currency::Invalid);
  EXPECT_FALSE(GetCurrency(storage, "currency").IsValid());
  EXPECT_EQ(storage.InternalDictionary().Count(), 0u);  // fallbacks are not stored

  Currencies price;
  price.SetValue("Gold", 5);
  price.SetValue("Cash", -2);
  storage.Set("price", price);
  // An amount beyond 32 bits, so a narrowing on the way through the storage would show.
  storage.Set("currency", Currency("Cash", 1'000'000'000'000));
  const Currencies read = GetCurrencies(storage, "price");
  EXPECT_EQ(read.Keys(), (std::vector<std::string>{"Gold", "Cash"}));
  EXPECT_EQ(read.GetValue("Cash"), -2);
  EXPECT_EQ(GetCurrency(storage, "currency"), Currency("Cash", 1'000'000'000'000));

  // Missing keys of a stored map read as each field's default.
  storage.GetStorageDict("empty");
  EXPECT_EQ(GetCurrency(storage, "empty"), Currency("Invalid", 0));
  // A currency amount of another kind is broken data, not a zero.
  storage.GetStorageDict("badPrice").Set("Gold", std::int32_t{5});
  EXPECT_THROW(GetCurrencies(storage, "badPrice"), StorageDictionaryError);
}

// Takes text so that fractions such as 0.001 are not first rounded to a binary floating-point
// number.
engine::Decimal D(std::string_view text) { return engine::Decimal::Parse(text); }

TEST(CurrencyTest, ProductsAndQuotientsRoundByTheirMethodAndSaturate) {
  using R = Currency::RoundingMethod;
  struct Case {
    std::int64_t value;
    std::string multiplier;
    R method;
    std::int64_t product;
  };
  // Nearest takes halves to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
  // Floor takes -2.5 to -3, Ceiling takes 2.5 to 3, and None cuts -3.5 to -3. Products beyond 64
  // bits stop at the limit of their sign.
  const Case products[] = {
      {5, "0.5", R::Nearest, 2},      {7, "0.5", R::Nearest, 4},    {-5, "0.5", R::Nearest, -2},
      {-5, "0.5", R::Floor, -3},      {5, "0.5", R::Ceiling, 3},    {-7, "0.5", R::None, -3},
      {kMax, "2", R::Nearest, kMax},  {kMin, "2", R::Nearest, kMin}, {kMax, "-1.5", R::Nearest, kMin},
      {kMax, "79228162514264337593543950335", R::Nearest, kMax},  // beyond what a decimal holds
      {0, "79228162514264337593543950335", R::Nearest, 0},
  };
  for (const Case& c : products) {
    SCOPED_TRACE(std::to_string(c.value) + " x " + c.multiplier);
    EXPECT_EQ(Currency::Multiply(c.value, D(c.multiplier), c.method), c.product);
  }
  EXPECT_EQ(Currency::Divide(5, D("2")), 2);
  // -2.5 is rounded down, not towards zero.
  EXPECT_EQ(Currency::Divide(-5, D("2")), -3);
  EXPECT_EQ(Currency::Divide(kMax, D("0.5")), kMax);
  // Dividing by a tiny negative number gives a huge negative quotient, hence the lower limit.
  EXPECT_EQ(Currency::Divide(kMax, D("-0.0000000000000000000000000001")), kMin);
  EXPECT_THROW(Currency::Divide(1, D("0")), std::domain_error);

  // The product operator rounds 3.5 to the even 4, while the quotient operator below floors -2.5
  // to -3.
  EXPECT_EQ(Currency("Gold", 7) * D("0.5"), Currency("Gold", 4));
  EXPECT_EQ(Currency("Gold", -5) / D("2"), Currency("Gold", -3));
  EXPECT_EQ(Currency("Gold", kMax) + 1, Currency("Gold", kMax));
  EXPECT_EQ(Currency("Gold", kMin) - 1, Currency("Gold", kMin));
  EXPECT_EQ(-Currency("Gold", kMin), Currency("Gold", kMax));
  // MaxValue returns the larger of the amount and the argument, MinValue the smaller.
  EXPECT_EQ(Currency("Gold", 3).MaxValue(5), Currency("Gold", 5));
  EXPECT_EQ(Currency("Gold", 3).MinValue(1), Currency("Gold", 1));
  EXPECT_EQ(Currency::GoldCurrency(25).ToString(), "Gold:25");
}

TEST(CurrencyTest, NamesOfCurrencyTypes) {
  EXPECT_EQ(CurrencyEnumExtensions::ToCurrencyString(CurrencyType::Gold), "Gold");
  // A value without a name of its own is written as its number.
  EXPECT_EQ(CurrencyEnumExtensions::ToCurrencyString(static_cast<CurrencyType>(11)), "11");
  EXPECT_EQ(CurrencyEnumExtensions::ToCurrencyType(" Gold "), CurrencyType::Gold);
  // Matching is case-sensitive, and text that matches no type gives Unknown instead of throwing.
  EXPECT_EQ(CurrencyEnumExtensions::ToCurrencyType("gold"), CurrencyType::Unknown);
  EXPECT_EQ(CurrencyEnumExtensions::ToCurrencyType("Invalid"), CurrencyType::Unknown);
  for (CurrencyType type : EnumValues<CurrencyType>::kValues) {
    const auto value = static_cast<std::int32_t>(type);
    // The range 32 to 36 includes both ends and is checked against each listed type, so a type
    // added inside or outside it is covered too.
    EXPECT_EQ(CurrencyEnumExtensions::IsTemporaryCrane(type), value >= 32 && value <= 36) << value;
  }
}

TEST(CurrenciesTest, TextFormsAndCollectionQueries) {
  const Currencies parsed = Currencies::Parse("[Cash,100,Gold,5]");
  EXPECT_EQ(parsed.ToString(), "{[Cash, 100],[Gold, 5]}");
  EXPECT_EQ(Currencies::Parse("Cash, 100, Gold, 5").ToString(), "{[Cash, 100],[Gold, 5]}");
  EXPECT_EQ(Currencies().ToString(), "{}");
  EXPECT_EQ(Currencies::Parse("Cash,1.00").GetValue(CurrencyType::Cash), 1);

  const std::optional<Currencies> product = Currencies::TryParseStoreProductString("Gold=500&Cash=20000");
  ASSERT_TRUE(product);
  EXPECT_EQ(product->ToString(), "{[Gold, 500],[Cash, 20000]}");
  // Spaces, a leading plus, a thousands comma and zero decimals are accepted in an amount, and an
  // amount of 0 is kept as a key.
  EXPECT_EQ(Currencies::TryParseStoreProductString("Gold= +1,000.00 &Cash=0")->ToString(),
            "{[Gold, 1000],[Cash, 0]}");
  // Covers empty text, a part without an amount, a non-number, a missing name, a second equals
  // sign, and signs that are negative or trailing. The entry with a good Cash part shows that one
  // bad part refuses everything.
  for (std::string_view bad : {"", "Gold=5&Cash", "Gold=x", "=5", "Gold=1=2", "Gold=-65", "Gold=65-", "Gold=65+",
                               "Cash=10&Gold=-1", "Gold=-"}) {
    EXPECT_FALSE(Currencies::TryParseStoreProductString(bad)) << bad;
  }

  const Currencies held{Currency("Cash", 500), Currency("Gold", 0), Currency("XP", -4)};
  EXPECT_TRUE(held.ContainsNegative());
  EXPECT_FALSE(held.ContainsInvalid());
  EXPECT_TRUE(held.ContainsPositive(CurrencyType::Cash));
  EXPECT_FALSE(held.ContainsPositive(CurrencyType::Gold));
  EXPECT_EQ(held.OnlyPositive().ToString(), "{[Cash, 500]}");
  // Token is not held, and XP comes before Cash, the reverse of the set's order, so the result
  // shows that the list decides the order. The sum is -4 + 0 + 500.
  const std::vector<std::string> names{"XP", "Token", "Cash"};
  EXPECT_EQ(held.InverseFilter(names).ToString(), "{[XP, -4],[Cash, 500]}");
  EXPECT_EQ(held.SumValues(), 496);
  EXPECT_EQ(held.SumValuesOfTypes(names), 496);
  EXPECT_EQ((Currencies{Currency("Cash", kMax), Currency("Gold", 1)}).SumValues(), kMax);
  EXPECT_EQ((-held).ToString(), "{[Cash, -500],[Gold, 0],[XP, 4]}");
  EXPECT_EQ((held - Currency("Token", 2)).ToString(), "{[Cash, 500],[Gold, 0],[XP, -4],[Token, -2]}");
  EXPECT_EQ(held.Multiply(CurrencyType::Cash, D("0.001")).GetValue(CurrencyType::Cash), 0);  // 0.5 to even
  // Multiplying a name that is not held changes nothing and adds no key.
  EXPECT_EQ(held.Multiply("Token", D("2")).ToString(), held.ToString());
  EXPECT_EQ((D("1.5") * held).ToString(), "{[Cash, 750],[Gold, 0],[XP, -6]}");
  // 500 / 3 is rounded down to 166, and -4 / 3, about -1.33, is rounded down to -2.
  EXPECT_EQ((held / D("3")).ToString(), "{[Cash, 166],[Gold, 0],[XP, -2]}");

  Currencies named;
  EXPECT_THROW(named.SetValue("", 1), std::invalid_argument);
}

TEST(CurrenciesTest, CapsHoldAmountsAndANegativeCapDoesNotCap) {
  struct Case {
    Currencies caps;
    bool capUnknownWithZero;
    std::int64_t cash;
  };
  // The input is Cash 500 throughout. A cap of -1 leaves it alone or, with the flag, makes it 0; a
  // missing cap gives 0 even without the flag; 200 cuts it, and 900 leaves it as it is.
  const Case cases[] = {
      {Currencies("Cash", -1), false, 500}, {Currencies("Cash", -1), true, 0}, {Currencies(), false, 0},
      {Currencies("Cash", 200), false, 200}, {Currencies("Cash", 900), true, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caps.ToString());
    EXPECT_EQ(c.caps.Cap(Currencies("Cash", 500), c.capUnknownWithZero).GetValue(CurrencyType::Cash), c.cash);
  }
}

class HalfPriceSale final : public IDiscountEvent {
 public:
  // The price is multiplied by 0.4, so 40 percent of it remains, whatever the class name suggests.
  engine::Decimal DiscountMultiplier() const override { return D("0.4"); }
};

TEST(CurrenciesTest, ADiscountedPriceStaysAtLeastOne) {
  const HalfPriceSale sale;
  // 1 x 0.4 would round to 0 and make the item free; the discount stops at 1 instead. With 100 the
  // minimum plays no part and the result is 40, and without an event the price is unchanged.
  EXPECT_EQ(CurrencyExtensions::ApplyDiscount(Currency("Gold", 1), &sale), Currency("Gold", 1));
  EXPECT_EQ(CurrencyExtensions::ApplyDiscount(Currency("Gold", 100), &sale), Currency("Gold", 40));
  EXPECT_EQ(CurrencyExtensions::ApplyDiscount(Currency("Gold", 100), nullptr), Currency("Gold", 100));
}

}  // namespace
}  // namespace isle
