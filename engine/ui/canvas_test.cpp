// Canvases without a renderer: the screen size is set by hand and the canvas pass is run with
// Canvas::ForceUpdateCanvases, as the frame's drawing would run it.
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Supplies root canvases and centred square graphics. A root covers the 1280x720 screen, so an
// unmoved box has its centre at (640, 360).
class CanvasTest : public testing::Test {
 protected:
  // The screen's size is static and outlives a test, so it is set again before each one.
  void SetUp() override { Screen::Set(1280, 720, 96); }

  Canvas* RootCanvas(const char* name, int order = 0) {
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->SetSortingOrder(order);
    return canvas;
  }

  // A graphic of size x size at the centre of its parent.
  Graphic* Box(const char* name, Transform* parent, float size = 100) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta({size, size});
    return rect->gameObject()->AddComponent<Graphic>();
  }

  Loop loop;
};

// Without a scaler one canvas unit is one pixel. Corner 0 is the lower left and corner 2 the upper
// right.
TEST_F(CanvasTest, OverlayRootCoversTheScreenInPixels) {
  Canvas* canvas = RootCanvas("Canvas");
  Canvas::ForceUpdateCanvases();
  const Rect r = canvas->rectTransform()->rect();
  EXPECT_EQ(r.width, 1280);
  EXPECT_EQ(r.height, 720);
  const auto corners = canvas->rectTransform()->GetWorldCorners();
  EXPECT_EQ(corners[0], (Vector3{0, 0, 0}));
  EXPECT_EQ(corners[2], (Vector3{1280, 720, 0}));
}

// The orders are -1 for B, 3 for the overriding nested canvas and 5 for both A and C; A comes
// before C because it was enabled first. The other nested canvas is missing from the list and
// reports C's 5 in place of its own 100.
TEST_F(CanvasTest, SortedByLayerThenOrderThenEnableOrderWithOverridingNestedCanvases) {
  Canvas* a = RootCanvas("A", 5);
  Canvas* b = RootCanvas("B", -1);
  Canvas* c = RootCanvas("C", 5);
  auto* nestedOwn = GameObject::Create("Nested", b->transform())->AddComponent<Canvas>();
  nestedOwn->SetOverrideSorting(true);
  nestedOwn->SetSortingOrder(3);
  auto* nestedInherited = GameObject::Create("Inherited", c->transform())->AddComponent<Canvas>();
  nestedInherited->SetSortingOrder(100);  // not used: it does not override

  EXPECT_EQ(Canvas::SortedCanvases(), (std::vector<Canvas*>{b, nestedOwn, a, c}));
  EXPECT_EQ(nestedInherited->sortingOrder(), 5);
  EXPECT_FALSE(nestedInherited->isRootCanvas());
  EXPECT_EQ(nestedInherited->rootCanvas(), c);
}

// Disabling the nested canvas hands Inner over to Root, which then holds two graphics. Making
// Inner inactive takes it off the list again, leaving Outer.
TEST_F(CanvasTest, GraphicsRegisterWithTheirNearestCanvas) {
  Canvas* root = RootCanvas("Root");
  Graphic* outer = Box("Outer", root->transform());
  auto* nested = GameObject::Create("Nested", outer->transform())->AddComponent<Canvas>();
  Graphic* inner = Box("Inner", nested->transform());
  EXPECT_EQ(outer->canvas(), root);
  EXPECT_EQ(inner->canvas(), nested);
  nested->SetEnabled(false);
  EXPECT_EQ(inner->canvas(), root);
  EXPECT_EQ(root->graphics().size(), 2u);
  inner->gameObject()->SetActive(false);
  EXPECT_EQ(root->graphics(), (std::vector<Graphic*>{outer}));
}

// The nearest canvas above is kept between frames; every change that can move it shows at once.
TEST_F(CanvasTest, ParentCanvasFollowsEveryChangeOfTheObjectsAbove) {
  Canvas* root = RootCanvas("Root");
  Canvas* other = RootCanvas("Other");
  GameObject* middle = GameObject::Create("Middle", root->transform());
  // Middle starts without a canvas, so Leaf has to look past its direct parent to find Root.
  auto* leaf = GameObject::Create("Leaf", middle->transform())->AddComponent<Canvas>();
  EXPECT_EQ(leaf->parentCanvas(), root);
  EXPECT_EQ(leaf->rootCanvas(), root);

  auto* between = middle->AddComponent<Canvas>();
  EXPECT_EQ(leaf->parentCanvas(), between) << "a canvas added above";
  between->SetEnabled(false);
  EXPECT_EQ(leaf->parentCanvas(), root) << "the nearer one disabled";
  between->SetEnabled(true);
  EXPECT_EQ(leaf->parentCanvas(), between) << "and enabled again";
  // Leaf becomes inactive along with Middle, yet it still answers, and skips the canvas on the
  // inactive object.
  middle->SetActive(false);
  EXPECT_EQ(leaf->parentCanvas(), root) << "its object made inactive";
  middle->SetActive(true);
  // Root's inactivity reaches Middle too, so no canvas above Leaf is active and there is no
  // parent.
  root->gameObject()->SetActive(false);
  EXPECT_EQ(leaf->parentCanvas(), nullptr) << "the object at the top made inactive";
  root->gameObject()->SetActive(true);
  // Between moves along with Middle, so the answer stays the same although everything above it is
  // new.
  middle->transform()->SetParent(other->transform());
  EXPECT_EQ(leaf->parentCanvas(), between);
  // With Between gone the search must go on to Other. Root here would mean that an answer from
  // before the move was kept.
  Destroy(between);
  loop.Step(0.1);
  EXPECT_EQ(leaf->parentCanvas(), other) << "the nearer one destroyed, after a move";
  EXPECT_EQ(leaf->rootCanvas(), other);
  EXPECT_FALSE(leaf->isRootCanvas());
  leaf->transform()->SetParent(nullptr);
  EXPECT_EQ(leaf->parentCanvas(), nullptr) << "made a root";
  EXPECT_TRUE(leaf->isRootCanvas());
}

// The expected hit is true when the inner group blocks and either the outer one blocks too or the
// inner one ignores it.
struct GroupCase {
  const char* name;
  bool outerBlocks;
  bool innerBlocks;
  bool innerIgnoresParents;
  bool hit;
};

// Runs the one test below for each row, on top of the canvas fixture's helpers.
class CanvasGroupRaycastTest : public CanvasTest, public testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupRaycastTest, GroupsDecideWhetherARayMayHit) {
  const GroupCase& c = GetParam();
  Canvas* canvas = RootCanvas("Canvas");
  Graphic* panel = Box("Panel", canvas->transform(), 400);
  // The panel lies behind the button at the same point. It is kept out of the ray casts so that it
  // serves only as the holder of the outer group.
  panel->SetRaycastTarget(false);
  auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  outer->SetBlocksRaycasts(c.outerBlocks);
  Graphic* button = Box("Button", panel->transform());
  auto* inner = button->gameObject()->AddComponent<CanvasGroup>();
  inner->SetBlocksRaycasts(c.innerBlocks);
  inner->SetIgnoreParentGroups(c.innerIgnoresParents);
  Canvas::ForceUpdateCanvases();

  const Vector2 centre{640, 360};
  // The point must lie on the button first; otherwise a refused ray would say nothing about the
  // groups.
  ASSERT_TRUE(button->ContainsScreenPoint(centre, nullptr));
  // The button is 100 wide around 640, so its right edge is at 690 and 691 lies outside.
  EXPECT_FALSE(button->ContainsScreenPoint({640 + 51, 360}, nullptr));
  EXPECT_EQ(button->Raycast(centre, nullptr), c.hit);
}

// The second and fourth rows differ only in the ignore flag, so that flag alone turns the miss
// into a hit.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupRaycastTest,
                         testing::Values(GroupCase{"BothBlock", true, true, false, true},
                                         GroupCase{"OuterLetsThrough", false, true, false, false},
                                         GroupCase{"InnerLetsThrough", true, false, false, false},
                                         GroupCase{"InnerIgnoresOuter", false, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The viewport spans x 590 to 690 and its content 490 to 790, so 740 is on the content but outside
// the mask. The second pair repeats this with a Mask 200 units higher, centred on (640, 560).
TEST_F(CanvasTest, MasksLetRaysThroughOnlyInsideTheirArea) {
  Canvas* canvas = RootCanvas("Canvas");
  Graphic* viewport = Box("Viewport", canvas->transform(), 100);
  viewport->gameObject()->AddComponent<RectMask2D>();
  Graphic* content = Box("Content", viewport->transform(), 300);
  Graphic* panel = Box("Panel", canvas->transform(), 100);
  panel->transform()->SetLocalPosition({0, 200, 0});
  panel->gameObject()->AddComponent<Mask>();
  Graphic* inside = Box("Inside", panel->transform(), 300);
  Canvas::ForceUpdateCanvases();

  EXPECT_TRUE(content->Raycast({640, 360}, nullptr));
  EXPECT_TRUE(content->ContainsScreenPoint({740, 360}, nullptr));
  EXPECT_FALSE(content->Raycast({740, 360}, nullptr));  // on the content, outside the viewport
  EXPECT_TRUE(inside->Raycast({640, 560}, nullptr));
  EXPECT_FALSE(inside->Raycast({740, 560}, nullptr));
}

// The two alphas multiply to 0.5 * 0.5 = 0.25, and the outer group alone is enough to switch
// interaction off. Once the inner group ignores its parents, only its own 0.5 and its default of
// interactable count.
TEST_F(CanvasTest, GroupStateMultipliesAlphaAndAndsInteraction) {
  Canvas* canvas = RootCanvas("Canvas");
  Graphic* panel = Box("Panel", canvas->transform());
  auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  outer->SetInteractable(false);
  Graphic* leaf = Box("Leaf", panel->transform());
  auto* inner = leaf->gameObject()->AddComponent<CanvasGroup>();
  inner->SetAlpha(0.5f);

  CanvasGroup::State state = CanvasGroup::StateFor(leaf->transform());
  EXPECT_FLOAT_EQ(state.alpha, 0.25f);
  EXPECT_FALSE(state.interactable);
  inner->SetIgnoreParentGroups(true);
  state = CanvasGroup::StateFor(leaf->transform());
  EXPECT_FLOAT_EQ(state.alpha, 0.5f);
  EXPECT_TRUE(state.interactable);
}

// The expected canvas size is the screen's size divided by the scale factor.
struct ScalerCase {
  const char* name;
  int width, height;
  float match;
  Vector2 canvasSize;
};

class CanvasScalerTest : public CanvasTest, public testing::WithParamInterface<ScalerCase> {};

// The reference resolution is left at its default, which is the 1280x720 the cases are worked out
// against.
TEST_P(CanvasScalerTest, ScalesWithTheScreenAgainst1280x720) {
  const ScalerCase& c = GetParam();
  Screen::Set(c.width, c.height, 96);
  Canvas* canvas = RootCanvas("Canvas");
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->SetMatchWidthOrHeight(c.match);
  Canvas::ForceUpdateCanvases();
  const Rect r = canvas->rectTransform()->rect();
  EXPECT_NEAR(r.width, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(r.height, c.canvasSize.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScalerTest,
                         testing::Values(ScalerCase{"Reference", 1280, 720, 0.5f, {1280, 720}},
                                         ScalerCase{"DoubleSize", 2560, 1440, 1, {1280, 720}},
                                         ScalerCase{"PortraitMatchHeight", 720, 1280, 1, {405, 720}},
                                         ScalerCase{"PortraitMatchWidth", 720, 1280, 0, {1280, 2275.556f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasTest, ScreenResizeRelaysStretchedChildren) {
  Canvas* canvas = RootCanvas("Canvas");
  RectTransform* bar = RectTransform::Create("TopBar", canvas->rectTransform());
  // The bar is tied to both ends of the top edge, so its width is the canvas's plus the size
  // delta: 1280 - 40 = 1240, from x 20 to 1260. Its pivot is on that edge, so it hangs down 100 to
  // y = 620.
  bar->SetAnchors({0, 1}, {1, 1});
  bar->SetPivot({0.5f, 1});
  bar->SetSizeDelta({-40, 100});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(bar->GetWorldCorners()[0], (Vector3{20, 620, 0}));

  // The same settings now give 720 - 40 = 680, from x 20 to 700, and a lower edge at 1280 - 100 =
  // 1180.
  Screen::Set(720, 1280, 96);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(bar->GetWorldCorners()[0], (Vector3{20, 1180, 0}));
  EXPECT_EQ(bar->GetWorldCorners()[2], (Vector3{700, 1280, 0}));
}

// A density of 0 counts as unknown and gives the fallback.
TEST_F(CanvasTest, ScreenDensityFallsBackTo96AndSafeAreaTakesSimulatedInsets) {
  Screen::Set(1000, 500, 0);
  EXPECT_EQ(Screen::dpi(), Screen::kFallbackDpi);
  Screen::SimulateSafeAreaInsets(ScreenInsets{40, 10, 30, 20});
  // The insets run left, right, top, bottom: the width is 1000 - 40 - 10 = 950, the height 500 -
  // 30 - 20 = 450, and the area starts at (40, 20).
  EXPECT_EQ(Screen::safeArea(), (Rect{40, 20, 950, 450}));
  Screen::SimulateSafeAreaInsets(ScreenInsets{2000, 0, 0, 0});
  // An inset wider than the screen is cut to its width, which leaves an empty area at the right
  // edge and not a negative width.
  EXPECT_EQ(Screen::safeArea(), (Rect{1000, 0, 0, 500}));
  // Removing the simulated insets gives the whole screen back.
  Screen::SimulateSafeAreaInsets(std::nullopt);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1000, 500}));
}

}  // namespace
}  // namespace engine
