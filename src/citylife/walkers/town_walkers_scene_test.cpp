// A new game's first island, drawn offscreen at 1280x720: a road is laid with a house and a shop
// beside it, and each sends its citizen out onto the sidewalks; the house can be upgraded, so a
// walker carrying the upgrade balloon points the player at it, and a tap on the balloon opens the
// advisor's dialog.
// ISLE_TOWN_WALKERS_SCREENSHOT names a prefix for the frames of the town and of the dialog.
#include <gtest/gtest.h>


#include <memory>
#include <string_view>
#include <utility>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "src/core/testing/new_game_scene.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "src/grid/isometric_grid.h"
#include "src/citylife/road_agents/road_agent_path.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/citylife/walker_balloons/walker_balloon_view.h"
#include "src/citylife/walker_balloons/walker_balloons_spawner.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/citylife/walkers/walker_view.h"
#include "src/core/game/game.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/expansions/views/testing/land_scene_fixture.h"
#include "src/grid/island/island.h"
#include "src/grid/view/isometric_grid_view.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/lumo_button.h"
#include "engine/base/random.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_body.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

class TownWalkersSceneTest : public testing::LandSceneFixture {
 protected:
  TownWalkersSceneTest() {
    // The game's layers, roads among them.
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    roadPictures->Initialize();
    roadSettings->Initialize();
    // The walkers' places come from the shared generator: one seed, one town, so the balloon is
    // never where a button of the display covers it.
    engine::Random::InitState(4);
  }

  // A new game whose player may upgrade houses, with the levels collected so that no level-up popup
  // waits, past the first visit's introduction.
  void OpenTown() {
    model = testing::LoadNewGameScene(clock, [](Game& game) {
      game.Balance().EarnCurrencies(Currency::XPCurrency(20000), CurrenciesEarnedReason::Unknown);
      testing::CollectReachedLevels(game);
    });
    Frames(150);
    ClosePopups();
    view = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
    popups = testing::FindInScene<PopupManagerView>(GameScenes::Game);
  }

  // Every level reached queues its popup and its bonus offer; they show one after another, so the
  // town is clear only once a few quiet frames pass with none.
  void ClosePopups() {
    PopupManager& queue = model->GetGame()->PopupManager();
    for (int i = 0, quiet = 0; i < 900 && quiet < 90; ++i) {
      Frames(1);
      if (!queue.IsShowingPopup()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      queue.CloseAllPopups(true);
    }
  }

  // The first spot where a 12 by 4 strip of open land lies.
  std::optional<GridIndex> FreeStrip() const {
    const GridSize size = island->IsometricGrid().Size();
    for (std::int32_t v = 0; v + 4 <= size.v; ++v) {
      for (std::int32_t u = 0; u + 12 <= size.u; ++u) {
        const GridArea strip(GridIndex(u + 11, v + 3), GridSize(12, 4));
        if (island->CanPlaceGridObject(strip, SurfaceType::Grass, false, nullptr)) return GridIndex(u, v);
      }
    }
    return std::nullopt;
  }
  Building* Place(std::string_view key, GridIndex anchor) {
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    Game& game = *model->GetGame();
    std::unique_ptr<IIslandGridObject> tile = game.IslandGridTileFactory().DeserializeGridTile(
        saved, game.Properties().BuildingPropertiesList().GetBuildingProperties(key), anchor,
        BuildingObtainSource::ShopCash);
    auto* building = dynamic_cast<Building*>(tile.get());
    if (building == nullptr || !island->AddGridTile(std::move(tile))) return nullptr;
    return building;
  }
  WalkerView* ViewOf(const Walker& walker) const {
    RoadAgentView* agentView = agents->FindRoadAgentView(walker);
    return agentView != nullptr ? agentView->gameObject()->GetComponent<WalkerView>() : nullptr;
  }

  // The run's first scene registers these; this test opens the game scene at once.
  std::unique_ptr<RoadLayerSettingsAssetCollection> roadPictures = RoadLayerSettingsAssetCollection::Load();
  std::unique_ptr<RoadSettingsAssetCollection> roadSettings = RoadSettingsAssetCollection::Load();
  RoadAgentManagerView* agents = nullptr;
};

TEST_F(TownWalkersSceneTest, AHouseAndAShopSendTheirCitizensOutAndTheHousesWalkerCarriesTheUpgradeBalloon) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenTown();
  ASSERT_NE(island, nullptr);
  ASSERT_NE(view, nullptr);
  agents = testing::FindInScene<RoadAgentManagerView>(GameScenes::Game);
  ASSERT_NE(agents, nullptr);
  const std::optional<GridIndex> strip = FreeStrip();
  ASSERT_TRUE(strip.has_value());
  const auto [u0, v0] = std::pair{strip->u, strip->v};
  const RoadProperties& roadKind = model->GetGame()->Properties().BuildingPropertiesList().RoadProperties();
  for (std::int32_t u = u0; u < u0 + 12; ++u) ASSERT_NE(island->PlaceRoad(roadKind, {u, v0 + 3}), nullptr);
  // As the road builder does when a drawing is applied.
  island->FireRoadsChangedEvent();
  Building* house = Place("sprigCottage", {u0 + 3, v0 + 2});
  Building* shop = Place("kelpAndCrumbBakery", {u0 + 8, v0 + 2});
  ASSERT_NE(house, nullptr);
  ASSERT_NE(shop, nullptr);
  Frames(30);
  // Each claimed a citizen, who walks the sidewalks with a view of its own.
  std::vector<Walker*> claimed;
  for (const Building* building : {house, shop}) {
    ASSERT_EQ(building->WalkerReservations().size(), 1u) << building->BuildingProperties().BaseKey();
    Walker* walker = building->WalkerReservations().front()->Walker();
    ASSERT_NE(walker, nullptr) << building->BuildingProperties().BaseKey();
    EXPECT_EQ(walker->WalkerType(), WalkerType::Pedestrian);
    ASSERT_NE(ViewOf(*walker), nullptr);
    claimed.push_back(walker);
  }

  // The house can be upgraded: its walker gets the upgrade balloon.
  ASSERT_TRUE(house->CanStartUpgrade());
  WalkerBalloonDependencies dependencies;
  dependencies.GameState = &model->GetGame()->GameState();
  dependencies.PopupManager = &model->GetGame()->PopupManager();
  dependencies.Island = island;
  const auto kind = std::make_shared<const WalkerBalloonProperties>(true, WalkerBalloonType::Upgrade,
                                                                    WalkerBalloonType::Community, -1, 0, 0);
  WalkerBalloonFactory factory(StorageDictionary(), dependencies,
                               {WalkerBalloonGroupProperties(WalkerBalloonType::Community, 0)}, {kind});
  std::unique_ptr<WalkerBalloon> balloon = factory.TryCreateBalloon(kind, WalkerType::Pedestrian);
  ASSERT_NE(balloon, nullptr);
  Walker& carrier = *claimed.front();
  carrier.SetWalkerBalloon(*balloon);
  // A balloon outlives its time on the walker: should a check below stop the test before the tap,
  // the balloon expires before it is freed.
  struct ExpireBeforeFreeing {
    WalkerBalloon& balloon;
    ~ExpireBeforeFreeing() {
      if (!balloon.IsExpired()) balloon.Expire();
    }
  } expireBeforeFreeing{*balloon};
  Frames(2);
  WalkerView* carrierView = ViewOf(carrier);
  ASSERT_NE(carrierView, nullptr);
  WalkerBalloonView* balloonView = carrierView->BalloonView();
  ASSERT_NE(balloonView, nullptr);
  EXPECT_TRUE(balloon->IsShown());

  // Look at the balloon; a citizen walks only a pixel or two in the frames the picture and the tap take.
  const engine::Vector3 at = balloonView->transform()->position();
  view->CameraOperatorView()->SetCameraPosition({at.x, at.y});
  Frames(3);
  LandSceneFixture::Screenshot(frames, "ISLE_TOWN_WALKERS_SCREENSHOT", "-town");
  const engine::Vector3 top = balloonView->transform()->position() + engine::Vector3{0, 46, 0};
  const engine::Vector3 screen = view->CameraOperatorView()->CameraToOperate()->WorldToScreenPoint(top);
  const engine::Color32 bubble = renderer->ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  EXPECT_GT(bubble.r, 200) << int(bubble.r) << "," << int(bubble.g) << "," << int(bubble.b);
  EXPECT_GT(bubble.b, 200);

  TapWorld(balloonView->transform()->position() + engine::Vector3{0, 30, 0});
  Frames(20);
  EXPECT_TRUE(balloon->IsExpired());
  const GenericPopupRequest* shown = nullptr;
  for (const auto& request : popups->ShownPopupRequests()) {
    if (auto* generic = dynamic_cast<const GenericPopupRequest*>(request.get())) shown = generic;
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->AnalyticsScreenName(), "upgrade_walker_balloon");
  LandSceneFixture::Screenshot(frames, "ISLE_TOWN_WALKERS_SCREENSHOT", "-dialog");

  // OK: the camera goes to the house and its popup opens.
  auto* dialog = OpenPopup<GenericPopup>();
  ASSERT_NE(dialog, nullptr);
  GenericPopupButton* ok = dialog->Body()->gameObject()->GetComponentInChildren<GenericPopupButton>(true);
  ASSERT_NE(ok, nullptr);
  std::optional<GridPoint> scrolledTo;
  const engine::EventHandle scrolled =
      island->CameraOperator().ScrollToEvent.Add([&](GridPoint target, float) { scrolledTo = target; });
  TapUI(*ok->ShownButton());
  Frames(30);
  island->CameraOperator().ScrollToEvent.Remove(scrolled);
  ASSERT_TRUE(scrolledTo.has_value());
  EXPECT_NE(OpenPopup<BuildingPopup>(), nullptr);
}

// A sidewalk runs round its house on the house's own tiles: on the far half a citizen passes
// behind the house, on the near half in front of it, never over its roof.
TEST_F(TownWalkersSceneTest, ACitizenRoundAHouseIsDrawnBehindItOnTheFarHalf) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenTown();
  ASSERT_NE(island, nullptr);
  agents = testing::FindInScene<RoadAgentManagerView>(GameScenes::Game);
  ASSERT_NE(agents, nullptr);
  const std::optional<GridIndex> strip = FreeStrip();
  ASSERT_TRUE(strip.has_value());
  Building* house = Place("sprigCottage", {strip->u + 3, strip->v + 2});
  ASSERT_NE(house, nullptr);
  Frames(30);
  ASSERT_EQ(house->WalkerReservations().size(), 1u);
  Walker* walker = house->WalkerReservations().front()->Walker();
  ASSERT_NE(walker, nullptr);
  const GridArea area = house->Area();
  const std::int32_t houseOrder = IsometricGrid::GetSortingOrder(area);
  // The area's tiles lie from its index back by its size; its points span two more than the index's.
  const float middle =
      static_cast<float>(area.Index().u + area.Index().v + 2) - static_cast<float>(area.Size().u + area.Size().v) / 2.0f;
  int far = 0, near = 0;
  for (int frame = 0; frame < 1200 && (far < 20 || near < 20); ++frame) {
    Frames(1);
    RoadAgentView* agentView = agents->FindRoadAgentView(*walker);
    ASSERT_NE(agentView, nullptr);
    const RoadAgentPath* path = walker->Path();
    if (path == nullptr || !path->AroundArea().has_value() || !(*path->AroundArea() == area)) continue;
    const GridPoint at = walker->Position();
    const std::int32_t order = agentView->RendererGroup()->MainRenderer()->SpriteRenderer()->sortingOrder();
    if (at.U + at.V < middle) {
      ++far;
      EXPECT_LT(order, houseOrder) << "at " << at.U << "," << at.V;
    } else {
      ++near;
      EXPECT_GT(order, houseOrder) << "at " << at.U << "," << at.V;
    }
  }
  EXPECT_GT(far, 0) << "the citizen never walked the far half";
  EXPECT_GT(near, 0) << "the citizen never walked the near half";
}

}  // namespace
}  // namespace isle
