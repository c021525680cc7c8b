/*
 * Drives the attribution bridge against a recording service whose answers the tests can hold back,
 * while a loop is stepped by hand in frames of 0.02 s. Queries run as a routine on the runner, so
 * each loop step moves them on, and results are read back from the analytics user properties and
 * the plugin breadcrumbs. A breadcrumb with a negative completion time is still open, which is how
 * the tests tell a call in progress from one that has returned. The fixture's loop, destinations
 * and recording service are shared by the helpers and the tests.
 */
#include "src/adsanalytics/attribution/adjust_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/loop.h"
#include "sdk/attribution/attribution_sdk.h"
#include "src/adsanalytics/analytics/testing/analytics_destinations.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {
namespace {

class AdjustManagerTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the recording service already exists when it is
  // installed. Breadcrumbs outlive a single test and are cleared here.
  AdjustManagerTest() {
    sdk::AttributionSdk::Set(attribution);
    PluginBreadcrumbs::ClearForTests();
  }
  // The body runs before the members are destroyed, so the service is uninstalled while the loop
  // still exists.
  ~AdjustManagerTest() override { sdk::AttributionSdk::Set(nullptr); }

  // An absent property and one without a string value both give nullopt.
  std::optional<std::string> UserProperty(std::string_view key) const {
    const auto properties = destinations->QuenbyUserProperties();
    const auto* value = properties.Find(std::string(key));
    if (value == nullptr || !value->StringValue) return std::nullopt;
    return *value->StringValue;
  }
  // Reads the campaign set straight from the analytics instance, not from the test destinations.
  std::optional<std::string> CampaignProperty(std::string_view key) const {
    const auto properties = QuenbyAnalytics::Instance()->UserProperties().GetPropertiesCopy(QuenbyUserPropertyType::Campaign);
    const auto* value = properties.Find(std::string(key));
    if (value == nullptr || !value->StringValue) return std::nullopt;
    return *value->StringValue;
  }
  // Keyed by name, so a later record replaces an earlier one of the same name. The tests' at()
  // throws when a breadcrumb was never left.
  std::map<std::string, PluginBreadcrumb::Record> Breadcrumbs() const {
    std::map<std::string, PluginBreadcrumb::Record> byName;
    for (const PluginBreadcrumb::Record& record : PluginBreadcrumbs::GetBreadcrumbs()) byName[record.name] = record;
    return byName;
  }

  engine::Loop loop;
  std::unique_ptr<testing::AnalyticsDestinations> destinations = std::make_unique<testing::AnalyticsDestinations>();
  std::shared_ptr<sdk::RecordingAttributionSdk> attribution = std::make_shared<sdk::RecordingAttributionSdk>();
  RoutineRunner runner{"AdjustManagerTest"};
};

TEST_F(AdjustManagerTest, TheServicesIdAndAttributionBecomeUserPropertiesOnceItAnswers) {
  struct Case {
    const char* name;
    std::optional<sdk::AttributionRecord> record;
    std::optional<std::string> network;
  };
  const Case cases[] = {
      {"an attributed install", sdk::AttributionRecord{"Ads", "g1", "spring", "c1", "", "Ads tracker", "t1", "cpi", 0.5, "EUR"},
       "Ads"},
      {"no attribution known", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the old destinations first: assigning the new ones directly would build them while the
    // old ones still existed.
    destinations.reset();
    destinations = std::make_unique<testing::AnalyticsDestinations>();
    PluginBreadcrumbs::ClearForTests();
    // The id differs per case, so a value left by the previous case cannot pass for this one.
    attribution->adid = std::string("adid-") + c.name;
    attribution->attribution = c.record;
    attribution->HoldQueries(true);
    runner.StartRoutine(AdjustManager::SetAdjustUserPropertiesRoutine());
    for (int i = 0; i < 5; ++i) loop.Step(0.02);
    EXPECT_NE(UserProperty("adjust_id"), attribution->adid);
    EXPECT_LT(Breadcrumbs().at("adjust_get_adjust_id").completionTime, 0) << "open while the service is silent";

    attribution->AnswerHeldQueries();  // the id
    attribution->HoldQueries(false);   // the version and the attribution come at once
    // Five frames have passed, so the next look falls on frame 7; twenty more leave room for it
    // and for the queries after it.
    for (int i = 0; i < 20; ++i) loop.Step(0.02);
    EXPECT_EQ(UserProperty("adjust_id"), attribution->adid);
    EXPECT_EQ(CampaignProperty("adjust_adid"), attribution->adid);
    EXPECT_EQ(CampaignProperty("adjust_sdk_version"), attribution->sdkVersion);
    // Without an attribution both sides are nullopt: the network must be absent, not empty.
    EXPECT_EQ(CampaignProperty("adjust_network"), c.network);
    for (const char* name : {"adjust_get_adjust_id", "adjust_get_attribution"}) {
      EXPECT_GE(Breadcrumbs().at(name).completionTime, 0) << name;
    }
  }
}

TEST_F(AdjustManagerTest, TheRoutineAsksAgainAfterEverLongerWaits) {
  attribution->HoldQueries(true);
  runner.StartRoutine(AdjustManager::SetAdjustUserPropertiesRoutine());
  // The answer comes during the fifth frame; the routine looks again only after frames 1, 3 and 7.
  int frame = 0;
  for (; frame < 5; ++frame) loop.Step(0.02);
  attribution->AnswerHeldQueries();
  std::optional<int> seenAt;
  // The sixth step runs with frame at 5 and finds nothing; the seventh runs with frame at 6, and
  // frame + 1 gives 7. Waits of 1, 2 and 4 frames add up to the same 7.
  for (; frame < 20 && !seenAt; ++frame) {
    loop.Step(0.02);
    if (UserProperty("adjust_id")) seenAt = frame + 1;
  }
  EXPECT_EQ(seenAt, 7);
}

TEST_F(AdjustManagerTest, EachSendLeavesACompletedBreadcrumbNamedAfterItsEvent) {
  AdjustManager::SendLevelUpEvent(10);
  AdjustManager::SendAdMobAdRevenueEvent(12'345, "EUR");
  EXPECT_GE(Breadcrumbs().at("adjust_send_event_level_up").completionTime, 0);
  EXPECT_GE(Breadcrumbs().at("adjust_send_event_admob_sdk").completionTime, 0);
  ASSERT_EQ(attribution->AdRevenues().size(), 1u);
  // 12,345 millionths are 0.012345 of the currency.
  EXPECT_EQ(attribution->AdRevenues()[0], (sdk::AttributionAdRevenue{"admob_sdk", 0.012345, "EUR"}));
}

TEST_F(AdjustManagerTest, StartingTheServiceLeavesACompletedBreadcrumb) {
  AdjustManager::Start();
  const auto crumbs = Breadcrumbs();
  // Asserted first, so a missing breadcrumb ends the test here instead of throwing from at().
  ASSERT_TRUE(crumbs.contains("adjust_start"));
  EXPECT_GE(crumbs.at("adjust_start").completionTime, 0);
}

}  // namespace
}  // namespace isle
