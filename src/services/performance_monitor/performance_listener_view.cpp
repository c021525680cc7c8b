/*
 * Connects a scene component to a listener's toggle event and passes each toggle to the subclass,
 * which changes the engine setting. Initialize can be called again, since it first drops the
 * earlier subscription.
 */
#include "src/services/performance_monitor/performance_listener_view.h"

#include "engine/core/application.h"
#include "src/services/performance_monitor/performance_listener.h"

namespace isle {

void PerformanceListenerView::Initialize(PerformanceListener& performanceListener) {
  Unsubscribe();
  _performanceListener = &performanceListener;
  _listenerAlive = performanceListener.Guard();
  _handle = performanceListener.FeatureToggledEvent.Add([this](bool enabled) { OnFeatureToggledEvent(enabled); });
}

void PerformanceListenerView::Unsubscribe() {
  // The guard is asked before the pointer is followed, because the listener may be gone before
  // this view is.
  if (_performanceListener != nullptr && _handle != 0 && _listenerAlive) {
    _performanceListener->FeatureToggledEvent.Remove(_handle);
  }
  _performanceListener = nullptr;
  _handle = 0;
}

void PerformanceListenerView::OnDestroy() {
  Unsubscribe();
  if (_disableFeatureOnDestroy) OnFeatureToggledEvent(false);
}

void AntiAliasingPerformanceView::OnFeatureToggledEvent(bool enabled) {
  engine::Application::SetAntiAliasing(enabled ? EnabledSamples : 0);
}

}  // namespace isle
