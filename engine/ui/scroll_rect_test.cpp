// Scroll views: rubber banding, hard edges, gliding, the wheel and scrollbars.
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/scrollbar.h"
#include "engine/ui/testing/ui_input_fixture.h"

namespace engine {
namespace {

class ScrollRectTest : public testing::UIInputFixture {
 protected:
  // A view from (50, 50) to (250, 150) onto content 2,000 high, its top at the view's top.
  void SetUp() override {
    UIInputFixture::SetUp();
    Canvas* canvas = OverlayCanvas("Canvas");
    Image* view = Box("View", canvas->transform(), {50, 50, 200, 100});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    content = RectTransform::Create("Content", view->transform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 2000});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
  }

  float y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

// Pulled 30 pixels down past the top (the drag begins at y 90, past the threshold), the content
// follows only part of the way, 100 × (1 − 1 / (1 + 30 × 0.55 / 100)) ≈ 14 pixels for a view 100
// high, then springs back once let go.
TEST_F(ScrollRectTest, PastAnEdgeAnElasticViewStretchesAndSpringsBack) {
  script.Press(1, {150, 100}).Move(2, {150, 90}).Move(3, {150, 60});
  Run(4);
  const float rubber = (1 - 1 / (30 * 0.55f / 100 + 1)) * 100;
  EXPECT_NEAR(y(), -rubber, 1e-3);
  script.Release(4, {150, 60});
  Run(60);
  EXPECT_NEAR(y(), 0, 0.5);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(ScrollRectTest, AClampedViewNeverShowsPastTheEdge) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  script.Press(1, {150, 100}).Move(2, {150, 90}).Move(3, {150, 60}).Release(4, {150, 60});
  Run(3);
  EXPECT_FLOAT_EQ(y(), 0);
  Run(10);
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsByTheDecelerationRateEachSecond) {
  script.Drag(1, {150, 60}, {150, 140}, 4);  // upwards: the content moves up, within its bounds
  Run(7);
  const float v0 = scroll->velocity().y;
  const float at = y();
  ASSERT_GT(v0, 100);
  Run(60);
  EXPECT_GT(y(), at);
  EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 0.01f);

  scroll->SetInertia(false);
  script.Drag(70, {150, 60}, {150, 140}, 4);
  Run(10);
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivityAndTheNormalisedPositionPlacesTheContent) {
  scroll->SetScrollSensitivity(30);
  script.Move(1, {150, 100}).Scroll(2, {0, -1});  // turned down: shows what is below
  Run(4);
  EXPECT_FLOAT_EQ(y(), 30);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(y(), 1900);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(y(), 950);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
}

TEST_F(ScrollRectTest, AScrollbarShowsTheVisibleShareAndMovesTheContent) {
  Image* track = Box("Bar", content->parentRect()->parentRect()->transform(), {260, 50, 10, 100});
  auto* bar = track->gameObject()->AddComponent<Scrollbar>();
  bar->SetDirection(Scrollbar::Direction::BottomToTop);
  RectTransform* handle = RectTransform::Create("Handle", track->rectTransform());
  bar->SetHandleRect(handle);
  scroll->SetVerticalScrollbar(bar);
  Run(1);
  EXPECT_FLOAT_EQ(bar->size(), 100.0f / 2000);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  bar->SetValue(0);
  EXPECT_FLOAT_EQ(y(), 1900);
  Destroy(track->gameObject());
  Run(2);  // the view outlives its scrollbar
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(y(), 0);
}

}  // namespace
}  // namespace engine
