// The transition cover on the stepped loop: instant and animated fades, the airplanes' flights that a
// fade-in waits for, a new fade cutting a running one short, and a screenshot of the cover with its
// airplanes half way through its fade.
#include "src/backend/world_map/cinematic_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "src/backend/world_map/cinematic_effect_builder.h"
#include "src/foundations/tweener/tweener.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

class Caller : public engine::Component {};

class CinematicEffectTest : public ::testing::Test {
 protected:
  engine::testing::ScreenshotFolder shots;
  CinematicEffectTest() {
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
    engine::Screen::Set(1280, 720, 96);
    engine::GameObject* world = engine::GameObject::Create("Main Camera");
    world->transform()->SetPosition({0, 0, -10});
    auto* camera = world->AddComponent<engine::Camera>();
    camera->SetBackgroundColor({0.3f, 0.76f, 0.92f, 1});
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    effect = CinematicEffectBuilder::Build(scene);
    effect->IsShowingChangedEvent.Add([this] { changes.push_back(effect->IsShowing()); });
    caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    Play(1);
  }

  void Play(int count) {
    for (int i = 0; i < count; ++i) loop.Step(1.0 / 60);
  }

  // Runs the routine as a caller that waits for it, and counts how often it came back.
  void Run(engine::Routine routine, int& finished) {
    caller->StartCoroutine([](engine::Routine inner, int& done) -> engine::Routine {
      co_yield inner;
      ++done;
    }(std::move(routine), finished));
  }

  Tweener* InTweener() const { return effect->gameObject()->transform()->Find("Airplanes In")->gameObject()->GetComponent<Tweener>(); }

  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  CinematicEffect* effect = nullptr;
  Caller* caller = nullptr;
  std::vector<bool> changes;
};

TEST_F(CinematicEffectTest, StartsHiddenAndAnInstantFadeCompletesInTheSameFrame) {
  EXPECT_FALSE(effect->IsShowing());
  EXPECT_EQ(effect->Opacity(), 0);
  int in = 0;
  int out = 0;
  Run(effect->FadeInEffectsRoutine(FadeEffect::Instant, TransitionEffect::None, PlaneType::None, std::nullopt), in);
  EXPECT_EQ(in, 1);
  EXPECT_TRUE(effect->IsShowing());
  EXPECT_EQ(effect->Opacity(), 1);
  Run(effect->FadeOutEffectsRoutine(FadeEffect::Instant), out);
  EXPECT_EQ(out, 1);
  EXPECT_FALSE(effect->IsShowing());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(CinematicEffectTest, AScaleUpFadeGrowsTheCloudInAndOutAndCallsBackOnceEach) {
  int in = 0;
  Run(effect->FadeInEffectsRoutine(FadeEffect::ScaleUp, TransitionEffect::None, PlaneType::None,
                                   Localization::Key("island_a_name")),
      in);
  EXPECT_EQ(effect->BackgroundScale(), CinematicEffect::MinScale);
  Play(36);  // 0.6 s
  EXPECT_NEAR(effect->Opacity(), 0.5f, 0.05f);
  EXPECT_NEAR(effect->BackgroundScale(), 4, 0.05f);
  EXPECT_EQ(in, 0);
  Play(40);
  EXPECT_EQ(in, 1);
  EXPECT_EQ(effect->Opacity(), 1);
  EXPECT_EQ(effect->BackgroundScale(), CinematicEffect::LoadScale);
  EXPECT_TRUE(effect->IsShowing());

  int out = 0;
  Run(effect->FadeOutEffectsRoutine(FadeEffect::ScaleUp), out);
  Play(36);
  EXPECT_NEAR(effect->BackgroundScale(), 6, 0.05f);
  EXPECT_TRUE(effect->IsShowing());
  Play(60);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(in, 1);
  EXPECT_EQ(effect->Opacity(), 0);
  EXPECT_EQ(effect->BackgroundScale(), CinematicEffect::MaxScale);
  EXPECT_FALSE(effect->IsShowing());
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(CinematicEffectTest, AFadeInWaitsForTheAirplanesAndANewFadeCutsTheRunningOneShort) {
  int in = 0;
  Run(effect->FadeInEffectsRoutine(FadeEffect::Instant, TransitionEffect::AirplaneIn, PlaneType::Event, std::nullopt), in);
  EXPECT_EQ(effect->Opacity(), 1);
  EXPECT_TRUE(effect->IsPlayingTransition());
  Play(60);
  EXPECT_EQ(in, 0);  // the flight lasts 1.6 s
  Play(50);
  EXPECT_EQ(in, 1);
  EXPECT_FALSE(effect->IsPlayingTransition());

  int out = 0;
  Run(effect->FadeOutEffectsRoutine(FadeEffect::ScaleDown), out);
  Play(20);
  int again = 0;
  Run(effect->FadeInEffectsRoutine(FadeEffect::ScaleDown, TransitionEffect::AirplaneIn, PlaneType::IslandVisiting,
                                   std::nullopt),
      again);
  EXPECT_TRUE(InTweener()->IsPlaying());
  EXPECT_NEAR(effect->Opacity(), 0, 0.02f);  // the fade-out was stopped; the new one starts from nothing
  Play(120);
  EXPECT_EQ(again, 1);
  EXPECT_TRUE(effect->IsShowing());
  EXPECT_EQ(effect->Opacity(), 1);
}

TEST_F(CinematicEffectTest, ScreenshotOfTheCoverHalfWayWithItsAirplanes) {
  int in = 0;
  Run(effect->FadeInEffectsRoutine(FadeEffect::ScaleUp, TransitionEffect::AirplaneIn, PlaneType::IslandVisiting,
                                   std::nullopt),
      in);
  Play(12);
  ASSERT_TRUE(renderer->Screenshot(shots / "camera-transition-start.png"));
  Play(38);
  ASSERT_TRUE(renderer->Screenshot(shots / "camera-transition.png"));
  // The pale cloud over the sea's blue (red 77). The cloud is many times the screen's size; before
  // geometry was cut to the target, the software renderer drew half of it as noise.
  const engine::Color32 middle = renderer->ReadPixel(640, 360);
  EXPECT_GT(middle.r, 150);
  for (int x : {900, 1100, 1250}) EXPECT_GT(renderer->ReadPixel(x, 600).r, 150);
  EXPECT_GT(middle.b, 220);
}

}  // namespace
}  // namespace isle
