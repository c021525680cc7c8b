// Tracks that switch things on and off (the toggle rule: an off-to-on track switches on only when
// its curve reaches 1, an on-to-off one off as soon as the curve leaves 0), and the delay track,
// which only takes up time on the timeline.
#pragma once

#include "engine/core/component.h"
#include "src/foundations/tweener/tweener_track.h"

namespace isle {

// The active flag of the component's own object.
class SceneObjectToggleTweenerTrack : public TweenerTrack<engine::Component, bool> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// The component's enabled flag.
class ComponentToggleTweenerTrack : public TweenerTrack<engine::Component, bool> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class DelayTweenerTrack : public TweenerTrack<engine::Component, bool> {
 public:
  void UpdateComponentValue(float) override {}
  // It drives nothing, so nothing of it can go.
  bool IsTargetAlive() const override { return true; }
 protected:
  void ResetDynamicFromValue() override {}
};

}  // namespace isle
