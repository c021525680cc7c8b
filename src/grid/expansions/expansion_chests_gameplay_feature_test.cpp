/*
 * Checks which currencies the feature reports for an island whose blocks may hold a chest. Each
 * test sets up one island of two neighbouring blocks, wraps it in a collection and asks the
 * feature for its currencies. The expected answer follows from the chest's reward text and from
 * whether the chest still waits.
 */
#include "src/grid/expansions/expansion_chests_gameplay_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/grid/expansions/testing/expansion_world.h"
#include "src/grid/islands_manager/island_collection.h"
#include "src/storage/properties/parsing/properties_file_parser.h"

namespace isle {
namespace {

using testing::Block;
using testing::ExpansionWorld;

TEST(ExpansionChestsGameplayFeatureTest, OffersChestCurrenciesWhileAChestWaits) {
  ExpansionWorld world;
  IslandSetupExpansion chestBlock = Block(1, 0, true);
  chestBlock.ExpansionChestType = ExpansionChestType::Type1;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 8, {Block(0, 0, true), chestBlock}));
  const IslandCollection<Island> islands(std::vector<Island*>{island.get()});
  const ExpansionChestsGameplayFeature feature(islands, world.catalogue.list);
  EXPECT_EQ(feature.GameplayFeatureType(), GameplayFeatureType::ExpansionChests);
  EXPECT_EQ(feature.SupportedCurrencies(), std::vector<CurrencyType>{CurrencyType::Cash});
  // The same feature object is asked again after the reward is taken, so it has to look at the
  // chest on each call instead of keeping its first answer.
  ExpansionWorld::Blocks(*island).GetBlock(1, 0)->Chest()->CollectReward();
  EXPECT_TRUE(feature.SupportedCurrencies().empty());
}

TEST(ExpansionChestsGameplayFeatureTest, NothingToOfferWithoutChestTypes) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 8, {Block(0, 0, true), Block(1, 0)}));
  const IslandCollection<Island> islands(std::vector<Island*>{island.get()});
  const ExpansionChestsGameplayFeature feature(islands, world.catalogue.list);
  EXPECT_TRUE(feature.SupportedCurrencies().empty());
}

TEST(ExpansionChestsGameplayFeatureTest, ListsEachRewardCurrencyInOrderWithRepeats) {
  ExpansionWorld world;
  // The reward text needs three parts, so this test parses its own catalogue and hands that list
  // to the feature.
  auto root = PropertiesFileParser::ParsePropertyFileFormat(
      testing::ExpansionCatalogueText("[Gold,5~10|Cash,100~200|Gold,20~30]"), nullptr);
  const BuildingPropertiesList list(*root, world.catalogue.xpSources, world.catalogue.multipliers);
  IslandSetupExpansion chestBlock = Block(1, 0, true);
  chestBlock.ExpansionChestType = ExpansionChestType::Type1;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 8, {Block(0, 0, true), chestBlock}));
  const IslandCollection<Island> islands(std::vector<Island*>{island.get()});
  const ExpansionChestsGameplayFeature feature(islands, list);
  // One entry per reward part, in text order. Sorting the list or dropping duplicates would fail
  // here.
  EXPECT_EQ(feature.SupportedCurrencies(),
            (std::vector<CurrencyType>{CurrencyType::Gold, CurrencyType::Cash, CurrencyType::Gold}));
}

}  // namespace
}  // namespace isle
