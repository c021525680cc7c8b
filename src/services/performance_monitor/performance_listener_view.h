// Carries out one optional feature's switches in a scene. It follows the listener from when it is
// initialised, without applying the state the listener already has, and switches the feature off
// when the scene goes (the listener's saved state stays as it is).
#pragma once

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"

namespace isle {

class PerformanceListener;

class PerformanceListenerView : public engine::Component {
 public:
  void Initialize(PerformanceListener& performanceListener);
  void SetDisableFeatureOnDestroy(bool disable) { _disableFeatureOnDestroy = disable; }

 protected:
  virtual void OnFeatureToggledEvent(bool enabled) = 0;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  bool _disableFeatureOnDestroy = true;
  PerformanceListener* _performanceListener = nullptr;
  engine::LifeGuard _listenerAlive;
  engine::EventHandle _handle = 0;
};

class AntiAliasingPerformanceView final : public PerformanceListenerView {
 public:
  static constexpr int EnabledSamples = 2;

 protected:
  void OnFeatureToggledEvent(bool enabled) override;
};

}  // namespace isle
