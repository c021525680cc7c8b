// A small town grown in a new game's scene as a player grows it: more land bought with cash, roads,
// sixteen buildings of every kind bought and built on game time, drawn offscreen at 1280x720 with
// the heads-up display. ISLE_TOWN_SCREENSHOT names a file for the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_library.h"
#include "src/buildings/building/building.h"
#include "src/buildings/views/building_view.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/roads/road_base.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/small_town.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/testing/kit_styles.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

class TownScreenshotTest : public ::testing::Test {
 public:
  TownScreenshotTest() {
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    GameScenes::Register();
    currencyLooks->Initialize();
    frameStyles->Initialize();
    gradients->Initialize();
  }
  ~TownScreenshotTest() override {
    if (model != nullptr) model->Release();
    engine::SpriteLibrary::SetRenderer(nullptr);
    engine::SortingLayer::SetLayers({"Default"});
  }

  void Play(int frames, double seconds = 1.0 / 30) {
    for (int i = 0; i < frames; ++i) clock.Play(seconds);
  }

  // Pictures load for the renderer from the start; frames are drawn only once the town stands, so
  // that the hours of game time before cost no rasterising.
  void OpenNewGame() {
    ASSERT_NE(renderer, nullptr);
    engine::SpriteLibrary::SetRenderer(renderer.get());
    // The same chests and accessories on every run.
    engine::Random::InitState(23);
    // What the start scene sets up for every later scene: the styles, pictures and sounds.
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
    model = testing::LoadNewGameScene(clock);
    // Past the first visit's introduction.
    Play(150);
  }

  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyLooks = CurrencyViewSettings::Load();
  std::unique_ptr<FrameStyleSettingsAssetCollection> frameStyles = FrameStyleSettingsAssetCollection::Load();
  std::unique_ptr<FrameGradientAssetCollection> gradients = FrameGradientAssetCollection::Load();
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  std::shared_ptr<Model> model;
};

// The open land around the town as text, for a failure's message: roads, buildings, water, ground.
std::string Map(Island& island) {
  std::string map;
  for (std::int32_t v = 14; v < 42; ++v) {
    for (std::int32_t u = 28; u < 52; ++u) {
      const GridIndex index(u, v);
      const IGridObject* object = island.IsometricGrid().GetGridObject(index);
      const char c = !island.IsAreaUnlocked(GridArea(index, {1, 1})) ? '.'
                     : object != nullptr && dynamic_cast<const RoadBase*>(object) ? '='
                     : object != nullptr ? '#'
                     : island.IsometricGrid().GetSurfaceType(index) == SurfaceType::Water ? '~'
                                                                                              : 'o';
      map += c;
    }
    map += '\n';
  }
  return map;
}

TEST_F(TownScreenshotTest, ATownOfEveryKindBoughtAndBuiltOnGameTime) {
  OpenNewGame();
  ASSERT_NE(model, nullptr);
  Game& game = *model->GetGame();
  auto* island = dynamic_cast<Island*>(game.IslandsManager().CurrentIsland());
  ASSERT_NE(island, nullptr);
  Balance& wallet = game.Balance();

  // More land: the blocks on sale beside the open ones, paid in cash as the buy dialog pays.
  int bought = 0;
  for (int round = 0; round < 2; ++round) {
    for (IReadOnlyExpansionBlock* readOnly : island->ExpansionManager().ReadOnlyExpansionBlocks()) {
      auto* block = dynamic_cast<ExpansionBlockBase*>(readOnly);
      if (block == nullptr || !block->CanPurchase()) continue;
      const ExpansionIndex index = block->ExpansionIndex();
      if (index.U < 4 || index.U > 5 || index.V < 2 || index.V > 4) continue;
      const Currency price = block->CashPrice();
      wallet.EarnCurrencies(price, CurrenciesEarnedReason::Unknown);
      const std::int64_t cash = wallet.GetValue(CurrencyType::Cash);
      block->TryPurchase(price);
      ASSERT_TRUE(block->Unlocked()) << block->ToString();
      EXPECT_EQ(wallet.GetValue(CurrencyType::Cash), cash - price.Value());
      ++bought;
    }
  }
  EXPECT_EQ(bought, 4);
  Play(30);

  // Roads: a high street along the first block row's far edge and a lane crossing it.
  const RoadProperties& roadKind = game.Properties().BuildingPropertiesList().RoadProperties();
  const GridIndex crossing(39, 31);
  int roads = 0;
  for (std::int32_t u = 32; u <= 47; ++u) roads += island->PlaceRoad(roadKind, {u, crossing.v}) != nullptr ? 1 : 0;
  for (std::int32_t v = 25; v <= 39; ++v) {
    if (v != crossing.v) roads += island->PlaceRoad(roadKind, {crossing.u, v}) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(roads, 16 + 14);
  Play(10);

  // Sixteen buildings of every kind, bought as the shop buys them: timed where the wait is short,
  // at once for gold where it is long; each is opened when its construction is done.
  const BuildingPropertiesList& catalogue = game.Properties().BuildingPropertiesList();
  const char* const keys[] = {"whaleboneClocktower", "kelpAndCrumbBakery", "sprigCottage",     "pebblestoneGrocer",
                              "gullwingFlats",       "seaglassLibrary",    "tidewaterRow",     "copperkettleCafe",
                              "sprigCottage",        "beaconFireStation",  "saltmarshTerrace", "wishingFountain",
                              "sunflowerBed",        "mossyBench",         "lanternPost",      "sunflowerBed"};
  std::vector<Building*> town;
  for (const char* key : keys) {
    const BuildingProperties* kind = nullptr;
    for (const BuildingProperties* candidate : catalogue.GetAllBuildingProperties()) {
      if (candidate->BaseKey() == key) kind = candidate;
    }
    ASSERT_NE(kind, nullptr) << key;
    const std::optional<GridArea> spot = testing::FindSpot(*island, *kind, crossing);
    ASSERT_TRUE(spot.has_value()) << key << "\n" << Map(*island);
    const bool instant = kind->ConstructionDurationSeconds() > 900;
    const Currency price = instant ? Currency::GoldCurrency(kind->ConstructionInstantGoldCost())
                                   : game.BuildingsManager().GetConstructionCost(*kind);
    wallet.EarnCurrencies(price, CurrenciesEarnedReason::Unknown);
    Building* building = nullptr;
    island->BuyBuilding(*kind, *spot,
                        {.Cost = price, .Instant = instant, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                        [&](IIslandBuilding* b) { building = dynamic_cast<Building*>(b); });
    ASSERT_NE(building, nullptr) << key;
    // Game time passes in steps of a second until the yard is done.
    for (int second = 0; second < kind->ConstructionDurationSeconds() + 10 &&
                         building->State() != BuildingState::WaitingForConstructionFinish;
         ++second) {
      clock.Play(1.0);
    }
    ASSERT_EQ(building->State(), BuildingState::WaitingForConstructionFinish) << key;
    building->OnPressed();
    EXPECT_EQ(building->State(), BuildingState::Normal) << key;
    if (kind->CheckForRoad()) {
      EXPECT_TRUE(building->HasRoad()) << key;
    }
    town.push_back(building);
  }

  // The level-ups the openings earned are shown once their experience has flown to the bar, with the
  // offers the levels open; the player reads each, collects and puts the offers away.
  PopupManager& popups = game.PopupManager();
  for (int frame = 0; frame < 30 * 30; ++frame) {
    Play(1);
    const auto current = popups.TopPopupRequest();
    if (current && frame % 15 == 0) {
      if (dynamic_cast<LevelUpPopupRequest*>(current.get()) != nullptr) {
        game.XPLevel().SetLastRewardedLevel(game.XPLevel().Level());
      }
      popups.ClosePopup(current, true);
    }
    if (frame > 90 && !popups.IsShowingPopup()) break;
  }
  EXPECT_FALSE(popups.IsShowingPopup());

  // The town as a player looks at it: the view settles, the people come out, the display is up.
  engine::FrameRenderer frames(clock.loop, *renderer);
  BaseIslandView* view = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
  ASSERT_NE(view, nullptr);
  // The whole town in view: over the middle of the built land, a little farther out than a new game.
  IslandCameraOperatorView& camera = *view->CameraOperatorView();
  const engine::Vector3 middle = view->IsometricGridView()->GridPointToWorldPosition(GridPoint(39.0f, 29.5f));
  camera.SetZoom(camera.Zoom() * 1.05f);
  camera.SetCameraPosition({middle.x, middle.y});
  Play(90);
  // Between the landmark's pulses, which draw the buildings about it tinted.
  auto pulsing = [&] {
    for (Building* b : town) {
      auto* buildingView = dynamic_cast<BuildingView*>(view->IsometricGridView()->GetGridObjectView(b));
      if (buildingView == nullptr || buildingView->IsPulsing()) return true;
    }
    return false;
  };
  for (int i = 0; i < 30 * 10 && pulsing(); ++i) Play(1);
  ASSERT_FALSE(pulsing());
  if (const char* path = std::getenv("ISLE_TOWN_SCREENSHOT")) {
    frames.RequestScreenshot(path);
    Play(1);
  }
}

}  // namespace
}  // namespace isle
