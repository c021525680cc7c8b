// What a live-events test stands on: the run's trusted clock on a fake device, a routine runner of
// the loop, a first session that the test finishes or not, and the dependency record over them.
#pragma once

#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/liveops/events/live_ops_event_dependencies.h"
#include "src/tutorials/i_tutorial_intermediary.h"

namespace isle::testing {

class FirstSession final : public ITutorialIntermediary {
 public:
  bool InitialTutorialFinished() const override { return finished; }
  bool finished = true;
};

struct LiveOpsWorld {
  FakeTrustedClock clock;
  AntiCheatDateTime& trusted = clock.Started();
  RoutineRunner runner{"LiveOpsTestRunner"};
  FirstSession firstSession;

  LiveOpsEventDependencies Dependencies() {
    return LiveOpsEventDependencies{.RoutineRunner = &runner, .TutorialIntermediary = &firstSession, .Clock = &trusted};
  }
  engine::DateTime Now() const { return trusted.UtcNow(); }
  // Lets the seconds pass in play in frames; a routine sees a frame's time from the next frame on.
  void Play(double seconds, int frames = 10) {
    for (int i = 0; i < frames; ++i) clock.Play(seconds / frames);
  }
};

}  // namespace isle::testing
