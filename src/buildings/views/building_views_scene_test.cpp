// The game scene of a new game with a town of every building kind placed on the first island, some
// of them being built or locked: their views, construction yards and sidewalks, drawn offscreen at
// 1280x720. ISLE_BUILDINGS_SCREENSHOT names a file to write the frame to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/core/transform.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/builder/stoeps/stoep_grid_views.h"
#include "src/foundations/timing/timing.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/buildings/upspeedable_process/timing_process.h"
#include "src/buildings/views/building_view.h"
#include "src/buildings/views/construction_yard_animation_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {
namespace {

class BuildingViewsSceneTest : public ::testing::Test {
 public:
  BuildingViewsSceneTest() {
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
    GameScenes::Register();
  }
  ~BuildingViewsSceneTest() override { engine::SortingLayer::SetLayers({"Default"}); }

  void OpenNewGame() {
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    model->StartGame();
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    for (int i = 0; i < 400; ++i) {
      clock.Play(1.0 / 30);
      auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
      if (i > 2 && !Loader::IsLoading() && islands != nullptr && islands->CurrentIslandView() != nullptr &&
          !islands->IsLoading()) {
        break;
      }
    }
    // Past the first visit's introduction.
    for (int i = 0; i < 150; ++i) clock.Play(1.0 / 30);
  }

  // A building of the kind on the first free spot from the row on, in the state given; a timed
  // state runs a process of the seconds given, of which elapsed have passed.
  Building* Place(Island& island, const BuildingProperties& kind, GridIndex& cursor, BuildingState state,
                  double seconds = 0, double elapsed = 0) {
    const GridSize gridSize = island.IsometricGrid().Size();
    for (std::int32_t v = cursor.v; v < gridSize.v; ++v) {
      for (std::int32_t u = v == cursor.v ? cursor.u : 0; u < gridSize.u; ++u) {
        const GridIndex anchor(u + kind.Size().u - 1, v + kind.Size().v - 1);
        // A tile of room around each, so that sidewalks show their kerbs.
        const GridArea room(anchor.WithOffset(1, 1), {kind.Size().u + 2, kind.Size().v + 2});
        if (!island.CanPlaceBuilding(kind, room, kind.SurfaceType(), nullptr)) continue;
        StorageDictionary saved;
        saved.SetEnum(Building::StateKey, state);
        if (seconds > 0) {
          StorageDictionary process;
          const double now = model->GetGame()->Timing().GameTime();
          process.Set<double>(TimingProcess::StartTimeKey, now - elapsed);
          process.Set<double>(TimingProcess::EndTimeKey, now - elapsed + seconds);
          process.SetEnum(TimingProcess::DeltaTimeTypeKey, DeltaTimeType::Game);
          saved.Set(state == BuildingState::Upgrading ? Building::UpgradeUpspeedableProcessKey
                                                      : Building::ConstructionUpspeedableProcessKey,
                    process);
        }
        std::unique_ptr<IIslandGridObject> tile = model->GetGame()->IslandGridTileFactory().DeserializeGridTile(
            saved, &kind, anchor, BuildingObtainSource::ShopCash);
        auto* building = dynamic_cast<Building*>(tile.get());
        if (building == nullptr || !island.AddGridTile(std::move(tile))) return nullptr;
        cursor = GridIndex(u + kind.Size().u + 2, v);
        return building;
      }
    }
    return nullptr;
  }

  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  std::shared_ptr<Model> model;
};

TEST_F(BuildingViewsSceneTest, EveryBuildingKindStandsOnItsSidewalkAndBuildingsUnderConstructionShowTheirYards) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
  ASSERT_NE(islands, nullptr);
  BaseIslandView* view = islands->CurrentIslandView();
  ASSERT_NE(view, nullptr);
  auto* island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
  ASSERT_NE(island, nullptr);
  IsometricGridView* grid = view->IsometricGridView();

  // One building of every kind standing, the next one of each kind being built.
  const auto& all = model->GetGame()->Properties().BuildingPropertiesList().GetAllBuildingProperties();
  std::map<BuildingType, std::vector<const BuildingProperties*>> byKind;
  for (const BuildingProperties* kind : all) {
    if (kind->Size().u <= 3 && kind->Size().v <= 3 && kind->SurfaceType() != SurfaceType::Water) {
      byKind[kind->BuildingType()].push_back(kind);
    }
  }
  // A new game opens only the island's first block: search all of it.
  GridIndex cursor(0, 0);
  std::vector<Building*> standing, building;
  Building* locked = nullptr;
  {
    auto batch = island->BatchBuild();
    locked = Place(*island, *byKind.begin()->second.front(), cursor, BuildingState::Locked);
    for (const auto& [type, kinds] : byKind) {
      if (Building* b = Place(*island, *kinds.front(), cursor, BuildingState::Normal)) standing.push_back(b);
      const BuildingProperties& next = *kinds[kinds.size() > 1 ? 1 : 0];
      if (Building* b = Place(*island, next, cursor, BuildingState::Constructing, 120, 20)) building.push_back(b);
    }
  }
  // A new game's first block holds a locked building, three standing kinds and two yards.
  ASSERT_GE(standing.size(), 3u);
  ASSERT_GE(building.size(), 2u);
  ASSERT_NE(locked, nullptr);
  clock.Play(1.0 / 30);

  for (Building* b : standing) {
    auto* buildingView = dynamic_cast<BuildingView*>(grid->GetGridObjectView(b));
    ASSERT_NE(buildingView, nullptr) << b->ToString();
    EXPECT_EQ(buildingView->ConstructionYard(), nullptr);
    if (b->BuildingProperties().HasStoep()) {
      // The sidewalk under it shows, and the building stands on it.
      StoepView* stoep = testing::FindInScene<StoepsGridView>(GameScenes::Game)->GetStoepView(b->Area().Index());
      ASSERT_NE(stoep, nullptr);
      EXPECT_TRUE(stoep->gameObject()->activeInHierarchy());
      EXPECT_FLOAT_EQ(buildingView->RendererGroup()->transform()->localPosition().y, 5);
    }
  }
  for (Building* b : building) {
    ASSERT_EQ(b->State(), BuildingState::Constructing) << b->ToString();
    auto* buildingView = dynamic_cast<BuildingView*>(grid->GetGridObjectView(b));
    ASSERT_NE(buildingView, nullptr);
    ASSERT_NE(buildingView->ConstructionYard(), nullptr);
    // A sixth of the way in, the scaffolding is still going up and the sidewalk waits for it.
    EXPECT_EQ(buildingView->ConstructionYard()->State(), ConstructionYardAnimationView::AnimationState::BuildUpScaffolding);
    if (b->BuildingProperties().HasStoep()) {
      EXPECT_FALSE(testing::FindInScene<StoepsGridView>(GameScenes::Game)->GetStoepView(b->Area().Index())->gameObject()->activeInHierarchy());
    }
  }
  auto* lockedView = dynamic_cast<BuildingView*>(grid->GetGridObjectView(locked));
  ASSERT_NE(lockedView, nullptr);
  ASSERT_NE(lockedView->ConstructionYard(), nullptr);
  EXPECT_TRUE(lockedView->ConstructionYard()->HasBuiltScaffolding());

  if (const char* path = std::getenv("ISLE_BUILDINGS_SCREENSHOT")) {
    auto* camera = view->CameraOperatorView();
    const engine::Vector3 middle = grid->GetGridObjectView(building[building.size() / 2])->transform()->position();
    camera->SetCameraPosition({middle.x, middle.y});
    for (int i = 0; i < 60; ++i) clock.Play(1.0 / 30);
    frames.RequestScreenshot(path);
    clock.Play(1.0 / 30);
  }
  model->Release();
}

}  // namespace
}  // namespace isle
