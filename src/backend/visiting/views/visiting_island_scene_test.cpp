// A visited town in the game's scene, drawn offscreen at 1280x720: the player's own new town, pushed
// in its visiting form and read back as a visitor would get it, is shown read-only in place of the
// player's islands and then left again. ISLE_TEST_SCREENSHOTS keeps the picture.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "src/backend/visiting/islands/visiting_expansion_manager.h"
#include "src/backend/visiting/islands/visiting_islands_manager.h"
#include "src/backend/visiting/views/visiting_island_view.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/core/game/game.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/roads/road_base.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/small_town.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/island/i_building.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {
namespace {

class VisitingIslandSceneTest : public ::testing::Test {
 protected:
  VisitingIslandSceneTest() {
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    GameScenes::Register();
  }
  ~VisitingIslandSceneTest() override {
    if (model) model->Release();
    engine::SortingLayer::SetLayers({"Default"});
  }

  // Until the overworld's transition is over and the island view shows island.
  bool StepUntilShown(const BaseIsland* island) {
    for (int i = 0; i < 600; ++i) {
      clock.Play(1.0 / 30);
      auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
      auto* overworld = testing::FindInScene<OverworldManagerView>(GameScenes::Game);
      if (islands != nullptr && overworld != nullptr && !overworld->IsLoading() && !islands->IsLoading() &&
          islands->CurrentIslandView() != nullptr && islands->CurrentIslandView()->Island() == island) {
        return true;
      }
    }
    return false;
  }

  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  std::shared_ptr<Model> model;
};

TEST_F(VisitingIslandSceneTest, AVisitedTownShowsItsBuildingsAndRoadsReadOnlyAndLeavingItShowsTheOwnTownAgain) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  model = testing::LoadNewGameScene(clock, {}, true);
  Game& game = *model->GetGame();
  ASSERT_FALSE(testing::GrowSmallTown(game, clock, {"sprigCottage", "pebblestoneGrocer", "gullwingFlats", "copperkettleCafe", "wishingFountain", "sunflowerBed", "lanternPost"}).empty());
  BaseIsland* own = game.IslandsManager().CurrentIsland();
  ASSERT_NE(own, nullptr);
  const std::size_t ownObjects = own->GridObjectCollection().GridObjects().size();
  const Currencies wallet = game.Balance().GetCurrentBalance();

  // The town as another player's game receives it.
  std::string reason;
  std::optional<VisitingGame> pushed = VisitingGame::CreateFromStorage(
      StringToMap(DictToString(VisitingGame::CreateVisitingStorage(game.IslandsManager()))),
      [&](std::string_view prefab) {
        return game.Properties().BuildingPropertiesList().GetGridTileProperties(prefab) != nullptr;
      },
      &reason);
  ASSERT_TRUE(pushed) << reason;
  auto town = std::make_unique<VisitedTown>(
      *pushed, VisitingTownServices{.BuildingPropertiesList = game.Properties().BuildingPropertiesList(),
                                    .IslandPropertiesList = game.Properties().IslandPropertiesList(),
                                    .IslandSetups = IslandSetupLoader::LoadAllRegularIslandSetups(),
                                    .BuildingDependencies = {.PopupManager = &game.PopupManager()}});
  game.OverworldManager().ChangeCurrentOverworld(town->IslandsManager());
  town->IslandsManager().OpenIsland(own->IslandId());
  BaseIsland* visited = town->IslandsManager().CurrentIsland();
  ASSERT_NE(visited, nullptr);
  ASSERT_TRUE(StepUntilShown(visited));

  auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
  auto* view = dynamic_cast<VisitingIslandView*>(islands->CurrentIslandView());
  ASSERT_NE(view, nullptr);
  // Every building and road of the owner's island stands where the owner put it, and has its view.
  std::size_t rebuilt = 0;
  for (IGridObject* object : own->GridObjectCollection().GridObjects()) {
    if (object->Kind() != GridObjectKind::Other) continue;
    IGridObject* copy = visited->IsometricGrid().GetGridObject(object->Area().Index());
    ASSERT_NE(copy, nullptr) << object->ToString();
    EXPECT_EQ(copy->Properties().BaseKey(), object->Properties().BaseKey());
    EXPECT_EQ(copy->GameContext(), GameContext::Visiting);
    EXPECT_NE(view->IsometricGridView()->GetGridObjectView(copy), nullptr) << copy->ToString();
    ++rebuilt;
  }
  EXPECT_GT(rebuilt, 0u);
  // Its scenery grows from the owner's seed, roads included among the tiles above.
  std::size_t scenery = 0;
  std::size_t roads = 0;
  for (IGridObject* object : visited->GridObjectCollection().GridObjects()) {
    roads += dynamic_cast<RoadBase*>(object) != nullptr ? 1 : 0;
    if (object->Kind() != GridObjectKind::Scenery) continue;
    EXPECT_NE(view->IsometricGridView()->GetGridObjectView(object), nullptr) << object->ToString();
    ++scenery;
  }
  EXPECT_GT(scenery, 0u);
  EXPECT_GT(roads, 0u);
  // The visitor looks at the owner's buildings, not at the island's default spot.
  ASSERT_TRUE(visited->CameraOperator().Position().has_value());
  const GridPoint looked = *visited->CameraOperator().Position();
  GridIndex low(1 << 20, 1 << 20), high(-(1 << 20), -(1 << 20));
  for (const IGridObject* object : visited->GridObjectCollection().GridObjects()) {
    if (dynamic_cast<const IBuilding*>(object) == nullptr) continue;
    const GridArea area = object->Area();
    low = GridIndex(std::min(low.u, area.Index().u), std::min(low.v, area.Index().v));
    high = GridIndex(std::max(high.u, area.Index().u + area.Size().u), std::max(high.v, area.Index().v + area.Size().v));
  }
  EXPECT_TRUE(looked.U >= low.u && looked.U <= high.u && looked.V >= low.v && looked.V <= high.v)
      << looked.U << "," << looked.V;
  // The owner's land is open where theirs is, so the visitor sees the same fence and scenery.
  auto* visitedIsland = dynamic_cast<VisitingIsland*>(visited);
  ASSERT_NE(visitedIsland, nullptr);
  auto* ownIsland = dynamic_cast<Island*>(own);
  ASSERT_NE(ownIsland, nullptr);
  std::size_t open = 0;
  for (const IReadOnlyExpansionBlock* block : ownIsland->ExpansionManager().ReadOnlyExpansionBlocks()) {
    const IReadOnlyExpansionBlock* copy = visitedIsland->ExpansionManager().GetReadOnlyBlock(block->ExpansionIndex());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Unlocked(), block->Unlocked());
    open += block->Unlocked() ? 1 : 0;
  }
  EXPECT_GT(open, 0u);

  engine::testing::ScreenshotFolder shots;
  frames.RequestScreenshot(shots / "visited_town.png");
  clock.Play(1.0 / 30);

  // Leaving shows the own island again; nothing of the visit reached the own town or wallet.
  game.OverworldManager().ChangeCurrentOverworld(game.IslandsManager());
  ASSERT_TRUE(StepUntilShown(own));
  EXPECT_EQ(own->GridObjectCollection().GridObjects().size(), ownObjects);
  EXPECT_EQ(game.Balance().GetCurrentBalance(), wallet);
  town.reset();
  clock.Play(1.0 / 30);

  // A visit whose town cannot be fetched covers the screen while it waits, then uncovers the own island.
  auto* overworldView = testing::FindInScene<OverworldManagerView>(GameScenes::Game);
  game.VisitingManager().StartVisiting("nobody-known");
  EXPECT_TRUE(overworldView->IsLoading());
  ASSERT_TRUE(StepUntilShown(own));
  EXPECT_FALSE(game.VisitingManager().IsVisiting());
  EXPECT_FALSE(game.OverworldManager().IsVisiting());
}

}  // namespace
}  // namespace isle
