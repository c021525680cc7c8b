/*
 * Runs the referrer code against a recorded plugin, once working and once missing, and checks the
 * returned value, the log and the breadcrumb trail. RecordedServices is created before the first
 * call, and the plugin's behaviour is then changed through it.
 */
#include "src/services/install_referrer/install_referrers.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/testing/log_capture.h"
#include "src/core/testing/recorded_services.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// Returns the first record with that name, or null. The pointer leads into the vector passed in,
// so the caller has to keep that vector alive while using it.
const PluginBreadcrumb::Record* Find(const std::vector<PluginBreadcrumb::Record>& trail, const std::string& name) {
  for (const auto& record : trail) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

TEST(InstallReferrersTest, AReadAsksThePluginEachTimeAndLeavesACompletedBreadcrumb) {
  testing::RecordedServices services;
  InstallReferrers::Initialize();
  EXPECT_EQ(services.installReferrer->Initializations(), 1);
  services.installReferrer->SetReferrerUrl("utm_source=a");
  EXPECT_EQ(InstallReferrers::GooglePlayInstallReferrer().ReferrerUrl(), "utm_source=a");
  // The second read must show the changed value, which fails if the first answer is kept.
  services.installReferrer->SetReferrerUrl("utm_source=b");
  EXPECT_EQ(InstallReferrers::GooglePlayInstallReferrer().ReferrerUrl(), "utm_source=b");
  const auto trail = PluginBreadcrumbs::GetBreadcrumbs();
  const auto* initialize = Find(trail, "install_referrer_initialize");
  const auto* read = Find(trail, "install_referrer_method_getReferrerUrl");
  // ASSERT ends the test here, before a null record is dereferenced below.
  ASSERT_NE(initialize, nullptr);
  ASSERT_NE(read, nullptr);
  EXPECT_GE(initialize->completionTime, 0);
  EXPECT_GE(read->completionTime, 0);
}

TEST(InstallReferrersTest, AMissingPluginIsLoggedReadsAsEmptyAndLeavesItsBreadcrumbsOpen) {
  testing::RecordedServices services;
  // Set before the plugin goes missing, so the empty reads below come from the failure and not
  // from an unset value.
  services.installReferrer->SetReferrerUrl("utm_source=a");
  services.installReferrer->SetMissing(true);
  LogCapture log;
  InstallReferrers::Initialize();
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "[InstallReferrerGooglePlay] Failed to Initialize the InstallReferrer. Reason: class "
                           "InstallReferrerGooglePlay not found\nStacktrace:\n"));
  for (int read = 0; read < 2; ++read) {
    // A fresh capture for each read shows that the second failure is logged as well.
    LogCapture readLog;
    EXPECT_EQ(InstallReferrers::GooglePlayInstallReferrer().ReferrerUrl(), "");
    EXPECT_TRUE(readLog.Contains(LogLevel::Error,
                                 "[InstallReferrerGooglePlay] Failed to call 'getReferrerUrl'. Reason: class "));
  }
  for (const auto& record : PluginBreadcrumbs::GetBreadcrumbs()) {
    // With position 0, rfind can match only at the start, so this tests for a prefix.
    if (record.name.rfind("install_referrer", 0) == 0) {
      EXPECT_EQ(record.completionTime, -1) << record.name;
    }
  }
}

}  // namespace
}  // namespace isle
