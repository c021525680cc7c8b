/*
 * Collects error lines, exceptions, stalls and native crashes, and posts each as a form to the
 * reports server. The sources set up in Awake end in Send, which starts SendRoutine; with no
 * server address set, the report is written to a folder instead, and SendWaitingRoutine posts it
 * in a later start. CrashCompletion then records a crash and quits when asked. A native crash also
 * has its report text prepared ahead, in the same file format, so a later start can send it like
 * the others. Settings and the screen trail source are static and guarded by one mutex.
 */
#include "src/services/exception_reporter/exception_reporter.h"

#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/core/application.h"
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
  // The source runs with the lock held, and std::mutex isn't recursive: a source must not call
  // Settings, Configure or SetScreenTrailSource.
  std::lock_guard guard(gSettingsLock);
  return gScreenTrail ? gScreenTrail() : std::vector<std::string>();
}

// Reports made while no server is known, oldest first by name; the newest few are kept.
constexpr const char* kWaitingFolder = "ExceptionReports";
constexpr std::size_t kMaxWaitingReports = 20;

std::filesystem::path WaitingFolder() { return engine::Application::persistentDataPath() / kWaitingFolder; }

std::vector<std::filesystem::path> WaitingReports() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With an error code passed, a folder that doesn't exist gives no entries instead of throwing,
  // so the list is simply empty.
  for (const auto& entry : std::filesystem::directory_iterator(WaitingFolder(), error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string WaitingReportText(const std::string& route, const ExceptionReporter::Form& form) {
  nlohmann::json fields = nlohmann::json::array();
  // Stored as pairs in an array, not as an object, which keeps the form's order and any repeated
  // keys.
  for (const auto& [key, value] : form) fields.push_back({key, value});
  return nlohmann::json{{"route", route}, {"form", fields}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ExceptionReporter::Form NativeCrashForm(const WindowsNativeCrashData& data) {
  return {{"data", data.ToJson()}, {"lType", "native-crash"}};
}

void KeepWaiting(const std::string& route, const ExceptionReporter::Form& form) {
  std::error_code error;
  std::filesystem::create_directories(WaitingFolder(), error);
  static std::atomic<int> sequence{0};
  char name[64];
  // Zero padding makes name order equal time order: 1000 ms gives 00000000000000001000-0000.json
  // for the first report of a run. The sequence number tells apart reports of the same
  // millisecond.
  std::snprintf(name, sizeof name, "%020lld-%04d.json",
                static_cast<long long>(engine::DateTime::UtcNow().ToUnixTimeMilliseconds()), sequence++ % 10000);
  const std::filesystem::path file = WaitingFolder() / name;
  std::ofstream(file, std::ios::trunc) << WaitingReportText(route, form);
  std::vector<std::filesystem::path> waiting = WaitingReports();
  // The sum avoids an unsigned subtraction below zero when few files wait. With 23 files, i runs
  // over 0, 1 and 2, the three oldest.
  for (std::size_t i = 0; i + kMaxWaitingReports < waiting.size(); ++i) std::filesystem::remove(waiting[i], error);
}

// A file that does not read as a report gives none (and is dropped by the caller).
std::optional<std::pair<std::string, ExceptionReporter::Form>> ReadWaiting(const std::filesystem::path& file) {
  std::ifstream in(file);
  // With exceptions turned off, a failed parse gives a discarded value, which isn't an object and
  // falls into the check below.
  const nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
  if (!report.is_object() || !report.contains("route") || !report["route"].is_string() || !report.contains("form") ||
      !report["form"].is_array()) {
    return std::nullopt;
  }
  const std::string route = report["route"];
  // The route is joined to the server address later, so a file may name just the three that this
  // reporter sends.
  if (route != "error.php" && route != "anr.php" && route != "ng_log.php") return std::nullopt;
  ExceptionReporter::Form form;
  for (const nlohmann::json& field : report["form"]) {
    if (!field.is_array() || field.size() != 2 || !field[0].is_string() || !field[1].is_string()) return std::nullopt;
    form.emplace_back(field[0].get<std::string>(), field[1].get<std::string>());
  }
  return std::make_pair(route, std::move(form));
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

// Returns a copy, so callers can go on without the lock while Configure replaces the settings.
ExceptionReporterSettings ExceptionReporter::Settings() {
  std::lock_guard guard(gSettingsLock);
  return StoredSettings();
}

ExceptionReporter* ExceptionReporter::Instance() { return gInstance; }

LogType ExceptionReporter::Classify(engine::LogLevel level, const std::string& text) {
  switch (level) {
    case engine::LogLevel::Info: return LogType::Log;
    case engine::LogLevel::Warning: return LogType::Warning;
    // Exceptions reach the log as error lines, and this prefix is what tells them apart. Much
    // hangs on it: OnLogMessage asks for an exit on an exception but not on an error.
    case engine::LogLevel::Error: return text.starts_with("Exception in ") ? LogType::Exception : LogType::Error;
  }
  return LogType::Log;
}

void ExceptionReporter::ReportExceptionWithoutExit(const std::exception& exception) {
  // Logged as a warning, which the handler from Awake ignores; an error line would be reported a
  // second time.
  engine::Log::WarningFormat("Handled exception occured: {0}", exception.what());
  sdk::CrashReporterSdk::Get()->RecordException(exception.what());
  if (gInstance != nullptr) {
    gInstance->HandleLog(std::string("Handled exception: ") + exception.what(), {}, LogType::Exception, false);
  }
}

// The watchdog's intervals are read once here, so Configure has to come earlier to affect them;
// the server address is read again at each send.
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
        // The flag drops at once, on the logging thread: the exception leads to an exit, and lines
        // logged after it are not reported.
        if (type == LogType::Exception) listening->store(false);
        MainThreadDispatcher::InvokeOnMainThread([this, guard, text, type] {
          if (guard) OnLogMessage(text, {}, type);
        });
      });
  const auto gameData = [] {
    return GameData{GameVersion, UserDetailsCache::PlayerId(), ScreenTrail()};
  };
  _anrWatchdog = std::make_unique<ANRWatchdog>(
      gameData, [this](const ANRWatchdogData& data) { OnAnr(data); }, Settings().AnrTimeoutIntervalMs,
      Settings().AnrDataPollingIntervalMs);
  // Named to be sent after the reports that waited before it.
  auto catcher = std::make_unique<DesktopNativeCrashHandler>(WaitingFolder() / "native-crash.json");
  // A plain pointer to an object whose ownership passes to the handler below; OnDestroy clears it
  // before the handler goes.
  _crashCatcher = catcher.get();
  _nativeCrashHandler = std::make_unique<WindowsNativeCrashHandler>(
      [] {
        return WindowsNativeCrashGameData{GameVersion, UserDetailsCache::PlayerId(), ScreenTrail()};
      },
      [this](const WindowsNativeCrashData& data) { OnNativeCrashCaught(data); }, std::move(catcher));
  PrepareCrashReport();
}

// Hands the catcher a complete waiting report, so the text is ready before a crash and needn't be
// built during one.
void ExceptionReporter::PrepareCrashReport() {
  // Noted before the early return, so a catcher that isn't armed is asked again after half a
  // second, not in the next frame.
  _lastCrashReportPrepared = engine::Time::realtimeSinceStartupAsDouble();
  if (_crashCatcher == nullptr || !_crashCatcher->IsArmed() || !_nativeCrashHandler) return;
  _crashCatcher->Prepare(WaitingReportText("ng_log.php", NativeCrashForm(_nativeCrashHandler->CurrentData())));
}

void ExceptionReporter::Start() {
  if (!Settings().ReportsUrl.empty() && !WaitingReports().empty()) StartCoroutine(SendWaitingRoutine());
}

engine::Routine ExceptionReporter::SendWaitingRoutine() {
  for (const std::filesystem::path& file : WaitingReports()) {
    std::error_code error;
    const auto report = ReadWaiting(file);
    if (!report) {
      std::filesystem::remove(file, error);
      continue;
    }
    std::shared_ptr<engine::WebRequest> request = Request(report->first, report->second);
    co_yield request->SendWebRequest();
    const bool delivered = request->result() == engine::WebRequest::Result::Success;
    request->Dispose();
    // The server is there but did not take it: the rest wait for the next start too.
    if (!delivered) break;
    // Removed after delivery, so a run that ends during the request keeps the file; the price is
    // that a report may arrive twice.
    std::filesystem::remove(file, error);
    ReportSentEvent.Fire(report->first);
  }
}

// The route follows ReportsUrl with nothing between, so the address must bring its own trailing
// slash.
std::shared_ptr<engine::WebRequest> ExceptionReporter::Request(const std::string& route, const Form& form) {
  const ExceptionReporterSettings settings = Settings();
  engine::WebForm web;
  for (const auto& [key, value] : form) web.AddField(key, value);
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(settings.ReportsUrl + route, web);
  if (!settings.CertificateAuthorityFile.empty()) request->SetCertificateAuthorityFile(settings.CertificateAuthorityFile);
  // Also limits how long an exit can be held up, as SendRoutine reaches CrashCompletion after the
  // request has ended.
  request->SetTimeout(30);
  return request;
}

void ExceptionReporter::Update() {
  DesktopANRWatchdog::Beat();
  // What a native crash would report follows the game's context, twice a second.
  if (engine::Time::realtimeSinceStartupAsDouble() - _lastCrashReportPrepared >= 0.5) PrepareCrashReport();
}

void ExceptionReporter::OnApplicationPause(bool paused) { DesktopANRWatchdog::SetSuspended(paused); }

// Stops the sources before the objects they call. The watchdog joins its thread, the crash and log
// handlers are taken down, and cancelling the lifetime then voids log calls still queued for the
// main thread.
void ExceptionReporter::OnDestroy() {
  // The flag is shared by the whole process and would otherwise stay set for the next watchdog.
  DesktopANRWatchdog::SetSuspended(false);
  if (_anrWatchdog) _anrWatchdog->Release();
  _anrWatchdog.reset();
  if (_nativeCrashHandler) _nativeCrashHandler->Release();
  _crashCatcher = nullptr;
  _nativeCrashHandler.reset();
  _listening->store(false);
  engine::Log::RemoveHandler(_logHandle);
  _lifetime.Cancel();
  // Another reporter may have put itself here in its own Awake; it must keep its place.
  if (gInstance == this) gInstance = nullptr;
}

void ExceptionReporter::OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type) {
  HandleLog(message, stackTrace, type, type == LogType::Exception);
}

void ExceptionReporter::HandleLog(const std::string& message, const std::string& stackTrace, LogType type, bool exit) {
  // The crash flag follows from the type, while exit is the caller's choice: a handled exception
  // passes true and false.
  if (_logHandler) _logHandler->HandleLog(message, stackTrace, type, type == LogType::Exception, exit);
}

ExceptionReporter::Form ExceptionReporter::ErrorReportForm(const std::string& logText, bool crash) {
  const sdk::SystemInfo system = sdk::NativeBindingsSdk::Get()->GetSystemInfo();
  std::string trail;
  // A failing trail source costs the report its trail, not the report itself.
  try {
    // Numbered from the newest, joined by a backslash and "n" (not a line break).
    const std::vector<std::string> screens = ScreenTrail();
    std::size_t number = 1;
    // Visiting Map and then Shop gives 1. Shop followed by 2. Map.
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
      {"userKey", UserDetailsCache::PlayerId()},
      {"game_version", GameVersion},
      {"version_release", OsRelease()},
      {"referer", ReportScrubber::Scrub(UserDetailsCache::Referrer())},
      {"brand", Brand},
      {"manufacturer", ReportScrubber::Scrub(system.deviceManufacturer)},
      {"model", ReportScrubber::Scrub(system.deviceModel)},
      {"opengl_details", engine::Format("[device_id:{0}; device_name:{1}; version:{2}; memory:{3}; shaderlevel:{4}; "
                                        "max_texture_size:{5}]",
                                        system.graphicsDeviceID, system.graphicsDeviceName, system.graphicsDeviceVersion,
                                        system.graphicsMemorySize, system.graphicsShaderLevel, system.maxTextureSize)},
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
  // A warning, as an error line would come back through the log handler and could start another
  // report.
  engine::Log::Warning("Sending ANR webrequest");
  Send("anr.php", Form{{"data", data.ToJson()}}, false, false);
}

void ExceptionReporter::OnNativeCrashCaught(const WindowsNativeCrashData& data) {
  engine::Log::Warning("Sending Native Crash webrequest");
  Send("ng_log.php", NativeCrashForm(data), true, true);
}

void ExceptionReporter::Send(const std::string& route, const Form& form, bool crash, bool exit) {
  StartCoroutine(SendRoutine(route, form, crash, exit));
}

// Takes its arguments by value because the coroutine can outlive the call to Send; references
// could dangle after the co_yield.
engine::Routine ExceptionReporter::SendRoutine(std::string route, Form form, bool crash, bool exit) {
  if (Settings().ReportsUrl.empty()) {
    // Sent by the first start that knows a server.
    KeepWaiting(route, form);
  } else {
    std::shared_ptr<engine::WebRequest> request = Request(route, form);
    co_yield request->SendWebRequest();
    request->Dispose();
  }
  // Fires on both paths, so listeners also hear of reports that were just written to disk or whose
  // request failed.
  ReportSentEvent.Fire(route);
  if (route != "anr.php") CrashCompletion(crash, exit);
}

// Runs after the report has been handled, so that quitting doesn't cut the request off.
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
    // QuitAction, when set, takes the place of the forced quit.
    if (QuitAction) {
      QuitAction();
    } else {
      LumoApp::ForceQuit();
    }
  }
}

}  // namespace isle
