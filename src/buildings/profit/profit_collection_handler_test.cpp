/*
 * Drives the handler through its public press methods against a real wallet and routine runner,
 * with hand-moved clocks. A shared list records the cash of each payment and a -1 when a profit is
 * finished, so one comparison checks amounts, order and completion together. The cases cover step
 * sizes, multiplied experience, the timing of a hold and reading back a save.
 */
#include "src/buildings/profit/profit_collection_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "src/buildings/testing/game_clock.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

class ProfitCollectionHandlerTest : public ::testing::Test {
 protected:
  // Both listeners write to the fixture's list, so a test with several handlers sees their
  // payments in one sequence. The multiplier is read through the lambda at each payment, so a test
  // can change it after this call.
  std::unique_ptr<ProfitCollectionHandler> Make(StorageDictionary storage = StorageDictionary()) {
    auto handler = std::make_unique<ProfitCollectionHandler>(std::move(storage), runner, balance,
                                                             [this] { return multiplier; }, nullptr, false);
    handler->ProfitCollectedEvent.Add([this](const Currencies& paid, engine::Decimal) {
      payments.push_back(paid.GetValue(CurrencyType::Cash));
    });
    handler->FullProfitCollectedEvent.Add([this] { payments.push_back(-1); });
    return handler;
  }
  static std::unique_ptr<ProfitCollectBehaviour> Cash(std::int64_t amount, std::int32_t steps) {
    return std::make_unique<MultiTapProfitCollectBehaviour>(Currencies{Currency(CurrencyType::Cash, amount)},
                                                            CurrenciesEarnedReason::CurrencyConversion, steps);
  }

  testing::GameClock clock;
  RoutineRunner runner{"GameRoutineRunner"};
  testing::ManualClock utc;
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, utc.Source()};
  PopupManager popups;
  // Declared after popups and stats because it is built from them; members are constructed in the
  // order they are declared.
  Balance balance{StorageDictionary(), 1'000'000, popups, stats};
  engine::Decimal multiplier = engine::Decimal::One;
  // Cash of each payment; -1 where a profit was paid out completely.
  std::vector<std::int64_t> payments;
};

// The step is the amount divided by the steps, rounded down, but at least 1. For 95 that is 9 with
// 5 left over for an extra tap; for 5 the division gives 0, so five taps pay 1 each.
TEST_F(ProfitCollectionHandlerTest, AMultiTapProfitPaysItsStepsAndNeverLessThanOne) {
  struct Case {
    std::int64_t amount;
    std::vector<std::int64_t> payments;
  };
  for (const Case& c : {Case{95, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 5, -1}}, Case{5, {1, 1, 1, 1, 1, -1}}}) {
    SCOPED_TRACE(c.amount);
    payments.clear();
    std::unique_ptr<ProfitCollectionHandler> handler = Make();
    handler->AddProfit(Cash(c.amount, 10));
    // The wallet is shared by both cases, so the difference is compared and not the balance
    // itself.
    const std::int64_t before = balance.GetValue(CurrencyType::Cash);
    while (handler->HasProfit()) ASSERT_TRUE(handler->OnPressed());
    EXPECT_EQ(payments, c.payments);
    EXPECT_EQ(balance.GetValue(CurrencyType::Cash) - before, c.amount);
    // With nothing left the tap is not taken, which leaves it free for the building.
    EXPECT_FALSE(handler->OnPressed());
  }
}

TEST_F(ProfitCollectionHandlerTest, ExperienceIsMultipliedAndFliesWithTheRoundedIconCount) {
  multiplier = engine::Decimal::FromDouble(2.5);
  std::vector<int> icons;
  // Counts one entry per wallet change, so the order below also shows that cash is earned before
  // experience.
  balance.BalanceChangedEvent.Add(
      [&](const Currencies&, const Currencies&, const FlyingCurrenciesData& flying) { icons.push_back(flying.AmountOfFlyingCurrencies); });
  std::unique_ptr<ProfitCollectionHandler> handler = Make();
  handler->AddProfit(std::make_unique<FullProfitCollectBehaviour>(
      Currencies{Currency(CurrencyType::Cash, 7), Currency(CurrencyType::XP, 10)}, CurrenciesEarnedReason::BuildingCollect,
      true));
  const std::int64_t xpBefore = balance.GetValue(CurrencyType::XP);
  ASSERT_TRUE(handler->OnPressed());
  EXPECT_EQ(balance.GetValue(CurrencyType::XP) - xpBefore, 25);
  // Cash flies with one icon; 2.5 icons of experience round to the even 2.
  EXPECT_EQ(icons, (std::vector<int>{1, 2}));
}

TEST_F(ProfitCollectionHandlerTest, HoldingPaysAtOnceThenOnRealTimeUntilTheFingerMovesAway) {
  std::unique_ptr<ProfitCollectionHandler> handler = Make();
  handler->AddProfit(Cash(100, 10));
  handler->OnPressDown({0, 0});
  // The first payment comes with the press itself, before the clock moves.
  EXPECT_EQ(payments, (std::vector<std::int64_t>{10}));
  // Each step of 0.14 is just longer than the 0.13 wait, so it lets one more payment through.
  clock.Play(0.14);
  clock.Play(0.14);
  EXPECT_EQ(payments.size(), 3u);
  handler->OnDrag({30, 0});
  clock.Play(0.14);
  EXPECT_EQ(payments.size(), 4u);
  // Exactly the threshold, measured from the press at the origin and not from the last drag.
  handler->OnDrag({60, 0});
  clock.Play(0.14);
  EXPECT_EQ(payments.size(), 4u);
  // The tap that ends the hold in the same frame pays nothing more.
  handler->OnPressUp();
  // The routine already stopped at the drag, so the press up finds none; _isCollecting, still set
  // since the press, is enough to make this tap count as taken without paying.
  EXPECT_TRUE(handler->OnPressed());
  EXPECT_EQ(payments.size(), 4u);
}

TEST_F(ProfitCollectionHandlerTest, ASavedStoreReadsBackSkippingUnknownProfitsAndMendingTheCollectAmount) {
  StorageDictionary saved;
  {
    std::unique_ptr<ProfitCollectionHandler> handler = Make();
    handler->AddProfit(Cash(30, 10));
    saved = handler->Serialize();
  }
  std::vector<StorageDictionary> entries = saved.GetList<StorageDictionary>(ProfitCollectionHandler::AvailableProfitsKey);
  ASSERT_EQ(entries.size(), 1u);
  // Cash(30, 10) was saved with a step of 3; the 0 put in its place must read back as 1.
  entries[0].Set(MultiTapProfitCollectBehaviour::CollectAmountKey, std::int32_t{0});
  StorageDictionary stray;
  stray.Set(ProfitCollectBehaviour::ProfitCollectBehaviourTypeKey, std::int32_t{7});
  // The unknown entry goes first and the real one last, since the last is the current profit.
  saved.SetCollection(ProfitCollectionHandler::AvailableProfitsKey, std::vector<StorageDictionary>{stray, entries[0]});

  std::unique_ptr<ProfitCollectionHandler> handler = Make(saved);
  auto* profit = dynamic_cast<MultiTapProfitCollectBehaviour*>(handler->CurrentProfitCollectBehaviour());
  ASSERT_NE(profit, nullptr);
  EXPECT_EQ(profit->CollectAmount(), 1);
  EXPECT_EQ(profit->RemainingProfit().GetValue(CurrencyType::Cash), 30);
  ASSERT_TRUE(handler->OnPressed());
  EXPECT_EQ(payments, (std::vector<std::int64_t>{1}));
}

}  // namespace
}  // namespace isle
