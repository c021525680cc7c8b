// Recycling lists: the grid layout, which views exist while scrolling, what they show, jumps and glides.
#include "src/gui/recycler/recycler_scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "engine/ui/testing/ui_input_fixture.h"

namespace isle {
namespace {

using engine::Rect;
using engine::Vector2;

struct Item {
  int id = 0;
  Vector2 size{100, 100};
  Vector2 Size() const { return size; }
  friend bool operator==(const Item& a, const Item& b) { return a.id == b.id; }
};

class ItemView : public engine::Component {
 public:
  int shownId = -1;
};

class ItemList : public RecyclerScrollRect<Item, ItemView> {
 public:
  int bound = 0;
  int released = 0;

 protected:
  void InitializeElementView(ItemView& view, const Item& item) override {
    view.shownId = item.id;
    ++bound;
  }
  void DeinitializeElementView(ItemView& view) override {
    view.shownId = -1;
    ++released;
  }
};

std::vector<Item> Items(int count, float height = 100) {
  std::vector<Item> items;
  for (int i = 0; i < count; ++i) items.push_back({i, {200, height}});
  return items;
}

TEST(RecyclerLayoutTest, PlacesElementsOfDifferentSizesInAGrid) {
  const std::vector<Item> items{{0, {100, 50}}, {1, {80, 60}}, {2, {120, 40}}};
  const auto data = RecyclerScrollRectLayoutUtility<Item>::CalculateLayout(
      items, Enums::ScrollDirection::Vertical, Enums::LayoutDirection::LeftToRight, 1, 2, {10, 10, 5, 5}, 4, false,
      {4, 6});
  EXPECT_EQ(data.Geometry().grid.size, (RecyclerGridSize{2, 2}));
  EXPECT_EQ(data.Size(), (Vector2{224, 116}));
  EXPECT_EQ(data.Anchor(), (Vector2{0.5f, 1}));
  EXPECT_EQ(data.Geometry().grid.columnX, (std::vector<float>{-102, 22}));
  EXPECT_EQ(data.Geometry().grid.rowY, (std::vector<float>{-65, -111}));
  ASSERT_EQ(data.LayoutElements().size(), 3u);
  EXPECT_EQ(data.LayoutElements()[0].ElementRect, (Rect{-92, -60, 100, 50}));
  EXPECT_EQ(data.LayoutElements()[1].ElementRect, (Rect{22, -65, 80, 60}));
  EXPECT_EQ(data.LayoutElements()[2].ElementRect, (Rect{-102, -111, 120, 40}));
  EXPECT_EQ(data.LayoutElements()[2].CellRect, (Rect{-102, -111, 120, 40}));
  // The first element's top-left corner lies 10 + 10 right of the content's left edge and 5 down.
  EXPECT_EQ(data.GetPositionRelativeToContentTopLeft(data.LayoutElements()[0]), (Vector2{20, 10}));
}

TEST(RecyclerLayoutTest, FillOrdersGridSizesAndFallbacks) {
  using C = RecyclerLayoutCalculator;
  const RecyclerGridSize vertical = C::GetGridSize(Enums::ScrollDirection::Vertical, 5, 2);
  EXPECT_EQ(vertical, (RecyclerGridSize{2, 3}));
  const std::vector<std::pair<int, int>> leftToRight{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}};
  const std::vector<std::pair<int, int>> topToBottom{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(C::GetIndex(Enums::LayoutDirection::LeftToRight, i, vertical), leftToRight[i]) << i;
    EXPECT_EQ(C::GetIndex(Enums::LayoutDirection::TopToBottom, i, vertical), topToBottom[i]) << i;
  }
  EXPECT_EQ(C::GetGridSize(Enums::ScrollDirection::Horizontal, 7, 1), (RecyclerGridSize{7, 1}));
  EXPECT_EQ(C::GetGridSize(Enums::ScrollDirection::Vertical, 7, 0), (RecyclerGridSize{1, 7}));
  EXPECT_EQ(C::GetGridSize(Enums::ScrollDirection::Vertical, 7, -3), (RecyclerGridSize{1, 7}));
  EXPECT_EQ(C::GetContentAnchor(Enums::ScrollDirection::Horizontal, 6), (Vector2{0, 0}));
  EXPECT_EQ(C::GetContentAnchor(Enums::ScrollDirection::Vertical, 99), (Vector2{0.5f, 1}));
  EXPECT_EQ(C::GetContentAnchor(Enums::ScrollDirection::Horizontal, -1), (Vector2{0, 0.5f}));

  const auto empty = RecyclerScrollRectLayoutUtility<Item>::CalculateLayout(
      {}, Enums::ScrollDirection::Vertical, Enums::LayoutDirection::LeftToRight, 1, 2, {}, 4, false, {});
  EXPECT_EQ(empty.Size(), (Vector2{0, 0}));
  EXPECT_EQ(empty.Anchor(), (Vector2{0, 0}));
  EXPECT_TRUE(empty.LayoutElements().empty());
}

// A view 400 high (from y 0 to 400 of its parent) onto a vertical list of 200-wide elements.
class RecyclerScrollRectTest : public engine::testing::UIInputFixture {
 protected:
  void SetUp() override {
    UIInputFixture::SetUp();
    engine::Canvas* canvas = OverlayCanvas("Canvas");
    engine::Image* view = Box("View", canvas->transform(), {0, -100, 200, 400});
    view->gameObject()->SetActive(false);  // wakes with its fields set, as a built template does
    list = view->gameObject()->AddComponent<ItemList>();
    list->SetHorizontal(false);
    list->SetScrollDirection(Enums::ScrollDirection::Vertical);
    list->SetContentAlignment(1);
    content = engine::RectTransform::Create("Content", view->transform());
    list->SetContent(content);
    list->SetPrefab([this](engine::Transform& parent) {
      ++created;
      return engine::RectTransform::Create("Item", &parent)->gameObject()->AddComponent<ItemView>();
    });
    view->gameObject()->SetActive(true);
  }

  // Every visible view shows its own element and sits on its element's rectangle.
  void ExpectViewsRight() const {
    const auto& rects = list->layoutGeometry().elementRects;
    int seen = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      auto* view = static_cast<ItemView*>(list->ViewAt(i));
      if (view == nullptr) continue;
      ++seen;
      EXPECT_EQ(view->shownId, (*list->Elements())[i].id);
      EXPECT_TRUE(view->gameObject()->activeInHierarchy());
      const engine::Vector3 p = view->transform()->localPosition();
      EXPECT_EQ(p.x, rects[i].x);
      EXPECT_EQ(p.y, rects[i].y);
    }
    EXPECT_EQ(seen, static_cast<int>(list->VisibleViewCount()));
  }

  float ContentY() const { return content->anchoredPosition().y; }

  // The list as a row that scrolls sideways, filled from the left.
  void MakeRow() {
    list->SetHorizontal(true);
    list->SetVertical(false);
    list->SetScrollDirection(Enums::ScrollDirection::Horizontal);
    list->SetLayoutDirection(Enums::LayoutDirection::LeftToRight);
  }
  // Five squares of 100.
  static std::vector<Item> Squares() {
    std::vector<Item> items;
    for (int i = 0; i < 5; ++i) items.push_back({i, {100, 100}});
    return items;
  }

  ItemList* list = nullptr;
  engine::RectTransform* content = nullptr;
  int created = 0;
};

TEST_F(RecyclerScrollRectTest, TenThousandItemsMakeOnlyTheViewsThatFitAndScrollingKeepsThemRight) {
  list->Initialize(Items(10000));
  EXPECT_EQ(list->VisibleViewCount(), 4u);
  EXPECT_EQ(created, 4);
  ExpectViewsRight();

  // Half an element down, five elements overlap the window; one more view is made.
  content->SetAnchoredPosition({0, 50});
  Run(1);
  EXPECT_EQ(list->VisibleViewCount(), 5u);
  ExpectViewsRight();

  // One element further: the first view goes back to the pool, one comes out for the new element.
  const int bound = list->bound;
  const int released = list->released;
  content->SetAnchoredPosition({0, 150});
  Run(1);
  EXPECT_EQ(list->bound - bound, 1);
  EXPECT_EQ(list->released - released, 1);
  ExpectViewsRight();

  // A fling through thousands of elements reuses the same few views.
  list->SetVelocity({0, 30000});
  for (int frame = 0; frame < 120; ++frame) {
    Run(1);
    ExpectViewsRight();
  }
  EXPECT_GT(ContentY(), 10000);
  EXPECT_LE(created, 6);

  ItemView* view = list->ScrollToElement(7321);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->shownId, 7321);
  ExpectViewsRight();
  EXPECT_LE(created, 6);
  EXPECT_EQ(list->VisibleViewCount() + list->PooledViewCount(), static_cast<std::size_t>(created));
}

TEST_F(RecyclerScrollRectTest, AShortListIsPlacedByItsAlignmentAndDoesNotScroll) {
  list->SetContentAlignment(4);
  list->Initialize(Items(2));
  EXPECT_FALSE(list->enabled());
  // 200 of 400 high, centred: moved down by half the spare height.
  EXPECT_FLOAT_EQ(ContentY(), -100);
  EXPECT_EQ(list->VisibleViewCount(), 2u);
  ExpectViewsRight();
}

TEST_F(RecyclerScrollRectTest, ScrollingToAnElementClampsTheIndexAndFindsUnknownElementsAtTheStart) {
  engine::testing::LogCapture log;
  EXPECT_EQ(list->ScrollToElement(3), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Failed ScrollToElement, since this RecyclerScrollRect is not yet initialized!"));

  list->Initialize(Items(10));
  ItemView* last = list->ScrollToElement(500);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->shownId, 9);
  EXPECT_FLOAT_EQ(ContentY(), 600);  // 1,000 high in a 400 view: scrolled to the end
  ItemView* first = list->ScrollToElement(Item{12345});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->shownId, 0);
  EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(RecyclerScrollRectTest, AGlideMovesLinearlyAndCallsBackOneFrameAfterArriving) {
  list->Initialize(Items(100));
  int firstCalls = 0;
  list->ScrollToElementOverTime(50, 0.5f, [&] { ++firstCalls; });
  int secondCalls = 0;
  Run(3);
  list->ScrollToElementOverTime(10, 0.5f, [&] { ++secondCalls; });
  const float start = ContentY();
  std::vector<float> steps;
  for (int frame = 0; frame < 40 && secondCalls == 0; ++frame) {
    Run(1);
    steps.push_back(ContentY());
  }
  EXPECT_EQ(firstCalls, 0);
  ASSERT_EQ(secondCalls, 1);
  EXPECT_FLOAT_EQ(steps.back(), 1000);
  // Arrived one frame before the callback.
  EXPECT_FLOAT_EQ(steps[steps.size() - 2], 1000);
  const float step = steps[1] - steps[0];
  EXPECT_NEAR(steps[0] - start, step, 0.5f);
  ExpectViewsRight();
}

TEST_F(RecyclerScrollRectTest, WithUserScrollingOffDraggingDoesNotMoveButJumpsDo) {
  list->Initialize(Items(100));
  list->ToggleScrolling(false);
  script.Drag(1, {100, 100}, {100, 250}, 4);
  Run(10);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  list->ScrollToElement(20);
  EXPECT_FLOAT_EQ(ContentY(), 2000);
  list->ToggleScrolling(true);
  script.Drag(12, {100, 100}, {100, 250}, 4);
  Run(10);
  EXPECT_GT(ContentY(), 2000);
}

TEST_F(RecyclerScrollRectTest, ATouchingEdgeIsNotVisibleAndPaddingMovesOnlyNewViews) {
  list->Initialize(Items(100));
  // The fifth element's top edge is the window's bottom edge.
  EXPECT_EQ(list->ViewAt(4), nullptr);
  EXPECT_NE(list->ViewAt(3), nullptr);
  auto* first = list->ViewAt(0)->GetComponent<engine::RectTransform>();
  const Vector2 placed = first->anchoredPosition();
  list->UpdateDynamicPadding({0, 0, 40, 0});
  EXPECT_EQ(list->dynamicPadding().top, 40);
  // Views already shown keep the places they were given; one shown later takes its place in the
  // new layout.
  content->SetAnchoredPosition({0, 100});
  Run(1);
  EXPECT_EQ(list->ViewAt(0)->GetComponent<engine::RectTransform>(), first);
  EXPECT_EQ(first->anchoredPosition(), placed);
  ASSERT_NE(list->ViewAt(4), nullptr);
  EXPECT_EQ(list->ViewAt(4)->transform()->localPosition().y, -540);
}

// A row read from the right: the first element stands rightmost and the row starts scrolled to its
// right end; scrolling to the last element brings the left end in.
TEST_F(RecyclerScrollRectTest, ARowReadFromTheRightStartsAtItsRightEnd) {
  MakeRow();
  list->SetContentAlignment(4);
  const std::vector<Item> items = Squares();
  for (const bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft);
    list->SetRightToLeft(rightToLeft);
    list->Initialize(items);
    const auto& rects = list->layoutGeometry().elementRects;
    ASSERT_EQ(rects.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
      const float shownAt = static_cast<float>(rightToLeft ? 4 - i : i) * 100;
      EXPECT_EQ(rects[i].x, shownAt) << i;
    }
    // The view is 200 wide: two elements show, those where reading starts.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, rightToLeft ? -300 : 0);
    EXPECT_NE(list->ViewAt(0), nullptr);
    EXPECT_NE(list->ViewAt(1), nullptr);
    EXPECT_EQ(list->ViewAt(2), nullptr);
    ExpectViewsRight();
    list->ScrollToElement(4);
    EXPECT_NE(list->ViewAt(4), nullptr);
    EXPECT_EQ(list->ViewAt(0), nullptr);
    ExpectViewsRight();
  }
}

// Scrolling to an element of a row read from the right brings its right edge to the view's right
// edge, short of it by the offset and the padding on that side.
TEST_F(RecyclerScrollRectTest, ScrollingToAnElementOfARowReadFromTheRightMeasuresFromTheRight) {
  MakeRow();
  list->SetContentAlignment(4);
  const std::vector<Item> items = Squares();
  struct Case {
    bool rightToLeft;
    bool withPadding;
    float offset;
    float contentX;
  };
  // The view is 200 wide; element 2 stands at 200-300 from the left of the 500 wide row, or, read
  // from the right, at 200-300 too; a padding of 10 on the left and 30 on the right widens the row.
  const Case cases[] = {{false, false, 0, -200}, {true, false, 0, -100}, {false, false, 20, -180},
                        {true, false, 20, -120}, {false, true, 0, -200}, {true, true, 0, -140}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.rightToLeft ? "from the right" : "from the left") << " offset "
                                      << c.offset << (c.withPadding ? " with padding" : ""));
    list->SetPadding(c.withPadding ? engine::RectOffset{10, 30, 0, 0} : engine::RectOffset{});
    list->SetRightToLeft(c.rightToLeft);
    list->Initialize(items);
    list->ScrollToElement(2, c.withPadding, {c.offset, 0});
    EXPECT_NEAR(content->anchoredPosition().x, c.contentX, 0.01f);
    EXPECT_NE(list->ViewAt(2), nullptr);
  }
}

// A row too short to scroll keeps to its alignment's side, the other side when read from the right.
TEST_F(RecyclerScrollRectTest, AShortRowReadFromTheRightKeepsToTheOtherSideOfItsAlignment) {
  MakeRow();
  struct Case {
    int alignment;
    bool rightToLeft;
    float x;
  };
  // The view is 200 wide and the one element 100.
  const Case cases[] = {{3, false, 0}, {3, true, 100}, {5, false, 100}, {5, true, 0}, {4, false, 50}, {4, true, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.alignment << (c.rightToLeft ? " from the right" : " from the left"));
    list->SetContentAlignment(c.alignment);
    list->SetRightToLeft(c.rightToLeft);
    list->Initialize({{0, {100, 100}}});
    EXPECT_FALSE(list->enabled());
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.x);
    ExpectViewsRight();
  }
}

}  // namespace
}  // namespace isle
