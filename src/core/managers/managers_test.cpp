#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/core/time.h"
#include "src/core/managers/auto_saver.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/managers/game_quitter.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

class AutoSaverTest : public ::testing::Test {
 public:
  AutoSaverTest() {
    controller.SerializeEvent.Add([this] { saves.push_back(elapsed); });
    saver = engine::GameObject::Create("Saver")->AddComponent<AutoSaver>();
  }
  void Pass(double seconds) {
    for (double left = seconds; left > 1e-9; left -= 1) {
      const double step = left < 1 ? left : 1;
      elapsed += step;
      loop.Step(step);
    }
  }

  engine::Loop loop;
  engine::testing::TempFolder _folder;
  StorageController controller{_folder.path(), [] { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }};
  AutoSaver* saver = nullptr;
  double elapsed = 0;
  std::vector<double> saves;
};

TEST_F(AutoSaverTest, SavesEveryIntervalOfRealTimeFirstOneIntervalAfterInitialize) {
  saver->Initialize(controller);
  engine::Time::SetTimeScale(0);  // a stopped game still saves
  Pass(59);
  EXPECT_TRUE(saves.empty());
  Pass(1);
  Pass(120);
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(saves, (std::vector<double>{60, 120, 180}));
}

TEST_F(AutoSaverTest, PauseStopsTheLoopAndResumeRestartsTheFullInterval) {
  saver->ApplicationPaused(true);  // before Initialize: ignored
  saver->Initialize(controller);
  Pass(50);
  saver->ApplicationPaused(true);
  Pass(100);
  EXPECT_TRUE(saves.empty());
  saver->ApplicationPaused(false);
  Pass(59);
  EXPECT_TRUE(saves.empty());
  Pass(1);
  EXPECT_EQ(saves, (std::vector<double>{210}));
  saver->ApplicationQuit();
  Pass(120);
  EXPECT_EQ(saves.size(), 1u);
}

TEST(CriticalProcessesTest, TheEventMarksOnlyChangesBetweenNoneAndSome) {
  CriticalProcesses processes;
  int changes = 0;
  processes.HasProcessChangedEvent.Add([&] { ++changes; });
  const int purchase = 0;
  const int advert = 0;

  processes.UnregisterCriticalProcess(&advert);  // never registered
  EXPECT_EQ(changes, 0);
  processes.RegisterCriticalProcess(&purchase);
  processes.RegisterCriticalProcess(&purchase);
  EXPECT_EQ(changes, 1);
  processes.UnregisterCriticalProcess(&purchase);
  EXPECT_TRUE(processes.HasCriticalProcess());
  EXPECT_EQ(changes, 1);
  processes.UnregisterCriticalProcess(&purchase);
  EXPECT_FALSE(processes.HasCriticalProcess());
  EXPECT_EQ(changes, 2);
}

TEST(GameQuitterTest, OneOpenRequestAtATimeAndAcceptingSendsTheGameToTheBackground) {
  engine::Application::ResetForTests();
  GameQuitter quitter;
  int raised = 0;
  quitter.RequestQuitGameEvent.Add([&] { ++raised; });
  quitter.RequestQuitGame();
  quitter.RequestQuitGame();
  EXPECT_EQ(raised, 1);
  quitter.DenyRequest();
  EXPECT_FALSE(quitter.HasQuitGameRequest());
  EXPECT_EQ(engine::Application::minimizeRequestCount(), 0);

  quitter.RequestQuitGame();
  EXPECT_EQ(raised, 2);
  quitter.AcceptRequest();
  EXPECT_FALSE(quitter.HasQuitGameRequest());
  EXPECT_EQ(engine::Application::minimizeRequestCount(), 1);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  engine::Application::ResetForTests();
}

TEST(FPSLimiterTest, RequestsRaiseAndRestoreTheLoopsTargetRate) {
  FPSLimiter::ResetForTests();
  FPSLimiter::Initialize();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);

  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);  // the camera still asks
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);

  engine::Application::SetTargetFrameRate(45);
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::ShopPopup);  // never pushed
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);

  FPSLimiter::SetUnlimitedFPS(120);
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BuildingBuilder);
  FPSLimiter::Initialize();
  EXPECT_EQ(engine::Application::targetFrameRate(), 120);
  FPSLimiter::ResetForTests();
  engine::Application::ResetForTests();
}

}  // namespace
}  // namespace isle
