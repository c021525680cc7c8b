// Island and expansion sales pulled from the server run, and end early once the town has nothing
// left of the kind to unlock.
#include "src/grid/islands_manager/land_sale_managers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/land_sale_events.h"
#include "src/liveops/testing/live_ops_world.h"

namespace isle {
namespace {

using State = LiveOpsEvent::State;

// The managers' rule over a sold-out flag the test sets, instead of a whole town's islands.
class FlaggedSaleManager final : public LandSaleManager {
 public:
  // The flag is captured by reference, so a test can flip it after construction, and it must
  // outlive the manager. The listener returns an empty function, which leaves Release nothing to
  // call; Unlocked plays the part of the unlock signal.
  FlaggedSaleManager(LiveOpsEventQuery& query, const bool& soldOut)
      : LandSaleManager(
            query, [](const LiveOpsEvent& event) { return dynamic_cast<const ExpansionSaleEvent*>(&event) != nullptr; },
            [&soldOut] { return soldOut; }, [](std::function<void()>) { return std::function<void()>(); }) {}
  void Unlocked() { Check(); }
};

// Each test starts with one expansion sale and one island sale parsed from JSON, so ending one
// kind can be told apart from ending both.
class LandSaleManagersTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  void SetUp() override {
    liveOps = std::make_unique<LiveOps>(StorageDictionary{}, LiveOpsPullFields{}, Dependencies(), LiveOpsSettings{});
    // Both sales share this tail, which starts with a comma because it continues an open JSON
    // object. The window runs from an hour ago to 48 hours ahead, so both are within their time.
    const std::string times = R"(, "minimum_days_played": 0, "start_timestamp": )" + std::to_string(Unix(-1)) +
                              R"(, "end_timestamp": )" + std::to_string(Unix(48));
    liveOps->LiveOpsEventsWebManager().ParseWebRequest(
        R"({"sales": [{"id": 1, "event_type": "ExpansionSaleEvent", "discount_type": "Gold")" + times +
        R"(}, {"id": 2, "event_type": "IslandSaleEvent", "discount_type": "TimedPrice", "discount_multiplier": 0.7)" +
        times + "}]}");
    Play(1, 2);
  }
  void TearDown() override { liveOps->Release(); }
  // Whole seconds since the Unix epoch, fractions cut off. From the same Now, Unix(48) lies 49 *
  // 3600 = 176400 seconds after Unix(-1).
  std::int64_t Unix(double hours) const {
    return static_cast<std::int64_t>((Now().AddHours(hours) - engine::DateTime::UnixEpoch).TotalSeconds());
  }
  LiveOpsEventQuery& Expansions() { return liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::Expansion); }
  // Null both when no event is active and when the active one is of another type.
  const ExpansionSaleEvent* RunningExpansionSale() {
    return dynamic_cast<const ExpansionSaleEvent*>(Expansions().ActiveEvent());
  }

  std::unique_ptr<LiveOps> liveOps;
};

TEST_F(LandSaleManagersTest, ASaleEndsOnceTheLastUnlockLeavesNothingToSell) {
  const ExpansionSaleEvent* sale = RunningExpansionSale();
  ASSERT_NE(sale, nullptr);
  // The JSON gives the expansion sale no multiplier, so the half price comes from the event
  // itself.
  EXPECT_EQ(sale->DiscountMultiplier(), engine::Decimal::Parse("0.5")) << "expansions always go at half price";
  EXPECT_EQ(sale->ActiveDiscountType(), ExpansionDiscountType::Gold);
  ASSERT_NE(liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::Island).ActiveEvent(), nullptr);

  bool soldOut = false;
  FlaggedSaleManager manager(Expansions(), soldOut);
  // The sale was running before the manager existed, so this covers the pick-up in the
  // constructor.
  EXPECT_EQ(manager.KeptEvent(), sale);
  manager.Unlocked();
  Play(1, 2);
  // Comparing addresses shows that the same event still runs, not a successor.
  ASSERT_EQ(RunningExpansionSale(), sale) << "blocks are left to sell";

  soldOut = true;
  manager.Unlocked();
  Play(1, 2);
  EXPECT_EQ(RunningExpansionSale(), nullptr);
  // The manager lets go because the query reports the change of its active event.
  EXPECT_EQ(manager.KeptEvent(), nullptr);
  EXPECT_NE(liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::Island).ActiveEvent(), nullptr)
      << "the other kind's sale runs on";
}

TEST_F(LandSaleManagersTest, ATownThatHasUnlockedEverythingEndsTheSaleAtOnceAndAReleasedManagerEndsNothing) {
  bool soldOut = true;
  {
    // The inner scope destroys this manager before the query it follows is replaced below.
    FlaggedSaleManager manager(Expansions(), soldOut);
    Play(1, 2);
    EXPECT_EQ(RunningExpansionSale(), nullptr) << "ended as it was met";
  }

  // A fresh start with a manager that was let go before the last unlock.
  liveOps->Release();
  SetUp();
  ASSERT_NE(RunningExpansionSale(), nullptr);
  // The flag has to be false before construction, or the constructor would end the fresh sale
  // before Release is reached.
  soldOut = false;
  FlaggedSaleManager manager(Expansions(), soldOut);
  manager.Release();
  soldOut = true;
  // Release emptied the kept event, so the check returns before it even asks whether all is sold
  // out.
  manager.Unlocked();
  Play(1, 2);
  EXPECT_NE(RunningExpansionSale(), nullptr);
}

}  // namespace
}  // namespace isle
