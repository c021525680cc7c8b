/*
 * Measures stretches of about one second, frame by frame, and passes each to the monitor unless
 * loading was seen during it. Update opens a stretch, runs its time down and, on the frame after
 * it has run out, reports it and opens the next. Initialize must come first, as Update does
 * nothing without a monitor.
 */
#include "src/services/performance_monitor/performance_monitor_view.h"

#include "engine/core/time.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/services/performance_monitor/performance_monitor.h"

namespace isle {

void PerformanceMonitorView::Initialize(PerformanceMonitor& performanceMonitor) {
  _performanceMonitor = &performanceMonitor;
  // Drops a stretch already under way, so the next Update begins a new one for this monitor.
  _measuring = false;
}

bool PerformanceMonitorView::IsShowingLoadingScreen() const { return Loader::IsLoading(); }

void PerformanceMonitorView::BeginMeasurement() {
  _previousFrameCount = engine::Time::frameCount();
  _previousTime = engine::Time::time();
  _sawLoadingScreen = IsShowingLoadingScreen();
  // The current frame's time is taken off at once. At 0.1 seconds a frame, rounding aside, 0.9 is
  // left, nine updates use it up and the tenth reports 10 frames over 1 second.
  _timeLeft = 1.0f - engine::Time::deltaTime();
  _measuring = true;
}

// One step of the measuring routine per frame: a second is full once its time has run out, and
// the next second starts in the same frame.
void PerformanceMonitorView::Update() {
  if (_performanceMonitor == nullptr) return;
  if (!_measuring) {
    BeginMeasurement();
    return;
  }
  if (_timeLeft > 0) {
    _timeLeft -= engine::Time::deltaTime();
    // One loading frame marks the whole stretch; the mark is cleared only when the next one
    // begins.
    if (IsShowingLoadingScreen()) _sawLoadingScreen = true;
    return;
  }
  if (!_sawLoadingScreen) {
    // The time that really passed is sent, not a flat second, so a stretch that overruns on a long
    // frame still gives the right rate.
    _performanceMonitor->CreateFrameRateSample(engine::Time::frameCount() - _previousFrameCount,
                                               engine::Time::time() - _previousTime);
  }
  BeginMeasurement();
}

void PerformanceMonitorView::OnDestroy() {
  // The monitor can outlive this view, and its old samples would otherwise be averaged with those
  // of the next scene.
  if (_performanceMonitor != nullptr) _performanceMonitor->ClearSamples();
  _performanceMonitor = nullptr;
}

void GameScenePerformanceMonitorView::Initialize(PerformanceMonitor& performanceMonitor,
                                                 const IslandsManagerView* islandsManagerView) {
  _islandsManagerView = islandsManagerView;
  PerformanceMonitorView::Initialize(performanceMonitor);
}

bool GameScenePerformanceMonitorView::IsShowingLoadingScreen() const {
  return PerformanceMonitorView::IsShowingLoadingScreen() ||
         (_islandsManagerView != nullptr && _islandsManagerView->IsLoading());
}

}  // namespace isle
