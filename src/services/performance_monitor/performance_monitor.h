// The frame-rate watch: one-second samples in a rolling window; when the window's average falls
// below the minimum it switches one optional feature off, and when frames are good it lets one
// come back. Listeners are asked in the order they registered.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace isle {

class PerformanceListener;
class PerformanceMonitorProperties;

class PerformanceMonitor {
 public:
  struct FrameRateSample {
    std::int32_t FrameCount = 0;
    float TimeFrame = 0;
  };

  explicit PerformanceMonitor(const PerformanceMonitorProperties& properties) : _properties(properties) {}

  // In registration order; no duplicate check.
  void RegisterPerformanceListener(PerformanceListener& listener) { _performanceListeners.push_back(&listener); }
  void CreateFrameRateSample(std::int32_t frameCount, float seconds);
  // The cooldown counter keeps its value.
  void ClearSamples() { _samples.clear(); }

  const PerformanceMonitorProperties& Properties() const { return _properties; }
  const std::vector<PerformanceListener*>& PerformanceListeners() const { return _performanceListeners; }
  std::size_t SampleCount() const { return _samples.size(); }
  // Samples still to skip before the next judgement.
  std::int32_t Cooldown() const { return _cooldown; }

 private:
  const PerformanceMonitorProperties& _properties;
  std::deque<FrameRateSample> _samples;
  std::vector<PerformanceListener*> _performanceListeners;
  std::int32_t _cooldown = 0;
};

}  // namespace isle
