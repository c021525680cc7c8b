/*
 * Checks the sequence helpers on arrays, linked lists, sets and pointer lists, looking at call
 * order, early stopping, returned references and empty or null input as well as at the results.
 * Each test builds its own containers, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "src/foundations/korv_linq/array_extensions.h"
#include "src/foundations/korv_linq/i_collection_extensions.h"
#include "src/foundations/korv_linq/i_enumerable_extensions.h"
#include "src/foundations/korv_linq/i_list_extensions.h"
#include "src/foundations/korv_linq/linked_list_extensions.h"

namespace isle {
namespace {

using Ints = std::vector<int>;

TEST(ArrayOperations, WhereCallsInIndexOrder) {
  const Ints array{1, 2, 3, 4};
  Ints order;
  // The comma expression records each visited value and then yields the test result. Expected
  // lists are wrapped in parentheses because the macro would otherwise split them at the commas
  // inside the braces.
  EXPECT_EQ(ArrayExtensions::Where(array, [&](int v) { return order.push_back(v), v > 2; }), (Ints{3, 4}));
  EXPECT_EQ(order, (Ints{1, 2, 3, 4}));
  EXPECT_EQ(ArrayExtensions::Where(array, nullptr), array);
  EXPECT_EQ(ArrayExtensions::Where(array, [](int) { return false; }), Ints{});
  EXPECT_EQ(ArrayExtensions::FindAll(array, [](int v) { return v % 2 == 0; }), (Ints{2, 4}));
}

TEST(ArrayOperations, InPlaceOperationsReturnTheArray) {
  std::array<int, 4> storage{4, 1, 3, 2};
  std::span<int> view(storage);
  // Comparing addresses proves that the argument itself is returned, not a copy. Sorting through
  // the span reorders storage, which the next line checks.
  EXPECT_EQ(&ArrayExtensions::OrderByNonAlloc(view, [](int v) { return v; }), &view);
  EXPECT_EQ(storage, (std::array<int, 4>{1, 2, 3, 4}));
  int sum = 0;
  EXPECT_EQ(&ArrayExtensions::ForEach(storage, [&](int v) { sum += v; }), &storage);
  EXPECT_EQ(sum, 10);
  EXPECT_EQ(ArrayExtensions::Select(storage, [](int v) { return v * 2; }), (Ints{2, 4, 6, 8}));
  EXPECT_EQ(ArrayExtensions::ConvertAll(storage, [](int v) { return v + 1; }), (Ints{2, 3, 4, 5}));
}

TEST(LinkedListOperations, RemoveAllAndPopFirst) {
  std::list<int> list{1, 2, 3, 4, 5};
  EXPECT_EQ(LinkedListExtensions::RemoveAll(list, [](int v) { return v == 2 || v == 5; }), 2);
  EXPECT_EQ(list, (std::list<int>{1, 3, 4}));
  EXPECT_EQ(LinkedListExtensions::PopFirst(list), 1);
  EXPECT_EQ(list, (std::list<int>{3, 4}));
  std::list<std::string> empty;
  // Popping an empty list gives a default-constructed element instead of failing.
  EXPECT_EQ(LinkedListExtensions::PopFirst(empty), "");
}

TEST(SequenceOperations, EnumerableAndCollectionForms) {
  const std::set<int> set{3, 1, 2};
  EXPECT_EQ(IEnumerableExtensions::ToList(set), (Ints{1, 2, 3}));
  int calls = 0;
  EXPECT_TRUE(IEnumerableExtensions::Any(set, [&](int v) { return ++calls, v == 2; }));
  // The set is visited as 1, 2, 3, so the search must stop at the second call.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(IEnumerableExtensions::Any(std::list<int>{}, [](int) { return true; }));
  EXPECT_EQ(ICollectionExtensions::ToArray(std::list<int>{5, 6}), (Ints{5, 6}));
  const auto byValue = ICollectionExtensions::ToDictionary(set, [](int v) { return v * 10; }, [](int v) { return v; });
  EXPECT_EQ(byValue.at(20), 2);
  // Every element maps to key 0, so the second one is a duplicate and throws.
  EXPECT_THROW(ICollectionExtensions::ToDictionary(set, [](int) { return 0; }, [](int v) { return v; }),
               std::invalid_argument);
}

// The virtual destructor makes the type polymorphic, which a runtime type test through a base
// pointer needs.
struct Shape {
  virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Square : Shape {};

TEST(SequenceOperations, OfTypeKeepsOnlyTheWantedRuntimeType) {
  Circle circle;
  Square square;
  const std::vector<Shape*> shapes{nullptr, &circle, &square};
  EXPECT_EQ(IListExtensions::OfType<Circle>(shapes), (std::vector<Circle*>{&circle}));
  // Asking for the base type keeps both derived objects but still drops the null.
  EXPECT_EQ(IListExtensions::OfType<Shape>(shapes), (std::vector<Shape*>{&circle, &square}));
  std::vector<std::unique_ptr<Shape>> owned;
  owned.push_back(std::make_unique<Square>());
  owned.push_back(nullptr);
  owned.push_back(std::make_unique<Circle>());
  // The result holds plain pointers; the objects stay owned by the source list, so it must outlive
  // them.
  EXPECT_EQ(IListExtensions::OfType<Circle>(owned), (std::vector<Circle*>{static_cast<Circle*>(owned[2].get())}));
}

}  // namespace
}  // namespace isle
