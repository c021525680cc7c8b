/*
 * Calls the install-referrer plugin to start it and to read the referrer, turning its exceptions
 * into log entries. Each call opens a breadcrumb first and completes it only after the plugin has
 * returned, so an open one points at a call that failed. Nothing is cached between reads.
 */
#include "src/services/install_referrer/install_referrers.h"

#include <exception>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "sdk/native/install_referrer_sdk.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumb_keys.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

// C++ errors carry no trace of their own; the breadcrumb left open marks the call instead.
std::string FailureText(const std::exception& error) {
  return std::string(error.what()) + "\nStacktrace:\n";
}

}  // namespace

void GooglePlayInstallReferrerImplementation::Initialize() {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb(PluginBreadcrumbKeys::InstallReferrerInitialize);
  try {
    sdk::InstallReferrerPlugin::Get()->Initialize();
    breadcrumb->Complete();
  } catch (const std::exception& error) {
    engine::Log::Error("[InstallReferrerGooglePlay] Failed to Initialize the InstallReferrer. Reason: " +
                       FailureText(error));
  }
}

std::string GooglePlayInstallReferrerImplementation::CallStatic(const std::string& method,
                                                               const std::string& defaultValue) {
  // The method name becomes part of the breadcrumb's name: a read is recorded as
  // install_referrer_method_getReferrerUrl.
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb(engine::Format(PluginBreadcrumbKeys::InstallReferrerCallMethodFormat, method));
  try {
    // The plugin has one readable method; any other name is a programming error of the caller.
    if (method != "getReferrerUrl") throw std::invalid_argument("no static method " + method);
    std::string result = sdk::InstallReferrerPlugin::Get()->GetReferrerUrl();
    breadcrumb->Complete();
    return result;
  } catch (const std::exception& error) {
    // A rejected method name ends here too, since std::invalid_argument derives from
    // std::exception; the caller gets defaultValue just as for a plugin failure.
    engine::Log::Error("[InstallReferrerGooglePlay] Failed to call '" + method + "'. Reason: " + FailureText(error));
    return defaultValue;
  }
}

void InstallReferrers::Initialize() { GooglePlayInstallReferrer().Initialize(); }

IGooglePlayInstallReferrer& InstallReferrers::GooglePlayInstallReferrer() {
  // Constructed on the first call, and only once even if several threads arrive together, so each
  // caller shares this instance.
  static GooglePlayInstallReferrerImplementation instance;
  return instance;
}

IIOSInstallReferrer& InstallReferrers::IOSInstallReferrer() {
  static IOSInstallReferrerDummy instance;
  return instance;
}

}  // namespace isle
