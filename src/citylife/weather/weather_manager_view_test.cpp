/*
 * Runs the view against a real weather manager to see which state shows as time passes, the
 * performance switch flips or the level is too low. The fixture builds a small scene by hand: a
 * root with the view and two states of one part each, equal in weight and lasting 60 to 120
 * seconds. Since the pick is random, the tests check ranges and whether a state shows, not which
 * one. A test makes its manager as a local, initialises the view with it and destroys the view
 * before returning.
 */
#include "src/citylife/weather/weather_manager_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/citylife/weather/weather_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {
namespace {

class WeatherManagerViewTest : public ::testing::Test, protected testing::CityLifeWorld {
 protected:
  WeatherManagerViewTest() {
    StorageDictionary level;
    level.Set(XPLevel::LevelKey, 3);
    level.Set(XPLevel::LastRewardedLevelStorageKey, 3);
    xpLevel = std::make_unique<XPLevel>(level, levels, balance, gameState, stats);
    root = engine::GameObject::Create("Weather");
    view = root->AddComponent<WeatherManagerView>();
    std::vector<WeatherStateView*> states;
    // The order here gives the indexes: Sun is 0 and Rain is 1, both in the view's list and as
    // children of the root.
    for (const char* name : {"Sun", "Rain"}) {
      engine::GameObject* object = engine::GameObject::Create(name, root->transform());
      engine::GameObject* part = engine::GameObject::Create("Clouds", object->transform());
      auto* component = part->AddComponent<WeatherStateComponentView>();
      // Only a fade tweener is given, so CanHide is true at once and no particles hold back a
      // fade-out.
      component->Setup(part->AddComponent<Tweener>());
      auto* state = object->AddComponent<WeatherStateView>();
      state->Setup({component}, 60, 120, 1);
      states.push_back(state);
    }
    view->SetStates(states);
  }
  // The view lets go of the manager before the manager goes.
  void DestroyView() {
    engine::Destroy(root);
    // Runs the loop briefly so that the view's OnDestroy can unsubscribe while the test's local
    // manager still exists.
    clock.Play(0.01);
  }

  RoutineRunner weatherRunner{"WeatherRunner"};
  Balance balance{StorageDictionary(), 1000000000, popups, stats};
  XPLevelsProperties levels{*loaded.root, multipliers};
  std::unique_ptr<XPLevel> xpLevel;
  WeatherManagerProperties properties{true, 2};
  engine::GameObject* root = nullptr;
  WeatherManagerView* view = nullptr;
};

TEST_F(WeatherManagerViewTest, ANewSavePicksAStateAtOnceAndTheNextWhenItRunsOut) {
  clock.Play(1);
  WeatherManager weather(StorageDictionary(), *timing, weatherRunner, properties, *xpLevel);
  view->Initialize(weather, *timing);
  ASSERT_NE(view->ShownState(), nullptr);
  EXPECT_TRUE(view->ShownState()->gameObject()->activeSelf());
  // The bounds are those given to Setup in the fixture; the duration itself is drawn at random.
  EXPECT_GE(weather.StateDuration(), 60);
  EXPECT_LE(weather.StateDuration(), 120);
  EXPECT_FALSE(weather.IsStateExpired());
  const StorageDictionary saved = weather.Serialize();
  EXPECT_EQ(saved.Get<double>(WeatherManager::StateDurationKey, 0), weather.StateDuration());

  const double firstStart = weather.StateStartTime();
  // Half a second past the drawn duration, whatever it was, so the state has run out; the short
  // play after it gives the loop another step. A later start time proves a new pick even if the
  // same state came up again.
  clock.Play(weather.StateDuration() + 0.5);
  clock.Play(0.1);
  EXPECT_GT(weather.StateStartTime(), firstStart);
  ASSERT_NE(view->ShownState(), nullptr);

  // Switched off by the device: the state fades out and no new one is chosen.
  weather.OnPerformanceListenerToggled(false);
  EXPECT_EQ(view->ShownState(), nullptr);
  // Time for the fade-out coroutine to finish; only then is the state's object inactive, although
  // ShownState is null at once.
  clock.Play(1);
  for (WeatherStateView* state : {root->transform()->GetChild(0)->gameObject()->GetComponent<WeatherStateView>(),
                                  root->transform()->GetChild(1)->gameObject()->GetComponent<WeatherStateView>()}) {
    EXPECT_FALSE(state->gameObject()->activeSelf());
  }
  weather.OnPerformanceListenerToggled(true);
  EXPECT_NE(view->ShownState(), nullptr);
  DestroyView();
}

TEST_F(WeatherManagerViewTest, BelowTheMinimumLevelNoWeatherShows) {
  StorageDictionary low;
  low.Set(XPLevel::LevelKey, 1);
  low.Set(XPLevel::LastRewardedLevelStorageKey, 1);
  // Replaces the constructor's level 3 before the manager is made; level 1 lies below the minimum
  // of 2 in properties.
  xpLevel = std::make_unique<XPLevel>(low, levels, balance, gameState, stats);
  clock.Play(1);
  WeatherManager weather(StorageDictionary(), *timing, weatherRunner, properties, *xpLevel);
  view->Initialize(weather, *timing);
  EXPECT_EQ(view->ShownState(), nullptr);
  // A duration of 0 shows that no state was set on the manager either, not just that none is
  // drawn.
  EXPECT_DOUBLE_EQ(weather.StateDuration(), 0);
  DestroyView();
}

}  // namespace
}  // namespace isle
