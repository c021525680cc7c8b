// The regions of one heads-up display, as the region updater drives them.
#pragma once

#include "src/popups/hud_regions/hud_region_flags.h"

namespace isle {

class IHUDRegionGroup {
 public:
  virtual ~IHUDRegionGroup() = default;
  // Hides every region whose kind is in hidden and lets the others show.
  virtual void UpdateVisibility(HUDRegionFlags hidden, bool instant) = 0;
};

}  // namespace isle
