// Pictures by key from the shipped manifest, made for the renderer that draws the frames.
#include "engine/render/sprite_library.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using testing::LogCapture;

TEST(SpriteLibraryTest, APictureHasItsRectangleBorderAndScaleAndSharesItsFile) {
  Loop loop;
  auto renderer = OffscreenRenderer::Create(64, 64);
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frames(loop, *renderer);
  LogCapture log;

  const Sprite button = SpriteLibrary::Load("ui/buttons/RectangleLarge_White");
  ASSERT_TRUE(button);
  EXPECT_FALSE(button.texture()->isPlaceholder());
  EXPECT_EQ(button.rect(), (Rect{0, 0, 160, 96}));
  EXPECT_EQ(button.border(), (Vector4{34, 34, 34, 34}));
  EXPECT_FLOAT_EQ(button.pixelsPerUnit(), 2);
  EXPECT_EQ(button.name(), "ui/buttons/RectangleLarge_White");
  EXPECT_EQ(SpriteLibrary::Load("ui/buttons/RectangleLarge_White").texture(), button.texture());
  EXPECT_FALSE(log.Any(LogLevel::Error));

  EXPECT_FALSE(SpriteLibrary::Load("ui/buttons/NoSuchButton"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No picture 'ui/buttons/NoSuchButton'"));
}

TEST(SpriteLibraryTest, WithoutARendererEveryPictureIsNoneAndNothingIsLogged) {
  {
    Loop loop;
    auto renderer = OffscreenRenderer::Create(64, 64);
    ASSERT_NE(renderer, nullptr);
    FrameRenderer frames(loop, *renderer);
    ASSERT_EQ(SpriteLibrary::renderer(), renderer.get());
  }
  EXPECT_EQ(SpriteLibrary::renderer(), nullptr);
  LogCapture log;
  EXPECT_FALSE(SpriteLibrary::Load("ui/buttons/RectangleLarge_White"));
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

}  // namespace
}  // namespace engine
