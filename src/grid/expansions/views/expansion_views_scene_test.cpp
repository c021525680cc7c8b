// The first island of a new game, drawn offscreen at 1280x720, as a player buys the next block:
// the fence along the open land, a tap on the block's sign, the buy dialog with its prices, the
// payment, and the block open with the fence moved and signs on its locked neighbours.
// ISLE_EXPANSIONS_SCREENSHOT names a prefix for the frames before, during and after the purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/expansion_chests/views/expansion_chest_view.h"
#include "src/buildings/expansion_chests/views/expansion_sign_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/sprite_animation/animated_sprite.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/expansions/perimeter/expansion_perimeter_manager.h"
#include "src/grid/expansions/perimeter/views/expansion_perimeter_manager_view.h"
#include "src/grid/expansions/views/expansion_manager_view.h"
#include "src/citylife/requestable_assets/testing/fake_loaded_asset.h"
#include "src/grid/expansions/views/testing/land_scene_fixture.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/testing/land_sales.h"
#include "src/popups/buy_expansion_popup/buy_expansion_popup.h"
#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {
namespace {

// Plays the purchase of land through the real game scene and checks the model and its views
// against each other. The tests open a new game through the fixture, pick a block or chest from
// the island, act on it by tap or direct call, and play frames before they look at the result.
// Frames have to be played in between, since popups and views follow the model over time. Each
// test ends by calling Release on the model, which the fixture's destructor does not do.
class ExpansionViewsSceneTest : public testing::LandSceneFixture {
 public:
  // A block the player can buy now, with its sign standing.
  ExpansionBlockBase* BuyableBlock() const {
    auto& blocks = dynamic_cast<ExpansionManagerBase&>(island->ExpansionManager());
    for (IReadOnlyExpansionBlock* readOnly : blocks.ReadOnlyExpansionBlocks()) {
      auto* block = dynamic_cast<ExpansionBlockBase*>(readOnly);
      // The first match in the manager's order wins. The sign is part of the condition because
      // callers go on to look up its view.
      if (block != nullptr && block->IsPlayerUnlockable() && block->BuySign() != nullptr) return block;
    }
    // Callers have to assert on the result, since an island may have no such block.
    return nullptr;
  }
  BuyExpansionPopup* OpenBuyPopup() const { return OpenPopup<BuyExpansionPopup>(); }
  void Screenshot(engine::FrameRenderer& frames, const char* suffix) {
    LandSceneFixture::Screenshot(frames, "ISLE_EXPANSIONS_SCREENSHOT", suffix);
  }
};

// How many bordered sides look into the area.
int SidesFacing(const ExpansionPerimeterManager& perimeter, const GridArea& area) {
  // A tile's Direction is a set of flags, so one tile can count up to four times. A side counts
  // when it is marked and the tile across it lies in the area: a tile marked NE and SE with only
  // its NE neighbour inside adds 1.
  int facing = 0;
  for (const auto& [tile, boundary] : perimeter.PerimeterBoundaries()) {
    for (Direction side : {Direction::NE, Direction::SE, Direction::SW, Direction::NW}) {
      if ((boundary.Direction & side) != Direction::None && area.IsWithinBounds(tile.GetNeighbour(side))) ++facing;
    }
  }
  return facing;
}

TEST_F(ExpansionViewsSceneTest, TappingASignSellsTheBlockWhichOpensMovesTheFenceAndPutsSignsOnItsNeighbours) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(island, nullptr);
  ASSERT_NE(popups, nullptr);
  auto* islandView = dynamic_cast<IslandView*>(view);
  ASSERT_NE(islandView, nullptr);
  ExpansionPerimeterManagerView* fence = islandView->ExpansionPerimeterManagerView();
  ASSERT_NE(fence, nullptr);
  const ExpansionPerimeterManager& perimeter = island->ExpansionPerimeterManager();

  // The fence: one piece per marked side, each on its tile's side and ordered with it.
  auto sides = [&] {
    // Counts the marked sides and checks the piece of each on the way, so it can run again after
    // the purchase. It uses EXPECT and continue because an ASSERT cannot return from a lambda that
    // gives back a value.
    std::size_t count = 0;
    for (const auto& [tile, boundary] : perimeter.PerimeterBoundaries()) {
      for (Direction side : {Direction::NE, Direction::SE, Direction::SW, Direction::NW}) {
        if ((boundary.Direction & side) != Direction::None) {
          // Counted before the null check, so a missing piece also shows up as a difference from
          // PieceCount.
          ++count;
          ExpansionPerimeterView* piece = fence->GetPiece(tile, side);
          EXPECT_NE(piece, nullptr) << tile.ToString() << " " << ToString(side);
          if (piece == nullptr) continue;
          EXPECT_TRUE(piece->SpriteRenderer()->sprite()) << piece->gameObject()->name();
          // Tile {5, 3} gives (5 + 3 - 1) * 10 = 70 and tile {5, 4} gives 80, plus the offset of
          // the side. The factor of ten leaves a gap between rows in which the offset can order
          // the pieces.
          EXPECT_EQ(piece->SpriteRenderer()->sortingOrder(),
                    (tile.u + tile.v - 1) * 10 + ExpansionPerimeterView::GetSortingOrderOffset(side));
        }
      }
    }
    return count;
  };
  const std::size_t before = sides();
  // With no sides at all, the checks in the lambda would never run and the count below would match
  // as 0 = 0.
  ASSERT_GT(before, 0u);
  // The lambda finds missing pieces; equal counts also rule out pieces left over on unmarked
  // sides.
  EXPECT_EQ(fence->PieceCount(), before);

  ExpansionBlockBase* block = BuyableBlock();
  ASSERT_NE(block, nullptr);
  EXPECT_GT(SidesFacing(perimeter, block->GridArea()), 0);
  ExpansionSign* sign = block->BuySign();
  auto* signView = dynamic_cast<ExpansionSignView*>(view->IsometricGridView()->GetGridObjectView(sign));
  ASSERT_NE(signView, nullptr);
  EXPECT_TRUE(signView->GetAnimatedSprite()->IsPlaying());
  EXPECT_FALSE(signView->ShowsSaleFrames());

  // Look at the sign, then tap it.
  const engine::Vector3 signAt = signView->transform()->position();
  // TapWorld converts through this camera, so the camera has to be in place before the tap. The 20
  // frames after the move are two thirds of a second of game time.
  view->CameraOperatorView()->SetCameraPosition({signAt.x, signAt.y + 60});
  Frames(20);
  Screenshot(frames, "-island");
  TapWorld(signAt + engine::Vector3{0, 30, 0});
  Frames(20);
  BuyExpansionPopup* popup = OpenBuyPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ExpansionBlock(), block);
  const BuyExpansionPopup::Parts& parts = popup->GetParts();
  ASSERT_TRUE(parts.cashPurchaseButton->IsShown());
  ASSERT_TRUE(parts.goldPurchaseButton->IsShown());
  // Copied now, because the checks after the purchase still need the price that was asked.
  const Currency cashPrice = block->CashPrice();
  EXPECT_EQ(parts.cashPurchaseButton->CurrentPrice(), cashPrice);
  EXPECT_EQ(parts.goldPurchaseButton->CurrentPrice(), block->GoldPrice());
  // A price of zero would let the wallet check below pass without any payment.
  EXPECT_GT(cashPrice.Value(), 0);
  EXPECT_FALSE(parts.cashPurchaseButton->IsBadgeShown());
  Screenshot(frames, "-popup");

  // Pay in cash.
  Balance& wallet = model->GetGame()->Balance();
  // Adds the full price to whatever a new game starts with, so the purchase does not depend on the
  // starting cash.
  wallet.EarnCurrencies(Currency(CurrencyType::Cash, cashPrice.Value()), CurrenciesEarnedReason::Unknown);
  // Read after the earning, so that only the price separates it from the final value. With a price
  // of 1000 and 500 at the start, it is 1500 here and has to be 500 afterwards.
  const std::int64_t cashBefore = wallet.GetValue(CurrencyType::Cash);
  TapUI(*parts.cashPurchaseButton);
  Frames(40);
  EXPECT_TRUE(block->Unlocked());
  EXPECT_EQ(wallet.GetValue(CurrencyType::Cash), cashBefore - cashPrice.Value());
  EXPECT_EQ(OpenBuyPopup(), nullptr);
  EXPECT_EQ(block->BuySign(), nullptr);
  // The block no longer has a sign, so the pointer saved before the purchase is what is left to
  // ask for the old view.
  EXPECT_EQ(view->IsometricGridView()->GetGridObjectView(sign), nullptr);

  // Its locked neighbours are for sale now, each with its sign on screen.
  int neighbourSigns = 0;
  for (Direction side : {Direction::NE, Direction::SE, Direction::SW, Direction::NW}) {
    const ExpansionIndex next = block->ExpansionIndex().GetNeighbour(side);
    auto* neighbour = dynamic_cast<ExpansionBlockBase*>(island->ExpansionManager().GetBlock(next));
    // Passes over sides with no block, blocks already open and blocks that the player cannot
    // unlock; none of these is expected to carry a sign.
    if (neighbour == nullptr || neighbour->Unlocked() || !neighbour->IsPlayerUnlockable()) continue;
    ASSERT_NE(neighbour->BuySign(), nullptr) << neighbour->ToString();
    EXPECT_NE(dynamic_cast<ExpansionSignView*>(view->IsometricGridView()->GetGridObjectView(neighbour->BuySign())), nullptr);
    ++neighbourSigns;
  }
  // Makes sure the loop checked at least one neighbour, as it could have skipped all four.
  EXPECT_GT(neighbourSigns, 0);

  // The fence follows: nothing faces the bought block any more, and every side that does face locked
  // land has its piece.
  const std::size_t after = sides();
  EXPECT_EQ(fence->PieceCount(), after);
  EXPECT_EQ(SidesFacing(perimeter, block->GridArea()), 0);
  Screenshot(frames, "-bought");
  model->Release();
}

TEST_F(ExpansionViewsSceneTest, ASaleLowersOnlyThePricesTheBlockAndTheSaleBothAllowAndHidesTheFenceWithTheTiles) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer screen(clock.loop, *renderer);
  OpenNewGame();
  ASSERT_NE(island, nullptr);
  ExpansionBlockBase* block = BuyableBlock();
  ASSERT_NE(block, nullptr);
  auto* signView = dynamic_cast<ExpansionSignView*>(view->IsometricGridView()->GetGridObjectView(block->BuySign()));
  ASSERT_NE(signView, nullptr);

  // The sale's type and, for each currency, whether its button should show a badge and a lowered
  // price.
  struct Case {
    ExpansionDiscountType sale;
    bool gold;
    bool cash;
  };
  const Case cases[] = {
      {ExpansionDiscountType::Gold, true, false},
      {ExpansionDiscountType::Cash, false, true},
      {ExpansionDiscountType::CashAndGold, true, true},
  };
  LiveOpsEventQuery& query = LiveOpsEventQuery::ForRun(LiveOpsEventType::Expansion);
  // Sale frames: the water frames stand in for an event's own artwork.
  const SurfaceType surface = island->IsometricGrid().GetSurfaceType(block->BuySign()->Area().Index());
  testing::LoadedAssetRequester artwork(std::make_shared<testing::FakeLoadedAsset>(testing::FakeLoadedAsset::Contents{
      .images = {},
      .spriteSheets = {{ExpansionSaleEvent::SignAnimationKey(surface),
                        {"buildings/buySign_Water_0", "buildings/buySign_Water_1"}}},
      .texts = {}}));
  for (const Case& c : cases) {
    query.SetActiveEvent(testing::ExpansionSaleWithSigns(c.sale, artwork));
    EXPECT_TRUE(signView->ShowsSaleFrames());
    // Opened through the block itself, so this test needs neither a camera move nor a tap.
    EXPECT_TRUE(block->TryOpenPopup());
    Frames(20);
    BuyExpansionPopup* popup = OpenBuyPopup();
    ASSERT_NE(popup, nullptr);
    const auto& parts = popup->GetParts();
    const Currency gold = block->GoldPrice();
    const Currency cash = block->CashPrice();
    EXPECT_EQ(parts.goldPurchaseButton->IsBadgeShown(), c.gold);
    EXPECT_EQ(parts.cashPurchaseButton->IsBadgeShown(), c.cash);
    // Comparing two booleans checks both directions. Under the Gold sale the gold button has to be
    // cheaper than the block's own price, and the cash button must not be.
    EXPECT_EQ(parts.goldPurchaseButton->CurrentPrice().Value() < gold.Value(), c.gold) << gold.ToString();
    EXPECT_EQ(parts.cashPurchaseButton->CurrentPrice().Value() < cash.Value(), c.cash) << cash.ToString();
    if (c.sale == ExpansionDiscountType::CashAndGold) Screenshot(screen, "-sale");
    // The popup has to be gone before the next round, or OpenBuyPopup could find the one from the
    // previous sale.
    popup->ClosePopupRequest(true);
    Frames(10);
  }
  // The query comes from a static call and not from the fixture, so the test takes its sale back
  // itself. The sign has to return to its normal frames without being rebuilt.
  query.SetActiveEvent(nullptr);
  EXPECT_FALSE(signView->ShowsSaleFrames());

  // The fence hides while the grid's tiles are hidden.
  auto* fence = dynamic_cast<IslandView*>(view)->ExpansionPerimeterManagerView();
  const auto& [tile, boundary] = island->ExpansionPerimeterManager().PerimeterBoundaries().front();
  // Doubling the value steps from one direction flag to the next. The search relies on NE being
  // the lowest flag and on a perimeter tile having at least one marked side; without one it would
  // run past NW.
  Direction side = Direction::NE;
  while ((boundary.Direction & side) == Direction::None) side = static_cast<Direction>(static_cast<int>(side) * 2);
  ExpansionPerimeterView* piece = fence->GetPiece(tile, side);
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->gameObject()->activeInHierarchy());
  // This is a static switch and not a setting of one grid, so it has to be turned back off before
  // the test ends.
  IsometricGridView::SetTilesHidden(true);
  EXPECT_FALSE(piece->gameObject()->activeInHierarchy());
  IsometricGridView::SetTilesHidden(false);
  EXPECT_TRUE(piece->gameObject()->activeInHierarchy());
  model->Release();
}

TEST_F(ExpansionViewsSceneTest, OnlyABuildableTileOfABlockForSaleTakesATapOnTheLand) {
  OpenNewGame();
  ASSERT_NE(island, nullptr);
  ExpansionManagerView* taps = dynamic_cast<IslandView*>(view)->ExpansionManagerView();
  ASSERT_NE(taps, nullptr);
  IsometricGridView* grid = view->IsometricGridView();
  auto& blocks = dynamic_cast<ExpansionManagerBase&>(island->ExpansionManager());
  ExpansionBlockBase* forSale = BuyableBlock();
  ASSERT_NE(forSale, nullptr);
  ExpansionBlockBase* open = nullptr;
  ExpansionBlockBase* closed = nullptr;
  // Runs without a break because it looks for two blocks; the null checks keep the first of each.
  for (IReadOnlyExpansionBlock* readOnly : blocks.ReadOnlyExpansionBlocks()) {
    auto* block = dynamic_cast<ExpansionBlockBase*>(readOnly);
    if (block == nullptr) continue;
    if (block->Unlocked() && open == nullptr) open = block;
    // Locked and not yet purchasable. The list of buildable tiles must not be empty, as the cases
    // below take its front().
    if (!block->Unlocked() && !block->CanPurchase() && !block->BuildableIndices().empty() && closed == nullptr) closed = block;
  }
  ASSERT_NE(open, nullptr);
  ASSERT_NE(closed, nullptr);
  // A buildable tile of the block for sale that nothing stands on, so the tap reaches the land.
  GridIndex free = GridIndex::Invalid;
  for (const GridIndex& tile : forSale->BuildableIndices()) {
    if (island->IsometricGrid().GetGridObject(tile) == nullptr) {
      free = tile;
      break;
    }
  }
  ASSERT_FALSE(free.IsInvalid());
  // Stays invalid when all of the block's tiles are buildable, and the matching case is then left
  // out.
  GridIndex unbuildable = GridIndex::Invalid;
  for (const GridIndex& tile : forSale->GridArea().Indices()) {
    if (!island->IsometricGrid().IsBuildable(tile)) unbuildable = tile;
  }

  struct Case {
    const char* what;
    GridIndex tile;
    bool handled;
  };
  std::vector<Case> cases = {
      {"a free buildable tile of the block for sale", free, true},
      {"a tile of an open block", open->BuildableIndices().front(), false},
      {"a tile of a locked block not for sale", closed->BuildableIndices().front(), false},
      {"a tile beyond the blocks", {-3, -3}, false},
  };
  if (!unbuildable.IsInvalid()) cases.push_back({"an unbuildable tile of the block for sale", unbuildable, false});
  for (const Case& c : cases) {
    // HandlePointerClick reads nothing from the event but the raycast's world position, so filling
    // in that one field is enough.
    engine::PointerEventData tap(nullptr);
    // The middle of the tile: a grid point's floor is the tile below and right of it.
    tap.pointerCurrentRaycast.worldPosition =
        grid->GridPointToWorldPosition(GridPoint(static_cast<float>(c.tile.u) - 0.5f, static_cast<float>(c.tile.v) - 0.5f));
    // Guards the conversion above. Tile {5, 3} gives the point (4.5, 2.5), which has to map back
    // to {5, 3}, or the case would be testing a different tile.
    ASSERT_EQ(grid->WorldPositionToGridIndex(tap.pointerCurrentRaycast.worldPosition), c.tile) << c.what;
    EXPECT_EQ(taps->HandlePointerClick(tap), c.handled) << c.what;
    Frames(10);
    EXPECT_EQ(OpenBuyPopup() != nullptr, c.handled) << c.what;
    // Closed before the next case, which may expect that no popup is open.
    if (BuyExpansionPopup* popup = OpenBuyPopup()) {
      popup->ClosePopupRequest(true);
      Frames(10);
    }
  }
  model->Release();
}

TEST_F(ExpansionViewsSceneTest, AChestStandsLockedUntilItsBlockOpensThenOpensPaysOnceAndLeaves) {
  OpenNewGame();
  ASSERT_NE(island, nullptr);
  ExpansionChest* chest = nullptr;
  for (IGridObject* object : island->GridObjectCollection().GridObjects()) {
    // Needs a chest whose block can be bought right away, since the test goes on to buy it. There
    // is no break, so the last match is used.
    if (auto* found = dynamic_cast<ExpansionChest*>(object); found != nullptr && found->ExpansionBlock() != nullptr &&
                                                             found->ExpansionBlock()->CanPurchase()) {
      chest = found;
    }
  }
  ASSERT_NE(chest, nullptr);
  auto* chestView = dynamic_cast<ExpansionChestView*>(view->IsometricGridView()->GetGridObjectView(chest));
  ASSERT_NE(chestView, nullptr);
  // The reference turns null once the object is destroyed, which is how the loop below notices
  // that the chest has left. chestView itself must not be used after that.
  const engine::ObjectRef<engine::GameObject> chestObject = chestView->gameObject();
  // It dropped in when the island was first shown, and remembers it.
  EXPECT_TRUE(chest->HasBeenShown());
  EXPECT_FALSE(chestView->IsEntering());
  const bool water = island->IsometricGrid().GetSurfaceType(chest->Area().Index()) == SurfaceType::Water;
  const ExpansionChestView::Parts& parts = chestView->GetParts();
  // Exactly one of the four objects may be active. A locked chest on land shows
  // lockedIdleObjectLand, and after the purchase unlockedIdleObjectLand takes its place.
  auto idle = [&](bool unlocked) {
    EXPECT_EQ(parts.lockedIdleObjectLand->activeSelf(), !unlocked && !water);
    EXPECT_EQ(parts.lockedIdleObjectWater->activeSelf(), !unlocked && water);
    EXPECT_EQ(parts.unlockedIdleObjectLand->activeSelf(), unlocked && !water);
    EXPECT_EQ(parts.unlockedIdleObjectWater->activeSelf(), unlocked && water);
  };
  idle(false);
  // Buys straight through the block, with no popup and no cash earned first; the assertion below
  // confirms that it opened.
  chest->ExpansionBlock()->TryPurchase(Currency::Invalid);
  Frames(2);
  ASSERT_TRUE(chest->ExpansionBlock()->Unlocked());
  idle(true);

  // Opened, it plays its opening, pays, closes and leaves; the view goes at the end of it.
  const std::int64_t cashBefore = model->GetGame()->Balance().GetValue(CurrencyType::Cash);
  chest->OnPressed();
  Frames(2);
  EXPECT_TRUE(chestView->IsOpening());
  EXPECT_FALSE(parts.unlockedIdleObjectLand->activeSelf());
  // Stops as soon as the chest's object is gone. The limit of 600 frames is 20 seconds of game
  // time, so a chest that never leaves fails the check below instead of hanging the test.
  for (int i = 0; i < 600 && chestObject.get() != nullptr; ++i) {
    Frame();
    // Whatever the reward shows, the player takes it.
    for (const auto& request : popups->ShownPopupRequests()) {
      // A shown request may have no popup yet, hence the null check. A buy popup is left open, as
      // it is not part of the reward.
      if (Popup* popup = popups->GetPopup(*request); popup != nullptr && popup != OpenBuyPopup()) popup->ClosePopupRequest(true);
    }
  }
  EXPECT_EQ(chestObject.get(), nullptr);
  // Checks only for a gain, because the amount comes from the game's own settings.
  EXPECT_GT(model->GetGame()->Balance().GetValue(CurrencyType::Cash), cashBefore);
  model->Release();
}

}  // namespace
}  // namespace isle
