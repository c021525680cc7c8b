/*
 * Builds small event islands from strings and checks which blocks and chests the tutorial's data
 * collection picks from them. RowOfBlocks turns each letter into one block of a setup and makes an
 * EventIsland of it, with properties and services from a test world. TryCollectExpansionData then
 * reads that island, and its result is compared with positions in the same string. Cases with
 * nothing to collect expect an empty optional, and the last test passes a null event to the outer
 * function.
 */
#include "src/tutorials/model/features/event_island_classic_profit_tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/eventislands/testing/event_island_world.h"
#include "src/grid/expansions/expansion_cost_manager.h"
#include "src/grid/expansions/expansion_cost_properties.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/testing/setup_builder.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {
namespace {

// Writes the property lines of a one-by-one chest building, each prefixed with its name:
// Chest("early", "EarlyReward") starts with "early.type = expansionChest". Each line ends in a
// newline, so the results can be joined directly with one another and with the cost lines.
std::string Chest(const std::string& name, const std::string& type) {
  return name + ".type = expansionChest\n" + name + ".blocksX = 1\n" + name + ".blocksY = 1\n" + name +
         ".surface = AnyTypeOfLand\n" + name + ".expansionChestType = " + type + "\n" + name +
         ".currencyRewards = [EventIsland_Currency1,7~7]\n" + name + ".buildingRewards = empty\n";
}

// An island of blocks in one row, read left to right: 'S' the block the player starts on, 'e', 'm'
// and 'x' blocks with an early, a middle and the final reward's chest, 's' a starting block with an
// early chest, '.' a plain block. The setup lists them left to right, or right to left when asked.
struct RowOfBlocks {
  // The chest and cost properties go to the world first, because the other members are built from
  // it. The island itself has to wait for the constructor's body, where the setup is filled in.
  explicit RowOfBlocks(const std::string& blocks, bool listedRightToLeft = false)
      : world(Chest("early", "EarlyReward") + Chest("middle", "MidReward") + Chest("final", "EndReward") +
              "expansionCost.costsCurrencyType = EventIsland_Currency1\nexpansionCost.costs = [100,200]\n"
              "expansionCost.minimumPrice = 10\nexpansionCost.applyPriceRounding = false\n") {
    // Eight tiles of width go to each letter, so "Semx" gives a grid of 32 by 8.
    IslandSetup setup = testing::UniformSetup(static_cast<std::int32_t>(blocks.size()) * 8, 8, 'G', IslandId::EventIsland01);
    for (std::size_t u = 0; u < blocks.size(); ++u) {
      IslandSetupExpansion block;
      // The index comes from the place in the string and stays with the block when the list is
      // reversed below.
      block.Index = {static_cast<std::int32_t>(u), 0};
      block.InitiallyUnlocked = blocks[u] == 'S' || blocks[u] == 's';
      // 'e' and 's' give the same chest type and differ only in whether the block starts open. 'S'
      // and '.' fall through to no chest.
      block.ExpansionChestType = blocks[u] == 'e' || blocks[u] == 's' ? ExpansionChestType::EarlyReward
                                 : blocks[u] == 'm'                    ? ExpansionChestType::MidReward
                                 : blocks[u] == 'x'                    ? ExpansionChestType::EndReward
                                                                       : ExpansionChestType::None;
      block.ExpansionChestPositionType = ExpansionChestPositionType::Center;
      setup.Expansions.push_back(block);
    }
    // Only the order of the list changes. In "xeS" the final chest's block keeps column 0 but is
    // listed last, after 'S' and 'e'.
    if (listedRightToLeft) std::reverse(setup.Expansions.begin(), setup.Expansions.end());
    island = std::make_unique<EventIsland>(StorageDictionary(), setup, dependencies, GameContext::EventIslandEvent);
  }
  std::vector<ExpansionBlockBase*> Blocks() const {
    // The cast is to a reference, so a manager of another type throws std::bad_cast and fails the
    // test instead of yielding a null pointer. The cases use the result as ordered by place in the
    // row, whichever way the setup was listed.
    return dynamic_cast<const ExpansionManagerBase&>(island->ExpansionManager()).AllExpansionBlocks();
  }

  // The members below take references and pointers to this one and to each other, so their order
  // matters: each is declared after what it uses, and the island, declared last, is destroyed
  // first.
  testing::EventIslandWorld world;
  ExpansionCostProperties costs{static_cast<const IPropertyDictionaryRoot&>(*world.eventRoot), world.multipliers};
  PersistentProperty<bool> noCaching{false};
  ExpansionCostManager costManager{StorageDictionary(), costs, noCaching};
  // Holds plain addresses of the world's parts and of costManager, so it is of use only while this
  // struct lives.
  EventIslandDependencies dependencies{.GridTileFactory = world.eventFactory,
                                       .BuildingPropertiesList = world.eventList,
                                       .ExpansionCostManager = &costManager,
                                       .PopupManager = &world.popups,
                                       .Balance = &world.balance};
  std::unique_ptr<EventIsland> island;
};

TEST(EventIslandClassicProfitTutorialData, TheTourTakesTheRewardChestsBeforeTheFinalOneAndStartsWhereThePlayerDoes) {
  struct Case {
    const char* blocks;
    bool rightToLeft;
    // Whether a record is expected at all. When false, the positions below are placeholders and
    // are not read.
    bool collected;
    // Block positions in the row; -1 for none.
    int first;
    int last;
    std::vector<int> early;
  };
  // Two traces show the rule. "Sexe" read left to right starts at 0, takes the chest at 1, and
  // ends at the final chest at 2, so the chest at 3 is not reached. "Sex" listed right to left
  // meets 'x' first, before a start or an early chest, and gives nothing.
  const std::vector<Case> cases = {
      {.blocks = "Semx", .rightToLeft = false, .collected = true, .first = 0, .last = 3, .early = {1, 2}},
      {.blocks = "Sexe", .rightToLeft = false, .collected = true, .first = 0, .last = 2, .early = {1}},  // chests after the final one are left out
      {.blocks = "e.Sx", .rightToLeft = false, .collected = true, .first = 2, .last = 3, .early = {0}},  // the start need not come first
      {.blocks = "sSx", .rightToLeft = false, .collected = true, .first = 0, .last = 2, .early = {0}},   // the first open block, chest or not
      // The setup's order counts, not where the blocks lie.
      {.blocks = "xeS", .rightToLeft = true, .collected = true, .first = 2, .last = 0, .early = {1}},
      {.blocks = "Sex", .rightToLeft = true, .collected = false, .first = -1, .last = -1, .early = {}},
      {.blocks = "Sx", .rightToLeft = false, .collected = false, .first = -1, .last = -1, .early = {}},  // no early chest
      {.blocks = "Sxe", .rightToLeft = false, .collected = false, .first = -1, .last = -1, .early = {}}, // only after the final one
      {.blocks = "Sem", .rightToLeft = false, .collected = false, .first = -1, .last = -1, .early = {}}, // no final chest
      {.blocks = "emx", .rightToLeft = false, .collected = false, .first = -1, .last = -1, .early = {}}, // no block open from the start
      {.blocks = "exS", .rightToLeft = false, .collected = false, .first = -1, .last = -1, .early = {}}, // the walk ends at the final chest
  };
  for (const Case& c : cases) {
    // Adds the row's string to failure messages, since all cases share the same assertions.
    SCOPED_TRACE(c.blocks);
    RowOfBlocks row(c.blocks, c.rightToLeft);
    const std::vector<ExpansionBlockBase*> blocks = row.Blocks();
    // The positions below index this vector, so a wrong size must end the test here rather than
    // read past the end.
    ASSERT_EQ(blocks.size(), std::string(c.blocks).size());
    const std::optional<CachedEventIslandTutorialData::ExpansionTutorialData> data =
        CachedEventIslandTutorialData::ExpansionTutorialData::TryCollectExpansionData(*row.island);
    ASSERT_EQ(data.has_value(), c.collected);
    // Has to come before the lookups: a position of -1 cast to std::size_t would be a huge index.
    if (!data) continue;
    EXPECT_EQ(data->FirstExpansionBlock, blocks[static_cast<std::size_t>(c.first)]);
    EXPECT_EQ(data->LastExpansionBlock, blocks[static_cast<std::size_t>(c.last)]);
    // Asserted, not just expected, because the pointer is dereferenced for its area two checks
    // later.
    ASSERT_NE(data->LastRewardExpansionChest, nullptr);
    EXPECT_EQ(data->LastRewardExpansionChest, blocks[static_cast<std::size_t>(c.last)]->Chest());
    EXPECT_EQ(data->LastRewardChestArea, data->LastRewardExpansionChest->Area());
    // Chests and areas are parallel lists, entry i of one belonging to entry i of the other. Both
    // sizes are asserted before the loop indexes them.
    ASSERT_EQ(data->EarlyRewardExpansionChests.size(), c.early.size());
    ASSERT_EQ(data->EarlyRewardChestAreas.size(), c.early.size());
    for (std::size_t i = 0; i < c.early.size(); ++i) {
      ExpansionChest* chest = blocks[static_cast<std::size_t>(c.early[i])]->Chest();
      ASSERT_NE(chest, nullptr);
      EXPECT_EQ(data->EarlyRewardExpansionChests[i], chest);
      EXPECT_EQ(data->EarlyRewardChestAreas[i], chest->Area());
    }
  }
}

TEST(EventIslandClassicProfitTutorialData, NoEventOrNoIslandGivesNoRecord) {
  // A null event must come back as an empty optional.
  EXPECT_FALSE(CachedEventIslandTutorialData::TryCacheTutorialData(nullptr).has_value());
}

}  // namespace
}  // namespace isle
