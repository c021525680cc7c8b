// The icons above the buildings of a new game's town, in the running game scene with its display:
// a lock, the progress of a construction, the opening banner of a finished one that a tap cuts, a
// missing road, level balloons on request, and all of them hidden with the island's overlays.
// ISLE_ICONS_SCREENSHOT names a file for the 1280x720 frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/buildings/upspeedable_process/timing_process.h"
#include "src/buildings/views/building_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/grid_tile_icons/building_view_icons.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/gui/hud/pling.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/input/input_disable_request.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/overlays/overlay_manager.h"
#include "src/gui/testing/kit_styles.h"
#include "src/core/testing/new_game_scene.h"

namespace isle {
namespace {

using Status = VisibilityStateMachine::VisibilityStatus;
using Type = GridTileIconType;

class BuildingIconsSceneTest : public ::testing::Test {
 public:
  BuildingIconsSceneTest() {
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
    GameScenes::Register();
    currencyViews->Initialize();
  }
  ~BuildingIconsSceneTest() override {
    BuildingViewIcons::ToggleLevelIcons(false);
    if (model) model->Release();
    engine::SortingLayer::SetLayers({"Default"});
  }

  void OpenNewGame() {
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    // A town past its first session: the advisor would hold the display and the input.
    isle::testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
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
    for (int i = 0; i < 150; ++i) clock.Play(1.0 / 30);
    view = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
  }

  // A building of the kind on the first free spot from the cursor on, in the state given; a timed
  // state runs a process of the seconds given, of which elapsed have passed.
  Building* Place(const BuildingProperties& kind, BuildingState state, double seconds = 0, double elapsed = 0) {
    const GridSize gridSize = island->IsometricGrid().Size();
    for (std::int32_t v = cursor.v; v < gridSize.v; ++v) {
      for (std::int32_t u = v == cursor.v ? cursor.u : 0; u < gridSize.u; ++u) {
        const GridIndex anchor(u + kind.Size().u - 1, v + kind.Size().v - 1);
        const GridArea room(anchor.WithOffset(1, 1), {kind.Size().u + 2, kind.Size().v + 2});
        if (!island->CanPlaceBuilding(kind, room, kind.SurfaceType(), nullptr)) continue;
        StorageDictionary saved;
        saved.SetEnum(Building::StateKey, state);
        if (seconds > 0) {
          StorageDictionary process;
          const double now = model->GetGame()->Timing().GameTime();
          process.Set<double>(TimingProcess::StartTimeKey, now - elapsed);
          process.Set<double>(TimingProcess::EndTimeKey, now - elapsed + seconds);
          process.SetEnum(TimingProcess::DeltaTimeTypeKey, DeltaTimeType::Game);
          saved.Set(Building::ConstructionUpspeedableProcessKey, process);
        }
        std::unique_ptr<IIslandGridObject> tile = model->GetGame()->IslandGridTileFactory().DeserializeGridTile(
            saved, &kind, anchor, BuildingObtainSource::ShopCash);
        auto* building = dynamic_cast<Building*>(tile.get());
        if (building == nullptr || !island->AddGridTile(std::move(tile))) return nullptr;
        cursor = GridIndex(u + kind.Size().u + 2, v);
        return building;
      }
    }
    return nullptr;
  }

  GridTileIconManager* Icons(Building* building) const {
    GridObjectView* buildingView = view->IsometricGridView()->GetGridObjectView(building);
    if (buildingView == nullptr) return nullptr;
    auto* icons = buildingView->GetComponent<BuildingViewIcons>();
    return icons != nullptr ? icons->IconManager() : nullptr;
  }
  static bool Shows(GridTileIconManager* icons, Type type) {
    const GridTileIcon* icon = icons != nullptr ? icons->GetIcon(type) : nullptr;
    return icon != nullptr && icon->VisibilityState() == Status::Showing;
  }
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) clock.Play(1.0 / 30);
  }

  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  std::shared_ptr<Model> model;
  BaseIslandView* view = nullptr;
  Island* island = nullptr;
  GridIndex cursor{0, 0};
};

TEST_F(BuildingIconsSceneTest, EachBuildingShowsTheIconOfItsStateAndTheIslandsOverlaysHideThemAll) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(island, nullptr);
  ASSERT_NE(view->OverlayManager(), nullptr);

  std::vector<const BuildingProperties*> kinds;
  for (const BuildingProperties* kind : model->GetGame()->Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
    if (kind->Size().u <= 2 && kind->Size().v <= 2 && kind->SurfaceType() != SurfaceType::Water) kinds.push_back(kind);
  }
  ASSERT_GE(kinds.size(), 3u);
  Building* locked = nullptr;
  Building* constructing = nullptr;
  Building* finished = nullptr;
  Building* roadless = nullptr;
  {
    auto batch = island->BatchBuild();
    locked = Place(*kinds[0], BuildingState::Locked);
    constructing = Place(*kinds[1], BuildingState::Constructing, 120, 40);
    finished = Place(*kinds[2], BuildingState::Constructing, 10, 9);
    roadless = Place(*kinds[0], BuildingState::Normal);
  }
  ASSERT_NE(locked, nullptr);
  ASSERT_NE(constructing, nullptr);
  ASSERT_NE(finished, nullptr);
  ASSERT_NE(roadless, nullptr);
  Play(60);  // the short construction ends and waits for its opening

  ASSERT_EQ(finished->State(), BuildingState::WaitingForConstructionFinish);
  const Type lockType = locked->IsExpansionLocked() ? Type::ExpansionBalloon : Type::LockBalloon;
  EXPECT_TRUE(Shows(Icons(locked), lockType));
  EXPECT_TRUE(Shows(Icons(constructing), Type::ProgressOverlay));
  auto* progress = dynamic_cast<ProgressOverlay*>(Icons(constructing)->GetIcon(Type::ProgressOverlay));
  ASSERT_NE(progress, nullptr);
  EXPECT_NEAR(progress->Process()->CompletionPercentage(), 42.0 / 120, 0.02);
  // The bar's sliced track keeps its corners at their drawn size instead of swelling over the bar.
  for (const engine::Image* image : progress->GetComponentsInChildren<engine::Image>()) {
    if (image->type() != engine::Image::Type::Sliced || !image->sprite().hasBorder()) continue;
    const engine::Vector4 border = image->sprite().border();
    const engine::Rect rect = image->rectTransform()->rect();
    EXPECT_LE((border.x + border.z) / image->pixelsPerUnit(), rect.width + 0.5f) << image->name();
    EXPECT_LE((border.y + border.w) / image->pixelsPerUnit(), rect.height + 0.5f) << image->name();
  }
  EXPECT_FALSE(Icons(finished)->HasIcon(Type::ProgressOverlay));
  EXPECT_TRUE(Shows(Icons(finished), Type::OpeningBannerOverlay));
  EXPECT_EQ(Shows(Icons(roadless), Type::MissingRoadBalloon), !roadless->HasRoad());

  // Level balloons on request take the place of the missing-road balloon above standing buildings.
  if (roadless->BuildingProperties().MaximumLevel() > 0) {
    BuildingViewIcons::ToggleLevelIcons(true);
    Play(10);
    EXPECT_TRUE(Shows(Icons(roadless), Type::BuildingLevelBalloon));
    EXPECT_FALSE(Shows(Icons(roadless), Type::MissingRoadBalloon));
    EXPECT_FALSE(Icons(locked)->HasIcon(Type::BuildingLevelBalloon));
  }

  if (const char* path = std::getenv("ISLE_ICONS_SCREENSHOT")) {
    // The middle of the four buildings, a little lower so that their icons clear the top bars.
    engine::Vector3 middle;
    for (Building* b : {locked, constructing, finished, roadless}) {
      middle = middle + view->IsometricGridView()->GetGridObjectView(b)->transform()->position() * 0.25f;
    }
    view->CameraOperatorView()->SetCameraPosition({middle.x, middle.y + 90});
    Play(32);
    roadless->RewardEarnedEvent.Fire(Currency::CashCurrency(40), engine::Decimal::One);
    Play(8);
    frames.RequestScreenshot(path);
    Play(1);
  }

  // Earnings rise over the building as plings.
  engine::Transform* overlays = view->OverlayManager()->transform();
  auto plings = [overlays] {
    int count = 0;
    for (int i = 0; i < overlays->childCount(); ++i) count += overlays->GetChild(i)->gameObject()->GetComponent<Pling>() != nullptr;
    return count;
  };
  Play(60);
  ASSERT_EQ(plings(), 0);
  roadless->RewardEarnedEvent.Fire(Currency::CashCurrency(12), engine::Decimal::One);
  EXPECT_EQ(plings(), 1);

  // A request that hides the island's overlays hides every icon and every pling, and starts none;
  // lifting it brings the icons back.
  const auto& inputs = testing::FindInScene<GameBootstrapper>(GameScenes::Game)->GetInputDisableRequestHandler();
  const InputDisableRequest hide(InputDisableRequestSource::Dialog, InputHandlerFlags::IslandOverlayVisibility);
  inputs->RequestDisableInput(hide);
  Play(10);
  EXPECT_FALSE(view->OverlayManager()->IsVisible());
  EXPECT_FALSE(Shows(Icons(locked), lockType));
  EXPECT_FALSE(Shows(Icons(constructing), Type::ProgressOverlay));
  EXPECT_EQ(plings(), 0);
  roadless->RewardEarnedEvent.Fire(Currency::CashCurrency(12), engine::Decimal::One);
  Play(1);
  EXPECT_EQ(plings(), 0);
  inputs->RequestEnableInput(hide);
  Play(10);
  EXPECT_TRUE(Shows(Icons(locked), lockType));

  // Tapping the banner opens the building: the banner is cut, then gone.
  auto* banner = dynamic_cast<OpeningBannerOverlay*>(Icons(finished)->GetIcon(Type::OpeningBannerOverlay));
  ASSERT_NE(banner, nullptr);
  banner->OnClicked();
  EXPECT_EQ(finished->State(), BuildingState::Normal);
  EXPECT_FALSE(Icons(finished)->HasIcon(Type::OpeningBannerOverlay));
  const engine::ObjectRef<OpeningBannerOverlay> cut(banner);
  Play(2);
  EXPECT_NE(cut.get(), nullptr);  // the grand opening plays first
  Play(60);
  EXPECT_EQ(cut.get(), nullptr);
}

}  // namespace
}  // namespace isle
