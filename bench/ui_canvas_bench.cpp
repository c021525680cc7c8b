// A shop-like screen of about 2,000 interface elements: 25 rows (horizontal groups) of 8 cards,
// each card a sliced background with a vertical group holding an icon, a title, an amount and a
// row of five pips. Measures rebuilding its layout, batching it into draw calls, a whole frame
// offscreen, and a window turned from landscape to portrait (layout and text again).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_render_pass.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

// The element count follows from these two numbers: 1 list + 25 rows + 25 x 8 cards of 10 elements
// each = 2,026. The camera and the canvas object are left out of it.
constexpr int kRows = 25;
constexpr int kCards = 8;

struct Screen {
  // The frame renderer is built on the loop and the renderer, so both must be declared before it:
  // members are made in this order and destroyed in the reverse one.
  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  std::unique_ptr<engine::FrameRenderer> frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
  // Plain pointers into the scene, set by the constructor; this struct never deletes what they
  // point to.
  engine::Canvas* canvas = nullptr;
  engine::RectTransform* list = nullptr;
  int elements = 0;

  Screen() {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    canvas->gameObject()->AddComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(1);
    std::vector<engine::Color32> pixels(30 * 30, {255, 255, 255, 255});
    // i is row * 30 + column, so i % 30 gives the column and i / 30 the row. Columns 0 to 2 and 27
    // to 29 turn dark, and the same rows, which leaves a white middle of 24 x 24.
    for (int i = 0; i < 30 * 30; ++i) {
      if (i % 30 < 3 || i % 30 > 26 || i / 30 < 3 || i / 30 > 26) pixels[static_cast<size_t>(i)] = {40, 60, 90, 255};
    }
    const auto texture = renderer->CreateTexture(30, 30, pixels, "card");
    // Borders of 8 pixels contain the whole 3 pixel frame, so a card stretched as a sliced image
    // keeps an even edge. The pip is cut from the same texture, without borders.
    const engine::Sprite card = engine::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    const engine::Sprite pip = engine::Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100);

    // Scroll content: as wide as the screen, as tall as its rows want; most rows are below the screen.
    list = engine::RectTransform::Create("List", canvas->rectTransform());
    // Both anchors lie on the parent's top edge and the pivot on the list's own, so the list grows
    // downwards. Its width is the parent's less 20; the height of 0 is only a start, which the
    // size fitter below replaces.
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({-20, 0});
    auto* column = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(2);
    column->SetChildForceExpandHeight(false);
    list->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    ++elements;
    for (int r = 0; r < kRows; ++r) {
      engine::RectTransform* row = engine::RectTransform::Create("Row", list);
      auto* rowGroup = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
      rowGroup->SetSpacing(4);
      ++elements;
      for (int c = 0; c < kCards; ++c) {
        engine::RectTransform* cardRect = engine::RectTransform::Create("Card", row);
        auto* background = cardRect->gameObject()->AddComponent<engine::Image>();
        background->SetSprite(card);
        background->SetType(engine::Image::Type::Sliced);
        auto* cardGroup = cardRect->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        cardGroup->SetPadding({4, 4, 2, 2});
        cardGroup->SetChildForceExpandHeight(false);
        auto* icon = engine::RectTransform::Create("Icon", cardRect)->gameObject()->AddComponent<engine::Image>();
        icon->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(24);
        icon->SetSprite(pip);
        icon->SetColor({0.9f, 0.7f, 0.2f, 1});
        icon->SetPreserveAspect(true);
        auto* title = engine::RectTransform::Create("Title", cardRect)->gameObject()->AddComponent<engine::Text>();
        title->SetText("Harbour " + std::to_string(r * kCards + c));
        title->SetFontSize(14);
        auto* amount = engine::RectTransform::Create("Amount", cardRect)->gameObject()->AddComponent<engine::Text>();
        // Amounts run from 1 * 3 * 125 = 375 on the first card to 25 * 10 * 125 = 31,250 on the
        // last, so the labels differ in length.
        amount->SetText("<b>" + std::to_string((r + 1) * (c + 3) * 125) + "</b> coins");
        amount->SetFontSize(12);
        engine::RectTransform* pips = engine::RectTransform::Create("Pips", cardRect);
        pips->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(1);
        pips->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(6);
        for (int p = 0; p < 5; ++p) {
          auto* dot = engine::RectTransform::Create("Pip", pips)->gameObject()->AddComponent<engine::Image>();
          dot->SetSprite(pip);
          // The first (r + c) % 5 + 1 pips are green and the rest grey: row 1, card 2 gives 3, so
          // pips 0 to 3 light up. At least one pip is lit on every card.
          dot->SetColor(p <= (r + c) % 5 ? engine::Color{0.3f, 0.8f, 0.3f, 1} : engine::Color{0.3f, 0.3f, 0.3f, 1});
        }
        // The card itself, its icon, title and amount, the row of pips and the five pips in it.
        elements += 10;
      }
    }
    loop.Step(1.0 / 60);  // lays out and makes every text's picture once
  }
};

// Built on the first call and kept until the process ends. Each benchmark calls it before its
// timed loop, so the building is not measured, and whatever a benchmark changes on the screen is
// still there for the next one.
Screen& Shared() {
  static Screen screen;
  return screen;
}

void BM_UILayoutRebuild(benchmark::State& state) {
  Screen& screen = Shared();
  for (auto _ : state) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(screen.list);
  state.counters["elements"] = screen.elements;
}
BENCHMARK(BM_UILayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_UICanvasBatching(benchmark::State& state) {
  Screen& screen = Shared();
  engine::CanvasRenderPass pass;
  engine::DrawList list;
  for (auto _ : state) {
    // Emptied on each pass, so the size read after the loop is the draw calls of one build and not
    // the sum of them all.
    list.Clear();
    pass.Prepare(*screen.renderer);
    pass.BuildCanvas(*screen.canvas, *screen.renderer, list, {});
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["elements"] = screen.elements;
  state.counters["draw_calls"] = static_cast<double>(list.size());
}
BENCHMARK(BM_UICanvasBatching)->Unit(benchmark::kMicrosecond);

void BM_UIFrameOffscreen(benchmark::State& state) {
  Screen& screen = Shared();
  // Draws directly, without stepping the loop.
  for (auto _ : state) screen.frames->DrawFrame();
  state.counters["draw_calls"] = screen.frames->canvases().lastBatchCount();
}
BENCHMARK(BM_UIFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_UIResizeRelayout(benchmark::State& state) {
  // Called only to make sure the screen exists, as this benchmark may be the first or the only one
  // to run.
  Shared();
  bool portrait = false;
  for (auto _ : state) {
    // One iteration is one turn: the first goes to 720 x 1280, the second back to 1280 x 720.
    portrait = !portrait;
    engine::Screen::Set(portrait ? 720 : 1280, portrait ? 1280 : 720, 96);
    engine::Canvas::ForceUpdateCanvases();
  }
  // An odd number of iterations ends in portrait, so landscape is put back and laid out for the
  // benchmarks that share this screen.
  engine::Screen::Set(1280, 720, 96);
  engine::Canvas::ForceUpdateCanvases();
}
BENCHMARK(BM_UIResizeRelayout)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
