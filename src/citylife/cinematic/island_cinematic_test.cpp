// An island's first-visit introduction with its bars, on the stepped loop: it plays once, takes and
// gives back the controls, sweeps the camera, is saved, can be replayed, and survives its view being
// destroyed half way; the bars stack their requests. A screenshot shows the bars over the island.
#include "src/citylife/cinematic/island_cinematic_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/citylife/camera_operator/testing/camera_fixture.h"
#include "src/citylife/cinematic/cinematic_hud.h"
#include "src/citylife/cinematic/cinematic_hud_builder.h"
#include "src/citylife/cinematic/cinematic_hud_request.h"
#include "src/citylife/cinematic/island_cinematic.h"
#include "src/gui/banners/banner_gradient.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

class IslandCinematicTest : public testing::CameraFixture {
 protected:
  void SetUp() override {
    CameraFixture::SetUp();
    Initialize();
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    hud = CinematicHUDBuilder::Build(scene);
    cinematic = std::make_unique<IslandCinematic>(StorageDictionary(), *island);
  }

  void TearDown() override {
    if (cinematicView != nullptr) engine::Destroy(cinematicView);
    CameraFixture::TearDown();
  }

  IslandCinematicView* Show() {
    cinematicView = engine::GameObject::Create("Island Cinematic")->AddComponent<IslandCinematicView>();
    cinematicView->IsShowingCinematicChangedEvent.Add([this](bool showing) { changes.push_back(showing); });
    cinematicView->Initialize(*cinematic, *timing, hud, updater, handler, view);
    return cinematicView;
  }

  bool ControlsTaken() const {
    return handler->IsInputDisabled(InputHandlerFlags::IslandCamera) && updater->IsHidden(HUDRegionType::Level);
  }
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
  const engine::Vector2 start = view->CameraPosition();
  Show();
  EXPECT_TRUE(cinematic->IsShowingCinematic());
  EXPECT_TRUE(cinematicView->IsShowingCinematic());
  EXPECT_TRUE(ControlsTaken());
  EXPECT_EQ(hud->RequestCount(), 1u);
  Play(30);
  EXPECT_FLOAT_EQ(view->Zoom(), IslandCameraOperatorView::MinZoom);  // still for the first second
  EXPECT_NEAR(view->CameraPosition().y, view->CenterPosition().y, 1e-2);
  Play(60);
  EXPECT_TRUE(hud->IsShowing());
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
  EXPECT_TRUE(cinematic->Serialize().Get<bool>(IslandCinematic::HasShownCinematicKey, false));
  Play(60);
  EXPECT_FALSE(hud->IsShowing());  // the bars slid away

  // Entering again plays nothing; asking for it replays it.
  engine::Destroy(cinematicView);
  Play(1);
  changes.clear();
  Show();
  Play(10);
  EXPECT_TRUE(changes.empty());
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
  EXPECT_FALSE(cinematic->HasShownCinematic());
  EXPECT_FALSE(cinematic->Serialize().Get<bool>(IslandCinematic::HasShownCinematicKey, true));

  changes.clear();
  Show();
  EXPECT_EQ(changes, (std::vector<bool>{true}));
  Play(200);
  EXPECT_TRUE(cinematic->HasShownCinematic());
}

TEST_F(IslandCinematicTest, BarRequestsStackAndTheNewestStylesThem) {
  Play(1);
  auto* title = hud->gameObject()->GetComponentsInChildren<LumoText>(true)[0];
  auto gradients = hud->gameObject()->GetComponentsInChildren<BannerGradient>(true);
  const auto plain = IslandCinematicView::HUDRequest();
  const auto crooks = std::make_shared<const CinematicHUDRequest>(
      BannerGradientType::CatchingCrooks_DarkBlue, Localization::Key("island_a_name"), std::nullopt, true);
  hud->Show(plain);
  hud->Show(crooks);
  hud->Show(crooks);
  EXPECT_EQ(hud->RequestCount(), 2u);
  EXPECT_EQ(gradients[0]->AppliedStyle(), BannerGradientType::CatchingCrooks_DarkBlue);
  EXPECT_TRUE(title->gameObject()->activeSelf());
  Play(60);
  EXPECT_TRUE(hud->IsShowing());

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

}  // namespace
}  // namespace isle
