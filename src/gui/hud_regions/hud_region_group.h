// The regions of one heads-up display, as the region updater drives them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/hud_regions/i_hud_region_group.h"

namespace isle {

class HUDRegion;

class HUDRegionGroup : public engine::Component, public IHUDRegionGroup {
 public:
  // Scene data, set by the builder.
  void SetHudRegions(const std::vector<HUDRegion*>& regions);
  std::vector<HUDRegion*> HudRegions() const;

  // In array order: a region shows unless its kind is among the hidden.
  void UpdateVisibility(HUDRegionFlags hidden, bool instant) override;

 private:
  std::vector<engine::ObjectRef<HUDRegion>> _hudRegions;
};

}  // namespace isle
