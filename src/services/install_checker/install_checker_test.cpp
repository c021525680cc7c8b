/*
 * Runs the install check against a local package manager, and also covers the tracking-consent
 * stub and the parsing of its response words. The package manager and the consent implementation
 * are set through static calls, so the tests that replace them set them back to null at the end.
 */
#include "src/services/install_checker/install_checker.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "sdk/native/package_manager_sdk.h"
#include "src/services/app_tracking_transparency/app_tracking_transparency_sdk.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {
namespace {

TEST(InstallCheckerTest, FindsAnInstalledPackageByItsTrimmedLowerCaseNameAndNothingElseQuietly) {
  auto packages = std::make_shared<sdk::LocalPackageManager>();
  packages->Install("com.maker.othergame");
  sdk::PackageManager::Set(packages);
  // The trail is read through a static call, so earlier entries are cleared for the count of three
  // below to hold.
  PluginBreadcrumbs::ClearForTests();
  engine::testing::LogCapture log;
  EXPECT_TRUE(InstallChecker::IsAppInstalled("  COM.Maker.OtherGame \t", "othergame://"));
  EXPECT_FALSE(InstallChecker::IsAppInstalled("com.maker.missing", ""));
  EXPECT_FALSE(InstallChecker::IsAppInstalled("", ""));
  // A missing package and an empty name are ordinary answers, so neither may leave an error or a
  // warning in the log.
  EXPECT_FALSE(log.Any(engine::LogLevel::Error));
  EXPECT_FALSE(log.Any(engine::LogLevel::Warning));
  const auto trail = PluginBreadcrumbs::GetBreadcrumbs();
  // One breadcrumb for each call, including the two that answered false.
  ASSERT_EQ(trail.size(), 3u);
  EXPECT_EQ(trail[0].name, "app_installed_checker_is_app_installed");
  EXPECT_GE(trail[0].completionTime, 0);
  sdk::PackageManager::Set(nullptr);
}

TEST(AppTrackingTransparencyTest, TheStubIsUnavailableAndAnswersUnknownAtOnce) {
  AppTrackingTransparencySDK::SetImplementationForTests(std::make_shared<ATTStubImplementation>());
  EXPECT_FALSE(AppTrackingTransparencySDK::Available());
  EXPECT_FALSE(AppTrackingTransparencySDK::PermissionRequired());
  EXPECT_EQ(AppTrackingTransparencySDK::ConsentStatus(), TrackingConsentStatus::Unknown);
  // A request without a callback has to be accepted; there is no result to compare.
  AppTrackingTransparencySDK::RequestAppTrackingConsent(nullptr);
  std::vector<TrackingConsentStatus> answers;
  AppTrackingTransparencySDK::RequestAppTrackingConsent([&](TrackingConsentStatus status) { answers.push_back(status); });
  // Compared right after the request, so the answer must arrive before the call returns, and
  // exactly once.
  EXPECT_EQ(answers, std::vector<TrackingConsentStatus>{TrackingConsentStatus::Unknown});
  AppTrackingTransparencySDK::SetImplementationForTests(nullptr);
}

TEST(AppTrackingTransparencyTest, ResponseWordsMapExactly) {
  // Matching is exact: "authorized" in lower case and " Denied" with a leading space both give
  // Unknown.
  const std::pair<const char*, TrackingConsentStatus> cases[] = {
      {"NotDetermined", TrackingConsentStatus::NotDetermined},
      {"Denied", TrackingConsentStatus::Denied},
      {"Authorized", TrackingConsentStatus::Authorized},
      {"UnavailableOnOSVersion", TrackingConsentStatus::UnavailableOnOSVersion},
      {"Restricted", TrackingConsentStatus::Restricted},
      {"authorized", TrackingConsentStatus::Unknown},
      {" Denied", TrackingConsentStatus::Unknown},
      {"", TrackingConsentStatus::Unknown},
  };
  for (const auto& [word, status] : cases) EXPECT_EQ(ATTUtils::ResponseStringToConsentStatus(word), status) << word;
}

}  // namespace
}  // namespace isle
