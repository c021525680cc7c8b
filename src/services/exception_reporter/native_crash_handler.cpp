#include "src/services/exception_reporter/native_crash_handler.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle {

std::string WindowsNativeCrashData::ToJson() const {
  nlohmann::ordered_json json;
  json["userKey"] = userKey;
  json["gameVersion"] = gameVersion;
  json["screenViewBreadcrumbs"] = screenViewBreadcrumbs;
  nlohmann::ordered_json crumbs = nlohmann::ordered_json::array();
  for (const auto& record : pluginBreadcrumbs) {
    nlohmann::ordered_json metadata = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.metadata) metadata[key] = value;
    crumbs.push_back({{"name", record.name},
                      {"startTimeSinceStartup", record.startTime},
                      {"completeTimeSinceStartup", record.completionTime},
                      {"metadata", std::move(metadata)}});
  }
  json["pluginBreadcrumbs"] = std::move(crumbs);
  json["exceptionData"] = nlohmann::ordered_json::object();
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

WindowsNativeCrashHandler::WindowsNativeCrashHandler(CreateGameDataDelegate createGameData,
                                                     NativeCrashCaughtDelegate onNativeCrashCaught,
                                                     std::unique_ptr<INativeCrashHandler> implementation)
    : _implementation(implementation ? std::move(implementation) : std::make_unique<NativeCrashHandlerStub>()),
      _createGameDataDelegate(std::move(createGameData)),
      _onNativeCrashCaughtDelegate(std::move(onNativeCrashCaught)),
      _guard(_lifetime.guard()) {
  _implementation->NativeExceptionCaughtEvent.Add(
      [this](const WindowsNativeExceptionData& data) { OnNativeExceptionCaught(data); });
}

WindowsNativeCrashHandler::~WindowsNativeCrashHandler() { Release(); }

void WindowsNativeCrashHandler::Release() { _lifetime.Cancel(); }

void WindowsNativeCrashHandler::OnNativeExceptionCaught(const WindowsNativeExceptionData& data) {
  if (_hasReportedCrashThisSession.exchange(true)) return;
  MainThreadDispatcher::InvokeOnMainThread([this, guard = _guard, data] {
    if (!guard) return;
    const WindowsNativeCrashGameData game = _createGameDataDelegate ? _createGameDataDelegate() : WindowsNativeCrashGameData{};
    WindowsNativeCrashData record{game.UserKey, game.GameVersion, game.ScreenViews,
                                  PluginBreadcrumbs::GetBreadcrumbs(), data};
    if (_onNativeCrashCaughtDelegate) _onNativeCrashCaughtDelegate(record);
  });
}

}  // namespace isle
