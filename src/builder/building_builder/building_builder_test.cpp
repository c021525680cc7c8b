// Placing, buying, moving and chaining buildings through the builder, on a real island.
#include "src/builder/building_builder/building_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_builder/testing/builder_world.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/wallet/balance.h"
#include "src/grid/island/island.h"
#include "src/grid/isometric_grid.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"

namespace isle {
namespace {

using Log = std::vector<std::string>;

// Each test gets a new fixture, so it starts with 1000 cash and an empty 12 by 12 island. The
// event log subscribes to the island's builder and therefore has to be declared after the island.
class BuildingBuilderTest : public ::testing::Test, protected testing::BuilderWorld {
 protected:
  // A hut costs 50 of this, so one paid hut shows as 950 in the tests below, while 1000 means that
  // nothing was charged or that it was given back.
  BuildingBuilderTest() { balance.EarnCurrencies(Currency::CashCurrency(1000), CurrenciesEarnedReason::Unknown); }

  BuildingBuilder& Builder() { return island->BuildingBuilder(); }
  std::int64_t Cash() const { return balance.GetValue(CurrencyType::Cash); }

  std::unique_ptr<Island> island = MakeIsland(testing::UniformSetup(12, 12));
  testing::BuilderEvents events{island->BuildingBuilder()};
};

TEST_F(BuildingBuilderTest, AnInvalidHintSearchesFromTheGridsMiddle) {
  // The sides differ on purpose of the check: 40 / 2 is 20 and 31 / 2 is 15 in whole numbers, so
  // swapped axes or a rounded-up half would give another tile.
  std::unique_ptr<Island> wide = MakeIsland(testing::UniformSetup(40, 31));
  wide->BuildingBuilder().StartBuilding(Shop("hut"), GridIndex::Invalid, false);
  ASSERT_NE(wide->BuildingBuilder().BuildingPreview(), nullptr);
  // From (20, 15) the first candidate, one tile up in v, is already perfect.
  EXPECT_EQ(wide->BuildingBuilder().BuildingPreview()->Area().Index(), GridIndex(20, 16));
}

TEST_F(BuildingBuilderTest, ConfirmingPaysStartsConstructionThenFinishesAndStops) {
  Builder().StartBuilding(Shop("hut"), GridIndex(5, 5), true);
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building);
  // Read before confirming, because the builder drops its preview when the placement ends. The
  // index passed to StartBuilding is only a hint, so the real spot has to come from the preview.
  const GridIndex at = Builder().BuildingPreview()->Area().Index();
  IIslandBuilding* heard = nullptr;
  Builder().FinishProcess([&](IIslandBuilding* building) { heard = building; });

  // The finish is announced before the stop, an order that listeners can use to tell a placed
  // building from a cancelled one.
  EXPECT_EQ(events.log, (Log{"start+camera", "finish", "stop"}));
  ASSERT_NE(heard, nullptr);
  auto* hut = dynamic_cast<Building*>(heard);
  ASSERT_NE(hut, nullptr);
  EXPECT_EQ(hut->State(), BuildingState::Constructing);
  EXPECT_EQ(hut->Area().Index(), at);
  EXPECT_EQ(island->IsometricGrid().GetGridObject(at), hut);
  EXPECT_EQ(Cash(), 950);
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
  EXPECT_EQ(Builder().BuildingPreview(), nullptr);
  EXPECT_EQ(Builder().Request(), nullptr);
}

TEST_F(BuildingBuilderTest, ABlockedPreviewCannotBeConfirmedAndStaysForThePlayer) {
  Builder().StartBuilding(Shop("hut"), GridIndex(5, 5), false);
  // The blocking hut goes straight onto the grid while the placement runs, and the preview is then
  // moved onto it. The preview may stand on a taken spot; it is the confirmation that has to
  // refuse.
  Place(*island, "hut", GridIndex(2, 2));
  Builder().BuildingPreview()->MoveTo(GridIndex(2, 2));
  bool called = false;
  Builder().FinishProcess([&](IIslandBuilding* building) {
    called = true;
    EXPECT_EQ(building, nullptr);
  });
  // The check inside the callback runs only if the callback does, so this flag proves that a
  // refusal is reported, with null, and not passed over in silence.
  EXPECT_TRUE(called);
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building);
  EXPECT_EQ(Cash(), 1000);
  EXPECT_EQ(events.log, (Log{"start"}));
}

TEST_F(BuildingBuilderTest, QuickBuildChainsDecorationsFromThePlacedOneAndOtherwiseStops) {
  struct Case {
    bool quickBuild;
    const char* key;
    bool allowBuildMore;
    Log expected;
  };
  // Only the first row chains: the switch, the flag and a decoration are all needed, and each
  // later row takes one of them away. The chained start asks for the camera although the first
  // start did not.
  const std::vector<Case> cases = {
      {true, "flowerbed", true, {"start", "finish", "start+camera"}},
      {false, "flowerbed", true, {"start", "finish", "stop"}},
      {true, "flowerbed", false, {"start", "finish", "stop"}},
      {true, "hut", true, {"start", "finish", "stop"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.quickBuild ? " quick" : " slow"));
    testing::Override(switches.flags.QuickBuildEnabled(), c.quickBuild);
    std::unique_ptr<Island> town = MakeIsland(testing::UniformSetup(12, 12));
    testing::BuilderEvents heard(town->BuildingBuilder());
    town->BuildingBuilder().StartBuilding(Shop(c.key, c.allowBuildMore), GridIndex(5, 5), false);
    // Holding the first preview keeps it alive, so the second one cannot be created at the same
    // address and the comparison below stays meaningful.
    const std::shared_ptr<BuildingPreview> first = town->BuildingBuilder().BuildingPreview();
    town->BuildingBuilder().FinishProcess();
    EXPECT_EQ(heard.log, c.expected);
    if (c.expected.back() == "start+camera") {
      EXPECT_EQ(town->BuildingBuilder().Mode(), BuildingBuilder::BuilderMode::Building);
      ASSERT_NE(town->BuildingBuilder().BuildingPreview(), nullptr);
      EXPECT_NE(town->BuildingBuilder().BuildingPreview(), first);
      // Searched from the placed flowerbed: the tile above it in v.
      EXPECT_EQ(town->BuildingBuilder().BuildingPreview()->Area().Index(),
                heard.finished.front()->GridObject().Area().Index().WithOffset(0, 1));
    }
  }
}

TEST_F(BuildingBuilderTest, AnInstantDecorationIsFinishedBeforeItIsAnnouncedAndAHouseIsNot) {
  // Starts as a state that neither check expects, so an event that never fires makes the test
  // fail. The listener records the state at the moment of the announcement, since a later look
  // could not show the order.
  BuildingState decorationState = BuildingState::Destroyed;
  Builder().FinishBuildingEvent.Add([&](IIslandBuilding& building) {
    decorationState = dynamic_cast<Building&>(building).State();
  });
  Builder().StartBuilding(Shop("flowerbed"), GridIndex(5, 5), false);
  Builder().FinishProcess();
  EXPECT_EQ(decorationState, BuildingState::Normal);

  auto instantHut = std::make_shared<ShopBuildingBuilderRequest>(Kind("hut"), nullptr, Currency::CashCurrency(5), 0, true);
  Builder().StartBuilding(instantHut, GridIndex(8, 8), false);
  Builder().FinishProcess();
  // The hut's event overwrites the flowerbed's Normal in the same variable. The house is thus
  // announced while it still waits for its construction to be finished.
  EXPECT_EQ(decorationState, BuildingState::WaitingForConstructionFinish);
}

TEST_F(BuildingBuilderTest, MovingRefusesATakenSpotAndMovesSynchronouslyToAFreeOne) {
  Building* hut = Place(*island, "hut", GridIndex(3, 3));
  Place(*island, "hut", GridIndex(6, 6));
  auto move = std::make_shared<MoveBuildingBuilderRequest>(*hut);
  Builder().StartMoving(move, false);
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Moving);
  const std::shared_ptr<BuildingPreview> preview = Builder().BuildingPreview();
  EXPECT_EQ(preview->OriginalBuilding(), hut);
  EXPECT_TRUE(preview->CanPlace()) << "the moved building does not block its own preview";

  // Nothing else starts while the move runs, and a shop placement cannot go to the warehouse.
  Builder().StartBuilding(Shop("hut"), GridIndex(5, 5), false);
  EXPECT_EQ(Builder().Request(), move);

  // The second hut stands on (6, 6), so this confirmation is refused: the building keeps its old
  // place and the move goes on, ready for another spot.
  preview->MoveTo(GridIndex(6, 6));
  Builder().FinishProcess();
  EXPECT_EQ(hut->Area().Index(), GridIndex(3, 3));
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Moving);

  preview->MoveTo(GridIndex(9, 2));
  Builder().FinishProcess();
  EXPECT_EQ(hut->Area().Index(), GridIndex(9, 2));
  // One finish for two confirmations: neither the refused one nor the ignored StartBuilding leaves
  // a trace in the log.
  EXPECT_EQ(events.log, (Log{"start", "finish", "stop"}));
  EXPECT_EQ(Cash(), 1000);
}

TEST_F(BuildingBuilderTest, ALongPressOnAMovableBuildingAsksForTheConfirmBarToMoveIt) {
  Building* hut = Place(*island, "hut", GridIndex(3, 3));
  hut->OnLongPressed();
  ASSERT_FALSE(popups.QueuedSequences().empty());
  auto confirm = std::dynamic_pointer_cast<BuildConfirmPopupRequest>(popups.QueuedSequences().back().front());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(&confirm->BuildingBuilder(), &Builder());
  EXPECT_FALSE(confirm->MoveCameraToTarget());
  auto move = std::dynamic_pointer_cast<MoveBuildingBuilderRequest>(confirm->BuildingBuilderRequest());
  ASSERT_NE(move, nullptr);
  // The request has to name the pressed building itself, so the addresses are compared.
  EXPECT_EQ(&move->Building(), hut);
}

TEST_F(BuildingBuilderTest, TryMoveToWarehouseWorksOnlyForMoves) {
  Builder().StartBuilding(Shop("hut"), GridIndex(5, 5), false);
  // The refusal must leave the running placement as it was, which the mode below confirms.
  EXPECT_FALSE(Builder().TryMoveToWarehouse());
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building);
  Builder().CancelProcess(true);
  // The second cancel finds no placement running and must announce nothing, so the log holds a
  // single stop.
  Builder().CancelProcess(true);
  EXPECT_EQ(events.log, (Log{"start", "stop"}));
}

TEST_F(BuildingBuilderTest, ALateCompletionAfterACancelLeavesTheNextPlacementAlone) {
  // With no answer set, the crane requests are collected in held, and the test chooses when the
  // purchase goes on.
  cranes.answer.reset();  // the crane answer waits, as behind the hire popup
  Builder().StartBuilding(Shop("hut"), GridIndex(5, 5), false);
  IIslandBuilding* bought = nullptr;
  Builder().FinishProcess([&](IIslandBuilding* building) { bought = building; });
  EXPECT_TRUE(Builder().IsPurchasePending());
  ASSERT_EQ(cranes.held.size(), 1u);

  // A second confirm while the first waits buys nothing.
  bool refused = false;
  Builder().FinishProcess([&](IIslandBuilding* building) { refused = building == nullptr; });
  EXPECT_TRUE(refused);
  EXPECT_EQ(cranes.held.size(), 1u);

  // Cancelling takes the placement away but not the purchase that is already waiting: the hut is
  // still bought once the crane answer arrives.
  Builder().CancelProcess(true);
  Builder().StartBuilding(Shop("flowerbed", true), GridIndex(9, 9), false);
  // Kept to check by identity that the late answer does not replace the flowerbed's request.
  const std::shared_ptr<BuildingBuilderRequest> running = Builder().Request();
  cranes.held.front().Available(Currency::Invalid);

  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(Cash(), 950);
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building);
  EXPECT_EQ(Builder().Request(), running);
  // The last finish belongs to the late hut. No stop follows it, because the flowerbed's placement
  // is still running.
  EXPECT_EQ(events.log, (Log{"start", "stop", "start", "finish"}));
}

TEST_F(BuildingBuilderTest, APaymentForASpotLostMeanwhileIsGivenBack) {
  Builder().StartBuilding(Shop("hut"), GridIndex(5, 5), false);
  const GridIndex at = Builder().BuildingPreview()->Area().Index();
  // Something takes the spot the moment the wallet pays.
  Building* intruder = nullptr;
  // Runs between the payment and the placing, the one gap in which the spot can be lost after the
  // price was taken. The null check lets only the first payment place a hut.
  balance.CurrenciesSpentEvent.Add([&](const Currencies&) {
    if (intruder == nullptr) intruder = Place(*island, "hut", at);
  });
  // A marker that is never dereferenced. As it is not null, a null afterwards proves that the
  // callback ran and reported the failure.
  IIslandBuilding* bought = reinterpret_cast<IIslandBuilding*>(1);
  Builder().FinishProcess([&](IIslandBuilding* building) { bought = building; });
  EXPECT_EQ(bought, nullptr);
  ASSERT_NE(intruder, nullptr);
  EXPECT_EQ(island->IsometricGrid().GetGridObject(at), intruder);
  // The price of 50 was taken and came back, from 950 to 1000, and the placement stays open so
  // that the player can pick another spot.
  EXPECT_EQ(Cash(), 1000);
  EXPECT_FALSE(Builder().IsPurchasePending());
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building);
}

}  // namespace
}  // namespace isle
