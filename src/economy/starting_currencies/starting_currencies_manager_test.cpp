/*
 * Checks the starting grant by its effects on the balance, the registered test groups and the
 * popup queue, with scripted draws and a manual clock. A restart is played by serialising the
 * manager, resetting it and calling Start with the saved dictionary. The balance, popups and test
 * groups belong to the fixture and outlive the manager, so a second grant would show up in them.
 * The last test covers the A/B test manager on its own, including its save.
 */
#include "src/economy/starting_currencies/starting_currencies_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/loop.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/core/local_ab_test/local_ab_test_manager.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/core/testing/recorded_services.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/starting_currencies/starting_currencies_properties.h"
#include "src/economy/testing/level_world.h"
#include "src/foundations/testing/scripted_random_provider.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle {
namespace {

// The tests run through 2024; the manual clock stands in May 2024.
std::string Section(const std::string& goldDates, const std::string& cranesDates) {
  // The temporary crane test ended long before the clock's time and has one value fewer than the
  // crane test. Its amount can thus be seen to follow the crane group alone: A gives 0, B gives 2,
  // and C, past the end of the list, gives the last value, 2.
  return "startingCurrencies.cashValue = 2500\n"
         "startingCurrencies.startingGoldAbTest.testId = 12\n" + goldDates +
         "startingCurrencies.startingGoldAbTest.abValues = [20,30,40]\n"
         "startingCurrencies.startingCranesAbTest.testId = 7\n" + cranesDates +
         "startingCurrencies.startingCranesAbTest.abValues = [1,2,3]\n"
         "startingCurrencies.startingTemporaryCranesAbTest.testId = 8\n"
         "startingCurrencies.startingTemporaryCranesAbTest.startDate = 2000-01-01T00:00:00Z\n"
         "startingCurrencies.startingTemporaryCranesAbTest.endDate = 2000-01-02T00:00:00Z\n"
         "startingCurrencies.startingTemporaryCranesAbTest.abValues = [0,2]\n";
}

// A running test spans the clock's May 2024; the other one starts only in 2030, so its dates have
// not begun.
std::string Dates(const std::string& test, bool running) {
  const std::string prefix = "startingCurrencies." + test + ".";
  return prefix + "startDate = " + (running ? "2024-01-01T00:00:00Z\n" : "2030-01-01T00:00:00Z\n") + prefix +
         "endDate = 2031-01-01T00:00:00Z\n";
}

// The flag is public so that a test can finish the tutorial between two starts.
class TutorialOver final : public ITutorialIntermediary {
 public:
  bool InitialTutorialFinished() const override { return finished; }
  bool finished = true;
};

class StartingCurrenciesTest : public ::testing::Test, protected testing::LevelWorld {
 protected:
  // The parsed section and the properties are held by the fixture because the manager's arguments
  // have to outlive it. Each call replaces both, so the tests reset the old manager before
  // starting again.
  std::unique_ptr<StartingCurrenciesManager> Start(const std::string& section, StorageDictionary storage,
                                                   const ITutorialIntermediary* tutorial = nullptr) {
    sectionRoot = PropertiesFileParser::ParsePropertyFileFormat(section, nullptr);
    properties = std::make_unique<StartingCurrenciesProperties>(*sectionRoot);
    return std::make_unique<StartingCurrenciesManager>(std::move(storage), *properties, balance, popups, abTests,
                                                       tutorial, utc.Source(), &random);
  }

  testing::RecordedServices services;
  std::unique_ptr<PropertyDictionary> sectionRoot;
  std::unique_ptr<StartingCurrenciesProperties> properties;
  LocalAbTestManager abTests{StorageDictionary()};
  testing::ScriptedRandomProvider random;
};

TEST_F(StartingCurrenciesTest, ANewGameIsGrantedItsStartingAmountsOnce) {
  // Consumed in order: index 1 for gold picks 30 from [20,30,40], then index 2 for cranes picks 3
  // from [1,2,3].
  random.ints = {1, 2};
  StorageDictionary storage;
  auto manager = Start(Section(Dates("startingGoldAbTest", true), Dates("startingCranesAbTest", true)), storage);
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 2500);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 30);   // group B of the gold test
  EXPECT_EQ(balance.GetValue(CurrencyType::Crane), 3);   // group C of the crane test
  EXPECT_TRUE(manager->HasPendingTemporaryCraneGift());  // the crane test's group, held at the list's end
  ASSERT_EQ(abTests.LocalAbTests().size(), 3u);
  // The text joins the test id and the group's letter, index 0 being A. Test 8 made no draw and
  // carries the letter of test 7.
  EXPECT_EQ(abTests.LocalAbTests()[0].ToString(), "12B");
  EXPECT_EQ(abTests.LocalAbTests()[1].ToString(), "7C");
  EXPECT_EQ(abTests.LocalAbTests()[2].ToString(), "8C");

  const StorageDictionary saved = manager->Serialize();
  manager.reset();
  // Started on the same balance and the same random provider: a repeated grant would bring the
  // cash to 5000 and the draws beyond 2.
  auto again = Start(Section(Dates("startingGoldAbTest", true), Dates("startingCranesAbTest", true)), saved);
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 2500);
  EXPECT_EQ(random.Draws(), 2u);
  EXPECT_TRUE(again->HasPendingTemporaryCraneGift());
}

TEST_F(StartingCurrenciesTest, OutsideTheTestDatesEveryPlayerIsInTheControlGroups) {
  // Registering the control group for test 12 has to remove this entry, which is why the list is
  // expected to be empty below.
  abTests.RegisterAbTest(12, 1, false);  // left from an earlier game
  auto manager = Start(Section(Dates("startingGoldAbTest", false), Dates("startingCranesAbTest", false)), {});
  // The control group takes the first value of each list: 20 gold, 1 crane and 0 temporary cranes,
  // so no gift is pending.
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 20);
  EXPECT_EQ(balance.GetValue(CurrencyType::Crane), 1);
  EXPECT_FALSE(manager->HasPendingTemporaryCraneGift());
  EXPECT_TRUE(abTests.LocalAbTests().empty());
  EXPECT_EQ(random.Draws(), 0u);
  // With a count of 0 the call returns before it requests a popup.
  manager->EarnTemporaryCraneGift();
  EXPECT_TRUE(popups.QueuedSequences().empty());
}

TEST_F(StartingCurrenciesTest, TheTemporaryCraneGiftWaitsForTheTutorialAndIsCollectedOnce) {
  // Crane index 1 selects 2 from the temporary list [0,2], the amount expected in the popup.
  random.ints = {0, 1};
  TutorialOver tutorial;
  tutorial.finished = false;
  auto manager = Start(Section(Dates("startingGoldAbTest", true), Dates("startingCranesAbTest", true)), {}, &tutorial);
  // The gift is counted but held back, as the tutorial is not finished yet.
  EXPECT_TRUE(popups.QueuedSequences().empty());
  const StorageDictionary saved = manager->Serialize();
  manager.reset();

  tutorial.finished = true;
  // The saved flag prevents a new grant; the constructor only offers the gift that came with the
  // save.
  manager = Start(Section(Dates("startingGoldAbTest", true), Dates("startingCranesAbTest", true)), saved, &tutorial);
  ASSERT_EQ(popups.QueuedSequences().size(), 1u);
  const auto* gift = dynamic_cast<const ReceiveRewardPopupRequest*>(popups.QueuedSequences()[0][0].get());
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->Reward().Currencies().ToString(), "{[Crane72h, 2]}");
  EXPECT_EQ(gift->CurrenciesEarnedReason(), CurrenciesEarnedReason::StartingCurrencies);
  EXPECT_EQ(gift->BuildingObtainSource(), BuildingObtainSource::StartingCurrencies);
  EXPECT_TRUE(gift->IsValid());
  // Runs the collect callback by hand, in place of a player collecting the reward.
  gift->OnCollect()(gift->Reward());
  EXPECT_FALSE(manager->HasPendingTemporaryCraneGift());
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(manager->Serialize().Get<std::int64_t>(StartingCurrenciesManager::PendingTemporaryCranesCountKey, -1), 0);
}

TEST(LocalAbTestManagerTest, PublishesTheDevicesGroupsAndKeepsThemInTheSave) {
  engine::Loop loop;
  testing::RecordedServices services;
  testing::StartedCloudServices cloud;
  LocalAbTestManager manager{StorageDictionary()};
  manager.RegisterAbTest(12, 0, false);
  manager.RegisterAbTest(7, 1, false);
  // A control group is neither published nor saved, so test 3 is absent from both expectations
  // below.
  manager.RegisterAbTest(3, 2, true);
  const auto calls = services.analytics->UserPropertyCalls();
  ASSERT_FALSE(calls.empty());
  // The last call carries the whole list, in order of registration rather than of id: 12 with
  // index 0, then 7 with index 1.
  EXPECT_EQ(calls.back(), (std::pair<std::string, std::string>{"abgroup_device", "_12A_7B_"}));
  const LocalAbTestManager read(manager.Serialize());
  ASSERT_EQ(read.LocalAbTests().size(), 2u);
  EXPECT_EQ(read.LocalAbTests()[0].ToString() + read.LocalAbTests()[1].ToString(), "12A7B");
}

}  // namespace
}  // namespace isle
