/*
 * Runs regions, a group, the updater and the row order handler together on an engine loop. In the
 * fixture's tests a hide request goes to the updater, which passes the union of hidden kinds to
 * the group, which toggles its regions. The feature switch, a flying icon's target and a forced
 * show act on a region directly. The last test builds its own row and checks sibling order and
 * show delays.
 */
#include "src/gui/hud_regions/hud_region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "src/foundations/tweener/tweener_track_base.h"
#include "src/gui/hud_regions/hud_region_group.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/hud_regions/i_currency_animation_target.h"
#include "src/gui/hud_regions/layout_hud_region.h"
#include "src/gui/hud_regions/layout_hud_region_order_handler.h"
#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"

namespace isle {
namespace {

// A target whose state a test sets by hand. Set stores the value before it fires, because the
// region's listener reads ShouldBeVisible() during the event.
class FakeTarget : public ICurrencyAnimationTarget {
 public:
  bool ShouldBeVisible() const override { return visible; }
  engine::Event<>& VisibilityChangedEvent() override { return changed; }
  void Set(bool value) {
    visible = value;
    changed.Fire();
  }
  bool visible = false;
  engine::Event<> changed;
};

// A track that animates nothing; it is there to hold the delay that the order handler sets.
class FixedTrack : public TweenerTrackBase {
 public:
  void UpdateComponentValue(float) override {}
  void ResetComponentValue() override {}
  bool IsTargetAlive() const override { return true; }
};

// A display with one region of each of three kinds: the shop button (bottom), the quests button
// (top buttons) and the currency bars, which popups leave shown.
class HUDRegionTest : public ::testing::Test {
 public:
  // Registration comes last: Awake shows a region whatever the pending requests say, and the
  // group's first update must follow that.
  HUDRegionTest() {
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    shop = AddRegion(hud, "Shop", HUDRegionType::ShopButton);
    quests = AddRegion(hud, "Quests", HUDRegionType::OngoingQuests);
    bars = AddRegion(hud, "Bars", HUDRegionType::CurrencyBars, {&target});
    group = hud->AddComponent<HUDRegionGroup>();
    group->SetHudRegions({shop, quests, bars});
    loop.Step(0.016);
    updater.RegisterGroup(*group);
  }
  // The updater keeps plain pointers, so the group leaves while the loop, a member destroyed only
  // after this body, still exists.
  ~HUDRegionTest() override { updater.DeregisterGroup(*group); }

  static HUDRegion* AddRegion(engine::GameObject* parent, const char* name, HUDRegionType type,
                              std::vector<ICurrencyAnimationTarget*> targets = {}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
    auto* region = object->AddComponent<HUDRegion>();
    region->SetHudRegionType(type);
    region->SetCurrencyAnimationTargets(std::move(targets));
    return region;
  }

  // Outlive the loop, whose teardown destroys the regions.
  FakeTarget target;
  HUDRegionUpdater updater;
  engine::Loop loop;
  HUDRegion* shop = nullptr;
  HUDRegion* quests = nullptr;
  HUDRegion* bars = nullptr;
  HUDRegionGroup* group = nullptr;
};

TEST_F(HUDRegionTest, BottomAndTopHiddenByTwoRequestsComeBackOnlyWhenBothAreWithdrawn) {
  const HUDRegionHideRequest bottom(HUDRegionHideRequestSource::Popup, HUDRegionFlags::Bottom());
  const HUDRegionHideRequest top(HUDRegionHideRequestSource::Popup, HUDRegionFlags::TopButtonsAndBanners());
  EXPECT_TRUE(shop->IsVisible());

  // One request is instant and the other is not, so both ways of hiding are covered; IsVisible()
  // is false right after either call.
  updater.RequestHide(bottom, true);
  updater.RequestHide(top, false);
  EXPECT_FALSE(shop->IsVisible());
  EXPECT_FALSE(quests->IsVisible());
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_TRUE(bars->IsVisible());

  updater.RequestShow(bottom, false);
  EXPECT_TRUE(shop->IsVisible());
  EXPECT_FALSE(quests->IsVisible());
  updater.RequestShow(top, false);
  EXPECT_TRUE(quests->IsVisible());
  EXPECT_TRUE(quests->gameObject()->activeSelf());
}

TEST_F(HUDRegionTest, ARegionShowsOnlyWhileItsFeatureIsAvailableAndReportsEveryChange) {
  std::vector<bool> reported;
  shop->HUDRegionEnabledChangedEvent.Add([&](bool enabled) { reported.push_back(enabled); });
  shop->SetEnabled(false, true);
  EXPECT_FALSE(shop->IsVisible());
  // A repeated false changes nothing on screen but still fires the event, which is why the report
  // holds two falses.
  shop->SetEnabled(false, true);
  shop->SetEnabled(true, false);
  EXPECT_TRUE(shop->IsVisible());
  EXPECT_EQ(reported, (std::vector<bool>{false, false, true}));

  // Enabled again while a request hides it: it stays hidden.
  const HUDRegionHideRequest bottom(HUDRegionHideRequestSource::Popup, HUDRegionFlags::Bottom());
  updater.RequestHide(bottom, true);
  // The feature switch is on but the group's toggle is still off, and showing needs both.
  shop->SetEnabled(true, true);
  EXPECT_FALSE(shop->IsVisible());
}

TEST_F(HUDRegionTest, AHiddenRegionShowsWhileAFlyingIconHeadsForItsTarget) {
  const HUDRegionHideRequest all(HUDRegionHideRequestSource::Tutorial, HUDRegionFlags::All());
  updater.RequestHide(all, true);
  EXPECT_FALSE(bars->IsVisible());
  // The event reaches the region's listener at once, so no loop step is needed before the check.
  // The request stays pending throughout, which is why the bars hide again when the target turns
  // false.
  target.Set(true);
  EXPECT_TRUE(bars->IsVisible());
  target.Set(false);
  EXPECT_FALSE(bars->IsVisible());
}

TEST_F(HUDRegionTest, AForcedShowLastsUntilTheLatestEndAskedFor) {
  const HUDRegionHideRequest all(HUDRegionHideRequestSource::Tutorial, HUDRegionFlags::All());
  updater.RequestHide(all, true);
  shop->ForceShowForDuration(2);
  EXPECT_TRUE(shop->IsVisible());
  // Ten steps of 0.1 s bring the time to 1.0 s. The 0.5 s asked for then would end at 1.5 s,
  // before the first end at 2 s, so the later end stays. Nine more steps reach 1.9 s and three
  // more 2.2 s.
  for (int i = 0; i < 10; ++i) loop.Step(0.1);
  shop->ForceShowForDuration(0.5f);
  for (int i = 0; i < 9; ++i) loop.Step(0.1);
  EXPECT_TRUE(shop->IsVisible()) << "1.9 s after the first call";
  for (int i = 0; i < 3; ++i) loop.Step(0.1);
  EXPECT_FALSE(shop->IsVisible());
}

TEST_F(HUDRegionTest, AGroupRegisteredWhileARequestIsPendingHidesAtOnce) {
  const HUDRegionHideRequest bottom(HUDRegionHideRequestSource::Popup, HUDRegionFlags::Bottom());
  updater.RequestHide(bottom, false);
  engine::GameObject* other = engine::GameObject::Create("Visiting HUD");
  HUDRegion* map = AddRegion(other, "Map", HUDRegionType::MapButton);
  auto* otherGroup = other->AddComponent<HUDRegionGroup>();
  otherGroup->SetHudRegions({map});
  loop.Step(0.016);
  updater.RegisterGroup(*otherGroup);
  // The request was made without instant, yet registration applies it instantly, so the state is
  // already Hidden.
  EXPECT_EQ(map->VisibilityState(), VisibilityStateMachine::VisibilityStatus::Hidden);
  // The fixture deregisters only its own group; this one has to leave before its object goes.
  updater.DeregisterGroup(*otherGroup);
}

TEST(LayoutHUDRegionOrderHandlerTest, EnabledRegionsComeFirstAndTheirShowsAreStaggered) {
  engine::Loop loop;
  engine::GameObject* row = engine::GameObject::Create("Row");
  std::vector<LayoutHUDRegion*> elements;
  std::vector<FixedTrack*> tracks;
  for (const char* name : {"First", "Second", "Third"}) {
    engine::GameObject* object = engine::GameObject::Create(name, row->transform());
    auto* region = object->AddComponent<HUDRegion>();
    auto* element = object->AddComponent<LayoutHUDRegion>();
    tracks.push_back(object->AddComponent<FixedTrack>());
    element->SetHudRegion(region);
    element->SetTweenerTrack(tracks.back());
    elements.push_back(element);
  }
  auto* order = row->AddComponent<LayoutHUDRegionOrderHandler>();
  order->SetElementShowDelayInterval(0.1f);
  order->SetLayoutElements(elements);
  loop.Step(0.016);

  // Firing the enabled event reorders the row at once. Tracks are indexed by creation, so
  // tracks[2], now at place 1, waits 0.1 s, and tracks[1], now at place 2, waits 0.2 s.
  elements[1]->GetHUDRegion()->SetEnabled(false, true);
  std::vector<std::string> names;
  for (int i = 0; i < row->transform()->childCount(); ++i) names.push_back(row->transform()->GetChild(i)->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Third", "Second"}));
  EXPECT_FLOAT_EQ(tracks[0]->Delay(), 0);
  EXPECT_FLOAT_EQ(tracks[2]->Delay(), 0.1f);
  EXPECT_FLOAT_EQ(tracks[1]->Delay(), 0.2f);
}

}  // namespace
}  // namespace isle
