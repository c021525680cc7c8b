/*
 * Sorts messages by type and writes the kept ones to the engine's log as "[package] message".
 */
#include "src/foundations/packages/debug_utility.h"

#include "engine/core/log.h"

namespace isle {

void DebugUtility::Log(std::string_view message, LogType type) const {
  switch (type) {
    case LogType::Warning: LogWarning(message); break;
    case LogType::Error:
    // Exceptions share the error level, so "x" from a package named "P" is logged as the error
    // "[P] x".
    case LogType::Exception: LogError(message); break;
    case LogType::Log:
    case LogType::Assert: break;
  }
}

void DebugUtility::LogWarning(std::string_view message) const {
  engine::Log::WarningFormat("[{0}] {1}", packageName, message);
}

void DebugUtility::LogError(std::string_view message) const {
  engine::Log::ErrorFormat("[{0}] {1}", packageName, message);
}

}  // namespace isle
