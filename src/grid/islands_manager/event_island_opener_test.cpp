// The event island in a running game: the shipped sample event opens its island, the player travels
// there and back, what is built there stays on the event's island, and at the event's end the
// player is brought home while the island's rewards are paid once, across restarts.
#include "src/grid/islands_manager/event_island_opener.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "src/core/game/game.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/island/event_island.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/liveops/event_managers/live_ops.h"

namespace isle {
namespace {

// The sample timeline's event island, as `make play` serves it.
struct SampleEventIsland {
  SampleEventIsland() {
    std::ifstream file(std::string(ISLE_DATA_DIR) + "/liveops/sample_timeline.json");
    std::stringstream text;
    text << file.rdbuf();
    std::optional<Json::MiniJsonDictionary> timeline = Json::MiniJsonDictionary::TryParseJson(text.str());
    if (!timeline) return;
    for (const nlohmann::json& entry : timeline->TryGetList("sales").value_or(Json::JsonList{})) {
      std::optional<Json::MiniJsonDictionary> event = Json::MiniJsonDictionary::TryCastObject(entry);
      if (!event || event->GetValue<std::string>("event_type") != "EventIslandV1Event") continue;
      contentKey = event->GetValue<std::string>("content_asset_key");
      lines = event->TryGetStringList("properties").value_or(std::vector<std::string>{});
    }
  }
  std::string contentKey;
  std::vector<std::string> lines;
};

class EventIslandOpenerTest : public testing::GameFixture {
 protected:
  Game& Start() { return model.StartGame(); }
  // The sample event, running from an hour ago for the given hours.
  void AddEvent(Game& game, double hours = 72) {
    const SampleEventIsland sample;
    ASSERT_FALSE(sample.lines.empty()) << "the sample timeline has an event island";
    LiveOpsEventCommon common;
    common.Id = 1005;
    common.Start = trusted.UtcNow().AddHours(-1);
    common.End = trusted.UtcNow().AddHours(hours);
    auto event = std::make_shared<EventIslandLiveOpsEvent>(common, game.LiveOps().LiveOpsEventsManager().Dependencies(),
                                                           sample.contentKey, sample.lines);
    ASSERT_TRUE(event->IsValid());
    game.LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(event, false);
    trustedClock.Play(0.1);
    trustedClock.Play(0.1);
  }
  void Restart() {
    model.GetStorageController().Save();
    model.StopGame();
  }
  static EventIslandEvent* Event(Game& game) { return game.EventIslandEventManager().CurrentEventIslandEvent(); }
  static IslandId Shown(Game& game) {
    const BaseIsland* island = game.IslandsManager().CurrentIsland();
    return island != nullptr ? island->IslandId() : IslandId::None;
  }

  Model model{trusted, clock};
  int setUp = (testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot()), 0);
};

TEST_F(EventIslandOpenerTest, TheSampleEventOpensItsIslandAndTheWorldMapButtonBringsThePlayerHome) {
  Game& game = Start();
  AddEvent(game);
  EventIslandEvent* event = Event(game);
  ASSERT_NE(event, nullptr);
  ASSERT_EQ(event->CurrentState(), GameplayEventState::Enabled) << "the shipped content package loads";
  EventIsland* island = EventIslandOpener::IslandOf(*event);
  ASSERT_NE(island, nullptr) << "the event builds its island from the shipped setup";
  ASSERT_EQ(Shown(game), IslandId::IslandA);
  const std::int32_t mainBuildings = game.IslandsManager().GetTotalBuildingCount();
  const std::int64_t mainCash = game.Balance().GetValue(CurrencyType::Cash);

  event->OnPlayNowClicked();
  EXPECT_EQ(game.IslandsManager().CurrentIsland(), island);
  EXPECT_TRUE(event->HasOpenedIsland());
  EXPECT_EQ(game.IslandsManager().ReturnToIslandId(), IslandId::IslandA);
  trustedClock.Play(120);
  EXPECT_GT(event->MinutesPlayedRounded(), 1.9) << "minutes on the island count";

  game.IslandsManager().CloseEventIsland();
  EXPECT_EQ(Shown(game), IslandId::IslandA);
  const double minutes = event->MinutesPlayedRounded();
  trustedClock.Play(120);
  EXPECT_EQ(event->MinutesPlayedRounded(), minutes) << "minutes at home do not count";
  EXPECT_EQ(game.IslandsManager().GetTotalBuildingCount(), mainBuildings);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), mainCash);

  // The event button opens the island straight away once play was pressed.
  event->OnEventButtonClicked();
  EXPECT_EQ(game.IslandsManager().CurrentIsland(), island);
}

TEST_F(EventIslandOpenerTest, AtTheEventsEndThePlayerIsBroughtHomeAndTheRewardsArePaidOnceAcrossRestarts) {
  {
    Game& game = Start();
    AddEvent(game, 1);
    ASSERT_NE(Event(game), nullptr);
    Event(game)->OnPlayNowClicked();
    ASSERT_TRUE(IslandEnumExtensions::IsEventIsland(Shown(game)));
    Restart();
  }
  {
    Game& game = Start();
    EXPECT_EQ(Shown(game), IslandId::IslandA) << "a restart starts at home";
    ASSERT_NE(Event(game), nullptr) << "the event and its island come back";
    Event(game)->OnEventButtonClicked();
    ASSERT_TRUE(IslandEnumExtensions::IsEventIsland(Shown(game)));
    const std::size_t pending = game.RewardDistributor().PendingRewards().size();

    trustedClock.Play(2 * 3600);
    trustedClock.Play(1);
    EXPECT_EQ(Event(game), nullptr) << "the event has ended";
    EXPECT_EQ(Shown(game), IslandId::IslandA) << "the player is home again";
    const std::size_t paid = game.RewardDistributor().PendingRewards().size();
    EXPECT_GE(paid, pending);
    Restart();
    Game& again = Start();
    EXPECT_EQ(Event(again), nullptr);
    EXPECT_EQ(again.RewardDistributor().PendingRewards().size(), paid) << "nothing is paid twice";
  }
}

}  // namespace
}  // namespace isle
