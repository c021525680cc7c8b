/*
 * Checks the set operations on single kinds, then holds the named sets against a table of kinds
 * with the expected answer for each set. Together they guard the bit layout and the composition of
 * the sets, so moving a listed kind to another part of the display means changing its row here.
 */
#include "src/popups/hud_regions/hud_region_flags.h"

#include <gtest/gtest.h>

#include <span>

namespace isle {
namespace {

TEST(HUDRegionFlagsTest, SetsAreBuiltFromKindsAndCombine) {
  EXPECT_TRUE(HUDRegionFlags(std::span<const HUDRegionType>()).IsEmpty());
  EXPECT_EQ(~HUDRegionFlags::None(), HUDRegionFlags::All());
  // Kind 15 is cleared while kind 37 stays; the latter lies beyond 32 bits and would be lost with
  // a narrower mask.
  const HUDRegionFlags allButWarehouse = HUDRegionFlags::All() - HUDRegionType::WarehouseButton;
  EXPECT_FALSE(allButWarehouse.Contains(HUDRegionType::WarehouseButton));
  EXPECT_TRUE(allButWarehouse.Contains(HUDRegionType::HUDLeaderboardEventIslandButton));
  EXPECT_TRUE((HUDRegionFlags::None() + HUDRegionType::MapButton).Contains(HUDRegionType::MapButton));
  // The two halves share no kind, so hiding one leaves the other alone.
  EXPECT_EQ(HUDRegionFlags::Top() & HUDRegionFlags::Bottom(), HUDRegionFlags::None());
  // An intersection equal to the set itself proves it is a subset.
  EXPECT_EQ(HUDRegionFlags::LiveOpsEventButtons() & HUDRegionFlags::TopLeftButtons(),
            HUDRegionFlags::LiveOpsEventButtons());
}

TEST(HUDRegionFlagsTest, TheNamedSetsHoldTheKindsOfTheirPartOfTheDisplay) {
  using enum HUDRegionType;
  // The flags stand in the order of the checks below. Level, for example, is in Top() but not in
  // TopButtonsAndBanners(), so just its fifth flag is true.
  struct Case {
    HUDRegionType type;
    bool topLeftButtons, topRightButtons, topButtonsAndBanners, bottom, top, liveOps;
  };
  const Case cases[] = {
      {Level, false, false, false, false, true, false},
      {CurrencyBars, false, false, false, false, true, false},
      {PopulationBars, false, false, false, false, true, false},
      {OngoingQuests, true, false, true, false, true, false},
      {ShopButton, false, false, false, true, false, false},
      {WarehouseButton, false, false, false, true, false, false},
      {EventIslandHUDEventBanner, false, false, true, false, true, false},
      {MagnifyingGlassButton, false, true, true, false, true, false},
      {CranesOverviewButton, false, true, true, false, true, false},
      {HUDIAPButtons, false, false, false, false, true, false},
      {IslandVisitingHUDHeader, false, false, true, false, true, false},
      {IslandVisitingHUDFooter, false, false, false, true, false, false},
      {AdventCalendarEventButton, true, false, true, false, true, true},
      {HUDVideoButton, true, false, true, false, true, false},
      {HUDLeaderboardEventIslandButton, true, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(HUDRegionFlags::TopLeftButtons().Contains(c.type), c.topLeftButtons);
    EXPECT_EQ(HUDRegionFlags::TopRightButtons().Contains(c.type), c.topRightButtons);
    EXPECT_EQ(HUDRegionFlags::TopButtonsAndBanners().Contains(c.type), c.topButtonsAndBanners);
    EXPECT_EQ(HUDRegionFlags::Bottom().Contains(c.type), c.bottom);
    EXPECT_EQ(HUDRegionFlags::Top().Contains(c.type), c.top);
    EXPECT_EQ(HUDRegionFlags::LiveOpsEventButtons().Contains(c.type), c.liveOps);
  }
}

}  // namespace
}  // namespace isle
