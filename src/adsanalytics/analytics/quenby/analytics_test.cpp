/*
 * Exercises the analytics core through its public methods, with a temporary folder for its file
 * and a clock the tests move by hand. Most tests build a core, trigger events and inspect the
 * pending queue or the user properties; several build a second core on the same file to see what
 * survives a restart. The tests start no engine loop, and a core built without one has no runner,
 * so its logged events stay in the queue to be checked. The last test looks at the shipped
 * settings instead.
 */
#include "src/adsanalytics/analytics/quenby/analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics_settings.h"
#include "src/adsanalytics/analytics/quenby/testing/fake_collector.h"

namespace isle::quenby {
namespace {

class ClientCoreTest : public ::testing::Test {
 protected:
  // The installation name picks the folder of the save file. Two calls with the same name within a
  // test act as two runs of one installation; another name acts as a fresh one.
  std::unique_ptr<Analytics> Make(bool hasSentFirstOpenBefore = false, const char* installation = "one") {
    Analytics::Dependencies dependencies;
    dependencies.filePath = folder / installation / "QuenbyAnalytics" / "QuenbyAnalytics.dat";
    dependencies.settings = {.TablePrefix = "isletown", .EndPoint = "http://127.0.0.1:9/"};
    // Reads the fixture's time at every call, so a test that changes now moves the clock of a core
    // already built.
    dependencies.utcNow = [this] { return now; };
    dependencies.hasSentFirstOpenBefore = hasSentFirstOpenBefore;
    return std::make_unique<Analytics>(std::move(dependencies));
  }
  // The event names in queue order, oldest first, including events loaded from the file.
  static std::vector<std::string> Names(Analytics& core) {
    std::vector<std::string> names;
    for (const StoredEvent& event : core.Queue().PendingEvents()) names.push_back(event.EventName);
    return names;
  }

  // GoogleTest creates a new fixture for each test, so no save file carries over from one test to
  // the next.
  engine::testing::TempFolder folder;
  engine::DateTime now = engine::DateTime(2026, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc);
};

// Covers repeated calls in one run, a second run on the same file, and a new file with the older
// setting present.
TEST_F(ClientCoreTest, FirstOpenIsSentOncePerInstallation) {
  {
    auto core = Make();
    core->SpecialEvents().TrySendFirstOpen();
    core->SpecialEvents().TrySendFirstOpen();
    EXPECT_EQ(Names(*core), std::vector<std::string>{"first_open"});
    // Needed because destroying the core does not write the file; without it the next run would
    // know nothing of the event sent.
    core->Save();
  }
  auto again = Make();
  again->SpecialEvents().TrySendFirstOpen();
  // The single entry is the one restored from the file. A second sending would show up as two
  // entries.
  EXPECT_EQ(Names(*again), std::vector<std::string>{"first_open"});

  auto older = Make(true, "two");  // a new file, but the older player setting says it was sent
  older->SpecialEvents().TrySendFirstOpen();
  EXPECT_TRUE(Names(*older).empty());
}

TEST_F(ClientCoreTest, TheDevicesAndTheAppsFactsAreSetAtStartAndEmptyOnesLeftOut) {
  auto bridge = std::make_shared<sdk::RecordingNativeBindingsSdk>();
  sdk::SystemInfo info;
  info.deviceName = "harbour-pc";
  info.deviceModel = "Thinkpad";
  info.deviceType = sdk::DeviceType::Desktop;
  info.installerName = "com.android.vending";
  info.installMode = sdk::InstallMode::Store;
  bridge->SetSystemInfo(info);
  // The bridge must be in place before the core is built, since the constructor reads the system
  // information once.
  sdk::NativeBindingsSdk::Set(bridge);
  Analytics::Dependencies dependencies;
  dependencies.filePath = folder / "QuenbyAnalytics.dat";
  dependencies.settings = {"isletown", "http://127.0.0.1:9/", "", "com.isletown.game"};
  dependencies.utcNow = [this] { return now; };
  auto core = std::make_unique<Analytics>(std::move(dependencies));
  const auto text = [&](QuenbyUserPropertyType type, const char* key) -> std::string {
    const StoredValues values = core->UserProperties().GetPropertiesCopy(type);
    const StoredValue* value = values.Find(std::string_view(key));
    // A missing property becomes a visible text, so the table below can expect absence like any
    // other value.
    return value != nullptr ? value->ToString() : "(none)";
  };
  const struct {
    QuenbyUserPropertyType type;
    const char* key;
    std::string expected;
  } cases[] = {
      {QuenbyUserPropertyType::Device, "device_name", "harbour-pc"},
      {QuenbyUserPropertyType::Device, "device_model", "Thinkpad"},
      {QuenbyUserPropertyType::Device, "device_type", "Desktop"},
      {QuenbyUserPropertyType::Device, "processor_type", "(none)"},
      {QuenbyUserPropertyType::App, "bundle_name", "com.isletown.game"},
      {QuenbyUserPropertyType::App, "install_source", "com.android.vending"},
      {QuenbyUserPropertyType::App, "install_mode", "Store"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(c.type, c.key), c.expected) << c.key;
  core.reset();
  // Takes the recording bridge out again, as it is global and would otherwise outlast this test.
  sdk::NativeBindingsSdk::Set(nullptr);
}

// The second call repeats both status and time and adds nothing; the third differs by one second
// and adds an event, which makes two from three calls.
TEST_F(ClientCoreTest, ConsentIsSentWhenStatusOrTimeChangesAndAlwaysSetsTheProperty) {
  auto core = Make();
  const engine::DateTime at = now;
  core->SpecialEvents().TrySendConsent(true, at);
  core->SpecialEvents().TrySendConsent(true, at);
  core->SpecialEvents().TrySendConsent(true, at.AddSeconds(1));
  EXPECT_EQ(Names(*core), (std::vector<std::string>{"consent_changed", "consent_changed"}));
  const auto user = core->UserProperties().GetPropertiesCopy(QuenbyUserPropertyType::User);
  EXPECT_EQ(user.Find("consent")->BoolValue, true);
  // A GUID as text has 32 hexadecimal digits and 4 hyphens, so 36 characters.
  EXPECT_EQ(user.Find("quenby_id")->StringValue->size(), 36u);
  EXPECT_EQ(user.Find("is_develop")->BoolValue, false);
}

// The same data twice gives one event; changing the cost alone gives another.
TEST_F(ClientCoreTest, AttributionIsSentWhenItChangedAndAlwaysSetsTheCampaign) {
  auto core = Make();
  QuenbyAdjustData data;
  data.Network = "organic";
  core->SpecialEvents().SetAdjustCampaignUserProperties(data);
  core->SpecialEvents().SetAdjustCampaignUserProperties(data);
  // Asserted rather than expected, because the next line takes the first element and must not run
  // on an empty queue.
  ASSERT_EQ(Names(*core), std::vector<std::string>{"adjust_data"});
  const StoredEvent sent = core->Queue().PendingEvents()[0];
  // A cost that was never set is left out of the parameters instead of being sent as zero.
  EXPECT_EQ(sent.EventParams.Find("cost_amount"), nullptr);
  EXPECT_EQ(sent.CampaignProperties.Find("adjust_network")->StringValue, "organic");
  data.CostAmount = 0.25;
  core->SpecialEvents().SetAdjustCampaignUserProperties(data);
  EXPECT_EQ(core->Queue().PendingEvents().back().EventParams.Find("cost_amount")->DoubleValue, 0.25);
}

// The clock stands still except where it is moved, so the spans are exactly 10 and 75 seconds. The
// first arrives as 10000 milliseconds, the second is cut to 60000.
TEST_F(ClientCoreTest, EngagementCoversTheTimeSinceFocusWasLostUpToAMinute) {
  auto core = Make();
  core->ApplicationFocused(false);
  now = now.AddSeconds(10);
  core->ApplicationFocused(true);
  // Happens at the same instant as the focus before it, so it starts the second span at zero.
  core->ApplicationFocused(false);
  now = now.AddSeconds(75);
  core->ApplicationFocused(true);
  const auto events = core->Queue().PendingEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].EventName, "engagement");
  EXPECT_EQ(events[0].EventParams.Find("seconds")->IntValue, 10000);
  EXPECT_EQ(events[1].EventParams.Find("seconds")->IntValue, 60000);
}

// Checks the id, a user property and a queued event, each kept under its own key of the saved
// tree.
TEST_F(ClientCoreTest, TheFileKeepsTheQueueIdAndPropertiesAcrossRuns) {
  std::string id;
  {
    auto core = Make();
    id = core->QuenbyId();
    core->UserProperties().SetUserProperty(QuenbyUserPropertyType::User, "level", std::int64_t{7});
    core->Queue().LogEvent("a", {{"x", std::string("y")}});
    // Quitting also tries to log engagement, but the clock has not moved since the start, so no
    // such event joins the one named "a".
    core->ApplicationQuit();  // writes the file
  }
  auto again = Make();
  EXPECT_EQ(again->QuenbyId(), id);
  EXPECT_EQ(again->UserProperties().GetPropertiesCopy(QuenbyUserPropertyType::User).Find("level")->IntValue, 7);
  ASSERT_EQ(Names(*again), std::vector<std::string>{"a"});
  // The timestamp is in microseconds. The test clock holds a whole second, so going through whole
  // milliseconds loses nothing.
  EXPECT_EQ(again->Queue().PendingEvents()[0].EventTimestamp,
            static_cast<std::int64_t>((now - engine::DateTime::UnixEpoch).TotalMilliseconds()) * 1000);
}

// Tries a file with unreadable content and an empty one. Each must yield a working core with a new
// id and an empty queue, not an exception.
TEST_F(ClientCoreTest, AFileThatDoesNotReadStartsAnew) {
  std::string id;
  {
    auto core = Make();
    id = core->QuenbyId();
    core->Save();
  }
  for (const char* damage : {"garbage", ""}) {
    // Truncating first replaces the whole saved file, so nothing of the valid content is left
    // behind the damage.
    std::ofstream(folder / "one" / "QuenbyAnalytics" / "QuenbyAnalytics.dat", std::ios::trunc) << damage;
    engine::testing::LogCapture log;
    auto core = Make();
    EXPECT_NE(core->QuenbyId(), id);
    EXPECT_TRUE(Names(*core).empty());
  }
}

// The file path is given, so the missing prefix is what stops the constructor.
TEST_F(ClientCoreTest, AnEmptyTablePrefixStopsTheStart) {
  Analytics::Dependencies dependencies;
  dependencies.filePath = folder / "f.dat";
  EXPECT_THROW(Analytics{std::move(dependencies)}, std::invalid_argument);
}

}  // namespace
}  // namespace isle::quenby

namespace isle {
namespace {

TEST(QuenbyAnalyticsSettingsTest, TheShippedSettingsNameATableAndTheServicesBase) {
  const QuenbyAnalyticsSettings settings = QuenbyAnalyticsSettings::Load();
  EXPECT_FALSE(settings.TablePrefix.empty());
  // EndPoint appends "events" and "get_properties" directly to the base, so a base without the
  // final slash would run the two words together.
  EXPECT_TRUE(settings.EndPoint.ends_with("/"));
}

}  // namespace
}  // namespace isle
