/*
 * Turns a set of hidden kinds into one show-or-hide call for each live region of a display.
 */
#include "src/gui/hud_regions/hud_region_group.h"

#include "src/gui/hud_regions/hud_region.h"

namespace isle {

void HUDRegionGroup::SetHudRegions(const std::vector<HUDRegion*>& regions) {
  _hudRegions.assign(regions.begin(), regions.end());
}

std::vector<HUDRegion*> HUDRegionGroup::HudRegions() const {
  std::vector<HUDRegion*> regions;
  for (const auto& region : _hudRegions) {
    // A region whose reference has become null is skipped, so callers never get a null pointer.
    if (region.get() != nullptr) regions.push_back(region.get());
  }
  return regions;
}

void HUDRegionGroup::UpdateVisibility(HUDRegionFlags hidden, bool instant) {
  for (HUDRegion* region : HudRegions()) region->ToggleRegion(!hidden.Contains(region->HudRegionType()), instant);
}

}  // namespace isle
