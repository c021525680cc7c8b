// A tab bar of buttons on an offscreen canvas, driven by scripted taps: selection, its looks and
// events, flag tabs, lookups and hiding.
#include "src/gui/tabs/tab_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/testing/ui_input_fixture.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/testing/kit_styles.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

using engine::Rect;

// The values are single bits, so one tab can stand for several of them: 3 is Houses | Shops, 1 +
// 2.
enum class ShopTab : std::int32_t { None = 0, Houses = 1, Shops = 2, Decorations = 4, Roads = 8 };

class ShopTabView : public TabView<ShopTab> {};
class ShopTabController : public TabController<ShopTabView, ShopTab> {};

// Three tab buttons in a row, wired by hand in the way the views expect. A tap runs the button's
// onClick, then the view's OnClicked, then the action that Initialize handed out, which is
// SelectTab.
class TabControllerTest : public engine::testing::UIInputFixture {
 protected:
  void SetUp() override {
    UIInputFixture::SetUp();
    styles = std::make_unique<testing::KitStyles>();
    engine::Canvas* canvas = OverlayCanvas("Canvas");
    auto* bar = engine::GameObject::Create("Tabs", canvas->transform())->AddComponent<ShopTabController>();
    controller = bar;
    // Houses and shops share the first tab; decorations and roads have one each.
    const ShopTab ids[] = {static_cast<ShopTab>(3), ShopTab::Decorations, ShopTab::Roads};
    std::vector<ShopTabView*> tabs;
    for (int i = 0; i < 3; ++i) {
      // Left edges are 10, 140 and 270 with a width of 120, so neighbours are 10 apart and the
      // middle tab's centre is at 200, 230, where the tests tap.
      engine::RectTransform* rect = Place("Tab" + std::to_string(i), canvas->transform(), Rect{10.0f + i * 130, 200, 120, 60});
      LumoButtonLook look;
      look.style = ButtonStyleType::Tab_Side_Deselected;
      // A selected tab is only a non-interactable button, so the selected look has to be given as
      // the uninteractable style.
      look.uninteractableStyle = ButtonStyleType::Tab_Side_Selected;
      LumoButton* button = BuildLumoButton(*rect, look, Localization::Literal("Tab"));
      auto* view = rect->gameObject()->AddComponent<ShopTabView>();
      // Only the first tab matches by bits; the other two match by equality.
      view->SetTabId(ids[i], i == 0);
      view->SetButton(button);
      button->onClick.Add([view] { view->OnClicked(); });
      tabs.push_back(view);
    }
    // The decorations tab animates its selection.
    group = tabs[1]->gameObject()->AddComponent<engine::CanvasGroup>();
    // The tweener raises the alpha from 0.5 to 1 in 0.1 s, long enough to be caught while playing
    // and short enough to finish within the test.
    selectTweener = tabs[1]->gameObject()->AddComponent<Tweener>();
    auto* track = tabs[1]->gameObject()->AddComponent<CanvasGroupAlphaTweenerTrack>();
    track->SetComponent(group);
    track->SetFrom(0.5f);
    track->SetTo(1.0f);
    track->SetDuration(0.1f);
    track->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
    selectTweener->AddTrack(track);
    tabs[1]->SetSelectedTweener(selectTweener);
    controller->SetTabs(tabs);
    // Initialize selects nothing, so the list starts empty and holds just the changes a test
    // causes.
    controller->TabChangedEvent.Add([this](ShopTab tab) { changes.push_back(tab); });
    // Has to follow SetTabs, because the click action goes only to the tabs known at this moment.
    controller->Initialize();
    // Until here the local vector hides the member of the same name; the tests read the member.
    this->tabs = tabs;
  }

  std::unique_ptr<testing::KitStyles> styles;
  ShopTabController* controller = nullptr;
  std::vector<ShopTabView*> tabs;
  engine::CanvasGroup* group = nullptr;
  Tweener* selectTweener = nullptr;
  std::vector<ShopTab> changes;
};

TEST_F(TabControllerTest, TappingATabSelectsItAndDeselectsTheOthers) {
  controller->SelectTab(ShopTab::Houses);
  EXPECT_TRUE(tabs[0]->IsSelected());
  EXPECT_FALSE(tabs[0]->button()->interactable());
  EXPECT_EQ(tabs[0]->button()->buttonImage()->sprite().name(), "ui/buttons/Tab_Side_Selected");

  // x is 10 + 130 + 60 = 200, the middle of the second tab.
  Tap(2, {10 + 130 + 60, 230});  // the decorations tab
  Run(4);
  EXPECT_EQ(controller->SelectedTabId(), ShopTab::Decorations);
  EXPECT_FALSE(tabs[0]->IsSelected());
  EXPECT_TRUE(tabs[0]->button()->interactable());
  EXPECT_EQ(tabs[0]->button()->buttonImage()->sprite().name(), "ui/buttons/Tab_Side_Deselected");
  EXPECT_TRUE(tabs[1]->IsSelected());
  EXPECT_TRUE(selectTweener->IsPlaying());
  // Takes the animation past its 0.1 s, so the alpha stands at its end value.
  Run(10);
  EXPECT_FLOAT_EQ(group->alpha(), 1);

  // The selected tab cannot be pressed, and re-selecting it raises nothing and plays nothing.
  Tap(16, {10 + 130 + 60, 230});
  Run(4);
  // The identifier equals the current one, so SelectTab returns before it reaches the tabs or the
  // event; the list below keeps two entries.
  controller->SelectTab(ShopTab::Decorations);
  EXPECT_FALSE(selectTweener->IsPlaying());
  EXPECT_EQ(changes, (std::vector<ShopTab>{ShopTab::Houses, ShopTab::Decorations}));

  // The decorations tab was selected, so Deselect plays its tweener backwards from the end; a tab
  // that was not selected would play nothing.
  controller->SelectTab(ShopTab::Roads);
  EXPECT_TRUE(selectTweener->IsPlaying());  // back to the deselected look
  EXPECT_TRUE(selectTweener->IsPlaybackReversed());
}

TEST_F(TabControllerTest, AFlagTabStandsForEachOfItsIdentifiers) {
  // The tab's bits are 3: asked for 2, 3 & 2 gives 2 and it matches, as it does for 1. Roads is 8,
  // 3 & 8 gives 0, and the tab is deselected.
  controller->SelectTab(ShopTab::Shops);
  EXPECT_TRUE(tabs[0]->IsSelected());
  controller->SelectTab(ShopTab::Houses);
  EXPECT_TRUE(tabs[0]->IsSelected());
  controller->SelectTab(ShopTab::Roads);
  EXPECT_FALSE(tabs[0]->IsSelected());
  // Lookups are by the tab's own identifier.
  EXPECT_EQ(controller->GetTab(static_cast<ShopTab>(3)), tabs[0]);
  // GetTab compares whole identifiers, so 1 does not find the tab of 3, although selecting 1 does
  // select it.
  EXPECT_EQ(controller->GetTab(ShopTab::Houses), nullptr);
  EXPECT_EQ(controller->GetTab(ShopTab::Roads), tabs[2]);
}

TEST_F(TabControllerTest, HidingATabKeepsTheSelection) {
  controller->SelectTab(ShopTab::Roads);
  controller->ToggleVisibility(ShopTab::Roads, false);
  EXPECT_FALSE(tabs[2]->gameObject()->activeSelf());
  EXPECT_EQ(controller->SelectedTabId(), ShopTab::Roads);
  // Visibility uses the same bit check as selection, so hiding shops hides the whole shared tab,
  // houses included.
  controller->ToggleVisibility(ShopTab::Shops, false);  // the flag tab holds shops
  EXPECT_FALSE(tabs[0]->gameObject()->activeSelf());
  controller->ToggleVisibility(ShopTab::Shops, true);
  EXPECT_TRUE(tabs[0]->gameObject()->activeSelf());
}

}  // namespace
}  // namespace isle
