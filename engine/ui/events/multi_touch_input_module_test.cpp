// Pinches: fingers that drag over the island (an object with the pinch handlers), and the wheel
// with Control held.
#include "engine/ui/events/multi_touch_input_module.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/testing/event_probes.h"
#include "engine/ui/testing/world_input_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::DragProbe;
using testing::PinchProbe;
using testing::ScrollProbe;

class MultiTouchTest : public testing::WorldInputFixture {
 protected:
  void SetUp() override {
    WorldInputFixture::SetUp();
    island = Box("island", {100, 50}, 200)->AddComponent<PinchProbe>(journal);
  }

  PinchProbe* island = nullptr;
};

TEST_F(MultiTouchTest, OneFingerOrTheMousePansWithoutDistance) {
  int frame = 0;
  for (int pointer : {1, 0}) {  // a finger, then the mouse's left button (touch 0)
    SCOPED_TRACE(pointer);
    island->events.clear();
    script.Press(frame, {100, 50}, pointer).Move(frame + 1, {103, 50}, pointer).Move(frame + 2, {110, 50}, pointer);
    script.Move(frame + 3, {120, 50}, pointer).Release(frame + 4, {120, 50}, pointer);
    Run(6);
    frame += 6;
    EXPECT_THAT(journal.Take(), ElementsAre("island.BeginPinch", "island.Pinch", "island.EndPinch"));
    const auto& e = island->events;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Pointers, 1);
    EXPECT_EQ(e[0].Center, (Vector2{110, 50}));  // begins once past the drag threshold
    EXPECT_EQ(e[1].Delta, (Vector2{10, 0}));
    EXPECT_FLOAT_EQ(e[1].Distance, 0);
    EXPECT_FLOAT_EQ(e[1].ScaleDelta, 1);
    EXPECT_NEAR(e[1].Velocity.x, 600, 1);  // 10 pixels in a frame of 1/60 s
    EXPECT_EQ(e[2].Pointers, 0);
    EXPECT_NEAR(e[2].Velocity.x, 600, 1);  // lifted while moving
    EXPECT_EQ(e[2].Target, island->gameObject());
  }
}

// The release speed is that of the last three frames, resting ones included: a finger that stops
// before it lifts lets go at rest, one lifted while moving keeps its speed.
TEST_F(MultiTouchTest, AFingerThatRestsBeforeLiftingReleasesAtRest) {
  struct Case {
    int restingFrames;
    float releaseSpeed;
  };
  int frame = 0;
  for (const Case c : {Case{0, 600}, Case{1, 300}, Case{2, 0}, Case{6, 0}}) {
    SCOPED_TRACE(c.restingFrames);
    island->events.clear();
    script.Press(frame, {100, 50}).Move(frame + 1, {110, 50}).Move(frame + 2, {120, 50});
    script.Move(frame + 3, {130, 50}).Release(frame + 4 + c.restingFrames, {130, 50});
    Run(6 + c.restingFrames);
    frame += 6 + c.restingFrames;
    EXPECT_THAT(journal.Take(), ElementsAre("island.BeginPinch", "island.Pinch", "island.Pinch", "island.EndPinch"));
    ASSERT_EQ(island->events.size(), 4u);
    EXPECT_NEAR(island->events[2].Velocity.x, 600, 1);  // each pinch still carries the moving speed
    EXPECT_EQ(island->events[3].Pointers, 0);
    EXPECT_NEAR(island->events[3].Velocity.x, c.releaseSpeed, 1);
    EXPECT_NEAR(island->events[3].Velocity.y, 0, 1e-3);
  }
}

TEST_F(MultiTouchTest, ASecondFingerZoomsAndLiftingOneKeepsTheGestureGoing) {
  script.Press(0, {80, 50}, 1).Press(0, {120, 50}, 2);
  script.Move(1, {70, 50}, 1).Move(1, {130, 50}, 2);  // both past the threshold: one begin
  script.Move(2, {60, 50}, 1).Move(2, {140, 50}, 2);  // spread from 60 to 80 around the same centre
  // frame 3: nothing moves, nothing is sent
  script.Release(4, {140, 50}, 2);
  script.Move(5, {50, 50}, 1);
  script.Release(6, {50, 50}, 1);
  Run(8);
  EXPECT_THAT(journal.Take(), ElementsAre("island.BeginPinch", "island.Pinch", "island.Pinch", "island.EndPinch"));
  const auto& e = island->events;
  EXPECT_EQ(e[0].Pointers, 1);
  EXPECT_EQ(e[1].Pointers, 2);
  EXPECT_EQ(e[1].Center, (Vector2{100, 50}));
  EXPECT_EQ(e[1].Delta, (Vector2{0, 0}));
  EXPECT_FLOAT_EQ(e[1].Distance, 80);
  EXPECT_FLOAT_EQ(e[1].ScaleDelta, 80.0f / 60.0f);
  EXPECT_EQ(e[2].Pointers, 1);
  EXPECT_EQ(e[2].Delta, (Vector2{-10, 0}));
  EXPECT_FLOAT_EQ(e[2].ScaleDelta, 1);
  EXPECT_NEAR(e[2].Velocity.x, -600, 1);  // measured afresh since the finger left
}

TEST_F(MultiTouchTest, ADragOnSomethingThatDragsItselfKeepsItsTarget) {
  GameObject* slider = Box("slider", {20, 20}, 20, nullptr, -1);
  slider->AddComponent<DragProbe>(journal);
  script.Drag(0, {20, 20}, {40, 20}, 2, 1);
  Run(5);
  EXPECT_THAT(journal.Take(), ElementsAre("slider.InitializePotentialDrag", "slider.BeginDrag", "slider.Drag",
                                          "slider.Drag", "slider.EndDrag"));
}

TEST_F(MultiTouchTest, TheWheelWithControlPinchesAroundTheMouseAndDoesNotScroll) {
  ScrollProbe* scroll = island->gameObject()->AddComponent<ScrollProbe>(journal);
  script.Move(0, {30, 40}).KeyDown(1, KeyCode::LeftControl).Scroll(2, {0, 1}).Scroll(3, {0, -2});
  script.KeyUp(30, KeyCode::LeftControl).Scroll(31, {0, 1});
  Run(33);
  EXPECT_THAT(journal.Take(),
              ElementsAre("island.BeginPinch", "island.Pinch", "island.Pinch", "island.EndPinch", "island.Scroll"));
  const auto& e = island->events;
  EXPECT_EQ(e[0].Center, (Vector2{30, 40}));
  EXPECT_FLOAT_EQ(e[1].ScaleDelta, 1.1f);
  EXPECT_EQ(e[1].Delta, (Vector2{0, 0}));
  EXPECT_NEAR(e[2].ScaleDelta, 1 / (1.1f * 1.1f), 1e-5);
  EXPECT_FLOAT_EQ(e[2].Distance, e[1].Distance * e[2].ScaleDelta);
  EXPECT_EQ(scroll->scrolled, (Vector2{0, 1}));  // only the wheel without Control
}

TEST_F(MultiTouchTest, TheWheelAloneZoomsWhatTakesPinchesButNotWhatScrolls) {
  GameObject* list = Box("list", {180, 90}, 20, nullptr, -1);
  ScrollProbe* scroll = list->AddComponent<ScrollProbe>(journal);
  script.Move(0, {30, 40}).Scroll(1, {0, 1}).Scroll(2, {0, 1});
  script.Move(30, {180, 90}).Scroll(31, {0, 1});
  Run(33);
  EXPECT_THAT(journal.Take(),
              ElementsAre("island.BeginPinch", "island.Pinch", "island.Pinch", "island.EndPinch", "list.Scroll"));
  EXPECT_FLOAT_EQ(island->events[2].ScaleDelta, 1.1f);
  EXPECT_EQ(scroll->scrolled, (Vector2{0, 1}));
}

TEST(PinchEventDataTest, DescribesItselfForLogs) {
  PinchEventData data(nullptr);
  data.Pointers = 2;
  data.ScaleDelta = 1.5f;
  const std::string text = data.ToString();
  EXPECT_NE(text.find("<b>target</b>: none"), std::string::npos);
  EXPECT_NE(text.find("<b>pointers</b>: 2"), std::string::npos);
  EXPECT_NE(text.find("<b>scaleDelta</b>: 1.5"), std::string::npos);
}

}  // namespace
}  // namespace engine
