// The text styles' mesh effects on the meshes of a screen's labels: an outline (five times the
// glyph quads), and a gradient under an outline, over 200 labels of 3 quads each; and the dynamic
// font size of 100 labels that step from 36 down to fit their boxes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text_effects/lumo_text_effect.h"
#include "src/services/localization/localization.h"

namespace {

using namespace isle;

constexpr int kLabels = 200;
constexpr int kQuads = 3;

void FillLabel(engine::VertexHelper& vh) {
  vh.Clear();
  for (int q = 0; q < kQuads; ++q) {
    const float x = q * 40.0f;
    const engine::UIVertex quad[4] = {{{x, 0, 0}, {255, 255, 255, 255}, {0, 0}},
                                      {{x, 30, 0}, {255, 255, 255, 255}, {0, 1}},
                                      {{x + 38, 30, 0}, {255, 255, 255, 255}, {1, 1}},
                                      {{x + 38, 0, 0}, {255, 255, 255, 255}, {1, 0}}};
    vh.AddUIVertexQuad(quad);
  }
}

void BM_OutlineLabels(benchmark::State& state) {
  const LumoTextEffectOutline outline(engine::Color{0.2f, 0.6f, 0.2f, 1}, {1.5f, 1.5f});
  engine::VertexHelper vh;
  for (auto _ : state) {
    for (int i = 0; i < kLabels; ++i) {
      FillLabel(vh);
      outline.Apply(vh);
    }
    benchmark::DoNotOptimize(vh.currentVertCount());
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_OutlineLabels);

void BM_GradientAndOutlineLabels(benchmark::State& state) {
  const LumoTextEffectGradient gradient(engine::Color{1, 0.94f, 0.63f, 1}, engine::Color{1, 0.78f, 0.24f, 1}, 0);
  const LumoTextEffectOutline outline(engine::Color{0.54f, 0.35f, 0.21f, 1}, {1.5f, 1.5f});
  engine::VertexHelper vh;
  for (auto _ : state) {
    for (int i = 0; i < kLabels; ++i) {
      FillLabel(vh);
      gradient.Apply(vh);
      outline.Apply(vh);
    }
    benchmark::DoNotOptimize(vh.currentVertCount());
  }
  state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_GradientAndOutlineLabels);

void BM_DynamicFontSizeLabels(benchmark::State& state) {
  engine::Loop loop;
  engine::GameObject* root = engine::GameObject::Create("Canvas");
  root->AddComponent<engine::Canvas>();
  std::vector<LumoText*> texts;
  for (int i = 0; i < 100; ++i) {
    engine::RectTransform* rect = engine::RectTransform::Create("Label", root->GetComponent<engine::RectTransform>());
    rect->SetSizeDelta({120.0f + i, 40});
    auto* text = rect->gameObject()->AddComponent<LumoText>();
    text->ApplyFontSize(FontSize::Size36);
    text->SetMinFontSize(FontSize::Size20);
    text->SetDynamicFontSize(true);
    texts.push_back(text);
  }
  int round = 0;
  for (auto _ : state) {
    // A new text for every label, so each one is measured and laid out again.
    ++round;
    for (LumoText* text : texts) text->SetLocalizedString(Localization::Literal("Wishing Fountain " + std::to_string(round)));
    engine::Canvas::ForceUpdateCanvases();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DynamicFontSizeLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
