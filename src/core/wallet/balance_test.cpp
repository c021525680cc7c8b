#include "src/core/wallet/balance.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/economy/currencies/currencies.h"

namespace isle {
namespace {

using engine::LogLevel;

// Low enough for two earnings to reach it: 990 and then 25 would make 1015.
constexpr std::int64_t kMaxXP = 1000;

// A source whose list, flag and event are open to the test, so it can switch availability and
// count the handlers the wallet has attached.
class EventSource : public IEventCurrenciesSource {
 public:
  EventSource(std::vector<CurrencyType> types, bool available) : types(std::move(types)), available(available) {}
  bool IsAvailable() const override { return available; }
  const std::vector<CurrencyType>& CurrencyTypes() const override { return types; }
  engine::Event<IEventCurrenciesSource&>& CurrencyAvailabilityEvent() override { return event; }

  // The flag is stored before the event fires, because a handler may ask IsAvailable and must get
  // the new value.
  void SetAvailable(bool value) {
    available = value;
    event.Fire(*this);
  }

  std::vector<CurrencyType> types;
  bool available;
  engine::Event<IEventCurrenciesSource&> event;
};

class BalanceTest : public ::testing::Test {
 protected:
  BalanceTest() {
    // The recorded calls are static and outlive a fixture, so calls from an earlier test would
    // otherwise show up in this one.
    RecordedAnalytics::Clear();
    stats = std::make_unique<GameStats>(StorageDictionary(), facebook, clock.Source());
    balance = std::make_unique<Balance>(storage, kMaxXP, popups, *stats);
    // Each change becomes one string, such as "{}->{[Cash, 10]} x1", where the number after the x
    // is the count of flying currencies.
    balance->BalanceChangedEvent.Add(
        [this](const Currencies& oldBalance, const Currencies& newBalance, const FlyingCurrenciesData& flying) {
          changes.push_back(oldBalance.ToString() + "->" + newBalance.ToString() + " x" +
                            std::to_string(flying.AmountOfFlyingCurrencies));
        });
    balance->CurrenciesEarnedEvent.Add(
        [this](const Currencies& earned, CurrenciesEarnedReason) { earnedEvents.push_back(earned.ToString()); });
    balance->CurrencyAvailabilityChangedEvent.Add([this](CurrencyType type, bool available) {
      availability.push_back(std::string(NameOf(type)) + (available ? " on" : " off"));
    });
  }

  // Gives the last request of the newest queued sequence. The result is null when nothing is
  // queued, and also when that request is of another type, because the cast then fails.
  std::shared_ptr<NotEnoughCurrencyPopupRequest> LastPopup() const {
    if (popups.QueuedSequences().empty()) return nullptr;
    return std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(popups.QueuedSequences().back().back());
  }

  testing::ManualClock clock;
  testing::RecordingFacebookEvents facebook;
  testing::RecordingPopupManager popups;
  StorageDictionary storage;
  // The wallet is built on references to the statistics and the popups. Members are destroyed in
  // reverse order, so it has to stay declared after both.
  std::unique_ptr<GameStats> stats;
  std::unique_ptr<Balance> balance;
  std::vector<std::string> changes;
  std::vector<std::string> earnedEvents;
  std::vector<std::string> availability;
};

// With 99 cash a price of 100 fails. The request carries the whole price of 100, not the 1 that is
// short.
TEST_F(BalanceTest, UnaffordableSpendAsksForTheMissingCurrencyAndRetriesAfterThePurchase) {
  balance->EarnCurrencies(Currency("Cash", 99), CurrenciesEarnedReason::Quest);
  changes.clear();
  std::vector<bool> callbacks;
  EXPECT_FALSE(balance->SpendCurrencies(
      Currency("Cash", 100), CurrenciesSpentReason::CashBuilding, [&](bool success) { callbacks.push_back(success); },
      7));

  std::shared_ptr<NotEnoughCurrencyPopupRequest> popup = LastPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Currency(), Currency("Cash", 100));
  EXPECT_EQ(popup->MaxGoldCost(), 7);
  EXPECT_EQ(popup->AnalyticsScreenName(), "not_enough_currency_Cash");
  // No callback yet, not even with false: the outcome stays open while the popup can still lead to
  // a purchase.
  EXPECT_TRUE(callbacks.empty());
  EXPECT_TRUE(changes.empty());

  balance->EarnCurrencies(Currency("Cash", 50), CurrenciesEarnedReason::IAP);  // the purchase
  // Drops the change made by the purchase, so the list below holds the retry alone.
  changes.clear();
  // Runs by hand what follows a purchase. The callback repeats the stored spend: 99 + 50 = 149,
  // less 100 leaves 49, and only then does the caller hear true.
  popup->PurchasedExtraCallback()();

  EXPECT_EQ(callbacks, std::vector<bool>{true});
  EXPECT_EQ(balance->GetValue(CurrencyType::Cash), 49);
  EXPECT_EQ(balance->GetTotalSpent(CurrencyType::Cash), 100);
  EXPECT_EQ(changes, std::vector<std::string>{"{[Cash, 149]}->{[Cash, 49]} x1"});
  // Neither the failed try nor the retry reached the statistics.
  EXPECT_TRUE(stats->TotalCurrenciesSpent().Value().IsEmpty());
  EXPECT_TRUE(RecordedAnalytics::Calls("Analytics.SpendVirtualCurrency").empty());
}

// The wallet is empty, so no price can be paid. A currency other than cash and gold wins even from
// second place; with just those two, the first one listed is offered.
TEST_F(BalanceTest, OffersTheFirstCurrencyBeyondCashAndGold) {
  struct Case {
    Currencies price;
    Currency offered;
  };
  const Case cases[] = {
      {{Currency("Gold", 5), Currency("SilverKey", 2)}, Currency("SilverKey", 2)},
      {{Currency("Cash", 10), Currency("Gold", 5)}, Currency("Cash", 10)},
      {{Currency("Gold", 5), Currency("Cash", 10)}, Currency("Gold", 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price.ToString());
    // Every round queues another popup, and LastPopup reads the newest one, so earlier rounds do
    // not disturb the check.
    balance->SpendCurrencies(c.price, CurrenciesSpentReason::Unknown);
    ASSERT_NE(LastPopup(), nullptr);
    EXPECT_EQ(LastPopup()->Currency(), c.offered);
  }
}

// The cap applies to what is credited, not to what is reported. 990 + 25 stops at 1000, while the
// statistics go on counting the full amounts.
TEST_F(BalanceTest, ExperienceStopsAtTheMaximumWhileTheStatisticsSeeWhatWasAsked) {
  balance->EarnCurrencies(Currency::XPCurrency(990), CurrenciesEarnedReason::Quest);
  balance->EarnCurrencies(Currency::XPCurrency(25), CurrenciesEarnedReason::Quest);
  EXPECT_EQ(balance->GetValue(CurrencyType::XP), kMaxXP);
  changes.clear();

  // At the cap nothing is credited, so no change is raised, yet the earned event still carries the
  // 40 that was asked for.
  balance->EarnCurrencies(Currency::XPCurrency(40), CurrenciesEarnedReason::Quest);
  EXPECT_EQ(balance->GetValue(CurrencyType::XP), kMaxXP);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(earnedEvents.back(), "{[XP, 40]}");
  EXPECT_EQ(stats->TotalCurrenciesEarned().Value().GetValue(CurrencyType::XP), 990 + 25 + 40);
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.EarnVirtualCurrency").back().Arguments,
            (std::vector<std::string>{"XP:40", "Quest", "1000"}));
  // The saved earned total follows the credited amount, 1000, and not the 1055 that the statistics
  // hold.
  EXPECT_EQ(GetCurrencies(balance->Serialize(), "Earned").GetValue("XP"), kMaxXP);
}

TEST_F(BalanceTest, InvalidEarningsAreDroppedAndTheRestIsCredited) {
  engine::testing::LogCapture log;
  // A lone invalid currency ends the call: it is logged and no earned event follows.
  balance->EarnCurrencies(Currency::Invalid, CurrenciesEarnedReason::Quest);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Earned an invalid currency (Invalid:0) from Quest."));
  EXPECT_TRUE(earnedEvents.empty());

  // In a list only the bad entries go. The negative gold and the event currency without a
  // registered source are logged and removed, the zero gold leaves no entry, and the cash is
  // credited.
  balance->EarnCurrencies(
      {Currency("Cash", 10), Currency("Gold", -3), Currency("EventIsland_Currency1", 4), Currency("Gold", 0)},
      CurrenciesEarnedReason::Quest);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Earned an invalid currency from Quest. It will be removed: Gold:-3"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Earned an invalid currency from Quest. It will be removed: EventIsland_Currency1:4"));
  EXPECT_EQ(balance->GetCurrentBalance().ToString(), "{[Cash, 10]}");
  EXPECT_EQ(changes, std::vector<std::string>{"{}->{[Cash, 10]} x1"});

  // Zero credits nothing but still reaches the statistics and the earned event.
  changes.clear();
  // Even 99 flying currencies raise no change when the amount is zero.
  balance->EarnCurrencies(Currency("Cash", 0), CurrenciesEarnedReason::Quest,
                          FlyingCurrenciesData(nullptr, 99, engine::Decimal::One));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(earnedEvents.back(), "{[Cash, 0]}");
}

TEST_F(BalanceTest, SpendsWithAnInvalidCurrencyFailAtOnce) {
  engine::testing::LogCapture log;
  balance->EarnCurrencies(Currency("Cash", 10), CurrenciesEarnedReason::Quest);
  std::vector<bool> callbacks;
  // One unknown name fails the whole price. The valid 1 cash is not taken, and the callback gets
  // false before the call returns, with no popup to wait for.
  balance->SpendCurrencies({Currency("Cash", 1), Currency("Bananas", 1)}, CurrenciesSpentReason::Unknown,
                           [&](bool success) { callbacks.push_back(success); });
  EXPECT_EQ(callbacks, std::vector<bool>{false});
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Cannot spend currencies, because it contains an invalid currency: Bananas:1"));
  EXPECT_EQ(balance->GetValue(CurrencyType::Cash), 10);
  EXPECT_TRUE(popups.QueuedSequences().empty());

  // An empty price is spent.
  EXPECT_TRUE(balance->SpendCurrencies(Currencies(), CurrenciesSpentReason::Unknown,
                                       [&](bool success) { callbacks.push_back(success); }));
  EXPECT_EQ(callbacks, (std::vector<bool>{false, true}));
}

TEST_F(BalanceTest, AmountsStopAtTheLimit) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  balance->EarnCurrencies(Currency("Cash", kMax - 1), CurrenciesEarnedReason::ServerGift);
  // The plain sum would overflow 64 bits, so the amount has to stop at the maximum instead of
  // wrapping to a negative balance.
  balance->EarnCurrencies(Currency("Cash", kMax), CurrenciesEarnedReason::ServerGift);
  EXPECT_EQ(balance->GetValue(CurrencyType::Cash), kMax);
  EXPECT_TRUE(balance->SpendCurrencies(Currency("Cash", kMax), CurrenciesSpentReason::Unknown));
  EXPECT_EQ(balance->GetValue(CurrencyType::Cash), 0);
}

// Both prices leave the balance in one call, 100 - 30 and 10 - 4, but each is booked under its own
// reason and reported to Facebook separately, in the order given.
TEST_F(BalanceTest, SpendingSeveralPricesTellsTheStatisticsEachWithItsReason) {
  balance->EarnCurrencies({Currency("Cash", 100), Currency("Gold", 10)}, CurrenciesEarnedReason::Quest);
  EXPECT_TRUE(balance->SpendMultipleCurrencies({{Currencies{Currency("Cash", 30)}, CurrenciesSpentReason::CashBuilding},
                                                {Currencies{Currency("Gold", 4)}, CurrenciesSpentReason::Expansion}}));
  EXPECT_EQ(balance->GetCurrentBalance().ToString(), "{[Cash, 70],[Gold, 6]}");
  EXPECT_EQ(stats->CurrenciesSpentCashBuildings().ToString(), "{[Cash, 30]}");
  EXPECT_EQ(stats->CurrenciesSpentExpansions().ToString(), "{[Gold, 4]}");
  EXPECT_EQ(facebook.spentCredits, (std::vector<std::string>{"Cash:30", "Gold:4"}));
}

TEST_F(BalanceTest, EventCurrenciesLiveAsLongAsASourceListsThem) {
  EventSource source({CurrencyType::EventIsland_Currency1}, false);
  balance->RegisterEventCurrenciesSource(source);
  // Registering the same source again must not attach a second handler, or each switch would be
  // handled twice.
  balance->RegisterEventCurrenciesSource(source);
  EXPECT_EQ(source.event.Count(), 1u);

  // Registered but unavailable: earned and spent, yet not available.
  balance->EarnCurrencies(Currency("EventIsland_Currency1", 8), CurrenciesEarnedReason::Quest);
  EXPECT_TRUE(balance->SpendCurrencies(Currency("EventIsland_Currency1", 3), CurrenciesSpentReason::Unknown));
  EXPECT_TRUE(balance->IsCurrencyRegistered(CurrencyType::EventIsland_Currency1));
  EXPECT_FALSE(balance->IsCurrencyAvailable(CurrencyType::EventIsland_Currency1));
  // Switching on changes what IsCurrencyAvailable answers but raises no wallet event here;
  // switching off does raise one.
  source.SetAvailable(true);
  EXPECT_TRUE(balance->IsCurrencyAvailable(CurrencyType::EventIsland_Currency1));
  EXPECT_TRUE(availability.empty());
  source.SetAvailable(false);
  EXPECT_EQ(availability, std::vector<std::string>{"EventIsland_Currency1 off"});

  balance->EarnCurrencies(Currency("Cash", 1), CurrenciesEarnedReason::Quest);
  changes.clear();
  // With its last source gone the currency is wiped: the remaining 8 - 3 = 5 leave the balance in
  // a change with no flying currencies, and the earned and spent totals lose their entries too.
  balance->DeregisterEventCurrenciesSource(source);
  EXPECT_EQ(source.event.Count(), 0u);
  EXPECT_EQ(balance->GetCurrentBalance().ToString(), "{[Cash, 1]}");
  const StorageDictionary saved = balance->Serialize();
  EXPECT_FALSE(GetCurrencies(saved, "Earned").Contains("EventIsland_Currency1"));
  EXPECT_FALSE(GetCurrencies(saved, "Spent").Contains("EventIsland_Currency1"));
  EXPECT_EQ(changes, std::vector<std::string>{"{[EventIsland_Currency1, 5],[Cash, 1]}->{[Cash, 1]} x0"});
  EXPECT_EQ(availability.back(), "EventIsland_Currency1 off");
  EXPECT_FALSE(balance->IsCurrencyRegistered(CurrencyType::EventIsland_Currency1));
}

// Two sources list the same currency. Removing one keeps the amount and raises no availability
// event, because the other still declares it.
TEST_F(BalanceTest, AnotherSourceKeepsTheCurrency) {
  EventSource first({CurrencyType::EventIsland_Crane}, true);
  EventSource second({CurrencyType::EventIsland_Crane}, true);
  balance->RegisterEventCurrenciesSource(first);
  balance->RegisterEventCurrenciesSource(second);
  balance->EarnCurrencies(Currency("EventIsland_Crane", 2), CurrenciesEarnedReason::Quest);
  balance->DeregisterEventCurrenciesSource(first);
  EXPECT_EQ(balance->GetValue(CurrencyType::EventIsland_Crane), 2);
  EXPECT_TRUE(availability.empty());
  // The fixture's wallet outlives these local sources, so the second one is taken out before it is
  // destroyed.
  balance->DeregisterEventCurrenciesSource(second);
}

TEST_F(BalanceTest, SavesAndReadsItsThreeCollections) {
  balance->EarnCurrencies({Currency("Cash", 50), Currency("Gold", 5)}, CurrenciesEarnedReason::Quest);
  balance->SpendCurrencies(Currency("Cash", 20), CurrenciesSpentReason::Unknown);
  const StorageDictionary saved = balance->Serialize();
  EXPECT_EQ(GetCurrencies(saved, "Balance").ToString(), "{[Cash, 30],[Gold, 5]}");
  EXPECT_EQ(GetCurrencies(saved, "Earned").ToString(), "{[Cash, 50],[Gold, 5]}");
  EXPECT_EQ(GetCurrencies(saved, "Spent").ToString(), "{[Cash, 20]}");

  // A second wallet built from the saved data must show the same balance and spent total without
  // earning anything again.
  Balance reloaded(saved, kMaxXP, popups, *stats);
  EXPECT_EQ(reloaded.GetCurrentBalance().ToString(), "{[Cash, 30],[Gold, 5]}");
  EXPECT_EQ(reloaded.GetTotalSpent(CurrencyType::Cash), 20);
}

// The test keeps the popup alive past the wallet, so the stored retry has to notice that its
// wallet is gone and must neither touch it nor call the spender back.
TEST_F(BalanceTest, ARetryAfterTheWalletIsGoneDoesNothing) {
  std::vector<bool> callbacks;
  balance->SpendCurrencies(Currency("Gold", 5), CurrenciesSpentReason::Unknown,
                           [&](bool success) { callbacks.push_back(success); });
  std::shared_ptr<NotEnoughCurrencyPopupRequest> popup = LastPopup();
  balance.reset();
  popup->PurchasedExtraCallback()();
  EXPECT_TRUE(callbacks.empty());
}

}  // namespace
}  // namespace isle
