// The store's in-app updates: ask whether a newer build is offered, start its download in the
// background, and ask the store to install it (which restarts the app). Each step is an operation
// that a routine polls until it is done.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/async_operation.h"
#include "sdk/instance.h"

namespace sdk {

enum class UpdateAvailability : std::int32_t {
  Unknown = 0,
  UpdateNotAvailable = 1,
  UpdateAvailable = 2,
  DeveloperTriggeredUpdateInProgress = 3,
};

enum class AppUpdateErrorCode : std::int32_t {
  NoError = 0,
  ErrorUnknown = 1,
  ErrorApiNotAvailable = 2,
  ErrorUpdateUnavailable = 3,
  ErrorInstallNotAllowed = 4,
  ErrorUpdateFailed = 5,
};

const char* ToString(UpdateAvailability availability);
const char* ToString(AppUpdateErrorCode code);

struct AppUpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  std::int32_t availableVersionCode = 0;
};

// Done with the store's info, or failed with an error code.
class AppUpdateInfoOperation : public engine::AsyncOperation {
 public:
  void Succeed(AppUpdateInfo info);
  void Fail(AppUpdateErrorCode code);
  const AppUpdateInfo& Info() const { return _info; }
  AppUpdateErrorCode ErrorCode() const { return _code; }

 private:
  AppUpdateInfo _info;
  AppUpdateErrorCode _code = AppUpdateErrorCode::NoError;
};

// A download or an install request; its code says how it ended.
class AppUpdateOperation : public engine::AsyncOperation {
 public:
  void Finish(AppUpdateErrorCode code);
  AppUpdateErrorCode ErrorCode() const { return _code; }

 private:
  AppUpdateErrorCode _code = AppUpdateErrorCode::NoError;
};

class IAppUpdateSdk {
 public:
  virtual ~IAppUpdateSdk() = default;
  virtual std::shared_ptr<AppUpdateInfoOperation> GetAppUpdateInfo() = 0;
  // A flexible update: the store asks the player and downloads in the background.
  virtual std::shared_ptr<AppUpdateOperation> StartFlexibleUpdate(const AppUpdateInfo& info) = 0;
  // Installs a downloaded update and restarts the app; the operation ends only when that fails.
  virtual std::shared_ptr<AppUpdateOperation> CompleteUpdate() = 0;
};

// Tests end each operation by hand; calls are counted.
class ScriptedAppUpdateSdk : public IAppUpdateSdk {
 public:
  std::shared_ptr<AppUpdateInfoOperation> GetAppUpdateInfo() override;
  std::shared_ptr<AppUpdateOperation> StartFlexibleUpdate(const AppUpdateInfo& info) override;
  std::shared_ptr<AppUpdateOperation> CompleteUpdate() override;

  // The latest operation of each kind, or null before the first.
  std::shared_ptr<AppUpdateInfoOperation> LastInfoRequest() const;
  std::shared_ptr<AppUpdateOperation> LastDownload() const;
  std::shared_ptr<AppUpdateOperation> LastCompletion() const;
  int InfoRequests() const;
  // The version codes of the downloads started, in order.
  std::vector<std::int32_t> Downloads() const;
  int Completions() const;

 private:
  mutable std::mutex _lock;
  std::shared_ptr<AppUpdateInfoOperation> _info;
  std::shared_ptr<AppUpdateOperation> _download;
  std::shared_ptr<AppUpdateOperation> _completion;
  int _infoRequests = 0;
  std::vector<std::int32_t> _downloads;
  int _completions = 0;
};

// The desktop's store, described by File: the version code of this build and the one the store
// offers. It has nothing to download and cannot replace the running program, so a completion
// fails and the game carries on with the build it has.
struct DesktopAppStoreSettings {
  static constexpr std::string_view File = "Update/app_store.json";

  std::int32_t installedVersionCode = 0;
  std::int32_t availableVersionCode = 0;

  // From File; a missing or malformed file offers no update.
  static DesktopAppStoreSettings Load();
};

class DesktopAppUpdateSdk : public IAppUpdateSdk {
 public:
  DesktopAppUpdateSdk() : DesktopAppUpdateSdk(DesktopAppStoreSettings::Load()) {}
  explicit DesktopAppUpdateSdk(DesktopAppStoreSettings settings) : _settings(settings) {}

  std::shared_ptr<AppUpdateInfoOperation> GetAppUpdateInfo() override;
  std::shared_ptr<AppUpdateOperation> StartFlexibleUpdate(const AppUpdateInfo& info) override;
  std::shared_ptr<AppUpdateOperation> CompleteUpdate() override;

 private:
  DesktopAppStoreSettings _settings;
  bool _downloaded = false;
};

using AppUpdates = Instance<IAppUpdateSdk, DesktopAppUpdateSdk>;

}  // namespace sdk
