/*
 * Checks the life of a grid tile through a recording subclass: identity and save keys, joining and
 * leaving islands, destroying, flipping and moving, and last the removal delay of scenery. Each
 * test builds its own fixture with two regular islands and makes tiles that the test itself owns,
 * since AddToIsland only registers them. The recorded hook calls show the order of events, while
 * the islands' grids show whether tile and cells agree.
 */
#include "src/buildings/tiles/grid_tile.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/testing/test_islands.h"
#include "src/buildings/tiles/scenery.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using testing::TestBaseIsland;
using testing::TestIsland;

// A tile of a regular island that records its hooks.
class RecordingTile final : public GridTile<Island> {
 public:
  // Passing false for canAddToGrid makes a tile that registers with an island but takes no cells.
  RecordingTile(StorageDictionary storage, const GridTileInstanceData<IGridTileProperties>& data,
                bool canAddToGrid = true)
      : GridTile(std::move(storage), data), _canAddToGrid(canAddToGrid) {}

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::None; }
  using GridTile::IsActive;

  std::vector<std::string> calls;

 protected:
  bool CanAddToGrid() const override { return _canAddToGrid; }
  // Both sides are written by island name, so one string shows where the tile came from and where
  // it went.
  void OnIslandChanged(const std::optional<Registration>& previous, const std::optional<Registration>& next) override {
    calls.push_back("IslandChanged " + Name(previous) + " -> " + Name(next));
  }
  void OnMoved(const GridArea& from, const GridArea& to) override {
    calls.push_back("Moved " + from.ToString() + " -> " + to.ToString());
  }
  void OnDestroyed() override { calls.push_back("Destroyed"); }

 private:
  static std::string Name(const std::optional<Registration>& registration) {
    return registration ? isle::ToString(registration->IslandId()) : "none";
  }
  bool _canAddToGrid;
};

// Declared first in each test, so the islands outlive the tiles made after it. The root is parsed
// before house reads its section.
struct Fixture {
  Fixture()
      : root(PropertiesFileParser::ParsePropertyFileFormat(
            "house.blocksX = 2\nhouse.blocksY = 2\nhouse.surface = Grass\n",
            nullptr)),
        house(root->GetPropertyDictionary("house")),
        island(testing::UniformSetup(8, 8, 'G', IslandId::IslandB)),
        otherIsland(testing::UniformSetup(8, 8, 'G', IslandId::IslandC)) {}

  // The index is the corner with the highest coordinates: a 2 × 2 tile at (3, 3) covers (2, 2) to
  // (3, 3).
  std::unique_ptr<RecordingTile> Tile(StorageDictionary storage = StorageDictionary(), GridIndex index = {3, 3},
                                      bool canAddToGrid = true) {
    return std::make_unique<RecordingTile>(
        std::move(storage), GridTileInstanceData<IGridTileProperties>(house, index, GameContext::Default), canAddToGrid);
  }

  std::unique_ptr<PropertyDictionary> root;
  RoadProperties house;  // any definition does
  TestIsland island;
  TestIsland otherIsland;
};

TEST(GridTile, ANewTileGetsAFreshIdentity) {
  Fixture f;
  auto first = f.Tile();
  auto second = f.Tile();
  // Lower-case hex digits in groups of 8, 4, 4, 4 and 12, which with four hyphens make 36
  // characters.
  EXPECT_TRUE(std::regex_match(first->UniqueIdentifier(),
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
      << first->UniqueIdentifier();
  EXPECT_NE(first->UniqueIdentifier(), second->UniqueIdentifier());
  EXPECT_FALSE(first->IsFlipped());
  EXPECT_EQ(first->Area(), GridArea(GridIndex(3, 3), GridSize(2, 2)));
  EXPECT_EQ(first->ToString(), "house");
  // The new identity reaches the save.
  EXPECT_EQ(first->Serialize().Get<std::string>("UniqueIdentifier", ""), first->UniqueIdentifier());
}

TEST(GridTile, ARestoredTileKeepsItsKeysAndItsBranch) {
  Fixture f;
  StorageDictionary storage;
  storage.Set("UniqueIdentifier", std::string("a-b-c"));
  storage.Set("Mirrored", true);
  storage.Set("level", 4);  // a derived class's key
  auto tile = f.Tile(storage);
  EXPECT_EQ(tile->UniqueIdentifier(), "a-b-c");
  EXPECT_TRUE(tile->IsFlipped());

  // Flipped away from the stored value, so the checks below fail unless Serialize writes the flag
  // anew.
  tile->Flip(false);
  const StorageDictionary written = tile->Serialize();
  EXPECT_EQ(written.Get<std::string>("UniqueIdentifier", ""), "a-b-c");
  EXPECT_FALSE(written.Get<bool>("Mirrored", true));
  EXPECT_EQ(written.Get<std::int32_t>("level", 0), 4);
  // The same branch, not a copy: the save tree that holds it sees the change.
  EXPECT_FALSE(storage.Get<bool>("Mirrored", true));
}

TEST(GridTile, JoiningLeavingAndChangingIslands) {
  Fixture f;
  auto tile = f.Tile();
  EXPECT_EQ(tile->IslandId(), IslandId::None);
  EXPECT_FALSE(tile->IsActive());

  tile->AddToIsland(&f.island);
  EXPECT_EQ(tile->IslandId(), IslandId::IslandB);
  EXPECT_TRUE(tile->IsActive());
  // The tile holds no active flag of its own; it asks its island on each call.
  f.island.active = false;
  EXPECT_FALSE(tile->IsActive());
  // The far corner from the anchor (3, 3), which shows that the whole area was entered in the
  // grid.
  EXPECT_EQ(f.island.IsometricGrid().GetGridObject(GridIndex(2, 2)), tile.get());

  // Going straight to another island leaves the old grid without destroying the tile, so no
  // "Destroyed" appears between the two changes below.
  tile->AddToIsland(&f.otherIsland);
  EXPECT_FALSE(f.island.IsometricGrid().ContainsGridObject(*tile));
  EXPECT_TRUE(f.otherIsland.IsometricGrid().ContainsGridObject(*tile));

  // A null island means removal: the tile leaves the grid, forgets its island and is destroyed.
  tile->AddToIsland(nullptr);
  EXPECT_FALSE(f.otherIsland.IsometricGrid().ContainsGridObject(*tile));
  EXPECT_EQ(tile->IslandId(), IslandId::None);
  EXPECT_EQ(tile->calls, (std::vector<std::string>{"IslandChanged none -> IslandB", "IslandChanged IslandB -> IslandC",
                                                   "IslandChanged IslandC -> none", "Destroyed"}));

  auto unregistered = f.Tile();
  LogCapture log;
  // With no island before or after, the hook and the destruction still run, and no grid is
  // touched.
  unregistered->AddToIsland(nullptr);
  EXPECT_EQ(unregistered->calls, (std::vector<std::string>{"IslandChanged none -> none", "Destroyed"}));
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST(GridTile, AnIslandOfAnotherKindIsRefused) {
  Fixture f;
  // Not an Island, so the cast inside AddToIsland gives null and the error is logged.
  TestBaseIsland eventLike(testing::UniformSetup(8, 8));
  auto tile = f.Tile();
  LogCapture log;
  tile->AddToIsland(&eventLike);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Grid tile 'house' cannot stand on island IslandB"));
  EXPECT_EQ(tile->IslandId(), IslandId::None);
  EXPECT_EQ(eventLike.IsometricGrid().GridObjectCount(), 0u);
  // The refusal returns before the registration changes, so not even the island hook runs.
  EXPECT_TRUE(tile->calls.empty());
}

TEST(GridTile, ATileOffTheGridIsRegisteredAndDestroyedWithoutTouchingIt) {
  Fixture f;
  auto tile = f.Tile(StorageDictionary(), {3, 3}, false);
  LogCapture log;
  tile->AddToIsland(&f.island);
  EXPECT_EQ(tile->IslandId(), IslandId::IslandB);
  EXPECT_EQ(f.island.IsometricGrid().GridObjectCount(), 0u);
  // Destroy asks the grid whether it holds the tile before removing it; for this tile it does not,
  // so no error is logged.
  tile->Destroy();
  EXPECT_EQ(tile->calls.back(), "Destroyed");
  EXPECT_EQ(tile->IslandId(), IslandId::IslandB);  // the registration stays
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST(GridTile, DestroyLeavesTheGrid) {
  Fixture f;
  auto tile = f.Tile();
  tile->AddToIsland(&f.island);
  tile->Destroy();
  EXPECT_EQ(f.island.IsometricGrid().GridObjectCount(), 0u);
  // Unlike joining a null island, destroying keeps the registration, so the tile can still name
  // its island.
  EXPECT_EQ(tile->IslandId(), IslandId::IslandB);
}

TEST(GridTile, FlipRaisesOnlyOnChange) {
  Fixture f;
  auto tile = f.Tile();
  int flips = 0;
  tile->FlippedEvent.Add([&](IGridObject&) { ++flips; });
  tile->Flip(true);
  // The same value again returns early, so the count stays at 1.
  tile->Flip(true);
  EXPECT_EQ(flips, 1);
  tile->Flip(false);
  EXPECT_EQ(flips, 2);
  // Mirroring leaves the anchor and the size as they were.
  EXPECT_EQ(tile->Area(), GridArea(GridIndex(3, 3), GridSize(2, 2)));
}

TEST(GridTile, MovesAndRefusedMoves) {
  Fixture f;
  auto tile = f.Tile();
  // Covers (5, 5) to (6, 6), clear of the first tile until the refused move.
  auto other = f.Tile(StorageDictionary(), {6, 6});
  tile->AddToIsland(&f.island);
  other->AddToIsland(&f.island);
  std::vector<std::string> moves;
  tile->MovedEvent.Add(
      [&](IGridObject&, GridArea from, GridArea to) { moves.push_back(from.ToString() + " -> " + to.ToString()); });

  tile->MoveTo({3, 3});  // to where it stands: still a move
  // The new area, (3, 2) to (4, 3), overlaps the old one at u = 3, so the tile's own cells must
  // not block it. The cells at u = 2 are freed.
  tile->MoveTo({4, 3});
  EXPECT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0], GridArea(3, 3, 2, 2).ToString() + " -> " + GridArea(3, 3, 2, 2).ToString());
  EXPECT_EQ(f.island.IsometricGrid().GetGridObject(GridIndex(4, 3)), tile.get());
  EXPECT_EQ(f.island.IsometricGrid().GetGridObject(GridIndex(2, 2)), nullptr);

  // The grid refuses an occupied target before anything moves: tile and grid still agree, and the
  // tile's own hook never saw the refused place.
  EXPECT_THROW(tile->MoveTo({6, 5}), std::invalid_argument);
  // The refused area would be (5, 4) to (6, 5), which meets the other tile at v = 5.
  EXPECT_EQ(tile->Area(), GridArea(GridIndex(4, 3), GridSize(2, 2)));
  EXPECT_EQ(f.island.IsometricGrid().GetGridObject(GridIndex(4, 3)), tile.get());
  EXPECT_EQ(moves.size(), 2u);
  // The last hook call is still the accepted move, so there was no move to the refused place and
  // back.
  EXPECT_EQ(tile->calls.back(), "Moved " + GridArea(3, 3, 2, 2).ToString() + " -> " + GridArea(4, 3, 2, 2).ToString());
}

TEST(Scenery, RemovalDelay) {
  auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "oak.type = scenery\noak.blocksX = 1\noak.blocksY = 1\noak.surface = Grass\noak.weight = 2\n", nullptr);
  const SceneryProperties oak(root->GetPropertyDictionary("oak"));
  TestIsland island(testing::UniformSetup(4, 4));
  // Both passes use the same cell on one island, so the second relies on the first having left the
  // grid.
  for (const float delay : {0.0F, 0.5F}) {
    Scenery scenery(StorageDictionary(), GridTileInstanceData<SceneryProperties>(oak, {1, 1}, GameContext::Default));
    // Before Destroy is called the delay reads zero, whatever value is passed later.
    EXPECT_EQ(scenery.RemoveDelay(), 0.0F);
    EXPECT_EQ(scenery.BuildingViewFlags(), BuildingViewFlags::CanHide);
    EXPECT_EQ(scenery.Kind(), GridObjectKind::Scenery);
    scenery.AddToIsland(&island);
    scenery.Destroy(delay);
    EXPECT_EQ(scenery.RemoveDelay(), delay);
    // The cells are free at once even with a delay of 0.5; the delay is only reported through
    // RemoveDelay.
    EXPECT_EQ(island.IsometricGrid().GridObjectCount(), 0u);
  }
}

}  // namespace
}  // namespace isle
