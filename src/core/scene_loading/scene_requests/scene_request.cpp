/*
 * Drives a scene request's own work and turns any outcome, failure included, into a completed
 * request.
 */
#include "src/core/scene_loading/scene_requests/scene_request.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"

namespace isle {

engine::Routine SceneRequest::LoadRoutine() {
  engine::Routine work = LoadDuringSceneSwitch();
  for (;;) {
    bool more = false;
    try {
      more = work.MoveNext();
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
    } catch (...) {
      engine::Log::Error("A scene request's work failed with an unknown exception.");
    }
    // After a throw, more is still false, so the loop ends here and the failed work is not
    // resumed.
    if (!more) break;
    co_yield work.Current();
  }
  _hasCompleted = true;
  _progress = 1;
}

void SceneRequest::UpdateProgress(int completedProcesses, int totalProcesses) {
  float progress = static_cast<float>(completedProcesses) / static_cast<float>(totalProcesses);
  // 0 of 0 gives NaN, which clamp would let through, so it becomes 0; 3 of 0 gives infinity and
  // clamps to 1.
  _progress = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace isle
