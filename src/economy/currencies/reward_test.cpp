/*
 * Checks how GetReward reads a reward out of a storage dictionary: what an absent key gives, and
 * which parts of a stored one are kept. The stored data is written by hand under its literal keys,
 * so these tests also pin the storage format.
 */
#include "src/economy/currencies/reward.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "src/buildings/properties/i_building_properties_list.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

// A stored reward keeps its building names as they stand, so no definition is ever looked up.
class NoBuildings final : public IBuildingPropertiesList {
 public:
  const IBuildingProperties* GetIBuildingProperties(std::string_view) const override { return nullptr; }
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties() const override { return {}; }
  std::vector<const IBuildingProperties*> GetAllIBuildingProperties(const std::vector<std::string>&) const override {
    return {};
  }
};

TEST(RewardTest, AnAbsentKeyGivesAnEmptyRewardAndStoresNothing) {
  StorageDictionary storage;
  const Reward reward = GetReward(storage, "reward", NoBuildings());
  EXPECT_EQ(reward.GetCurrencies().KeyCount(), 0u);
  EXPECT_TRUE(reward.BuildingNames().empty());
  EXPECT_TRUE(reward.Roads().empty());
  // Reading must not create the entry it looked for, or a mere look would change what is saved.
  EXPECT_EQ(storage.InternalDictionary().Count(), 0u);
}

TEST(RewardTest, StoredRewardsKeepPositiveAmountsBuildingsAndRoads) {
  StorageDictionary storage;
  // Writes to this dictionary show up in storage, which is what GetReward reads below.
  StorageDictionary stored = storage.GetStorageDict("reward");
  Currencies currencies;
  currencies.SetValue("Gold", 10);
  // Zero and negative amounts are stored on purpose: of 10, 0, -3 and 1 only Gold and SilverKey
  // come back.
  currencies.SetValue("XP", 0);
  currencies.SetValue("Cash", -3);
  currencies.SetValue("SilverKey", 1);
  stored.Set("Currencies", currencies);
  stored.Set("Buildings", std::vector<std::string>{"Bakery", "Lighthouse"});
  // Road 0 is a valid entry and is kept, unlike a currency amount of 0.
  stored.Set("Roads", std::vector<std::int32_t>{0, 2});

  const Reward reward = GetReward(storage, "reward", NoBuildings());
  EXPECT_EQ(reward.GetCurrencies().Keys(), (std::vector<std::string>{"Gold", "SilverKey"}));
  EXPECT_EQ(reward.BuildingNames(), (std::vector<std::string>{"Bakery", "Lighthouse"}));
  EXPECT_EQ(reward.Roads(), (std::vector<std::int32_t>{0, 2}));
}

}  // namespace
}  // namespace isle
