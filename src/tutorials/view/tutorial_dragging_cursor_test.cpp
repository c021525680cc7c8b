#include "src/tutorials/view/tutorial_dragging_cursor.h"

#include <gtest/gtest.h>

#include <limits>

namespace isle {
namespace {

// The loop stepped to a time from its start, in frames of a thirtieth of a second.
TutorialDragFrame FrameAt(TutorialDragLoop& loop, float seconds) {
  loop.Restart();
  const int frames = static_cast<int>(seconds * 30 + 0.5f);
  for (int i = 0; i < frames; ++i) loop.Step(1.0f / 30);
  return loop.Step(0);
}

TEST(TutorialDragLoopTest, ADefaultLoopPointsHoldsWhileTheClockFillsThenDragsAndRests) {
  struct Case {
    float time;
    float along;
    CursorState cursor;
    float fill;
    float alpha;
  };
  const Case cases[] = {
      {0.2f, 0, CursorState::Point, 0, 0},      // pointing at the first spot
      {0.6f, 0, CursorState::Hold, 0.1f, 1},    // pressed, the clock starts
      {1.0f, 0, CursorState::Hold, 0.5f, 1},    // halfway through the hold
      {1.8f, 0, CursorState::Hold, 1, 1},       // the hold is done; the hand waits
      {2.5f, 0.5f, CursorState::Hold, 1, 0.5f}, // halfway along, the clock fading
      {3.2f, 1, CursorState::Point, 1, 0},      // resting on the second spot
  };
  TutorialDragLoop loop;
  EXPECT_NEAR(loop.Duration(), 3.66f, 1e-4f);
  for (const Case& c : cases) {
    const TutorialDragFrame frame = FrameAt(loop, c.time);
    EXPECT_NEAR(frame.along, c.along, 0.02f) << c.time;
    EXPECT_EQ(frame.cursor, c.cursor) << c.time;
    EXPECT_NEAR(frame.clockFill, c.fill, 0.02f) << c.time;
    EXPECT_NEAR(frame.clockAlpha, c.alpha, 0.02f) << c.time;
  }
}

TEST(TutorialDragLoopTest, TheHoldFinishesOncePerLoopAndTheLoopStartsOverAtTheFirstSpot) {
  TutorialDragLoop loop;
  int finished = 0;
  float lastFill = 0;
  bool fillOnlyGrows = true;
  const int frames = static_cast<int>(loop.Duration() * 2 * 30) - 3;
  for (int i = 0; i < frames; ++i) {
    const TutorialDragFrame frame = loop.Step(1.0f / 30);
    if (frame.holdFinished) ++finished;
    if (frame.cursor == CursorState::Hold && frame.clockAlpha == 1 && frame.clockFill < lastFill) fillOnlyGrows = false;
    if (frame.cursor == CursorState::Hold) lastFill = frame.clockFill;
    if (frame.cursor == CursorState::Point && frame.along == 0) lastFill = 0;
  }
  EXPECT_EQ(finished, 2) << "two loops";
  EXPECT_TRUE(fillOnlyGrows);
  // Past one whole loop the hand is back on the first spot, pointing.
  const TutorialDragFrame again = FrameAt(loop, loop.Duration() + 0.2f);
  EXPECT_EQ(again.along, 0);
  EXPECT_EQ(again.cursor, CursorState::Point);

  // Shown again mid-drag, the loop restarts at the first spot.
  FrameAt(loop, 2.5f);
  loop.Restart();
  EXPECT_EQ(loop.Step(0).along, 0);
  EXPECT_FLOAT_EQ(loop.Time(), 0);
}

TEST(TutorialDragLoopTest, ABrokenTimeStepLeavesTheLoopWhereItWas) {
  TutorialDragLoop loop;
  FrameAt(loop, 1.0f);
  const float before = loop.Time();
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) loop.Step(bad);
  EXPECT_FLOAT_EQ(loop.Time(), before);
}

}  // namespace
}  // namespace isle
