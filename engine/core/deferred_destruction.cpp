/*
 * Queues an object with the current world; without one, the by-value parameter frees it.
 */
#include "engine/core/deferred_destruction.h"

#include <utility>

#include "engine/core/world.h"

namespace engine::detail {

void DestroyAtEndOfFrame(DeferredObject object) {
  if (World* world = World::Current()) world->DestroyAtEndOfFrame(std::move(object));
}

}  // namespace engine::detail
