/*
 * Runs the model over a save file on disk, with recorded services, a fake trusted clock and a
 * fixed time. The tests follow what reaches the file: a second start reads back the first one's
 * data, a pause without a game writes no install id, and a quit both saves and releases. Pause and
 * resume are also checked for their breadcrumbs and for the user properties sent.
 */
#include "src/core/model/model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "src/core/model/device/device.h"
#include "src/core/model/forever.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/core/testing/recorded_services.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

std::vector<std::string> Keys(const StorageDictionary& storage) {
  std::vector<std::string> keys;
  for (const auto& entry : storage.InternalDictionary()) keys.emplace_back(entry.first);
  return keys;
}

class ModelTest : public ::testing::Test {
 public:
  // Reads now at call time, so a test that changes now moves the model's clock too.
  Model::Clock clock = [this] { return now; };
  engine::DateTime now = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  testing::RecordedServices services;
  testing::FakeTrustedClock trustedClock;  // owns the loop; no test asks the network for the time
  AntiCheatDateTime& trusted = trustedClock.Started();
  testing::StartedCloudServices cloud;
};

TEST_F(ModelTest, FreshModelWritesTheDeviceKeysAndASecondStartReadsThemBack) {
  std::string installId;
  {
    Model model(trusted, clock);
    User& user = model.GetDevice().GetUser();
    installId = user.InstallId();
    // 36 characters fit 32 hex digits plus four hyphens; the next check rules out upper case but
    // leaves the hyphens' positions open.
    EXPECT_EQ(installId.size(), 36u);
    EXPECT_EQ(installId.find_first_not_of("0123456789abcdef-"), std::string::npos);
    EXPECT_TRUE(user.IsFirstAppOpen());
    // Serialized by hand: no game was started, so Save alone would not call the model's handlers.
    model.GetDevice().Serialize();
    model.GetForever().Serialize();
    model.GetStorageController().Save();

    const StorageDictionary root = model.GetStorageController().DeviceRoot();
    EXPECT_THAT(Keys(root), IsSupersetOf({"Device", "DeviceIds", "NumberOfLowMemoryWarnings", "FirstInstallVersion"}));
    // ElementsAre fixes the order of the keys too, so a reordered or added key fails here, unlike
    // in the superset checks.
    EXPECT_THAT(Keys(*root.TryGetStorageDict("Device")),
                ElementsAre("UserId", "UserKey", "IsPayingUser", "InstallId", "DidSendInstallId", "FirstAppOpen",
                            "SecondsPlayed", "TrackedPlaytimeFromTheStart"));
    EXPECT_THAT(Keys(model.GetStorageController().ForeverRoot()), IsSupersetOf({"GameServer", "RequestableAssets"}));
    model.Release();
  }
  ASSERT_EQ(services.attribution->Events().size(), 1u);

  // Built after the first model is gone, so the same install id has to come from what was saved.
  // The event count staying at one shows that the second start sent none.
  Model again(trusted, clock);
  EXPECT_EQ(again.GetDevice().GetUser().InstallId(), installId);
  EXPECT_FALSE(again.GetDevice().GetUser().IsFirstAppOpen());
  EXPECT_EQ(services.attribution->Events().size(), 1u);
  again.Release();
}

TEST_F(ModelTest, PausingWithoutAGameSavesTheFileButNoModelData) {
  {
    Model model(trusted, clock);
    model.ApplicationPaused(true);
    model.Release();
  }
  EXPECT_TRUE(std::filesystem::exists(StorageController::StoragePath()));
  StorageController reread(clock);
  std::optional<StorageDictionary> user = reread.DeviceRoot().TryGetStorageDict("Device");
  // Either outcome passes: no Device entry at all, or one without an install id.
  EXPECT_TRUE(!user || !user->Contains("InstallId"));
}

TEST_F(ModelTest, PauseAndResumeLeaveCompletedBreadcrumbsAndResendUserProperties) {
  Model model(trusted, clock);
  PluginBreadcrumbs::ClearForTests();  // the trusted clock's own, from its start
  model.ApplicationPaused(true);
  // Counted after the pause, so the increase below comes from the resume alone.
  const size_t before = services.analytics->UserPropertyCalls().size();
  model.ApplicationPaused(false);
  EXPECT_GT(services.analytics->UserPropertyCalls().size(), before);

  std::vector<std::string> names;
  for (const auto& breadcrumb : PluginBreadcrumbs::GetBreadcrumbs()) {
    names.push_back(breadcrumb.name);
    EXPECT_GE(breadcrumb.completionTime, breadcrumb.startTime);
  }
  EXPECT_THAT(names, ElementsAre("app_to_background", "app_from_background"));
  model.Release();
}

TEST_F(ModelTest, QuitSavesThenReleasesAndASecondReleaseIsQuiet) {
  Model model(trusted, clock);
  model.GetDevice().GetUser().GetRoutineRunner();
  model.ApplicationQuit();
  EXPECT_FALSE(model.GetForever().ForeverRoutineRunner().HasLiveHost());
  EXPECT_FALSE(model.GetDevice().GetUser().GetRoutineRunner().HasLiveHost());
  EXPECT_TRUE(std::filesystem::exists(StorageController::StoragePath()));
  // Captures from here on, so a warning logged during the quit itself does not count.
  LogCapture log;
  model.Release();
  EXPECT_FALSE(log.Any(LogLevel::Warning));
}

}  // namespace
}  // namespace isle
