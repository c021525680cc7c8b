/*
 * Drives the game frame by frame, either by hand through Step or in real time through Run. Both go
 * through Tick, which polls, runs a frame unless paused, and then delivers a pending quit. The
 * loop registers itself as the current one for its whole life, and the engine's clock in
 * Time::State is reset when it begins and ends.
 */
#include "engine/core/loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/player_prefs.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

namespace {

Loop* g_current = nullptr;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Twenty ticks a second, enough to notice a resume.
constexpr double kPausedPollSeconds = 0.05;

}  // namespace

Loop::Loop() {
  if (g_current) throw std::logic_error("Only one engine::Loop may exist at a time.");
  Time::State() = {};
  g_current = this;
  _world = std::make_unique<detail::World>();
}

Loop::~Loop() {
  // Callbacks during these may still reach the loop. The run's state goes after the scenes that use
  // it and before the hosts it may have made in the scene that survives loads.
  _world->UnloadScenes();
  ReleaseRunStates();
  _world->Shutdown();
  ReleaseRunStates();  // made again while the last objects went
  _world.reset();
  Time::State() = {};
  g_current = nullptr;
}

Loop* Loop::Current() { return g_current; }

void* Loop::FindRunState(const void* key) const {
  for (const RunStateSlot& slot : _runStates) {
    if (slot.key == key) return slot.value;
  }
  return nullptr;
}

void Loop::AddRunState(RunStateSlot slot) { _runStates.push_back(slot); }

// Takes the newest slot each time rather than iterating, because a release function may add or
// look up states while it runs.
void Loop::ReleaseRunStates() {
  while (!_runStates.empty()) {
    const RunStateSlot slot = _runStates.back();
    _runStates.pop_back();  // first, so that what it releases finds it gone rather than half-destroyed
    slot.release(slot.value);
  }
}

void Loop::SetTargetFrameRate(int framesPerSecond) { Application::SetTargetFrameRate(framesPerSecond); }

int Loop::targetFrameRate() const { return Application::targetFrameRate(); }

void Loop::Step(double deltaSeconds) {
  if (_inTick) {
    Log::Error("Loop::Step was called from inside a frame; ignored.");
    return;
  }
  if (!std::isfinite(deltaSeconds) || deltaSeconds < 0) {
    Log::Error(Format("Loop::Step was given {0} seconds; a frame takes zero or more. Using zero.", deltaSeconds));
    deltaSeconds = 0;
  }
  // The -1 says there is no previous clock reading, so the pause correction in Tick is left out.
  Tick(deltaSeconds, deltaSeconds, -1);
}

void Loop::Run() {
  if (_inTick || _running) {
    Log::Error("Loop::Run was called while the loop runs; ignored.");
    return;
  }
  _running = true;
  Time::Values& time = Time::State();
  double last = SteadySeconds();
  while (!_quitRequested) {
    double now = SteadySeconds();
    time.liveClockOrigin = now;
    Tick(std::max(0.0, now - last), std::max(0.0, now - last), last);
    last = now;
    double period = _paused ? kPausedPollSeconds : (targetFrameRate() > 0 ? 1.0 / targetFrameRate() : 0);
    if (period > 0 && !_quitRequested) {
      // Waits from the start of the tick, so the frame's own work is part of the period: at 50
      // frames a second, 5 ms of work leaves 15 ms of sleep. A frame that overruns does not sleep.
      std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(now + period))));
    }
  }
  time.liveClockOrigin = -1;
  _running = false;
}

void Loop::Tick(double realDelta, double frameDelta, double previousTick) {
  _inTick = true;
  Time::State().realtime += realDelta;
  FireHook(PollEvent, "PollEvent");
  if (!_paused) {
    // Time spent paused is real time, but not the frame's: it starts counting at the resume.
    if (previousTick >= 0 && _resumedAt > previousTick) {
      // With the previous tick at 10.00, this one at 10.05 and a resume at 10.04, the frame gets
      // 0.01 seconds. A resume during this tick's PollEvent is later than the tick's own reading
      // and gives zero.
      frameDelta = std::max(0.0, (previousTick + realDelta) - _resumedAt);
    }
    RunFrame(frameDelta);
  }
  _inTick = false;
  if (Application::IsQuitRequested()) _quitRequested = true;
  if (_quitRequested && !_quitDelivered) DeliverQuit();
}

// The clock moves first, so all callbacks of a frame see the same times. With a delta of 0.02 and
// a timeScale of 0.5, deltaTime is 0.01 while unscaledTime grows by 0.02.
void Loop::RunFrame(double delta) {
  Time::Values& time = Time::State();
  ++time.frameCount;
  time.unscaledDeltaTime = delta;
  time.deltaTime = delta * time.timeScale;
  time.unscaledTime += delta;
  time.time += time.deltaTime;

  detail::World& world = *_world;
  world.RunStarts();
  world.RunUpdates();
  world.scheduler().ResumeAfterUpdate();
  world.RunLateUpdates();
  FireHook(RenderEvent, "RenderEvent");
  world.scheduler().ResumeEndOfFrame();
  // Destroys wait until updates, rendering and routines are done, so none of these loses an object
  // halfway through the frame.
  world.ProcessDestroys();
  world.ProcessSceneOperations();
  world.Compact();
}

// Stops exceptions here, so a failing handler does not end the tick.
void Loop::FireHook(const Event<>& hook, const char* name) {
  try {
    hook.Fire();
  } catch (const std::exception& e) {
    Log::Error(Format("Exception in a {0} handler: {1}", name, e.what()));
  } catch (...) {
    Log::Error(Format("Exception in a {0} handler: unknown exception", name));
  }
}

void Loop::SetPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  if (!paused) _resumedAt = SteadySeconds();
  _world->BroadcastPause(paused);
}

void Loop::SetFocused(bool focused) {
  if (focused == _focused) return;
  _focused = focused;
  _world->BroadcastFocus(focused);
}

void Loop::RequestQuit() {
  if (_quitRequested) return;
  _quitRequested = true;
  // Inside a tick only the flag is set, and Tick delivers the quit once the frame is complete.
  if (!_inTick) DeliverQuit();
}

void Loop::DeliverQuit() {
  // Set before the broadcast, so a tick run from a quit callback does not deliver it again. Saving
  // comes last to include preferences those callbacks change.
  _quitDelivered = true;
  _world->BroadcastQuit();
  PlayerPrefs::Save();
}

}  // namespace engine
