/*
 * Decides when to check, download and install, and leaves the store's operations to the checker it
 * owns. The constructor starts a check; the checker reports back through the On... methods, which
 * queue the decision on the routine runner, and a new version code leads to a download request. A
 * finished download starts a routine that waits for a quiet moment before it requests the install.
 * The last check time and version code are loaded from storage and written back by Serialize.
 */
#include "src/services/update_checker/update_check_manager.h"

#include <utility>

#include "src/core/managers/critical_processes.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

UpdateCheckManager::UpdateCheckManager(StorageDictionary storage, Services services,
                                       std::shared_ptr<sdk::IAppUpdateSdk> updates)
    : _storage(std::move(storage)),
      _routineRunner(services.routineRunner),
      _criticalProcesses(services.criticalProcesses),
      _popupManager(services.popupManager),
      _clock(services.clock) {
  _lastUpdateRequestDateTime = _storage.GetDateTime(LastUpdateCheckStorageKey, engine::DateTime());
  // With nothing saved, -1 lets any version code from 0 up count as new.
  _lastVersionCodeReceived = _storage.Get<std::int32_t>(LastVersionCodeStorageKey, -1);
  // The checker must be stored before the check starts, since the answer is acted on through this
  // member. The saved values are loaded first because that answer is compared with them.
  _updateChecker = CreateUpdateChecker(*this, _routineRunner, std::move(updates));
  _updateChecker->PerformUpdateCheck();
}

UpdateCheckManager::~UpdateCheckManager() { Release(); }

bool UpdateCheckManager::CanShowInstallRequest() const {
  return !_criticalProcesses.HasCriticalProcess() && !_popupManager.IsShowingPopup();
}

void UpdateCheckManager::OnLatestVersionReceived(bool success, int latestVersion) {
  // Binding to the lifetime keeps the queued call from touching the manager after Release.
  _routineRunner.Invoke(
      Action(_lifetime.Bind([this, success, latestVersion] { CheckLatestVersionReceived(success, latestVersion); }),
             "CheckLatestVersionReceived"),
      0);
}

void UpdateCheckManager::CheckLatestVersionReceived(bool success, int latestVersion) {
  // With 105 saved, an offer of 106 is downloaded while 105 and 104 are not. The code is recorded
  // before the request, so a download that fails is not requested again for the same version.
  if (success && _lastVersionCodeReceived < latestVersion) {
    _lastVersionCodeReceived = latestVersion;
    _updateChecker->RequestDownloadUpdate();
  }
  // Stamped after failed checks too, so the cooldown counts from the last answer of any kind.
  _lastUpdateRequestDateTime = _clock.UtcNow();
}

void UpdateCheckManager::OnInstallFailed() {
  _routineRunner.Invoke(
      Action(_lifetime.Bind([this] { CheckForUpdateIfCooldownExpired(); }), "CheckForUpdateIfCooldownExpired"), 0);
}

void UpdateCheckManager::CheckForUpdateIfCooldownExpired() {
  if ((_clock.UtcNow() - _lastUpdateRequestDateTime).Days() >= DaysBetweenUpdateChecks) {
    _updateChecker->PerformUpdateCheck();
  }
}

void UpdateCheckManager::StartInstallRequestRoutine() {
  // A second call while the routine still waits is ignored, so one quiet moment leads to one
  // install request.
  if (_installRequestRoutineRunning) return;
  _installRequestRoutineRunning = true;
  _installRequestRoutine = InstallRequestRoutine();
  _routineRunner.StartRoutine(_installRequestRoutine);
}

engine::Routine UpdateCheckManager::InstallRequestRoutine() {
  while (!CanShowInstallRequest()) co_yield engine::WaitForSecondsRealtime(1);
  _updateChecker->RequestInstallUpdate();
  _installRequestRoutineRunning = false;
  _installRequestRoutine = {};
}

StorageDictionary UpdateCheckManager::Serialize() const {
  // Starts from the loaded storage, so entries other than these two are carried over.
  StorageDictionary storage = _storage;
  storage.SetDateTime(LastUpdateCheckStorageKey, _lastUpdateRequestDateTime);
  storage.Set(LastVersionCodeStorageKey, _lastVersionCodeReceived);
  return storage;
}

// Can run twice, as it does when a caller releases the manager before destroying it. The lifetime
// is cancelled first, which drops answers already queued, and the routine is stopped only while
// the runner still has a live host.
void UpdateCheckManager::Release() {
  _lifetime.Cancel();
  if (_installRequestRoutineRunning && _routineRunner.HasLiveHost()) _routineRunner.StopRoutine(_installRequestRoutine);
  _installRequestRoutineRunning = false;
  _installRequestRoutine = {};
  if (_updateChecker) _updateChecker->Dispose();
}

}  // namespace isle
