// The event island on the whole road: the game's server schedules the sample timeline's event island, a
// new town pulls it, its island is built beside the town, the event's help flies the player there and the
// start reward is paid; the town's own island is untouched, and a restart finds the same event with its
// reward paid once. The island's display goes to the test's screenshot folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/testing/sample_timeline_server.h"
#include "server/testing/scene_play.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/eventislands/event_island_event.h"
#include "src/grid/island/island.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/testing/event_island_scene.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/eventislands/views/event_island_event_view.h"
#include "src/grid/islands_manager/event_island_opener.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/liveops/events/gameplay_event_state.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle::server {
namespace {

class EventIslandTimelineSceneTest : public isle::testing::EventIslandSceneFixture {
 protected:
  EventIslandTimelineSceneTest() {
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
  }

  // The server's event island, once it runs in the town.
  EventIslandEvent* ServersEvent() {
    EventIslandEvent* event = GetGame().EventIslandEventManager().CurrentEventIslandEvent();
    return event != nullptr && event->LiveOpsEvent().Id() == sample.id &&
                   event->CurrentState() == GameplayEventState::Enabled
               ? event
               : nullptr;
  }

  isle::testing::SampleEventIsland sample;
  GameSortingLayers layers;
  SampleTimelineServer server;
};

TEST_F(EventIslandTimelineSceneTest, TheServersEventIslandOpensBesideTheTownAndPaysItsStartOnce) {
  ASSERT_NE(sample.id, 0) << "the sample timeline schedules an event island";
  ASSERT_NE(renderer, nullptr);
  model = isle::testing::LoadNewGameScene(clock, {}, true);
  ASSERT_TRUE(PlayUntil(clock, [&] { return ServersEvent() != nullptr; }, 900)) << "the event arrives from the server";
  EventIslandEvent& event = *ServersEvent();
  EventIsland* island = EventIslandOpener::IslandOf(event);
  ASSERT_NE(island, nullptr) << "the event builds its own island";
  const Island* town = GetGame().IslandsManager().FindUnlockedIsland();
  ASSERT_NE(town, nullptr);
  const std::size_t townObjects = town->GridObjectCollection().GridObjects().size();
  const std::int64_t startCash = event.EventCash();
  EXPECT_GT(startCash, 0) << "the start reward is paid as the event begins";

  // The timeline's other events announce themselves first, and the week of challenges introduces itself.
  Run(3);
  for (int i = 0; i < 20 && (GetGame().PopupManager().IsShowingPopup() || GetGame().TutorialManager().ActiveTutorial()); ++i) {
    if (GetGame().TutorialManager().ActiveTutorial() != nullptr) GetGame().TutorialManager().QuitTutorial();
    GetGame().PopupManager().CloseAllPopups(true);
    Run(1);
  }
  auto* eventView = isle::testing::FindInScene<EventIslandEventView>(GameScenes::Game);
  ASSERT_NE(eventView, nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-from-server-town.png"));
  EventIslandView* shown = FlyToTheEventsIsland(*eventView);
  ASSERT_NE(shown, nullptr) << "the help's play button flies the player to the event's island";
  EXPECT_EQ(shown->EventIsland(), island);
  ASSERT_TRUE(renderer->Screenshot(shots / "event-island-from-server.png"));

  GetGame().IslandsManager().CloseEventIsland();
  RunUntilShown<IslandView>();
  EXPECT_EQ(town->GridObjectCollection().GridObjects().size(), townObjects) << "the town's island is as it was";

  // A restart finds the same event, its reward not paid again.
  model->GetStorageController().Save();
  model->Release();
  model = std::make_shared<Model>(clock.clock());
  model->StartGame();
  ASSERT_TRUE(PlayUntil(clock, [&] { return ServersEvent() != nullptr; }, 900));
  EXPECT_EQ(ServersEvent()->EventCash(), startCash) << "paid once across the restart";
}

}  // namespace
}  // namespace isle::server
