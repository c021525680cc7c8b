#include "engine/ui/raw_image.h"

#include <gtest/gtest.h>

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
  texture->SetFilterMode(FilterMode::Point);
  RectTransform* rect = RectTransform::Create("Picture", canvas->rectTransform());
  auto* image = rect->gameObject()->AddComponent<RawImage>();
  image->SetTexture(texture);
  image->SetNativeSize();
  EXPECT_EQ(rect->sizeDelta(), (Vector2{8, 4}));
  rect->SetSizeDelta({100, 50});
  image->SetUVRect({0.5f, 0, 0.5f, 1});
  loop.Step(1.0 / 60);
  EXPECT_EQ(renderer->ReadPixel(60, 50), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(renderer->ReadPixel(140, 50), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
