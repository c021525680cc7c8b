/*
 * Gives a row's order handler access to the region of one element and passes start delays on to
 * its show track.
 */
#include "src/gui/hud_regions/layout_hud_region.h"

#include "src/foundations/tweener/tweener_track_base.h"
#include "src/gui/hud_regions/hud_region.h"

namespace isle {

void LayoutHUDRegion::SetHudRegion(HUDRegion* region) { _hudRegion = region; }
void LayoutHUDRegion::SetTweenerTrack(TweenerTrackBase* track) { _tweenerTrack = track; }
HUDRegion* LayoutHUDRegion::GetHUDRegion() const { return _hudRegion.get(); }

// Does nothing when the track was never set or is gone.
void LayoutHUDRegion::SetShowTweenerTrackDelay(float delay) {
  if (TweenerTrackBase* track = _tweenerTrack.get()) track->SetDelay(delay);
}

}  // namespace isle
