#include "src/services/exception_reporter/exception_reporter.h"

#include <sys/utsname.h>

#include <mutex>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/render/screen.h"
#include "sdk/crash_reporter/crash_reporter_sdk.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/core/session_restarter/lumo_app.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"
#include "src/services/exception_reporter/report_scrubber.h"
#include "src/services/localization/localization.h"
#include "src/services/native_bindings/native_bindings.h"
#include "src/services/notifications/notification_data.h"
#include "src/services/notifications/notifications_manager.h"

namespace isle {

namespace {

std::mutex gSettingsLock;
ExceptionReporterSettings& StoredSettings() {
  // Never destroyed: set by main before the loop starts, read until the process ends
  static ExceptionReporterSettings& settings = *new ExceptionReporterSettings();
  return settings;
}
ExceptionReporter* gInstance = nullptr;
ExceptionReporter::ScreenTrailSource gScreenTrail;

std::vector<std::string> ScreenTrail() {
  std::lock_guard guard(gSettingsLock);
  return gScreenTrail ? gScreenTrail() : std::vector<std::string>();
}

std::string OsRelease() {
  utsname name{};
  if (uname(&name) != 0) return {};
  return std::string(name.sysname) + " " + name.release;
}

}  // namespace

void ExceptionReporter::SetScreenTrailSource(ScreenTrailSource source) {
  std::lock_guard guard(gSettingsLock);
  gScreenTrail = std::move(source);
}

void ExceptionReporter::Configure(ExceptionReporterSettings settings) {
  std::lock_guard guard(gSettingsLock);
  StoredSettings() = std::move(settings);
}

ExceptionReporterSettings ExceptionReporter::Settings() {
  std::lock_guard guard(gSettingsLock);
  return StoredSettings();
}

ExceptionReporter* ExceptionReporter::Instance() { return gInstance; }

LogType ExceptionReporter::Classify(engine::LogLevel level, const std::string& text) {
  switch (level) {
    case engine::LogLevel::Info: return LogType::Log;
    case engine::LogLevel::Warning: return LogType::Warning;
    case engine::LogLevel::Error: return text.starts_with("Exception in ") ? LogType::Exception : LogType::Error;
  }
  return LogType::Log;
}

void ExceptionReporter::ReportExceptionWithoutExit(const std::exception& exception) {
  engine::Log::WarningFormat("Handled exception occured: {0}", exception.what());
  sdk::CrashReporterSdk::Get()->RecordException(exception.what());
  if (gInstance != nullptr) {
    gInstance->HandleLog(std::string("Handled exception: ") + exception.what(), {}, LogType::Exception, false);
  }
}

void ExceptionReporter::Awake() {
  gInstance = this;
  _logHandler = std::make_unique<LogHandler>(
      [this](const std::string& logText, bool crash, bool exit) {
        Send("error.php", ErrorReportForm(logText, crash), crash, exit);
      },
      [] { return engine::Time::unscaledTimeAsDouble(); });
  _listening->store(true);
  // Lines may come from any thread; they are handled on the main thread, in the next frame.
  _logHandle = engine::Log::AddHandler(
      [listening = _listening, guard = _lifetime.guard(), this](engine::LogLevel level, const std::string& text) {
        if (!listening->load()) return;
        const LogType type = Classify(level, text);
        if (type != LogType::Error && type != LogType::Exception) return;
        if (type == LogType::Exception) listening->store(false);
        MainThreadDispatcher::InvokeOnMainThread([this, guard, text, type] {
          if (guard) OnLogMessage(text, {}, type);
        });
      });
  const auto gameData = [] {
    return GameData{GameVersion, UserDetailsCache::UserKey(), ScreenTrail()};
  };
  _anrWatchdog = std::make_unique<ANRWatchdog>(
      gameData, [this](const ANRWatchdogData& data) { OnAnr(data); }, Settings().AnrTimeoutIntervalMs,
      Settings().AnrDataPollingIntervalMs);
  _nativeCrashHandler = std::make_unique<WindowsNativeCrashHandler>(
      [] {
        return WindowsNativeCrashGameData{GameVersion, UserDetailsCache::UserKey(), ScreenTrail()};
      },
      [this](const WindowsNativeCrashData& data) { OnNativeCrashCaught(data); });
}

void ExceptionReporter::Update() { DesktopANRWatchdog::Beat(); }

void ExceptionReporter::OnApplicationPause(bool paused) { DesktopANRWatchdog::SetSuspended(paused); }

void ExceptionReporter::OnDestroy() {
  DesktopANRWatchdog::SetSuspended(false);
  if (_anrWatchdog) _anrWatchdog->Release();
  _anrWatchdog.reset();
  if (_nativeCrashHandler) _nativeCrashHandler->Release();
  _nativeCrashHandler.reset();
  _listening->store(false);
  engine::Log::RemoveHandler(_logHandle);
  _lifetime.Cancel();
  if (gInstance == this) gInstance = nullptr;
}

void ExceptionReporter::OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
  HandleLog(message, stackTrace, type, type == LogType::Exception);
}

void ExceptionReporter::HandleLog(const std::string& message, const std::string& stackTrace, LogType type, bool exit) {
  if (_logHandler) _logHandler->HandleLog(message, stackTrace, type, type == LogType::Exception, exit);
}

ExceptionReporter::Form ExceptionReporter::ErrorReportForm(const std::string& logText, bool crash) {
  const sdk::SystemInfo system = sdk::NativeBindingsSdk::Get()->GetSystemInfo();
  std::string trail;
  try {
    // Numbered from the newest, joined by a backslash and "n" (not a line break).
    const std::vector<std::string> screens = ScreenTrail();
    std::size_t number = 1;
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen, ++number) {
      if (number > 1) trail += "\\n";
      trail += std::to_string(number) + ". " + *screen;
    }
  } catch (const std::exception&) {
    trail.clear();
  }
  return Form{
      {"uid", NativeBindings::UniqueID()},
      {"userId", UserDetailsCache::UserId()},
      {"userKey", UserDetailsCache::UserKey()},
      {"game_version", GameVersion},
      {"version_release", OsRelease()},
      {"referer", ReportScrubber::Scrub(UserDetailsCache::Referrer())},
      {"brand", Brand},
      {"manufacturer", ""},
      {"model", ReportScrubber::Scrub(system.deviceModel)},
      {"opengl_details", engine::Format("[device_id:{0}; device_name:{1}; version:{2}; memory:{3}; shaderlevel:{4}; "
                                        "max_texture_size:{5}]",
                                        system.graphicsDeviceID, system.graphicsDeviceName, "", system.graphicsMemorySize,
                                        -1, -1)},
      {"product", sdk::ToString(system.deviceType)},
      {"screen_width", std::to_string(engine::Screen::width())},
      {"screen_height", std::to_string(engine::Screen::height())},
      {"screen_dpi", engine::Format("{0}", engine::Screen::dpi())},
      {"stacktrace", ReportScrubber::Scrub(logText)},
      {"screen_breadcrumb_trail", ReportScrubber::Scrub(trail)},
      {"log", crash ? "exception" : "error"},
  };
}

void ExceptionReporter::OnAnr(const ANRWatchdogData& data) {
  engine::Log::Warning("Sending ANR webrequest");
  Send("anr.php", Form{{"data", data.ToJson()}}, false, false);
}

void ExceptionReporter::OnNativeCrashCaught(const WindowsNativeCrashData& data) {
  engine::Log::Warning("Sending Native Crash webrequest");
  Send("ng_log.php", Form{{"data", data.ToJson()}, {"lType", "native-crash"}}, true, true);
}

void ExceptionReporter::Send(const std::string& route, const Form& form, bool crash, bool exit) {
  StartCoroutine(SendRoutine(route, form, crash, exit));
}

engine::Routine ExceptionReporter::SendRoutine(std::string route, Form form, bool crash, bool exit) {
  const ExceptionReporterSettings settings = Settings();
  if (!settings.ReportsUrl.empty()) {
    engine::WebForm web;
    for (const auto& [key, value] : form) web.AddField(key, value);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(settings.ReportsUrl + route, web);
    if (!settings.CertificateAuthorityFile.empty()) request->SetCertificateAuthorityFile(settings.CertificateAuthorityFile);
    request->SetTimeout(30);
    co_yield request->SendWebRequest();
    request->Dispose();
  }
  ReportSentEvent.Fire(route);
  if (route != "anr.php") CrashCompletion(crash, exit);
}

void ExceptionReporter::CrashCompletion(bool crash, bool exit) {
  if (crash) {
    try {
      Analytics::Crashed();
      const NotificationData notification(NotificationId::Crash, NotificationChannelId::General, 3,
                                          Localization::Key("notification.crashed"));
      Notifier::TryScheduleNotification(notification, 0);
    } catch (...) {
      // The quit below must happen whatever these do.
    }
  }
  if (exit) {
    if (QuitAction) {
      QuitAction();
    } else {
      LumoApp::ForceQuit();
    }
  }
}

}  // namespace isle
