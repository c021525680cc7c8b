/*
 * Tests the small managers of this folder through what they cause elsewhere: saves, events, native
 * spinner calls and the engine's target rate. Time is simulated by stepping a loop, so nothing
 * waits for real. Several of the managers and the engine's Application keep static state, which is
 * why those tests reset it before they start and after they end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
#include "src/core/managers/spinner_manager.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

// Records the simulated second at which each save happens, by listening to the controller's
// SerializeEvent.
class AutoSaverTest : public ::testing::Test {
 public:
  AutoSaverTest() {
    controller.SerializeEvent.Add([this] { saves.push_back(elapsed); });
    saver = engine::GameObject::Create("Saver")->AddComponent<AutoSaver>();
  }
  // Advances in steps of at most one second: Pass(2.5) steps 1, 1 and 0.5. The small bound keeps a
  // rounding remainder from adding another step.
  void Pass(double seconds) {
    for (double left = seconds; left > 1e-9; left -= 1) {
      const double step = left < 1 ? left : 1;
      // Counted before the step, so a save made during it is recorded with the time at the step's
      // end.
      elapsed += step;
      loop.Step(step);
    }
  }

  engine::Loop loop;
  // Must be declared before the controller, whose initializer uses the folder's path.
  engine::testing::TempFolder _folder;
  // The controller's clock stands still; the times checked come from elapsed alone.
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
  // 59 + 1 seconds give the save at 60, and the 120 that follow give those at 120 and 180.
  EXPECT_EQ(saves, (std::vector<double>{60, 120, 180}));
}

TEST_F(AutoSaverTest, PauseStopsTheLoopAndResumeRestartsTheFullInterval) {
  saver->ApplicationPaused(true);  // before Initialize: ignored
  saver->Initialize(controller);
  Pass(50);
  saver->ApplicationPaused(true);
  Pass(100);
  EXPECT_TRUE(saves.empty());
  // Resumes at 50 + 100 = 150, so a full new interval ends at 210. Had the 50 seconds before the
  // pause counted, a save would come at 160, within the 59 seconds passed next.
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
  // The two tokens hold equal values on purpose: processes are told apart by address, not by
  // content.
  const int purchase = 0;
  const int advert = 0;

  processes.UnregisterCriticalProcess(&advert);  // never registered
  EXPECT_EQ(changes, 0);
  processes.RegisterCriticalProcess(&purchase);
  // A second registration of the same token raises no event but needs its own unregistration, as
  // the steps below show.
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
  // Denying must leave the game in front.
  EXPECT_EQ(engine::Application::minimizeRequestCount(), 0);

  quitter.RequestQuitGame();
  EXPECT_EQ(raised, 2);
  quitter.AcceptRequest();
  EXPECT_FALSE(quitter.HasQuitGameRequest());
  EXPECT_EQ(engine::Application::minimizeRequestCount(), 1);
  // Accepting minimizes the application and does not ask the engine to end it.
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  engine::Application::ResetForTests();
}

TEST(GameQuitterTest, TheConfirmationQuitsOnOkAndDeniesOnCancelAndOnClosing) {
  engine::Application::ResetForTests();
  GameQuitter quitter;
  quitter.RequestQuitGame();
  const std::shared_ptr<GenericPopupRequest> popup = quitter.GetPopupRequest();
  EXPECT_EQ(popup->AnalyticsScreenName(), "quit_game_confirm");
  EXPECT_EQ(popup->Context(), GameContext::Default);
  EXPECT_EQ(popup->Title(), Localization::Key("confirm_exit.title"));
  EXPECT_EQ(popup->Body(), Localization::Key("confirm_exit.body"));
  EXPECT_EQ(popup->BodyTextStyle(), TextStyleType::Default_Black);
  EXPECT_EQ(popup->Dismissable(), PopupDismissableType::All);
  EXPECT_TRUE(popup->ShowCloseButton());
  // An assertion that stops the test, because the lines below dereference both buttons and call
  // the closing action.
  ASSERT_TRUE(popup->LeftButton() && popup->RightButton() && popup->ClosedAction());
  // GameQuitter passes no text for either button, so "ok" and "cancel" come from the popup request
  // itself.
  EXPECT_EQ(popup->LeftButton()->Text, Localization::Key("ok"));
  EXPECT_EQ(popup->LeftButton()->Style, ButtonStyleType::RectangleLarge_Green);
  EXPECT_EQ(popup->RightButton()->Text, Localization::Key("cancel"));
  EXPECT_EQ(popup->RightButton()->Style, ButtonStyleType::RectangleLarge_Red);

  for (const std::function<void()>& deny : {popup->RightButton()->Action, popup->ClosedAction()}) {
    // Each pass opens a request anew, so that the action under test has a flag to clear. The popup
    // is built once and its actions work for later requests too.
    quitter.RequestQuitGame();
    deny();
    EXPECT_FALSE(quitter.HasQuitGameRequest());
  }
  EXPECT_EQ(engine::Application::minimizeRequestCount(), 0);
  quitter.RequestQuitGame();
  popup->LeftButton()->Action();
  EXPECT_FALSE(quitter.HasQuitGameRequest());
  EXPECT_EQ(engine::Application::minimizeRequestCount(), 1);
  engine::Application::ResetForTests();
}

TEST(SpinnerManagerTest, TheSpinnerShowsWhileAnyRequesterWaits) {
  auto native = std::make_shared<sdk::RecordingNativeBindingsSdk>();
  sdk::NativeBindingsSdk::Set(native);
  SpinnerManager::ResetForTests();
  const int login = 0;
  const int cloudSave = 0;

  SpinnerManager::PopSpinnerRequest(&login);  // never pushed
  EXPECT_TRUE(native->SpinnerCalls().empty());
  SpinnerManager::PushSpinnerRequest(&login);
  SpinnerManager::PushSpinnerRequest(&login);
  SpinnerManager::PushSpinnerRequest(&cloudSave);
  // Three pushes by two requesters make a single native call, since only the first found the list
  // empty.
  EXPECT_EQ(native->SpinnerCalls(), (std::vector<bool>{true}));
  SpinnerManager::PopSpinnerRequest(&login);  // one pop for both pushes
  EXPECT_TRUE(SpinnerManager::IsSpinning());
  SpinnerManager::PopSpinnerRequest(&cloudSave);
  // The first of these pops empties the list and hides the spinner; the second finds nothing and
  // must not hide it again.
  SpinnerManager::PopSpinnerRequest(&cloudSave);
  EXPECT_EQ(native->SpinnerCalls(), (std::vector<bool>{true, false}));
  EXPECT_FALSE(SpinnerManager::IsSpinning());

  SpinnerManager::ResetForTests();
  // Removes the recorder so that later tests do not reach it.
  sdk::NativeBindingsSdk::Set(nullptr);
}

TEST(FPSLimiterTest, RequestsRaiseAndRestoreTheLoopsTargetRate) {
  FPSLimiter::ResetForTests();
  FPSLimiter::Initialize();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);

  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  // The repeat is held once in the set, so the single pop below withdraws BasePopup entirely.
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);  // the camera still asks
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::CameraOperator);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);

  // Sets a rate behind the limiter's back to show that a pop with no requests open writes the
  // limited rate even for a source that never pushed.
  engine::Application::SetTargetFrameRate(45);
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::ShopPopup);  // never pushed
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);

  FPSLimiter::SetUnlimitedFPS(120);
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BuildingBuilder);
  // With a request still open, Initialize must choose the raised rate, here the 120 just set, and
  // not the limited one.
  FPSLimiter::Initialize();
  EXPECT_EQ(engine::Application::targetFrameRate(), 120);
  FPSLimiter::ResetForTests();
  engine::Application::ResetForTests();
}

}  // namespace
}  // namespace isle
