/*
 * Checks the shared value readers against a real StorageDictionary in three situations: the key is
 * absent, the key holds a value written by Set, and the key holds a map that is empty or has an
 * entry of the wrong kind. Values go in through Set or a child map and come out through the
 * readers, so the written and the read layout are tested together.
 */
#include "src/storage/storage_dictionary/storage_dictionary_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

// The building catalogue is not consulted yet; a reference to something is all a reward needs.
class IBuildingPropertiesList {};

namespace {

TEST(StorageDictionaryExtensionsTest, AbsentKeysGiveTheTypesFallbacksAndStoreNothing) {
  StorageDictionary storage;
  IBuildingPropertiesList buildings;
  EXPECT_EQ(GetCurrencies(storage, "c").KeyCount(), 0u);
  EXPECT_EQ(GetCurrency(storage, "c"), Currency::Invalid);
  EXPECT_FALSE(GetCurrency(storage, "c").IsValid());
  EXPECT_EQ(GetGridIndex(storage, "g"), GridIndex::Invalid);
  EXPECT_EQ(GetVersion(storage, "v"), LumoGameVersion::GetCurrentVersion());
  // This pins the running version to 1.4.1, so a change of the game's version has to change this
  // line too.
  EXPECT_EQ(GetVersion(storage, "v"), LumoGameVersion(1, 4, 1));
  Reward reward = GetReward(storage, "r", buildings);
  EXPECT_EQ(reward.GetCurrencies().KeyCount(), 0u);
  EXPECT_TRUE(reward.BuildingNames().empty());
  EXPECT_TRUE(reward.Roads().empty());
  // Counted after all the reads above, so a fallback that one of them had written into the tree
  // would show here.
  EXPECT_EQ(storage.InternalDictionary().Count(), 0u);
}

TEST(StorageDictionaryExtensionsTest, StoredValuesReadBack) {
  StorageDictionary storage;
  Currencies price;
  price.SetValue("Gold", 5);
  price.SetValue("Cash", -2);
  storage.Set("price", price);
  // The amount is beyond the 32-bit range, so a narrowing on the way in or out would change it.
  storage.Set("currency", Currency("Cash", 1'000'000'000'000));
  storage.Set("grid", GridIndex(3, -4));
  storage.Set("version", LumoGameVersion(2, 0, 7));

  Currencies read = GetCurrencies(storage, "price");
  // The keys come back in the order they were set; a sorted map would give Cash before Gold.
  EXPECT_EQ(read.Keys(), (std::vector<std::string>{"Gold", "Cash"}));
  EXPECT_EQ(read.GetValue("Cash"), -2);
  EXPECT_EQ(read.GetValue(""), 0);
  EXPECT_EQ(GetCurrency(storage, "currency"), Currency("Cash", 1'000'000'000'000));
  EXPECT_EQ(GetGridIndex(storage, "grid"), GridIndex(3, -4));
  EXPECT_EQ(GetVersion(storage, "version"), LumoGameVersion(2, 0, 7));

  // Missing keys of a stored map read as each field's default.
  storage.GetStorageDict("empty");
  EXPECT_EQ(GetGridIndex(storage, "empty"), GridIndex(-1, -1));
  EXPECT_EQ(GetCurrency(storage, "empty"), Currency("Invalid", 0));
  EXPECT_EQ(GetVersion(storage, "empty"), LumoGameVersion(0, 0, 0));

  // A currency amount of another kind is broken data, not a zero.
  storage.GetStorageDict("badPrice").Set("Gold", std::int32_t{5});
  // The amount 5 would fit, but an int32 entry is not converted to the kind that amounts are read
  // as.
  EXPECT_THROW(GetCurrencies(storage, "badPrice"), StorageDictionaryError);
}

TEST(StorageDictionaryExtensionsTest, RewardsKeepPositiveAmountsBuildingsAndRoads) {
  StorageDictionary storage;
  StorageDictionary stored = storage.GetStorageDict("reward");
  Currencies currencies;
  currencies.SetValue("Gold", 10);
  // Zero and negative amounts are stored like the others and dropped when the reward is read: of
  // 10, 0, -3 and 1, Gold and SilverKey remain, still in their stored order.
  currencies.SetValue("XP", 0);
  currencies.SetValue("Cash", -3);
  currencies.SetValue("SilverKey", 1);
  stored.Set("Currencies", currencies);
  stored.Set("Buildings", std::vector<std::string>{"Bakery", "Lighthouse"});
  stored.Set("Roads", std::vector<std::int32_t>{0, 2});

  IBuildingPropertiesList buildings;
  Reward reward = GetReward(storage, "reward", buildings);
  EXPECT_EQ(reward.GetCurrencies().Keys(), (std::vector<std::string>{"Gold", "SilverKey"}));
  EXPECT_EQ(reward.BuildingNames(), (std::vector<std::string>{"Bakery", "Lighthouse"}));
  EXPECT_EQ(reward.Roads(), (std::vector<std::int32_t>{0, 2}));
}

}  // namespace
}  // namespace isle
