// The ferry pier of a new game's first island, in the running game scene: closed while the island it
// leads to is locked (a lock balloon, no open look, its boat moored and still), then open once that
// island is, with its boat leaving and coming back. ISLE_PORTAL_SCREENSHOT names a file for each
// of the two 1280x720 frames ("-locked" and "-open" are added before the extension).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "src/builder/building_renderer/building_renderer_group.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/buildings/views/portal_building_view.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"

namespace isle {
namespace {

using Status = VisibilityStateMachine::VisibilityStatus;

class PortalBuildingViewSceneTest : public ::testing::Test {
 public:
  PortalBuildingViewSceneTest() {
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
    GameScenes::Register();
  }
  ~PortalBuildingViewSceneTest() override {
    if (model) model->Release();
    engine::SortingLayer::SetLayers({"Default"});
  }

  void OpenNewGame() {
    model = testing::LoadNewGameScene(clock);
    for (int i = 0; i < 150; ++i) clock.Play(1.0 / 30);
    view = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
  }
  void Play(double seconds, double step = 1.0 / 30) {
    for (double t = 0; t < seconds; t += step) clock.Play(step);
  }
  static bool Shows(GridTileIconManager* icons, GridTileIconType type) {
    const GridTileIcon* icon = icons != nullptr ? icons->GetIcon(type) : nullptr;
    return icon != nullptr && icon->VisibilityState() == Status::Showing;
  }
  void Screenshot(engine::FrameRenderer& frames, const engine::Transform& at, const char* suffix) {
    const char* path = std::getenv("ISLE_PORTAL_SCREENSHOT");
    if (path == nullptr) return;
    std::string file(path);
    const std::size_t dot = file.rfind('.');
    file.insert(dot == std::string::npos ? file.size() : dot, suffix);
    view->CameraOperatorView()->SetCameraPosition({at.position().x - 60, at.position().y + 80});
    Play(1);
    frames.RequestScreenshot(file);
    Play(1.0 / 30);
  }

  testing::RecordedServices services;
  // Locked looks are greyed through the materials.
  std::unique_ptr<MaterialAssetCollection> materials = [] {
    auto collection = MaterialAssetCollection::Load();
    collection->Initialize();
    return collection;
  }();
  testing::FakeTrustedClock clock;
  std::shared_ptr<Model> model;
  BaseIslandView* view = nullptr;
  Island* island = nullptr;
};

TEST_F(PortalBuildingViewSceneTest, TheFerryPierOpensWithItsIslandAndItsBoatThenComesAndGoes) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(island, nullptr);
  PortalBuilding* pier = island->GridObjectCollection().FindSpecialBuilding<PortalBuilding>(
      [](const PortalBuilding& portal) { return portal.IsMainBuilding(); });
  ASSERT_NE(pier, nullptr);
  auto* pierView = dynamic_cast<PortalBuildingView*>(view->IsometricGridView()->GetGridObjectView(pier));
  ASSERT_NE(pierView, nullptr);
  auto* linked = dynamic_cast<Island*>(model->GetGame()->IslandsManager().IslandCollection().GetBaseIsland(pier->UnlocksIslandId()));
  ASSERT_NE(linked, nullptr);
  ASSERT_EQ(linked->LockState(), IslandLockState::Locked);
  PortalBuildingVehicleView* boat = pierView->VehicleView();
  ASSERT_NE(boat, nullptr);
  auto* group = dynamic_cast<BuildingRendererGroup*>(pierView->RendererGroup());
  ASSERT_NE(group, nullptr);

  // Closed: the balloon of what keeps it closed, no open look, the boat moored.
  Play(1);
  EXPECT_EQ(pierView->LockState(), IslandLockState::Locked);
  GridTileIconManager* icons = pierView->IconManager();
  ASSERT_NE(icons, nullptr);
  EXPECT_TRUE(icons->HasIcon(GridTileIconType::LockBalloon));
  const bool levelMissing = linked->LevelRequirement() != nullptr && !linked->LevelRequirement()->IsUnlocked();
  EXPECT_EQ(icons->HasIcon(GridTileIconType::UnlockLevelBalloon), levelMissing);
  EXPECT_EQ(icons->HasIcon(GridTileIconType::ExpansionBalloon), !pier->IsOnUnlockedExpansion());
  // Only the first of them shows.
  const GridTileIconType first = levelMissing ? GridTileIconType::UnlockLevelBalloon
                                 : !pier->IsOnUnlockedExpansion() ? GridTileIconType::ExpansionBalloon
                                                                  : GridTileIconType::LockBalloon;
  EXPECT_TRUE(Shows(icons, first));
  if (first != GridTileIconType::LockBalloon) {
    EXPECT_FALSE(Shows(icons, GridTileIconType::LockBalloon));
  }
  ASSERT_NE(group->AccessoriesGroup(), nullptr);
  EXPECT_EQ(group->AccessoriesGroup()->ActiveAccessoryGroup(), nullptr);
  EXPECT_TRUE(pierView->LockedRoot()->activeSelf());
  EXPECT_FALSE(pierView->UnlockedRoot()->activeSelf());
  EXPECT_FALSE(boat->IsMoving());
  Screenshot(frames, *pierView->transform(), "-locked");

  // The island it leads to opens.
  linked->InstantUnlock();
  Play(1);
  EXPECT_EQ(pierView->LockState(), IslandLockState::Unlocked);
  EXPECT_FALSE(icons->HasIcon(GridTileIconType::LockBalloon));
  EXPECT_FALSE(icons->HasIcon(GridTileIconType::UnlockLevelBalloon));
  EXPECT_FALSE(icons->HasIcon(GridTileIconType::ExpansionBalloon));
  EXPECT_EQ(group->AccessoriesGroup()->ActiveAccessoryGroup(), &group->AccessoriesGroup()->AccessoryGroups()[0]);
  EXPECT_FALSE(pierView->LockedRoot()->activeSelf());
  EXPECT_TRUE(pierView->UnlockedRoot()->activeSelf());
  // A new player has neither the island's level nor the pier's block: the pier stays grey and its
  // boat still, though the island is open.
  EXPECT_FALSE(pierView->IsUnlockable());
  EXPECT_FALSE(boat->IsMoving());

  // The boat of a portal that may open, to an open island, comes and goes.
  boat->UpdateState(true, true);
  ASSERT_TRUE(boat->IsMoving());
  auto* animator = boat->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  Play(0.5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Parked"))
      << animator->GetCurrentAnimatorStateInfo().shortNameHash << " locked " << engine::Animator::StringToHash("Locked")
      << " unlocked " << animator->GetBool(PortalBuildingVehicleView::IsUnlockedBool) << " moving " << boat->IsMoving();
  Screenshot(frames, *pierView->transform(), "-open");

  // It leaves within a minute, stays away up to another and comes back to its berth.
  const engine::Transform* body = boat->RendererGroup()->MainRenderer()->transform();
  bool left = false;
  for (double t = 0; t < 60 && !left; t += 0.25) {
    Play(0.25, 0.25);
    left = !animator->GetBool(PortalBuildingVehicleView::IsStationaryBool);
  }
  ASSERT_TRUE(left);
  Play(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("TakingOff"));
  EXPECT_GT(body->localPosition().x, 0);
  bool back = false;
  for (double t = 0; t < 70 && !back; t += 0.25) {
    Play(0.25, 0.25);
    back = animator->GetBool(PortalBuildingVehicleView::IsStationaryBool);
  }
  EXPECT_TRUE(back);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Parked"));
  Play(0.5);
  EXPECT_NEAR(body->localPosition().x, 0, 0.01);

  // Stopped while the island is shut, it waits afresh once it opens again.
  boat->UpdateState(true, false);
  EXPECT_FALSE(boat->IsMoving());
  Play(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Locked"));
  boat->UpdateState(true, true);
  EXPECT_TRUE(boat->IsMoving());
}

}  // namespace
}  // namespace isle
