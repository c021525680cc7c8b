// Feeds the frame-rate watch: counts the frames of every second of scaled time and hands the
// monitor one sample per second, leaving out seconds in which a loading screen showed. The game
// scene's variant also waits while islands load.
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace isle {

class IslandsManagerView;
class PerformanceMonitor;

class PerformanceMonitorView : public engine::Component {
 public:
  void Initialize(PerformanceMonitor& performanceMonitor);

 protected:
  void Update() override;
  void OnDestroy() override;
  virtual bool IsShowingLoadingScreen() const;

 private:
  void BeginMeasurement();

  PerformanceMonitor* _performanceMonitor = nullptr;
  std::int32_t _previousFrameCount = 0;
  float _previousTime = 0;
  float _timeLeft = 0;
  bool _measuring = false;
  bool _sawLoadingScreen = false;
};

class GameScenePerformanceMonitorView final : public PerformanceMonitorView {
 public:
  // islandsManagerView may be null: only the scene loader then counts as loading.
  void Initialize(PerformanceMonitor& performanceMonitor, const IslandsManagerView* islandsManagerView);

 protected:
  bool IsShowingLoadingScreen() const override;

 private:
  const IslandsManagerView* _islandsManagerView = nullptr;
};

}  // namespace isle
