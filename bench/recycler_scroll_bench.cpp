// A recycling list flung through its elements: one frame of the loop while the list glides, for
// lists of 1,000 to 100,000 shop rows. Only the views on screen exist, so the cost should not
// grow with the list.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/recycler/recycler_scroll_rect.h"

namespace {

struct Row {
  int id = 0;
  engine::Vector2 Size() const { return {300, 120}; }
  friend bool operator==(const Row& a, const Row& b) { return a.id == b.id; }
};

class RowView : public engine::Component {
 public:
  int shown = -1;
};

class RowList : public isle::RecyclerScrollRect<Row, RowView> {
 protected:
  void InitializeElementView(RowView& view, const Row& row) override { view.shown = row.id; }
  void DeinitializeElementView(RowView& view) override { view.shown = -1; }
};

void BM_RecyclerListFlung(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Loop loop;
  engine::RectTransform* view = engine::RectTransform::Create("View");
  view->SetSizeDelta({640, 720});
  view->gameObject()->SetActive(false);
  auto* list = view->gameObject()->AddComponent<RowList>();
  list->SetHorizontal(false);
  list->SetScrollDirection(isle::Enums::ScrollDirection::Vertical);
  list->SetColumns(2);
  list->SetSpacing({10, 10});
  engine::RectTransform* content = engine::RectTransform::Create("Content", view);
  list->SetContent(content);
  list->SetPrefab([](engine::Transform& parent) {
    return engine::RectTransform::Create("Row", &parent)->gameObject()->AddComponent<RowView>();
  });
  view->gameObject()->SetActive(true);
  std::vector<Row> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)].id = i;
  list->Initialize(std::move(rows));
  const float end = list->layoutGeometry().size.y - 720;
  for (auto _ : state) {
    // Kept gliding at about a screen a frame; back to the top before the end.
    if (content->anchoredPosition().y > end - 60000) content->SetAnchoredPosition({0, 0});
    list->SetVelocity({0, 40000});
    loop.Step(1.0 / 60);
  }
  state.counters["views"] = static_cast<double>(list->VisibleViewCount() + list->PooledViewCount());
}
BENCHMARK(BM_RecyclerListFlung)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
