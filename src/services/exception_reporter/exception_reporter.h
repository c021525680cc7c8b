// Watches the log for the whole process and sends errors, failed assertions and exceptions, with a
// description of the device, to the game's server; an exception the engine caught at a frame's edge
// ends the game once its report has gone (the crash is counted, a notification is scheduled and the
// game quits). It owns the hang watchdog and the native crash handler and sends their reports.
// Nothing personal leaves with a report: free texts go through the scrubber.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "src/services/exception_reporter/anr_watchdog.h"
#include "src/services/exception_reporter/log_handler.h"
#include "src/services/exception_reporter/native_crash_handler.h"

namespace engine {
class WebRequest;
}

namespace isle {

struct ExceptionReporterSettings {
  // Where the three report routes are, such as "https://host/reports/raxo/"; while it is empty the
  // reports wait in the data folder for a start that knows one.
  std::string ReportsUrl;
  std::string CertificateAuthorityFile;
  // How long the main thread may stand still before it counts as a hang, and how often to look.
  std::int32_t AnrTimeoutIntervalMs = 5000;
  std::int32_t AnrDataPollingIntervalMs = 100;
};

class ExceptionReporter : public engine::Component {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* GameVersion = "1.4.1";
  static constexpr const char* Brand = "Isletown engine";

  // The screen-view trail, newest last; the screens' layer hands it in, since it stands above this one.
  using ScreenTrailSource = std::function<std::vector<std::string>()>;
  static void SetScreenTrailSource(ScreenTrailSource source);

  // Read when a report is sent.
  static void Configure(ExceptionReporterSettings settings);
  static ExceptionReporterSettings Settings();
  // The running reporter, or null.
  static ExceptionReporter* Instance();

  // For an exception the caller cannot recover from: reported as a crash, but the game goes on.
  static void ReportExceptionWithoutExit(const std::exception& exception);

  // The engine's lines, classified: an error that begins "Exception in " is one the engine caught
  // at the edge of a frame, an unhandled exception.
  static LogType Classify(engine::LogLevel level, const std::string& text);

  ANRWatchdog* GetANRWatchdog() const { return _anrWatchdog.get(); }
  WindowsNativeCrashHandler* GetNativeCrashHandler() const { return _nativeCrashHandler.get(); }

  void HandleLog(const std::string& message, const std::string& stackTrace, LogType type, bool exit);

  // Tests stand in for quitting; the default ends the loop.
  std::function<void()> QuitAction;
  // Raised when a report request has finished, whatever its result: the route's name.
  engine::Event<const std::string&> ReportSentEvent;

  // The error form, as sent; public for tests of its fields.
  static Form ErrorReportForm(const std::string& logText, bool crash);

 protected:
  void Awake() override;
  // Sends the reports that waited on disk for a server.
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void OnLogMessage(const std::string& message, const std::string& stackTrace, LogType type);
  void OnAnr(const ANRWatchdogData& data);
  void OnNativeCrashCaught(const WindowsNativeCrashData& data);
  void Send(const std::string& route, const Form& form, bool crash, bool exit);
  engine::Routine SendRoutine(std::string route, Form form, bool crash, bool exit);
  engine::Routine SendWaitingRoutine();
  static std::shared_ptr<engine::WebRequest> Request(const std::string& route, const Form& form);
  void CrashCompletion(bool crash, bool exit);
  void PrepareCrashReport();

  std::unique_ptr<LogHandler> _logHandler;
  std::unique_ptr<ANRWatchdog> _anrWatchdog;
  std::unique_ptr<WindowsNativeCrashHandler> _nativeCrashHandler;
  DesktopNativeCrashHandler* _crashCatcher = nullptr;  // owned by the handler above
  double _lastCrashReportPrepared = 0;
  engine::EventHandle _logHandle = 0;
  // Cleared by the first unhandled exception: nothing more of this process is reported.
  std::shared_ptr<std::atomic<bool>> _listening = std::make_shared<std::atomic<bool>>(false);
  engine::Lifetime _lifetime;
};

}  // namespace isle
