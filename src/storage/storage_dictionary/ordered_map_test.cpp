#include "src/storage/storage_dictionary/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isle {
namespace {

std::vector<std::string> Keys(const OrderedMap<std::string, int>& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

// Small and large maps search differently; both must keep insertion order and find every key.
TEST(OrderedMapTest, KeepsInsertionOrderAtEverySize) {
  for (int size : {3, 8, 9, 40}) {
    OrderedMap<std::string, int> map;
    std::vector<std::string> expected;
    for (int i = size - 1; i >= 0; --i) {
      map.Set(std::to_string(i), i);
      expected.push_back(std::to_string(i));
    }
    map.Set(std::to_string(size - 1), -1);  // a replaced value keeps its place
    EXPECT_EQ(Keys(map), expected) << size;
    EXPECT_EQ(*map.Find(std::to_string(size - 1)), -1);

    ASSERT_TRUE(map.Remove(std::string_view("0")));
    EXPECT_FALSE(map.Remove("0"));
    expected.pop_back();
    map.Set("new", 100);
    expected.push_back("new");
    EXPECT_EQ(Keys(map), expected) << size;
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_NE(map.Find(expected[i]), nullptr) << size << " " << expected[i];
      EXPECT_EQ(map.At(i).first, expected[i]);
    }
    EXPECT_FALSE(map.Contains("0"));
  }
}

// A map past the linear limit has an index of its own; a copy must find through its own, not the
// original's, before and after either changes.
TEST(OrderedMapTest, ACopyFindsThroughItsOwnIndex) {
  for (int size : {5, 40}) {
    OrderedMap<std::string, int> original;
    for (int i = 0; i < size; ++i) original.Set(std::to_string(i), i);
    OrderedMap<std::string, int> copy = original;
    OrderedMap<std::string, int> assigned;
    assigned.Set("old", 1);
    assigned = original;
    ASSERT_TRUE(original.Remove("1"));
    original.Set("only-in-original", 7);
    for (OrderedMap<std::string, int>* map : {&copy, &assigned}) {
      EXPECT_EQ(map->Count(), static_cast<size_t>(size)) << size;
      ASSERT_NE(map->Find("1"), nullptr) << size;
      EXPECT_EQ(*map->Find(std::to_string(size - 1)), size - 1) << size;
      EXPECT_FALSE(map->Contains("only-in-original")) << size;
      EXPECT_FALSE(map->Contains("old")) << size;
      map->Set("later", 9);
      EXPECT_EQ(*map->Find("later"), 9) << size;
    }
    EXPECT_FALSE(original.Contains("later"));
    OrderedMap<std::string, int> moved = std::move(copy);
    EXPECT_EQ(*moved.Find("later"), 9) << size;
  }
}

}  // namespace
}  // namespace isle
