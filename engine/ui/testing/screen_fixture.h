// A phone-sized 1280×720 offscreen screen that the loop draws, with scripted input, for tests that
// drive whole screens and take their picture.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/testing/scripted_input_fixture.h"

namespace engine::testing {

class ScreenFixture : public ScriptedInputFixture {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  void SetUp() override {
    ScriptedInputFixture::SetUp();
    renderer = OffscreenRenderer::Create(kWidth, kHeight);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<FrameRenderer>(loop, *renderer);
  }

  std::unique_ptr<OffscreenRenderer> renderer;
  std::unique_ptr<FrameRenderer> frames;
};

}  // namespace engine::testing
