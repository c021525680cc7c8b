// Toggles alone and in groups.
#include "engine/ui/toggle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/testing/ui_input_fixture.h"
#include "engine/ui/toggle_group.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Three toggles, T0 to T2, side by side on one canvas, and a group they are not in until
// JoinGroup. The journal records each callback as the name plus .On or .Off.
class ToggleTest : public testing::UIInputFixture {
 protected:
  void SetUp() override {
    UIInputFixture::SetUp();
    canvas = OverlayCanvas("Canvas");
    group = GameObject::Create("Group", canvas->transform())->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "T" + std::to_string(i);
      Image* background = Box(name, canvas->transform(), {50.0f + 100 * i, 100, 80, 40});
      auto* toggle = background->gameObject()->AddComponent<Toggle>();
      Image* check = Box(name + "Check", background->transform(), {30, 10, 20, 20});
      // The check mark covers the centre that the tests tap, so it must not catch the pointer
      // itself.
      check->SetRaycastTarget(false);
      toggle->SetGraphic(check);
      // Without the fade the alpha jumps straight to 0 or 1, which the tests can compare at once.
      toggle->SetToggleTransition(Toggle::ToggleTransition::None);
      toggle->onValueChanged.Add([this, name](bool on) { journal.Add(name + (on ? ".On" : ".Off")); });
      toggles.push_back(toggle);
    }
  }

  void JoinGroup() {
    for (Toggle* toggle : toggles) toggle->SetGroup(group);
  }

  // Box 2 starts at (250, 100) and measures 80 by 40, so its centre is (290, 120).
  Vector2 CentreOf(int i) const { return {90.0f + 100 * i, 120}; }

  Canvas* canvas = nullptr;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
};

TEST_F(ToggleTest, AClickFlipsItAndTheCheckMarkShowsOnlyWhileOn) {
  Tap(1, CentreOf(0));
  Run(3);
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_FLOAT_EQ(toggles[0]->graphic()->canvasRendererColor().a, 1);
  Tap(3, CentreOf(0));
  Run(2);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_FLOAT_EQ(toggles[0]->graphic()->canvasRendererColor().a, 0);
  // Leaves no journal entry, so the list below holds T0's two changes alone.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_THAT(journal.Take(), ElementsAre("T0.On", "T0.Off"));
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
  JoinGroup();
  Run(1);
  EXPECT_TRUE(toggles[0]->isOn());  // made valid when it started
  // Drops the T0.On recorded when the group turned its first toggle on.
  journal.Take();
  Tap(1, CentreOf(2));
  Tap(3, CentreOf(2));  // the one that is on cannot be switched off
  Run(5);
  // The first tap turns T0 off before T2 fires its own event. The second is undone inside Set,
  // which still fires, hence T2.On twice.
  EXPECT_THAT(journal.Take(), ElementsAre("T0.Off", "T2.On", "T2.On"));
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchingOffLetsTheLastOneGo) {
  // Set before the first frame, or the group would turn T0 on as it starts.
  group->SetAllowSwitchOff(true);
  JoinGroup();
  Run(1);
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[1]->SetIsOn(true);
  toggles[1]->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  toggles[0]->SetIsOn(true);
  group->SetAllTogglesOff(false);
  EXPECT_THAT(journal.Take(), ElementsAre("T1.On", "T1.Off", "T0.On"));
  EXPECT_FALSE(toggles[0]->isOn());
}

TEST_F(ToggleTest, AToggleOfADestroyedGroupGoesOnAlone) {
  JoinGroup();
  Run(1);
  Destroy(group->gameObject());
  Run(1);
  EXPECT_EQ(toggles[0]->group(), nullptr);
  toggles[1]->SetIsOn(true);
  // T0 was on through the group; with that gone, T1 no longer turns it off.
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
}

}  // namespace
}  // namespace engine
