// Sliders and scrollbars set by pressing and dragging along their tracks.
#include "engine/ui/slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/scrollbar.h"
#include "engine/ui/testing/ui_input_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

RectTransform* Stretched(const char* name, Transform* parent) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

class SliderTest : public testing::UIInputFixture {
 protected:
  // A track from x 50 to 250 at y 50 to 70, with a fill and a 20-wide handle.
  void SetUp() override {
    UIInputFixture::SetUp();
    Canvas* canvas = OverlayCanvas("Canvas");
    Image* track = Box("Slider", canvas->transform(), {50, 50, 200, 20});
    slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fillArea = Stretched("Fill Area", track->transform());
    fill = Stretched("Fill", fillArea->transform());
    fill->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
    RectTransform* handleArea = Stretched("Handle Slide Area", track->transform());
    handle = RectTransform::Create("Handle", handleArea);
    handle->SetSizeDelta({20, 0});
    handle->gameObject()->AddComponent<Image>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->onValueChanged.Add([this](float v) { values.push_back(v); });
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, APressOnTheTrackSetsTheValueThereAndADragFollows) {
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  script.Press(1, {110, 60}).Move(2, {201, 60}).Move(3, {400, 60}).Release(4, {400, 60});
  Run(2);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_EQ(fill->anchorMax(), (Vector2{0.3f, 1}));
  EXPECT_EQ(handle->anchorMin(), (Vector2{0.3f, 0}));
  Run(3);
  EXPECT_THAT(values, ElementsAre(3, 8, 10));  // whole numbers, clamped at the end of the track
}

TEST_F(SliderTest, TheDirectionDecidesWhichEndIsTheMinimum) {
  struct Case {
    Slider::Direction direction;
    float expected;
  };
  const Case cases[] = {{Slider::Direction::LeftToRight, 0.25f}, {Slider::Direction::RightToLeft, 0.75f}};
  int frame = 1;
  for (const Case& c : cases) {
    slider->SetValueWithoutNotify(0.5f);
    slider->SetDirection(c.direction);
    Run(1);
    Tap(frame + 1, {100, 60});
    Run(3);
    frame += 4;
    EXPECT_FLOAT_EQ(slider->value(), c.expected);
  }
}

TEST_F(SliderTest, AGrabbedHandleDoesNotJump) {
  slider->SetValue(0.5f);
  Run(1);
  // The handle spans x 140 to 160; held at its right edge and moved 20 to the right.
  script.Press(1, {158, 60}).Move(2, {178, 60}).Release(3, {178, 60});
  Run(4);
  EXPECT_NEAR(slider->value(), 0.6f, 1e-5);
}

class ScrollbarTest : public testing::UIInputFixture {
 protected:
  // A vertical bar from y 50 to 250 at x 300, its handle a quarter of it.
  void SetUp() override {
    UIInputFixture::SetUp();
    Canvas* canvas = OverlayCanvas("Canvas");
    Image* track = Box("Scrollbar", canvas->transform(), {300, 50, 20, 200});
    bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    RectTransform* area = Stretched("Sliding Area", track->transform());
    RectTransform* handle = Stretched("Handle", area->transform());
    handle->gameObject()->AddComponent<Image>();
    bar->SetHandleRect(handle);
    bar->SetSize(0.25f);
  }

  Scrollbar* bar = nullptr;
};

TEST_F(ScrollbarTest, DraggingTheHandleMovesTheValueByTheTracksFreeLength) {
  // The handle covers y 50 to 100; 150 pixels of the track are free.
  script.Drag(1, {310, 75}, {310, 150}, 3);
  Run(6);
  EXPECT_NEAR(bar->value(), 0.5f, 1e-5);
}

TEST_F(ScrollbarTest, HoldingTheTrackStepsTheHandleTowardsThePointerUntilItIsUnder) {
  script.Press(1, {310, 240}).Release(12, {310, 240});
  Run(2);  // the press: a step or two of a quarter
  EXPECT_GT(bar->value(), 0);
  EXPECT_LT(bar->value(), 1);
  Run(10);
  EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(ScrollbarTest, StepsSnapTheValue) {
  bar->SetNumberOfSteps(5);
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  bar->SetValue(0.9f);
  EXPECT_FLOAT_EQ(bar->value(), 1);
}

}  // namespace
}  // namespace engine
