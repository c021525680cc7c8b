// The weekly challenges' tutorial in the game scene as a player meets it: the hand on the event's
// display button, then five texts over the event's popup in the event character's voice, each behind
// a mask that lets no touch through; closing the popup goes back to the button, and once finished it
// stays away for this event. Screenshots go to the screenshot folder as weekly-tutorial-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/testing/kit_styles.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/event_managers/live_ops_events_manager.h"
#include "src/liveops/testing/weekly_challenges_lines.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"
#include "src/liveops/weekly_challenges_event/views/weekly_challenges_event_views.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/tutorials/model/features/weekly_challenges_event_popup_tutorial.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/testing/tutorial_overlay.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {
namespace {

using testing::FindInScene;
using State = WeeklyChallengesEventPopupTutorial::TutorialState;

// Each test gets the whole game scene, drawn off screen, with a weekly event already running and
// its how-to-play closed. In a test's body time moves only through Run, called directly or by Tap
// and Continue, so nothing changes between two checks. Touches come from the script through the
// engine's input, which is how a test can tell whether a mask stops them.
class WeeklyChallengesTutorialSceneTest : public ::testing::Test {
 protected:
  // The order matters: localization, scenes and currency assets are ready before the model, input
  // and renderer are hooked to the clock's loop before it starts, and the event is added last
  // because StartEvent needs the model's game and plays frames.
  WeeklyChallengesTutorialSceneTest() {
    engine::Random::InitState(5);
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    GameScenes::Register();
    currencyViews->Initialize();
    currencySprites->Initialize();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // The loop itself reads the script; without this the scripted taps would not reach the UI as
    // the clock plays.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    // Both marks are in the storage before StartGame, so that other guides do not compete with the
    // weekly tutorial to be the active one, which Running() looks for.
    testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    testing::MarkFeatureTutorialsGuided(model->GetStorageController().GameRoot());
    model->StartGame();
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    testing::StepUntilIdle(clock);
    Run(2);
    hud = FindInScene<HUDView>(GameScenes::Game);
    tutorials = FindInScene<TutorialManagerView>(GameScenes::Game);
    StartEvent();
  }
  ~WeeklyChallengesTutorialSceneTest() override {
    // The model is released while the clock, services and script are still in place. The input
    // source is cleared here because Input was given the address of script, which dies with this
    // fixture.
    if (model) model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  void StartEvent() {
    LiveOpsEventCommon common;
    common.Id = 901;
    // An hour ago to six days ahead puts the fake clock's present well inside the event.
    common.Start = clock.clock().UtcNow().AddHours(-1);
    common.End = clock.clock().UtcNow().AddDays(6);
    LiveOpsEventsManager& events = GetGame().LiveOps().LiveOpsEventsManager();
    auto weekly = std::make_shared<WeeklyChallengesLiveOpsEvent>(common, events.Dependencies(), "weeklychallenges_spring",
                                                                 testing::WeeklyChallengesLines());
    events.AddLiveOpsEvent(weekly, false);
    Run(2);
    // The event's how-to-play comes first; the player closes it.
    for (int i = 0; i < 4; ++i) {
      // The cast leaves popups of other kinds alone. Four rounds of half a second pass whether or
      // not one was closed, so a how-to-play that appears late is still caught.
      if (auto help = std::dynamic_pointer_cast<InfoPanelsPopupRequest>(GetGame().PopupManager().TopPopupRequest())) {
        help->Closed();
        GetGame().PopupManager().ClosePopup(help, true);
      }
      Run(0.5);
    }
  }

  Game& GetGame() { return *model->GetGame(); }
  WeeklyChallengesEvent* Event() { return GetGame().WeeklyChallengesEventManager().CurrentEvent(); }
  // Null both when no tutorial is active and when the active one is of another kind, so null means
  // just that the weekly tutorial is not running.
  WeeklyChallengesEventPopupTutorial* Running() {
    return dynamic_cast<WeeklyChallengesEventPopupTutorial*>(GetGame().TutorialManager().ActiveTutorial());
  }
  // Plays whole frames of a thirtieth of a second, rounded to the nearest count: 0.5 gives 15.5,
  // cut to 15 frames, and 0.1 gives 3.5, cut to 3. Less than a sixtieth of a second plays none.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) clock.Play(1.0 / 30);
  }
  // Taps at the component's centre instead of calling its handler, so whatever lies over it can
  // take the touch first. The 15 frames afterwards let the loop read the script and the UI
  // respond.
  void Tap(const engine::Component* component) {
    engine::testing::ScriptTap(script, engine::testing::Centre(component));
    Run(0.5);
  }
  const TutorialManagerView::SceneObjects& Overlay() const { return tutorials->Objects(); }
  WeeklyChallengesEventPopup* Popup() {
    auto* popups = FindInScene<PopupManagerView>(GameScenes::Game);
    return popups != nullptr ? dynamic_cast<WeeklyChallengesEventPopup*>(popups->TopPopup()) : nullptr;
  }
  WeeklyChallengesEventButton* Button() {
    return hud != nullptr && hud->Objects().weeklyChallengesEventView != nullptr
               ? hud->Objects().weeklyChallengesEventView->HUDButton()
               : nullptr;
  }
  bool SpotHolds(const engine::Component* component) const { return testing::SpotHolds(Overlay(), component); }
  std::string DialogText() const { return testing::DialogText(Overlay()); }
  // Waits for the dialog's button in steps of three frames, then taps it. The assertion needs a
  // void function and leaves only this one, so callers check the state that follows.
  void Continue() {
    LumoButton* button = testing::DialogButtonWhenReady(Overlay(), [this] { Run(0.1); });
    ASSERT_NE(button, nullptr);
    Tap(button);
  }

  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  std::unique_ptr<CurrencySpriteAssetCollection> currencySprites = CurrencySpriteAssetCollection::Load();
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  // Refers to clock.loop and renderer, so it is declared after both and destroyed before them.
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<Model> model;
  HUDView* hud = nullptr;
  TutorialManagerView* tutorials = nullptr;
  engine::testing::ScreenshotFolder shots;
};

TEST_F(WeeklyChallengesTutorialSceneTest, PointsAtTheButtonThenExplainsThePopupBehindClosedMasksOncePerEvent) {
  ASSERT_NE(Event(), nullptr);
  ASSERT_EQ(Event()->CurrentState(), GameplayEventState::Enabled);
  // Kept for the whole test: Running() gives null once the tutorial is finished, while the last
  // checks still ask this object which event it was shown for.
  WeeklyChallengesEventPopupTutorial* tutorial = Running();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->CurrentState(), State::OpenPopup);
  ASSERT_NE(Button(), nullptr);
  EXPECT_TRUE(SpotHolds(Button()));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  EXPECT_FALSE(Overlay().dialog->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-tutorial-button.png"));

  Tap(Button());
  Run(1);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(tutorial->CurrentState(), State::GreetingsText);
  EXPECT_NE(DialogText().find("Vuza"), std::string::npos) << DialogText();
  EXPECT_NE(DialogText().find(Localization::Translate(tutorial->EventTitle())), std::string::npos) << DialogText();
  EXPECT_EQ(Overlay().dialog->Shown()->CharacterType(), CharacterType::WeeklyChallengesEvent);
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-tutorial-greeting.png"));

  // Closing the popup part-way goes back to the button.
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), State::ShowWeeklyRewardText);
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), State::OpenPopup);
  EXPECT_TRUE(SpotHolds(Button()));
  Tap(Button());
  Run(1);
  // Looked up again because the popup was closed and reopened; the mask areas below belong to this
  // one. The tutorial starts over at the greeting, so one Continue brings it to the reward text,
  // the first entry of steps.
  WeeklyChallengesEventPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  Continue();

  struct Step {
    State state;
    const engine::Component* spot;
    bool pointer;
    const char* shot;
  };
  // In the order the tutorial plays them, since each pass of the loop ends in Continue and the
  // next pass expects the next entry's state. Only the tasks' spot goes without the hand.
  const Step steps[] = {
      {State::ShowWeeklyRewardText, popup->WeeklyRewardTutorialMaskArea(), true, "weekly-tutorial-reward.png"},
      {State::ShowTasksText, popup->TasksTutorialMaskArea(), false, "weekly-tutorial-tasks.png"},
      {State::SkipTasksText, popup->GetSkipTasksTutorialMaskArea(), true, "weekly-tutorial-skip.png"},
      {State::TasksRewardText, popup->ProgressTutorialMaskArea(), true, "weekly-tutorial-progress.png"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shot);
    EXPECT_EQ(tutorial->CurrentState(), step.state);
    EXPECT_TRUE(SpotHolds(step.spot));
    EXPECT_EQ(Overlay().pointer->IsShown(), step.pointer);
    if (step.pointer) {
      // The hand points at the spot from beside it and leaves it in sight.
      const engine::Transform* hand = Overlay().pointer->GetParts().pointerOffset->transform()->Find("Hand Picture");
      ASSERT_NE(hand, nullptr);
      const auto h = hand->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
      const auto a = step.spot->GetComponent<engine::RectTransform>()->GetWorldCorners();
      const float handBottom = std::min(h[0].y, h[2].y);
      const float handTop = std::max(h[0].y, h[2].y);
      const float spotBottom = std::min(a[0].y, a[2].y);
      const float spotTop = std::max(a[0].y, a[2].y);
      // The two height ranges may overlap by one unit at most. With a spot at 300..400, a hand at
      // 399.5..460 passes and one at 380..440 fails, even if it lies wholly to the left or right.
      EXPECT_TRUE(handTop <= spotBottom + 1 || handBottom >= spotTop - 1)
          << "hand " << handBottom << ".." << handTop << ", spot " << spotBottom << ".." << spotTop;
    }
    ASSERT_TRUE(renderer->Screenshot(shots / step.shot));
    if (step.state == State::SkipTasksText) {
      // The mask lets no touch through: the pointed-at discard button does nothing.
      const WeeklyChallenge* before = Event()->ChallengeSlots()[0]->CurrentChallenge();
      // The tap lands on the button's centre and has to change nothing: the same challenge object,
      // no cooldown on its slot and the same tutorial step.
      Tap(popup->GetParts().slots[0].discard);
      EXPECT_EQ(Event()->ChallengeSlots()[0]->CurrentChallenge(), before);
      EXPECT_FALSE(Event()->ChallengeSlots()[0]->IsOnCooldown());
      EXPECT_EQ(tutorial->CurrentState(), step.state);
    }
    Continue();
  }
  EXPECT_EQ(tutorial->CurrentState(), State::FinishText);
  ASSERT_TRUE(renderer->Screenshot(shots / "weekly-tutorial-finish.png"));
  const std::string eventId = Event()->UniqueIdentifier();
  Continue();
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(tutorial->LastShownIdentifier(), eventId);
  EXPECT_TRUE(GetGame().TutorialManager().WasTutorialLastShownForEvent(tutorial->TutorialType(), eventId));
  // The record is kept per event: the same kind of tutorial with another id counts as not shown.
  EXPECT_FALSE(GetGame().TutorialManager().WasTutorialLastShownForEvent(tutorial->TutorialType(), eventId + "-next"));
  EXPECT_FALSE(GetGame().TutorialManager().WasTutorialLastShownForEvent(TutorialType::Start, eventId))
      << "not a tutorial of events";
  EXPECT_FALSE(Overlay().mask->IsShown());
  EXPECT_EQ(Popup(), popup) << "the popup stays for the player";

  // Once through, this event's popup opens without it.
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), true);
  Run(1);
  Tap(Button());
  Run(1);
  // Proves that the popup is open, without which the missing tutorial and dialog below would mean
  // nothing.
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(Running(), nullptr);
  EXPECT_FALSE(Overlay().dialog->IsShown());
}

}  // namespace
}  // namespace isle
