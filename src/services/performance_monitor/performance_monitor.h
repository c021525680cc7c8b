// The frame-rate watch that switches optional visual features off and on. For now it holds its
// tuning and its listeners; the sampling and the switching belong to the platform services.
#pragma once

#include <vector>

namespace isle {

class PerformanceListener;
class PerformanceMonitorProperties;

class PerformanceMonitor {
 public:
  explicit PerformanceMonitor(const PerformanceMonitorProperties& properties) : _properties(properties) {}

  // In registration order; no duplicate check.
  void RegisterPerformanceListener(PerformanceListener& listener) { _performanceListeners.push_back(&listener); }

  const PerformanceMonitorProperties& Properties() const { return _properties; }
  const std::vector<PerformanceListener*>& PerformanceListeners() const { return _performanceListeners; }

 private:
  const PerformanceMonitorProperties& _properties;
  std::vector<PerformanceListener*> _performanceListeners;
};

}  // namespace isle
