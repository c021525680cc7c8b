/*
 * Renders raw images into an offscreen renderer, steps the loop and reads pixels back. Each test
 * builds its own loop, renderer, camera and canvas, so no scene objects are handed from one to the
 * other. The colours are chosen so that a wrong texture area or an uncovered pixel reads
 * differently from the expected one.
 */
#include "engine/ui/raw_image.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

TEST(RawImageTest, ShowsThePartOfTheTextureItsUVRectPicks) {
  Loop loop;
  auto renderer = OffscreenRenderer::Create(200, 100);
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frames(loop, *renderer);
  GameObject::Create("Camera")->AddComponent<Camera>();
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  // Left half red, right half green.
  std::vector<Color32> pixels;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255});
  }
  auto texture = renderer->CreateTexture(8, 4, pixels);
  // Point filtering keeps red from blending into green at the middle of the texture, where the UV
  // rectangle begins.
  texture->SetFilterMode(FilterMode::Point);
  RectTransform* rect = RectTransform::Create("Picture", canvas->rectTransform());
  auto* image = rect->gameObject()->AddComponent<RawImage>();
  image->SetTexture(texture);
  // Called while the UV rectangle still covers the whole texture, hence 8 by 4; after the later
  // SetUVRect it would give 4 by 4.
  image->SetNativeSize();
  EXPECT_EQ(rect->sizeDelta(), (Vector2{8, 4}));
  rect->SetSizeDelta({100, 50});
  image->SetUVRect({0.5f, 0, 0.5f, 1});
  loop.Step(1.0 / 60);
  // One sample lies towards each side of the picture. With the full texture shown, the left one
  // would be red.
  EXPECT_EQ(renderer->ReadPixel(60, 50), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(renderer->ReadPixel(140, 50), (Color32{0, 255, 0, 255}));
}

// A camera's texture shown over the whole screen at its own size, as a popup shows a filmed scene:
// every corner shows, and the diagonal of the two triangles leaves no seam.
TEST(RawImageTest, ShowsACamerasRenderTextureOverTheWholeScreen) {
  Loop loop;
  auto renderer = OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frames(loop, *renderer);
  // The screen camera clears to blue and the filming camera to red, so a gap in the picture would
  // show as blue.
  GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor({0, 0, 1, 1});
  auto target = renderer->CreateRenderTexture(1280, 720, "filmed");
  auto* filming = GameObject::Create("Filming Camera")->AddComponent<Camera>();
  filming->transform()->SetPosition({0, 1000, -10});
  filming->SetBackgroundColor({1, 0, 0, 1});
  filming->SetTargetTexture(target);
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  RectTransform* rect = RectTransform::Create("Picture", canvas->rectTransform());
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->gameObject()->AddComponent<RawImage>()->SetTexture(target);
  // Two frames run before reading, so the result does not depend on the filming camera being drawn
  // before the picture within one frame.
  loop.Step(1.0 / 60);
  loop.Step(1.0 / 60);
  // Four samples sit one pixel in from the corners; the last two are at three quarters and one
  // quarter of both sides, on a corner-to-corner diagonal.
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{1278, 718}, std::pair{1278, 1}, std::pair{1, 718},
                             std::pair{960, 540}, std::pair{320, 180}}) {
    EXPECT_EQ(renderer->ReadPixel(x, y), (Color32{255, 0, 0, 255})) << x << "," << y;
  }
}

}  // namespace
}  // namespace engine
