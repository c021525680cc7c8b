// The scenery of a whole game's home island: drawn from the saved seed, the same on every load, kept
// off the buildable tiles of open blocks, and cleared from a block that the player opens.
#include "src/core/special_buildings/scenery_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "src/buildings/properties/scenery_properties.h"
#include "src/buildings/tiles/scenery.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

// Describes the scenery standing on the home island as a set of texts, so that two loads can be
// compared after the first model is gone. Each test builds a whole Model from the fixture's
// trusted and clock, and releases it when done.
class SceneryManagerTest : public testing::GameFixture {
 protected:
  static Island& Home(Game& game) { return *game.IslandsManager().Islands().GetIsland(IslandId::IslandA); }

  // Every scenery of the island as "baseKey@index", mirrored ones marked, with the tile's buildability.
  struct Item {
    std::string text;
    GridIndex index;
    bool buildable = false;
    // Order and equality in a std::set go by text alone, so two items with the same key, index and
    // mirroring count as one.
    bool operator<(const Item& other) const { return text < other.text; }
  };
  // Walks the tiles of the area and takes one item for each scenery met, however many tiles it
  // covers. The item's index is the scenery's own, which can lie outside the area when only part
  // of the scenery reaches in. Scenery already marked as destroyed is passed over, even if the
  // grid still holds it.
  static std::set<Item> SceneryIn(const Island& island, const GridArea& area) {
    std::set<Item> items;
    std::set<const Scenery*> seen;
    const IsometricGrid& grid = island.IsometricGrid();
    for (const GridIndex& index : area.Indices()) {
      const auto* scenery = dynamic_cast<const Scenery*>(grid.GetGridObject(index));
      if (scenery == nullptr || scenery->IsDestroyed() || !seen.insert(scenery).second) continue;
      const GridIndex at = scenery->Area().Index();
      items.insert({scenery->SceneryProperties().BaseKey() + "@" + at.ToString() + (scenery->IsFlipped() ? "~" : ""),
                    at, grid.IsBuildable(at)});
    }
    return items;
  }
  // Scenery reaching into two blocks is found twice but gives the same text, so the set keeps one.
  static std::set<Item> SceneryOf(Island& island) {
    std::set<Item> items;
    for (ExpansionBlockBase* block : dynamic_cast<ExpansionManagerBase&>(island.ExpansionManager()).AllExpansionBlocks()) {
      for (const Item& item : SceneryIn(island, block->GridArea())) items.insert(item);
    }
    return items;
  }
};

TEST_F(SceneryManagerTest, OneSeedGivesTheSameSceneryOnEveryLoadAndOpenBlocksKeepOnlyTheUnbuildable) {
  std::set<Item> first;
  {
    Model model(trusted, clock);
    Game& game = model.StartGame();
    Island& island = Home(game);
    first = SceneryOf(island);
    // Guards against a nearly bare island, on which the later comparisons would prove little or
    // nothing.
    ASSERT_GT(first.size(), 5u);
    for (const Item& item : first) {
      if (island.ExpansionManager().IsIndexUnlocked(item.index)) {
        EXPECT_FALSE(item.buildable) << item.text;
      }
    }
    // A visitor gets the seed alone, and draws the same scenery from it.
    const StorageDictionary visiting = island.CreateVisitingStorage().GetStorageDict("SceneryManager");
    std::vector<std::string> keys;
    for (const auto& entry : visiting.InternalDictionary()) keys.emplace_back(entry.first);
    EXPECT_EQ(keys, std::vector<std::string>{std::string(SceneryManager::SeedKey)});
    EXPECT_TRUE(visiting.Contains(SceneryManager::SeedKey));
    // Saved before the release, so that the second model reads this seed and does not draw its
    // own.
    model.GetStorageController().Save();
    model.Release();
  }
  Model again(trusted, clock);
  Game& game = again.StartGame();
  // Item has no equality operator, so the texts are compared; they already hold the key, index and
  // mirroring.
  std::set<std::string> texts, againTexts;
  for (const Item& item : first) texts.insert(item.text);
  for (const Item& item : SceneryOf(Home(game))) againTexts.insert(item.text);
  EXPECT_EQ(againTexts, texts);
  again.Release();
}

TEST_F(SceneryManagerTest, OpeningABlockClearsTheSceneryFromItsBuildableTiles) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  Island& island = Home(game);
  auto& blocks = dynamic_cast<ExpansionManagerBase&>(island.ExpansionManager());
  ExpansionBlockBase* offered = nullptr;
  for (ExpansionBlockBase* block : blocks.AllExpansionBlocks()) {
    if (block->IsPlayerUnlockable() && offered == nullptr) offered = block;
  }
  ASSERT_NE(offered, nullptr);
  const std::set<Item> before = SceneryIn(island, offered->GridArea());
  std::size_t onBuildable = 0;
  for (const Item& item : before) onBuildable += item.buildable ? 1 : 0;
  // Without scenery on buildable tiles there would be nothing to clear, and the checks after the
  // purchase would prove nothing.
  ASSERT_GT(onBuildable, 0u);

  // Earns the full price first, so the purchase does not depend on what a new game starts with.
  game.Balance().EarnCurrencies(offered->CashPrice(), CurrenciesEarnedReason::Unknown);
  offered->TryPurchase(offered->CashPrice());
  ASSERT_TRUE(offered->Unlocked());
  const std::set<Item> after = SceneryIn(island, offered->GridArea());
  for (const Item& item : after) EXPECT_FALSE(item.buildable) << item.text;
  // With 8 items before, 5 of them on buildable tiles, at most 3 may remain. It can be fewer,
  // because scenery whose own index is unbuildable also goes when it covers a buildable tile of
  // the block.
  EXPECT_LE(after.size(), before.size() - onBuildable);
  model.Release();
}

}  // namespace
}  // namespace isle
