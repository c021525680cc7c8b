// Finding what 1,000 taps hit on a shop-like screen of about 2,000 interface elements: a masked
// panel holding a list of 25 rows of 8 card buttons (each a background with an icon, a title, an
// amount and five pips, all catching ray casts), under a second canvas with a header bar.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

// These set the element count: 25 x 8 cards of 10 elements make 2,000, then 25 rows, 3 for the
// shop's outer parts and 11 for the header bar and its slots, 2,039 in all.
constexpr int kRows = 25;
constexpr int kCards = 8;
constexpr int kTaps = 1000;

// Anchors on the parent's opposite corners with a size delta of zero give a rectangle exactly as
// large as the parent, and one that follows it. A caller may then set a negative size delta to
// shrink it, as the panel does.
engine::RectTransform* Stretched(const char* name, engine::RectTransform* parent) {
  engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

struct Screen {
  // The loop and the renderer come before the frame renderer that is built on them; members are
  // destroyed in reverse order, so it also goes first.
  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  std::unique_ptr<engine::FrameRenderer> frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
  // Points to a component of the scene, set by the constructor and not deleted here; the benchmark
  // sends its ray casts through it.
  engine::EventSystem* eventSystem = nullptr;
  int elements = 0;

  Screen() {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::GameObject* system = engine::GameObject::Create("EventSystem");
    eventSystem = system->AddComponent<engine::EventSystem>();
    system->AddComponent<engine::PointerInputModule>();
    const auto texture = renderer->CreateTexture(8, 8, std::vector<engine::Color32>(64, {255, 255, 255, 255}), "box");
    // Borders of 2 pixels on an 8 x 8 texture leave a middle of 4 x 4 to stretch.
    const engine::Sprite box = engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {2, 2, 2, 2});

    engine::Canvas* shop = engine::GameObject::Create("Shop")->AddComponent<engine::Canvas>();
    shop->gameObject()->AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform* panel = Stretched("Panel", shop->rectTransform());
    // On a stretched rectangle this means 40 narrower and 120 lower than the canvas.
    panel->SetSizeDelta({-40, -120});
    panel->gameObject()->AddComponent<engine::Image>()->SetSprite(box);
    panel->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = panel->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* list = engine::RectTransform::Create("List", panel);
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    // The height is fixed by hand, with no size fitter: 25 * 84 = 2,100, far taller than the
    // panel, so the mask has rows to cut off. The 24 gaps of 4 take 96 of it, which leaves about
    // 80 for each row.
    list->SetSizeDelta({0, kRows * 84.0f});
    scroll->SetContent(list);
    auto* column = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(4);
    elements += 3;
    for (int r = 0; r < kRows; ++r) {
      engine::RectTransform* row = engine::RectTransform::Create("Row", list);
      row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(4);
      ++elements;
      for (int c = 0; c < kCards; ++c) {
        engine::RectTransform* card = engine::RectTransform::Create("Card", row);
        auto* background = card->gameObject()->AddComponent<engine::Image>();
        background->SetSprite(box);
        background->SetType(engine::Image::Type::Sliced);
        // The button sits on the same object as the card's background image.
        card->gameObject()->AddComponent<engine::Button>();
        auto* group = card->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        group->SetPadding({4, 4, 2, 2});
        group->SetChildForceExpandHeight(false);
        auto* icon = engine::RectTransform::Create("Icon", card)->gameObject()->AddComponent<engine::Image>();
        icon->SetSprite(box);
        icon->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(24);
        auto* title = engine::RectTransform::Create("Title", card)->gameObject()->AddComponent<engine::Text>();
        title->SetText("Harbour " + std::to_string(r * kCards + c));
        auto* amount = engine::RectTransform::Create("Amount", card)->gameObject()->AddComponent<engine::Text>();
        amount->SetText(std::to_string((r + 1) * (c + 3) * 125) + " coins");
        engine::RectTransform* pips = engine::RectTransform::Create("Pips", card);
        pips->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(1);
        pips->gameObject()->AddComponent<engine::LayoutElement>()->SetPreferredHeight(6);
        for (int p = 0; p < 5; ++p) {
          engine::RectTransform::Create("Pip", pips)->gameObject()->AddComponent<engine::Image>()->SetSprite(box);
        }
        // The card itself, its icon, title and amount, the row of pips and the five pips in it.
        elements += 10;
      }
    }

    engine::Canvas* hud = engine::GameObject::Create("Hud")->AddComponent<engine::Canvas>();
    // Lifts the header above the shop's canvas, whose order stays at its default. This canvas has
    // a raycaster of its own, as the shop has.
    hud->SetSortingOrder(10);
    hud->gameObject()->AddComponent<engine::GraphicRaycaster>();
    engine::RectTransform* bar = engine::RectTransform::Create("Bar", hud->rectTransform());
    // Anchored along the top edge with the pivot on it: a strip as wide as the canvas, hanging 50
    // down.
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 50});
    bar->gameObject()->AddComponent<engine::Image>()->SetSprite(box);
    for (int i = 0; i < 10; ++i) {
      engine::RectTransform* slot = engine::RectTransform::Create("Currency", bar);
      // Each slot takes 9% of the bar and leaves a gap of 1%: slot 3 spans 0.30 to 0.39, the last
      // 0.90 to 0.99. With no size delta the slot fills its anchors exactly.
      slot->SetAnchors({0.1f * i, 0}, {0.1f * i + 0.09f, 1});
      slot->SetSizeDelta({0, 0});
      slot->gameObject()->AddComponent<engine::Image>()->SetSprite(box);
      slot->gameObject()->AddComponent<engine::Button>();
    }
    elements += 11;
    loop.Step(1.0 / 60);  // lays out and draws once: graphics are hit from their first drawing on
  }
};

void BM_UIRaycastTaps(benchmark::State& state) {
  // Built before the timed loop, so neither the scene nor its first step is measured. It is local
  // to this call, so a repeated run starts from a new screen.
  Screen screen;
  // The fixed seed gives the same taps on every run, which keeps the times and the hits per tap
  // comparable.
  engine::SeededRandom random(7);
  std::vector<engine::Vector2> taps;
  for (int i = 0; i < kTaps; ++i) {
    // Scaled to the renderer's 1280 x 720. The braces evaluate from left to right, so x always
    // takes the first draw and y the second; a plain function call would not promise that order.
    taps.push_back({static_cast<float>(random.NextDouble() * 1280), static_cast<float>(random.NextDouble() * 720)});
  }
  engine::PointerEventData pointer(screen.eventSystem);
  std::vector<engine::RaycastResult> results;
  size_t hits = 0;
  for (auto _ : state) {
    // Started again in each iteration, so after the loop it holds the hits of one round of taps,
    // and dividing by kTaps alone is right.
    hits = 0;
    for (engine::Vector2 tap : taps) {
      pointer.position = tap;
      screen.eventSystem->RaycastAll(pointer, results);
      // Adds the length of the whole result list and not one per tap: a tap with three results
      // adds 3. Over 1,000 taps, 2,500 results would report 2.5 hits per tap.
      hits += results.size();
    }
    benchmark::DoNotOptimize(hits);
  }
  // Counts taps as the items, so the reported rate is taps per second and not rounds per second.
  state.SetItemsProcessed(state.iterations() * kTaps);
  state.counters["elements"] = screen.elements;
  state.counters["hits_per_tap"] = static_cast<double>(hits) / kTaps;
}
BENCHMARK(BM_UIRaycastTaps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
