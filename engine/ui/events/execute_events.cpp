/*
 * Holds the parts of ExecuteEvents that do not depend on the handler type: the filter for enabled
 * components and the log entry for a handler that throws.
 */
#include "engine/ui/events/execute_events.h"

#include "engine/core/log.h"

namespace engine::detail {

void LiveComponents(const GameObject* object, std::vector<Component*>& out) {
  out.clear();
  for (Component* component : object->GetComponents<Component>()) {
    if (component->isActiveAndEnabled()) out.push_back(component);
  }
}

void ReportHandlerFailure(const GameObject* object, const std::exception& error) {
  Log::ErrorFormat("An event handler on '{0}' failed: {1}", object->name(), error.what());
}

}  // namespace engine::detail
