// Live-operations problems go to the engine log, never to the player.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/liveops/events/live_ops_event_type.h"

namespace isle {

class LiveOpsEventErrorLogger {
 public:
  // "{type} #{id}: {message}"; a type number without a name is written as the number.
  static std::string AppendId(LiveOpsEventType type, std::int64_t id, std::string_view message);
  static void LogWarning(LiveOpsEventType type, std::int64_t id, std::string_view message);
  static void LogError(LiveOpsEventType type, std::int64_t id, std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static std::string TypeName(LiveOpsEventType type);
};

}  // namespace isle
