// One frame of the town's heads-up display drawn offscreen, with 300 icons in flight over it (the
// most a burst of earnings puts on screen at once, ten series of thirty).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_animation_spawner.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/gui/hud/hud_builder.h"
#include "src/gui/hud/hud_view.h"

namespace {

void BM_HUDFrameWith300FlyingIcons(benchmark::State& state) {
  engine::Loop loop;
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  engine::FrameRenderer frames(loop, *renderer);
  engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  engine::GameObject* root = engine::GameObject::Create("HUD");
  const isle::HUDObjects hud = isle::BuildHUD(*root);
  loop.Step(1.0 / 60);
  auto* target = engine::GameObject::Create("Target", hud.spawner->transform())->AddComponent<isle::CurrencyAnimationTarget>();
  for (int i = 0; i < 300; ++i) {
    engine::RectTransform* rect = engine::RectTransform::Create("Flying Currency", hud.spawner->transform());
    rect->SetSizeDelta({56, 56});
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    auto* icon = rect->gameObject()->AddComponent<isle::FlyingCurrency>();
    icon->SetImages(image, nullptr);
    // Long flights, so that every icon is still on its way in every measured frame.
    icon->SetFlightSeconds(1e6f);
    icon->PlayAnimation(std::make_shared<isle::FlyingCurrencyData>(isle::Currency::GoldCurrency(1), engine::Decimal::One,
                                                                   0.0f, nullptr),
                        {static_cast<float>(i % 30) * 40.0f, static_cast<float>(i / 30) * 60.0f, 0}, {target});
  }
  loop.Step(1.0 / 60);
  for (auto _ : state) loop.Step(1.0 / 60);
  state.counters["icons"] = 300;
}
BENCHMARK(BM_HUDFrameWith300FlyingIcons)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
