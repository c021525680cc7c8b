/*
 * Starts the cloud services in two steps: a dependency check that the routine waits for across
 * frames, then the creation of the default instance from the success callback. Two flags hold the
 * state: one bars a second start while the first waits, the other is set once the instance exists.
 * Exceptions caught from the SDK end as log lines, so a caller learns of a failed start by asking
 * IsAvailable.
 */
#include "src/adsanalytics/firebase/firebase_app.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "sdk/firebase/firebase_sdk.h"
#include "src/adsanalytics/firebase/firebase_extensions.h"
#include "src/foundations/packages/debug_utility.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumb_keys.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {
const DebugUtility kLog{"LumoFirebaseApp"};
}  // namespace

bool LumoFirebaseApp::IsAvailable() const {
  // Until a start has succeeded the SDK is not asked; after that its own answer decides.
  if (!_initSuccess) return false;
  try {
    return sdk::FirebaseSdk::Get()->HasDefaultInstance();
  } catch (const std::exception& error) {
    kLog.LogError(std::string("IsAvailable failed with exception:\n") + error.what());
    return false;
  }
}

engine::Routine LumoFirebaseApp::Initialize() {
  if (_initSuccess || _isInitializing) co_return;
  const std::shared_ptr<PluginBreadcrumb> breadcrumb = PluginBreadcrumbs::AddBreadcrumb(PluginBreadcrumbKeys::FirebaseInitialize);
  _isInitializing = true;
  _initSuccess = false;
  std::shared_ptr<sdk::Task<sdk::DependencyStatus>> task;
  try {
    task = sdk::FirebaseSdk::Get()->CheckAndFixDependenciesAsync();
  } catch (const std::exception& error) {
    kLog.LogError(std::string("CheckAndFixDependenciesAsync failed with exception:\n") + error.what());
  }
  // The task is still null when the check threw. The wait is then skipped, but the flag below is
  // cleared all the same, so a later call can try again.
  if (task) {
    // Built before the yield: temporaries inside a yield expression are not safe with every compiler.
    std::function<void()> onSuccess = [this, task] {
      // A task that ran to completion can still carry a bad status, so the result is looked at
      // before anything is created.
      if (task->result == sdk::DependencyStatus::Available) {
        CreateFirebaseInstance();
      } else {
        kLog.LogWarning(std::string("FirebaseApp dependencies are unavailable with status: ") +
                        sdk::DependencyStatusName(task->result));
      }
    };
    std::function<void()> onCancel = [] { kLog.LogWarning("CheckAndFixDependenciesAsync was canceled!"); };
    std::function<void(sdk::TaskStatus, const sdk::TaskException*)> onError =
        [](sdk::TaskStatus status, const sdk::TaskException* exception) {
          FirebaseExtensions::LogTaskFailure(kLog, "firebaseDependenciesTask", status, exception);
        };
    engine::Routine wait = FirebaseExtensions::YieldOnTask<sdk::DependencyStatus>(task, std::move(onSuccess),
                                                                                  std::move(onCancel), std::move(onError));
    co_yield std::move(wait);
  }
  breadcrumb->Complete();
  _isInitializing = false;
}

void LumoFirebaseApp::CreateFirebaseInstance() {
  const std::shared_ptr<PluginBreadcrumb> breadcrumb = PluginBreadcrumbs::AddBreadcrumb(PluginBreadcrumbKeys::FirebaseCreateInstance);
  try {
    sdk::FirebaseSdk::Get()->CreateDefaultInstance();
    // Neither this line nor the next is reached when the creation throws, so the services stay
    // unavailable.
    breadcrumb->Complete();
    _initSuccess = true;
  } catch (const std::exception& error) {
    kLog.LogError(std::string("CreateFirebaseInstance failed with exception:\n") + error.what());
  }
}

}  // namespace isle
