// The one keeper of heads-up display hide requests in a game scene: the union of every pending
// request's regions is hidden in every registered display, so a region shows again only when the last
// request naming it is withdrawn.
#pragma once

#include <unordered_set>
#include <vector>

#include "src/popups/hud_regions/hud_region_flags.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"

namespace isle {

class IHUDRegionGroup;

class HUDRegionUpdater {
 public:
  // The group takes the current state at once, instantly. A group must be deregistered before it
  // goes away.
  void RegisterGroup(IHUDRegionGroup& group);
  // The group's regions keep their last state.
  void DeregisterGroup(IHUDRegionGroup& group);

  // A request already pending changes nothing in the set, but the groups are told again.
  void RequestHide(const HUDRegionHideRequest& request, bool hideInstant);
  // Withdrawing a request that is not pending only recomputes the regions.
  void RequestShow(const HUDRegionHideRequest& request, bool showInstant);
  void UpdateVisibility(bool instant);

  // The regions hidden now.
  HUDRegionFlags CurrentFlags() const { return _currentFlags; }
  bool IsHidden(HUDRegionType type) const { return _currentFlags.Contains(type); }

 private:
  std::unordered_set<HUDRegionHideRequest> _requests;
  HUDRegionFlags _currentFlags;
  std::vector<IHUDRegionGroup*> _registeredGroups;
};

}  // namespace isle
