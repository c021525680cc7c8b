#include "src/economy/currencies/currencies.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CurrenciesTest, SumsAndDifferencesStopAtTheLimits) {
  struct Case {
    std::int64_t a, b, sum, difference;
  };
  const Case cases[] = {
      {kMax, 1, kMax, kMax - 1}, {kMax - 5, 10, kMax, kMax - 15}, {kMin, -1, kMin, kMin + 1}, {kMin, kMax, -1, kMin},
      {0, kMin, kMin, kMax},     {-1, kMin, kMin, kMax},          {100, -30, 70, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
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
  EXPECT_EQ((a - b).ToString(), "{[Gold, 5],[Cash, 7],[XP, -1]}");
  EXPECT_EQ(a.ToString(), "{[Gold, 5],[Cash, 10]}");  // operands unchanged
}

TEST(CurrenciesTest, QueriesAndFilters) {
  Currencies held{Currency("Cash", 99), Currency("Gold", 0), Currency("SilverKey", 3)};
  EXPECT_EQ(held.GetCurrency(CurrencyType::XP), Currency("XP", 0));
  EXPECT_EQ(held.GetCurrencyAt(2), Currency("SilverKey", 3));
  EXPECT_EQ(held.GetCurrencyAt(3), Currency::Invalid);
  EXPECT_TRUE(held.Contains(CurrencyType::Gold));
  EXPECT_TRUE(held.ContainsOnly({CurrencyType::Cash, CurrencyType::Gold, CurrencyType::SilverKey}));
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
  EXPECT_EQ(held.MissingCurrency(Currency("Cash", 10)), Currency("Cash", -89));
  const Currencies missing =
      held.MissingCurrencies({Currency("Cash", 100), Currency("SilverKey", 3), Currency("Gold", 2)});
  EXPECT_EQ(missing.ToString(), "{[Cash, 1],[Gold, 2]}");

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

}  // namespace
}  // namespace isle
