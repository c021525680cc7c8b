/*
 * Checks the weather manager's timing, saving and switching against the test world's clock, with
 * no view attached. The tests make managers through the fixture and move time on with clock.Play,
 * so a state expires by played time and not by real waiting. Events are gathered in local counters
 * and vectors that the lambdas capture by reference. The managers share the fixture's runner and
 * XP level, so the level has to be settled before a manager is made.
 */
#include "src/citylife/weather/weather_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/citylife/testing/city_life_world.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"

namespace isle {
namespace {

class WeatherManagerTest : public ::testing::Test, protected testing::CityLifeWorld {
 protected:
  std::unique_ptr<WeatherManager> Make(StorageDictionary storage = StorageDictionary(), bool performance = true) {
    return std::make_unique<WeatherManager>(std::move(storage), *timing, weatherRunner, properties, *xpLevel,
                                            performance);
  }
  // Call it before Make: it destroys the level object that an earlier manager was handed. Both
  // keys get the same value, so the save shows no level still waiting for its reward.
  void SetLevel(std::int32_t level) {
    StorageDictionary storage;
    storage.Set(XPLevel::LevelKey, level);
    storage.Set(XPLevel::LastRewardedLevelStorageKey, level);
    xpLevel = std::make_unique<XPLevel>(storage, levels, balance, gameState, stats);
  }

  RoutineRunner weatherRunner{"WeatherRunner"};
  Balance balance{StorageDictionary(), 1000000000, popups, stats};
  XPLevelsProperties levels{*loaded.root, multipliers};
  // Declared after levels and balance because members are initialised in this order and both are
  // passed here. With the empty storage the weather stays off until SetLevel runs.
  std::unique_ptr<XPLevel> xpLevel = std::make_unique<XPLevel>(StorageDictionary(), levels, balance, gameState, stats);
  WeatherManagerProperties properties{true, 2};
};

TEST_F(WeatherManagerTest, ANewSaveCountsAsExpiredAndAStateRunsOutOnTime) {
  SetLevel(3);
  std::unique_ptr<WeatherManager> weather = Make();
  clock.Play(1);
  EXPECT_TRUE(weather->WeatherEffectsEnabled());
  EXPECT_TRUE(weather->IsStateExpired());
  int expired = 0;
  std::vector<std::int32_t> changes;
  weather->StateExpiredEvent.Add([&] { ++expired; });
  weather->StateChangedEvent.Add([&](std::int32_t index) { changes.push_back(index); });
  // Thirty seconds from now: 29 played leave the state running, and 1.5 more make 30.5, just past
  // its end.
  weather->SetState(2, timing->GameTime(), 30);
  EXPECT_EQ(changes, std::vector<std::int32_t>{2});
  clock.Play(29);
  EXPECT_EQ(expired, 0);
  clock.Play(1.5);
  EXPECT_EQ(expired, 1);
  EXPECT_TRUE(weather->IsStateExpired());
  const StorageDictionary saved = weather->Serialize();
  EXPECT_EQ(saved.Get<std::int32_t>(WeatherManager::CurrentStateKey, -1), 2);
  EXPECT_DOUBLE_EQ(saved.Get<double>(WeatherManager::StateDurationKey, 0), 30);
  EXPECT_GT(saved.Get<double>(WeatherManager::StateStartTimeKey, 0), 0);
}

TEST_F(WeatherManagerTest, ARestoredStateWaitsOutWhatIsLeftOfItsTime) {
  SetLevel(3);
  clock.Play(10);
  StorageDictionary saved;
  {
    std::unique_ptr<WeatherManager> weather = Make();
    weather->SetState(1, timing->GameTime(), 20);
    clock.Play(5);
    saved = weather->Serialize();
  }
  // Five of the 20 seconds passed before saving, so 15 are left: 14 played are too few, 15.5 are
  // enough.
  std::unique_ptr<WeatherManager> restored = Make(saved);
  EXPECT_EQ(restored->CurrentStateIndex(), 1);
  EXPECT_FALSE(restored->IsStateExpired());
  int expired = 0;
  restored->StateExpiredEvent.Add([&] { ++expired; });
  clock.Play(14);
  EXPECT_EQ(expired, 0);
  clock.Play(1.5);
  EXPECT_EQ(expired, 1);
}

TEST_F(WeatherManagerTest, TheLevelAndThePerformanceListenerSwitchTheWeather) {
  std::unique_ptr<WeatherManager> weather = Make();
  EXPECT_FALSE(weather->WeatherEffectsEnabled());
  std::vector<bool> enabled;
  weather->IsEnabledChangedEvent.Add([&](bool value) { enabled.push_back(value); });
  // Accepted although the level keeps the effects off, which gives the toggle below a state and a
  // duration to clear.
  weather->SetState(1, timing->GameTime(), 100);
  weather->OnPerformanceListenerToggled(false);
  EXPECT_EQ(weather->CurrentStateIndex(), 0);
  EXPECT_DOUBLE_EQ(weather->StateDuration(), 0);
  EXPECT_EQ(enabled, std::vector<bool>{false});
  // Repeating the same value must not fire the event a second time.
  weather->OnPerformanceListenerToggled(false);
  EXPECT_EQ(enabled.size(), 1u);
  EXPECT_FALSE(Make(StorageDictionary(), false)->IsPerformanceEnabled());
  const WeatherManagerProperties off(false, 0);
  EXPECT_FALSE(WeatherManager(StorageDictionary(), *timing, weatherRunner, off, *xpLevel).WeatherEffectsEnabled());
  const WeatherManagerProperties shipped(*loaded.root);
  EXPECT_GE(shipped.MinimumLevel(), 1);
}

}  // namespace
}  // namespace isle
