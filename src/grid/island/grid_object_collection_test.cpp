#include "src/grid/island/grid_object_collection.h"

#include <gtest/gtest.h>

#include "src/buildings/properties/road_properties.h"
#include "src/citylife/roads/road.h"
#include "src/grid/testing/fake_building.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/shipped_catalogue.h"

namespace isle {
namespace {

using namespace isle::testing;


TEST(GridObjectCollectionTest, EachObjectIsSortedIntoTheOneListOfItsKind) {
  FakeTileProperties tile("tile", {1, 1});
  FakeResidential house(tile, {1, 1}, "house", {});
  FakeGridObject portal(tile, {2, 1}, "portal", GridObjectKind::PortalBuilding);
  const ShippedCatalogue catalogue;
  Road road(StorageDictionary(),
            GridTileInstanceData<RoadProperties>(catalogue.list.RoadProperties(), {3, 1}, GameContext::Default));
  FakeGridObject tree(tile, {4, 1}, "tree", GridObjectKind::Scenery);
  GridObjectCollection collection;
  for (IGridObject* object : std::initializer_list<IGridObject*>{&house, &portal, &road, &tree}) {
    collection.AddGridObject(*object);
  }

  EXPECT_EQ(collection.GridObjects().size(), 4u);
  ASSERT_EQ(collection.Buildings().size(), 1u);
  EXPECT_EQ(collection.Buildings()[0], &house);
  ASSERT_EQ(collection.Roads().size(), 1u);
  EXPECT_EQ(collection.Roads()[0], &road);
  EXPECT_EQ(collection.FindSpecialBuilding<FakeGridObject>(), &portal);
  EXPECT_EQ(collection.FindBuilding<FakeGridObject>(), nullptr);
  EXPECT_EQ(collection.FindBuilding<Road>(), nullptr);

  collection.RemoveGridObject(road);
  collection.RemoveGridObject(road);  // not there any more: ignored
  collection.RemoveGridObject(house);
  EXPECT_EQ(collection.GridObjects().size(), 2u);
  EXPECT_TRUE(collection.Buildings().empty());
  EXPECT_TRUE(collection.Roads().empty());
}

TEST(GridObjectCollectionTest, TypedQueriesKeepListOrderAndHandBackACopy) {
  FakeTileProperties tile("tile", {1, 1});
  FakeResidential small(tile, {1, 1}, "small", {.people = 2});
  FakeCommercial shop(tile, {2, 1}, "shop", {});
  FakeResidential large(tile, {3, 1}, "large", {.people = 9});
  GridObjectCollection collection;
  collection.AddGridObject(small);
  collection.AddGridObject(shop);
  collection.AddGridObject(large);

  const auto big = [](const IResidentialBuilding& b) { return b.People() > 5; };
  EXPECT_EQ(collection.FindBuilding<IResidentialBuilding>(), &small);
  EXPECT_EQ(collection.FindBuilding<IResidentialBuilding>(big), &large);
  EXPECT_EQ(collection.GetBuildingCount<IResidentialBuilding>(), 2);
  EXPECT_EQ(collection.GetBuildingCount<IResidentialBuilding>(big), 1);

  std::vector<IResidentialBuilding*> all = collection.FindBuildings<IResidentialBuilding>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &small);
  all.clear();
  EXPECT_EQ(collection.Buildings().size(), 3u);

  FakeHappiness outside(tile, {9, 1}, "outside", {});
  IHappinessBuilding* happy = &outside;
  EXPECT_FALSE(collection.TryFindBuilding<IHappinessBuilding>(happy));
  EXPECT_EQ(happy, nullptr);
  EXPECT_FALSE(collection.HasBuilding<IHappinessBuilding>());
  EXPECT_EQ(collection.GetBuildingCount<IHappinessBuilding>(), 0);
  EXPECT_TRUE(collection.FindBuildings<IHappinessBuilding>().empty());
}

TEST(GridObjectCollectionTest, StatisticsCountEachBuildingAsItsFirstKind) {
  FakeTileProperties tile("tile", {1, 1});
  GridObjectCollection collection;
  EXPECT_EQ(collection.CalculateIslandStats(7), (IslandStats{.happiness = 7}));

  FakeResidential house(tile, {1, 1}, "house", {.people = 3, .housing = 5, .happiness = 100, .jobs = 100});
  FakeCommercial shop(tile, {2, 1}, "shop", {.people = 100, .employees = 2, .jobs = 4});
  FakeHappiness park(tile, {3, 1}, "park", {.people = 100, .happiness = 11});
  FakeEverything mall(tile, {4, 1}, "mall", {.people = 100, .housing = 100, .happiness = 100, .employees = 1, .jobs = 6});
  for (IGridObject* object : std::initializer_list<IGridObject*>{&house, &shop, &park, &mall}) {
    collection.AddGridObject(*object);
  }

  EXPECT_EQ(collection.CalculateIslandStats(7),
            (IslandStats{.population = 3, .housing = 5, .happiness = 18, .employees = 3, .jobs = 10}));
}

}  // namespace
}  // namespace isle
