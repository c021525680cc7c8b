// The event island's introduction in the game scene as a player meets it on arriving at the sample
// event's island: the texts in the event character's voice, the final block shown, the hand on the
// display's warehouse button, the camera's tour of the early chests, the banner, and the camera back
// at the start before the last text. Screenshots go to the screenshot folder as event-island-tutorial-*.png.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/testing/event_island_scene.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/eventislands/views/event_island_hud_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/testing/kit_styles.h"
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup.h"
#include "src/popups/info_panels_popup/info_panels_popup.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/tutorials/characters/character_views.h"
#include "src/tutorials/model/features/event_island_classic_profit_tutorial.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/testing/tutorial_overlay.h"
#include "src/tutorials/view/tutorial_dialog.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {
namespace {

using testing::FindInScene;
using State = EventIslandEventClassicProfitTutorial::TutorialState;

// Drives the game scene through the introduction by tapping what the overlay and the island's
// display show. A test has to call ArriveOnTheEventsIsland first: it fills tutorials, which
// Overlay and the helpers built on it dereference without a check.
class EventIslandTutorialSceneTest : public testing::EventIslandSceneFixture {
 protected:
  // Set in the constructor so that the flag already holds when a test body starts the scene.
  EventIslandTutorialSceneTest() { keepIntroduction = true; }

  // A new game with the sample's event island, flown there through the event's help; the island's
  // view, or null.
  EventIslandView* ArriveOnTheEventsIsland() {
    // The scene has to be started before the views are looked up in it. A null island is passed on
    // as it is, and a missing view also gives null, so one check in the test covers all three.
    EventIslandView* island = StartOnTheEventsIsland(testing::SampleEventIsland());
    eventView = FindInScene<EventIslandEventView>(GameScenes::Game);
    tutorials = FindInScene<TutorialManagerView>(GameScenes::Game);
    if (eventView == nullptr || tutorials == nullptr) return nullptr;
    Run(0.5);
    return island;
  }
  // Null when another kind of tutorial is active as well as when none is, so it serves both to
  // fetch the introduction and to check that it has ended.
  EventIslandEventClassicProfitTutorial* Running() {
    return dynamic_cast<EventIslandEventClassicProfitTutorial*>(GetGame().TutorialManager().ActiveTutorial());
  }
  const TutorialManagerView::SceneObjects& Overlay() const { return tutorials->Objects(); }
  // The quit button on the advisor's side leaves what the step's screen shows a player in sight.
  void ExpectQuitButtonCoversNothing(const engine::Component* screen) const {
    // An ASSERT leaves this helper and not the test that called it, so the test goes on after a
    // failure here.
    ASSERT_NE(screen, nullptr);
    EXPECT_THAT(testing::CoveredByQuitButton(Overlay(), *screen), ::testing::IsEmpty());
  }
  bool SpotHolds(const engine::Component* component) const { return testing::SpotHolds(Overlay(), component); }
  std::string DialogText() const { return testing::DialogText(Overlay()); }
  void Continue() {
    // The lambda lets the scene advance in tenths of a second while the button gets ready. If no
    // button comes, the failure ends this helper alone, and the test's next state check fails too.
    LumoButton* button = testing::DialogButtonWhenReady(Overlay(), [this] { Run(0.1); });
    ASSERT_NE(button, nullptr);
    Tap(button);
  }
  // Where the camera looks, on the island's grid.
  static engine::Vector2 CameraAt(EventIslandView& island) {
    // The height is dropped, which makes the result comparable with WorldAt: both are x and y in
    // world units.
    const engine::Vector3 at = island.CameraOperatorView()->CameraToOperate()->transform()->position();
    return {at.x, at.y};
  }
  static engine::Vector2 WorldAt(EventIslandView& island, const GridArea& area) {
    const engine::Vector3 at = island.IsometricGridView()->GridPointToWorldPosition(area.Center());
    return {at.x, at.y};
  }
  static float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
  }
  static bool Overlap(const engine::Component* a, const engine::Component* b) {
    // Corners 0 and 2 are opposite ones, and corner 0 is taken to hold the smaller x and y, so
    // neither rectangle may be mirrored. The comparisons are strict, so touching edges do not
    // count: spans of 0..10 and 10..20 fail at 10 < 10 and give false.
    const auto p = a->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto q = b->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return p[0].x < q[2].x && q[0].x < p[2].x && p[0].y < q[2].y && q[0].y < p[2].y;
  }

  // Not owned. Both stay null until ArriveOnTheEventsIsland has found them in the scene.
  EventIslandEventView* eventView = nullptr;
  TutorialManagerView* tutorials = nullptr;
};

// Walks through the steps in their order, each entered by finishing the one before. A step that
// does not advance therefore makes the later checks fail as well, and the first failure is the one
// to look at.
TEST_F(EventIslandTutorialSceneTest, IntroducesTheEventOnItsIslandOnceThroughTextsTheWarehouseAndACameraTour) {
  EventIslandView* island = ArriveOnTheEventsIsland();
  ASSERT_NE(island, nullptr);
  EventIslandEvent* event = GetGame().EventIslandEventManager().CurrentEventIslandEvent();
  ASSERT_NE(event, nullptr);
  EventIslandEventClassicProfitTutorial* tutorial = Running();
  ASSERT_NE(tutorial, nullptr) << "arriving on the event's island begins its introduction";
  ASSERT_TRUE(tutorial->CachedTutorialData().has_value());
  // A copy, so the expected values below do not depend on the tutorial keeping its cache. The
  // expansion blocks in it are still pointers to the island's own.
  const CachedEventIslandTutorialData data = *tutorial->CachedTutorialData();
  EXPECT_EQ(data.Island, island->EventIsland());
  ASSERT_FALSE(data.ExpansionData.EarlyRewardChestAreas.empty()) << "the sample island has early chests";
  EventIslandHUDView* hud = eventView->HUDInstance();
  ASSERT_NE(hud, nullptr);
  IslandCameraOperatorView& camera = *island->CameraOperatorView();

  EXPECT_EQ(tutorial->CurrentState(), State::WelcomeText);
  EXPECT_EQ(Overlay().dialog->Shown()->CharacterType(), CharacterType::EventIslandEvent);
  // The title is looked for inside the text, because the welcome sentence is formatted around the
  // event's name.
  EXPECT_NE(DialogText().find(Localization::Translate(Localization::Key("event_island_spring_title"))), std::string::npos)
      << DialogText();
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-welcome.png"));
  Continue();

  EXPECT_EQ(tutorial->CurrentState(), State::ShowExpansions);
  EXPECT_TRUE(Overlay().mask->IsShown()) << "the final block in a spot";
  // The view's move to the final block takes 0.6 seconds, so after one second the zoom has
  // settled.
  Run(1);
  // Zoomed out as far as it goes, so that the whole way there shows.
  EXPECT_NEAR(camera.Zoom(), IslandCameraOperatorView::MinZoom, 50);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-final-block.png"));
  Continue();

  // The plain texts, one after the other; the days left are those read before it began.
  struct Text {
    State state;
    std::string shown;
  };
  const std::vector<Text> texts = {
      {State::SoundEasyText, Localization::Translate(Localization::Key("event_island_tutorial_sounds_easy"))},
      {State::TemporaryIslandText, std::to_string(data.TimeLeftInDays) + " days"},
      {State::StartFromScratchText, Localization::Translate(Localization::Key("event_island_tutorial_starting_from_scratch"))},
      {State::XpLevelText, Localization::Translate(Localization::Key("event_island_tutorial_xp_level_does_not_matter"))},
      {State::SupplyBuildings, Localization::Translate(Localization::Key("event_island_tutorial_supply_buildings"))},
  };
  // 71 hours are 2 full days and 23 hours, and the started day is not counted. The second text is
  // therefore expected to contain "2 days".
  EXPECT_EQ(data.TimeLeftInDays, 2) << "the whole days of the 71 hours left";
  // Each round checks the step before dismissing its text, so the order of the list has to be the
  // order of the steps. The fifth tap leads on to the warehouse.
  for (const Text& text : texts) {
    SCOPED_TRACE(text.shown);
    EXPECT_EQ(tutorial->CurrentState(), text.state);
    EXPECT_NE(DialogText().find(text.shown), std::string::npos) << DialogText();
    if (text.state == State::TemporaryIslandText) {
      ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-days.png"));
    }
    Continue();
  }

  // The warehouse: only its button answers, and opening it moves on.
  EXPECT_EQ(tutorial->CurrentState(), State::WarehouseText);
  EXPECT_TRUE(SpotHolds(hud->Objects().warehouseButton));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  {
    const TutorialAdvisorView* advisor = Overlay().dialog->ShowingAdvisor();
    ASSERT_NE(advisor, nullptr);
    const auto figure = advisor->GetParts().character->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const auto button = hud->Objects().warehouseButton->GetComponent<engine::RectTransform>()->GetWorldCorners();
    // The right-hand figure is mirrored, so its corners come in either order.
    const float figureLeft = std::min(figure[0].x, figure[2].x);
    const float figureRight = std::max(figure[0].x, figure[2].x);
    // Standing clear on either side will do. With the advisor at 100..300, a button ending at 100
    // or starting at 300 passes, while one at 250..350 fails both comparisons.
    EXPECT_TRUE(button[2].x <= figureLeft || button[0].x >= figureRight)
        << "the advisor stands clear of the button he sends the player to: button " << button[0].x << ".."
        << button[2].x << ", advisor " << figureLeft << ".." << figureRight;
  }
  // This step's text is shown without a button, so Continue cannot be used here and the tap on the
  // warehouse button below has to advance the tutorial.
  EXPECT_EQ(Overlay().dialog->ShownButton(), nullptr) << "the player has to open the warehouse";
  // The quit button on the advisor's side leaves the island's bars in sight.
  int quitShown = 0;
  // Inactive buttons are skipped. The count checked after the loop keeps the test from passing
  // when no quit button shows at all and nothing was compared.
  for (LumoButton* quit : Overlay().quitButtons->Buttons()) {
    if (!quit->gameObject()->activeInHierarchy()) continue;
    ++quitShown;
    EXPECT_FALSE(Overlap(quit, hud->Objects().cityStatsBars));
  }
  EXPECT_EQ(quitShown, 1);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-warehouse-button.png"));
  Tap(hud->Objects().warehouseButton);
  // Gives the popup time to open and the tutorial time to follow it.
  Run(1);
  ASSERT_NE(ShownPopup<EventIslandBuildingWarehousePopup>(), nullptr);
  EXPECT_EQ(tutorial->CurrentState(), State::InvestText);
  EXPECT_TRUE(Overlay().dialog->IsShown()) << "the text shows over the warehouse";
  // The popup is on screen at this point, so it is the popup that the quit button must leave in
  // sight, and no longer the island's bars.
  ExpectQuitButtonCoversNothing(ShownPopup<EventIslandBuildingWarehousePopup>());
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-invest.png"));
  Continue();
  Run(1);
  EXPECT_EQ(ShownPopup<EventIslandBuildingWarehousePopup>(), nullptr) << "continuing closes the warehouse";

  // The tour: two moves to each early chest, all queued behind the first.
  EXPECT_EQ(tutorial->CurrentState(), State::AvailableRewards);
  // Each chest gets a move to it and a second one to the same place as a rest. With three chests
  // that makes six moves; after the second that has passed, one is done, one is playing and four
  // are queued, so 4 + 1 equals 2 * 3 - 1.
  const std::size_t chests = data.ExpansionData.EarlyRewardChestAreas.size();
  EXPECT_TRUE(camera.IsAnimating());
  EXPECT_EQ(camera.QueuedAnimationCount() + 1, 2 * chests - 1) << "one move has already run";
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-tour.png"));
  // Moving on while it runs ends the tour at once: only the next step's move is left.
  Continue();
  EXPECT_EQ(tutorial->CurrentState(), State::FinalReward);
  // Hiding the old step stops the camera and drops its queue before the new step starts a single
  // move. A leftover tour move would show up here as a count above zero.
  EXPECT_EQ(camera.QueuedAnimationCount(), 0u);
  // The move takes one second, so this covers it with half a second to spare. The camera goes to
  // the final chest although the spot lies on the final block.
  Run(1.5);
  EXPECT_LT(Distance(CameraAt(*island), WorldAt(*island, data.ExpansionData.LastRewardChestArea)), 5.0f);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-final-reward.png"));
  Continue();

  EXPECT_EQ(tutorial->CurrentState(), State::UnlockBeforeEndText);
  EXPECT_TRUE(SpotHolds(hud->Objects().banner));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-banner.png"));
  Continue();

  // No text while the camera goes back to the start; its arrival brings the last one.
  EXPECT_EQ(tutorial->CurrentState(), State::MoveToStartExpansion);
  EXPECT_FALSE(Overlay().dialog->IsShown());
  // The move back takes 0.6 seconds. No tap follows, so the change of step checked next can come
  // only from the camera's arrival.
  Run(1.5);
  EXPECT_EQ(tutorial->CurrentState(), State::GoodLuckText);
  EXPECT_LT(Distance(CameraAt(*island), WorldAt(*island, data.ExpansionData.FirstExpansionBlock->GridArea())), 5.0f);
  // This text has nothing filled in, so it can be compared as a whole.
  EXPECT_EQ(DialogText(), Localization::Translate(Localization::Key("tutorial_arena_good_luck")));
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-tutorial-good-luck.png"));
  Continue();
  EXPECT_EQ(Running(), nullptr);
  // The identifier stored at the end belongs to this event, which is what the return trip below
  // relies on to find no tutorial running.
  EXPECT_EQ(tutorial->LastShownIdentifier(), event->UniqueIdentifier()) << "once for this event";
  EXPECT_FALSE(Overlay().mask->IsShown());

  // Home and back: this event does not show it again.
  GetGame().IslandsManager().CloseEventIsland();
  Run(3);
  event->OnPlayNowClicked();
  Run(3);
  EXPECT_EQ(Running(), nullptr);
}

// Covers the other way out of the warehouse step: the popup goes away while its text is still
// waiting to be dismissed.
TEST_F(EventIslandTutorialSceneTest, ClosingTheWarehouseByHandAlsoMovesOnToTheChests) {
  ASSERT_NE(ArriveOnTheEventsIsland(), nullptr);
  EventIslandEventClassicProfitTutorial* tutorial = Running();
  ASSERT_NE(tutorial, nullptr);
  while (tutorial->CurrentState() != State::WarehouseText && Overlay().dialog->ShownButton() != nullptr) Continue();
  // The loop above also stops when a step has no button. This check tells reaching the warehouse
  // step apart from getting stuck before it.
  ASSERT_EQ(tutorial->CurrentState(), State::WarehouseText);
  Tap(eventView->HUDInstance()->Objects().warehouseButton);
  Run(1);
  ASSERT_EQ(tutorial->CurrentState(), State::InvestText);
  // Closes the warehouse through the popup manager without touching the dialog, so the tutorial
  // has to notice the closing itself.
  GetGame().PopupManager().ClosePopup(GetGame().PopupManager().TopPopupRequest(), false);
  Run(1);
  EXPECT_EQ(tutorial->CurrentState(), State::AvailableRewards);
  EXPECT_TRUE(Overlay().dialog->IsShown());
}

}  // namespace
}  // namespace isle
