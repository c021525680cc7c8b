// Asks the store at every game start whether a newer build is offered and downloads each version
// code once. A downloaded update is installed at a quiet moment (no popup open, no critical
// process), which restarts the app; the game itself never tells the player anything.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/services/update_checker/i_update_checker.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class CriticalProcesses;
class PopupManager;

class UpdateCheckManager : public IStorable {
 public:
  static constexpr int DaysBetweenUpdateChecks = 7;
  static constexpr std::string_view LastUpdateCheckStorageKey = "LastUpdateCheck";
  static constexpr std::string_view LastVersionCodeStorageKey = "LastVersionCode";

  struct Services {
    RoutineRunner& routineRunner;
    CriticalProcesses& criticalProcesses;
    PopupManager& popupManager;
    const AntiCheatDateTime& clock;
  };

  // Checks at once. Null updates take the platform's own.
  UpdateCheckManager(StorageDictionary storage, Services services,
                     std::shared_ptr<sdk::IAppUpdateSdk> updates = nullptr);
  ~UpdateCheckManager() override;
  UpdateCheckManager(const UpdateCheckManager&) = delete;
  UpdateCheckManager& operator=(const UpdateCheckManager&) = delete;

  bool CanShowInstallRequest() const;

  // The checker's outcomes; from any thread, decided on the main thread.
  void OnLatestVersionReceived(bool success, int latestVersion);
  void OnInstallFailed();
  void StartInstallRequestRoutine();
  void OnUpdateReadyForInstallation() { StartInstallRequestRoutine(); }

  engine::DateTime LastUpdateRequestDateTime() const { return _lastUpdateRequestDateTime; }
  std::int32_t LastVersionCodeReceived() const { return _lastVersionCodeReceived; }
  bool InstallRequestRoutineRunning() const { return _installRequestRoutineRunning; }
  IUpdateChecker& Checker() { return *_updateChecker; }

  StorageDictionary Serialize() const override;
  void Release();

 private:
  void CheckLatestVersionReceived(bool success, int latestVersion);
  void CheckForUpdateIfCooldownExpired();
  engine::Routine InstallRequestRoutine();

  StorageDictionary _storage;
  RoutineRunner& _routineRunner;
  CriticalProcesses& _criticalProcesses;
  PopupManager& _popupManager;
  const AntiCheatDateTime& _clock;
  engine::DateTime _lastUpdateRequestDateTime;
  std::int32_t _lastVersionCodeReceived = -1;
  bool _installRequestRoutineRunning = false;
  engine::Routine _installRequestRoutine;
  // Answers queued for the main thread are dropped once the manager is released.
  engine::Lifetime _lifetime;
  std::unique_ptr<IUpdateChecker> _updateChecker;
};

}  // namespace isle
