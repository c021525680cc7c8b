// Balance data of the frame-rate watch.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class IPropertyDictionaryRoot;

class PerformanceMonitorProperties {
 public:
  static constexpr std::string_view SectionKey = "performanceMonitor";

  explicit PerformanceMonitorProperties(const IPropertyDictionaryRoot& root);
  PerformanceMonitorProperties(float minimumAcceptableFrameRate, std::int32_t rollingAverageFrameRateSeconds,
                               double featureDisabledCooldownSeconds)
      : _minimumAcceptableFrameRate(minimumAcceptableFrameRate),
        _rollingAverageFrameRateSeconds(rollingAverageFrameRateSeconds),
        _featureDisabledCooldownSeconds(featureDisabledCooldownSeconds) {}

  // Frames per second below which a feature is switched off.
  float MinimumAcceptableFrameRate() const { return _minimumAcceptableFrameRate; }
  // One-second samples in the window.
  std::int32_t RollingAverageFrameRateSeconds() const { return _rollingAverageFrameRateSeconds; }
  // Game-time seconds a switched-off feature stays off at least.
  double FeatureDisabledCooldownSeconds() const { return _featureDisabledCooldownSeconds; }

 private:
  float _minimumAcceptableFrameRate;
  std::int32_t _rollingAverageFrameRateSeconds;
  double _featureDisabledCooldownSeconds;
};

}  // namespace isle
