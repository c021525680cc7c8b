#include "src/grid/island/grid_update_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/grid/island/i_building.h"
#include "src/grid/island/i_grid_object_neighbour.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/fake_building.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

using testing::FakeGridObject;
using testing::FakeTileProperties;

// Every call lands in one journal, so the order across objects shows.
using Journal = std::vector<std::string>;

class Road : public FakeGridObject, public IGridObjectNeighbourEffector, public IGridObjectNeighbourObserver {
 public:
  Road(const IGridTileProperties& properties, GridIndex anchor, std::string id, Journal& journal)
      : FakeGridObject(properties, anchor, std::move(id)), _journal(journal) {}
  void UpdateWithNeighbours() override { _journal.push_back("neighbours " + UniqueIdentifier()); }

 private:
  Journal& _journal;
};

// Observes but affects no one.
class Lamp : public FakeGridObject, public IGridObjectNeighbourObserver {
 public:
  Lamp(const IGridTileProperties& properties, GridIndex anchor, std::string id, Journal& journal)
      : FakeGridObject(properties, anchor, std::move(id)), _journal(journal) {}
  void UpdateWithNeighbours() override { _journal.push_back("neighbours " + UniqueIdentifier()); }

 private:
  Journal& _journal;
};

class House : public testing::FakeBuilding,
              public IGridObjectNeighbourEffector,
              public IGridObjectNeighbourObserver {
 public:
  House(const IGridTileProperties& properties, GridIndex anchor, std::string id, Journal& journal)
      : FakeBuilding(properties, anchor, std::move(id)), _journal(journal) {}
  void UpdateBoostPercentage() override { _journal.push_back("boost " + UniqueIdentifier()); }
  void UpdateWithNeighbours() override { _journal.push_back("neighbours " + UniqueIdentifier()); }

 private:
  Journal& _journal;
};

class GridUpdateHandlerTest : public ::testing::Test {
 protected:
  template <typename T>
  T& Place(GridIndex anchor, const std::string& id, bool enqueue = true) {
    auto object = std::make_unique<T>(tile, anchor, id, journal);
    T& placed = *object;
    objects.push_back(std::move(object));
    grid.AddGridObject(placed);
    if (enqueue) handler.EnqueueAddedGridObject(placed);
    return placed;
  }

  FakeTileProperties tile{"tile", {1, 1}};
  IsometricGrid grid{testing::UniformSetup(60, 4)};
  GridUpdateHandler handler{grid};
  Journal journal;
  std::vector<std::unique_ptr<IGridObject>> objects;
};

TEST_F(GridUpdateHandlerTest, ARoadBetweenTwoRoadsUpdatesEachOfTheThreeOnce) {
  Place<Road>({1, 1}, "left", false);
  Place<Road>({3, 1}, "right", false);
  Place<Road>({2, 1}, "middle");

  // The neighbours come in the order of the ring walk around the middle piece.
  EXPECT_EQ(journal, (Journal{"neighbours middle", "neighbours right", "neighbours left"}));
}

TEST_F(GridUpdateHandlerTest, ABatchUpdatesEveryObserverOnceWhenTheScopeEnds) {
  {
    auto scope = handler.BatchBuild();
    for (int u = 0; u < 50; ++u) Place<Road>({u, 1}, "r" + std::to_string(u));
    EXPECT_TRUE(journal.empty());
  }
  ASSERT_EQ(journal.size(), 50u);
  for (int u = 0; u < 50; ++u) EXPECT_EQ(journal[static_cast<std::size_t>(u)], "neighbours r" + std::to_string(u));
  EXPECT_FALSE(handler.IsPaused());
}

TEST_F(GridUpdateHandlerTest, BoostUpdatesOfABatchFollowAllNeighbourUpdates) {
  {
    auto scope = handler.BatchBuild();
    Place<House>({1, 1}, "house");
    Place<Road>({2, 1}, "road");
  }
  EXPECT_EQ(journal, (Journal{"neighbours house", "neighbours road", "boost house"}));
}

TEST_F(GridUpdateHandlerTest, RemovingAnEffectorUpdatesTheObserversBesideItAndSkipsTilesOffTheGrid) {
  Place<Road>({0, 0}, "corner-neighbour", false);
  Road& corner = Place<Road>({0, 1}, "corner", false);
  journal.clear();

  grid.RemoveGridObject(corner);
  handler.EnqueueRemovedGridObject(corner);

  EXPECT_EQ(journal, (Journal{"neighbours corner-neighbour"}));
}

TEST_F(GridUpdateHandlerTest, AnObserverThatIsNoEffectorIsUpdatedAloneWhenAdded) {
  Place<Road>({1, 1}, "road", false);
  Place<Lamp>({2, 1}, "lamp");
  EXPECT_EQ(journal, (Journal{"neighbours lamp"}));
}

TEST_F(GridUpdateHandlerTest, AMoveUpdatesTheNeighboursOfBothAreasButNotTheMovedObject) {
  Place<Road>({1, 1}, "old-neighbour", false);
  Place<Road>({9, 1}, "new-neighbour", false);
  Road& moving = Place<Road>({2, 1}, "moving", false);
  const GridArea from = moving.Area();
  moving.MoveTo({8, 1});

  handler.EnqueueMovedGridObject(moving, from, moving.Area());

  EXPECT_EQ(journal, (Journal{"neighbours old-neighbour", "neighbours new-neighbour"}));
}

TEST_F(GridUpdateHandlerTest, AnObjectRemovedDuringABatchIsNotUpdatedWhenItEnds) {
  auto scope = handler.BatchBuild();
  House& house = Place<House>({1, 1}, "house");
  grid.RemoveGridObject(house);
  handler.EnqueueRemovedGridObject(house);
  std::erase_if(objects, [&](const auto& object) { return object.get() == &house; });
  scope.Dispose();

  EXPECT_TRUE(journal.empty());
}

TEST_F(GridUpdateHandlerTest, TheFirstScopeToEndResumesTheHandler) {
  auto outer = handler.BatchBuild();
  {
    auto inner = handler.BatchBuild();
    Place<Road>({1, 1}, "road");
  }
  EXPECT_EQ(journal, (Journal{"neighbours road"}));
  EXPECT_FALSE(handler.IsPaused());
}

}  // namespace
}  // namespace isle
