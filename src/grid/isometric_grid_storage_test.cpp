/*
 * Checks the two dictionary forms of a grid: the save form from Serialize and the form shown to
 * visitors from CreateVisitingStorage. Objects are placed on a grid, the grid is written out, and
 * the entries are compared by key, order and content. For loading, Rebuilder plays the part of the
 * island: it turns each entry back into an object and offers it to a second grid. The grid then
 * decides whether to take it, so broken entries show up as logged refusals and not as exceptions
 * from the rebuild. The grid keeps plain pointers, so the placed objects must live as long as it
 * is queried.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/fake_grid_object.h"
#include "src/grid/testing/setup_builder.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using testing::FakeGridObject;
using testing::FakeTileProperties;
using testing::FakeVisitingGridObject;

// Keeps the order in which the dictionary is iterated, so comparing the result with a list checks
// the order of the entries as well as their names.
std::vector<std::string> KeysOf(const StorageDictionary& storage) {
  std::vector<std::string> keys;
  for (const auto& entry : storage.InternalDictionary()) keys.emplace_back(entry.first);
  return keys;
}

// What the island does with a saved grid: every entry names its tile's properties and anchor, and
// the rebuilt object is offered to the grid, which checks it.
class Rebuilder {
 public:
  explicit Rebuilder(const std::vector<const FakeTileProperties*>& catalogue) {
    // Only pointers are kept, so the properties must outlive the rebuilder. A second entry with
    // the same base key would replace the first.
    for (const FakeTileProperties* properties : catalogue) _catalogue[properties->BaseKey()] = properties;
  }

  // Entries whose base key is not in the catalogue are skipped without a log. Others go to
  // AddGridObject even with a bad anchor, because bounds, overlap and duplicate identifiers are
  // the grid's checks to make.
  void Rebuild(StorageDictionary saved, IsometricGrid& grid) {
    for (const auto& entry : saved.InternalDictionary()) {
      StorageDictionary tile = saved.GetStorageDict(entry.first);
      const auto found = _catalogue.find(tile.Get<std::string>(std::string(IsometricGrid::BaseKeyKey), ""));
      if (found == _catalogue.end()) continue;
      const GridIndex anchor = GetGridIndex(tile, IsometricGrid::GridTileIndexKey);
      // An entry without its own identifier takes its dictionary key, the anchor's text in a real
      // save, as the identifier.
      const std::string uid =
          tile.GetStorageDict(IsometricGrid::GridTileKey).Get<std::string>("UniqueIdentifier", entry.first.String());
      auto object = std::make_unique<FakeGridObject>(*found->second, anchor, uid);
      object->Flip(tile.Get<bool>(std::string(IsometricGrid::MirroredKey), false));
      grid.AddGridObject(*object);
      // Moving the unique_ptr leaves the object at its address, so the pointer the grid took in
      // the line above stays valid. Refused objects are kept too.
      objects.push_back(std::move(object));
    }
  }

  std::vector<std::unique_ptr<FakeGridObject>> objects;

 private:
  static GridIndex GetGridIndex(StorageDictionary& storage, std::string_view key) {
    // A missing index becomes GridIndex::Invalid, which the grid refuses as out of bounds. An
    // index that is present but malformed throws from the GridIndex constructor instead.
    std::optional<StorageDictionary> child = storage.TryGetStorageDict(key);
    return child ? GridIndex(*child) : GridIndex::Invalid;
  }

  std::map<std::string, const FakeTileProperties*> _catalogue;
};

TEST(IsometricGridStorageTest, OneEntryPerObjectUnderItsAnchor) {
  IsometricGrid grid(testing::UniformSetup(20, 10));
  FakeTileProperties house("house", {2, 2});
  FakeGridObject building(house, {12, 7}, "b1");
  building.Flip(true);
  grid.AddGridObject(building);

  StorageDictionary saved = grid.Serialize();
  ASSERT_EQ(KeysOf(saved), std::vector<std::string>{"(12,7)"});
  StorageDictionary entry = saved.GetStorageDict("(12,7)");
  // The order is part of the check: the fields are expected in just this sequence, not sorted by
  // name.
  EXPECT_EQ(KeysOf(entry), (std::vector<std::string>{"Index", "Mirrored", "PrefabName", "GridTile"}));
  EXPECT_EQ(GridIndex(entry.GetStorageDict("Index")), GridIndex(12, 7));
  EXPECT_TRUE(entry.Get<bool>("Mirrored", false));
  EXPECT_EQ(entry.Get<std::string>("PrefabName", ""), "house");
  EXPECT_EQ(entry.GetStorageDict("GridTile").Get<std::string>("UniqueIdentifier", ""), "b1");
}

TEST(IsometricGridStorageTest, TilesTheIslandPlacesItselfAreLeftOut) {
  struct Case {
    GridObjectKind kind;
    bool saved;
  };
  // Each kind gets a fresh grid with one object on free ground, so a count of 0 can only mean that
  // Serialize left the object out, not that the add was refused.
  for (const Case& c : std::vector<Case>{{GridObjectKind::Scenery, false},
                                         {GridObjectKind::ExpansionSign, false},
                                         {GridObjectKind::PortalBuilding, false},
                                         {GridObjectKind::CurrenciesTraderBuilding, false},
                                         {GridObjectKind::ExpansionChest, true},
                                         {GridObjectKind::Other, true}}) {
    IsometricGrid grid(testing::UniformSetup(10, 10));
    FakeTileProperties tile("tile", {1, 1});
    FakeGridObject object(tile, {3, 3}, "x", c.kind);
    grid.AddGridObject(object);
    EXPECT_EQ(grid.Serialize().InternalDictionary().Count(), c.saved ? 1u : 0u) << static_cast<int>(c.kind);
  }
}

TEST(IsometricGridStorageTest, ASavedGridReadsBackWithTheSameObjectsAtTheSamePlaces) {
  FakeTileProperties house("house", {2, 2});
  FakeTileProperties road("road", {1, 1});
  FakeTileProperties tree("tree", {1, 1});
  IsometricGrid grid(testing::UniformSetup(16, 16));
  std::vector<std::unique_ptr<FakeGridObject>> placed;
  // The object is flipped before it is added and is owned by the vector, which may grow freely
  // since only the pointers move.
  const auto place = [&](const FakeTileProperties& properties, GridIndex anchor, std::string uid, bool flipped,
                         GridObjectKind kind = GridObjectKind::Other) {
    placed.push_back(std::make_unique<FakeGridObject>(properties, anchor, std::move(uid), kind));
    placed.back()->Flip(flipped);
    grid.AddGridObject(*placed.back());
  };
  // The anchor is the corner with the greatest u and v, so a 2x2 house at (3,3) covers 2..3 on
  // both axes and the road at (4,3) touches it without overlap. The house at (15,15) fills the
  // last tiles of the 16x16 grid and the road at (0,0) the first, so both edges are covered.
  place(house, {3, 3}, "h1", false);
  place(road, {4, 3}, "r1", false);
  place(house, {15, 15}, "h2", true);
  place(road, {0, 0}, "r2", true);
  place(tree, {8, 8}, "t1", false, GridObjectKind::Scenery);

  // Through the save file's text form, as a save and a load would go.
  StorageDictionary loaded = StringToDict(DictToString(grid.Serialize()));
  IsometricGrid again(testing::UniformSetup(16, 16));
  Rebuilder rebuilder({&house, &road, &tree});
  rebuilder.Rebuild(loaded, again);

  // Five objects were placed and the scenery was not saved, which leaves four.
  ASSERT_EQ(again.GridObjectCount(), 4u);
  for (const auto& original : placed) {
    if (original->Kind() == GridObjectKind::Scenery) continue;
    const IGridObject* copy = again.GetGridObject(original->UniqueIdentifier());
    ASSERT_NE(copy, nullptr) << original->UniqueIdentifier();
    EXPECT_EQ(copy->Area(), original->Area());
    EXPECT_EQ(copy->IsFlipped(), original->IsFlipped());
    EXPECT_EQ(copy->Properties().BaseKey(), original->Properties().BaseKey());
    for (const GridIndex index : original->Area().Indices()) EXPECT_EQ(again.GetGridObject(index), copy);
  }
  EXPECT_EQ(again.GetGridObject(8, 8), nullptr);
  // Equal key lists show that the order of addition survives the text form and the rebuild.
  EXPECT_EQ(KeysOf(again.Serialize()), KeysOf(grid.Serialize()));
}

TEST(IsometricGridStorageTest, BadSavedIndicesAreRefusedBeforeUse) {
  FakeTileProperties house("house", {2, 2});
  StorageDictionary saved;
  const auto entry = [&](const std::string& key, std::optional<GridIndex> index, const std::string& uid) {
    StorageDictionary tile;
    // Without an index the child dictionary is left out altogether, which leads the rebuilder to
    // GridIndex::Invalid.
    if (index) tile.Set(IsometricGrid::GridTileIndexKey, *index);
    tile.Set(IsometricGrid::BaseKeyKey, "house");
    StorageDictionary own;
    own.Set("UniqueIdentifier", uid);
    tile.Set(IsometricGrid::GridTileKey, own);
    saved.Set(key, tile);
  };
  // This entry has to come first: it covers 4..5 on both axes, and the entries "overlapping" and
  // "taken" are refused only because it is already placed.
  entry("good", GridIndex(5, 5), "good");
  entry("negative", GridIndex(-3, 2), "negative");
  entry("edge", GridIndex(0, 0), "edge");  // reaches u and v -1
  entry("beyond", GridIndex(10, 4), "beyond");
  // The extreme values of a 32-bit integer, where finding the far corner of a 2x2 area would
  // overflow in plain 32-bit arithmetic. The minimum is written as a subtraction because the
  // literal 2147483648 does not fit an int.
  entry("far", GridIndex(2147483647, -2147483647 - 1), "far");
  entry("missing", std::nullopt, "missing");
  // Covers 5..6 on both axes and so shares the tile (5,5) with the good house.
  entry("overlapping", GridIndex(6, 6), "overlapping");
  // Covers 8..9, which is free ground, so the repeated identifier is the only ground for refusal.
  entry("taken", GridIndex(9, 9), "good");

  IsometricGrid grid(testing::UniformSetup(10, 10));
  Rebuilder rebuilder({&house});
  LogCapture log;
  rebuilder.Rebuild(saved, grid);

  EXPECT_EQ(grid.GridObjectCount(), 1u);
  EXPECT_NE(grid.GetGridObject("good"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Area ((-3,2);(2x2)) is out of bounds."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Area ((2147483647,-2147483648);(2x2)) is out of bounds."));
  // This is the entry without an index: Invalid reads as (-1,-1).
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Area ((-1,-1);(2x2)) is out of bounds."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Area ((6,6);(2x2)) overlaps with existing object"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is already on the grid."));
}

TEST(IsometricGridStorageTest, AnIndexOfAnotherKindIsABrokenContract) {
  StorageDictionary index;
  // Text where a number belongs is an error to the caller and is not replaced by a default.
  index.Set("U", "twelve");
  EXPECT_THROW(GridIndex{index}, StorageDictionaryError);
}

TEST(IsometricGridStorageTest, VisitingFormHoldsTheConvertibleObjects) {
  IsometricGrid grid(testing::UniformSetup(20, 20));
  FakeTileProperties house("house", {2, 2});
  FakeTileProperties tile("tile", {1, 1});
  FakeTileProperties quiet("quiet", {1, 1});
  FakeVisitingGridObject building(house, {12, 7}, "b1");
  building.Flip(true);
  grid.AddGridObject(building);
  std::vector<std::unique_ptr<FakeGridObject>> silent;
  std::int32_t u = 0;
  // These kinds are left out of the visiting form without a log. The chest is the one to watch,
  // since Serialize does save it. Each object gets its own tile along row 0, clear of the house at
  // 11..12 by 6..7.
  for (GridObjectKind kind : {GridObjectKind::Scenery, GridObjectKind::PortalBuilding, GridObjectKind::ExpansionSign,
                              GridObjectKind::ExpansionChest, GridObjectKind::CurrenciesTraderBuilding}) {
    silent.push_back(std::make_unique<FakeGridObject>(quiet, GridIndex(u, 0), "s" + std::to_string(u), kind));
    ++u;
    grid.AddGridObject(*silent.back());
  }
  // Of no special kind and not convertible, so this is the object whose omission must be logged.
  FakeGridObject plain(tile, {0, 5}, "plain");
  grid.AddGridObject(plain);

  LogCapture log;
  VisitingStorageDictionary visiting = grid.CreateVisitingStorage();
  ASSERT_EQ(KeysOf(visiting), std::vector<std::string>{"(12,7)"});
  StorageDictionary entry = visiting.GetStorageDict("(12,7)");
  EXPECT_EQ(KeysOf(entry), (std::vector<std::string>{"Index", "Mirrored", "PrefabName", "GridTile"}));
  EXPECT_EQ(GridIndex(entry.GetStorageDict("Index")), GridIndex(12, 7));
  EXPECT_TRUE(entry.Get<bool>("Mirrored", false));
  EXPECT_EQ(entry.Get<std::string>("PrefabName", ""), "house");
  // The nested dictionary holds what the object itself supplies for visitors.
  EXPECT_EQ(entry.GetStorageDict("GridTile").Get<std::int32_t>("level", 0), 3);

  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Could not create Visiting Storage for 'tile' (tilePrefab) of type FakeGridObject."));
  // The message names the base key, so one search for 'quiet' covers the five silent objects.
  EXPECT_FALSE(log.Contains(LogLevel::Error, "'quiet'"));
}

}  // namespace
}  // namespace isle
