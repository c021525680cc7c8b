// Layout groups and fitters on a 1280x720 overlay canvas, run by the canvas pass. Child places are
// given from the container's top-left corner, y downwards: {x, y, width, height}.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/screen.h"
#include "engine/ui/ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {
namespace {

// Gives each test a canvas matching the 1280x720 screen, plus helpers that build containers and
// children and read places back. The loop is a member, so it exists before SetUp creates the first
// object and outlives the test body.
class LayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    Screen::Set(1280, 720, 96);
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  }

  // Hangs from the canvas's top-left corner.
  RectTransform* Container(Vector2 size, RectTransform* parent = nullptr) {
    RectTransform* rect = RectTransform::Create("Container", parent != nullptr ? parent : canvas->rectTransform());
    // Anchors and pivot all on the top-left corner make the size delta the real size, whatever the
    // parent measures.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    return rect;
  }

  // Makes a child whose wishes come from a LayoutElement. One flexible value serves both axes, and
  // the default of -1 leaves it without an opinion. No minimum is set, so a group is free to
  // shrink these children below their preferred size.
  RectTransform* Child(RectTransform* parent, float preferredWidth, float preferredHeight, float flexible = -1) {
    RectTransform* rect = RectTransform::Create("Child", parent);
    auto* element = rect->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredWidth(preferredWidth);
    element->SetPreferredHeight(preferredHeight);
    element->SetFlexibleWidth(flexible);
    element->SetFlexibleHeight(flexible);
    return rect;
  }

  // {x, y, width, height} from the container's top-left corner, y down, in the container's units.
  static Rect Place(const RectTransform* rect, const RectTransform* container) {
    // Corner 1 is the upper left and corner 3 the lower right. Local y grows upwards, so distances
    // are taken from yMax to make them grow downwards: in a 100 tall container with its pivot on
    // top, yMax is 0, and a child whose top is at local y -5 is reported at 5. Going through the
    // container's local space keeps canvas scaling out of the numbers.
    const Rect c = container->rect();
    const auto r = rect->GetWorldCorners();
    const Vector3 upperLeft = container->transform()->InverseTransformPoint(r[1]);
    const Vector3 lowerRight = container->transform()->InverseTransformPoint(r[3]);
    return {upperLeft.x - c.x, c.yMax() - upperLeft.y, lowerRight.x - upperLeft.x, upperLeft.y - lowerRight.y};
  }

  static void ExpectPlace(Rect actual, Rect expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
  }

  Loop loop;
  Canvas* canvas = nullptr;
};

// One row of the table: what to build and where each child should end up. Entries of preferred and
// places belong together by index.
struct GroupCase {
  const char* name;
  std::function<void(RectTransform*)> configure;  // adds and sets up the group on the container
  Vector2 containerSize;
  std::vector<Vector2> preferred;  // of each child; every child is also flexible 1 when asked
  float flexible;
  std::vector<Rect> places;
};

class LayoutGroupTest : public LayoutTest, public testing::WithParamInterface<GroupCase> {};

TEST_P(LayoutGroupTest, ChildrenArePlacedAsTheGroupSays) {
  const GroupCase& c = GetParam();
  RectTransform* container = Container(c.containerSize);
  std::vector<RectTransform*> children;
  for (Vector2 size : c.preferred) children.push_back(Child(container, size.x, size.y, c.flexible));
  // The group is added when the children already exist, so it has to find them by itself and not
  // rely on being told of each new one.
  c.configure(container);
  // Runs the canvas pass at once, so no frame of the loop is needed.
  Canvas::ForceUpdateCanvases();
  // Stops the test on a mismatch, because the loop below indexes places by child.
  ASSERT_EQ(children.size(), c.places.size());
  for (size_t i = 0; i < children.size(); ++i) {
    ExpectPlace(Place(children[i], container), c.places[i], ("child " + std::to_string(i)).c_str());
  }
}

// Works for the horizontal and vertical groups, which share these setters; the grid cases set up
// their group themselves. The expand flag goes to both axes, so a forced row also stretches its
// children across its height.
template <class G>
G* Group(RectTransform* container, RectOffset padding, float spacing, TextAnchor alignment, bool expand) {
  auto* group = container->gameObject()->AddComponent<G>();
  group->SetPadding(padding);
  group->SetSpacing(spacing);
  group->SetChildAlignment(alignment);
  group->SetChildForceExpandWidth(expand);
  group->SetChildForceExpandHeight(expand);
  return group;
}

// Each side differs, so a mixed-up edge shows in the result. In VerticalLowerRight the children
// end at x 200 - 20 = 180 and the stack ends at y 300 - 15 = 285. The stack is 40 + 8 + 20 = 68
// tall, so it starts at 217 and its second child at 217 + 48 = 265.
const RectOffset kPadding{10, 20, 5, 15};  // left, right, top, bottom

// In the centred row, 170 of content and 30 of padding leave 200 of 400, so it starts at 10 + 100
// = 110; in height, 30 + 20 of 100 leaves 50, giving 5 + 25 = 30. Under forced expansion each
// child gets half of 210: 50 + 105 = 155 and 100 + 105 = 205, the second starting at 10 + 155 + 10
// = 175. In the shrinking row two children want 200 of 100 and have no minimum, so each gets 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutGroupTest,
    testing::Values(
        GroupCase{"HorizontalUpperLeft",
                  [](RectTransform* c) { Group<HorizontalLayoutGroup>(c, kPadding, 10, TextAnchor::UpperLeft, false); },
                  {400, 100}, {{50, 30}, {50, 30}, {50, 30}}, -1,
                  {{10, 5, 50, 30}, {70, 5, 50, 30}, {130, 5, 50, 30}}},
        GroupCase{"HorizontalMiddleCenter",
                  [](RectTransform* c) { Group<HorizontalLayoutGroup>(c, kPadding, 10, TextAnchor::MiddleCenter, false); },
                  {400, 100}, {{50, 30}, {50, 30}, {50, 30}}, -1,
                  {{110, 30, 50, 30}, {170, 30, 50, 30}, {230, 30, 50, 30}}},
        GroupCase{"HorizontalForceExpandSharesTheSurplus",
                  [](RectTransform* c) { Group<HorizontalLayoutGroup>(c, kPadding, 10, TextAnchor::UpperLeft, true); },
                  {400, 100}, {{50, 30}, {100, 30}}, -1,
                  // 190 preferred with padding and spacing: the 210 left over is shared equally.
                  {{10, 5, 155, 80}, {175, 5, 205, 80}}},
        GroupCase{"HorizontalFlexibleChildren",
                  [](RectTransform* c) { Group<HorizontalLayoutGroup>(c, {}, 0, TextAnchor::UpperLeft, false); },
                  {300, 50}, {{50, 50}, {50, 50}}, 1, {{0, 0, 150, 50}, {150, 0, 150, 50}}},
        GroupCase{"HorizontalShrinksTowardMinimum",
                  [](RectTransform* c) { Group<HorizontalLayoutGroup>(c, {}, 0, TextAnchor::UpperLeft, false); },
                  {100, 50}, {{100, 50}, {100, 50}}, -1, {{0, 0, 50, 50}, {50, 0, 50, 50}}},
        GroupCase{"HorizontalReversed",
                  [](RectTransform* c) {
                    // The last child is placed first: 100 wide at 0, then the first child after
                    // the spacing, at 100 + 10 = 110.
                    Group<HorizontalLayoutGroup>(c, {}, 10, TextAnchor::UpperLeft, false)->SetReverseArrangement(true);
                  },
                  {400, 50}, {{50, 50}, {100, 50}}, -1, {{110, 0, 50, 50}, {0, 0, 100, 50}}},
        GroupCase{"HorizontalWithoutControlKeepsSizes",
                  [](RectTransform* c) {
                    auto* g = Group<HorizontalLayoutGroup>(c, {}, 5, TextAnchor::LowerLeft, false);
                    // Without control the preferred 50x30 is not applied, so the second child
                    // starts at 100 + 5 = 105 and the row sits at 200 - 100 = 100.
                    g->SetChildControlWidth(false);
                    g->SetChildControlHeight(false);
                  },
                  {400, 200}, {{50, 30}, {50, 30}}, -1,
                  // Children keep the 100x100 they were made with; lower-left places them at the bottom.
                  {{0, 100, 100, 100}, {105, 100, 100, 100}}},
        GroupCase{"VerticalUpperLeft",
                  [](RectTransform* c) { Group<VerticalLayoutGroup>(c, kPadding, 8, TextAnchor::UpperLeft, false); },
                  {200, 300}, {{60, 40}, {80, 20}}, -1, {{10, 5, 60, 40}, {10, 53, 80, 20}}},
        GroupCase{"VerticalLowerRight",
                  [](RectTransform* c) { Group<VerticalLayoutGroup>(c, kPadding, 8, TextAnchor::LowerRight, false); },
                  {200, 300}, {{60, 40}, {80, 20}}, -1, {{120, 217, 60, 40}, {100, 265, 80, 20}}},
        GroupCase{"VerticalForceExpand",
                  [](RectTransform* c) { Group<VerticalLayoutGroup>(c, kPadding, 10, TextAnchor::UpperLeft, true); },
                  {200, 230}, {{60, 40}, {80, 20}}, -1,
                  // 210 inner height: 60 preferred + 10 spacing leaves 140, 70 each.
                  {{10, 5, 170, 110}, {10, 125, 170, 90}}},
        GroupCase{"GridFlexibleRows",
                  [](RectTransform* c) {
                    auto* g = c->gameObject()->AddComponent<GridLayoutGroup>();
                    g->SetPadding({5, 5, 5, 5});
                    // The cell size decides, not the children's preferred 1x1. Padding leaves 190
                    // of the 200 width: three cells need 3 * 50 + 2 * 10 = 170 and a fourth would
                    // need 230, so the row wraps after three. The second row starts at 5 + 40 + 4
                    // = 49.
                    g->SetCellSize({50, 40});
                    g->SetSpacing({10, 4});
                  },
                  {200, 200}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, -1,
                  {{5, 5, 50, 40}, {65, 5, 50, 40}, {125, 5, 50, 40}, {5, 49, 50, 40}, {65, 49, 50, 40}}},
        GroupCase{"GridFixedColumnsFromLowerRightDownColumns",
                  [](RectTransform* c) {
                    auto* g = c->gameObject()->AddComponent<GridLayoutGroup>();
                    g->SetCellSize({50, 50});
                    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
                    // Three children in two columns need two rows, a block of 100x100 that the
                    // default upper-left alignment keeps at the top of the 150 height. The first
                    // child takes the lower right cell, the second the one above it, and the third
                    // starts the left column from the bottom.
                    g->SetConstraintCount(2);
                    g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
                    g->SetStartAxis(GridLayoutGroup::Axis::Vertical);
                  },
                  {100, 150}, {{1, 1}, {1, 1}, {1, 1}}, -1,
                  // Two columns of up to two rows, filled column by column from the lower right.
                  {{50, 50, 50, 50}, {50, 0, 50, 50}, {0, 50, 50, 50}}},
        GroupCase{"GridCentred",
                  [](RectTransform* c) {
                    auto* g = c->gameObject()->AddComponent<GridLayoutGroup>();
                    g->SetCellSize({50, 50});
                    // Four cells would fit across, but only the two in use are centred: (200 -
                    // 100) / 2 = 50 across and (200 - 50) / 2 = 75 down.
                    g->SetChildAlignment(TextAnchor::MiddleCenter);
                  },
                  {200, 200}, {{1, 1}, {1, 1}}, -1, {{50, 75, 50, 50}, {100, 75, 50, 50}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Group and fitter sit on the same object: the group reports what its children and padding need,
// and the fitter makes that the object's own size in place of the initial 10x10. Across a vertical
// group the widest child counts, along it the sum with spacing.
TEST_F(LayoutTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
  RectTransform* content = Container({10, 10});
  auto* group = Group<VerticalLayoutGroup>(content, kPadding, 10, TextAnchor::UpperLeft, false);
  (void)group;
  Child(content, 100, 40);
  Child(content, 150, 60);
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Canvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(content->rect().width, 10 + 150 + 20);
  EXPECT_FLOAT_EQ(content->rect().height, 5 + 40 + 10 + 60 + 15);

  Child(content, 50, 30);  // a new child is picked up in the next pass
  Canvas::ForceUpdateCanvases();
  // The new child adds its height and one more spacing: 130 + 10 + 30 = 170.
  EXPECT_FLOAT_EQ(content->rect().height, 5 + 40 + 10 + 60 + 10 + 30 + 15);
}

// The column has no LayoutElement; the row learns its size from the group on it. That is 70 + 10 =
// 80 wide, from the wider child and the padding, and 30 + 30 + 10 = 70 tall. The row's next child
// therefore starts at 80 + 20 = 100.
TEST_F(LayoutTest, NestedGroupsSizeFromTheInsideOut) {
  RectTransform* row = Container({600, 100});
  Group<HorizontalLayoutGroup>(row, {}, 20, TextAnchor::UpperLeft, false);
  RectTransform* column = RectTransform::Create("Column", row);
  Group<VerticalLayoutGroup>(column, {5, 5, 5, 5}, 0, TextAnchor::UpperLeft, false);
  RectTransform* a = Child(column, 70, 30);
  Child(column, 40, 30);
  RectTransform* last = Child(row, 50, 50);
  Canvas::ForceUpdateCanvases();
  ExpectPlace(Place(column, row), {0, 0, 80, 70}, "column");
  ExpectPlace(Place(a, row), {5, 5, 70, 30}, "first of the column");
  ExpectPlace(Place(last, row), {100, 0, 50, 50}, "after the column");
}

// The size is the expected result; the rectangle starts at 200x100 in each case.
struct FitterCase {
  const char* name;
  RatioFitter::FitMode mode;
  float ratio;
  Vector2 size;
};

class RatioFitterTest : public LayoutTest, public testing::WithParamInterface<FitterCase> {};

TEST_P(RatioFitterTest, KeepsTheRatio) {
  const FitterCase& c = GetParam();
  RectTransform* rect = RectTransform::Create("Picture", canvas->rectTransform());
  rect->SetSizeDelta({200, 100});
  auto* fitter = rect->gameObject()->AddComponent<RatioFitter>();
  fitter->SetRatio(c.ratio);
  fitter->SetFitMode(c.mode);
  Canvas::ForceUpdateCanvases();
  EXPECT_NEAR(rect->rect().width, c.size.x, 0.01f);
  EXPECT_NEAR(rect->rect().height, c.size.y, 0.01f);
}

using Fit = RatioFitter::FitMode;
// The ratio is width over height. A width of 200 at ratio 4 gives a height of 50, and a height of
// 100 at 0.5 gives a width of 50. At ratio 1 in the 1280x720 canvas, the largest square that fits
// inside has side 720, and the smallest that covers it has side 1280.
INSTANTIATE_TEST_SUITE_P(Cases, RatioFitterTest,
                         testing::Values(FitterCase{"WidthControlsHeight", Fit::WidthControlsHeight, 4, {200, 50}},
                                         FitterCase{"HeightControlsWidth", Fit::HeightControlsWidth, 0.5f, {50, 100}},
                                         FitterCase{"FitInParent", Fit::FitInParent, 1, {720, 720}},
                                         FitterCase{"EnvelopeParent", Fit::EnvelopeParent, 1, {1280, 1280}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, ResizeFromLandscapeToPortraitRelaysEveryCanvas) {
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  // A match of 1 makes the scale follow the screen height alone.
  scaler->SetMatchWidthOrHeight(1);
  RectTransform* panel = RectTransform::Create("Panel", canvas->rectTransform());
  panel->SetAnchors({0, 0}, {1, 1});
  // With stretched anchors the size delta is relative to the parent: the panel is 40 smaller than
  // the canvas each way, 1240x680 in landscape.
  panel->SetSizeDelta({-40, -40});
  Group<VerticalLayoutGroup>(panel, {}, 0, TextAnchor::UpperLeft, true);
  RectTransform* top = Child(panel, 100, 100);
  RectTransform* bottom = Child(panel, 100, 100);
  // This canvas has no scaler, so its units stay pixels and it has to follow the new screen size
  // by itself.
  auto* second = GameObject::Create("Other")->AddComponent<Canvas>();
  RectTransform* corner = RectTransform::Create("Corner", second->rectTransform());
  corner->SetAnchors({1, 0}, {1, 0});
  corner->SetPivot({1, 0});
  Canvas::ForceUpdateCanvases();
  // Forced expansion splits the 680 height: the two children want 200, and the other 480 gives
  // each 240 more, 340 in all.
  ExpectPlace(Place(top, panel), {0, 0, 1240, 340}, "top in landscape");
  ExpectPlace(Place(bottom, panel), {0, 340, 1240, 340}, "bottom in landscape");
  EXPECT_EQ(corner->GetWorldCorners()[3], (Vector3{1280, 0, 0}));

  Screen::Set(720, 1280, 96);
  Canvas::ForceUpdateCanvases();
  // Matching the height: 720 tall units over 1280 pixels, so 405 units wide.
  EXPECT_NEAR(canvas->rectTransform()->rect().width, 405, 0.01f);
  // Only the width changes, to 405 - 40 = 365. The canvas is still 720 units tall, so the heights
  // stay at 340.
  ExpectPlace(Place(top, panel), {0, 0, 365, 340}, "top in portrait");
  ExpectPlace(Place(bottom, panel), {0, 340, 365, 340}, "bottom in portrait");
  EXPECT_EQ(corner->GetWorldCorners()[3], (Vector3{720, 0, 0}));
}

// Each property is settled separately: the higher priority wins the preferred width, while the
// minimum comes from the lower one as long as the higher leaves its own at -1.
TEST_F(LayoutTest, UtilityTakesTheHighestPriorityOpinion) {
  RectTransform* rect = RectTransform::Create("Element", canvas->rectTransform());
  auto* low = rect->gameObject()->AddComponent<LayoutElement>();
  low->SetPreferredWidth(300);
  low->SetLayoutPriority(1);
  low->SetMinWidth(20);
  auto* high = rect->gameObject()->AddComponent<LayoutElement>();
  high->SetPreferredWidth(100);
  high->SetLayoutPriority(2);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 100);
  EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(rect), 20);
  high->SetMinWidth(150);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 150);  // never below the minimum
  // Neither element set a flexible width, and the utility then answers 0, not the -1 the elements
  // hold.
  EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0);
}

}  // namespace
}  // namespace engine
