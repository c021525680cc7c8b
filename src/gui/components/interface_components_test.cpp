// Small interface components: touch sizes, drag thresholds, canvas sorting, scroll arrows and a
// scroll view that stops bouncing when its content fits.
#include "src/gui/components/interface_components.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_input_fixture.h"

namespace isle {
namespace {

TEST(DynamicDragThresholdTest, GrowsWithTheDensityButNeverBelowFive) {
  EXPECT_EQ(DynamicDragThresholdEventSystem::ThresholdFor(96), 5);
  EXPECT_EQ(DynamicDragThresholdEventSystem::ThresholdFor(0), 5);
  EXPECT_EQ(DynamicDragThresholdEventSystem::ThresholdFor(480), 15);
}

class InterfaceComponentsTest : public engine::testing::UIInputFixture {};

TEST_F(InterfaceComponentsTest, ATouchAreaGrowsToFortyEightPointsWithinItsControlAndMaximum) {
  engine::Screen::Set(400, 300, 480);
  engine::Canvas* canvas = OverlayCanvas("Canvas");
  canvas->SetScaleFactor(1.5f);
  canvas->gameObject()->AddComponent<RootCanvas>();
  for (const auto& [control, expected] : {std::pair{engine::Vector2{40, 40}, engine::Vector2{80, 80}},
                                          std::pair{engine::Vector2{100, 30}, engine::Vector2{100, 80}}}) {
    engine::RectTransform* target = engine::RectTransform::Create("Control", canvas->rectTransform());
    target->SetSizeDelta(control);
    engine::RectTransform* area = engine::RectTransform::Create("TouchArea", target);
    area->gameObject()->SetActive(false);
    area->gameObject()->AddComponent<DPTarget>()->Configure(area, target);
    area->gameObject()->SetActive(true);
    EXPECT_EQ(area->sizeDelta(), expected);
  }
  engine::Screen::Set(400, 300, 0);
}

TEST_F(InterfaceComponentsTest, ACanvasSortsIntoTheInterfaceLayerAtItsOrder) {
  engine::Canvas* canvas = OverlayCanvas("Popup");
  engine::GameObject* object = engine::GameObject::Create("Nested", canvas->transform());
  object->SetActive(false);
  auto* nested = object->AddComponent<engine::Canvas>();
  object->AddComponent<UICanvasSorting>()->Configure(nested, UICanvasSorting::SortOrder::Popup, 5);
  object->SetActive(true);
  EXPECT_EQ(nested->sortingOrder(), 35);
  EXPECT_EQ(nested->sortingLayerName(), "UI");
}

TEST_F(InterfaceComponentsTest, ArrowsShowOnlyWhereTheViewCanScrollAndAFittingListStopsBouncing) {
  engine::Canvas* canvas = OverlayCanvas("Canvas");
  engine::Image* view = Box("View", canvas->transform(), {50, 50, 200, 100});
  view->gameObject()->SetActive(false);
  auto* scroll = view->gameObject()->AddComponent<DynamicScrollRect>();
  scroll->SetHorizontal(false);
  engine::RectTransform* content = engine::RectTransform::Create("Content", view->transform());
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 400});
  scroll->SetContent(content);
  scroll->SetViewport(view->GetComponent<engine::RectTransform>());
  engine::Image* up = Box("Up", canvas->transform(), {0, 0, 10, 10});
  engine::Image* down = Box("Down", canvas->transform(), {0, 0, 10, 10});
  view->gameObject()->AddComponent<ScrollArrow>()->Configure(scroll, up, ScrollArrow::Direction::Up);
  view->gameObject()->AddComponent<ScrollArrow>()->Configure(scroll, down, ScrollArrow::Direction::Down);
  view->gameObject()->SetActive(true);
  Run(2);
  // At the very top: nothing above, more below.
  EXPECT_FALSE(up->enabled());
  EXPECT_TRUE(down->enabled());
  EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Elastic);

  content->SetSizeDelta({0, 50});
  Run(2);
  EXPECT_FALSE(up->enabled());
  EXPECT_FALSE(down->enabled());
  EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Clamped);
  content->SetSizeDelta({0, 400});
  Run(2);
  EXPECT_EQ(scroll->movementType(), engine::ScrollRect::MovementType::Elastic);
}

}  // namespace
}  // namespace isle
