/*
 * Judges the average frame rate over a sliding window each time a sample arrives, and switches at
 * most one listener per sample. Slow frames turn off the first active one and start a pause; good
 * frames bring back the first one whose own cooldown is over.
 */
#include "src/services/performance_monitor/performance_monitor.h"

#include <algorithm>

#include "src/services/performance_monitor/performance_listener.h"
#include "src/services/performance_monitor/performance_monitor_properties.h"

namespace isle {

void PerformanceMonitor::CreateFrameRateSample(std::int32_t frameCount, float seconds) {
  _samples.push_back({frameCount, seconds});
  // Counts down on every sample, also while the window is still filling.
  _cooldown = std::max(_cooldown - 1, 0);
  // A window of zero or fewer samples from the balance data still judges one sample at a time.
  const auto window = static_cast<std::size_t>(std::max(_properties.RollingAverageFrameRateSeconds(), 1));
  // A window of 3 is first judged on the fourth sample, after the oldest has been dropped.
  if (_samples.size() <= window) return;
  while (_samples.size() > window) _samples.pop_front();
  if (_cooldown > 0) return;

  double frames = 0;
  double time = 0;
  for (const FrameRateSample& sample : _samples) {
    frames += sample.FrameCount;
    time += sample.TimeFrame;
  }
  // Total frames over total time, so longer samples weigh more: 10 frames in 1 second and 60 in 2
  // give 70 / 3, about 23.3, not the mean of 10 and 30.
  const double frameRate = frames / time;
  // Not a number (no time at all) counts as good.
  if (frameRate < _properties.MinimumAcceptableFrameRate()) {
    const auto active = std::find_if(_performanceListeners.begin(), _performanceListeners.end(),
                                     [](const PerformanceListener* listener) { return listener->IsFeatureActive(); });
    if (active != _performanceListeners.end()) (*active)->DisableFeature(_properties.FeatureDisabledCooldownSeconds());
    // Set even when no feature was left to switch off. With a window of 3 it becomes 6, so five
    // samples are skipped and the sixth is judged, on samples taken entirely after the switch.
    _cooldown = 2 * static_cast<std::int32_t>(window);
    return;
  }
  const auto waiting = std::find_if(_performanceListeners.begin(), _performanceListeners.end(),
                                    [](const PerformanceListener* listener) {
                                      return !listener->IsFeatureActive() && !listener->IsOnCooldown();
                                    });
  if (waiting != _performanceListeners.end()) (*waiting)->EnableFeature();
}

}  // namespace isle
