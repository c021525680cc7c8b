// The game scene of a new game, drawn offscreen at 1280x720: the first island with its ground and
// every grid object of the model. ISLE_ISLAND_SCREENSHOT names a file to write the frame to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "engine/core/object_ref.h"
#include "engine/core/scene_manager.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/backend/world_map/cinematic_effect.h"
#include "src/citylife/cinematic/island_cinematic.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/new_game_scene.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/island.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/island_ground_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/view_test_island.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {
namespace {

// Opens the real game scene on a fake clock, so a test moves time forward itself, frame by frame.
// The sorting layers and scenes are set up in the constructor, before any test body can open the
// scene.
class IslandSceneTest : public ::testing::Test {
 public:
  IslandSceneTest() {
    // IslandGroundView draws in the layer named "Ground", so that name has to be in the list.
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
    GameScenes::Register();
  }
  // The layer list is static and would otherwise outlast the fixture.
  ~IslandSceneTest() override { engine::SortingLayer::SetLayers({"Default"}); }

  void OpenNewGame() {
    model = testing::LoadNewGameScene(clock, {}, true);
  }

  // Members are destroyed in reverse order, so the model goes before the clock and the services it
  // was loaded with.
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  std::shared_ptr<Model> model;
};

// Compares the views with the model object by object, then samples the drawn frame to see that the
// picture fills the screen.
TEST_F(IslandSceneTest, TheFirstIslandOfANewGameShowsItsGroundAndEveryGridObjectInTheGridsOrder) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  // Tied to the clock's loop before the scene opens. Nothing in the test draws by hand; ReadPixel
  // further down reads what the played frames left in the renderer.
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();

  auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
  ASSERT_NE(islands, nullptr);
  BaseIslandView* view = islands->CurrentIslandView();
  ASSERT_NE(view, nullptr);
  BaseIsland* island = model->GetGame()->IslandsManager().CurrentIsland();
  ASSERT_EQ(view->Island(), island);
  EXPECT_EQ(islands->CurrentScreenView(), "Island_" + ToString(island->IslandId()));
  // An island of a kind without a view of its own keeps the one shown.
  testing::ViewTestIsland stranger(StorageDictionary(), testing::UniformSetup(4, 4));
  // The stranger gets no view, and the call hands back the one already shown.
  EXPECT_EQ(islands->InstantiateIsland(&stranger), view);
  EXPECT_EQ(islands->CurrentIslandView(), view);
  EXPECT_GT(view->IslandGroundView()->BatchCount(), 0u);
  // Only what the camera sees is drawn.
  EXPECT_LT(view->IslandGroundView()->VisibleBatchCount(), view->IslandGroundView()->BatchCount());

  IsometricGridView* grid = view->IsometricGridView();
  std::size_t shown = 0;
  for (IGridObject* object : island->GridObjectCollection().GridObjects()) {
    GridObjectView* objectView = grid->GetGridObjectView(object);
    ASSERT_NE(objectView, nullptr) << object->ToString();
    ++shown;
    engine::SpriteRenderer* sprite = objectView->MainSpriteRenderer();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->sprite()) << object->ToString();
    // The expected order comes from the object's area in the model, so a view that kept an
    // outdated order would fail here.
    EXPECT_EQ(sprite->sortingOrder(), IsometricGrid::GetSortingOrder(object->Area())) << object->ToString();
    const engine::Vector3 at = objectView->transform()->localPosition();
    const engine::Vector3 expected = IsometricGridView::GridIndexToLocalPosition(object->Area().Index());
    EXPECT_FLOAT_EQ(at.x, expected.x);
    EXPECT_FLOAT_EQ(at.y, expected.y);
  }
  // Without this, an island with no objects would pass the loop above without checking anything.
  EXPECT_GT(shown, 0u);
  // Every object was found to have a view; equal counts also rule out views left over without an
  // object.
  EXPECT_EQ(grid->GridObjectViewCount(), shown);

  // The sea and the land, not the camera's empty background, fill the frame.
  const engine::Color32 background = engine::Color{0.16f, 0.38f, 0.56f, 1}.ToColor32();
  int covered = 0;
  for (int y = 0; y < 720; y += 90) {
    for (int x = 0; x < 1280; x += 160) covered += renderer->ReadPixel(x, y) != background ? 1 : 0;
  }
  // The samples are 90 apart over 720 rows and 160 apart over 1280 columns, so 8 * 8 = 64. Every
  // one of them must differ from the background.
  EXPECT_EQ(covered, 64);

  // Runs only when the variable is set. The far picture is nested inside, so its own variable has
  // no effect without this one.
  if (const char* path = std::getenv("ISLE_ISLAND_SCREENSHOT")) {
    // After the first visit's introduction, as the player then sees it.
    for (int i = 0; i < 150; ++i) clock.Play(1.0 / 30);
    frames.RequestScreenshot(path);
    // The request is served by a frame drawn after it, so one more frame is played.
    clock.Play(1.0 / 30);
    // And as far out as the camera goes, where the coasts show.
    if (const char* far = std::getenv("ISLE_ISLAND_FAR_SCREENSHOT")) {
      view->CameraOperatorView()->SetZoom(1000);
      // Gives the new zoom a frame to take effect before the picture is asked for.
      clock.Play(1.0 / 30);
      frames.RequestScreenshot(far);
      clock.Play(1.0 / 30);
    }
  }
  model->Release();
}

// Goes from the first island to a second, back, there again, and finally out to the world map.
// Each trip starts with a call on the model, and the views are expected to follow.
TEST_F(IslandSceneTest, SwitchingIslandsCoversTheScreenReplacesTheViewAndIntroducesANewIslandOnce) {
  OpenNewGame();
  // The scene's transition overlay.
  CinematicEffect* effect = testing::FindInScene<CinematicEffect>(GameScenes::Game);
  ASSERT_NE(effect, nullptr);
  int coverChanges = 0;
  // Counts each change of the overlay, in either direction.
  effect->IsShowingChangedEvent.Add([&] { ++coverChanges; });

  IslandsManager& islands = model->GetGame()->IslandsManager();
  auto* islandsView = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
  auto* overworldView = testing::FindInScene<OverworldManagerView>(GameScenes::Game);
  BaseIsland* first = islands.CurrentIsland();
  ASSERT_NE(first, nullptr);
  // The collection hands out BaseIsland, while unlocking and the introduction are reached through
  // Island. The cast gives null for any other kind, which the next check catches.
  auto* second = dynamic_cast<Island*>(islands.IslandCollection().GetBaseIsland(IslandId::IslandB));
  ASSERT_NE(second, nullptr);
  ASSERT_NE(first, second);
  second->InstantUnlock();
  ASSERT_FALSE(second->IslandCinematic().HasShownCinematic());
  // A reference of this kind reads as null once its object is destroyed, so it can be asked later
  // whether the old view is gone; a plain pointer would dangle.
  const engine::ObjectRef<engine::GameObject> firstView = islandsView->CurrentIslandView()->gameObject();

  std::vector<IslandId> loadingStarted;
  islandsView->IslandLoadingStartedEvent.Add([&](IslandId id) { loadingStarted.push_back(id); });
  islands.OpenIsland(IslandId::IslandB);
  // Loading has to be under way as soon as OpenIsland returns, before any frame is played; the
  // waiting loop below would otherwise end at once.
  EXPECT_TRUE(overworldView->IsLoading());
  // The cover goes up before the old island goes.
  EXPECT_NE(firstView.get(), nullptr);
  // Waits at most 200 frames, under seven seconds of game time, so a load that never ends fails
  // the next check and does not hang the test.
  for (int i = 0; i < 200 && overworldView->IsLoading(); ++i) clock.Play(1.0 / 30);
  EXPECT_FALSE(overworldView->IsLoading());
  EXPECT_EQ(loadingStarted, (std::vector<IslandId>{IslandId::IslandB}));
  // Together with the check before the wait, this places the old view's end within the transition.
  EXPECT_EQ(firstView.get(), nullptr);
  EXPECT_GE(coverChanges, 2);  // shown, then taken away
  EXPECT_FALSE(effect->IsShowing());

  BaseIslandView* view = islandsView->CurrentIslandView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Island(), second);
  // The new view must show the second island's objects and keep none of the first one's.
  EXPECT_EQ(view->IsometricGridView()->GridObjectViewCount(), second->GridObjectCollection().GridObjects().size());
  // The first visit plays the introduction, once.
  EXPECT_TRUE(second->IslandCinematic().IsShowingCinematic());
  // Five seconds of game time, enough for the introduction to run to its end.
  for (int i = 0; i < 150; ++i) clock.Play(1.0 / 30);
  EXPECT_FALSE(second->IslandCinematic().IsShowingCinematic());
  EXPECT_TRUE(second->IslandCinematic().HasShownCinematic());
  const StorageDictionary saved = second->Serialize().GetStorageDict(Island::IslandCinematicKey);
  // The default is false, so a key missing from the saved data fails as well.
  EXPECT_TRUE(saved.Get<bool>(IslandCinematic::HasShownCinematicKey, false));

  // Back and there again: no second introduction.
  islands.OpenIsland(first->IslandId());
  for (int i = 0; i < 200 && overworldView->IsLoading(); ++i) clock.Play(1.0 / 30);
  EXPECT_EQ(islandsView->CurrentIslandView()->Island(), first);
  islands.OpenIsland(IslandId::IslandB);
  for (int i = 0; i < 200 && overworldView->IsLoading(); ++i) clock.Play(1.0 / 30);
  EXPECT_EQ(islandsView->CurrentIslandView()->Island(), second);
  // Checked right after loading, the same moment at which the first visit was still playing its
  // introduction.
  EXPECT_FALSE(second->IslandCinematic().IsShowingCinematic());
  // The island shown counts as the bottom screen, under its model's type name.
  EXPECT_EQ(islandsView->CurrentScreenView(), "Island_IslandB");
  EXPECT_THAT(ScreenView::ScreenBreadcrumbTrail(), ::testing::Contains("Island_IslandB"));

  // Leaving for the world map: the shown island's camera plays its way out at once.
  IslandCameraOperatorView* camera = islandsView->CurrentIslandView()->CameraOperatorView();
  ASSERT_NE(camera, nullptr);
  // Two seconds for the camera's arrival to finish, so that the animation seen after closing can
  // only be the way out.
  for (int i = 0; i < 60; ++i) clock.Play(1.0 / 30);
  ASSERT_FALSE(camera->IsPlayingLoadingAnimation());
  islands.CloseCurrentIsland();
  EXPECT_TRUE(camera->IsPlayingLoadingAnimation());
  for (int i = 0; i < 200 && overworldView->IsLoading(); ++i) clock.Play(1.0 / 30);
  // Leaving for the world map puts no other island in place, so no view remains.
  EXPECT_EQ(islandsView->CurrentIslandView(), nullptr);
  EXPECT_EQ(islandsView->CurrentScreenView(), "");
  // Released here, while the clock and the services still exist.
  model->Release();
}

}  // namespace
}  // namespace isle
