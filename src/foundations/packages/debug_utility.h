// The logger each in-house package writes through: its messages carry the package's name, and only
// warnings and errors reach the engine's log.
#pragma once

#include <string>
#include <string_view>

namespace isle {

class DebugUtility {
 public:
  // The kinds of message a package may log; plain messages and assertions are dropped.
  enum class LogType { Error, Assert, Warning, Log, Exception };

  explicit DebugUtility(std::string packageName) : packageName(std::move(packageName)) {}

  void Log(std::string_view message, LogType type) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;

  const std::string packageName;
};

}  // namespace isle
