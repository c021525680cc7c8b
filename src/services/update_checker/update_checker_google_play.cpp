/*
 * Carries out one store operation at a time, each as a routine that starts the request and then
 * waits frame by frame until it is done. A request method first asks CanStart, then sets the state
 * and starts its routine. When the operation ends, the routine calls Finish and only then reports
 * to the manager. A check must have collected update info before a download or an install can
 * start.
 */
#include "src/services/update_checker/update_checker_google_play.h"

#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "src/foundations/packages/debug_utility.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"
#include "src/services/update_checker/update_check_manager.h"

namespace isle {

namespace {

const DebugUtility& Debug() {
  static const DebugUtility debug("UpdateChecker");
  return debug;
}

}  // namespace

// Passes the owner by reference to the checker, so the manager must outlive it.
std::unique_ptr<IUpdateChecker> CreateUpdateChecker(UpdateCheckManager& owner, RoutineRunner& routineRunner,
                                                    std::shared_ptr<sdk::IAppUpdateSdk> updates) {
  // Every build of this game ships through a store with in-app updates; the stub serves others.
  if (!updates) updates = sdk::AppUpdates::Get();
  return std::make_unique<UpdateCheckerGooglePlay>(owner, routineRunner, std::move(updates));
}

const char* UpdateCheckerGooglePlay::ToString(RoutineState state) {
  switch (state) {
    case RoutineState::None: return "None";
    case RoutineState::UpdateCheck: return "UpdateCheck";
    case RoutineState::DownloadUpdate: return "DownloadUpdate";
    case RoutineState::CompleteUpdate: return "CompleteUpdate";
  }
  // Reached only by a value outside the enum; the switch has no default, so compilers can warn
  // about a state that is added but not named.
  return "None";
}

UpdateCheckerGooglePlay::UpdateCheckerGooglePlay(UpdateCheckManager& updateCheckManager, RoutineRunner& routineRunner,
                                                 std::shared_ptr<sdk::IAppUpdateSdk> appUpdateManager)
    : _updateCheckManager(updateCheckManager),
      _routineRunner(routineRunner),
      _appUpdateManager(std::move(appUpdateManager)) {}

UpdateCheckerGooglePlay::~UpdateCheckerGooglePlay() { Dispose(); }

std::string UpdateCheckerGooglePlay::ToString() const {
  std::ostringstream text;
  text << "UpdateCheckerGooglePlay\nInfo\nUpdate State:\t";
  if (_appUpdateInfo) text << sdk::ToString(_appUpdateInfo->availability);
  text << "\nVersion:\t";
  if (_appUpdateInfo) text << _appUpdateInfo->availableVersionCode;
  return text.str();
}

// The running routine is tested first, so a busy checker without info logs only the busy message.
// The caller must set the state itself after a true result.
bool UpdateCheckerGooglePlay::CanStart(bool needsInfo) const {
  if (_routineState != RoutineState::None) {
    Debug().LogError(std::string("Cannot start update check, routine ") + ToString(_routineState) +
                     " is already running.");
    return false;
  }
  if (needsInfo && !_appUpdateInfo) {
    Debug().LogError("Cannot request update download, no update info was collected.");
    return false;
  }
  return true;
}

void UpdateCheckerGooglePlay::Start(engine::Routine routine) {
  // Keeps a handle for Dispose to stop. It is stored before the start, so a routine that ended
  // during that call would leave the handle cleared by Finish instead of a stale one.
  _currentRoutine = routine;
  _routineRunner.StartRoutine(std::move(routine));
}

void UpdateCheckerGooglePlay::Finish() {
  _currentRoutine = {};
  _routineState = RoutineState::None;
}

void UpdateCheckerGooglePlay::PerformUpdateCheck() {
  if (!CanStart(false)) return;
  // Set before the start, so the checker counts as busy from the routine's first step.
  _routineState = RoutineState::UpdateCheck;
  Start(UpdateCheckRoutine());
}

void UpdateCheckerGooglePlay::RequestDownloadUpdate() {
  if (!CanStart(true)) return;
  _routineState = RoutineState::DownloadUpdate;
  Start(DownloadRoutine());
}

void UpdateCheckerGooglePlay::RequestInstallUpdate() {
  if (!CanStart(true)) return;
  _routineState = RoutineState::CompleteUpdate;
  Start(CompleteRoutine());
}

// May be called repeatedly: after the first time the handle is empty and only the reset runs
// again. Collected info is kept.
void UpdateCheckerGooglePlay::Dispose() {
  if (!_currentRoutine.IsEmpty() && _routineRunner.HasLiveHost()) _routineRunner.StopRoutine(_currentRoutine);
  Finish();
}

engine::Routine UpdateCheckerGooglePlay::UpdateCheckRoutine() {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("app_update_info");
  const std::shared_ptr<sdk::AppUpdateInfoOperation> request = _appUpdateManager->GetAppUpdateInfo();
  // The breadcrumb covers only the call into the plugin, not the wait for its answer.
  breadcrumb->Complete();
  while (!request->isDone()) co_yield nullptr;
  // The state must be back to None before the manager hears the result, because it may answer with
  // a download request, which CanStart would otherwise refuse.
  Finish();
  bool success = false;
  // A failed request reports false and -1, and the manager still stamps the time of the check.
  int latestVersion = -1;
  if (!request->failed()) {
    _appUpdateInfo = request->Info();
    // Any other availability reports no success, yet its info is stored and shown by ToString.
    success = _appUpdateInfo->availability == sdk::UpdateAvailability::UpdateAvailable;
    latestVersion = _appUpdateInfo->availableVersionCode;
  } else {
    // An ordinary line: a phone without the store's services fails here at every start.
    engine::Log::Info(std::string("[UpdateChecker] App Update Check Failed: ") + sdk::ToString(request->ErrorCode()));
  }
  _updateCheckManager.OnLatestVersionReceived(success, latestVersion);
}

engine::Routine UpdateCheckerGooglePlay::DownloadRoutine() {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("app_update_start_flexible");
  // The info can be dereferenced here because the request method starts this routine only after
  // CanStart has found it set.
  const std::shared_ptr<sdk::AppUpdateOperation> request = _appUpdateManager->StartFlexibleUpdate(*_appUpdateInfo);
  breadcrumb->Complete();
  while (!request->isDone()) co_yield nullptr;
  // However it ended (downloaded, declined, failed), the store decides at the install request.
  Finish();
  // Comes after Finish because the manager's routine ends in RequestInstallUpdate, which needs an
  // idle checker.
  _updateCheckManager.StartInstallRequestRoutine();
}

engine::Routine UpdateCheckerGooglePlay::CompleteRoutine() {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("app_update_complete");
  const std::shared_ptr<sdk::AppUpdateOperation> request = _appUpdateManager->CompleteUpdate();
  breadcrumb->Complete();
  // A completion that works restarts the app, so only a failure ever gets past here.
  while (!request->isDone()) co_yield nullptr;
  Finish();
  Debug().LogError(std::string("Flexible Android Update Failed: ") + sdk::ToString(request->ErrorCode()));
  // The manager starts a new check only if its cooldown has passed, so repeated install failures
  // do not lead to a check each time.
  _updateCheckManager.OnInstallFailed();
}

}  // namespace isle
