/*
 * Drives the session restarter, the splash trigger and the two quits with a fake clock and frames
 * stepped by hand. The balance text sets the restart threshold to 60 seconds and the splash
 * threshold to 30, and Background plays an absence of a chosen length. A test starts the clock,
 * builds its component, acts, and then reads Loader's last request or the state of the input
 * handler. The fixture owns the collaborators that the components receive by reference.
 */
#include "src/core/session_restarter/session_restarter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/managers/critical_processes.h"
#include "src/core/session_restarter/lumo_app.h"
#include "src/core/session_restarter/session_restarter_properties.h"
#include "src/core/splash_screen/splash_screen_trigger_properties.h"
#include "src/core/splash_screen/splash_screen_trigger_view.h"
#include "src/core/scene_loading/views/fade_group.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using ::testing::ElementsAre;
using testing::LoadedScenes;

// Writes a small properties file as text and parses it, so the property classes read their values
// by key as they would from a real file. Only the restarter flag varies between callers.
std::unique_ptr<PropertyDictionary> Balance(bool restarterEnabled) {
  std::string text =
      "sessionRestarter.restartAfterReturnFromBackgroundSeconds = 60\n"
      "splashScreen.showAfterReturnFromBackgroundSeconds = 30\n";
  for (const char* flag :
       {"instantlyBuyTreasureChestEnabled", "currenciesTraderEnabled", "hudVideoEnabled",
        "comeBackRewardNotificationsEnabled", "nativeSharingButtonsEnabled", "welcomeSceneEnabled",
        "wheelOfFortuneDoubleRewardsWithVideoEnabled", "cutTimeInHalfIslandUnlockEnabled", "simpleRateUsPopupEnabled",
        "cranesOverviewEnabled", "cranesOverviewIAPEnabled", "cacheExpansionCostWhenViewed",
        "showTooltipOnBarWithWarningEnabled"}) {
    // Gives lines such as "featureFlags.hudVideoEnabled = false".
    text += std::string("featureFlags.") + flag + " = false\n";
  }
  // Takes a name instead of true or false, so it cannot join the loop above.
  text += "featureFlags.craneBarBuyButton = None\n";
  text += std::string("featureFlags.sessionRestarterEnabled = ") + (restarterEnabled ? "true" : "false") + "\n";
  return PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
}

class SessionRestarterTest : public ::testing::Test {
 public:
  SessionRestarterTest() { GameScenes::Register(); }

  // Plays one stay in the background: focus lost and loop paused, time passing, then both undone.
  // The same order is kept for the restarter, which is told of the pause before the time passes
  // and of the return after it.
  void Background(double seconds) {
    clock.loop.SetFocused(false);
    clock.loop.SetPaused(true);
    // Called by hand, as no bootstrapper forwards the pause to this restarter. The splash tests
    // create none, hence the null check.
    if (restarter != nullptr) restarter->ApplicationPause(true);
    // The restarter reads its clock on either side of this call, and the difference is the time
    // away.
    clock.Away(seconds);
    clock.loop.SetFocused(true);
    clock.loop.SetPaused(false);
    if (restarter != nullptr) restarter->ApplicationPause(false);
  }
  // Frames until no scene change is under way; the loader scenes seen meanwhile.
  std::vector<std::string> StepUntilIdle() { return testing::StepUntilIdle(clock); }
  // Builds the restarter with a real loader on the same object. The model is handed over as it
  // stands, so a test that needs one makes it before this call.
  void AddRestarter(bool restarterEnabled) {
    balance = Balance(restarterEnabled);
    // The restarter keeps pointers to these properties and flags, so they live in the fixture and
    // not in this function.
    properties = std::make_unique<SessionRestarterProperties>(*balance);
    flags = std::make_unique<FeatureFlagProperties>(*balance);
    engine::GameObject* object = engine::GameObject::Create("Session Restarter");
    auto* loader = object->AddComponent<GameSceneLoader>();
    restarter = object->AddComponent<SessionRestarter>();
    restarter->Initialize(model, loader, criticalProcesses, *properties, *flags);
  }
  // The request is static state of Loader; a test compares it with null to show that no load was
  // asked for.
  std::shared_ptr<SceneRequest> LastRequest() { return Loader::LastSceneRequest(); }

  // What the scene's components refer to outlives the loop that destroys them.
  testing::RecordedServices services;
  CriticalProcesses criticalProcesses;
  std::unique_ptr<PropertyDictionary> balance;
  std::unique_ptr<SessionRestarterProperties> properties;
  std::unique_ptr<SplashScreenTriggerProperties> splashProperties;
  std::unique_ptr<FeatureFlagProperties> flags;
  // Shared with the splash trigger, so a test can see whether input is blocked even after the
  // trigger is destroyed.
  std::shared_ptr<InputDisableRequestHandler> handler = std::make_shared<InputDisableRequestHandler>();
  testing::FakeTrustedClock clock;
  std::shared_ptr<Model> model;
  // Not owned here, and null in tests that never call AddRestarter.
  SessionRestarter* restarter = nullptr;
};

TEST_F(SessionRestarterTest, ALongAbsenceReloadsTheGameThroughTheSplashWithTheSameModel) {
  clock.Start();
  model = std::make_shared<Model>(clock.clock());
  // Brings the game up by an ordinary load first, which passes through "Loading"; the restart
  // below is told apart by passing through "SplashKorvel".
  Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
  EXPECT_THAT(StepUntilIdle(), ElementsAre("Loading"));
  ASSERT_THAT(LoadedScenes(), ElementsAre("Game"));
  AddRestarter(true);

  // One second over the threshold of 60.
  Background(61);
  EXPECT_THAT(StepUntilIdle(), ElementsAre("SplashKorvel"));
  EXPECT_THAT(LoadedScenes(), ElementsAre("Game"));
  // The type shows that the last request came from the restarter and is not the GameSceneRequest
  // made above.
  auto* request = dynamic_cast<SessionRestartSceneRequest*>(LastRequest().get());
  ASSERT_NE(request, nullptr);
  // Compared by pointer: the restart must carry on with the same model object, not an equal copy.
  EXPECT_EQ(request->GetModel(), model);
  EXPECT_EQ(GameBootstrapper::TryGetModelFromSceneRequest(), model);
  model->Release();
}

struct ResumeCase {
  // Becomes the gtest parameter name, so it must be unique in the suite and hold only letters,
  // digits or underscores.
  const char* name;
  bool restarterEnabled;
  double awaySeconds;
  bool criticalProcess;
};

class SessionRestarterResumeTest : public SessionRestarterTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(SessionRestarterResumeTest, DoesNotRestart) {
  clock.Start();
  AddRestarter(GetParam().restarterEnabled);
  if (GetParam().criticalProcess) criticalProcesses.RegisterCriticalProcess(this);
  Background(GetParam().awaySeconds);
  clock.Play(0.1);
  criticalProcesses.UnregisterCriticalProcess(this);  // a dropped time-triggered restart is not carried out later
  clock.Play(0.1);
  EXPECT_EQ(LastRequest(), nullptr);
  EXPECT_FALSE(Loader::IsLoading());
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionRestarterResumeTest,
                         ::testing::Values(ResumeCase{"Early", true, 59, false},
                                           ResumeCase{"AtTheThreshold", true, 60, false},
                                           ResumeCase{"DuringACriticalProcess", true, 61, true},
                                           ResumeCase{"SwitchedOff", false, 3600, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the path through _restartRequested: the request is blocked at first, and the
// process-changed event then retries it with no second call.
TEST_F(SessionRestarterTest, AnAskedRestartWaitsForTheLastCriticalProcess) {
  clock.Start();
  AddRestarter(true);
  // The fixture's address identifies the process, so the same pointer must be used to unregister
  // it.
  criticalProcesses.RegisterCriticalProcess(this);
  EXPECT_FALSE(restarter->CanRestartSession());
  restarter->RequestSessionRestart();
  clock.Play(0.1);
  EXPECT_EQ(LastRequest(), nullptr);
  criticalProcesses.UnregisterCriticalProcess(this);
  clock.Play(0.1);
  EXPECT_NE(dynamic_cast<SessionRestartSceneRequest*>(LastRequest().get()), nullptr);
  // Lets the load finish, so that no scene change is under way when the fixture is torn down.
  StepUntilIdle();
}

// The splash trigger in a scene of its own: the animation under its root, the handler beside it.
class SplashScreenTriggerTest : public SessionRestarterTest {
 public:
  // Makes the trigger with its animation on a child object. The flag only changes what the trigger
  // reads from the balance; no SessionRestarter is created here.
  void Build(bool restarterEnabled) {
    balance = Balance(restarterEnabled);
    splashProperties = std::make_unique<SplashScreenTriggerProperties>(*balance);
    flags = std::make_unique<FeatureFlagProperties>(*balance);
    engine::GameObject* object = engine::GameObject::Create("Splash Trigger");
    engine::GameObject* root = engine::GameObject::Create("Splash", object->transform());
    auto* group = root->AddComponent<FadeGroup>();
    auto* animation = root->AddComponent<SplashScreenAnimationView>();
    animation->Initialize(group, 0.5f, 0.5f);
    animation->SetOutroFollowsIntro(true);
    trigger = object->AddComponent<SplashScreenTriggerView>();
    // The trigger's references are filled in by hand before Initialize is called.
    trigger->_animationRoot = root;
    trigger->_splashScreenAnimationView = animation;
    trigger->Initialize(criticalProcesses, *splashProperties, *flags, handler, clock.clock());
    clock.Play(0.1);
  }
  bool IslandInputBlocked() const { return handler->IsInputDisabled(InputHandlerFlags::Island); }

  SplashScreenTriggerView* trigger = nullptr;
};

TEST_F(SplashScreenTriggerTest, PlaysWithInputBlockedUntilItFinishes) {
  clock.Start();
  Build(false);
  EXPECT_FALSE(trigger->IsShowing());
  // One second over the splash threshold of 30.
  Background(31);
  EXPECT_TRUE(trigger->IsShowing());
  EXPECT_TRUE(IslandInputBlocked());
  EXPECT_TRUE(handler->IsInputDisabled(InputHandlerFlags::WorldMap));
  clock.Play(0.1);  // the frame that covers the time away
  // Five frames make 0.5 seconds, with the animation still running; the ten that follow bring the
  // total to 1.5 seconds, by when it has ended and input is back.
  for (int i = 0; i < 5; ++i) clock.Play(0.1);
  EXPECT_TRUE(trigger->IsShowing());
  for (int i = 0; i < 10; ++i) clock.Play(0.1);
  EXPECT_FALSE(trigger->IsShowing());
  EXPECT_FALSE(IslandInputBlocked());
  EXPECT_EQ(LastRequest(), nullptr);
}

TEST_F(SplashScreenTriggerTest, StaysHiddenWhenSessionsRestartOrAProcessRunsOrTheAbsenceWasShort) {
  struct Case {
    bool restarterEnabled;
    double awaySeconds;
    bool criticalProcess;
  };
  // Each case has one reason to stay hidden: the restarter flag is on, the absence is a second
  // short of 30, or a process is running.
  for (const Case& c : {Case{true, 3600, false}, Case{false, 29, false}, Case{false, 3600, true}}) {
    SCOPED_TRACE(c.awaySeconds);
    clock.Start();
    Build(c.restarterEnabled);
    if (c.criticalProcess) criticalProcesses.RegisterCriticalProcess(this);
    Background(c.awaySeconds);
    EXPECT_FALSE(trigger->IsShowing());
    EXPECT_FALSE(IslandInputBlocked());
    // Runs in each case, including those that registered nothing.
    criticalProcesses.UnregisterCriticalProcess(this);
    // The trigger was initialised with properties and flags that the next Build replaces, so it
    // goes first, with a frame for the destruction to take effect.
    engine::Destroy(trigger->gameObject());
    clock.Play(0.1);
  }
}

// The handler outlives the trigger, so a block left behind by a destroyed trigger would keep the
// island's input disabled.
TEST_F(SplashScreenTriggerTest, DestroyedWhileShowingGivesInputBack) {
  clock.Start();
  Build(false);
  Background(31);
  ASSERT_TRUE(IslandInputBlocked());
  engine::Destroy(trigger->gameObject());
  clock.Play(0.1);
  EXPECT_FALSE(IslandInputBlocked());
}

TEST(LumoApp, QuitMinimisesAndForceQuitEndsTheLoop) {
  // Application's counters and quit flag are static, so they are reset here and again at the end
  // to keep tests independent.
  engine::Application::ResetForTests();
  int minimised = 0;
  engine::Application::SetWindowMinimizer([&] { ++minimised; });
  LumoApp::Quit();
  EXPECT_EQ(minimised, 1);
  EXPECT_EQ(engine::Application::minimizeRequestCount(), 1);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  // Also drops the callback, which holds a reference to the local counter.
  engine::Application::SetWindowMinimizer(nullptr);
  LumoApp::Quit();  // headless: only counted
  EXPECT_EQ(engine::Application::minimizeRequestCount(), 2);
  LumoApp::ForceQuit();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  engine::Application::ResetForTests();
}

}  // namespace
}  // namespace isle
