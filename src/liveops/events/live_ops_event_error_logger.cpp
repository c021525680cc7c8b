/*
 * Puts the event's type and id in front of a message and hands it to the engine log; the overloads
 * without an id pass the message on unchanged.
 */
#include "src/liveops/events/live_ops_event_error_logger.h"

#include "engine/core/log.h"

namespace isle {

std::string LiveOpsEventErrorLogger::TypeName(LiveOpsEventType type) {
  const std::string_view name = NameOf(type);
  // Without the fallback an unnamed type would log as an empty text. If 57 has no name, AppendId
  // writes "57 #12: " before the message.
  return name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name);
}

std::string LiveOpsEventErrorLogger::AppendId(LiveOpsEventType type, std::int64_t id, std::string_view message) {
  return TypeName(type) + " #" + std::to_string(id) + ": " + std::string(message);
}

void LiveOpsEventErrorLogger::LogWarning(LiveOpsEventType type, std::int64_t id, std::string_view message) {
  engine::Log::Warning(AppendId(type, id, message));
}

void LiveOpsEventErrorLogger::LogError(LiveOpsEventType type, std::int64_t id, std::string_view message) {
  engine::Log::Error(AppendId(type, id, message));
}

void LiveOpsEventErrorLogger::LogWarning(std::string_view message) { engine::Log::Warning(message); }
void LiveOpsEventErrorLogger::LogError(std::string_view message) { engine::Log::Error(message); }

}  // namespace isle
