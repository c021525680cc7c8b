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

// The expected numbers come from the shipped manifest, so a change to this button's entry or to
// the common scale has to be matched here.
TEST(SpriteLibraryTest, APictureHasItsRectangleBorderAndScaleAndSharesItsFile) {
  Loop loop;
  auto renderer = OffscreenRenderer::Create(64, 64);
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frames(loop, *renderer);
  LogCapture log;

  const Sprite button = SpriteLibrary::Load("ui/buttons/RectangleLarge_White");
  ASSERT_TRUE(button);
  // A placeholder keeps the requested rectangle, so without this check the rectangle test could
  // pass with no real picture.
  EXPECT_FALSE(button.texture()->isPlaceholder());
  EXPECT_EQ(button.rect(), (Rect{0, 0, 160, 96}));
  EXPECT_EQ(button.border(), (Vector4{34, 34, 34, 34}));
  EXPECT_FLOAT_EQ(button.pixelsPerUnit(), 2);
  EXPECT_EQ(button.name(), "ui/buttons/RectangleLarge_White");
  EXPECT_EQ(SpriteLibrary::Load("ui/buttons/RectangleLarge_White").texture(), button.texture());
  // This also shows that the rectangle fits the file, since Sprite::Create logs an error when it
  // has to correct one.
  EXPECT_FALSE(log.Any(LogLevel::Error));

  EXPECT_FALSE(SpriteLibrary::Load("ui/buttons/NoSuchButton"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No picture 'ui/buttons/NoSuchButton'"));
}

TEST(SpriteLibraryTest, WithoutARendererEveryPictureIsNoneAndNothingIsLogged) {
  {
    // The frame renderer sets itself in the library and lives only in this block, so the checks
    // after it see the library with its renderer gone.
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

TEST(SpriteLibraryTest, ALazyPictureLoadsWhenFirstAskedForOnceItCanBeDrawn) {
  const LazySprite lazy = LazySprite::FromKey("icons/lock");
  // This early Get must not count as the load, or the copy taken below would stay empty for good.
  EXPECT_FALSE(lazy.Get());  // nothing draws yet: asked again later
  Loop loop;
  auto renderer = OffscreenRenderer::Create(64, 64);
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frames(loop, *renderer);
  const std::size_t before = SpriteLibrary::LoadedFileCount();
  // Copied while still unloaded, so the copy does its own loading; the unchanged count shows that
  // copying alone loads nothing.
  const LazySprite copy = lazy;
  EXPECT_EQ(SpriteLibrary::LoadedFileCount(), before);
  ASSERT_TRUE(copy.Get());
  EXPECT_EQ(copy.Get().name(), "icons/lock");
  EXPECT_EQ(SpriteLibrary::LoadedFileCount(), before + 1);
  // A LazySprite built from a sprite counts as loaded and returns that sprite.
  EXPECT_EQ(LazySprite(copy.Get()).Get(), copy.Get());
}

TEST(SpriteLibraryTest, ABackgroundLoadCompletesOnceOnTheNextFrameAndAReleasedFileLoadsAgain) {
  Loop loop;
  auto renderer = OffscreenRenderer::Create(64, 64);
  ASSERT_NE(renderer, nullptr);
  FrameRenderer frames(loop, *renderer);
  LogCapture log;
  auto found = SpriteLibrary::LoadAsync("icons/timer");
  auto missing = SpriteLibrary::LoadAsync("icons/no_such_icon");
  int completions = 0;
  // Attached before the first step, as the operations finish during it.
  found->completed.Add([&](AsyncOperation&) { ++completions; });
  missing->completed.Add([&](AsyncOperation&) { ++completions; });
  EXPECT_FALSE(found->isDone());
  loop.Step(1.0 / 60);
  // A second step would push the count past 2 if an operation completed twice or stayed in the
  // queue.
  loop.Step(1.0 / 60);
  EXPECT_EQ(completions, 2);
  ASSERT_TRUE(found->result());
  EXPECT_FALSE(found->failed());
  EXPECT_TRUE(missing->failed());
  EXPECT_FALSE(missing->result());

  // Released while a picture of the file is still held: kept; once nobody holds one: forgotten.
  const std::size_t loaded = SpriteLibrary::LoadedFileCount();
  SpriteLibrary::Release("icons/timer");
  EXPECT_EQ(SpriteLibrary::LoadedFileCount(), loaded);
  // The operation's result is the test's last hold on the texture; dropping it leaves only the
  // library's own.
  found.reset();
  SpriteLibrary::Release("icons/timer");
  EXPECT_EQ(SpriteLibrary::LoadedFileCount(), loaded - 1);
  EXPECT_TRUE(SpriteLibrary::Load("icons/timer"));
}

}  // namespace
}  // namespace engine
