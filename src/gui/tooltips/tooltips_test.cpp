// Tooltips: closing by themselves on real time, groups, toggling and the pointer's layout.
#include "src/gui/tooltips/tooltip_display_handler.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace isle {
namespace {

constexpr double kFrame = 1.0 / 60;
using Status = VisibilityStateMachine::VisibilityStatus;

class TooltipsTest : public ::testing::Test {
 protected:
  // The time scale is global, so the zero set by the pause test has to be undone for the tests
  // that follow.
  ~TooltipsTest() override { engine::Time::SetTimeScale(1); }

  TooltipDisplayHandler* Tooltip(const char* name) {
    engine::RectTransform* root = engine::RectTransform::Create(name);
    // The component is added while the object is inactive, so it is enabled by the activation
    // below; HideInstant then makes closed the starting state.
    root->gameObject()->SetActive(false);
    auto* tooltip = root->gameObject()->AddComponent<TooltipDisplayHandler>();
    root->gameObject()->SetActive(true);
    tooltip->HideInstant();
    return tooltip;
  }

  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 4.9 s is 294 frames, and a quotient a hair below
    // that would otherwise be cut to 293.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) loop.Step(kFrame);
  }

  engine::Loop loop;
};

TEST_F(TooltipsTest, AnOpenTooltipClosesAfterFiveSecondsOfRealTimeWhileTheGameIsPaused) {
  TooltipDisplayHandler* tooltip = Tooltip("Tooltip");
  // With a scale of 0 a wait in game time would not end, so the closing below shows that real time
  // is used.
  engine::Time::SetTimeScale(0);
  int opened = 0;
  tooltip->TooltipOpenedEvent.Add([&](TooltipDisplayHandler&) { ++opened; });
  tooltip->OnToggleClicked();
  EXPECT_EQ(tooltip->VisibilityState(), Status::Showing);
  EXPECT_EQ(opened, 1);
  Run(4.9);
  EXPECT_EQ(tooltip->VisibilityState(), Status::Showing);
  // 4.9 and 0.2 make 5.1 s, just past the default delay of 5.
  Run(0.2);
  EXPECT_FALSE(tooltip->IsVisible());

  // Closing by hand stops the countdown; a new opening starts a new one.
  tooltip->OnToggleClicked();
  Run(3);
  tooltip->OnToggleClicked();
  EXPECT_FALSE(tooltip->IsVisible());
  tooltip->OnToggleClicked();
  Run(3);
  // Six seconds have passed since the earlier opening; had its countdown survived the closing by
  // hand, it would have hidden the tooltip at five.
  EXPECT_TRUE(tooltip->IsVisible());
  Run(2.1);
  EXPECT_FALSE(tooltip->IsVisible());
}

TEST_F(TooltipsTest, OpeningOneTooltipOfAGroupClosesTheOthers) {
  TooltipDisplayHandler* a = Tooltip("A");
  TooltipDisplayHandler* b = Tooltip("B");
  auto* group = engine::GameObject::Create("Group")->AddComponent<TooltipDisplayGroup>();
  group->RegisterTooltip(a);
  group->RegisterTooltip(b);
  a->Show();
  b->Show();
  EXPECT_FALSE(a->IsVisible());
  EXPECT_TRUE(b->IsVisible());
  group->DeregisterTooltip(a);
  // The group no longer hears this tooltip open, so the other one stays.
  a->Show();
  EXPECT_TRUE(b->IsVisible());
}

TEST_F(TooltipsTest, APointerOnTheLeftSitsMidwayMirroredAndPadsThatSide) {
  TooltipDisplayHandler* tooltip = Tooltip("Tooltip");
  engine::RectTransform* body = engine::RectTransform::Create("Body", tooltip->GetComponent<engine::RectTransform>());
  auto* layout = body->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  auto* pointer = engine::RectTransform::Create("Pointer", body)->gameObject()->AddComponent<engine::Image>();
  tooltip->SetParts({body, layout, pointer, {}, {}});
  // SetParts has already laid the bubble out for Up; this rebuilds it for Left, midway along the
  // side by the default offset of 0.5.
  tooltip->SetDirection(TooltipDisplayHandler::TooltipDirection::Left);
  EXPECT_EQ(body->pivot(), (engine::Vector2{0, 0.5f}));
  EXPECT_EQ(body->anchorMin(), (engine::Vector2{0, 0.5f}));
  EXPECT_EQ(layout->padding(), (engine::RectOffset{13, 0, 0, 0}));
  EXPECT_EQ(pointer->transform()->localScale(), (engine::Vector3{-1, 1, 1}));
  EXPECT_EQ(pointer->GetComponent<engine::RectTransform>()->anchorMax(), (engine::Vector2{0, 0.5f}));
  tooltip->SetDirection(TooltipDisplayHandler::TooltipDirection::Down);
  // The 13 moves from the first value, left, to the fourth, bottom, and the left padding returns
  // to 0.
  EXPECT_EQ(layout->padding(), (engine::RectOffset{0, 0, 0, 13}));
  EXPECT_EQ(pointer->transform()->localScale(), (engine::Vector3{1, -1, 1}));
}

}  // namespace
}  // namespace isle
