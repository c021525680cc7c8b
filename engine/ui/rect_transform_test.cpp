// Rectangles placed in a 400x200 parent whose pivot is its centre (so its rectangle runs from
// (-200, -100) to (200, 100)).
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"

namespace engine {
namespace {

// A thousandth is allowed on each field, since positions and sizes come out of float arithmetic
// and need not be exact.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Only x and y are compared, so the expected corners can be written with two numbers and z goes
// unchecked.
void ExpectVector(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Shared ground for the tests: a 400x200 parent at the scene root and a child left at its default
// anchors, pivot and size.
class RectTransformTest : public testing::Test {
 protected:
  void SetUp() override {
    parent = RectTransform::Create("Parent");
    parent->SetSizeDelta({400, 200});
    child = RectTransform::Create("Child", parent);
  }

  // As a member it is built before SetUp runs, so the loop already exists when the rectangles are
  // created.
  Loop loop;
  RectTransform* parent = nullptr;
  RectTransform* child = nullptr;
};

// One placement to try: the values set on the child, then the local rectangle and the two opposite
// world corners they must give.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;           // local, around the pivot
  Vector3 lowerLeft;   // world corner (the parent sits at the origin)
  Vector3 upperRight;
};

class RectTransformAnchorTest : public RectTransformTest, public testing::WithParamInterface<AnchorCase> {};

TEST_P(RectTransformAnchorTest, RectAndCornersFollowAnchors) {
  const AnchorCase& c = GetParam();
  child->SetAnchors(c.anchorMin, c.anchorMax);
  child->SetPivot(c.pivot);
  child->SetSizeDelta(c.sizeDelta);
  child->SetAnchoredPosition(c.anchoredPosition);
  ExpectRect(child->rect(), c.rect);
  const auto corners = child->GetWorldCorners();
  ExpectVector(corners[0], c.lowerLeft);
  ExpectVector(corners[2], c.upperRight);
  // The position has to read back unchanged, which shows that working out the rectangle and
  // corners did not disturb it.
  EXPECT_EQ(child->anchoredPosition(), c.anchoredPosition);
}

// In PointLowerLeftCorner the anchor is the parent's corner (-200, -100); adding (10, 20) puts the
// pivot, here also the lower-left corner, at (-190, -80), and the 100x50 size ends at (-90, -30).
// Where anchors lie apart, their distance is added to sizeDelta: StretchBoth gives 400 - 20 = 380
// by 200 - 10 = 190.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformAnchorTest,
    testing::Values(
        AnchorCase{"PointCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
                   {-50, -25, 100, 50}, {-50, -25}, {50, 25}},
        AnchorCase{"PointLowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
                   {0, 0, 100, 50}, {-190, -80}, {-90, -30}},
        AnchorCase{"PointUpperRightPivotTopRight", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30},
                   {-40, -30, 40, 30}, {155, 65}, {195, 95}},
        AnchorCase{"StretchBoth", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10},
                   {-190, -95, 380, 190}, {-190, -95}, {190, 95}},
        AnchorCase{"StretchWidthTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40},
                   {-200, -40, 400, 40}, {-200, 60}, {200, 100}},
        AnchorCase{"StretchHeightLeftColumn", {0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {60, 0},
                   {0, -100, 60, 200}, {-192, -100}, {-132, 100}},
        AnchorCase{"AnchorsApartPivotOffCentre", {0.25f, 0.25f}, {0.75f, 0.75f}, {0, 0}, {0, 0}, {0, 0},
                   {0, 0, 200, 100}, {-100, -50}, {100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

// The left edge is -200 + 10 = -190 and the right edge 200 - 30 = 170, so the width is 360; the
// height runs from -80 to 60, which is 140. The centred pivot then makes the local rectangle start
// at (-180, -70).
TEST_F(RectTransformTest, OffsetsAreCornersFromTheirAnchors) {
  child->SetAnchors({0, 0}, {1, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  ExpectRect(child->rect(), {-180, -70, 360, 140});
  const auto corners = child->GetWorldCorners();
  ExpectVector(corners[0], {-190, -80});
  ExpectVector(corners[2], {170, 60});
  EXPECT_NEAR(child->offsetMin().x, 10, 1e-3f);
  EXPECT_NEAR(child->offsetMax().y, -40, 1e-3f);
}

TEST_F(RectTransformTest, ParentResizeCarriesStretchedAndAnchoredChildren) {
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({-20, -20});
  RectTransform* corner = RectTransform::Create("Corner", parent);
  corner->SetAnchors({1, 0}, {1, 0});
  corner->SetPivot({1, 0});
  corner->SetSizeDelta({50, 50});
  corner->SetAnchoredPosition({-10, 10});

  // The parent now runs from (-100, -200) to (100, 200). Nothing refreshes the children
  // explicitly, so the reads below must bring them in step themselves.
  parent->SetSizeDelta({200, 400});

  ExpectRect(child->rect(), {-90, -190, 180, 380});
  const auto corners = corner->GetWorldCorners();
  // The lower-right anchor moved to (100, -200); adding (-10, 10) puts the pivot corner at (90,
  // -190), and the 50x50 square extends left and up from there.
  ExpectVector(corners[0], {40, -190});
  ExpectVector(corners[2], {90, -140});
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{-10, 10}));
}

// The anchor sits at (-200, -100) in the parent, so a local position of (-150, -50) reads back as
// (50, 50) in place of the (30, 40) set before.
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  child->SetAnchors({0, 0}, {0, 0});
  child->SetAnchoredPosition({30, 40});
  child->transform()->SetLocalPosition({-150, -50, 0});
  EXPECT_EQ(child->anchoredPosition(), (Vector2{50, 50}));
}

// Top inset 10 with size 30 spans y from 60 to 90, and left inset 5 with size 80 spans x from -195
// to -115. The second call must leave the first call's axis alone.
TEST_F(RectTransformTest, InsetFromEdgesAndSizeWithAnchors) {
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5, 80);
  const auto corners = child->GetWorldCorners();
  ExpectVector(corners[0], {-195, 60});
  ExpectVector(corners[2], {-115, 90});

  RectTransform* bar = RectTransform::Create("Bar", parent);
  bar->SetAnchors({0, 0}, {1, 0});
  bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_NEAR(bar->rect().width, 300, 1e-3f);
  // The anchors span the parent's 400, so a width of 300 needs a sizeDelta of 300 - 400 = -100.
  EXPECT_NEAR(bar->sizeDelta().x, -100, 1e-3f);
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredValuesOrWorldPlace) {
  RectTransform* other = RectTransform::Create("Other");
  other->SetSizeDelta({100, 100});
  other->transform()->SetLocalPosition({1000, 0, 0});
  child->SetAnchors({0, 0}, {0, 0});
  child->SetAnchoredPosition({10, 10});

  // Without keeping the world place, the anchored values win: the new parent's lower-left corner
  // is (950, -50), so the child lands at (960, -40).
  child->transform()->SetParent(other->transform(), false);
  EXPECT_EQ(child->anchoredPosition(), (Vector2{10, 10}));
  ExpectVector(child->transform()->position(), {1000 - 50 + 10, -50 + 10});

  const Vector3 world = child->transform()->position();
  // Keeping the world place is the opposite case: the child stays where it was.
  child->transform()->SetParent(parent->transform(), true);
  ExpectVector(child->transform()->position(), world);
}

// One bad component refuses the whole vector: the valid height of 10 is dropped along with the NaN
// width, and the defaults stay.
TEST_F(RectTransformTest, NonFiniteValuesAreRefused) {
  child->SetSizeDelta({std::nanf(""), 10});
  EXPECT_EQ(child->sizeDelta(), (Vector2{100, 100}));
  child->SetAnchoredPosition({INFINITY, 0});
  EXPECT_EQ(child->anchoredPosition(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine
