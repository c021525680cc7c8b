// Drawing one frame of 5,000 sprites offscreen: an island's worth of tiles and buildings on three
// sorting layers, most of them on screen.
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/render/orthographic_view.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace {

constexpr int kSprites = 5000;

struct Scene {
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  engine::Sprite tile;
  engine::Sprite house;
  engine::OrthographicView view;
  std::vector<engine::SpriteDraw> draws;

  Scene() {
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings"});
    tile = engine::Sprite::Create(renderer->LoadTexture(ISLE_DATA_DIR "/pictures/tile_grass.png"), {0.5f, 0}, 1);
    house = engine::Sprite::Create(renderer->LoadTexture(ISLE_DATA_DIR "/pictures/house.png"), {0.5f, 0}, 1);
    view.orthographicSize = 1200;
    const int ground = engine::SortingLayer::GetLayerValueFromName("Ground");
    const int buildings = engine::SortingLayer::GetLayerValueFromName("Buildings");
    // A 50x50 diamond of tiles plus houses on every other tile.
    for (int i = 0; i < kSprites; ++i) {
      const int cell = i % 2500;
      const int u = cell % 50, v = cell / 50;
      engine::SpriteDraw draw;
      draw.world = engine::Affine2D::Translation({(u - v) * 50.0f, (u + v) * -25.0f + 1200});
      draw.key = {i < 2500 ? ground : buildings, (u + v) * 10};
      draw.flipX = (i % 7) == 0;
      draws.push_back(draw);
    }
  }
};

void BM_DrawSpritesOffscreen(benchmark::State& state) {
  Scene scene;
  engine::DrawList list;
  for (auto _ : state) {
    list.Clear();
    for (int i = 0; i < kSprites; ++i) list.AddSprite(i < 2500 ? scene.tile : scene.house, scene.draws[i]);
    scene.renderer->BeginFrame();
    scene.renderer->Render(list, scene.view, engine::Color{0.2f, 0.4f, 0.7f, 1});
    scene.renderer->Present();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_DrawSpritesOffscreen)->Unit(benchmark::kMillisecond);

// Only collecting and sorting the draw list, the part that does not depend on the backend.
void BM_BuildDrawList(benchmark::State& state) {
  Scene scene;
  engine::DrawList list;
  for (auto _ : state) {
    list.Clear();
    for (int i = 0; i < kSprites; ++i) list.AddSprite(i < 2500 ? scene.tile : scene.house, scene.draws[i]);
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
