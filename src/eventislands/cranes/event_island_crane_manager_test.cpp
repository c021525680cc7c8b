// The event's cranes: counted from the wallet, held by permanent processes only, and offered for hire
// or reported busy when too few are free.
#include "src/eventislands/cranes/event_island_crane_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/eventislands/testing/event_island_world.h"
#include "src/popups/generic_popup/generic_popup_request.h"

namespace isle {
namespace {

// The event island world supplies the wallet, the popup manager and the properties. It is a base
// class, so it is ready before the members here are built from it.
class EventIslandCraneManagerTest : public ::testing::Test, protected testing::EventIslandWorld {
 protected:
  // An empty cost writes an unrelated property instead, which leaves extraCraneCost out of the
  // text altogether. That is how the tests reach the branch without an offer.
  explicit EventIslandCraneManagerTest(const std::string& cost = "Gold,20")
      : EventIslandWorld(cost.empty() ? std::string("craneManager.unused = 0\n")
                                      : "craneManager.extraCraneCost = " + cost + "\n"),
        craneProperties(static_cast<const IPropertyDictionaryRoot&>(*eventRoot)) {
    // Three cranes are earned before a manager exists, so no manager hears this as a count change.
    balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Crane, 3), {});
  }
  EventIslandCraneManager MakeCranes() {
    // Returned as a temporary, so it is built directly in the caller's variable. This is required:
    // the manager cannot be copied, and its wallet handler holds its address.
    return EventIslandCraneManager(balance, &popups, craneProperties, GameContext::EventIslandEvent,
                                   CurrencyType::EventIsland_Crane,
                                   [] {
                                     return EventIslandCraneManager::CraneAssets{Localization::Literal("Builder"),
                                                                                 Localization::Literal("Builders"),
                                                                                 "Crane_Default"};
                                   });
  }
  std::shared_ptr<GenericPopupRequest> LastPopup() const {
    if (popups.QueuedSequences().empty()) return nullptr;
    // The newest request of the newest sequence. The cast gives null for another kind of popup,
    // which the tests would then report as a missing one.
    return std::dynamic_pointer_cast<GenericPopupRequest>(popups.QueuedSequences().back().back());
  }
  std::unique_ptr<EventIslandBuilding> building = Make("hut");
  EventIslandCraneManagerProperties craneProperties;
};

class NoExtraCraneTest : public EventIslandCraneManagerTest {
 protected:
  // A fixture of its own is needed because the property text is fixed when the world is built.
  NoExtraCraneTest() : EventIslandCraneManagerTest("") {}
};

TEST_F(EventIslandCraneManagerTest, OnlyPermanentProcessesHoldCranesAndNeverMoreThanTheWalletHas) {
  EventIslandCraneManager cranes = MakeCranes();
  std::vector<std::int32_t> changes;
  cranes.BuildCountChangedEvent.Add([&](std::int32_t change) { changes.push_back(change); });
  // A null process is enough here, as the counting looks only at the crane type and the crane
  // count.
  const auto permanent = cranes.StartTracking(*building, nullptr, BuildingProcessType::Construction, CraneType::Permanent, 2);
  const auto hired = cranes.StartTracking(*building, nullptr, BuildingProcessType::Upgrade, CraneType::Hired, 1);
  EXPECT_EQ(cranes.TotalCraneCount(), 3);
  EXPECT_EQ(cranes.OccupiedCraneCount(), 2);
  EXPECT_EQ(cranes.AvailableCraneCount(), 1);
  EXPECT_EQ(cranes.GetUnoccupiedCranes(), (std::vector<CurrencyType>{CurrencyType::EventIsland_Crane}));
  EXPECT_EQ(hired->CraneCurrencyType, CurrencyType::Crane12h);
  EXPECT_EQ(permanent->CraneCurrencyType, CurrencyType::EventIsland_Crane);
  // The permanent process takes the free count from 3 to 1, hence -2. The hired one leaves it at
  // 1, yet still announces a change of 0.
  EXPECT_EQ(changes, (std::vector<std::int32_t>{-2, 0}));

  // The wallet lost cranes: every one left is busy, none below.
  balance.SpendCurrencies(Currency(CurrencyType::EventIsland_Crane, 2), CurrenciesSpentReason::Unknown);
  // The permanent process still asks for 2, but only 3 - 2 = 1 crane is left in the wallet, so the
  // occupied count is capped at 1.
  EXPECT_EQ(cranes.OccupiedCraneCount(), 1);
  EXPECT_EQ(cranes.AvailableCraneCount(), 0);

  cranes.StopTracking(*permanent);
  // The second stop is deliberate: the record is no longer in the list, so it must change nothing.
  // The two starts and one real stop make the three changes expected below.
  cranes.StopTracking(*permanent);
  EXPECT_EQ(cranes.AvailableCraneCount(), 1);
  EXPECT_EQ(changes.size(), 3u);

  std::vector<std::pair<std::int32_t, CurrencyType>> earned;
  cranes.CraneCountChangedEvent.Add([&](std::int32_t count, CurrencyType type) { earned.emplace_back(count, type); });
  balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Crane, 2), {});
  balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Currency1, 2), {});
  // Only the crane earning arrives. The other currency has a crane amount of 0, which the manager
  // filters out.
  EXPECT_EQ(earned, (std::vector<std::pair<std::int32_t, CurrencyType>>{{2, CurrencyType::EventIsland_Crane}}));
}

TEST_F(EventIslandCraneManagerTest, ABusyCraneIsOfferedForTheEventsPriceAndDecliningCancels) {
  EventIslandCraneManager cranes = MakeCranes();
  std::vector<std::string> answers;
  cranes.CheckCraneAvailable([&](const Currency& cost) { answers.push_back(cost.ToString()); },
                             [&] { answers.push_back("cancelled"); }, 3);
  // All three cranes are free and three are asked for, so the answer comes during the call, with
  // the invalid currency as the price, and no popup is queued.
  EXPECT_EQ(answers, (std::vector<std::string>{Currency::Invalid.ToString()}));
  EXPECT_EQ(LastPopup(), nullptr);

  cranes.CheckCraneAvailable([&](const Currency& cost) { answers.push_back(cost.ToString()); },
                             [&] { answers.push_back("cancelled"); }, 4);
  const std::shared_ptr<GenericPopupRequest> offer = LastPopup();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->AnalyticsScreenName(), "crane_unavailable");
  ASSERT_TRUE(offer->LeftButton() && offer->RightButton());
  // Both buttons are pressed on the same request to cover both answers. The left one adds the
  // price of 20 gold and the right one adds the cancellation, after the free answer already in the
  // list.
  offer->LeftButton()->Action();
  offer->RightButton()->Action();
  EXPECT_EQ(answers, (std::vector<std::string>{Currency::Invalid.ToString(), Currency(CurrencyType::Gold, 20).ToString(),
                                               "cancelled"}));
}

TEST_F(NoExtraCraneTest, WithoutAnExtraCraneThePlayerIsOnlyToldTheyAreBusy) {
  EventIslandCraneManager cranes = MakeCranes();
  bool available = false;
  bool cancelled = false;
  // One more than the three cranes owned, so waiting for a busy crane could not satisfy it either.
  cranes.CheckCraneAvailable([&](const Currency&) { available = true; }, [&] { cancelled = true; }, 4);
  const std::shared_ptr<GenericPopupRequest> busy = LastPopup();
  ASSERT_NE(busy, nullptr);
  EXPECT_FALSE(busy->RightButton().has_value());
  ASSERT_TRUE(busy->LeftButton().has_value());
  // The single button only acknowledges the message, but it must still run the cancel action, or
  // the caller would be left without an answer.
  busy->LeftButton()->Action();
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(available);
}

}  // namespace
}  // namespace isle
