// One element of a heads-up display row: its region, and the track of its show animation whose start
// the row staggers.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class HUDRegion;
class TweenerTrackBase;

class LayoutHUDRegion : public engine::Component {
 public:
  // Scene data, set by the builder; the track may be absent.
  void SetHudRegion(HUDRegion* region);
  void SetTweenerTrack(TweenerTrackBase* track);

  HUDRegion* GetHUDRegion() const;
  void SetShowTweenerTrackDelay(float delay);

 private:
  engine::ObjectRef<HUDRegion> _hudRegion;
  engine::ObjectRef<TweenerTrackBase> _tweenerTrack;
};

}  // namespace isle
