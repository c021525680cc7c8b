// What the input fixtures share: scripted input that the loop polls each frame, a journal that
// handlers write to, and stepping frames and tapping by script.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/testing/recorder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/ui/testing/taps.h"

namespace engine::testing {

class ScriptedInputFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    Input::Reset();
    Input::SetSource(&script);
    loop.PollEvent.Add([] { Input::Poll(); });
  }

  void TearDown() override {
    Input::SetSource(nullptr);
    Input::Reset();
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) loop.Step(frameSeconds);
  }

  // A tap: pressed at `frame`, released on the next.
  void Tap(int frame, Vector2 point, int pointer = 0) { script.Press(frame, point, pointer).Release(frame + 1, point, pointer); }

  // Pressed and let go on the next frames where the point is, then `settle` frames run.
  void TapAt(Vector2 at, int settle = 3) {
    ScriptTap(script, at);
    Run(settle);
  }

  // Pressed and let go where the object is drawn now.
  void Tap(const Component* component, int settle = 3) {
    ASSERT_NE(component, nullptr);
    TapAt(Centre(component), settle);
  }

  Journal journal;  // outlives the loop, whose teardown may still write to it
  Loop loop;
  ScriptedInputSource script;
  double frameSeconds = kFrame;
};

}  // namespace engine::testing
