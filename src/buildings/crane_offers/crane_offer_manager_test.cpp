// Crane offers: declined hire popups start the next offer of the order, an offer runs until its end
// on the trusted clock and then cools down, a bought offer ends at once, and a restart resumes the
// offer without reporting its start again.
#include "src/buildings/crane_offers/crane_offer_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/crane_offers/crane_iap_manager.h"
#include "src/buildings/crane_offers/crane_offer_properties.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/cranes/cranes_properties.h"
#include "src/buildings/testing/building_world.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"

namespace isle {
namespace {

// Covers both kinds of offer. Each lasts 3600 seconds, and the cooldowns of 60, 30 and 10 minutes
// differ, so a test can tell which one was applied.
std::vector<std::shared_ptr<const CraneOfferBaseProperties>> ThreeOffers() {
  return {std::make_shared<CraneOfferCurrencyProperties>("first", 3600, 60, 1, Currency(CurrencyType::Gold, 50)),
          std::make_shared<CraneOfferCurrencyProperties>("second", 3600, 30, 2, Currency(CurrencyType::Gold, 80)),
          std::make_shared<CraneOfferIAPProperties>("third", 3600, 10, "crane_offer_1")};
}

// Counts over everything recorded since the last Clear, including starts reported by an earlier
// manager in the same test.
int StartsReported() {
  int count = 0;
  for (const RecordedAnalyticsCall& call : RecordedAnalytics::Calls("Analytics.LogEvent")) {
    if (!call.Arguments.empty() && call.Arguments[0] == "crane_offer_started") ++count;
  }
  return count;
}

// Member order matters here: the manager holds references to properties, cranes and iap, so it is
// declared last and destroyed first.
class CraneOfferManagerTest : public ::testing::Test, protected testing::BuildingWorld {
 protected:
  CraneOfferManagerTest() {
    // The recorder is static and shared between tests, so starts from an earlier test would
    // otherwise be counted.
    RecordedAnalytics::Clear();
    balance.EarnCurrencies(Currency(CurrencyType::Gold, 500), {});
    Start(true);
  }
  // Acts as a game start: the manager loads whatever storage holds at this moment, so a test must
  // fill storage before calling it.
  void Start(bool loop) {
    // The old manager goes first because it refers to the properties replaced next. It would also
    // still be subscribed to the cancel event while its successor loads.
    offers.reset();
    properties = std::make_unique<CraneOfferManagerProperties>(true, loop, 3, ThreeOffers(),
                                                               std::vector<std::string>{"first", "second", "third", "none"});
    offers = std::make_unique<CraneOfferManager>(storage, *properties,
                                                 CraneOffer::Services{runner, popups, clock.trusted.clock()}, balance,
                                                 stats, cranes, iap);
  }
  // Fires the event directly, without going through a hire popup.
  void Decline(int times) {
    for (int i = 0; i < times; ++i) cranes.CraneHireCanceledEvent.Fire();
  }
  // An offer's popup is told apart from an ordinary hire popup by CanHireCrane being false. The
  // queue belongs to the fixture and outlives a restart of the manager.
  std::size_t OfferPopups() const {
    std::size_t count = 0;
    for (const auto& sequence : popups.QueuedSequences()) {
      for (const auto& request : sequence) {
        const auto* hire = dynamic_cast<const CraneHireBuyPopupRequest*>(request.get());
        if (hire != nullptr && !hire->CanHireCrane()) ++count;
      }
    }
    return count;
  }
  engine::DateTime Now() { return clock.trusted.clock().UtcNow(); }

  FeatureFlagProperties flags{*catalogue.loaded.root};
  // The null argument is the notification manager; CraneManager then skips registering as a
  // provider.
  CraneManager cranes{StorageDictionary(), clock.timing(), popups, runner, nullptr, flags};
  CranesProperties cranesProperties{"crane_1", Currency(CurrencyType::Gold, 10)};
  StorageController controller;
  IAPStore store{StorageDictionary(), std::nullopt, runner, controller, testing::LumoFactory(), testing::FixedNow,
                 nullptr};
  CraneIAPManager iap{cranesProperties, store};
  StorageDictionary storage;
  std::unique_ptr<CraneOfferManagerProperties> properties;
  std::unique_ptr<CraneOfferManager> offers;
};

TEST_F(CraneOfferManagerTest, TheThirdDeclineStartsTheFirstOfferAndTheCountGoesOnWhileItRuns) {
  std::vector<CraneOffer*> changes;
  offers->OfferChangedEvent.Add([&](CraneOffer* offer) { changes.push_back(offer); });
  Decline(2);
  EXPECT_EQ(offers->CraneOffer(), nullptr);
  Decline(1);
  ASSERT_NE(offers->CraneOffer(), nullptr);
  EXPECT_EQ(offers->CraneOffer()->Properties().BaseKey(), "first");
  EXPECT_EQ(offers->HireCraneCloseCount(), 0);
  // Exactly one change is reported, and it carries the same pointer that the manager returns.
  EXPECT_EQ(changes, (std::vector<CraneOffer*>{offers->CraneOffer()}));
  EXPECT_EQ(StartsReported(), 1);
  EXPECT_EQ(OfferPopups(), 1u);
  // Four declines exceed the required three, but a running offer blocks the next start, so they
  // only add up.
  Decline(4);
  EXPECT_EQ(offers->HireCraneCloseCount(), 4);
  EXPECT_EQ(offers->CraneOffer()->Properties().BaseKey(), "first");
}

TEST_F(CraneOfferManagerTest, AnOfferExpiresAtItsEndThenItsCooldownHoldsTheNextBack) {
  Decline(3);
  ASSERT_NE(offers->CraneOffer(), nullptr);
  const engine::DateTime end = offers->CraneOffer()->EndDateTime();
  EXPECT_EQ(end, Now().AddSeconds(3600));
  // This leaves 10 of the 3600 seconds, so the offer must still be there; the next 11 seconds pass
  // its end.
  clock.Play(3590);
  EXPECT_NE(offers->CraneOffer(), nullptr);
  clock.Play(11);
  clock.Play(0.1);
  EXPECT_EQ(offers->CraneOffer(), nullptr);
  EXPECT_EQ(offers->CurrentOfferIndex(), 1);
  ASSERT_TRUE(offers->CooldownTime().has_value());
  Decline(3);
  EXPECT_EQ(offers->CraneOffer(), nullptr);  // cooling down for 60 minutes
  // Outlasts the cooldown of 3600 seconds. The three declines made during it stayed counted, so a
  // single further one is enough to start the second offer.
  clock.Play(3601);
  Decline(1);
  ASSERT_NE(offers->CraneOffer(), nullptr);
  EXPECT_EQ(offers->CraneOffer()->Properties().BaseKey(), "second");
}

TEST_F(CraneOfferManagerTest, ABoughtOfferAwardsItsCranesAndEndsAtOnce) {
  Decline(3);
  auto* offer = dynamic_cast<CraneOfferCurrency*>(offers->CraneOffer());
  ASSERT_NE(offer, nullptr);
  clock.Play(300);
  const std::int64_t gold = balance.GetValue(CurrencyType::Gold);
  offer->PurchaseOffer();
  EXPECT_EQ(gold - balance.GetValue(CurrencyType::Gold), 50);
  EXPECT_EQ(cranes.PermanentCranes(), 1);
  EXPECT_EQ(offers->CraneOffer(), nullptr);
  EXPECT_EQ(offers->CurrentOfferIndex(), 1);
  // The cooldown runs from the purchase, 300 seconds into the offer, and not from the offer's
  // planned end.
  EXPECT_EQ(*offers->CooldownTime(), Now().AddMinutes(60));
  clock.Play(0.1);
}

// The wallet asks for the missing gold; the player buys it only after the offer has ended (or was
// bought through a second request), and the popup's retry must then charge nothing.
TEST_F(CraneOfferManagerTest, ARetryForAnOfferThatHasEndedChargesNothing) {
  // Searches the newest sequence first, so that after a second purchase attempt it finds the
  // second request and not the first.
  const auto lastNotEnough = [this]() -> std::shared_ptr<NotEnoughCurrencyPopupRequest> {
    for (auto sequence = popups.QueuedSequences().rbegin(); sequence != popups.QueuedSequences().rend(); ++sequence) {
      for (const auto& request : *sequence) {
        if (auto found = std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(request)) return found;
      }
    }
    return nullptr;
  };
  // The offer ends by running out in the first pass and by being bought through a second request
  // in the other.
  for (const bool boughtMeanwhile : {false, true}) {
    SCOPED_TRACE(boughtMeanwhile);
    // Empty storage clears the index and cooldown, so both passes get the first offer. Gold and
    // cranes carry over, which is why the checks compare against amounts taken within the pass.
    storage = StorageDictionary();
    Start(true);
    Decline(3);
    auto* offer = dynamic_cast<CraneOfferCurrency*>(offers->CraneOffer());
    ASSERT_NE(offer, nullptr);
    const std::int64_t gold = balance.GetValue(CurrencyType::Gold);
    // Leaves 20 gold against a price of 50, so the purchase has to ask for more.
    ASSERT_TRUE(balance.SpendCurrencies(Currency(CurrencyType::Gold, gold - 20), CurrenciesSpentReason()));
    offer->PurchaseOffer();
    const auto first = lastNotEnough();
    ASSERT_NE(first, nullptr);
    const std::int64_t cranesBefore = cranes.PermanentCranes();
    if (boughtMeanwhile) {
      offer->PurchaseOffer();
      const auto second = lastNotEnough();
      ASSERT_NE(second, first);
      balance.EarnCurrencies(Currency(CurrencyType::Gold, 100), {});
      // The wallet now holds 120 gold, so this retry buys the crane for 50 and ends the offer.
      second->PurchasedExtraCallback()();
      EXPECT_EQ(cranes.PermanentCranes(), cranesBefore + 1);
    } else {
      clock.Play(3601);
      balance.EarnCurrencies(Currency(CurrencyType::Gold, 100), {});
    }
    clock.Play(0.1);  // the ended offer is freed at the end of the frame
    ASSERT_EQ(offers->CraneOffer(), nullptr);
    const std::int64_t held = balance.GetValue(CurrencyType::Gold);
    const std::int64_t awarded = cranes.PermanentCranes();
    // The wallet could pay again in both passes, with 120 or 70 gold against a price of 50.
    // Unchanged amounts therefore show that the ended offer stops the retry, not a lack of gold.
    first->PurchasedExtraCallback()();
    EXPECT_EQ(balance.GetValue(CurrencyType::Gold), held);
    EXPECT_EQ(cranes.PermanentCranes(), awarded);
  }
}

TEST_F(CraneOfferManagerTest, TheOrderEndsWithoutLoopingAndWrapsWithIt) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    storage = StorageDictionary();
    // Index 4 lies past the three usable offers: looping wraps it to position 1, the second offer,
    // and without looping nothing is left to start.
    storage.Set(CraneOfferManager::CurrentOfferIndexKey, 4);
    Start(loop);
    Decline(3);
    if (loop) {
      ASSERT_NE(offers->CraneOffer(), nullptr);
      EXPECT_EQ(offers->CraneOffer()->Properties().BaseKey(), "second");
    } else {
      EXPECT_EQ(offers->CraneOffer(), nullptr);
    }
  }
}

TEST_F(CraneOfferManagerTest, ARestartDuringAnOfferShowsItAgainButReportsItsStartOnce) {
  Decline(3);
  clock.Play(60);
  // Saved 60 seconds into the offer, so the branch holds an offer that has already reported its
  // start.
  storage = offers->Serialize();
  EXPECT_EQ(storage.Get<std::string>(CraneOfferManager::ActiveCraneOfferBaseKeyKey, ""), "first");
  Start(true);
  ASSERT_NE(offers->CraneOffer(), nullptr);
  EXPECT_EQ(offers->CraneOffer()->Properties().BaseKey(), "first");
  EXPECT_EQ(StartsReported(), 1);
  // The popup from before the restart is still queued, so showing the offer once more makes two.
  EXPECT_EQ(OfferPopups(), 2u);

  // Ended while the game was closed: it expires in the next frame.
  storage = offers->Serialize();
  // Removed before time passes, so that the old manager cannot expire the offer itself; the new
  // one must find it already over.
  offers.reset();
  // Together with the 60 seconds played earlier this passes the offer's 3600 seconds.
  clock.Play(4000);
  Start(true);
  clock.Play(0.1);
  clock.Play(0.1);
  EXPECT_EQ(offers->CraneOffer(), nullptr);
  EXPECT_EQ(offers->CurrentOfferIndex(), 1);
  EXPECT_FALSE(offers->Serialize().Contains(CraneOfferManager::ActiveCraneOfferKey));
}

TEST_F(CraneOfferManagerTest, ASavedCooldownFarAheadIsShortenedToTheLongestCooldown) {
  // Two days ahead is far beyond the longest configured cooldown of 60 minutes, which belongs to
  // the first offer.
  storage.SetDateTime(CraneOfferManager::CooldownTimeKey, Now().AddDays(2));
  Start(true);
  ASSERT_TRUE(offers->CooldownTime().has_value());
  EXPECT_EQ(*offers->CooldownTime(), Now().AddMinutes(60));
}

}  // namespace
}  // namespace isle
