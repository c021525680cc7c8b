#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing.h"
#include "src/services/performance_monitor/performance_listener.h"
#include "src/services/performance_monitor/performance_monitor.h"
#include "src/services/performance_monitor/performance_monitor_properties.h"
#include "src/services/performance_monitor/performance_monitor_view.h"

namespace isle {
namespace {

// Below 20 frames a second over a window of three seconds, the weather goes first; a feature that
// went stays off for ten minutes of game time.
class PerformanceMonitorTest : public ::testing::Test {
 protected:
  PerformanceMonitorTest() {
    monitor.RegisterPerformanceListener(weather);
    monitor.RegisterPerformanceListener(antiAliasing);
    for (PerformanceListener* listener : {&weather, &antiAliasing}) {
      listener->FeatureToggledEvent.Add([this, listener](bool active) { toggles.push_back({listener, active}); });
    }
  }
  void Seconds(int count, std::int32_t frames) {
    for (int i = 0; i < count; ++i) monitor.CreateFrameRateSample(frames, 1.0f);
  }

  testing::FakeTrustedClock clock;
  engine::DateTime started = clock.Start();
  Timing timing{StorageDictionary(), clock.clock()};
  PerformanceMonitorProperties properties{20, 3, 600};
  PerformanceMonitor monitor{properties};
  PerformanceListener weather{StorageDictionary(), timing, "WeatherSystemPerformanceListener"};
  PerformanceListener antiAliasing{StorageDictionary(), timing, "AntiAliasingPerformanceListener"};
  std::vector<std::pair<PerformanceListener*, bool>> toggles;
};

TEST_F(PerformanceMonitorTest, SlowFramesSwitchTheWeatherOffFirstAndJudgeAgainOnlyAfterTwoWindows) {
  Seconds(3, 5);
  EXPECT_TRUE(toggles.empty()) << "a window of three is judged from the fourth sample on";
  Seconds(1, 5);
  ASSERT_EQ(toggles.size(), 1u);
  EXPECT_EQ(toggles[0].first, &weather);
  EXPECT_FALSE(weather.IsFeatureActive());
  EXPECT_TRUE(antiAliasing.IsFeatureActive());
  EXPECT_EQ(monitor.Cooldown(), 6);
  Seconds(5, 5);
  EXPECT_EQ(toggles.size(), 1u);
  Seconds(1, 5);
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_EQ(toggles[1].first, &antiAliasing);

  // Everything off: the counter is set again and nothing switches.
  Seconds(6, 5);
  EXPECT_EQ(toggles.size(), 2u);
  EXPECT_EQ(monitor.Cooldown(), 6);
}

TEST_F(PerformanceMonitorTest, GoodFramesBringOneFeatureBackPerSampleOnceItsCooldownHasPassed) {
  weather.DisableFeature(600);
  antiAliasing.DisableFeature(0);
  toggles.clear();
  Seconds(4, 60);
  // Anti-aliasing has no cooldown left; the weather has ten minutes of it.
  ASSERT_EQ(toggles.size(), 1u);
  EXPECT_EQ(toggles[0], std::make_pair(&antiAliasing, true));
  EXPECT_TRUE(weather.IsOnCooldown());
  clock.Play(601);
  EXPECT_FALSE(weather.IsOnCooldown());
  Seconds(1, 60);
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_EQ(toggles[1], std::make_pair(&weather, true));
  EXPECT_EQ(weather.CooldownTime(), 0);
}

TEST_F(PerformanceMonitorTest, AFeatureSwitchedOffStaysOffAcrossASaveUntilItsCooldownEnds) {
  weather.DisableFeature(600);
  const StorageDictionary saved = weather.Serialize();
  EXPECT_FALSE(saved.Get<bool>(PerformanceListener::IsFeatureActiveKey, true));

  PerformanceListener loaded(saved, timing, "WeatherSystemPerformanceListener");
  EXPECT_FALSE(loaded.IsFeatureActive());
  EXPECT_DOUBLE_EQ(loaded.CooldownTime(), weather.CooldownTime());
  PerformanceMonitor next(properties);
  next.RegisterPerformanceListener(loaded);
  for (int i = 0; i < 4; ++i) next.CreateFrameRateSample(60, 1);
  EXPECT_FALSE(loaded.IsFeatureActive());
  clock.Play(600);
  next.CreateFrameRateSample(60, 1);
  EXPECT_TRUE(loaded.IsFeatureActive());

  // A save without the keys, or with a cooldown that is no number, starts switched on and free.
  StorageDictionary broken;
  broken.Set(PerformanceListener::CooldownKey, std::numeric_limits<double>::infinity());
  PerformanceListener fresh(broken, timing, "AntiAliasingPerformanceListener");
  EXPECT_TRUE(fresh.IsFeatureActive());
  EXPECT_FALSE(fresh.IsOnCooldown());
}

// The view counts the frames of each second of the stepped loop.
class LoadingAwareView final : public PerformanceMonitorView {
 public:
  bool loading = false;

 protected:
  bool IsShowingLoadingScreen() const override { return loading; }
};

TEST_F(PerformanceMonitorTest, TheViewSamplesEverySecondOfFramesAndLeavesOutSecondsWithALoadingScreen) {
  engine::GameObject* object = engine::GameObject::Create("Performance Monitor");
  auto* view = object->AddComponent<LoadingAwareView>();
  view->Initialize(monitor);
  // Ten frames a second for five seconds: the fourth full second's sample switches the weather off.
  for (int i = 0; i < 50; ++i) clock.Play(0.1);
  EXPECT_GE(monitor.SampleCount(), 3u);
  EXPECT_FALSE(weather.IsFeatureActive());
  EXPECT_TRUE(antiAliasing.IsFeatureActive());

  // A loading screen for a while: once the second it began in is over, no samples.
  view->loading = true;
  for (int i = 0; i < 11; ++i) clock.Play(0.1);
  monitor.ClearSamples();
  for (int i = 0; i < 30; ++i) clock.Play(0.1);
  EXPECT_EQ(monitor.SampleCount(), 0u);
  view->loading = false;
  for (int i = 0; i < 25; ++i) clock.Play(0.1);
  EXPECT_GE(monitor.SampleCount(), 1u);

  // The window starts empty with the next scene's view.
  engine::Destroy(object);
  clock.Play(0.1);
  EXPECT_EQ(monitor.SampleCount(), 0u);
}

}  // namespace
}  // namespace isle
