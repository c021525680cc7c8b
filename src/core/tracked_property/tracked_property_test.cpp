/*
 * Checks the tracked values through their public calls: what is announced, where increments stop,
 * what text they give and which entries are stored. A small recorder subscribes to a property and
 * collects the old and new value of each change, so a test can compare the whole sequence at once.
 * The dictionary test needs no recorder and compares counter addresses and the saved map instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "src/core/tracked_property/tracked_bool_property.h"
#include "src/core/tracked_property/tracked_currencies_property.h"
#include "src/core/tracked_property/tracked_decimal_property.h"
#include "src/core/tracked_property/tracked_dictionary_int_property.h"
#include "src/core/tracked_property/tracked_int_property.h"

namespace isle {
namespace {

template <class T>
struct Changes {
  // The handler keeps this object's address and is not removed, so the recorder must stay where it
  // is and the property must not change after the recorder is gone.
  explicit Changes(TrackedPropertyReadOnly<T>& property) {
    property.ValueChangedEvent.Add(
        [this](const T& oldValue, const T& newValue) { seen.emplace_back(oldValue, newValue); });
  }
  std::vector<std::pair<T, T>> seen;
};

TEST(TrackedPropertyTest, EveryAssignmentIsAnnouncedButNotTheInitialValue) {
  TrackedIntProperty counter(7);
  Changes<std::int32_t> changes(counter);
  EXPECT_TRUE(changes.seen.empty());
  // Adding 0 is still an assignment and gives the pair {7, 7}, just as updating 10 to 10 gives
  // {10, 10}.
  counter.Increment(0);
  counter.Increment(3);
  counter.UpdateValue(10);
  EXPECT_EQ(changes.seen, (std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 7}, {7, 10}, {10, 10}}));
  EXPECT_EQ(counter.ToString(), "10");
}

TEST(TrackedPropertyTest, IncrementsStopAtTheLimits) {
  TrackedIntProperty counter(INT_MAX - 1);
  // The true sum would be 4 above INT_MAX, so the counter stops at the limit instead of wrapping
  // to a negative number.
  counter.Increment(5);
  EXPECT_EQ(counter.Value(), INT_MAX);
  counter.UpdateValue(INT_MIN);
  counter.Increment(-1);
  EXPECT_EQ(counter.Value(), INT_MIN);
  TrackedLongProperty total(LLONG_MAX);
  total.Increment(1);
  EXPECT_EQ(total.Value(), LLONG_MAX);
}

TEST(TrackedPropertyTest, OtherValueKinds) {
  TrackedBoolProperty flag(true);
  EXPECT_EQ(flag.ToString(), "True");
  TrackedDecimalProperty money(engine::Decimal::Parse("0.99"));
  Changes<engine::Decimal> moneyChanges(money);
  money.Increment(engine::Decimal::Parse("4.99"));
  EXPECT_EQ(money.ToString(), "5.98");
  ASSERT_EQ(moneyChanges.seen.size(), 1u);
  EXPECT_EQ(moneyChanges.seen[0].first.ToString(), "0.99");
}

TEST(TrackedPropertyTest, CurrenciesDropTheInvalidEntryOnly) {
  TrackedCurrenciesProperty spent;
  Changes<Currencies> changes(spent);
  // Zero Gold and negative XP must stay; only the entry's name decides what is dropped.
  spent.UpdateValue({Currency("Cash", 5), Currency("Invalid", 3), Currency("Gold", 0), Currency("XP", -2)});
  EXPECT_EQ(spent.Value().Keys(), (std::vector<std::string>{"Cash", "Gold", "XP"}));
  ASSERT_EQ(changes.seen.size(), 1u);
  EXPECT_FALSE(changes.seen[0].second.Contains("Invalid"));
  // Uses both overloads: Cash goes from 5 to 6 and Gold from 0 to 2, while XP keeps its -2.
  spent.Increment(Currency("Cash", 1));
  spent.Increment(Currencies{Currency("Gold", 2)});
  EXPECT_EQ(spent.ToString(), "{[Cash, 6],[Gold, 2],[XP, -2]}");
}

TEST(TrackedPropertyTest, DictionaryCreatesMissingCountersAtZero) {
  TrackedDictionaryIntProperty perSource(OrderedMap<std::string, std::int32_t>{{"3", 4}});
  TrackedIntProperty& created = perSource.GetValue("7");
  EXPECT_EQ(created.Value(), 0);
  EXPECT_EQ(&perSource.GetValue("7"), &created);
  perSource.GetValue("3").Increment(1);
  const OrderedMap<std::string, std::int32_t> saved = perSource.ToDictionary();
  ASSERT_EQ(saved.Count(), 2u);
  // The loaded key "3" comes first with 4 + 1 = 5; "7", added by the lookup, follows it.
  EXPECT_EQ(saved.At(0), (std::pair<std::string, std::int32_t>{"3", 5}));
  EXPECT_EQ(saved.At(1), (std::pair<std::string, std::int32_t>{"7", 0}));
}

}  // namespace
}  // namespace isle
