#include "sdk/update/app_update_sdk.h"

#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace sdk {

const char* ToString(UpdateAvailability availability) {
  switch (availability) {
    case UpdateAvailability::Unknown: return "Unknown";
    case UpdateAvailability::UpdateNotAvailable: return "UpdateNotAvailable";
    case UpdateAvailability::UpdateAvailable: return "UpdateAvailable";
    case UpdateAvailability::DeveloperTriggeredUpdateInProgress: return "DeveloperTriggeredUpdateInProgress";
  }
  return "Unknown";
}

const char* ToString(AppUpdateErrorCode code) {
  switch (code) {
    case AppUpdateErrorCode::NoError: return "NoError";
    case AppUpdateErrorCode::ErrorUnknown: return "ErrorUnknown";
    case AppUpdateErrorCode::ErrorApiNotAvailable: return "ErrorApiNotAvailable";
    case AppUpdateErrorCode::ErrorUpdateUnavailable: return "ErrorUpdateUnavailable";
    case AppUpdateErrorCode::ErrorInstallNotAllowed: return "ErrorInstallNotAllowed";
    case AppUpdateErrorCode::ErrorUpdateFailed: return "ErrorUpdateFailed";
  }
  return "ErrorUnknown";
}

void AppUpdateInfoOperation::Succeed(AppUpdateInfo info) {
  if (isDone()) return;
  _info = info;
  Complete();
}

void AppUpdateInfoOperation::Fail(AppUpdateErrorCode code) {
  if (isDone()) return;
  _code = code == AppUpdateErrorCode::NoError ? AppUpdateErrorCode::ErrorUnknown : code;
  Complete(ToString(_code));
}

void AppUpdateOperation::Finish(AppUpdateErrorCode code) {
  if (isDone()) return;
  _code = code;
  Complete(code == AppUpdateErrorCode::NoError ? std::string() : std::string(ToString(code)));
}

std::shared_ptr<AppUpdateInfoOperation> ScriptedAppUpdateSdk::GetAppUpdateInfo() {
  std::lock_guard guard(_lock);
  ++_infoRequests;
  return _info = std::make_shared<AppUpdateInfoOperation>();
}

std::shared_ptr<AppUpdateOperation> ScriptedAppUpdateSdk::StartFlexibleUpdate(const AppUpdateInfo& info) {
  std::lock_guard guard(_lock);
  _downloads.push_back(info.availableVersionCode);
  return _download = std::make_shared<AppUpdateOperation>();
}

std::shared_ptr<AppUpdateOperation> ScriptedAppUpdateSdk::CompleteUpdate() {
  std::lock_guard guard(_lock);
  ++_completions;
  return _completion = std::make_shared<AppUpdateOperation>();
}

std::shared_ptr<AppUpdateInfoOperation> ScriptedAppUpdateSdk::LastInfoRequest() const {
  std::lock_guard guard(_lock);
  return _info;
}
std::shared_ptr<AppUpdateOperation> ScriptedAppUpdateSdk::LastDownload() const {
  std::lock_guard guard(_lock);
  return _download;
}
std::shared_ptr<AppUpdateOperation> ScriptedAppUpdateSdk::LastCompletion() const {
  std::lock_guard guard(_lock);
  return _completion;
}
int ScriptedAppUpdateSdk::InfoRequests() const {
  std::lock_guard guard(_lock);
  return _infoRequests;
}
std::vector<std::int32_t> ScriptedAppUpdateSdk::Downloads() const {
  std::lock_guard guard(_lock);
  return _downloads;
}
int ScriptedAppUpdateSdk::Completions() const {
  std::lock_guard guard(_lock);
  return _completions;
}

namespace {

std::optional<std::int32_t> VersionCode(const nlohmann::json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number_integer()) return std::nullopt;
  const auto value = it->get<std::int64_t>();
  if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

DesktopAppStoreSettings DesktopAppStoreSettings::Load() {
  DesktopAppStoreSettings settings;
  const std::optional<std::string> text = engine::Resources::LoadText(File);
  if (!text) {
    engine::Log::Warning("[AppUpdate] The desktop store's file cannot be read; no update is offered.");
    return settings;
  }
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  const std::optional<std::int32_t> installed =
      json.is_object() ? VersionCode(json, "installedVersionCode") : std::nullopt;
  const std::optional<std::int32_t> available =
      json.is_object() ? VersionCode(json, "availableVersionCode") : std::nullopt;
  if (!installed || !available) {
    engine::Log::Error("[AppUpdate] The desktop store's file is malformed; no update is offered.");
    return settings;
  }
  settings.installedVersionCode = *installed;
  settings.availableVersionCode = *available;
  return settings;
}

std::shared_ptr<AppUpdateInfoOperation> DesktopAppUpdateSdk::GetAppUpdateInfo() {
  auto operation = std::make_shared<AppUpdateInfoOperation>();
  const bool newer = _settings.availableVersionCode > _settings.installedVersionCode;
  operation->Succeed({newer ? UpdateAvailability::UpdateAvailable : UpdateAvailability::UpdateNotAvailable,
                      newer ? _settings.availableVersionCode : 0});
  return operation;
}

std::shared_ptr<AppUpdateOperation> DesktopAppUpdateSdk::StartFlexibleUpdate(const AppUpdateInfo& info) {
  auto operation = std::make_shared<AppUpdateOperation>();
  if (info.availability != UpdateAvailability::UpdateAvailable) {
    operation->Finish(AppUpdateErrorCode::ErrorUpdateUnavailable);
    return operation;
  }
  _downloaded = true;
  engine::Log::Info("[AppUpdate] The desktop store offers version code " +
                    std::to_string(info.availableVersionCode) + "; it is installed by hand.");
  operation->Finish(AppUpdateErrorCode::NoError);
  return operation;
}

std::shared_ptr<AppUpdateOperation> DesktopAppUpdateSdk::CompleteUpdate() {
  auto operation = std::make_shared<AppUpdateOperation>();
  operation->Finish(_downloaded ? AppUpdateErrorCode::ErrorInstallNotAllowed
                                : AppUpdateErrorCode::ErrorUpdateUnavailable);
  return operation;
}

}  // namespace sdk
