// The timeline over pulls and restarts: merging by id, retiring ended events for good, what the
// queries name, what is saved, and pulls whose answers are broken or hostile.
#include "src/liveops/event_managers/live_ops.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/buildings/properties/building_enums.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/events/simple_live_ops_events.h"
#include "src/liveops/testing/live_ops_world.h"

namespace isle {
namespace {

using State = LiveOpsEvent::State;

// The marker keeps a property that was never set apart from one set to an empty text.
std::string Property(std::string_view key) {
  for (const auto& [name, value] : UserProperties::FirebaseProperties()) {
    if (name == key) return value;
  }
  return "<unset>";
}

// State passes from one run to the next through the saved branch: Save writes it and the next
// Start reads it. A restart without a Save would load the older branch.
class LiveOpsEventsManagerTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  // A fresh LiveOps on the saved branch, as a game start builds it (no endpoint: no pull is sent).
  std::unique_ptr<LiveOps> Start() {
    return std::make_unique<LiveOps>(saved, LiveOpsPullFields{}, Dependencies(), LiveOpsSettings{});
  }
  void Save(LiveOps& liveOps) { saved = liveOps.Serialize(); }
  // Builds one server entry with times in hours from the current clock, negative for the past: -1
  // and 2 make a sale that began an hour ago and has two hours left. The multiplier goes in
  // without quotes, as a JSON number.
  std::string Sale(std::int64_t id, double startInHours, double endInHours, const char* kind = "Residential",
                   const char* multiplier = "0.5") {
    return "{\"id\": " + std::to_string(id) + R"(, "minimum_days_played": 0, "event_type": "BuildingSaleEvent",)" +
           "\"start_timestamp\": " + std::to_string(Unix(startInHours)) +
           ", \"end_timestamp\": " + std::to_string(Unix(endInHours)) +
           R"(, "building_cost_type": "Cash", "building_type": ")" + kind +
           R"(", "discount_type": "PurchasePrice", "discount_multiplier": )" + multiplier + "}";
  }
  // The cast drops any fraction of a second, as the entries carry whole seconds.
  std::int64_t Unix(double hours) const {
    return static_cast<std::int64_t>((Now().AddHours(hours) - engine::DateTime::UnixEpoch).TotalSeconds());
  }
  // Wraps the entries as the server does; the extra text lands after the list, inside the outer
  // object.
  static std::string Pull(const std::vector<std::string>& events, const std::string& extra = "") {
    std::string text = "{\"sales\": [";
    for (std::size_t i = 0; i < events.size(); ++i) text += (i > 0 ? ", " : "") + events[i];
    return text + "]" + extra + "}";
  }
  // Null both when no sale is active for homes and when the active event is of another class.
  static const BuildingSaleEvent* HomesSale(LiveOps& liveOps) {
    return dynamic_cast<const BuildingSaleEvent*>(
        liveOps.LiveOpsEventQueryManager().GetActiveBuildingSaleEvent(BuildingType::Residential));
  }

  StorageDictionary saved;
  // The platform analytics' user properties are kept only while its services run.
  testing::StartedCloudServices cloud;
};

TEST_F(LiveOpsEventsManagerTest, APulledSaleRunsEndsOnTimeAndNeverComesBackAcrossRestarts) {
  auto liveOps = Start();
  liveOps->LiveOpsEventsWebManager().ParseWebRequest(Pull({Sale(101, -1, 2), Sale(102, 5, 8, "Commercial")}));
  Play(1, 2);
  const BuildingSaleEvent* sale = HomesSale(*liveOps);
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->Id(), 101);
  // Sale 102 starts only in five hours, so the query tracks it without calling it active.
  EXPECT_EQ(liveOps->LiveOpsEventQueryManager().GetBuildingQuery(BuildingType::Commercial).ActiveEvent(), nullptr);
  EXPECT_EQ(liveOps->LiveOpsEventQueryManager().GetBuildingQuery(BuildingType::Commercial).TrackedEvent()->Id(), 102);
  EXPECT_EQ(Property("liveops_active_events"), "_101_");

  // A restart an hour later: the saved timeline runs on before any pull answers.
  Play(3600);
  Save(*liveOps);
  liveOps.reset();
  clock.Reset();
  clock.Start();
  liveOps = Start();
  Play(1, 2);
  ASSERT_NE(HomesSale(*liveOps), nullptr);
  EXPECT_EQ(HomesSale(*liveOps)->Id(), 101);

  // With the hour played before the restart, this brings the clock to the sale's end two hours
  // after the pull. The short play after it gives the routine time to act on that.
  Play(3600);
  Play(1, 2);
  EXPECT_EQ(HomesSale(*liveOps), nullptr) << "over on time";
  EXPECT_TRUE(liveOps->LiveOpsEventsManager().EndedEvents().contains(101));
  // Empty rather than "<unset>": retiring the sale rewrote the property with no active ids.
  EXPECT_EQ(Property("liveops_active_events"), "");
  // The server still lists it with a later end: an ended id is never taken back.
  liveOps->LiveOpsEventsWebManager().ParseWebRequest(Pull({Sale(101, -1, 20)}));
  Play(1, 2);
  EXPECT_EQ(HomesSale(*liveOps), nullptr);
  Save(*liveOps);
  liveOps.reset();
  liveOps = Start();
  // The ended id has to come from the save here, as this run has parsed no pull.
  EXPECT_TRUE(liveOps->LiveOpsEventsManager().EndedEvents().contains(101));
  // Sale 101 left the timeline when it ended, so only its id was saved. Sale 102 still has about
  // three hours to wait.
  EXPECT_EQ(liveOps->LiveOpsEventsManager().Timeline().LiveOpsEvents().size(), 1u) << "the commercial sale waits";
}

TEST_F(LiveOpsEventsManagerTest, ALaterPullUpdatesAStartedEventAndReplacesAPendingOne) {
  auto liveOps = Start();
  LiveOpsEventsWebManager& web = liveOps->LiveOpsEventsWebManager();
  web.ParseWebRequest(Pull({Sale(1, -1, 2), Sale(2, 5, 8, "Commercial")}));
  Play(1, 2);
  // Holding both pointers keeps the old objects alive, so the comparisons below cannot be fooled
  // by a new event placed at a freed address.
  auto running = liveOps->LiveOpsEventsManager().Timeline().TryGetLiveOpsEventOfID(1);
  auto pending = liveOps->LiveOpsEventsManager().Timeline().TryGetLiveOpsEventOfID(2);
  int timingChanges = 0;
  // Added after the first pull has settled, so the count covers only what the second one changes.
  running->TimingChangedEvent.Add([&](LiveOpsEvent&) { ++timingChanges; });

  // Taken through whole Unix seconds at the same clock time as the entry below, which lets the end
  // times be compared for exact equality.
  const engine::DateTime newEnd = engine::DateTime::FromUnixTimeSeconds(Unix(6));
  // Event 1 is running, so only its known copy is updated. Event 2 is still pending and differs in
  // end time and multiplier, so the new object takes its place.
  web.ParseWebRequest(Pull({Sale(1, -1, 6), Sale(2, 5, 9, "Commercial", "0.3")}));
  Play(1, 2);
  const LiveOpsEventsTimeline& timeline = liveOps->LiveOpsEventsManager().Timeline();
  EXPECT_EQ(timeline.TryGetLiveOpsEventOfID(1), running) << "the running event stays";
  EXPECT_EQ(timingChanges, 1);
  EXPECT_EQ(running->EndTime(), newEnd) << "its end follows the server";
  auto replacement = timeline.TryGetLiveOpsEventOfID(2);
  ASSERT_NE(replacement, nullptr);
  EXPECT_NE(replacement, pending) << "a changed copy of a pending event replaces it";
  EXPECT_EQ(static_cast<const BuildingSaleEvent&>(*replacement).DiscountMultiplier(), engine::Decimal::Parse("0.3"));
  // The replaced copy is retired by the same handler as an event that ran its course, and that
  // handler records its id.
  EXPECT_TRUE(liveOps->LiveOpsEventsManager().EndedEvents().contains(2));
}

TEST_F(LiveOpsEventsManagerTest, CancellationsEndKnownEventsAndIgnoreOthers) {
  auto liveOps = Start();
  LiveOpsEventsWebManager& web = liveOps->LiveOpsEventsWebManager();
  web.ParseWebRequest(Pull({Sale(1, -1, 2)}));
  Play(1, 2);
  ASSERT_NE(HomesSale(*liveOps), nullptr);
  // A cancellation needs no type or times, only the id. Id 55 was never in the timeline, so there
  // is nothing to cancel.
  web.ParseWebRequest(Pull({R"({"id": 1, "cancelled": true})", R"({"id": 55, "cancelled": true})"}));
  Play(1, 3);
  EXPECT_EQ(HomesSale(*liveOps), nullptr);
  EXPECT_TRUE(liveOps->LiveOpsEventsManager().EndedEvents().contains(1));
  // Ids are recorded only when an event is retired, so cancelling an unknown one leaves no trace.
  EXPECT_FALSE(liveOps->LiveOpsEventsManager().EndedEvents().contains(55));
}

TEST_F(LiveOpsEventsManagerTest, ATriggerForcesAnEndedIdBackAndAnEventAlreadyOverIsNotAdded) {
  auto liveOps = Start();
  LiveOpsEventsManager& manager = liveOps->LiveOpsEventsManager();
  // This sale ended an hour before the pull, so it must not enter the timeline even though its id
  // has never been seen.
  liveOps->LiveOpsEventsWebManager().ParseWebRequest(Pull({Sale(0, -3, -1)}));
  Play(1, 2);
  EXPECT_TRUE(manager.Timeline().LiveOpsEvents().empty()) << "already over when pulled";
  auto sale = std::make_shared<AnnouncementLiveOpsEvent>(LiveOpsEventCommon::Until(Now().AddHours(1), 9), Dependencies());
  manager.AddLiveOpsEvent(sale, false);
  Play(1, 2);
  ASSERT_EQ(manager.Timeline().LiveOpsEvents().size(), 1u);
  // Ends the event an hour early; the play that follows lets its routine carry it into the ended
  // set.
  sale->ForceExpireEvent();
  Play(1, 3);
  ASSERT_TRUE(manager.EndedEvents().contains(9));
  // A new object under the same id, since the first one has been retired and released.
  auto again = std::make_shared<AnnouncementLiveOpsEvent>(LiveOpsEventCommon::Until(Now().AddHours(1), 9), Dependencies());
  manager.AddLiveOpsEvent(again, false);
  EXPECT_TRUE(manager.Timeline().LiveOpsEvents().empty());
  // The refused call above returned before subscribing or starting the event, so the same object
  // can be offered again. Only the force flag differs.
  manager.AddLiveOpsEvent(again, true);
  EXPECT_EQ(manager.Timeline().LiveOpsEvents().size(), 1u);
}

TEST_F(LiveOpsEventsManagerTest, ExtraExperienceSetsTheMultiplierWhileItRuns) {
  auto liveOps = Start();
  // With no event running the multiplier is one, so it leaves experience unchanged.
  EXPECT_EQ(liveOps->LiveOpsEventQueryManager().GetXPMultiplier(), engine::Decimal::One);
  liveOps->LiveOpsEventsWebManager().ParseWebRequest(
      Pull({"{\"id\": 12, \"minimum_days_played\": 0, \"event_type\": \"MultipliedXPEvent\", \"start_timestamp\": " +
            std::to_string(Unix(-1)) + ", \"end_timestamp\": " + std::to_string(Unix(48)) + ", \"multiplier\": 2}"}));
  Play(1, 2);
  EXPECT_EQ(liveOps->LiveOpsEventQueryManager().GetXPMultiplier(), engine::Decimal(2));
  // The run's query that the level bar reads names it too.
  EXPECT_NE(LiveOpsEventQuery::ForRun(LiveOpsEventType::ExtraXP).ActiveEvent(), nullptr);
  // The object itself lives on here, so the query below is emptied by Release and not by
  // destruction.
  liveOps->Release();
  EXPECT_EQ(LiveOpsEventQuery::ForRun(LiveOpsEventType::ExtraXP).ActiveEvent(), nullptr);
}

TEST_F(LiveOpsEventsManagerTest, BrokenAndHostileAnswersChangeNothingOrOnlyTheGoodEvents) {
  auto liveOps = Start();
  LiveOpsEventsWebManager& web = liveOps->LiveOpsEventsWebManager();
  web.ParseWebRequest(Pull({Sale(1, -1, 2)}));
  Play(1, 2);
  // In turn: an empty body, text that is not JSON, an array at the top, a "sales" value that is no
  // list, and an object without "sales". Each must be refused before the manager is reached.
  for (const char* body : {"", "not json", "[]", R"({"sales": {"id": 1}})", R"({"events": []})"}) {
    SCOPED_TRACE(body);
    // A new capture for each body, so an error logged for an earlier one cannot satisfy the check.
    engine::testing::LogCapture log;
    web.ParseWebRequest(body);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't deserialize LiveOpsEvents JSON:"));
    EXPECT_EQ(liveOps->LiveOpsEventsManager().Timeline().LiveOpsEvents().size(), 1u);
  }
  // A long list: only the first events are read, with a warning; bad ones among them are skipped.
  std::vector<std::string> many{"3", "\"x\"", "null", Sale(2, -1, 2, "Commercial")};
  for (int i = 0; i < 2000; ++i) many.push_back(Sale(1000 + i, -1, 2, "Decoration"));
  engine::testing::LogCapture log;
  web.ParseWebRequest(Pull(many));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "were skipped"));
  // The list of 2004 is cut to 500 before its entries are examined, so the bad ones use up places.
  // That leaves the sale from the first pull, the commercial one and 500 - 4 = 496 decoration
  // sales: 498 in all.
  EXPECT_EQ(liveOps->LiveOpsEventsManager().Timeline().LiveOpsEvents().size(),
            1u + 1u + (LiveOpsEventsWebManager::MaxEventsPerPull - 4));
}

TEST_F(LiveOpsEventsManagerTest, AbGroupsAreKeptAndTheLaterGroupOfATestWins) {
  auto liveOps = Start();
  auto withAb = [&](std::int64_t id, int test, const char* group) {
    std::string sale = Sale(id, -1, 2);
    // Takes off the closing brace so that the group data can be added inside the object; the last
    // brace of the new text closes it again.
    sale.pop_back();
    return sale + ", \"ab_data\": {\"test\": " + std::to_string(test) + ", \"group\": \"" + group + "\"}}";
  };
  liveOps->LiveOpsEventsWebManager().ParseWebRequest(Pull({withAb(1, 12, "A"), withAb(2, 15, "A"), withAb(3, 12, "B")}));
  // Test 12 was first given A and then B by the third sale. The later group replaces the earlier
  // one and the test appears once.
  EXPECT_EQ(Property("abgroup_liveops"), "_12B_15A_");
  Save(*liveOps);
  liveOps.reset();
  liveOps = Start();
  // Two tests, though three sales carried group data. No pull is parsed after the restart, so they
  // come from the save.
  EXPECT_EQ(liveOps->LiveOpsEventsWebManager().AbTests().Count(), 2u);
}

TEST_F(LiveOpsEventsManagerTest, ADamagedSaveLoadsWhatStillReads) {
  // The test relies on writes to this branch reaching the saved dictionary, as nothing puts it
  // back before Start.
  StorageDictionary managerBranch = saved.GetStorageDict(LiveOps::LiveOpsEventsManagerKey);
  BuildingSaleEvent good(LiveOpsEventCommon::Until(Now().AddHours(3), 4), Dependencies(), BuildingDiscountType::All,
                         engine::Decimal::Parse("0.5"), BuildingCostType::Cash, BuildingType::Residential);
  StorageDictionary unknown;
  // An entry with a type value and nothing else. It stands before the good one to show that
  // loading goes on past an entry that cannot be rebuilt.
  unknown.Set(LiveOpsEvent::LiveOpsEventTypeKey, 9);
  managerBranch.SetCollection(LiveOpsEventsManager::LiveOpsEventKey, std::vector<StorageDictionary>{unknown, good.Serialize()});
  // Text where a list of ids belongs. Reading it fails apart from the events, so the good sale
  // must still load.
  managerBranch.Set(LiveOpsEventsManager::EndedLiveOpsEventsKey, std::string("garbage"));
  auto liveOps = Start();
  Play(1, 2);
  ASSERT_NE(HomesSale(*liveOps), nullptr);
  EXPECT_EQ(HomesSale(*liveOps)->Id(), 4);
}

}  // namespace
}  // namespace isle
