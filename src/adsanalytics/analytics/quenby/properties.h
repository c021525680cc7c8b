// The queue's tunables with the service's last good override document, which is applied again at
// start, before fresh overrides are asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/lifetime.h"
#include "src/adsanalytics/analytics/quenby/end_point.h"
#include "src/adsanalytics/analytics/quenby/event_queue_handler_properties.h"
#include "src/storage/save_game/save_object.h"

namespace isle {
class RoutineRunner;
}

namespace isle::quenby {

class Properties : public ICanSerialize {
 public:
  // Applies the stored document, then asks the service for a fresh one (when a runner is given).
  Properties(const SaveObject& storage, RoutineRunner* runner, const EndPoint& endPoint, std::string tablePrefix);

  EventQueueHandlerProperties& QueueProperties() { return _queueProperties; }
  const std::optional<std::string>& LastResponse() const { return _lastResponse; }

  // False, with the tunables as they were, for a document that does not read.
  bool TryApplyOverrides(std::string_view json);
  SaveObject Serialize() const override;

 private:
  EventQueueHandlerProperties _queueProperties;
  std::optional<std::string> _lastResponse;
  engine::Lifetime _lifetime;
};

}  // namespace isle::quenby
