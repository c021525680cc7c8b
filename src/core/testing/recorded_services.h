// Fresh stand-in SDKs whose calls a test reads, a data folder of its own, and the process-wide
// state of the start-up code put back to a fresh process's, for one test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/player_prefs.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/attribution/attribution_sdk.h"
#include "sdk/crash_reporter/crash_reporter_sdk.h"
#include "sdk/native/install_referrer_sdk.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/services/testing/notification_device.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle::testing {

class RecordedServices {
 public:
  RecordedServices() {
    engine::Application::SetPersistentDataPath(dataFolder.path());
    engine::PlayerPrefs::ReloadForTests();
    sdk::AnalyticsSdk::Set(analytics);
    sdk::AttributionSdk::Set(attribution);
    // The network lives for the process: an ad an earlier test's game started and nobody closed
    // would still be on screen, and this test's ads would fail behind it.
    sdk::MobileAdsSdk::Set(adNetwork);
    sdk::CrashReporterSdk::Set(crashReporter);
    sdk::NativeBindingsSdk::Set(nativeBindings);
    sdk::InstallReferrerPlugin::Set(installReferrer);
    UserProperties::ResetForTests();
    PluginBreadcrumbs::ClearForTests();
    ActionInvoker::ResetForTests();
    Loader::ResetForTests();
    // The desktop's language must not decide what a test sees.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
  }
  ~RecordedServices() {
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
    Loader::ResetForTests();
    ActionInvoker::ResetForTests();
    sdk::AnalyticsSdk::Set(nullptr);
    sdk::AttributionSdk::Set(nullptr);
    sdk::MobileAdsSdk::Set(nullptr);
    sdk::CrashReporterSdk::Set(nullptr);
    sdk::NativeBindingsSdk::Set(nullptr);
    sdk::InstallReferrerPlugin::Set(nullptr);
    engine::PlayerPrefs::ReloadForTests();
    engine::Application::SetPersistentDataPath({});
  }
  RecordedServices(const RecordedServices&) = delete;
  RecordedServices& operator=(const RecordedServices&) = delete;

  engine::testing::TempFolder dataFolder;
  std::shared_ptr<sdk::RecordingAnalyticsSdk> analytics = std::make_shared<sdk::RecordingAnalyticsSdk>();
  std::shared_ptr<sdk::RecordingAttributionSdk> attribution = std::make_shared<sdk::RecordingAttributionSdk>();
  std::shared_ptr<sdk::LocalMobileAdsSdk> adNetwork = std::make_shared<sdk::LocalMobileAdsSdk>();
  std::shared_ptr<sdk::RecordingCrashReporterSdk> crashReporter = std::make_shared<sdk::RecordingCrashReporterSdk>();
  NotificationDevice notificationDevice;
  std::shared_ptr<sdk::DesktopNotificationScheduler> notificationScheduler = notificationDevice.device;
  std::shared_ptr<sdk::RecordingNativeBindingsSdk> nativeBindings =
      std::make_shared<sdk::RecordingNativeBindingsSdk>();
  std::shared_ptr<sdk::LocalInstallReferrerPlugin> installReferrer = std::make_shared<sdk::LocalInstallReferrerPlugin>();
};

}  // namespace isle::testing
