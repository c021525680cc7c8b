/*
 * Drives expansion blocks, their buy signs and their chests through whole islands built by a test
 * world, and checks what the player, the wallet and the save see of them. The first tests cover
 * the bare index arithmetic and tile orderings. Later ones build an island from a small list of
 * blocks, fetch its manager, then buy, press, collect or reload. Each test makes its own world, so
 * balances, cost counters and queued popups start fresh. The world has to outlive its islands, and
 * popups are read back from its recording queue, newest sequence last.
 */
#include "src/grid/expansions/expansion_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/grid/expansions/buy_expansion_popup_request.h"
#include "src/grid/expansions/expansion_utilities.h"
#include "src/grid/expansions/testing/expansion_world.h"
#include "src/grid/island/island_setup.h"

namespace isle {
namespace {

using testing::Block;
using testing::ExpansionWorld;

// Keeps the order of AllExpansionBlocks, so comparing the result checks both which blocks exist
// and how they are ordered.
std::vector<ExpansionIndex> Indices(const ExpansionManagerBase& manager) {
  std::vector<ExpansionIndex> indices;
  for (const ExpansionBlockBase* block : manager.AllExpansionBlocks()) indices.push_back(block->ExpansionIndex());
  return indices;
}

// A block's area is anchored at its highest tile: index (2,1) covers u 16 to 23 and v 8 to 15, so
// the anchor is (2 × 8 + 7, 1 × 8 + 7) = (23,15). NE and SW step along v, SE and NW along u, and
// NE_SE combines two steps into a diagonal.
TEST(ExpansionIndexTest, AreaNeighboursAndText) {
  const ExpansionIndex index{2, 1};
  const GridArea area = index.ToGridArea(GridSize(8, 8));
  EXPECT_EQ(area.Index(), GridIndex(23, 15));
  EXPECT_EQ(area.Size(), GridSize(8, 8));
  EXPECT_EQ(index.GetNeighbour(Direction::NE), (ExpansionIndex{2, 0}));
  EXPECT_EQ(index.GetNeighbour(Direction::SW), (ExpansionIndex{2, 2}));
  EXPECT_EQ(index.GetNeighbour(Direction::SE), (ExpansionIndex{3, 1}));
  EXPECT_EQ(index.GetNeighbour(Direction::NW), (ExpansionIndex{1, 1}));
  EXPECT_EQ(index.GetNeighbour(Direction::NE_SE), (ExpansionIndex{3, 0}));
  EXPECT_EQ(index.ToString(), "(2,1)");
  // |2 - 0| + |1 - 4| = 5.
  EXPECT_EQ(index.GetManhattanDistance({0, 4}), 5);
  EXPECT_EQ(IExpansionManager::ToExpansionIndex(GridIndex(17, 9)), (ExpansionIndex{2, 1}));
  // Division truncates toward zero, so -3 / 8 is 0 and a tile just outside the grid still maps to
  // block 0.
  EXPECT_EQ(IExpansionManager::ToExpansionIndex(GridIndex(-3, 4)), (ExpansionIndex{0, 0}));
}

// The mean index is divided in whole numbers before it is scaled to tiles. For (0,0) and (1,0) the
// u sum 1 / 2 gives 0, hence 0 × 8 + 4 = 4, while the lone (5,5) gives 5 × 8 + 4 = 44. The third
// case lists the single block first, so a larger group found later must replace it.
TEST(ExpansionUtilitiesTest, LargestOpenGroupCentre) {
  EXPECT_EQ(ExpansionUtilities::TryGetLargestUnlockedExpansionGroupCenter({{0, 0}, {1, 0}, {5, 5}}),
            GridPoint(4, 4));
  EXPECT_EQ(ExpansionUtilities::TryGetLargestUnlockedExpansionGroupCenter({{5, 5}}), GridPoint(44, 44));
  EXPECT_EQ(ExpansionUtilities::TryGetLargestUnlockedExpansionGroupCenter({{5, 5}, {0, 0}, {0, 1}, {1, 1}}),
            GridPoint(4, 4));
  EXPECT_FALSE(ExpansionUtilities::TryGetLargestUnlockedExpansionGroupCenter(std::vector<ExpansionIndex>{}));
}

TEST(ExpansionUtilitiesTest, CandidatesTowardTheCentreOrTheHint) {
  // The bounding box runs from (8,0) to (15,7), which puts the centre at (11,3). Tiles (12,3) and
  // (11,4) are both at squared distance 1, and (12,3) wins because it comes first in the list.
  const std::vector<GridIndex> tiles{{8, 0}, {12, 3}, {15, 7}, {11, 4}};
  EXPECT_EQ(ExpansionUtilities::SortByDistanceToCentre(tiles).front(), GridIndex(12, 3));
  IslandSetupExpansion hinted = Block(1, 0);
  hinted.ExpansionChestPositionType = ExpansionChestPositionType::Hint;
  // The hint counts back from the anchor (15,7): (0,0) aims at the anchor itself, and (7,7) below
  // aims at (8,0), the opposite corner.
  hinted.ExpansionChestHintIndex = {0, 0};
  EXPECT_EQ(ExpansionUtilities::GetExpansionChestIndexCandidates(GridIndex(15, 7), tiles, hinted).front(),
            GridIndex(15, 7));
  hinted.ExpansionChestHintIndex = {7, 7};
  EXPECT_EQ(ExpansionUtilities::GetExpansionChestIndexCandidates(GridIndex(15, 7), tiles, hinted).front(),
            GridIndex(8, 0));
}

// The setup lists its blocks out of order on a 4 × 3 grid of cells, so the sorted result can only
// come from the cells they are stored in.
TEST(ExpansionManagerTest, BlocksStandInTheirCellsColumnByColumn) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(32, 24, {Block(3, 2), Block(0, 0, true), Block(1, 0)}));
  ExpansionManagerBase& manager = ExpansionWorld::Blocks(*island);
  EXPECT_EQ(Indices(manager), (std::vector<ExpansionIndex>{{0, 0}, {1, 0}, {3, 2}}));
  // Null has two causes here: (2,1) is a cell inside the grid without a block, while (-1,0) and
  // (4,0) lie outside its four columns.
  EXPECT_EQ(manager.GetBlock(2, 1), nullptr);
  EXPECT_EQ(manager.GetBlock(-1, 0), nullptr);
  EXPECT_EQ(manager.GetBlock(4, 0), nullptr);
  EXPECT_EQ(manager.GetBlockAt(GridIndex(25, 17)), manager.GetBlock(3, 2));
  EXPECT_TRUE(island->IsIndexUnlocked(GridIndex(7, 7)));
  EXPECT_FALSE(island->IsIndexUnlocked(GridIndex(8, 0)));
  // Areas count down from their anchor. The first covers tiles 0 to 7 on both axes, all in the
  // open block. The second covers u 7 to 8, and its u 8 column falls in the locked block (1,0), so
  // one locked tile is enough to refuse the area.
  EXPECT_TRUE(IsAreaUnlocked(manager, GridArea(GridIndex(7, 7), GridSize(8, 8))));
  EXPECT_FALSE(IsAreaUnlocked(manager, GridArea(GridIndex(8, 7), GridSize(2, 2))));
}

// Only (1,0) is checked as on offer: it shares an edge with the open block, while (2,0) is two
// steps away and gets neither an offer nor a sign.
TEST(ExpansionManagerTest, NewGameOpensTheFirstBlockAndOffersItsNeighbour) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(24, 16, {Block(0, 0, true), Block(1, 0), Block(2, 0), Block(1, 1)}));
  ExpansionManagerBase& manager = ExpansionWorld::Blocks(*island);
  ExpansionBlockBase& first = *manager.GetBlock(0, 0);
  ExpansionBlockBase& second = *manager.GetBlock(1, 0);
  EXPECT_TRUE(first.Unlocked());
  EXPECT_TRUE(second.IsPlayerUnlockable());
  ASSERT_NE(second.BuySign(), nullptr);
  EXPECT_TRUE(second.GridArea().IsWithinBounds(second.BuySign()->Area()));
  EXPECT_EQ(second.BuySign()->ExpansionBlock(), &second);
  EXPECT_FALSE(manager.GetBlock(2, 0)->IsPlayerUnlockable());
  EXPECT_EQ(manager.GetBlock(2, 0)->BuySign(), nullptr);
  EXPECT_TRUE(manager.HasExpansionsLeft());
  // The free opening lowered the gold counter and left the cash schedule.
  EXPECT_EQ(world.costs->GoldCostCounter(), -1);
  EXPECT_EQ(world.costs->PurchasedExpansionCostCounter(), 0);
  // One open block is 8 × 8 = 64 tiles, and 64 of the 256 tiles in four blocks is the quarter
  // expected below.
  EXPECT_EQ(manager.NumberOfUnlockedElements(), 64);
  EXPECT_FLOAT_EQ(manager.PercentageOfUnlockedElements(), 0.25f);
  EXPECT_EQ(manager.NumberOfBoughtExpansions(), 0);
  EXPECT_EQ(manager.NumberOfExpansionsWithBuildableTiles(), 3);
  EXPECT_EQ(manager.GetLockedExpansionCount(), 3);
}

// Opening (0,0) must open (1,0), which in turn must open (2,0), all while the island is being
// made. Block (3,0) is not automatic, so the chain ends there and leaves it as an offer.
TEST(ExpansionManagerTest, AutomaticBlocksOpenInAChain) {
  ExpansionWorld world;
  IslandSetupExpansion second = Block(1, 0);
  second.AutomaticallyUnlocked = true;
  IslandSetupExpansion third = Block(2, 0);
  third.AutomaticallyUnlocked = true;
  auto island = world.MakeIsland(ExpansionWorld::Setup(32, 8, {Block(0, 0, true), second, third, Block(3, 0)}));
  ExpansionManagerBase& manager = ExpansionWorld::Blocks(*island);
  EXPECT_TRUE(manager.GetBlock(2, 0)->Unlocked());
  EXPECT_TRUE(manager.GetBlock(3, 0)->IsPlayerUnlockable());
  // One step down for each of the three free openings.
  EXPECT_EQ(world.costs->GoldCostCounter(), -3);
}

// Two ways of being closed to the player: one block that nothing opens, and one that only a portal
// opens. The chest type on the first shows that such a block gets no chest either.
TEST(ExpansionManagerTest, BlocksNotUnlockableByTheirSetupNeverChange) {
  ExpansionWorld world;
  IslandSetupExpansion closed = Block(1, 0);
  closed.Unlockable = false;
  closed.ExpansionChestType = ExpansionChestType::Type1;
  IslandSetupExpansion portal = Block(0, 1);
  portal.Unlockable = false;
  portal.PortalUnlockable = true;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 16, {Block(0, 0, true), closed, portal}));
  ExpansionManagerBase& manager = ExpansionWorld::Blocks(*island);
  ExpansionBlockBase& blocked = *manager.GetBlock(1, 0);
  EXPECT_FALSE(blocked.IsPlayerUnlockable());
  EXPECT_EQ(blocked.BuySign(), nullptr);
  EXPECT_EQ(blocked.Chest(), nullptr);
  // A zero price opens a block that is on offer, so using it here shows that the refusal comes
  // from the setup and not from the wallet.
  blocked.TryPurchase(Currency(CurrencyType::Cash, 0));
  EXPECT_FALSE(blocked.Unlocked());
  EXPECT_FALSE(blocked.TryPortalUnlock());
  // The portal block is still locked at this point, but it does not count, since only blocks on
  // offer to the player do.
  EXPECT_FALSE(manager.HasExpansionsLeft());
  EXPECT_TRUE(manager.GetBlock(0, 1)->TryPortalUnlock());
  EXPECT_TRUE(manager.GetBlock(0, 1)->Unlocked());
}

TEST(ExpansionManagerTest, BuyingABlockPaysMovesTheOfferAndRaisesTheEvent) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(24, 8, {Block(0, 0, true), Block(1, 0), Block(2, 0)}));
  ExpansionManagerBase& manager = ExpansionWorld::Blocks(*island);
  ExpansionBlockBase& block = *manager.GetBlock(1, 0);
  // Pressing the block itself, not its sign, queues the buy dialog, and the request must refer to
  // this very block.
  ASSERT_TRUE(block.OnPressed());
  const auto& shown = world.popups.QueuedSequences();
  ASSERT_FALSE(shown.empty());
  auto* request = dynamic_cast<BuyExpansionPopupRequest*>(shown.back().front().get());
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(&request->ExpansionBlock(), &block);

  const Currency price = block.CashPrice();
  EXPECT_EQ(price, Currency(CurrencyType::Cash, 1000));
  world.balance.EarnCurrencies(Currency(CurrencyType::Cash, 5000), CurrenciesEarnedReason::Unknown);
  std::vector<std::pair<ExpansionIndex, Currency>> opened;
  // Recording every call, and not just a flag, lets the comparison below catch a second event, a
  // wrong block or a wrong price.
  manager.ExpansionUnlockedEvent.Add(
      [&](IExpansionBlock& which, const Currency& spent) { opened.emplace_back(which.Index(), spent); });
  // Kept from before the purchase because BuySign turns null afterwards. The check below reads the
  // sign through this pointer, so it relies on a destroyed sign staying in memory for the time
  // being.
  ExpansionSign* sign = block.BuySign();
  block.TryPurchase(price);
  EXPECT_TRUE(block.Unlocked());
  EXPECT_EQ(world.balance.GetCurrency(CurrencyType::Cash).Value(), 4000);
  EXPECT_EQ(opened, (std::vector<std::pair<ExpansionIndex, Currency>>{{{1, 0}, price}}));
  EXPECT_EQ(block.BuySign(), nullptr);
  EXPECT_TRUE(sign->IsDestroyed());
  // Opening (1,0) gives (2,0) its first open neighbour, which moves the offer on by one block.
  EXPECT_TRUE(manager.GetBlock(2, 0)->IsPlayerUnlockable());
  EXPECT_EQ(world.costs->PurchasedExpansionCostCounter(), 1);
  EXPECT_EQ(manager.NumberOfBoughtExpansions(), 1);
  // An open block is not bought twice.
  block.TryPurchase(price);
  EXPECT_EQ(world.balance.GetCurrency(CurrencyType::Cash).Value(), 4000);
}

// The wallet holds nothing, so a price of 1000 cannot be met. The offer and its sign must survive
// the refusal, or the player could not try again.
TEST(ExpansionManagerTest, ARefusedPaymentLeavesTheBlockLocked) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 8, {Block(0, 0, true), Block(1, 0)}));
  ExpansionBlockBase& block = *ExpansionWorld::Blocks(*island).GetBlock(1, 0);
  block.TryPurchase(Currency(CurrencyType::Cash, 1000));
  EXPECT_FALSE(block.Unlocked());
  EXPECT_TRUE(block.IsPlayerUnlockable());
  EXPECT_NE(block.BuySign(), nullptr);
  // A price of zero opens it without the wallet.
  block.TryPurchase(Currency(CurrencyType::Cash, 0));
  EXPECT_TRUE(block.Unlocked());
}

// Two asks for the missing cash wait for one block; the player buys cash and both retries come back.
TEST(ExpansionManagerTest, TwoPendingRetriesForOneBlockChargeItOnce) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 8, {Block(0, 0, true), Block(1, 0)}));
  ExpansionBlockBase& block = *ExpansionWorld::Blocks(*island).GetBlock(1, 0);
  const Currency price(CurrencyType::Cash, 1000);
  std::vector<std::shared_ptr<NotEnoughCurrencyPopupRequest>> retries;
  // Each refused purchase queues its own request as the newest sequence. Holding the shared
  // pointers keeps both retry callbacks available until the cash arrives.
  for (int ask = 0; ask < 2; ++ask) {
    block.TryPurchase(price);
    auto request = std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(world.popups.QueuedSequences().back().front());
    ASSERT_NE(request, nullptr);
    retries.push_back(std::move(request));
  }
  world.balance.EarnCurrencies(Currency(CurrencyType::Cash, 5000), CurrenciesEarnedReason::Unknown);
  // The first retry pays 1000 and opens the block. The second finds it open and must do nothing:
  // the balance ends at 4000, where a double charge would leave 3000.
  for (const auto& retry : retries) retry->PurchasedExtraCallback()();
  EXPECT_TRUE(block.Unlocked());
  EXPECT_EQ(world.balance.GetCurrency(CurrencyType::Cash).Value(), 4000);
  EXPECT_EQ(world.costs->PurchasedExpansionCostCounter(), 1);
}

TEST(ExpansionManagerTest, BlocksSaveAndReadBack) {
  ExpansionWorld world;
  const IslandSetup setup = ExpansionWorld::Setup(24, 8, {Block(0, 0, true), Block(1, 0), Block(2, 0)});
  // Declared outside the inner scope so that it outlasts the first island, which is gone before
  // the second one is built from the save.
  StorageDictionary saved;
  {
    auto island = world.MakeIsland(setup);
    ExpansionBlockBase& block = *ExpansionWorld::Blocks(*island).GetBlock(1, 0);
    EXPECT_EQ(block.CashPrice().Value(), 1000);
    // An invalid currency opens the block without payment, so no cash has to be earned first.
    block.TryPurchase(Currency::Invalid);
    saved = island->Serialize();
    }
  const StorageDictionary expansions = *saved.TryGetStorageDict("Expansions");
  const StorageDictionary second = *expansions.TryGetStorageDict("(1,0)");
  EXPECT_TRUE(second.Get<bool>("Unlocked", false));
  // The fallback is the opposite of the expected value, so a missing key fails the check instead
  // of passing by default. The other flags read here follow the same pattern.
  EXPECT_FALSE(second.Get<bool>("PlacedChest", true));
  EXPECT_FALSE(second.Contains("ChestIndex"));
  EXPECT_EQ(Currency(*second.TryGetStorageDict("CashPrice")), Currency(CurrencyType::Cash, 1000));
  EXPECT_FALSE(expansions.TryGetStorageDict("(2,0)")->Get<bool>("Unlocked", true));

  auto loaded = world.MakeIsland(setup, saved);
  ExpansionManagerBase& manager = ExpansionWorld::Blocks(*loaded);
  EXPECT_TRUE(manager.GetBlock(1, 0)->Unlocked());
  EXPECT_TRUE(manager.GetBlock(2, 0)->IsPlayerUnlockable());
  // A fresh sign, since the grid does not keep signs.
  EXPECT_NE(manager.GetBlock(2, 0)->BuySign(), nullptr);
}

// Block (1,0) open with a 2 × 2 chest aimed at (10,4).
struct ChestFixture {
  // With open false the block starts locked but borders the open (0,0), so it is on offer and
  // still carries its chest.
  explicit ChestFixture(bool open) {
    IslandSetupExpansion chestBlock = Block(1, 0, open);
    chestBlock.ExpansionChestType = ExpansionChestType::Type1;
    chestBlock.ExpansionChestPositionType = ExpansionChestPositionType::Hint;
    // Counted back from the block's anchor: (15,7) - (5,3) = (10,4).
    chestBlock.ExpansionChestHintIndex = {5, 3};
    setup = ExpansionWorld::Setup(16, 8, {Block(0, 0, true), chestBlock});
    island = world.MakeIsland(setup);
  }
  ExpansionBlockBase& block() { return *ExpansionWorld::Blocks(*island).GetBlock(1, 0); }

  // Members are destroyed in reverse order, so the island goes before the setup and the world it
  // was made from. Keep the world first.
  ExpansionWorld world;
  IslandSetup setup;
  std::unique_ptr<Island> island;
};

// The chest is 2 × 2, so half its size is 1 and the candidate (10,4) becomes the anchor (11,5).
// The chest then covers (10,4) to (11,5), with the candidate as its lowest tile. The same anchor
// is what the block saves.
TEST(ExpansionChestTest, ChestAnchorsAtTheCandidatePlusHalfItsSize) {
  ChestFixture fixture(true);
  ExpansionChest* chest = fixture.block().Chest();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->Area(), GridArea(GridIndex(11, 5), GridSize(2, 2)));
  EXPECT_EQ(chest->ExpansionBlock(), &fixture.block());
  EXPECT_TRUE(fixture.block().GetExpansionChestStatus().IsCollectable);
  const StorageDictionary saved = fixture.block().Serialize();
  EXPECT_EQ(GetGridIndex(saved, "ChestIndex"), GridIndex(11, 5));
  EXPECT_TRUE(saved.Get<bool>("PlacedChest", false));
}

// Both steps are called twice: a second press must not raise the opened event again, and a second
// collection must not pay again.
TEST(ExpansionChestTest, CollectingPaysOnceAndClearsTheChestIndex) {
  ChestFixture fixture(true);
  ExpansionChest& chest = *fixture.block().Chest();
  std::int32_t opened = 0;
  std::int32_t collected = 0;
  chest.OpenedEvent.Add([&] { ++opened; });
  chest.CollectedEvent.Add([&](const Reward&, const engine::Decimal&, ExpansionChestType) { ++collected; });
  chest.OnPressed();
  chest.OnPressed();
  EXPECT_EQ(opened, 1);
  // Taken just before collecting, so the check measures the reward alone, whatever the wallet
  // held.
  const std::int64_t before = fixture.world.balance.GetCurrency(CurrencyType::Cash).Value();
  chest.EarnRewardWithPopup();
  chest.EarnRewardWithPopup();
  EXPECT_EQ(fixture.world.balance.GetCurrency(CurrencyType::Cash).Value(), before + 10);
  EXPECT_EQ(collected, 1);
  EXPECT_TRUE(chest.IsDestroyed());
  EXPECT_EQ(fixture.block().Chest(), nullptr);
  // The two keys part ways here: ChestIndex goes with the chest, while PlacedChest stays and
  // records that the block has had one.
  const StorageDictionary saved = fixture.block().Serialize();
  EXPECT_FALSE(saved.Contains("ChestIndex"));
  EXPECT_TRUE(saved.Get<bool>("PlacedChest", false));
  // A collected chest is never replaced.
  EXPECT_FALSE(fixture.block().GetExpansionChestStatus().IsCollectable);
}

TEST(ExpansionChestTest, SavedChestIsFoundAgainWithItsDrawnReward) {
  ChestFixture fixture(true);
  ExpansionChest& chest = *fixture.block().Chest();
  // Marks the chest as shown, a state that has to come back from the save.
  chest.Shown();
  const StorageDictionary saved = fixture.island->Serialize();
  // From here the chest reference dangles and fixture.block() has no island to read, so everything
  // below goes through the loaded one.
  fixture.island.reset();

  auto loaded = fixture.world.MakeIsland(fixture.setup, saved);
  ExpansionBlockBase& block = *ExpansionWorld::Blocks(*loaded).GetBlock(1, 0);
  ExpansionChest* found = block.Chest();
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Area().Index(), GridIndex(11, 5));
  EXPECT_TRUE(found->HasBeenShown());
  // Placed once: a loaded block does not add a second chest.
  std::int32_t chests = 0;
  // The chest could come back twice, once from the saved grid and once from the block's setup, so
  // the grid's objects are counted.
  for (const IGridObject* object : loaded->GridObjectCollection().GridObjects()) {
    if (object->Kind() == GridObjectKind::ExpansionChest) ++chests;
  }
  EXPECT_EQ(chests, 1);
  // Takes the reward straight from the chest, without a popup, and must still clear the block's
  // saved chest index.
  const Reward reward = found->CollectReward();
  EXPECT_EQ(reward.Currencies().GetCurrency(CurrencyType::Cash).Value(), 10);
  EXPECT_FALSE(block.Serialize().Contains("ChestIndex"));
}

// A building cannot simply be added to the wallet, so collecting only queues a dialog. The chest
// must stay until the dialog's callback runs, or closing the dialog early would lose the reward.
TEST(ExpansionChestTest, ABuildingRewardWaitsForTheReceiveRewardDialog) {
  testing::ExpansionWorldOf<testing::BuildingRewardCatalogue> world;
  IslandSetupExpansion chestBlock = Block(1, 0, true);
  chestBlock.ExpansionChestType = ExpansionChestType::Type1;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 8, {Block(0, 0, true), chestBlock}));
  ExpansionBlockBase& block = *ExpansionWorld::Blocks(*island).GetBlock(1, 0);
  ExpansionChest& chest = *block.Chest();
  chest.OnPressed();
  chest.EarnRewardWithPopup();
  // The recording popup manager shows and closes the dialog without collecting: the chest stays.
  ASSERT_FALSE(world.popups.QueuedSequences().empty());
  auto* request = dynamic_cast<ReceiveRewardPopupRequest*>(world.popups.QueuedSequences().back().front().get());
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(request->Reward().HasBuildings());
  EXPECT_EQ(request->BuildingObtainSource(), BuildingObtainSource::ExpansionChest);
  EXPECT_EQ(request->CurrenciesEarnedReason(), CurrenciesEarnedReason::ExpansionChest);
  EXPECT_FALSE(chest.IsDestroyed());
  EXPECT_EQ(block.Chest(), &chest);
  // Stands in for the player's confirmation: only this call removes the chest and clears the
  // block's link to it.
  request->OnCollect()(request->Reward());
  EXPECT_TRUE(chest.IsDestroyed());
  EXPECT_EQ(block.Chest(), nullptr);
}

TEST(ExpansionChestTest, ChestOnALockedBlockAsksToBuyTheBlockFirst) {
  ChestFixture fixture(false);
  ExpansionBlockBase& block = fixture.block();
  ASSERT_TRUE(block.IsPlayerUnlockable());
  ExpansionChest& chest = *block.Chest();
  std::int32_t opened = 0;
  chest.OpenedEvent.Add([&] { ++opened; });
  // Counted after the island is made, so only the popup caused by the press is measured.
  const std::size_t before = fixture.world.popups.QueuedSequences().size();
  chest.OnPressed();
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(fixture.world.popups.QueuedSequences().size(), before + 1);
  EXPECT_EQ(fixture.world.popups.QueuedSequences().back().front()->PopupType(), PopupType("GenericPopup"));
}

TEST(ExpansionSignTest, PressingASignOffersItsBlockAndASignWithoutABlockIgnoresPresses) {
  ExpansionWorld world;
  auto island = world.MakeIsland(ExpansionWorld::Setup(16, 8, {Block(0, 0, true), Block(1, 0)}));
  ExpansionSign& sign = *ExpansionWorld::Blocks(*island).GetBlock(1, 0)->BuySign();
  const std::size_t before = world.popups.QueuedSequences().size();
  sign.OnPressed();
  EXPECT_EQ(world.popups.QueuedSequences().size(), before + 1);

  // Made directly by the factory and not by a block, so nothing links this sign to one. The unique
  // pointer keeps ownership, and the cast below only borrows the sign.
  std::unique_ptr<IIslandGridObject> loose = world.factory.TryDeserializeGridTile(
      StorageDictionary(), &world.catalogue.list.ExpansionSignProperties(), GridIndex(3, 3),
      BuildingObtainSource::SpecialBuilding);
  auto* unregistered = dynamic_cast<ExpansionSign*>(loose.get());
  ASSERT_NE(unregistered, nullptr);
  EXPECT_EQ(unregistered->ExpansionBlock(), nullptr);
  unregistered->OnPressed();
  // Still one more than at the start: the press on the linked sign added a popup, the press on the
  // loose one did not.
  EXPECT_EQ(world.popups.QueuedSequences().size(), before + 1);
}

}  // namespace
}  // namespace isle
