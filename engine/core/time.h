// Frame time as the loop measures it. Kept in doubles; the float getters are what most code reads.
#pragma once

namespace engine {

class Loop;

class Time {
 public:
  // Scaled seconds of this frame (unscaledDeltaTime × timeScale).
  static float deltaTime() { return static_cast<float>(State().deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }

  static float timeScale() { return State().timeScale; }
  // Zero or more; a negative or non-finite scale is refused and logged.
  static void SetTimeScale(float scale);

  // Scaled and unscaled seconds since the loop started, as of this frame's start.
  static float time() { return static_cast<float>(State().time); }
  static double timeAsDouble() { return State().time; }
  static float unscaledTime() { return static_cast<float>(State().unscaledTime); }
  static double unscaledTimeAsDouble() { return State().unscaledTime; }

  // Real seconds since the loop started, time in the background included. Under a stepped loop it is
  // the sum of the steps.
  static float realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
  static double realtimeSinceStartupAsDouble();

  // Frames run so far; 1 during the first frame.
  static int frameCount() { return State().frameCount; }

  // Real time as of this frame's start: what real-time waits compare with, so stepped tests are exact.
  static double frameRealtime() { return State().realtime; }

 private:
  friend class Loop;
  struct Values {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;          // at the start of the current tick
    double liveClockOrigin = -1;  // steady-clock seconds at that start while Run measures real time
    float timeScale = 1;
    int frameCount = 0;
  };
  static Values& State();
};

}  // namespace engine
