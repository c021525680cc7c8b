// One frame of the town's heads-up display drawn offscreen over 300 world icons above buildings
// (lock, level and missing-road balloons and construction progress bars, each building with its own
// overlay canvas), the most a large town shows at once.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/gui/hud/hud_builder.h"
#include "src/gui/overlays/overlay_manager.h"
#include "src/gui/testing/kit_styles.h"

namespace {

using isle::GridTileIconType;

// Building the scene happens before the timed loop and is not measured, but it runs again each
// time the library calls this function to settle on an iteration count.
void BM_HUDFrameWith300WorldIcons(benchmark::State& state) {
  engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
  // The style tables the first scene registers in a run.
  isle::testing::KitStyles styles;
  const std::unique_ptr<isle::CurrencyViewSettings> currencyViews = isle::CurrencyViewSettings::Load();
  currencyViews->Initialize();
  engine::Loop loop;
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  // Built from loop and renderer, which are declared first and therefore outlive it.
  engine::FrameRenderer frames(loop, *renderer);
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  // The camera sits at the centre of the 1280 by 720 target, and the size set next is half the
  // target's height.
  camera->transform()->SetPosition({640, 360, -10});
  camera->SetOrthographicSize(360);
  engine::GameObject* root = engine::GameObject::Create("HUD");
  isle::BuildHUD(*root);
  auto* overlays = engine::GameObject::Create("World Overlays")->AddComponent<isle::OverlayManager>();
  overlays->SetCamera(camera);
  constexpr GridTileIconType kinds[] = {GridTileIconType::LockBalloon, GridTileIconType::BuildingLevelBalloon,
                                        GridTileIconType::MissingRoadBalloon, GridTileIconType::ProfitBalloon};
  int icons = 0;
  for (int i = 0; i < 300; ++i) {
    engine::GameObject* building = engine::GameObject::Create("Building");
    // Lays the buildings out in 20 columns and 15 rows. The last one, i = 299, lands at x = 32 +
    // 19 * 64 = 1248 and y = 14 * 44 = 616, so the positions stay within 1280 by 720.
    building->transform()->SetPosition({32.0f + static_cast<float>(i % 20) * 64, static_cast<float>(i / 20) * 44, 0});
    auto* collider = building->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({60, 30});
    auto* link = building->AddComponent<isle::OverlayLinkCollider>();
    // The parts are wired in dependency order: the collider into the link, the link into the
    // manager, then Initialize with the overlays, and only after that an icon.
    link->SetCollider(collider);
    auto* manager = building->AddComponent<isle::GridTileIconManager>();
    manager->SetOverlayLink(link);
    manager->Initialize(*overlays);
    // Every fifth building gets a progress bar, 60 in all. The skipped indices 4, 9, 14 and 19 of
    // each 20 fall on a different kind each, so the four balloon kinds also come to 60 apiece.
    if (i % 5 == 4) {
      manager->SetIcon<isle::ProgressOverlay>(GridTileIconType::ProgressOverlay, false);
    } else {
      manager->SetIcon<isle::GridTileIcon>(kinds[i % 4], true);
    }
    ++icons;
  }
  // Past the icons' show animations.
  for (int i = 0; i < 30; ++i) loop.Step(1.0 / 60);
  for (auto _ : state) loop.Step(1.0 / 60);
  state.counters["icons"] = icons;
}
BENCHMARK(BM_HUDFrameWith300WorldIcons)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
