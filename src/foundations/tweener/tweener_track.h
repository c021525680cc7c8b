// A track that drives a property of one component from a start value to an end value. With a
// dynamic start the start is whatever the property holds when the track first runs in a play.
// The component is held weakly: once it is gone the track reports its target as gone.
#pragma once

#include <utility>

#include "engine/base/mathf.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/core/transform.h"
#include "src/foundations/tweener/tweener_track_base.h"

namespace isle {

namespace tweener_detail {

// How a track holds its component: a transform lives and dies with its object.
template <class T>
struct Target {
  engine::ObjectRef<T> ref;
  T* get() const { return ref.get(); }
  void set(T* component) { ref = component; }
};

template <>
struct Target<engine::Transform> {
  engine::ObjectRef<engine::GameObject> ref;
  engine::Transform* get() const {
    engine::GameObject* object = ref.get();
    return object != nullptr ? object->transform() : nullptr;
  }
  void set(engine::Transform* transform) { ref = transform != nullptr ? transform->gameObject() : nullptr; }
};

}  // namespace tweener_detail

template <class TComponent, class TFromProperty, class TToProperty = TFromProperty>
class TweenerTrack : public TweenerTrackBase {
 public:
  TComponent* component() const { return _component.get(); }
  void SetComponent(TComponent* component) { _component.set(component); }
  bool DynamicFrom() const { return _dynamicFrom; }
  void SetDynamicFrom(bool dynamicFrom) { _dynamicFrom = dynamicFrom; }

  const TFromProperty& From() const { return _from; }
  const TToProperty& To() const { return _to; }
  // Stored only; the next sample shows them.
  void SetFrom(TFromProperty from) { _from = std::move(from); }
  void SetTo(TToProperty to) { _to = std::move(to); }

  bool IsTargetAlive() const override { return component() != nullptr; }

 protected:
  // Reads the property's present value into the start.
  virtual void ResetDynamicFromValue() = 0;

  void ResetComponentValue() override {
    if (_dynamicFrom) {
      ResetDynamicFromValue();
    } else {
      UpdateComponentValue(Curve().Evaluate(0));
    }
  }

  tweener_detail::Target<TComponent> _component;
  bool _dynamicFrom = false;
  TFromProperty _from{};
  TToProperty _to{};
};

// Blends used by the tracks: unclamped, so a curve that overshoots moves past the ends.
inline float Blend(float from, float to, float v) { return engine::Mathf::LerpUnclamped(from, to, v); }

// The toggle rule: on exactly when the blend of the flags (as 1 and 0) comes to 1.
inline bool ToggleValue(bool from, bool to, float v) {
  const float f = from ? 1.0f : 0.0f;
  const float t = to ? 1.0f : 0.0f;
  return engine::Mathf::Approximately(1.0f, f + (t - f) * v);
}

// The sprite rule: only a curve value of 1 writes.
inline bool ReachesEnd(float v) { return engine::Mathf::Approximately(1.0f, v); }

}  // namespace isle
