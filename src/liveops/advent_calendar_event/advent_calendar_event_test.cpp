// The advent calendar over its whole life on the trusted clock: scheduled by its trigger, one present
// a claim day, rewards paid once through restarts and a moved device clock, and the end.
#include "src/liveops/advent_calendar_event/advent_calendar_event.h"

#include <gtest/gtest.h>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/testing/building_sections.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/testing/level_world.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_manager.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/testing/fake_content_assets.h"
#include "src/liveops/testing/live_ops_world.h"
#include "src/liveops/triggers/advent_calendar_event_trigger.h"
#include "src/popups/end_of_event_popup/end_of_event_popup_request.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"

namespace isle {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Opens what is asked and keeps it open until the test closes it, as a player who reads slowly.
class OpenPopups final : public PopupManager {
 public:
  // The handler captures this, so the object has to stay where it was built. A change to no
  // current popup arrives as null and is not recorded.
  OpenPopups() {
    CurrentPopupChangedEvent.Add([this](const std::shared_ptr<PopupRequest>& request) {
      if (request != nullptr) opened.push_back(request);
    });
  }
  template <class T>
  std::shared_ptr<T> Open() const {
    // Returns the first open request that is a T or derives from it, and null when there is none,
    // so tests can also ask for absence.
    for (const auto& request : OpenedPopupRequests()) {
      if (auto typed = std::dynamic_pointer_cast<T>(request)) return typed;
    }
    return nullptr;
  }
  std::vector<std::shared_ptr<PopupRequest>> opened;
};

std::shared_ptr<testing::FakeContentAsset> CalendarPackage() {
  // These names have to cover every key AdventCalendarEventAssets::TryLoadFromLoadedAsset reads,
  // because one missing entry makes it return null. The loops add twelve present pictures to the
  // five here, such as "Blue" + "Present_Top" = "BluePresent_Top", so the package holds seventeen
  // images and ten texts.
  std::vector<std::string> images = {"HUD", "Panel01", "Panel02", "PopupHeader", "PopupFooter"};
  for (const char* colour : {"Blue", "Green", "Red", "Yellow"}) {
    for (const char* part : {"Present", "Present_Top", "Present_Bottom"}) images.push_back(std::string(colour) + part);
  }
  return std::make_shared<testing::FakeContentAsset>(
      std::vector<std::string>{"Panel01", "Panel02", "Panel03", "Title", "Body", "NextGift", "ChooseGift",
                               "DailyNotification", "ForgotCollectNotification", "LastDaysNotification"},
      images);
}

std::string CalendarSection(const std::string& bags) {
  // The zero offset starts each claim day at UTC midnight exactly, which PlayToNextDay counts on.
  // The bags are appended as they stand, and their order is the order of payment.
  return "adventCalendar.dayRefreshTimeOffsetMinutes = 0\nadventCalendar.rewardBuildingToShow = cottage\n" + bags;
}

std::string Bag(const std::string& name, const std::string& lines) {
  // The type line marks the section as a reward bag. The caller's lines must carry their full keys
  // and end in a newline, since the next bag follows directly.
  return "adventCalendar." + name + ".type = adventCalendarRewardBag\n" + lines;
}

struct CalendarCatalogue : testing::TextCatalogue {
  // The base class reads the text first, so the root and the building list exist by the time the
  // calendar's properties are built from them. The cottage has to be in the text because
  // rewardBuildingToShow names it, and an unknown building throws.
  explicit CalendarCatalogue(const std::string& bags)
      : TextCatalogue(testing::BuildingSection("cottage", "residential") + CalendarSection(bags)),
        local(*root, list) {}
  AdventCalendarEventLocalProperties local;
};

class AdventCalendarTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  // The key must equal the package name in triggerProperties, or the scheduled event would find no
  // content.
  AdventCalendarTest() { content.packages["calendar2024"] = CalendarPackage(); }

  // Takes the world's dependencies and swaps in the fixture's popups, package and buildings, so
  // the live event and the calendar work on the same objects.
  LiveOpsEventDependencies Deps() {
    LiveOpsEventDependencies dependencies = Dependencies();
    dependencies.PopupManager = &popups;
    dependencies.ContentAssets = &content;
    dependencies.BuildingPropertiesList = &catalogue.list;
    return dependencies;
  }
  AdventCalendarEvent::Dependencies CalendarDeps() {
    // The calendar gets the trusted clock, not the device's, which is what lets the test move the
    // device clock without gaining a claim day.
    return AdventCalendarEvent::Dependencies{.Popups = &popups, .Runner = &runner, .Clock = &trusted,
                                             .LocalProperties = &catalogue.local, .Buildings = &catalogue.list};
  }
  void StartGame() {
    // The same steps serve a first start and a restart: the saved dictionaries are empty at first
    // and hold the last game's state after SaveAndQuit. The query belongs to liveOps, and the
    // manager keeps a reference to the factory, so both come before their users.
    liveOps = std::make_unique<LiveOps>(savedLiveOps, LiveOpsPullFields{}, Deps(), LiveOpsSettings{});
    LiveOpsEventQuery& query = liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::AdventCalendar);
    trigger = std::make_unique<AdventCalendarEventTrigger>(*xpLevel, liveOps->LiveOpsEventsManager(), query, Deps(),
                                                           triggerProperties, catalogue.local);
    factory = std::make_unique<GameplayEventFactory>(CalendarDeps());
    manager = std::make_unique<AdventCalendarEventManager>(savedCalendar, query, *factory);
    // Lets a moment of play pass so that scheduling, loading the package and opening the first
    // popup can happen before the test looks.
    Play(1, 2);
  }
  void SaveAndQuit() {
    // Both states are written while their owners still exist. The objects then go in reverse order
    // of creation, so none outlives what it refers to.
    savedLiveOps = liveOps->Serialize();
    savedCalendar = manager->Serialize();
    manager.reset();
    factory.reset();
    trigger.reset();
    liveOps.reset();
    popups.CloseAllPopups(true);
    clock.Reset();
    clock.Start();
  }
  // Null when no calendar is running. Ask again after StartGame or a day change instead of keeping
  // the pointer, because the manager owns the calendar and is rebuilt.
  AdventCalendarEvent* Calendar() const { return manager->CurrentEvent(); }
  // Dismisses the how-to-play popup as the player would.
  void CloseHelp() {
    if (auto help = popups.Open<InfoPanelsPopupRequest>()) {
      help->Closed();
      popups.ClosePopup(help, true);
    }
  }
  // A click on the present, then the claim popup's collect button; the number of rewards paid.
  int OpenPresent(int index) {
    // Three things lead to 0: the calendar refuses the present, no claim popup is open, or
    // collecting pays nothing. Call it only while a calendar is running.
    if (!Calendar()->TryOpenPresent(index)) return 0;
    auto claim = popups.Open<AdventCalendarEventClaimRewardPopupRequest>();
    if (claim == nullptr) return 0;
    const bool paid = claim->Collect(distributor);
    popups.ClosePopup(claim, true);
    return paid ? 1 : 0;
  }
  // Plays on until the next UTC midnight, plus a minute.
  void PlayToNextDay() {
    // The extra minute lands clearly past the boundary. At 10:00 on 1 May the target is 00:01 on 2
    // May, so 50460 seconds are played.
    const DateTime next = DateTime::SpecifyKind(Now().Date(), DateTimeKind::Utc).AddDays(1).AddMinutes(1);
    Play((next - Now()).TotalSeconds(), 20);
  }

  // The first bag holds two rewards, Cash and Gold, and the second holds one, so days 1 and 2
  // empty the first and day 3 starts the second.
  CalendarCatalogue catalogue{Bag("first", "adventCalendar.first.rewards = [Cash,100,Gold,2]\n") +
                              Bag("second", "adventCalendar.second.rewards = [Cash,50]\n")};
  testing::LevelWorld levels;
  std::unique_ptr<XPLevel> xpLevel = levels.MakeXPLevel();
  // From 1 May to 5 May at midnight makes four claim days; the end date itself is not one.
  AdventCalendarEventTriggerProperties triggerProperties{DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc),
                                                         DateTime(2024, 5, 5, 0, 0, 0, DateTimeKind::Utc),
                                                         "calendar2024", 0};
  testing::FakeContentAssetSource content;
  OpenPopups popups;
  RewardDistributor distributor{StorageDictionary(), catalogue.list};
  StorageDictionary savedLiveOps;
  StorageDictionary savedCalendar;
  // Members are destroyed from the last to the first, so the manager goes before the factory and
  // liveOps, and all of them before the popups, content and catalogue they point to.
  std::unique_ptr<LiveOps> liveOps;
  std::unique_ptr<AdventCalendarEventTrigger> trigger;
  std::unique_ptr<GameplayEventFactory> factory;
  std::unique_ptr<AdventCalendarEventManager> manager;
};

TEST_F(AdventCalendarTest, RunsDayByDayPayingEachPresentOnceThroughRestartsAndAMovedDeviceClock) {
  StartGame();
  ASSERT_NE(Calendar(), nullptr);
  EXPECT_EQ(Calendar()->CurrentState(), GameplayEventState::Enabled);
  EXPECT_EQ(Calendar()->TotalEventDays(), 4);
  EXPECT_EQ(Calendar()->CurrentEventDay(), 1);
  ASSERT_NE(popups.Open<InfoPanelsPopupRequest>(), nullptr) << "the how-to-play popup opens once the package is in";
  CloseHelp();

  // Day 1: one present, and only one.
  EXPECT_TRUE(Calendar()->CanClaimReward());
  EXPECT_EQ(OpenPresent(0), 1);
  EXPECT_FALSE(Calendar()->CanClaimReward());
  // Another present on the same day is refused although its index is still unclaimed: the limit is
  // per day, not per present.
  EXPECT_EQ(OpenPresent(1), 0);
  EXPECT_EQ(Calendar()->GetRandomReward(), nullptr);
  EXPECT_EQ(distributor.PendingRewards().size(), 1u);

  // Day 2, then a restart the same day: the claim and the opened presents stay.
  PlayToNextDay();
  EXPECT_EQ(Calendar()->CurrentEventDay(), 2);
  EXPECT_TRUE(Calendar()->CanClaimReward());
  // Presents may be opened in any order, so index 3 is valid on day 2. The index does not decide
  // the reward, which comes from the current bag.
  EXPECT_EQ(OpenPresent(3), 1);
  ASSERT_EQ(Calendar()->RewardBags().size(), 2u) << "the first bag is empty after two claims";
  SaveAndQuit();
  StartGame();
  ASSERT_NE(Calendar(), nullptr);
  EXPECT_FALSE(Calendar()->CanClaimReward());
  // A claimed index gives a non-null result, an unopened one null. Indices 0 and 3 come from two
  // different days, so the whole history was saved.
  EXPECT_NE(Calendar()->HasIndexBeenClaimed(0), nullptr);
  EXPECT_NE(Calendar()->HasIndexBeenClaimed(3), nullptr);
  EXPECT_EQ(Calendar()->HasIndexBeenClaimed(1), nullptr);
  EXPECT_EQ(popups.Open<InfoPanelsPopupRequest>(), nullptr) << "help closed once is not shown again";

  // The device clock moved two days on while the game was closed: no new claim day.
  SaveAndQuit();
  // The move comes after SaveAndQuit, which resets and restarts the clock. Counted on the device
  // clock, the day would be 4 instead of 2.
  clock.device->clock = clock.device->clock.AddDays(2);
  StartGame();
  EXPECT_EQ(Calendar()->CurrentEventDay(), 2);
  EXPECT_FALSE(Calendar()->CanClaimReward());
  EXPECT_EQ(OpenPresent(1), 0);

  // Day 3 pays from the second bag; day 4 goes unclaimed and is lost.
  PlayToNextDay();
  EXPECT_EQ(OpenPresent(1), 1);
  EXPECT_EQ(distributor.PendingRewards().size(), 3u);
  PlayToNextDay();
  EXPECT_EQ(Calendar()->CurrentEventDay(), 4);
  // Three of four presents are claimed and today's still waits.
  EXPECT_FALSE(Calendar()->HaveAllRewardsBeenClaimed());

  // The end: the calendar ends with its live event, and nothing more is paid.
  std::vector<GameplayEventState> states;
  // Subscribed just before the last midnight, so the list holds only the changes of the ending.
  // SaveAndQuit destroys the manager, and this handler with it, while the vector is still alive.
  manager->StateChangedEvent().Add([&](GameplayEventState state) { states.push_back(state); });
  PlayToNextDay();
  EXPECT_EQ(Calendar(), nullptr);
  EXPECT_EQ(states, (std::vector<GameplayEventState>{GameplayEventState::Expired, GameplayEventState::Ended,
                                                     GameplayEventState::None}));
  auto endPopup = popups.Open<EndOfEventPopupRequest>();
  ASSERT_NE(endPopup, nullptr);
  // The popup stays open until the test dismisses it, so this is done by hand before checking that
  // the query tracks no event.
  endPopup->Closed();
  popups.ClosePopup(endPopup, true);
  Play(2, 4);
  EXPECT_EQ(liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::AdventCalendar).TrackedEvent(), nullptr);
  // Still three: the unclaimed present of day 4 is not paid out at the end.
  EXPECT_EQ(distributor.PendingRewards().size(), 3u);

  // A later game neither brings the calendar back nor schedules a new one.
  SaveAndQuit();
  StartGame();
  EXPECT_EQ(Calendar(), nullptr);
  EXPECT_FALSE(manager->Serialize().Contains("CurrentEvent"));
}

TEST_F(AdventCalendarTest, ASavedCalendarOfAnotherLiveEventIsDroppedAndANewOneStartsForTheRunningEvent) {
  StartGame();
  ASSERT_NE(Calendar(), nullptr);
  CloseHelp();
  ASSERT_EQ(OpenPresent(2), 1);
  SaveAndQuit();
  // Must fall between SaveAndQuit, which fills the dictionary, and StartGame, which reads it. The
  // running event's id is -1, so 77 cannot match.
  savedCalendar.GetStorageDict("CurrentEvent").Set(GameplayEventBase::TrackedLiveOpsEventIdKey, std::int64_t{77});

  // Capture starts before StartGame because the error is logged while the saved calendar is being
  // loaded.
  engine::testing::LogCapture log;
  StartGame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Failed to load AdventCalendarEvent from storage:\nThe provided 'AdventCalendarLiveOpsEvent' "
                           "live ops event id does not match the expected ID -1 != 77"));
  ASSERT_NE(Calendar(), nullptr) << "the running calendar event gets a new calendar at once";
  EXPECT_TRUE(Calendar()->CanClaimReward()) << "with a new claim state";
  EXPECT_EQ(Calendar()->HasIndexBeenClaimed(2), nullptr);
  EXPECT_TRUE(Calendar()->LiveOpsEvent().IsEndingBlocked());
}

TEST_F(AdventCalendarTest, BagsFollowInOrderAndTheLastRepeatsWhilePresentsNeverShareAColourWithTheirNeighbours) {
  StartGame();
  CloseHelp();
  // Two bags: two rewards, then one, which repeats.
  std::vector<std::size_t> bagSizes;
  for (int day = 0; day < 4; ++day) {
    // The first round uses the day the game started on; each later one moves on a day, so the loop
    // covers all four.
    if (day > 0) PlayToNextDay();
    if (Calendar() == nullptr) break;
    ASSERT_EQ(OpenPresent(day), 1) << day;
    bagSizes.push_back(Calendar()->RewardBags().size());
  }
  // Sizes are read after each claim. Day 1 leaves one reward in the first bag (1); day 2 empties
  // it and brings the second (2); days 3 and 4 each empty a one-reward bag and add a repeat (3,
  // 4).
  EXPECT_EQ(bagSizes, (std::vector<std::size_t>{1, 2, 3, 4}));
  const auto& bags = Calendar()->RewardBags();
  // Rewards() still counts two after both were claimed, so a bag keeps its full list.
  EXPECT_EQ(bags[0]->Rewards().size(), 2u);
  EXPECT_EQ(bags[1]->Rewards().size(), 1u);
  EXPECT_EQ(bags[2]->Rewards().size(), 1u);
  EXPECT_EQ(Calendar()->GetPresentColourForItemIndex(30), PresentColours::Red) << "outside the list: 30 mod 4";
  const std::vector<PresentColours>& colours = Calendar()->ItemColours();
  ASSERT_EQ(colours.size(), 4u);
  // Only direct neighbours are compared; a colour may come back further along.
  for (std::size_t i = 1; i < colours.size(); ++i) EXPECT_NE(colours[i], colours[i - 1]) << i;
  EXPECT_TRUE(Calendar()->HaveAllRewardsBeenClaimed()) << "the last day, claimed";
}

}  // namespace
}  // namespace isle
