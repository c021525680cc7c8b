/*
 * Checks the dictionary operations on small std::map and std::unordered_map inputs with literal
 * expected results. Where a result depends on visiting order, the source is a std::map, whose
 * sorted keys make that order predictable. Operations that change a dictionary in place are also
 * checked by address, since they must return the very object they were given.
 */
#include "src/foundations/korv_linq/dictionary_extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>

namespace isle {
namespace {

using D = DictionaryExtensions;
using Counts = std::unordered_map<std::string, int>;

TEST(DictionaryOperations, EmptyAndMissing) {
  const Counts empty;
  EXPECT_EQ(D::Count(empty, [](const std::string&, int) { return true; }), 0);
  const Counts some{{"a", 1}};
  // No entry matches, so the value type's default comes back: 0 for int here and nullptr for the
  // pointer values below.
  EXPECT_EQ(D::FindValue(some, [](const auto& entry) { return entry.first == "z"; }), 0);
  const std::unordered_map<int, std::string*> objects{{1, nullptr}};
  EXPECT_EQ(D::FindValue(objects, [](const auto&) { return false; }), nullptr);
}

TEST(DictionaryOperations, CountAndFind) {
  const std::map<std::string, int> prices{{"a", 1}, {"b", 5}, {"c", 7}};
  EXPECT_EQ(D::Count(prices, [](const std::string&, int v) { return v > 2; }), 2);
  // The std::map is walked in key order, so "b" with 5 is met before "c" with 7; an unordered
  // source would not fix which match comes first.
  EXPECT_EQ(D::FindValue(prices, [](const auto& entry) { return entry.second > 2; }), 5);
}

TEST(DictionaryOperations, RemovalSeesTheWholeDictionary) {
  Counts counts{{"a", 1}, {"b", 2}, {"c", 3}};
  size_t sizeSeen = 0;
  Counts& same = D::RemoveAll(counts, [&](const std::string&, int) {
    sizeSeen = std::max(sizeSeen, counts.size());
    // All three calls must see size 3. An early erase would show a later call size 2, turn its
    // answer to false and leave entries behind.
    return counts.size() == 3;  // would change its answer if removal began during the walk
  });
  EXPECT_EQ(&same, &counts);
  EXPECT_TRUE(counts.empty());
  EXPECT_EQ(sizeSeen, 3u);
}

TEST(DictionaryOperations, WhereNonAllocKeepsWhatThePredicateAccepts) {
  Counts counts{{"a", 1}, {"b", 2}, {"c", 3}};
  D::WhereNonAlloc(counts, [](const std::string&, int) { return true; });
  EXPECT_EQ(counts.size(), 3u);
  D::WhereNonAlloc(counts, nullptr);
  D::WhereNonAlloc(counts, std::function<bool(const std::string&, int)>{});
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_EQ(&D::WhereNonAlloc(counts, [](const std::string&, int v) { return v % 2 == 1; }), &counts);
  EXPECT_EQ(counts, (Counts{{"a", 1}, {"c", 3}}));
}

TEST(DictionaryOperations, Projections) {
  const std::map<std::string, int> source{{"a", 1}, {"b", 2}, {"c", 3}};
  EXPECT_EQ(D::Select(source, [](const std::string& k, int v) { return k + std::to_string(v); }),
            (std::vector<std::string>{"a1", "b2", "c3"}));
  const auto inverted = D::Select(
      source, [](const std::string&, int v) { return v; }, [](const std::string& k, int) { return k; });
  EXPECT_EQ(inverted, (std::unordered_map<int, std::string>{{1, "a"}, {2, "b"}, {3, "c"}}));
  // The keys are 1, 0, 1, so "c" repeats the key of "a" and the call throws.
  EXPECT_THROW(D::ToDictionary(
                   source, [](const std::string&, int v) { return v % 2; }, [](const std::string&, int v) { return v; }),
               std::invalid_argument);
}

TEST(DictionaryOperations, ToDictionaryIsASeparateCopy) {
  const std::map<std::string, int> source{{"a", 1}, {"b", 2}};
  auto copy = D::ToDictionary(source);
  copy.erase("a");
  EXPECT_EQ(source.size(), 2u);
  EXPECT_EQ(copy, (Counts{{"b", 2}}));
}

TEST(DictionaryOperations, AddRange) {
  Counts dest{{"a", 1}};
  EXPECT_EQ(&D::AddRange(dest, Counts{{"b", 2}}), &dest);
  EXPECT_EQ(dest, (Counts{{"a", 1}, {"b", 2}}));
  // Sorted order is "0", "a", "z": "0" is added, "a" clashes and throws, and "z" is not reached.
  // The entry already added stays, and "a" keeps its old value 1.
  const std::map<std::string, int> clashing{{"0", 0}, {"a", 9}, {"z", 26}};
  EXPECT_THROW(D::AddRange(dest, clashing), std::invalid_argument);
  EXPECT_EQ(dest, (Counts{{"a", 1}, {"b", 2}, {"0", 0}}));
}

}  // namespace
}  // namespace isle
