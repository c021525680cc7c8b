/*
 * Tests the colour chosen for a frame rate, then the display itself as a component in a scene
 * driven by a loop. The scene test has its loop and offscreen renderer in place before it adds the
 * component, steps with a fixed time so that the rate is known, and ends by destroying the object
 * to see the shared instance cleared.
 */
#include "src/foundations/geometry/fps_counter.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace isle {
namespace {

TEST(FPSCounter, ColoursGoFromRedToGreen) {
  struct Case {
    int fps;
    engine::Color color;
  };
  // Each inner band is checked at both ends, so a threshold moved by one fails: red up to 14,
  // orange 15 to 24, yellow 25 to 44, green from 45.
  const Case cases[] = {{0, {1, 0, 0, 1}},
                        {14, {1, 0, 0, 1}},
                        {15, FPSCounter::Orange},
                        {24, FPSCounter::Orange},
                        {25, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
                        {44, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
                        {45, {0, 1, 0, 1}}};
  for (const Case& c : cases) EXPECT_EQ(FPSCounter::ColorFor(c.fps), c.color) << c.fps;
}

TEST(FPSCounter, ShowsTheFrameRateInTheCornerAboveEverything) {
  engine::Loop loop;
  auto renderer = engine::OffscreenRenderer::Create(320, 200);
  engine::FrameRenderer frames(loop, *renderer);
  FPSCounter::Create();
  EXPECT_EQ(FPSCounter::Instance(), nullptr);  // only a scene's component makes one

  auto* counter = engine::GameObject::Create("FPS")->AddComponent<FPSCounter>();
  // Ten steps of 0.05 s make half a second of loop time: 10 / 0.5 = 20, inside the orange band.
  for (int i = 0; i < 10; ++i) loop.Step(1.0 / 20);  // 20 frames a second
  EXPECT_EQ(FPSCounter::Instance(), counter);
  EXPECT_EQ(counter->fps(), 20);
  engine::Text* label = counter->label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "20");
  EXPECT_EQ(label->color(), FPSCounter::Orange);
  EXPECT_EQ(label->fontSize(), 30);
  EXPECT_EQ(label->rectTransform()->pivot(), (engine::Vector2{0, 1}));
  auto* canvas = counter->GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->sortingOrder(), 32767);

  FPSCounter::SetIsVisible(false);
  EXPECT_FALSE(canvas->enabled());
  FPSCounter::SetIsVisible(true);
  EXPECT_TRUE(canvas->enabled());
  FPSCounter::SetIsEnabled(false);
  EXPECT_FALSE(canvas->enabled());
  FPSCounter::SetIsEnabled(true);

  engine::Destroy(counter->gameObject());
  // The step gives the requested destruction a frame to take effect.
  loop.Step(1.0 / 60);
  EXPECT_EQ(FPSCounter::Instance(), nullptr);
}

}  // namespace
}  // namespace isle
