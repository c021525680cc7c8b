// An island's first-visit introduction with its bars, on the stepped loop: it plays once, takes and
// gives back the controls, sweeps the camera, is saved, can be replayed, and survives its view being
// destroyed half way; the bars stack their requests. A screenshot shows the bars over the island.
#include "src/citylife/cinematic/island_cinematic_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/citylife/camera_operator/testing/camera_fixture.h"
#include "src/citylife/cinematic/cinematic_hud.h"
#include "src/citylife/cinematic/cinematic_hud_builder.h"
#include "src/citylife/cinematic/cinematic_hud_request.h"
#include "src/citylife/cinematic/island_cinematic.h"
#include "src/citylife/cinematic/cinematic_bar_tint.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// The fixture owns the model while the scene owns the view, so the model outlives any view a test
// destroys. The changes list is kept across views, and a test that shows a second one clears it
// first.
class IslandCinematicTest : public testing::CameraFixture {
 protected:
  // The scene must exist before the bars are built into it, so the base set-up and Initialize come
  // first. The model is made from an empty dictionary, which gives an island with no introduction
  // recorded as shown.
  void SetUp() override {
    CameraFixture::SetUp();
    Initialize();
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    hud = CinematicHUDBuilder::Build(scene);
    cinematic = std::make_unique<IslandCinematic>(StorageDictionary(), *island);
  }

  // The view goes before the base tear-down because its OnDestroy still reaches the updater, the
  // handler, the bars and the model. The null check covers tests that never call Show.
  void TearDown() override {
    if (cinematicView != nullptr) engine::Destroy(cinematicView);
    CameraFixture::TearDown();
  }

  IslandCinematicView* Show() {
    cinematicView = engine::GameObject::Create("Island Cinematic")->AddComponent<IslandCinematicView>();
    // Subscribed before Initialize, since on a first visit Initialize itself starts the sequence
    // and the opening true would be missed.
    cinematicView->IsShowingCinematicChangedEvent.Add([this](bool showing) { changes.push_back(showing); });
    cinematicView->Initialize(*cinematic, *timing, hud, updater, handler, view);
    return cinematicView;
  }

  // One input flag and one region stand in for the whole request, which covers the Island inputs
  // and all regions.
  bool ControlsTaken() const {
    return handler->IsInputDisabled(InputHandlerFlags::IslandCamera) && updater->IsHidden(HUDRegionType::Level);
  }
  // This is not the negation of ControlsTaken: a half-released state makes both false, so a test
  // that expects freedom fails if a single one is still held.
  bool ControlsFree() const {
    return !handler->IsInputDisabled(InputHandlerFlags::IslandCamera) &&
           !handler->IsInputDisabled(InputHandlerFlags::IslandInput) && !updater->IsHidden(HUDRegionType::Level);
  }

  CinematicHUD* hud = nullptr;
  std::shared_ptr<HUDRegionUpdater> updater = std::make_shared<HUDRegionUpdater>();
  std::unique_ptr<IslandCinematic> cinematic;
  IslandCinematicView* cinematicView = nullptr;
  std::vector<bool> changes;
};

TEST_F(IslandCinematicTest, TheFirstVisitPlaysTheIntroductionOnceAndSavesIt) {
  view->ShowEnterAnimation();
  Play(80);
  // Read before Show because the sequence takes the camera's position at its start as the end
  // point of the sweep; the checks after the sweep compare against it.
  const engine::Vector2 start = view->CameraPosition();
  Show();
  EXPECT_TRUE(cinematic->IsShowingCinematic());
  EXPECT_TRUE(cinematicView->IsShowingCinematic());
  EXPECT_TRUE(ControlsTaken());
  EXPECT_EQ(hud->RequestCount(), 1u);
  // The step counts add up: 30 steps fall in the still part, 90 in the moving part, and 190 lie
  // past the three seconds.
  Play(30);
  EXPECT_FLOAT_EQ(view->Zoom(), IslandCameraOperatorView::MinZoom);  // still for the first second
  EXPECT_NEAR(view->CameraPosition().y, view->CenterPosition().y, 1e-2);
  Play(60);
  EXPECT_TRUE(hud->IsShowing());
  // MinZoom is the widest view, so moving closer makes the value smaller.
  EXPECT_LT(view->Zoom(), IslandCameraOperatorView::MinZoom);  // sweeping in
  Play(100);
  EXPECT_FALSE(cinematicView->IsShowingCinematic());
  EXPECT_TRUE(cinematic->HasShownCinematic());
  EXPECT_FALSE(cinematic->IsShowingCinematic());
  EXPECT_TRUE(ControlsFree());
  EXPECT_EQ(hud->RequestCount(), 0u);
  EXPECT_NEAR(view->Zoom(), view->CenterZoom(), 1e-2);
  EXPECT_NEAR(view->CameraPosition().x, start.x, 1e-2);
  EXPECT_NEAR(view->CameraPosition().y, start.y, 1e-2);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  // The fallback is false, so a key that was never written fails the check as well. The cut-short
  // test uses true for the same reason.
  EXPECT_TRUE(cinematic->Serialize().Get<bool>(IslandCinematic::HasShownCinematicKey, false));
  // The request is dropped when the sequence ends, but the bars need further steps to slide out,
  // so they are checked only now.
  Play(60);
  EXPECT_FALSE(hud->IsShowing());  // the bars slid away

  // Entering again plays nothing; asking for it replays it.
  engine::Destroy(cinematicView);
  Play(1);
  changes.clear();
  // The model now says it was shown, so Initialize starts nothing and only subscribes to later
  // showings.
  Show();
  Play(10);
  EXPECT_TRUE(changes.empty());
  // Passing true replays an introduction already shown. The view hears of it through
  // ShowCinematicEvent and must react within the call, as no step is played before the checks.
  cinematic->TryShowCinematic(true);
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  EXPECT_TRUE(ControlsTaken());
}

TEST_F(IslandCinematicTest, AnIntroductionCutShortGivesEverythingBackAndPlaysAgainNextTime) {
  Show();
  Play(60);
  ASSERT_TRUE(ControlsTaken());
  engine::Destroy(cinematicView);
  cinematicView = nullptr;
  Play(1);
  EXPECT_TRUE(ControlsFree());
  EXPECT_EQ(hud->RequestCount(), 0u);
  // Destroying the view skips StopCinematic, the step that ends a full run, so the introduction
  // remains unshown.
  EXPECT_FALSE(cinematic->HasShownCinematic());
  EXPECT_FALSE(cinematic->Serialize().Get<bool>(IslandCinematic::HasShownCinematicKey, true));

  changes.clear();
  Show();
  // Exactly one true is expected: Initialize starts the sequence itself and subscribes afterwards,
  // so the same showing cannot start it twice.
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  Play(200);
  EXPECT_TRUE(cinematic->HasShownCinematic());
}

TEST_F(IslandCinematicTest, BarRequestsStackAndTheNewestStylesThem) {
  Play(1);
  auto* title = hud->gameObject()->GetComponentsInChildren<LumoText>(true)[0];
  auto gradients = hud->gameObject()->GetComponentsInChildren<CinematicBarTint>(true);
  const auto plain = IslandCinematicView::HUDRequest();
  const auto crooks = std::make_shared<const CinematicHUDRequest>(
      BannerGradientType::CatchingCrooks_DarkBlue, Localization::Key("island_a_name"), std::nullopt, true);
  hud->Show(plain);
  hud->Show(crooks);
  // Showing a listed request again adds no second entry, so three calls leave two requests and one
  // Hide is enough to remove it.
  hud->Show(crooks);
  EXPECT_EQ(hud->RequestCount(), 2u);
  EXPECT_EQ(gradients[0]->AppliedStyle(), BannerGradientType::CatchingCrooks_DarkBlue);
  EXPECT_TRUE(title->gameObject()->activeSelf());
  Play(60);
  EXPECT_TRUE(hud->IsShowing());

  // With the newest request gone the plain one styles the bars again: black, and without the title
  // it never had. The bars stay out because one request remains.
  hud->Hide(crooks);
  EXPECT_EQ(gradients[1]->AppliedStyle(), BannerGradientType::Default_Black);
  EXPECT_FALSE(title->gameObject()->activeSelf());
  EXPECT_TRUE(hud->IsShowing());
  hud->Hide(crooks);  // not listed: nothing changes
  EXPECT_TRUE(hud->IsShowing());
  hud->Hide(plain);
  Play(60);
  EXPECT_FALSE(hud->IsShowing());
}

// The introduction a second in, drawn at the reference size over a patch of ground.
class IslandCinematicScreenshotTest : public IslandCinematicTest {
 protected:
  engine::testing::ScreenshotFolder shots;
  void SetUp() override {
    // The renderer comes first because the frame renderer is built on it, and both are ready
    // before the base set-up fills the scene.
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
    IslandCinematicTest::SetUp();
    engine::Screen::Set(1280, 720, 96);
    camera->SetBackgroundColor({0.3f, 0.76f, 0.92f, 1});
    for (int u = 8; u < 32; ++u) {
      for (int v = 8; v < 32; ++v) {
        // The indices 8 to 31 make a patch of 24 by 24 tiles, whose outermost ring is beach and
        // the rest grass.
        const bool shore = u == 8 || v == 8 || u == 31 || v == 31;
        // The grid view's projection puts a tile's bottom corner at its index plus one tile down.
        const engine::Vector3 at = grid.GridPointToWorldPosition({static_cast<float>(u) + 1, static_cast<float>(v) + 1});
        auto* tile = engine::GameObject::Create("Tile")->AddComponent<engine::SpriteRenderer>();
        tile->transform()->SetPosition({at.x, at.y + 50, 0});
        tile->SetSprite(engine::SpriteLibrary::Load(shore ? "ground/Beach_0" : "ground/Grass_0"));
      }
    }
  }
  void TearDown() override {
    IslandCinematicTest::TearDown();
    // The frame renderer was built from the offscreen renderer, so it is dropped while that one
    // still exists.
    frames.reset();
  }

  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
};

TEST_F(IslandCinematicScreenshotTest, TheBarsFrameTheIslandWhileTheCameraSweeps) {
  view->ShowEnterAnimation();
  Play(80);
  Show();
  Play(90);
  ASSERT_TRUE(renderer->Screenshot(shots / "camera-bars.png"));
  // The samples lie on the vertical centre line, 20 pixels from the top and bottom edges and at
  // mid-height. A sum under 60 means an average below 20 per channel; the bare background would
  // give about 505, so only something dark drawn over it can pass.
  const engine::Color32 top = renderer->ReadPixel(640, 20);
  const engine::Color32 bottom = renderer->ReadPixel(640, 700);
  const engine::Color32 middle = renderer->ReadPixel(640, 360);
  EXPECT_LT(top.r + top.g + top.b, 60);  // the bars are near black
  EXPECT_LT(bottom.r + bottom.g + bottom.b, 60);
  EXPECT_GT(middle.r + middle.g + middle.b, 300);  // the island shows between them
}

}  // namespace
}  // namespace isle
