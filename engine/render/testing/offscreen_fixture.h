// A 200×100 offscreen screen drawn by a stepped loop, behind a main camera that shows one world unit
// per pixel and clears to grey, and the solid colours the drawing tests paint and sample.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"

namespace engine::testing {

class OffscreenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr Color32 kGrey{128, 128, 128, 255};
  static constexpr Color32 kRed{255, 0, 0, 255};
  static constexpr Color32 kGreen{0, 255, 0, 255};
  static constexpr Color32 kBlue{0, 0, 255, 255};
  static constexpr Color32 kWhite{255, 255, 255, 255};

  void SetUp() override {
    renderer = OffscreenRenderer::Create(200, 100);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<FrameRenderer>(loop, *renderer);
    cameraObject = GameObject::Create("Camera");
    camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(50);
    camera->SetBackgroundColor(Color::FromColor32(kGrey));
  }

  Loop loop;
  std::unique_ptr<OffscreenRenderer> renderer;
  std::unique_ptr<FrameRenderer> frames;
  GameObject* cameraObject = nullptr;
  Camera* camera = nullptr;
};

}  // namespace engine::testing
