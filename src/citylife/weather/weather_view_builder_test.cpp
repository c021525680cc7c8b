// The island's weather as the shipped data builds it: every state and part is read, the view shows
// the saved state over the island it is fitted to, and rain draws over the town. ISLE_WEATHER_SCREENSHOT
// names a file for the frame of the rain.
#include "src/citylife/weather/weather_view_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/testing/log_capture.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/citylife/weather/weather_manager.h"
#include "src/citylife/weather/weather_manager_view.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"

namespace isle {
namespace {

class WeatherViewBuilderTest : public ::testing::Test, protected testing::CityLifeWorld {
 protected:
  WeatherViewBuilderTest() {
    StorageDictionary level;
    level.Set(XPLevel::LevelKey, 5);
    level.Set(XPLevel::LastRewardedLevelStorageKey, 5);
    xpLevel = std::make_unique<XPLevel>(level, levels, balance, gameState, stats);
    renderer = engine::OffscreenRenderer::Create(640, 360);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform()->SetPosition({0, 0, -10});
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->SetOrthographicSize(360);
    lens->SetBackgroundColor({0.36f, 0.62f, 0.34f, 1});
    parent = engine::GameObject::Create("Island View");
  }
  ~WeatherViewBuilderTest() override { DestroyView(); }
  // The view lets go of its manager before the manager goes.
  void DestroyView() {
    if (parent == nullptr) return;
    engine::Destroy(parent);
    parent = nullptr;
    clock.Play(0.01);
  }

  // A manager whose saved state is the one at `index` for the next ten minutes.
  std::unique_ptr<WeatherManager> Saved(std::int32_t index) {
    StorageDictionary storage;
    storage.Set(WeatherManager::CurrentStateKey, index);
    storage.Set(WeatherManager::StateStartTimeKey, timing->GameTime());
    storage.Set(WeatherManager::StateDurationKey, 600.0);
    return std::make_unique<WeatherManager>(storage, *timing, weatherRunner, properties, *xpLevel);
  }

  static int LiveParticles(const WeatherManagerView& view) {
    int live = 0;
    for (const engine::ParticleSystem* system : view.gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
      live += static_cast<int>(system->particleCount());
    }
    return live;
  }

  RoutineRunner weatherRunner{"WeatherRunner"};
  Balance balance{StorageDictionary(), 1000000000, popups, stats};
  XPLevelsProperties levels{*loaded.root, multipliers};
  std::unique_ptr<XPLevel> xpLevel;
  WeatherManagerProperties properties{true, 2};
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  engine::GameObject* parent = nullptr;
};

TEST_F(WeatherViewBuilderTest, TheShippedStatesAreReadAndTheSavedOneShowsOverTheIsland) {
  engine::testing::LogCapture log;
  WeatherManagerView* view = BuildWeatherView(*parent->transform());
  EXPECT_FALSE(log.Any(engine::LogLevel::Error));
  const std::vector<std::string> names = {"Clear", "Clouds", "Rain", "Breeze"};
  ASSERT_EQ(static_cast<int>(view->transform()->childCount()), static_cast<int>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(view->transform()->GetChild(static_cast<int>(i))->gameObject()->name(), names[i]);
  }
  FitWeatherToArea(*view, {100, 50}, {1400, 800});
  EXPECT_FLOAT_EQ(view->transform()->position().x, 100);
  std::unique_ptr<WeatherManager> weather = Saved(2);
  view->Initialize(*weather, *timing);
  ASSERT_NE(view->ShownState(), nullptr);
  EXPECT_EQ(view->ShownState()->gameObject()->name(), "Rain");

  const engine::Color32 before = renderer->ReadPixel(320, 180);
  for (int i = 0; i < 90; ++i) clock.Play(1.0 / 60);
  EXPECT_GT(LiveParticles(*view), 100);
  // Drops and cloud shadows cross the screen: some pixels are no longer the bare ground.
  int changed = 0;
  for (int x = 0; x < 640; x += 8) {
    for (int y = 0; y < 360; y += 8) {
      const engine::Color32 at = renderer->ReadPixel(x, y);
      changed += (at.r != before.r || at.g != before.g || at.b != before.b) ? 1 : 0;
    }
  }
  EXPECT_GT(changed, 20);
  if (const char* path = std::getenv("ISLE_WEATHER_SCREENSHOT")) {
    ASSERT_TRUE(renderer->Screenshot(path));
  }
  DestroyView();
}

}  // namespace
}  // namespace isle
