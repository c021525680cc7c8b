// The game scene of a new game with a town of every building kind placed on the first island, some
// of them being built or locked: their views, construction yards and sidewalks, drawn offscreen at
// 1280x720. ISLE_BUILDINGS_SCREENSHOT names a file to write the frame to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "engine/base/random.h"
#include "engine/core/transform.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/builder/stoeps/stoep_grid_views.h"
#include "src/buildings/profit/profit_building.h"
#include "src/buildings/profit/profit_collect_behaviour.h"
#include "src/buildings/profit/profit_collection_handler.h"
#include "src/core/wallet/balance.h"
#include "src/gui/grid_tile_icons/building_view_icons.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/gui/hud/pling.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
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
#include "src/core/testing/new_game_scene.h"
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
    // The island's random scenery takes part of its first block: one draw, so the room is the same.
    engine::Random::InitState(4);
    model = testing::LoadNewGameScene(clock);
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

TEST_F(BuildingViewsSceneTest, ABuildingDestroyedOutrightTakesItsSidewalkViewsWithIt) {
  OpenNewGame();
  auto* island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
  ASSERT_NE(island, nullptr);
  const BuildingProperties* kind = nullptr;
  for (const BuildingProperties* candidate :
       model->GetGame()->Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
    if (candidate->HasStoep() && candidate->Size().u <= 2 && candidate->Size().v <= 2 &&
        candidate->SurfaceType() != SurfaceType::Water) {
      kind = candidate;
      break;
    }
  }
  ASSERT_NE(kind, nullptr);
  GridIndex cursor(0, 0);
  Building* building = Place(*island, *kind, cursor, BuildingState::Normal);
  ASSERT_NE(building, nullptr);
  clock.Play(1.0 / 30);
  auto* stoeps = testing::FindInScene<StoepsGridView>(GameScenes::Game);
  ASSERT_NE(stoeps, nullptr);
  const GridIndex index = building->Area().Index();
  ASSERT_NE(stoeps->GetStoepView(index), nullptr);

  // Not demolished: gone at once, its sidewalk with it, and the views freed at the end of the frame.
  building->Destroy();
  EXPECT_EQ(stoeps->GetStoepView(index), nullptr);
  for (int i = 0; i < 3; ++i) clock.Play(1.0 / 30);
  EXPECT_EQ(stoeps->GetStoepView(index), nullptr);
  model->Release();
}

TEST_F(BuildingViewsSceneTest, AShopsWaitingProfitShowsItsBalloonAndATapOnItCollectsIt) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  engine::ScriptedInputSource script;
  engine::Input::Reset();
  engine::Input::SetSource(&script);
  clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  OpenNewGame();
  BaseIslandView* view = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
  auto* island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(island, nullptr);
  const BuildingProperties* shopKind = nullptr;
  for (const BuildingProperties* kind :
       model->GetGame()->Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
    if (kind->BuildingType() == BuildingType::Commercial && kind->Size().u <= 2 && kind->Size().v <= 2 &&
        kind->SurfaceType() != SurfaceType::Water) {
      shopKind = kind;
      break;
    }
  }
  ASSERT_NE(shopKind, nullptr);
  GridIndex cursor(0, 0);
  Building* shop = Place(*island, *shopKind, cursor, BuildingState::Normal);
  ASSERT_NE(shop, nullptr);
  ProfitCollectionHandler* handler = dynamic_cast<IProfitBuilding&>(*shop).ProfitCollectionHandler();
  ASSERT_NE(handler, nullptr);
  auto* shopView = dynamic_cast<BuildingView*>(view->IsometricGridView()->GetGridObjectView(shop));
  ASSERT_NE(shopView, nullptr);
  GridTileIconManager* icons = shopView->GetComponent<BuildingViewIcons>()->IconManager();
  ASSERT_NE(icons, nullptr);
  EXPECT_FALSE(icons->HasIcon(GridTileIconType::ProfitBalloon));

  handler->AddProfit(std::make_unique<FullProfitCollectBehaviour>(Currencies{Currency::CashCurrency(75)},
                                                                  CurrenciesEarnedReason::BuildingCollect, true));
  auto* camera = view->CameraOperatorView();
  camera->SetCameraPosition({shopView->transform()->position().x, shopView->transform()->position().y + 60});
  for (int i = 0; i < 30; ++i) clock.Play(1.0 / 30);
  auto* balloon = dynamic_cast<ProfitBalloon*>(icons->GetIcon(GridTileIconType::ProfitBalloon));
  ASSERT_NE(balloon, nullptr);
  // One balloon over the shop: the profit, which outranks a missing road.
  EXPECT_EQ(balloon->VisibilityState(), VisibilityStateMachine::VisibilityStatus::Showing);
  if (icons->HasIcon(GridTileIconType::MissingRoadBalloon)) {
    EXPECT_NE(icons->GetIcon(GridTileIconType::MissingRoadBalloon)->VisibilityState(),
              VisibilityStateMachine::VisibilityStatus::Showing);
  }
  if (const char* path = std::getenv("ISLE_PROFIT_SCREENSHOT")) {
    frames.RequestScreenshot(path);
    clock.Play(1.0 / 30);
  }

  // Tapped where it is drawn: the wallet takes the profit and a pling rises over the shop.
  const std::int64_t cashBefore = model->GetGame()->Balance().GetValue(CurrencyType::Cash);
  const auto corners = balloon->GetComponent<engine::RectTransform>()->GetWorldCorners();
  const engine::Vector3 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
  const engine::Vector3 screen = camera->CameraToOperate()->WorldToScreenPoint(middle);
  const int frame = script.frame() + 1;
  script.Press(frame, {screen.x, screen.y}).Release(frame + 1, {screen.x, screen.y});
  for (int i = 0; i < 4; ++i) clock.Play(1.0 / 30);
  EXPECT_EQ(model->GetGame()->Balance().GetValue(CurrencyType::Cash), cashBefore + 75);
  EXPECT_FALSE(handler->HasProfit());
  EXPECT_FALSE(icons->HasIcon(GridTileIconType::ProfitBalloon));
  int plings = 0;
  engine::Transform* overlays = view->OverlayManager()->transform();
  for (int i = 0; i < overlays->childCount(); ++i) plings += overlays->GetChild(i)->gameObject()->GetComponent<Pling>() != nullptr;
  EXPECT_EQ(plings, 1);

  engine::Input::SetSource(nullptr);
  engine::Input::Reset();
  model->Release();
}

TEST(BuildingViewUpgradeSignTest, ShowsAtTheHighestLevelOrWhenUpgradeableFromItsLevelUnlessSwitchedOff) {
  constexpr std::int32_t from = BuildingView::MinUpgradeSignLevel;
  struct Case {
    std::int32_t level, maximum;
    bool canStartUpgrade;
    std::int32_t lastRewardedLevel;
    bool hidden, shows;
  };
  const Case cases[] = {
      {3, 3, false, 1, false, true},      // at the highest level
      {3, 3, false, 1, true, false},      // switched off
      {0, 0, false, 1, false, false},     // a building without levels is never at its highest
      {1, 3, true, 40, false, false},     // upgradeable, but the player is below the sign's level
      {1, 3, true, from, false, true},    // upgradeable from the sign's level on
      {1, 3, false, from, false, false},  // not upgradeable now
      {1, 3, true, from, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BuildingView::ShouldShowUpgradeSign(c.level, c.maximum, c.canStartUpgrade, c.lastRewardedLevel, c.hidden),
              c.shows)
        << c.level << "/" << c.maximum << " upgrade " << c.canStartUpgrade << " at " << c.lastRewardedLevel;
  }
}

}  // namespace
}  // namespace isle
