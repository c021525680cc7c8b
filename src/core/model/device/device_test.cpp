/*
 * Tests the device state by saving it to a storage tree and building it again from the same tree,
 * as a later start would. Recording services stand in for the platform and for analytics, so
 * reports are checked as lists of event names. Storage dictionaries passed by value share their
 * contents, which lets a test look into its own branch or root after an object has written to it.
 * The last tests cover feature flags that depend on the version first installed.
 */
#include "src/core/model/device/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "src/core/model/device/device_ids.h"
#include "src/core/model/legacy_feature_flags.h"
#include "src/core/settings/settings.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/core/testing/recorded_services.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"

namespace isle {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

std::vector<std::string> EventNames(const sdk::RecordingAnalyticsSdk& analytics) {
  std::vector<std::string> names;
  for (const auto& event : analytics.Events()) names.push_back(event.name);
  return names;
}

// Keeps the dictionary's own order, which the tests below compare as well.
std::vector<std::string> Keys(const StorageDictionary& storage) {
  std::vector<std::string> keys;
  for (const auto& entry : storage.InternalDictionary()) keys.emplace_back(entry.first);
  return keys;
}

class DeviceIdsTest : public ::testing::Test {
 public:
  engine::Loop loop;
  testing::RecordedServices services;
  testing::StartedCloudServices cloud;
};

// One start: the identifier saved earlier, the one the device gives now, and whether an event is
// expected.
struct IdCase {
  const char* name;
  const char* lastSent;
  const char* current;
  bool reported;
};

// Combines the services of the fixture with the table of cases.
class DeviceIdReportTest : public DeviceIdsTest, public ::testing::WithParamInterface<IdCase> {};

TEST_P(DeviceIdReportTest, ReportsAnIdentifierOnlyWhenPresentAndChanged) {
  const IdCase& c = GetParam();
  services.nativeBindings->SetIds({.deviceUUID = c.current});
  StorageDictionary branch;
  branch.Set("LastSentDeviceUUID", std::string_view(c.lastSent));
  DeviceIds ids(branch);
  const std::vector<std::string> events = EventNames(*services.analytics);
  // Counts this event alone, because the constructor also sends the referrer and the hardware on
  // such a nearly empty branch.
  EXPECT_EQ(std::count(events.begin(), events.end(), "device_uuid"), c.reported ? 1 : 0);
  // An unreported identifier leaves the saved one in place: in EmptyId "old" survives the empty
  // value.
  EXPECT_EQ(ids.LastSentDeviceUUID(), c.reported ? c.current : c.lastSent);
}

// The cases cover both reasons to report, first seen and changed, and both reasons not to, equal
// and empty.
INSTANTIATE_TEST_SUITE_P(Cases, DeviceIdReportTest,
                         ::testing::Values(IdCase{"NewId", "", "abc", true}, IdCase{"ChangedId", "old", "abc", true},
                                           IdCase{"SameId", "abc", "abc", false}, IdCase{"EmptyId", "old", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceIdsTest, FirstStartReportsReferrerIdsAndHardwareThenNothingUnchanged) {
  // The surrounding spaces are there to be trimmed: the event below carries the value without
  // them.
  services.installReferrer->SetReferrerUrl("  utm_source=test ");
  // Without an advertising id the unique id is the app set id, as the vendor id is.
  services.nativeBindings->SetIds({.deviceUUID = "d", .advertisingID = "", .appSetID = "v"});
  services.nativeBindings->SetSystemInfo({.deviceModel = "Desk", .deviceType = sdk::DeviceType::Desktop});
  StorageDictionary branch;
  // The constructor sends the events and Serialize records them in the branch; without the second
  // call the next start would send everything again.
  DeviceIds(branch).Serialize();
  // The order is that of the calls in the DeviceIds constructor.
  EXPECT_THAT(EventNames(*services.analytics),
              ElementsAre("android_set_install_referrer", "device_uuid", "uuid", "advertisers_id", "vendor_id",
                          "device_info"));
  EXPECT_EQ(services.analytics->Events()[0].parameters, (decltype(sdk::AnalyticsEvent::parameters){{"value", "utm_source=test"}}));
  EXPECT_THAT(services.analytics->UserPropertyCalls(), Contains(Pair("vendor_id", "v")));
  EXPECT_THAT(services.analytics->UserPropertyCalls(), Contains(Pair("user_idfv", "v")));
  EXPECT_THAT(Keys(branch), ElementsAre("LastSentDeviceUUID", "LastSentUUID", "LastSentAdvertisersID",
                                        "LastSentVendorID", "LastSentDeviceInfo", "SentAndroidInstallReferrer"));

  // A fresh recorder, so that the events of the first start are not counted again.
  auto again = std::make_shared<sdk::RecordingAnalyticsSdk>();
  sdk::AnalyticsSdk::Set(again);
  DeviceIds second(branch);
  EXPECT_THAT(EventNames(*again), IsEmpty());

  // Only the screen width differs from the saved hardware, which is enough to send device_info
  // once more, while the identifiers stay quiet.
  services.nativeBindings->SetSystemInfo({.deviceModel = "Desk", .deviceType = sdk::DeviceType::Desktop, .screenWidth = 800});
  DeviceIds third(branch);
  EXPECT_THAT(EventNames(*again), ElementsAre("device_info"));
}

TEST(DeviceInfoTest, EqualOnlyWhenAllValuesAreAndRoundTripsThroughItsBranch) {
  testing::RecordedServices services;
  // Every value differs from the default FromStorage uses for a missing key, so one lost in the
  // round trip would make the comparison fail.
  services.nativeBindings->SetSystemInfo({.deviceModel = "Desk",
                                          .deviceType = sdk::DeviceType::Desktop,
                                          .graphicsDeviceID = 7,
                                          .graphicsDeviceName = "GPU",
                                          .graphicsMemorySize = 512,
                                          .processorType = "CPU",
                                          .systemMemorySize = 16000,
                                          .screenHeight = 1080,
                                          .screenWidth = 1920});
  DeviceInfo current = DeviceInfo::Current();
  DeviceInfo read = DeviceInfo::FromStorage(current.Serialize());
  EXPECT_TRUE(read.Equals(current));
  EXPECT_EQ(read.ScreenWidth(), 1920);
  EXPECT_EQ(read.GetDeviceType(), sdk::DeviceType::Desktop);
  // An empty branch yields the defaults, with -1 for numbers, and must not pass for real hardware.
  EXPECT_FALSE(DeviceInfo::FromStorage(StorageDictionary()).Equals(current));
  EXPECT_EQ(DeviceInfo::FromStorage(StorageDictionary()).GraphicsMemorySize(), -1);
}

TEST(DeviceTest, WritesItsKeysIntoTheDeviceRootAndReadsThemBack) {
  testing::RecordedServices services;
  StorageDictionary root;
  {
    // The inner scope ends the first device before the second is built, so the second can learn
    // its state only from the root.
    Device device(root, {});
    EXPECT_EQ(device.FirstInstallVersion(), LumoGameVersion::GetCurrentVersion());
    device.OnLowMemory();
    device.OnLowMemory();
    device.Serialize();
    device.Release();
  }
  // The four branches come in the order the constructor asks for them, then the two values in the
  // order Serialize writes them.
  EXPECT_THAT(Keys(root),
              ElementsAre("Device", "Settings", "LocalAbTestManager", "DeviceIds", "NumberOfLowMemoryWarnings",
                          "FirstInstallVersion"));
  // Replaces the saved version with an older one, so the check below shows that the stored version
  // wins over the current one.
  root.Set("FirstInstallVersion", LumoGameVersion(1, 2, 9).Serialize());
  Device again(root, {});
  // The two warnings counted by the first device, carried over by its Serialize.
  EXPECT_EQ(again.NumberOfLowMemoryWarnings(), 2);
  EXPECT_EQ(again.FirstInstallVersion(), LumoGameVersion(1, 2, 9));
  again.Release();
}

TEST(DeviceTest, AFirstStartKeepsTheChosenLanguageAndLaterStartsApplyIt) {
  testing::RecordedServices services;
  StorageDictionary root;
  {
    Localization::SetCulture(LanguageType::German);  // as the language selection does before the model exists
    Device device(root, {});
    // With no language saved, the settings take over the current one instead of resetting it.
    EXPECT_EQ(device.GetSettings().CultureIdentifier(), "German");
    device.Serialize();
    device.Release();
  }
  EXPECT_EQ(root.GetStorageDict("Settings").Get<std::string>("CultureIdentifier", ""), "German");
  // Moves away from German, so that finding it again below can only be the work of the saved
  // setting.
  Localization::SetCulture(LanguageType::English);
  {
    Device device(root, {});
    EXPECT_EQ(Localization::CurrentCulture().Identifier(), "German");
    EXPECT_EQ(device.GetSettings().CultureIdentifier(), "German");
    device.Release();
  }
  // An identifier that matches no language. German is still current at this point, so English in
  // the check is a fallback actively applied, not a leftover.
  root.GetStorageDict("Settings").Set("CultureIdentifier", std::string("Klingon"));
  Device device(root, {});
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "English");
  device.Release();
}

// A version first installed and whether water buildings then need roads.
struct FlagCase {
  LumoGameVersion first;
  bool requireRoads;
};

class LegacyFeatureFlagsTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(LegacyFeatureFlagsTest, WaterBuildingsNeedRoadsFromVersionOneThree) {
  EXPECT_EQ(LegacyFeatureFlags(GetParam().first).WaterBuildingsRequireRoads(), GetParam().requireRoads);
}

// The limit is 1.3.0, which itself counts as new. 1.2.99 shows that a high last number does not
// make up for a lower middle one; 0.9.0 and 2.0.0 show that the first number decides before the
// others.
INSTANTIATE_TEST_SUITE_P(Versions, LegacyFeatureFlagsTest,
                         ::testing::Values(FlagCase{{1, 2, 99}, false}, FlagCase{{1, 3, 0}, true},
                                           FlagCase{{1, 4, 1}, true}, FlagCase{{0, 9, 0}, false},
                                           FlagCase{{2, 0, 0}, true}));

}  // namespace
}  // namespace isle
