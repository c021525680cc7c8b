/*
 * Waits in a coroutine until the loader is idle and an island is in view, then logs the time once
 * that frame has ended. The done flag lives in the loop's run state, not in the component, so it
 * outlasts the scene and silences later scenes of the same run.
 */
#include "src/core/scene_loading/bootstrappers/first_town_frame_log.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/grid/island/view/islands_manager_view.h"

namespace isle {

namespace {

// Later game scenes of the run (a restart, a language change) are not a start.
struct Logged {
  bool done = false;
};

}  // namespace

std::string FirstTownFrameLog::Line(double seconds) {
  char text[96];
  std::snprintf(text, sizeof text, "[Start-up] The town can be played: its first frame was drawn %.2f s after the start.",
                seconds);
  return text;
}

void FirstTownFrameLog::Start() {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr || loop->RunState<Logged>().done) return;
  StartCoroutine(WaitForTheTown());
}

engine::Routine FirstTownFrameLog::WaitForTheTown() {
  for (;;) {
    const IslandsManagerView* islands = _islandsManagerView.get();
    if (islands == nullptr) co_return;
    if (!Loader::IsLoading() && !islands->IsLoading() && islands->CurrentIslandView() != nullptr) break;
    co_yield nullptr;
  }
  co_yield engine::WaitForEndOfFrame{};
  // Start's test is repeated, since the loop may have ended or another instance may have logged
  // while this one waited.
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr || loop->RunState<Logged>().done) co_return;
  loop->RunState<Logged>().done = true;
  engine::Log::Info(Line(engine::Time::realtimeSinceStartupAsDouble()));
}

}  // namespace isle
