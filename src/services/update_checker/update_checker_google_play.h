// The store's in-app updates: one routine at a time checks, downloads or completes, each polled
// once per frame, and hands its outcome to the manager.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "sdk/update/app_update_sdk.h"
#include "src/services/update_checker/i_update_checker.h"

namespace isle {

class UpdateCheckerGooglePlay final : public IUpdateChecker {
 public:
  enum class RoutineState : std::int32_t { None = 0, UpdateCheck = 1, DownloadUpdate = 2, CompleteUpdate = 3 };
  static const char* ToString(RoutineState state);

  UpdateCheckerGooglePlay(UpdateCheckManager& updateCheckManager, RoutineRunner& routineRunner,
                          std::shared_ptr<sdk::IAppUpdateSdk> appUpdateManager);
  ~UpdateCheckerGooglePlay() override;
  UpdateCheckerGooglePlay(const UpdateCheckerGooglePlay&) = delete;
  UpdateCheckerGooglePlay& operator=(const UpdateCheckerGooglePlay&) = delete;

  void PerformUpdateCheck() override;
  void RequestDownloadUpdate() override;
  void RequestInstallUpdate() override;
  void Dispose() override;

  RoutineState State() const { return _routineState; }
  // "{object}\nInfo\nUpdate State:\t{availability}\nVersion:\t{code}", both empty without info.
  std::string ToString() const;

 private:
  bool CanStart(bool needsInfo) const;
  void Start(engine::Routine routine);
  void Finish();
  engine::Routine UpdateCheckRoutine();
  engine::Routine DownloadRoutine();
  engine::Routine CompleteRoutine();

  UpdateCheckManager& _updateCheckManager;
  RoutineRunner& _routineRunner;
  std::shared_ptr<sdk::IAppUpdateSdk> _appUpdateManager;
  std::optional<sdk::AppUpdateInfo> _appUpdateInfo;
  RoutineState _routineState = RoutineState::None;
  engine::Routine _currentRoutine;
};

}  // namespace isle
