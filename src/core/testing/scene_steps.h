// Frames stepped through a scene change on the fake trusted clock's loop.
#pragma once

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/testing/scene_queries.h"
#include "src/foundations/testing/fake_trusted_clock.h"

namespace isle::testing {

// Frames of 1/30 s until no scene change is under way and one scene is left; the loader scenes seen
// meanwhile, each once for every time it showed.
inline std::vector<std::string> StepUntilIdle(FakeTrustedClock& clock) {
  std::vector<std::string> seen;
  for (int i = 0; i < 400; ++i) {
    clock.Play(1.0 / 30);
    for (const std::string& name : LoadedScenes()) {
      if ((name == "SplashKorvel" || name == "Loading") && (seen.empty() || seen.back() != name)) seen.push_back(name);
    }
    if (i > 2 && !Loader::IsLoading() && LoadedScenes().size() == 1) break;
  }
  return seen;
}

// Frames of the given length until no scene change is under way.
inline void StepUntilLoaded(engine::Loop& loop, double frameSeconds, int maxFrames = 400) {
  for (int i = 0; i < maxFrames; ++i) {
    loop.Step(frameSeconds);
    if (i > 2 && !Loader::IsLoading()) return;
  }
}

}  // namespace isle::testing
