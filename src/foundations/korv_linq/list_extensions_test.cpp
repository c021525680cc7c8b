/*
 * Checks the in-place vector operations on small literal lists, mostly by comparing what is left
 * in the list with a written-out result. Where chaining is promised, the address of the returned
 * reference is compared too, since an equal copy would pass a comparison of contents. Callbacks
 * record their arguments where the order of calls is part of the contract. The operations change
 * their argument, so table-driven tests build a new list for every row and no test relies on
 * another.
 */
#include "src/foundations/korv_linq/list_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace isle {
namespace {

using Ints = std::vector<int>;

TEST(ListExtensions, WhereNonAllocWalksBackwardsAndKeepsOrder) {
  Ints list{1, 2, 3, 4};
  Ints seen;
  Ints& result = ListExtensions::WhereNonAlloc(list, [&](int value) {
    seen.push_back(value);
    return value % 2 == 0;
  });
  EXPECT_EQ(&result, &list);
  // Walking down, 4 stays in slot 3 and 2 moves from slot 1 to slot 2; the two slots in front are
  // then erased, which leaves 2, 4.
  EXPECT_EQ(list, (Ints{2, 4}));
  EXPECT_EQ(seen, (Ints{4, 3, 2, 1}));
}

TEST(ListExtensions, WhereNonAllocWithoutPredicateKeepsEverything) {
  Ints list{1, 2, 3};
  // The literal nullptr is settled at compile time, while the empty std::function and the null
  // function pointer must be caught at run time, before the first call through them.
  ListExtensions::WhereNonAlloc(list, nullptr);
  ListExtensions::WhereNonAlloc(list, std::function<bool(int)>{});
  bool (*none)(int) = nullptr;
  ListExtensions::WhereNonAlloc(list, none);
  EXPECT_EQ(list, (Ints{1, 2, 3}));
}

TEST(ListExtensions, StatefulPredicatesAreAccepted) {
  Ints list{1, 2, 3, 4, 5, 6};
  // The counter lives inside the lambda, so this holds only while one predicate object serves the
  // whole walk; a fresh copy for each call would restart at 0 and reject everything.
  ListExtensions::WhereNonAlloc(list, [seen = 0](int) mutable { return ++seen % 2 == 0; });
  EXPECT_EQ(list, (Ints{1, 3, 5}));  // the walk starts at the back: 6 is call 1, 5 is call 2
}

TEST(ListExtensions, WhereNonAllocMovesOwnedElementsIntact) {
  std::vector<std::string> list{"keep-a", "drop", "keep-b", "drop", "keep-c"};
  // keep-b moves from slot 2 to 3, then keep-a from slot 0 to 2, the slot keep-b has just left.
  // Each move therefore overwrites a rejected or already moved-from string, not a survivor still
  // to be read.
  ListExtensions::WhereNonAlloc(list, [](const std::string& s) { return s.starts_with("keep"); });
  EXPECT_EQ(list, (std::vector<std::string>{"keep-a", "keep-b", "keep-c"}));
}

TEST(ListExtensions, DistinctNonAlloc) {
  Ints list{1, 2, 1, 3, 2};
  EXPECT_EQ(ListExtensions::DistinctNonAlloc(list), (Ints{1, 2, 3}));

  Ints same{5, 6, 7};
  // With everything equal, the pass for element 0 drops all later elements and shrinks the count
  // to 1, so the outer loop ends there.
  EXPECT_EQ(ListExtensions::DistinctNonAlloc(same, [](int, int) { return true; }), (Ints{5}));
}

TEST(ListExtensions, DistinctNonAllocCallsWithTheEarlierElementFirst) {
  struct Tagged {
    int index;
    int group;
  };
  std::vector<Tagged> list{{0, 1}, {1, 2}, {2, 1}, {3, 2}, {4, 3}};
  std::vector<std::pair<int, int>> calls;
  ListExtensions::DistinctNonAlloc(list, [&](const Tagged& a, const Tagged& b) {
    // index holds the starting position, so it still identifies an element after packing has moved
    // it forward.
    calls.emplace_back(a.index, b.index);
    return a.group == b.group;
  });
  // ASSERT rather than EXPECT: the lines below read elements 0 to 2, which would be out of bounds
  // in a shorter list.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].index, 0);
  EXPECT_EQ(list[1].index, 1);
  EXPECT_EQ(list[2].index, 4);
  for (const auto& [first, second] : calls) EXPECT_LT(first, second);
  // Element 0 meets every later one, element 1 the two survivors behind it, element 4 none.
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 4}}));
}

// Element for the multi-key sorts. Equality covers all three fields, so comparing with an expected
// vector also pins the order among elements whose first keys tie.
struct Pair {
  int number;
  char letter;
  int tie;
  bool operator==(const Pair&) const = default;
};

TEST(ListExtensions, OrderByKeysEachInItsOwnDirection) {
  std::vector<Pair> list{{1, 'b', 0}, {2, 'a', 0}, {1, 'a', 0}};
  // Number descending puts 2 first; the two entries with number 1 tie, and letter ascending then
  // sets 'a' before 'b'.
  ListExtensions::OrderByNonAlloc(
      list, [](const Pair& p) { return p.number; }, false, [](const Pair& p) { return p.letter; }, true);
  EXPECT_EQ(list, (std::vector<Pair>{{2, 'a', 0}, {1, 'a', 0}, {1, 'b', 0}}));

  std::vector<Pair> three{{1, 'a', 2}, {1, 'a', 1}, {0, 'z', 5}, {1, 'b', 0}};
  // The two {1, 'a'} entries differ only in tie, which sorts descending, so 2 precedes 1. No two
  // elements match on all three keys, so the unstable sort has a single valid result.
  ListExtensions::OrderByNonAlloc(
      three, [](const Pair& p) { return p.number; }, true, [](const Pair& p) { return p.letter; }, true,
      [](const Pair& p) { return p.tie; }, false);
  EXPECT_EQ(three, (std::vector<Pair>{{0, 'z', 5}, {1, 'a', 2}, {1, 'a', 1}, {1, 'b', 0}}));
}

TEST(ListExtensions, SingleKeyOrders) {
  Ints descending{3, 1, 2};
  EXPECT_EQ(ListExtensions::OrderByDescendingNonAlloc(descending, [](int v) { return v; }), (Ints{3, 2, 1}));
  Ints ascending{3, 1, 2};
  EXPECT_EQ(ListExtensions::OrderAscendingNonAlloc(ascending), (Ints{1, 2, 3}));
  Ints byKey{3, 1, 2};
  // The number of lambda parameters picks the overload: one makes it a key selector, two a
  // three-way comparer as in the last case.
  EXPECT_EQ(ListExtensions::OrderByNonAlloc(byKey, [](int v) { return -v; }), (Ints{3, 2, 1}));
  Ints byComparer{3, 1, 2};
  EXPECT_EQ(ListExtensions::OrderByNonAlloc(byComparer, [](int a, int b) { return a - b; }), (Ints{1, 2, 3}));
}

TEST(ListExtensions, FloatKeysWithNaNSortSafely) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> list;
  // NaN is scattered among numbers because a plain < treats it as equivalent to every number,
  // which breaks the strict weak ordering std::sort requires.
  for (int i = 0; i < 200; ++i) list.push_back(i % 7 == 0 ? nan : static_cast<float>((i * 37) % 101));
  ListExtensions::OrderAscendingNonAlloc(list);
  const auto firstNumber = std::find_if(list.begin(), list.end(), [](float v) { return !std::isnan(v); });
  EXPECT_TRUE(std::all_of(list.begin(), firstNumber, [](float v) { return std::isnan(v); }));
  EXPECT_TRUE(std::is_sorted(firstNumber, list.end()));
  // The multiples of 7 from 0 to 196 give 29 NaN values; the count shows that none was lost or
  // duplicated.
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [](float v) { return std::isnan(v); }), 29);
}

TEST(ListExtensions, PopOutsideTheListGivesTheDefault) {
  struct Case {
    int index;
    int expected;
    Ints left;
  };
  // The indices sit on both sides of each end: -1 and 3 are just outside and change nothing, 0 and
  // 2 are the first and last valid ones.
  const Case cases[] = {
      {-1, 0, {7, 8, 9}}, {3, 0, {7, 8, 9}}, {0, 7, {8, 9}}, {2, 9, {7, 8}},
  };
  for (const Case& c : cases) {
    Ints list{7, 8, 9};
    EXPECT_EQ(ListExtensions::Pop(list, c.index), c.expected) << c.index;
    EXPECT_EQ(list, c.left) << c.index;
  }
  Ints empty;
  // PopLast on an empty list asks Pop for index -1, which the range check turns into a
  // value-initialised result: 0 for int, null for a pointer.
  EXPECT_EQ(ListExtensions::PopLast(empty), 0);
  std::vector<std::string*> pointers;
  EXPECT_EQ(ListExtensions::PopLast(pointers), nullptr);
}

TEST(ListExtensions, TakeNonAlloc) {
  using Letters = std::vector<char>;
  struct Case {
    std::int32_t take;
    Letters left;
  };
  // Taking 10 of 4 is allowed and keeps all, whereas dropping is limited to the count: -4 is the
  // largest drop accepted here and empties the list.
  const Case cases[] = {{2, {'a', 'b'}}, {10, {'a', 'b', 'c', 'd'}}, {0, {}}, {-1, {'a', 'b', 'c'}}, {-4, {}}};
  for (const Case& c : cases) {
    Letters list{'a', 'b', 'c', 'd'};
    EXPECT_EQ(&ListExtensions::TakeNonAlloc(list, c.take), &list);
    EXPECT_EQ(list, c.left) << c.take;
  }
}

TEST(ListExtensions, NegativeTakeBeyondTheCountFailsAndKeepsTheList) {
  // -5 is one past the limit for four elements. The minimum has no positive 32-bit counterpart, so
  // it reaches the check only because the negation is done in 64 bits.
  for (const std::int32_t take : {-5, std::numeric_limits<std::int32_t>::min()}) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    EXPECT_THROW(ListExtensions::TakeNonAlloc(list, take), std::invalid_argument) << take;
    EXPECT_EQ(list, (std::vector<char>{'a', 'b', 'c', 'd'}));
  }
}

TEST(ListExtensions, AddIfNotNull) {
  int target = 0;
  std::vector<int*> pointers;
  EXPECT_FALSE(ListExtensions::AddIfNotNull(pointers, static_cast<int*>(nullptr)));
  EXPECT_TRUE(ListExtensions::AddIfNotNull(pointers, &target));
  EXPECT_EQ(pointers, (std::vector<int*>{&target}));

  std::vector<std::optional<int>> optionals;
  EXPECT_FALSE(ListExtensions::AddIfNotNull(optionals, std::optional<int>{}));
  // An optional holding 0 is added: the test is whether a value is present, not what it is. A
  // plain int 0 below is likewise never empty.
  EXPECT_TRUE(ListExtensions::AddIfNotNull(optionals, std::optional<int>{0}));
  EXPECT_EQ(optionals.size(), 1u);

  Ints values;
  EXPECT_TRUE(ListExtensions::AddIfNotNull(values, 0));
  EXPECT_EQ(values, (Ints{0}));
}

TEST(ListExtensions, AppendAndConcatReturnTheFirstList) {
  Ints list{1};
  EXPECT_EQ(&ListExtensions::Append(list, 2), &list);
  const std::list<int> more{3, 4};
  // The second sequence only has to be iterable, so a std::list without indexing works.
  EXPECT_EQ(&ListExtensions::ConcatNonAlloc(list, more), &list);
  EXPECT_EQ(list, (Ints{1, 2, 3, 4}));
}

}  // namespace
}  // namespace isle
