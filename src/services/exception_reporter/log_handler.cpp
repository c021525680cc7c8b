/*
 * Passes a log line through the type check, the noise list, the once-only list and the cooldown,
 * in that order, and hands what survives to the sender within the same call.
 */
#include "src/services/exception_reporter/log_handler.h"

#include <algorithm>
#include <utility>

namespace isle {

LogHandler::LogHandler(Sender sender, Clock unscaledTime, StackTraceReader currentStackTrace)
    : _sender(std::move(sender)), _unscaledTime(std::move(unscaledTime)), _currentStackTrace(std::move(currentStackTrace)) {}

void LogHandler::HandleLog(const std::string& message, const std::string& stackTrace, LogType type, bool crash,
                           bool exit) {
  if (std::find(ReportTypes.begin(), ReportTypes.end(), type) == ReportTypes.end()) return;
  for (std::string_view noise : Blacklist) {
    if (message.find(noise) != std::string::npos) return;
  }
  for (std::string_view limited : LogLimiterList) {
    if (message.find(limited) == std::string::npos) continue;
    const std::string text(limited);
    if (std::find(_logLimiterBlacklist.begin(), _logLimiterBlacklist.end(), text) != _logLimiterBlacklist.end()) return;
    // The listed text is kept, not the message, so a line ending in "(1)" also bars the same text
    // ending in "(2)".
    _logLimiterBlacklist.push_back(text);
    break;
  }
  const std::string trace =
      type != LogType::Exception ? (_currentStackTrace ? _currentStackTrace() : std::string()) : stackTrace;
  std::string logText = message + "\n" + trace;
  const double now = _unscaledTime();
  const auto last = _logCooldowns.find(logText);
  // A refused repeat leaves the stored time alone: sent at 200, a text is held back at 201 and
  // passes at 201.5.
  if (last != _logCooldowns.end() && now <= last->second + LogCooldownSeconds) return;
  _logCooldowns[logText] = now;
  _sender(logText, crash, exit);
}

}  // namespace isle
