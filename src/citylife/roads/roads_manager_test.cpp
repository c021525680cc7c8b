#include "src/citylife/roads/roads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/testing/test_islands.h"
#include "src/citylife/roads/roads_manager_properties.h"
#include "src/economy/testing/level_world.h"
#include "src/grid/islands_manager/i_islands_manager.h"

namespace isle {
namespace {

// Only the island being shown matters to the roads.
class ShownIsland final : public IIslandsManager {
 public:
  BaseIsland* CurrentIsland() const override { return current; }
  IslandId LastOpenedIsland() const override { return IslandId::None; }
  const IIslandCollection& IslandCollection() const override { return _collection; }
  // Opening by id does nothing here; a test changes the island through the other overload or by
  // setting current.
  void OpenIsland(IslandId) override {}
  void OpenIsland(BaseIsland& island) override { current = &island; }
  void CloseCurrentIsland() override { current = nullptr; }
  bool IsUnlocked(IslandId) const override { return true; }
  bool IsUnlockable(IslandId) const override { return false; }

  // Not owned. Null stands for no island being shown.
  BaseIsland* current = nullptr;

 private:
  isle::IslandCollection<BaseIsland> _collection{{}};
};

// Level n is given n * 10 XP, which CollectUpTo relies on. The sort orders differ from the order
// of the entries, so a test can tell balance order from selection order.
std::string Table() {
  std::string table;
  for (int level = 0; level <= 9; ++level) table += testing::LevelEntry(level, level * 10, "empty");
  return table + "roads.Road.type = roadUnlock\nroads.Road.unlockLevel = 0\nroads.Road.sortOrder = 5\n"
                 "roads.Path.type = roadUnlock\nroads.Path.unlockLevel = 0\nroads.Path.sortOrder = 1\n"
                 "roads.OneWayRiver.type = roadUnlock\nroads.OneWayRiver.unlockLevel = 6\nroads.OneWayRiver.sortOrder = 2\n"
                 "roads.River.type = roadUnlock\nroads.River.unlockLevel = 3\nroads.River.sortOrder = 0\n";
}

std::vector<RoadType> Types(const std::vector<RoadData>& datas) {
  std::vector<RoadType> types;
  for (const RoadData& data : datas) types.push_back(data.RoadType);
  return types;
}

class RoadsManagerTest : public ::testing::Test, protected testing::LevelWorld {
 protected:
  // The LevelWorld base is built before the members, so root exists when properties reads it. The
  // island is set in the body, once land and islands are both built.
  RoadsManagerTest() : LevelWorld(Table()), properties(*root) { islands.current = &land; }

  std::unique_ptr<RoadsManager> Make(StorageDictionary storage = StorageDictionary()) {
    return std::make_unique<RoadsManager>(std::move(storage), properties, *xpLevel, islands);
  }
  // Earns only the XP still lacking, then collects the rewards one level at a time. With 20 XP and
  // level 3 asked for, it earns 30 - 20 = 10 and collects up to level 3. The level must not lie
  // below the XP already held, or the amount turns negative.
  void CollectUpTo(std::int32_t level) {
    balance.EarnCurrencies(Currency::XPCurrency(level * 10 - balance.GetValue(CurrencyType::XP)),
                           CurrenciesEarnedReason::Unknown);
    while (xpLevel->LastRewardedLevel() < level) xpLevel->EarnLevelUpReward(xpLevel->LastRewardedLevel() + 1, {});
  }

  RoadsManagerProperties properties;
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel();
  testing::TestBaseIsland land{testing::UniformSetup(4, 4)};
  ShownIsland islands;
};

TEST_F(RoadsManagerTest, StartTypesAreUnlockedAndNotNew) {
  auto roads = Make();
  EXPECT_TRUE(roads->IsRoadTypeUnlocked(RoadType::Road));
  EXPECT_TRUE(roads->IsRoadTypeUnlocked(RoadType::Path));
  // None counts as unlocked although no entry names it, yet below it is not new.
  EXPECT_TRUE(roads->IsRoadTypeUnlocked(RoadType::None));
  EXPECT_FALSE(roads->IsRoadTypeUnlocked(RoadType::River));
  EXPECT_FALSE(roads->HasNewRoads());
  EXPECT_FALSE(roads->IsNewRoadType(RoadType::None));
}

TEST_F(RoadsManagerTest, ARoadTypeUnlocksAtItsLevelMarkedNewUntilSeen) {
  auto roads = Make();
  std::vector<RoadType> unlocked;
  int newChanges = 0;
  int seen = 0;
  roads->RoadUnlockedEvent.Add([&](RoadType type) { unlocked.push_back(type); });
  roads->NewRoadTypesChangedEvent.Add([&] { ++newChanges; });
  roads->RoadTypeSeenEvent.Add([&] { ++seen; });

  // River unlocks at level 3, so collecting level 2 must raise nothing.
  CollectUpTo(2);
  EXPECT_TRUE(unlocked.empty());
  // Reached is not enough: the level unlocks the type when it is collected.
  balance.EarnCurrencies(Currency::XPCurrency(10), CurrenciesEarnedReason::Unknown);
  // The XP is now 30, enough for level 3, but its reward is still waiting.
  EXPECT_FALSE(roads->IsRoadTypeUnlocked(RoadType::River));
  // The XP already suffices, so this call earns 0 and just collects the reward.
  CollectUpTo(3);
  EXPECT_EQ(unlocked, std::vector<RoadType>{RoadType::River});
  EXPECT_EQ(newChanges, 1);
  EXPECT_TRUE(roads->IsNewRoadType(RoadType::River));
  EXPECT_EQ(roads->NewRoadTypes(), RoadType::River);

  roads->RoadTypeSeen(RoadType::River);
  // The second call must change nothing: the counts below expect one seen event, and two changes
  // of the new types, one from the unlock and one from the first sight.
  roads->RoadTypeSeen(RoadType::River);
  EXPECT_FALSE(roads->HasNewRoads());
  EXPECT_EQ(newChanges, 2);
  EXPECT_EQ(seen, 1);

  // A saved game raises nothing again for what it has.
  const StorageDictionary saved = roads->Serialize();
  // The old manager goes first, so that only the restored one is there when level 4 is collected.
  roads.reset();
  roads = Make(saved);
  int again = 0;
  roads->RoadUnlockedEvent.Add([&](RoadType) { ++again; });
  CollectUpTo(4);
  EXPECT_TRUE(roads->IsRoadTypeUnlocked(RoadType::River));
  EXPECT_EQ(again, 0);
}

TEST_F(RoadsManagerTest, ARewardUnlocksABaseTypeMarkedNew) {
  auto roads = Make();
  // No entry of Table() names OneWayRoad, so no level could have unlocked it.
  roads->UnlockRoadType(RoadType::OneWayRoad);
  EXPECT_TRUE(roads->IsRoadTypeUnlocked(RoadType::OneWayRoad));
  EXPECT_TRUE(roads->IsNewRoadType(RoadType::OneWayRoad));
  engine::testing::LogCapture log;
  // Any is not a base type: the call must log an error and leave the type locked.
  roads->UnlockRoadType(RoadType::Any);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot unlock a non base RoadType: Any"));
  EXPECT_FALSE(roads->IsRoadTypeUnlocked(RoadType::Any));
}

TEST_F(RoadsManagerTest, TheSelectionListsUnlockedTypesFirstThenLockedOnesByLevel) {
  auto roads = Make();
  // Land only: the one-way river, drawn on water alone, is left out.
  EXPECT_EQ(Types(roads->GetSortedRoadDatas()), (std::vector<RoadType>{RoadType::Path, RoadType::Road, RoadType::None,
                                                                       RoadType::River}));
  testing::TestBaseIsland coast{testing::DrawSetup({"GGWW", "GGWW"})};
  // With water in view OneWayRiver joins the list, behind River because level 6 comes after level
  // 3.
  islands.current = &coast;
  EXPECT_EQ(Types(roads->GetSortedRoadDatas()),
            (std::vector<RoadType>{RoadType::Path, RoadType::Road, RoadType::None, RoadType::River,
                                   RoadType::OneWayRiver}));
  // River moves from the locked part to the very front, as its sort order 0 is the lowest.
  CollectUpTo(3);
  EXPECT_EQ(Types(roads->GetSortedRoadDatas()),
            (std::vector<RoadType>{RoadType::River, RoadType::Path, RoadType::Road, RoadType::None,
                                   RoadType::OneWayRiver}));
  islands.current = nullptr;
  EXPECT_TRUE(roads->GetSortedRoadDatas().empty());
  // The query by level needs no island and keeps balance order: Road comes before Path despite its
  // higher sort order.
  EXPECT_EQ(roads->GetRoadTypesUnlockedAtLevel(0), (std::vector<RoadType>{RoadType::Road, RoadType::Path}));
  EXPECT_EQ(roads->GetRoadTypesUnlockedAtLevel(6), std::vector<RoadType>{RoadType::OneWayRiver});
}

TEST(RoadsManagerPropertiesTest, AnEntryMustNameARoadType) {
  // The entry has each of its values, so the unknown name Highway is the reason for the throw.
  auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "roads.Highway.type = roadUnlock\nroads.Highway.unlockLevel = 1\nroads.Highway.sortOrder = 1\n", nullptr);
  EXPECT_THROW(RoadsManagerProperties{*root}, PropertiesException);
  // From here on the entries come from the data TestIslandServices loads, where Road must stand
  // first and be open from level 0.
  testing::TestIslandServices shipped;
  const RoadsManagerProperties properties(*shipped.loaded.root);
  ASSERT_FALSE(properties.RoadUnlockPropertiesList().empty());
  EXPECT_EQ(properties.RoadUnlockPropertiesList()[0].RoadType(), RoadType::Road);
  EXPECT_EQ(properties.RoadUnlockPropertiesList()[0].UnlockLevel(), 0);
}

}  // namespace
}  // namespace isle
