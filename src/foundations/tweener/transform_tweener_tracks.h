// Tracks of a transform: local and world position, local Euler angles and local scale, whole or
// one axis (the other axes keep what they hold at that moment).
#pragma once

#include "engine/base/vector.h"
#include "src/foundations/tweener/tweener_track.h"

namespace isle {

using TransformVectorTrack = TweenerTrack<engine::Transform, engine::Vector3>;
using TransformFloatTrack = TweenerTrack<engine::Transform, float>;

// An overload beside the float Blend, so vector and float tracks can share the same form of call.
// It is a free function, open to other code that includes this header.
engine::Vector3 Blend(engine::Vector3 from, engine::Vector3 to, float v);

// Local ends are measured from the parent, so the path travels along when the parent moves.
class TransformLocalPositionTweenerTrack : public TransformVectorTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  // Protected, so Tweener can't ask for a capture directly. It goes through the track's
  // ResetComponentValue, once before the track's first sample.
  void ResetDynamicFromValue() override;
};

// Tracks of single axes can share one transform, each with its own delay, duration and curve. A
// vector track beside them would write their axis too.
class TransformLocalPositionXTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformLocalPositionYTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Ends are points in the world, so each sample puts the transform on the same path wherever its
// parent has gone.
class TransformPositionTweenerTrack : public TransformVectorTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformPositionXTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformPositionYTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformPositionZTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// The name doesn't say it, but the angles are local ones, unlike the position tracks, where a
// missing "Local" means world space.
class TransformRotationTweenerTrack : public TransformVectorTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformRotationXTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformRotationYTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformRotationZTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// Scale is local too, so the size seen on screen also depends on the parents' scale.
class TransformScaleTweenerTrack : public TransformVectorTrack {
 public:
  void UpdateComponentValue(float v) override;
  // Sets both ends in one call, for a caller that works out the scales at run time.
  void SetFromAndToScale(engine::Vector3 from, engine::Vector3 to);
 protected:
  void ResetDynamicFromValue() override;
};

class TransformScaleXTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformScaleYTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

class TransformScaleZTweenerTrack : public TransformFloatTrack {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

}  // namespace isle
