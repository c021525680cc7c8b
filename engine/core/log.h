// The engine's log: information, warnings and errors, echoed to stderr and passed to any handler
// attached (the game's exception reporter attaches here). Safe to call from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

class Log {
 public:
  using Handler = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, std::string_view message);
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Exception(const std::exception& error);

  template <class... Args>
  static void InfoFormat(std::string_view pattern, const Args&... args) { Info(Format(pattern, args...)); }
  template <class... Args>
  static void WarningFormat(std::string_view pattern, const Args&... args) { Warning(Format(pattern, args...)); }
  template <class... Args>
  static void ErrorFormat(std::string_view pattern, const Args&... args) { Error(Format(pattern, args...)); }

  static EventHandle AddHandler(Handler handler);
  static void RemoveHandler(EventHandle handle);

  // Messages below this level are not echoed to stderr (handlers still receive them).
  static void SetEchoLevel(LogLevel level);
  // Stops the echo to stderr altogether, errors included (handlers still receive every message): for
  // programs such as fuzz targets that feed bad input on purpose, millions of times.
  static void SetEchoEnabled(bool enabled);
};

}  // namespace engine
