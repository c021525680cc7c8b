// Decides which log lines become error reports: errors, failed assertions and exceptions only,
// never the listed noise, each limited text once a process and the same text at most once a
// second. What passes is handed to the sender with the crash and exit flags.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace isle {

// The engine's log types, with their numbers.
enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class ILogHandler {
 public:
  virtual ~ILogHandler() = default;
  virtual void HandleLog(const std::string& message, const std::string& stackTrace, LogType type, bool crash,
                         bool exit) = 0;
};

class LogHandler : public ILogHandler {
 public:
  static constexpr std::array<LogType, 3> ReportTypes = {LogType::Assert, LogType::Error, LogType::Exception};
  static constexpr std::array<std::string_view, 2> Blacklist = {"[EGL]", "Could not pull cloud storage: (TimedOut)"};
  static constexpr std::array<std::string_view, 3> LogLimiterList = {
      "Screen position out of view frustum", "Attempting to complete future before FCM initialized",
      "Remote Config: Fetch encountered an error"};
  static constexpr double LogCooldownSeconds = 1;

  // logText: message, a line break, stack trace.
  using Sender = std::function<void(const std::string& logText, bool crash, bool exit)>;
  using Clock = std::function<double()>;  // unscaled seconds since start
  // The current stack trace of the code handling a log that is not an exception.
  using StackTraceReader = std::function<std::string()>;

  LogHandler(Sender sender, Clock unscaledTime, StackTraceReader currentStackTrace = {});

  void HandleLog(const std::string& message, const std::string& stackTrace, LogType type, bool crash,
                 bool exit) override;

 private:
  Sender _sender;
  Clock _unscaledTime;
  StackTraceReader _currentStackTrace;
  std::unordered_map<std::string, double> _logCooldowns;
  std::vector<std::string> _logLimiterBlacklist;
};

}  // namespace isle
