// The leaderboard event island's tutorials in the game scene, on the sample's leaderboard event as
// `make play` serves it: the introduction through its texts, the warehouse, the locked building, the
// board and its rewards and the way back to the start; the currency conversion's wait for a building
// that can already make the board's points. The player is taken to the island as a signed-in player
// is: by the event's own request to open it. Screenshots go to the screenshot folder as
// leaderboard-island-tutorial-*.png.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/render/camera.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/testing/scene_queries.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/leaderboard_event_island_event.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/eventislands/testing/event_island_scene.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/eventislands/views/leaderboard_event_island_event_view.h"
#include "src/eventislands/views/lei_leaderboard_hud_button.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/model/features/lei_tutorials.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/testing/tutorial_overlay.h"
#include "src/tutorials/view/tutorial_island_guide.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {
namespace {

using testing::FindInScene;
using State = LEIIntroTutorial::TutorialState;

// A test starts with ArriveOnTheLeaderboardIsland, then reads the tutorial's state through Intro()
// and the dialog, mask and pointer through Overlay(). The game, its clock, the renderer and the
// Run and Tap helpers come from the base fixture; this class adds what belongs to the leaderboard
// event.
class LEITutorialsSceneTest : public testing::EventIslandSceneFixture {
 protected:
  // Set in the constructor, so it already holds when a test body loads the scene; the first three
  // tests need the introduction to be there to play.
  LEITutorialsSceneTest() { keepIntroduction = true; }

  // A new game with the leaderboard event, the player on its island; null when it did not go so.
  EventIslandView* ArriveOnTheLeaderboardIsland() {
    // The lambda returns void, so a failed ASSERT_TRUE leaves just the lambda: the test is marked
    // failed, but the loading goes on. The null checks below then stop the arrival.
    model = testing::LoadNewGameScene(clock, [this](Game& game) {
      // The sample's leaderboard event, running from an hour ago for three days.
      ASSERT_TRUE(testing::SampleEventIsland("LeaderboardEventIsland").AddTo(game, clock.clock(), 72));
    }, true);
    Run(1);
    event = GetGame().LeaderboardEventIslandEventManager().CurrentLeaderboardEventIslandEvent();
    eventView = FindInScene<LeaderboardEventIslandEventView>(GameScenes::Game);
    tutorials = FindInScene<TutorialManagerView>(GameScenes::Game);
    // The ASSERT macros need a function that returns void, so a failed setup is handed back as
    // null and the tests assert on the result.
    if (event == nullptr || eventView == nullptr || tutorials == nullptr) return nullptr;
    // Popups the new game has opened are cleared before the island is asked for, so the ones met
    // later come from the tutorial's own steps.
    GetGame().PopupManager().CloseAllPopups(true);
    // Signing in is the event's gate, tested with the event; past it the event asks for its island.
    event->OpenIslandRequestedEvent.Fire();
    // Returned without a check, so the caller has to test it for null before use.
    EventIslandView* island = RunUntilShown<EventIslandView>();
    Run(0.5);
    return island;
  }
  // The cast gives null when no tutorial is active and also when another one is, so a null after
  // the last text tells that the introduction is over.
  LEIIntroTutorial* Intro() { return dynamic_cast<LEIIntroTutorial*>(GetGame().TutorialManager().ActiveTutorial()); }
  const TutorialManagerView::SceneObjects& Overlay() const { return tutorials->Objects(); }
  // The quit button on the advisor's side leaves what the step's screen shows a player in sight.
  void ExpectQuitButtonCoversNothing(const engine::Component* screen) const {
    // A failed ASSERT leaves this helper alone; the calling test runs on, marked as failed.
    ASSERT_NE(screen, nullptr);
    // Matched with IsEmpty instead of compared as a bool, so a failure prints what the button
    // covers.
    EXPECT_THAT(testing::CoveredByQuitButton(Overlay(), *screen), ::testing::IsEmpty());
  }
  bool SpotHolds(const engine::Component* component) const { return testing::SpotHolds(Overlay(), component); }
  std::string DialogText() const { return testing::DialogText(Overlay()); }
  void Continue() {
    // The helper plays the game through the callback, a tenth of a second per call, so a button
    // that is not ready yet gets time to become so.
    LumoButton* button = testing::DialogButtonWhenReady(Overlay(), [this] { Run(0.1); });
    ASSERT_NE(button, nullptr);
    Tap(button);
  }
  // Texts until the state, or until a step waits for the player.
  void ContinueUntil(LEIIntroTutorial& tutorial, State state) {
    // From the welcome six taps lead to OpenWarehouse, one for the welcome and five for the texts,
    // so the bound of 12 matters just when taps stop changing the state. The loop ends the same
    // way on the state, on a missing button and on the bound, so the caller must check the state
    // itself.
    for (int i = 0; i < 12 && tutorial.CurrentState() != state && Overlay().dialog->ShownButton() != nullptr; ++i) Continue();
  }
  GridObjectView* ViewOf(EventIslandView& island, const IGridObject& gridObject) const {
    return island.IsometricGridView()->GetGridObjectView(&gridObject);
  }

  // Not owned here: ArriveOnTheLeaderboardIsland looks these three up in the running game. They
  // are null before it, and Overlay() dereferences tutorials, so the helpers built on it must not
  // be called earlier.
  LeaderboardEventIslandEvent* event = nullptr;
  LeaderboardEventIslandEventView* eventView = nullptr;
  TutorialManagerView* tutorials = nullptr;
};

// Each state is checked before the tap that leaves it, so a step that is skipped or comes twice
// fails where it happens and not at the end.
TEST_F(LEITutorialsSceneTest, TheIntroductionWelcomesThePlayerInTheEventsVoiceAndLeadsToTheWarehouse) {
  EventIslandView* island = ArriveOnTheLeaderboardIsland();
  ASSERT_NE(island, nullptr);
  LEIIntroTutorial* tutorial = Intro();
  ASSERT_NE(tutorial, nullptr) << "arriving on the leaderboard event's island begins its introduction";
  ASSERT_TRUE(tutorial->CachedTutorialData().has_value());
  // A copy, so the expectations below do not depend on the tutorial keeping its cached data as the
  // steps go by. The pointers in it still lead to the live game objects.
  const CachedLEIIntroTutorialData data = *tutorial->CachedTutorialData();
  EXPECT_EQ(data.Island, island->EventIsland());
  ASSERT_NE(data.FirstExpansionBlock, nullptr);
  EventIslandHUDView* hud = eventView->HUDInstance();
  ASSERT_NE(hud, nullptr);

  EXPECT_EQ(tutorial->CurrentState(), State::WelcomeText);
  ASSERT_TRUE(Overlay().dialog->Shown().has_value());
  EXPECT_EQ(Overlay().dialog->Shown()->CharacterType(), CharacterType::LeaderboardEventIslandEvent);
  EXPECT_FALSE(Overlay().dialog->Shown()->ShowOverlay());
  // The name stands inside a longer sentence, so it is searched for and not compared; the streamed
  // text shows on failure what was there instead.
  EXPECT_NE(DialogText().find(Localization::Translate(data.EventName)), std::string::npos) << DialogText();
  ExpectQuitButtonCoversNothing(hud);
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-welcome.png"));
  Continue();

  struct Text {
    State state;
    std::string shown;
  };
  // The rows are in the order the tutorial goes through its texts, and the loop taps once per row,
  // so swapping two rows breaks the state checks. The strings are translated here, in the language
  // set at this point.
  const std::vector<Text> texts = {
      {State::GoalText, Localization::Translate(Localization::Key("lei_tutorial_goal_leaderboard"))},
      // The days as the days formatter says them, not a plural key's.
      {State::TemporaryIslandText, Localization::Translate(Localization::Days(data.TimeLeftInDays))},
      {State::StartFromScratchText, Localization::Translate(Localization::Key("event_island_tutorial_starting_from_scratch"))},
      {State::XpLevelText, Localization::Translate(Localization::Key("event_island_tutorial_xp_level_does_not_matter"))},
      {State::SupplyBuildings, Localization::Translate(Localization::Key("event_island_tutorial_supply_buildings"))},
  };
  // The event lasts 72 hours and began one hour ago, and the scene has already run for a few
  // seconds, so a little under 71 hours are left. 71 / 24 is about 2.96, which counts as 2 whole
  // days and is not rounded up to 3.
  EXPECT_EQ(data.TimeLeftInDays, 2) << "the whole days of the 71 hours left";
  for (const Text& text : texts) {
    SCOPED_TRACE(text.shown);
    EXPECT_EQ(tutorial->CurrentState(), text.state);
    EXPECT_NE(DialogText().find(text.shown), std::string::npos) << DialogText();
    if (text.state == State::TemporaryIslandText) {
      ExpectQuitButtonCoversNothing(hud);
      ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-days.png"));
    }
    // On the last row, SupplyBuildings, this tap leads on to OpenWarehouse, which is checked right
    // after the loop.
    Continue();
  }

  EXPECT_EQ(tutorial->CurrentState(), State::OpenWarehouse);
  EXPECT_TRUE(SpotHolds(hud->Objects().warehouseButton));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  EXPECT_EQ(Overlay().dialog->ShownButton(), nullptr) << "the player has to open the warehouse";
  ExpectQuitButtonCoversNothing(hud);
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-warehouse-button.png"));
  // The step has no text button; it is the opening of the warehouse that carries the tutorial to
  // InvestText, and the second of play gives the popup time to appear.
  Tap(hud->Objects().warehouseButton);
  Run(1);
  ASSERT_NE(ShownPopup<EventIslandBuildingWarehousePopup>(), nullptr);
  EXPECT_EQ(tutorial->CurrentState(), State::InvestText);
  EXPECT_TRUE(Overlay().dialog->IsShown()) << "the text shows over the warehouse";
  ExpectQuitButtonCoversNothing(ShownPopup<EventIslandBuildingWarehousePopup>());
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-invest.png"));
  Continue();
  Run(1);
  EXPECT_EQ(ShownPopup<EventIslandBuildingWarehousePopup>(), nullptr) << "continuing closes the warehouse";

  // Whether there is a locked building depends on the island's data, so the test accepts both
  // paths and checks the one that applies.
  if (data.LockedBuilding != nullptr) {
    // The locked building alone may be touched, in a spot the camera moves to.
    EXPECT_EQ(tutorial->CurrentState(), State::OpenLockedBuilding);
    EXPECT_EQ(Overlay().dialog->ShownButton(), nullptr);
    GridObjectView* building = ViewOf(*island, *data.LockedBuilding);
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(building->RendererGroup() != nullptr && building->RendererGroup()->MainRenderer() != nullptr);
    // The layer is what sets the building apart: during the step its main renderer is on the
    // tutorial's layer, and after the step it has to be on GridObjects again.
    EXPECT_EQ(building->RendererGroup()->MainRenderer()->gameObject()->layer(),
              engine::LayerMask::NameToLayer(TutorialGridObjectsLayerName));
    EXPECT_TRUE(Overlay().mask->IsShown());
    EXPECT_TRUE(Overlay().pointer->IsShown());
    Run(1);
    // Read after a second of play because the camera takes time to get there. The tolerance is 5
    // either way: with a MaxZoom of 100, say, any zoom from 145 to 155 passes.
    EXPECT_NEAR(island->CameraOperatorView()->Zoom(), island->CameraOperatorView()->MaxZoom() * 1.5f, 5);
    ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-locked-building.png"));
    // Leaving the step puts the building back among the others.
    tutorial->TextDismissed();
    Run(0.5);
    EXPECT_EQ(building->RendererGroup()->MainRenderer()->gameObject()->layer(), engine::LayerMask::NameToLayer("GridObjects"));
  } else {
    EXPECT_EQ(tutorial->CurrentState(), State::OpenLeaderboard) << "no locked building: straight to the board";
  }
}

// The language changes while the welcome is already up, and the expected strings are translated
// after the change, so both sides of each comparison are in Arabic.
TEST_F(LEITutorialsSceneTest, TheWelcomeReadsRightToLeftInArabic) {
  ASSERT_NE(ArriveOnTheLeaderboardIsland(), nullptr);
  LEIIntroTutorial* tutorial = Intro();
  ASSERT_NE(tutorial, nullptr);
  Localization::SetCulture(LanguageType::Arabic);
  Run(0.5);
  ASSERT_EQ(tutorial->CurrentState(), State::WelcomeText);
  // The event's name is itself a key, put into the sentence's placeholder. The whole sentence is
  // compared here, where the first test looks for the name alone.
  const std::string welcome = Localization::Translate(
      Localization::Format(Localization::Key("event_island_tutorial_welcome_to_x"), {tutorial->CachedTutorialData()->EventName}));
  EXPECT_EQ(DialogText(), welcome);
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-welcome-ar.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), State::GoalText);
  EXPECT_EQ(DialogText(), Localization::Translate(Localization::Key("lei_tutorial_goal_leaderboard")));
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-goal-ar.png"));
}

// Hurries through the texts that the first test reads one by one, then plays the steps from the
// board to the end.
TEST_F(LEITutorialsSceneTest, TheBoardsStepsPutTheAdvisorOnTheLeftAndTheWayBackEndsTheIntroduction) {
  EventIslandView* island = ArriveOnTheLeaderboardIsland();
  ASSERT_NE(island, nullptr);
  LEIIntroTutorial* tutorial = Intro();
  ASSERT_NE(tutorial, nullptr);
  ContinueUntil(*tutorial, State::OpenWarehouse);
  ASSERT_EQ(tutorial->CurrentState(), State::OpenWarehouse);
  // The warehouse closed by hand moves on as the text's button does.
  Tap(eventView->HUDInstance()->Objects().warehouseButton);
  Run(1);
  ASSERT_EQ(tutorial->CurrentState(), State::InvestText);
  // The tap above put the warehouse on top, and the InvestText check confirms it, so the top
  // request is the warehouse's.
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), false);
  Run(1);
  // This step comes up just when the island has a locked building. It is dismissed directly, so
  // the test reaches the board on either path.
  if (tutorial->CurrentState() == State::OpenLockedBuilding) {
    tutorial->TextDismissed();
    Run(0.5);
  }
  ASSERT_EQ(tutorial->CurrentState(), State::OpenLeaderboard);
  ASSERT_NE(eventView->LeaderboardButton(), nullptr);
  EXPECT_TRUE(SpotHolds(eventView->LeaderboardButton()));
  ASSERT_TRUE(Overlay().dialog->Shown().has_value());
  EXPECT_EQ(Overlay().dialog->Shown()->AdvisorPosition(), AdvisorPositionType::Left);
  ExpectQuitButtonCoversNothing(eventView->HUDInstance());
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-leaderboard-button.png"));

  // The board, its info and its rewards; dismissing the rewards closes both popups.
  Tap(eventView->LeaderboardButton());
  Run(1);
  ASSERT_EQ(tutorial->CurrentState(), State::CurrentRankText);
  LEILeaderboardPopup* board = ShownPopup<LEILeaderboardPopup>();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(Overlay().mask->IsShown());
  Continue();
  Run(0.5);
  ASSERT_EQ(tutorial->CurrentState(), State::ShowLeaderboardInfo);
  // The same transform is the lit spot and the target of the tap, so it is checked for null before
  // both uses.
  ASSERT_NE(board->InfoTutorialMaskTransform(), nullptr);
  EXPECT_TRUE(SpotHolds(board->InfoTutorialMaskTransform()));
  Tap(board->InfoTutorialMaskTransform());
  Run(1);
  ASSERT_EQ(tutorial->CurrentState(), State::LeaderboardRewardsText);
  ASSERT_NE(ShownPopup<LEILeaderboardInfoPopup>(), nullptr);
  ASSERT_TRUE(Overlay().dialog->Shown().has_value());
  EXPECT_EQ(Overlay().dialog->Shown()->AdvisorPosition(), AdvisorPositionType::Left);
  ExpectQuitButtonCoversNothing(ShownPopup<LEILeaderboardInfoPopup>());
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-rewards.png"));
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), State::MoveToStartExpansion) << "no step back as the popups close";
  Run(2);
  EXPECT_EQ(tutorial->CurrentState(), State::GoodLuckText) << "the camera's arrival brings the last text";
  const engine::Vector3 at = island->CameraOperatorView()->CameraToOperate()->transform()->position();
  const engine::Vector3 start = island->IsometricGridView()->GridPointToWorldPosition(
      tutorial->CachedTutorialData()->FirstExpansionBlock->GridArea().Center());
  // Height is left out, as x and y alone are compared. The bound is strict: 3 off in x and 4 off
  // in y make exactly 5 and fail.
  EXPECT_LT(std::hypot(at.x - start.x, at.y - start.y), 5.0f);
  EXPECT_EQ(DialogText(), Localization::Translate(Localization::Key("tutorial_arena_good_luck")));
  ExpectQuitButtonCoversNothing(eventView->HUDInstance());
  ASSERT_TRUE(renderer->Screenshot(shots / "leaderboard-island-tutorial-good-luck.png"));
  Continue();
  // Asked from the manager again: the last text has ended the introduction, so the tutorial
  // pointer is not used past the tap.
  EXPECT_EQ(Intro(), nullptr);
  EXPECT_FALSE(Overlay().mask->IsShown());
}

// ActiveTutorial gives one tutorial at a time, so the introduction is quit first; while it was
// active, the check for the conversion's tutorial would pass without telling anything.
TEST_F(LEITutorialsSceneTest, TheCurrencyConversionWaitsForABuildingThatCanMakeTheBoardsPoints) {
  ASSERT_NE(ArriveOnTheLeaderboardIsland(), nullptr);
  GetGame().TutorialManager().QuitTutorial();
  // Gives the manager a second in which it could begin the next tutorial, so the null below means
  // that it did not.
  Run(1);
  // A fresh island has no standing building with a road that can pay for a conversion.
  EXPECT_FALSE(CachedLEICurrencyConversionTutorialData::TryCacheTutorialData(event).has_value());
  EXPECT_EQ(dynamic_cast<LEICurrencyConversionTutorial*>(GetGame().TutorialManager().ActiveTutorial()), nullptr);
}

}  // namespace
}  // namespace isle
