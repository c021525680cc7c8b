/*
 * Exercises the list queries on small literal inputs, most of them vectors of int. Besides
 * results, many tests record how a callback is used: counters show where a search stops, and logs
 * show the direction of a walk. Small structs with a key and an id reveal which of several equal
 * elements was chosen. Queries that return copies are also checked for leaving their source alone.
 */
#include "src/foundations/korv_linq/i_read_only_list_extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace isle {

using L = IReadOnlyListExtensions;
using Ints = std::vector<int>;

namespace {

TEST(ReadOnlyListQueries, GetElementClamped) {
  const Ints list{10, 20, 30};
  struct Case {
    int index;
    int expected;
  };
  // Covers both sides of each end as well as the extreme int values, which would expose any
  // arithmetic on the index that overflows before clamping.
  for (const Case c : {Case{-5, 10}, Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{7, 30},
                       Case{std::numeric_limits<int>::min(), 10}, Case{std::numeric_limits<int>::max(), 30}}) {
    EXPECT_EQ(L::GetElementClamped(list, c.index), c.expected) << c.index;
  }
  EXPECT_EQ(L::GetElementClamped(Ints{}, 3), 0);
}

TEST(ReadOnlyListQueries, EmptyInputGivesDefaults) {
  const Ints empty;
  const std::vector<std::string*> noObjects;
  // Accepts whatever it is given, so the results of Any, None, Count and FindIndex below can only
  // come from the list being empty.
  auto never = [](int) { return true; };
  EXPECT_EQ(L::First(empty), 0);
  EXPECT_EQ(L::First(noObjects), nullptr);
  EXPECT_EQ(L::Last(noObjects), nullptr);
  EXPECT_EQ(L::Find(empty, never), 0);
  // The list is not empty here, but a search without a match gives the same default.
  EXPECT_EQ(L::First(Ints{1, 3}, [](int v) { return v % 2 == 0; }), 0);
  EXPECT_TRUE(L::All(empty, never));
  EXPECT_TRUE(L::None(empty, never));
  EXPECT_FALSE(L::Any(empty, never));
  EXPECT_EQ(L::Count(empty, never), 0);
  EXPECT_EQ(L::FindIndex(empty, never), -1);
  EXPECT_EQ(L::IndexOf(empty, 3), -1);
  EXPECT_FALSE(L::Contains(empty, 3));
  EXPECT_EQ(L::Sum(empty, [](int v) { return v; }), 0);
  int selectorCalls = 0;
  // The comma operator counts the call and then returns v, so the check after these two lines
  // proves that the selector did not run.
  EXPECT_EQ(L::Max(empty, [&](int v) { return ++selectorCalls, v; }), 0);
  EXPECT_EQ(L::Min(empty, [&](int v) { return ++selectorCalls, v; }), 0);
  EXPECT_EQ(selectorCalls, 0);
}

TEST(ReadOnlyListQueries, SearchesStopAtTheDecisiveElement) {
  const Ints list{1, 2, 3, 4, 5};
  struct Case {
    const char* name;
    std::function<void(const std::function<bool(int)>&)> run;
    int calls;
  };
  int calls = 0;
  const std::function<bool(int)> isThree = [&](int v) { return ++calls, v == 3; };
  const std::function<bool(int)> belowThree = [&](int v) { return ++calls, v < 3; };
  // Each row holds a query with its expected result and the number of predicate calls it may use.
  // The value 3 is the third element, so the early-stopping queries need three calls, while Count
  // has to make all five.
  const Case cases[] = {
      {"Any", [&](auto& p) { EXPECT_TRUE(L::Any(list, p)); }, 3},
      {"First", [&](auto& p) { EXPECT_EQ(L::First(list, p), 3); }, 3},
      {"FindIndex", [&](auto& p) { EXPECT_EQ(L::FindIndex(list, p), 2); }, 3},
      {"None", [&](auto& p) { EXPECT_FALSE(L::None(list, p)); }, 3},
      {"Count", [&](auto& p) { EXPECT_EQ(L::Count(list, p), 1); }, 5},
  };
  for (const Case& c : cases) {
    // The predicates share one counter, so it has to be cleared before each query.
    calls = 0;
    c.run(isThree);
    EXPECT_EQ(calls, c.calls) << c.name;
  }
  calls = 0;
  // 1 and 2 pass and 3 fails, which settles the answer on the third call.
  EXPECT_FALSE(L::All(list, belowThree));
  EXPECT_EQ(calls, 3);
}

TEST(ReadOnlyListQueries, ExtremesKeepTheEarliestOfEqualKeys) {
  struct Item {
    int key;
    int id;
  };
  // The best key sits at both index 1 and index 2 in each list, so the id shows which one was
  // kept.
  const std::vector<Item> up{{3, 0}, {7, 1}, {7, 2}};
  const std::vector<Item> down{{2, 0}, {1, 1}, {1, 2}};
  auto key = [](const Item& item) { return item.key; };
  EXPECT_EQ(L::MaxElement(up, key).id, 1);
  EXPECT_EQ(L::MinElement(down, key).id, 1);
  EXPECT_EQ(L::Max(up, key), 7);
  EXPECT_EQ(L::Min(down, key), 1);
  int calls = 0;
  L::Max(up, [&](const Item& item) { return ++calls, item.key; });
  // Three elements, three calls: the key of the current best is remembered, not computed again for
  // each comparison.
  EXPECT_EQ(calls, 3);
}

TEST(ReadOnlyListQueries, WhereRunsBackwardsFindAllForwards) {
  const Ints list{1, 2, 3, 4};
  Ints whereOrder, findAllOrder;
  // Each predicate logs its argument before answering, so the two logs show opposite directions
  // although the results are equal.
  const Ints where = L::Where(list, [&](int v) { return whereOrder.push_back(v), v > 1; });
  const Ints findAll = L::FindAll(list, [&](int v) { return findAllOrder.push_back(v), v > 1; });
  EXPECT_EQ(where, (Ints{2, 3, 4}));
  EXPECT_EQ(findAll, (Ints{2, 3, 4}));
  EXPECT_EQ(whereOrder, (Ints{4, 3, 2, 1}));
  EXPECT_EQ(findAllOrder, (Ints{1, 2, 3, 4}));
  EXPECT_EQ(L::Where(list, nullptr), list);
  EXPECT_EQ(list, (Ints{1, 2, 3, 4}));
}

TEST(ReadOnlyListQueries, DistinctByOneFieldKeepsTheFirstOfEach) {
  struct Item {
    char group;
    int id;
  };
  const std::vector<Item> list{{'a', 0}, {'b', 1}, {'a', 2}, {'c', 3}, {'b', 4}};
  // Only group is compared. Ids 2 and 4 repeat the groups of 0 and 1 and are dropped, which leaves
  // 0, 1 and 3 in their original order.
  const auto distinct = L::Distinct(list, [](const Item& x, const Item& y) { return x.group == y.group; });
  ASSERT_EQ(distinct.size(), 3u);
  EXPECT_EQ(distinct[0].id, 0);
  EXPECT_EQ(distinct[1].id, 1);
  EXPECT_EQ(distinct[2].id, 3);
  EXPECT_EQ(list.size(), 5u);
}

TEST(ReadOnlyListQueries, OrderedCopiesLeaveTheSource) {
  const Ints list{3, 1, 2};
  EXPECT_EQ(L::OrderBy(list, [](int v) { return v; }), (Ints{1, 2, 3}));
  EXPECT_EQ(L::OrderByDescending(list, [](int v) { return v; }), (Ints{3, 2, 1}));
  // v % 2 ascending puts 2 first with key 0; 3 and 1 tie on key 1, and the second level, v
  // descending, puts 3 before 1.
  EXPECT_EQ(L::OrderBy(list, [](int v) { return v % 2; }, true, [](int v) { return v; }, false), (Ints{2, 3, 1}));
  EXPECT_EQ(list, (Ints{3, 1, 2}));
}

TEST(ReadOnlyListQueries, Projections) {
  const Ints list{1, 2, 3};
  EXPECT_EQ(L::Select(list, [](int v) { return v * 10; }), (Ints{10, 20, 30}));
  EXPECT_EQ(L::ConvertAll(list, [](int v) { return std::to_string(v); }), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(L::Concat(Ints{}, Ints{}), Ints{});
  EXPECT_EQ(L::Concat(list, std::array<int, 2>{4, 5}), (Ints{1, 2, 3, 4, 5}));
  EXPECT_EQ(L::ToArray(std::span<const int>(list)), list);
}

TEST(ReadOnlyListQueries, SelectManyConcatenatesInIndexOrder) {
  const std::vector<Ints> nested{{1, 2}, {}, {3}};
  // The explicit return type selects the path that keeps addresses; without it the lambda would
  // return a copy and take the other path.
  EXPECT_EQ(L::SelectMany(nested, [](const Ints& inner) -> const Ints& { return inner; }), (Ints{1, 2, 3}));
  const Ints list{1, 2, 3};
  // Here each list is a temporary: one 1, two 2s and three 3s, six elements in all.
  EXPECT_EQ(L::SelectMany(list, [](int v) { return Ints(static_cast<size_t>(v), v); }), (Ints{1, 2, 2, 3, 3, 3}));
  EXPECT_EQ(L::SelectMany(list, [](int) { return Ints{}; }), Ints{});
}

TEST(ReadOnlyListQueries, SelectIfNotNull) {
  int a = 1, b = 2;
  const std::vector<int*> pointers{&a, nullptr, &b};
  EXPECT_EQ(L::SelectIfNotNull(pointers, [](int* p) { return p; }), (std::vector<int*>{&a, &b}));
  // Zero is an ordinary int, not a null, so both values stay.
  const Ints values{0, 0};
  EXPECT_EQ(L::SelectIfNotNull(values, [](int v) { return v; }), (Ints{0, 0}));
}

TEST(ReadOnlyListQueries, Sums) {
  const Ints big{std::numeric_limits<int>::max(), 1, 1};
  // The largest int plus 1 wraps to the smallest, and the second 1 makes it the smallest plus 1.
  EXPECT_EQ(L::Sum(big, [](int v) { return v; }), std::numeric_limits<int>::min() + 1);
  // Neighbouring floats near 1e8 are 8 apart, so the final 1 is lost to rounding. The expected
  // value repeats the same left-to-right grouping, which makes exact equality a fair check.
  const std::vector<float> floats{0.5f, 0.25f, 1e8f, 1.0f};
  EXPECT_EQ(L::Sum(floats), ((0.5f + 0.25f) + 1e8f) + 1.0f);
  // Doubling a float of this size is exact, so doubling each term gives exactly twice the plain
  // sum, rounding included.
  EXPECT_EQ(L::Sum(floats, [](float v) { return v * 2.0f; }), 2.0f * (((0.5f + 0.25f) + 1e8f) + 1.0f));
}

TEST(ReadOnlyListQueries, ToDictionary) {
  const std::vector<std::string> words{"apple", "avocado", "banana"};
  auto first = [](const std::string& w) { return w[0]; };
  auto size = [](const std::string& w) { return w.size(); };
  // "apple" and "avocado" both give the key 'a', so the second one throws.
  EXPECT_THROW(L::ToDictionary(words, first, size), std::invalid_argument);
  const auto one = L::ToDictionary(std::vector<std::string>{"kiwi"}, first, size);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one.at('k'), 4u);
}

TEST(ReadOnlyListQueries, GroupByKeepsIndexOrderPerKey) {
  const std::vector<char> keys{'a', 'b', 'a'};
  const Ints indices{0, 1, 2};
  // The elements are themselves positions into keys, so each group lists the indices where its key
  // occurs.
  const auto groups = L::GroupBy(indices, [&](int i) { return keys[static_cast<size_t>(i)]; });
  EXPECT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.at('a'), (Ints{0, 2}));
  EXPECT_EQ(groups.at('b'), (Ints{1}));
}

TEST(ReadOnlyListQueries, ForEachReturnsTheListAndMayChangeElements) {
  Ints list{1, 2};
  // The lambda's int& parameter changes the elements in place, and equal addresses show that the
  // list itself came back, not a copy.
  EXPECT_EQ(&L::ForEach(list, [](int& v) { v *= 3; }), &list);
  EXPECT_EQ(list, (Ints{3, 6}));
}

}  // namespace
}  // namespace isle
