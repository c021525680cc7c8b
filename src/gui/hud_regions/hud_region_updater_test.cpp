/*
 * Checks the bookkeeping of hide requests without an engine loop or real regions. A recording
 * group takes the place of a display: each update that reaches it overwrites the stored flags and
 * instant value and raises a counter. The tests add and withdraw overlapping requests and compare
 * what remains hidden, in the group or in the updater itself.
 */
#include "src/gui/hud_regions/hud_region_updater.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/gui/hud_regions/i_hud_region_group.h"
#include "src/popups/hud_regions/hud_region_flags.h"

namespace isle {
namespace {

// A display that remembers what it was last told.
class RecordingGroup : public IHUDRegionGroup {
 public:
  void UpdateVisibility(HUDRegionFlags hidden, bool instant) override {
    // The parameter hides the field of the same name, so this-> is needed.
    this->hidden = hidden;
    lastInstant = instant;
    ++updates;
  }
  bool Shows(HUDRegionType type) const { return !hidden.Contains(type); }

  HUDRegionFlags hidden;
  bool lastInstant = false;
  int updates = 0;
};

TEST(HUDRegionUpdaterTest, RegionsHiddenByTwoRequestsShowOnlyWhenBothAreWithdrawn) {
  HUDRegionUpdater updater;
  RecordingGroup hud;
  updater.RegisterGroup(hud);
  const HUDRegionHideRequest bottom(HUDRegionHideRequestSource::Popup, HUDRegionFlags::Bottom());
  const HUDRegionHideRequest top(HUDRegionHideRequestSource::Popup, HUDRegionFlags::Top());
  // Same source and regions as top, so the test fails if the updater's set merges the two.
  const HUDRegionHideRequest sameAsTop(HUDRegionHideRequestSource::Popup, HUDRegionFlags::Top());

  updater.RequestHide(bottom, false);
  updater.RequestHide(top, true);
  updater.RequestHide(sameAsTop, true);
  EXPECT_FALSE(hud.Shows(HUDRegionType::ShopButton));
  EXPECT_FALSE(hud.Shows(HUDRegionType::CurrencyBars));
  EXPECT_TRUE(hud.lastInstant);

  // Alike is not the same: withdrawing one of two equal-looking requests lifts nothing.
  updater.RequestShow(top, false);
  EXPECT_FALSE(hud.Shows(HUDRegionType::CurrencyBars));
  EXPECT_FALSE(hud.lastInstant);
  updater.RequestShow(bottom, false);
  EXPECT_TRUE(hud.Shows(HUDRegionType::ShopButton));
  EXPECT_FALSE(hud.Shows(HUDRegionType::CurrencyBars));
  updater.RequestShow(sameAsTop, false);
  EXPECT_TRUE(hud.hidden.IsEmpty());

  // Withdrawing again only recomputes.
  updater.RequestShow(sameAsTop, true);
  EXPECT_TRUE(updater.CurrentFlags().IsEmpty());
}

TEST(HUDRegionUpdaterTest, TwoPopupsWithTheDefaultRegionsAndTheWorldMapHideTheirUnion) {
  HUDRegionUpdater updater;
  const HUDRegionFlags popupRegions = HUDRegionFlags::Bottom() | HUDRegionFlags::TopButtonsAndBanners();
  const HUDRegionHideRequest first(HUDRegionHideRequestSource::Popup, popupRegions);
  const HUDRegionHideRequest second(HUDRegionHideRequestSource::Popup, popupRegions);
  const HUDRegionHideRequest worldMap(HUDRegionHideRequestSource::WorldMap,
                                      HUDRegionFlags::All() - HUDRegionType::CurrencyBars);

  updater.RequestHide(first, false);
  updater.RequestHide(second, false);
  updater.RequestHide(worldMap, true);
  // Level is outside the popups' regions, so the world map alone hides it and its withdrawal frees
  // it.
  EXPECT_TRUE(updater.IsHidden(HUDRegionType::Level));
  updater.RequestShow(worldMap, true);
  EXPECT_FALSE(updater.IsHidden(HUDRegionType::Level));
  // Both popups name the same regions, so the flags have to be rebuilt from the pending requests;
  // taking away the first one's flags would also free regions that the second still hides.
  updater.RequestShow(first, false);
  EXPECT_TRUE(updater.IsHidden(HUDRegionType::WarehouseButton));
  EXPECT_TRUE(updater.IsHidden(HUDRegionType::SettingsButton));
  updater.RequestShow(second, false);
  EXPECT_FALSE(updater.IsHidden(HUDRegionType::WarehouseButton));
}

TEST(HUDRegionUpdaterTest, ADisplayRegisteredLateTakesThePendingStateInstantlyAndLeavesWithItsLast) {
  HUDRegionUpdater updater;
  const HUDRegionHideRequest cinematic(HUDRegionHideRequestSource::IslandCinematic, HUDRegionFlags::All());
  updater.RequestHide(cinematic, false);

  RecordingGroup late;
  updater.RegisterGroup(late);
  EXPECT_EQ(late.hidden, HUDRegionFlags::All());
  // The request was not instant, but registration is.
  EXPECT_TRUE(late.lastInstant);

  updater.DeregisterGroup(late);
  updater.RequestShow(cinematic, false);
  EXPECT_EQ(late.hidden, HUDRegionFlags::All());
  // The one update is the registration's. After deregistering, the withdrawal no longer reaches
  // the group, whose flags stay as they were.
  EXPECT_EQ(late.updates, 1);
}

}  // namespace
}  // namespace isle
