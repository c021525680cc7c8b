/*
 * Checks reading a visited town through the full payload path. Small builders compose tiles,
 * houses and islands, FakeIslands feeds them to the real CreateVisitingStorage, and Payload
 * compresses the result as it would be sent. One test reads a good town back value by value; the
 * other damages the payload in a different way per case and expects a refusal with a reason.
 */
#include "src/backend/visiting/visiting_game.h"

#include <gtest/gtest.h>

#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/visiting/visiting_data_version.h"
#include "src/storage/migration/migrator.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {
namespace {

// fill must be set before use, since CreateVisitingStorage calls it without a check.
struct FakeIslands : IVisitingConvertable {
  std::function<void(VisitingStorageDictionary&)> fill;
  VisitingStorageDictionary CreateVisitingStorage() const override {
    VisitingStorageDictionary storage;
    fill(storage);
    return storage;
  }
};

// The index is passed apart from the key the caller files the tile under, so a test can make the
// two disagree. The entry's own Mirrored is false while House sets true in the grid, which shows
// which of them is read.
StorageDictionary Tile(std::int32_t u, std::int32_t v, const std::string& prefab, StorageDictionary grid) {
  StorageDictionary tile;
  StorageDictionary index;
  index.Set("U", u);
  index.Set("V", v);
  tile.Set("Index", index);
  tile.Set("Mirrored", false);
  tile.Set("PrefabName", prefab);
  tile.Set("GridTile", grid);
  return tile;
}

// Leaves out level and AccessoryIndex on purpose of the defaults test, which expects 0 and -1 for
// them.
StorageDictionary House(std::int32_t people, std::int32_t boost) {
  StorageDictionary grid;
  grid.Set("Mirrored", true);
  grid.Set("UniqueIdentifier", std::string("3f1c"));
  grid.Set("HasRoad", true);
  grid.Set("BoostedPercentage", boost);
  grid.Set("people", people);
  grid.Set("maxPeople", 12);
  return grid;
}

// Population is the one statistic that varies; the others are fixed, so their totals depend just
// on the number of islands.
StorageDictionary Island(std::int32_t population, StorageDictionary grid) {
  StorageDictionary island;
  island.Set("IsometricGrid", grid);
  StorageDictionary state;
  state.Set("Happiness", 40);
  state.Set("Population", population);
  state.Set("Housing", 50);
  state.Set("Employees", 5);
  state.Set("Jobs", 9);
  island.Set("IslandState", state);
  StorageDictionary expansions;
  StorageDictionary block;
  block.Set("Unlocked", true);
  expansions.Set("(1,2)", block);
  island.Set("Expansions", expansions);
  StorageDictionary scenery;
  scenery.Set("Seed", 77);
  island.Set("SceneryManager", scenery);
  return island;
}

// A town of two islands, written as the owner's game writes it and sent in its compressed text form.
std::string Payload(const std::function<void(VisitingStorageDictionary&)>& change = {}) {
  FakeIslands islands;
  // Capturing by reference is fine because fill runs inside this function, when
  // CreateVisitingStorage is called below.
  islands.fill = [&](VisitingStorageDictionary& storage) {
    StorageDictionary grid;
    grid.Set("(3,4)", Tile(3, 4, "House_1", House(10, 150)));
    StorageDictionary bare;
    bare.Set("(0,0)", Tile(0, 0, "Shop_1", StorageDictionary()));
    storage.Set("IslandA", Island(30, grid));
    storage.Set("IslandC", Island(12, bare));
    // Runs last, so a case can add an island or replace one of the two above.
    if (change) change(storage);
  };
  return VardelStringCompression::CompressToBase64(DictToString(VisitingGame::CreateVisitingStorage(islands)));
}

const VisitingGame::KnownPrefab kKnown = [](std::string_view name) { return name == "House_1" || name == "Shop_1"; };

TEST(VisitingGameTest, ATownReadsBackWithItsStoredStatisticsAndDefaults) {
  std::string reason;
  std::optional<VisitingGame> game = VisitingGame::CreateFromVisitingDataPayload(Payload(), kKnown, &reason);
  ASSERT_TRUE(game) << reason;
  ASSERT_EQ(game->Islands().size(), 2u);
  // A known id that the payload lacks gives null, not a refusal.
  EXPECT_EQ(game->FindIsland("IslandB"), nullptr);  // locked islands are not sent
  const VisitingIslandData* first = game->FindIsland("IslandA");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ScenerySeed, 77);
  ASSERT_EQ(first->Expansions.size(), 1u);
  EXPECT_EQ(first->Expansions[0].X, 1);
  EXPECT_EQ(first->Expansions[0].Y, 2);
  EXPECT_TRUE(first->Expansions[0].Unlocked);
  ASSERT_EQ(first->Tiles.size(), 1u);
  const VisitingTile& house = first->Tiles[0];
  EXPECT_EQ(house.U, 3);
  EXPECT_EQ(house.V, 4);
  EXPECT_TRUE(house.Mirrored);
  EXPECT_TRUE(house.HasRoad);
  EXPECT_EQ(house.People, 10);
  EXPECT_EQ(house.Housing, 12);
  EXPECT_EQ(house.BoostedPercentage, 150);
  EXPECT_EQ(house.ClampedBoostPercentage(), 100);
  EXPECT_EQ(house.Level, 0);
  EXPECT_EQ(house.AccessoryIndex, -1);
  // Sums of the stored island states, not of the tiles.
  EXPECT_EQ(game->Stats().Population, 42);
  // Each island stores 40 for happiness and 9 for jobs, hence 80 and 18. Population is 30 + 12 =
  // 42, although the one house holds just 10 people.
  EXPECT_EQ(game->Stats().Happiness, 80);
  EXPECT_EQ(game->Stats().Jobs, 18);
}

TEST(VisitingGameTest, AHostileSnapshotIsRefusedWhole) {
  // One byte above the text limit. A run of a single letter compresses to a tiny payload, so it
  // passes the size check on the payload and is stopped while inflating.
  const std::string bomb = VardelStringCompression::CompressToBase64(std::string(VisitingGame::MaxTextBytes + 1, 'A'));
  auto deep = [] {
    StorageDictionary nested;
    // Wraps an empty map 40 times, well past the depth limit of 12.
    for (int i = 0; i < 40; ++i) {
      StorageDictionary outer;
      outer.Set("x", nested);
      nested = outer;
    }
    return nested;
  };
  struct Case {
    const char* what;
    std::string payload;
  };
  // The oversized payload has 4 extra characters, not 1, so its length stays a multiple of 4 as
  // Base64 needs and the size is what is wrong with it.
  const std::vector<Case> cases = {
      {"not Base64", "%%%"},
      {"not GZip", VardelStringCompression::ToBase64(std::string_view("plain"))},
      {"too large before inflating", std::string(VisitingGame::MaxPayloadBytes + 4, 'A')},
      {"inflates beyond a town", bomb},
      {"an unknown island", Payload([](auto& s) { s.Set("IslandZ", Island(1, StorageDictionary())); })},
      {"an island that is no map", Payload([](auto& s) { s.Set("IslandB", 5); })},
      {"a tile key out of range",
       Payload([](auto& s) {
         StorageDictionary grid;
         // Key and index agree here, so the range is the sole problem: 5000 is above 1023.
         grid.Set("(5000,1)", Tile(5000, 1, "House_1", House(1, 0)));
         s.Set("IslandB", Island(1, grid));
       })},
      {"a tile whose index is not its key",
       Payload([](auto& s) {
         StorageDictionary grid;
         // Both indices are in range, which leaves their disagreement as the reason.
         grid.Set("(2,2)", Tile(9, 9, "House_1", House(1, 0)));
         s.Set("IslandB", Island(1, grid));
       })},
      {"a negative count",
       Payload([](auto& s) {
         StorageDictionary grid;
         // -3 goes into "people", whose lowest accepted value is 0.
         grid.Set("(2,2)", Tile(2, 2, "House_1", House(-3, 0)));
         s.Set("IslandB", Island(1, grid));
       })},
      {"a count of the wrong kind",
       Payload([](auto& s) {
         StorageDictionary grid;
         StorageDictionary house = House(1, 0);
         house.Set("people", std::string("ten"));
         grid.Set("(2,2)", Tile(2, 2, "House_1", house));
         s.Set("IslandB", Island(1, grid));
       })},
      {"an unknown building",
       Payload([](auto& s) {
         StorageDictionary grid;
         grid.Set("(2,2)", Tile(2, 2, "Castle_9", House(1, 0)));
         s.Set("IslandB", Island(1, grid));
       })},
      {"nesting too deep",
       Payload([&](auto& s) {
         StorageDictionary grid;
         StorageDictionary house = House(1, 0);
         // ReadTile takes road layers without looking inside, so this depth has to be caught
         // earlier, by the parser's limits.
         house.Set("RoadLayers", deep());
         grid.Set("(2,2)", Tile(2, 2, "House_1", house));
         s.Set("IslandB", Island(1, grid));
       })},
      {"statistics beyond their sum",
       Payload([](auto& s) {
         // IslandA already has a population of 30, so adding the int32 maximum takes the sum past
         // its range. Each value alone is valid.
         s.Set("IslandB", Island(std::numeric_limits<std::int32_t>::max(), StorageDictionary()));
       })},
      {"a newer data version", Payload([](auto& s) { s.Set("unused", 0); })},
  };
  for (const Case& c : cases) {
    std::string payload = c.payload;
    // The change callback gets the islands' storage, not the root that holds the version. This
    // case therefore unpacks the finished payload, raises the version and packs it again.
    if (std::string_view(c.what) == "a newer data version") {
      std::string text;
      ASSERT_TRUE(TryDecompressSaveData(payload, text));
      StorageMapPtr root = StringToMap(text);
      // The dictionary wraps the same map as root, so the new version is in what MapToString
      // writes next.
      StorageDictionary(root).Set(Migrator::MigrationVersionKey, VisitingDataVersion::Current() + 1);
      payload = VardelStringCompression::CompressToBase64(MapToString(*root));
    }
    std::string reason;
    EXPECT_FALSE(VisitingGame::CreateFromVisitingDataPayload(payload, kKnown, &reason)) << c.what;
    // A refusal must also explain itself, so an empty reason fails the case.
    EXPECT_FALSE(reason.empty()) << c.what;
  }
}

}  // namespace
}  // namespace isle
