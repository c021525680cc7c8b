#include "src/gui/hud_regions/hud_region_updater.h"

#include <algorithm>

#include "src/gui/hud_regions/i_hud_region_group.h"

namespace isle {

void HUDRegionUpdater::RegisterGroup(IHUDRegionGroup& group) {
  _registeredGroups.push_back(&group);
  group.UpdateVisibility(_currentFlags, true);
}

void HUDRegionUpdater::DeregisterGroup(IHUDRegionGroup& group) { std::erase(_registeredGroups, &group); }

void HUDRegionUpdater::RequestHide(const HUDRegionHideRequest& request, bool hideInstant) {
  _requests.insert(request);
  _currentFlags = _currentFlags | request.HUDRegionFlags();
  UpdateVisibility(hideInstant);
}

void HUDRegionUpdater::RequestShow(const HUDRegionHideRequest& request, bool showInstant) {
  _requests.erase(request);
  HUDRegionFlags flags;
  for (const HUDRegionHideRequest& pending : _requests) flags = flags | pending.HUDRegionFlags();
  _currentFlags = flags;
  UpdateVisibility(showInstant);
}

void HUDRegionUpdater::UpdateVisibility(bool instant) {
  // A display may come or go while another updates: one that left is skipped, one that came was
  // brought up to date when it registered.
  const std::vector<IHUDRegionGroup*> groups = _registeredGroups;
  for (IHUDRegionGroup* group : groups) {
    if (std::find(_registeredGroups.begin(), _registeredGroups.end(), group) == _registeredGroups.end()) continue;
    group->UpdateVisibility(_currentFlags, instant);
  }
}

}  // namespace isle
