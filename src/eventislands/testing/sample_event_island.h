// The sample timeline's event island, as `make play` serves it, added to a running game's live
// events: running from an hour ago for the hours asked.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/core/game/game.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/liveops/event_island_event/event_island_live_ops_event.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/leaderboard_event_island_event/leaderboard_event_island_live_ops_event.h"

namespace isle::testing {

struct SampleEventIsland {
  // The sample's live event of the type (the leaderboard island's is "LeaderboardEventIsland").
  explicit SampleEventIsland(std::string_view eventType = "EventIslandV1Event") : eventType(eventType) {
    std::ifstream file(std::string(ISLE_DATA_DIR) + "/liveops/sample_timeline.json");
    std::stringstream text;
    text << file.rdbuf();
    std::optional<Json::MiniJsonDictionary> timeline = Json::MiniJsonDictionary::TryParseJson(text.str());
    if (!timeline) return;
    for (const nlohmann::json& entry : timeline->TryGetList("sales").value_or(Json::JsonList{})) {
      std::optional<Json::MiniJsonDictionary> event = Json::MiniJsonDictionary::TryCastObject(entry);
      if (!event || event->GetValue<std::string>("event_type") != eventType) continue;
      id = event->GetValue<std::int64_t>("id");
      contentKey = event->GetValue<std::string>("content_asset_key");
      lines = event->TryGetStringList("properties").value_or(std::vector<std::string>{});
    }
  }

  // False, with a failure, when the sample has no event island or it does not read.
  bool AddTo(Game& game, const AntiCheatDateTime& clock, double hours) const {
    EXPECT_FALSE(lines.empty()) << "the sample timeline has an event island";
    if (lines.empty()) return false;
    LiveOpsEventCommon common;
    common.Id = id;
    common.Start = clock.UtcNow().AddHours(-1);
    common.End = clock.UtcNow().AddHours(hours);
    if (eventType == "LeaderboardEventIsland") {
      return Add(game, std::make_shared<LeaderboardEventIslandLiveOpsEvent>(
                           common, game.LiveOps().LiveOpsEventsManager().Dependencies(), contentKey, lines));
    }
    return Add(game, std::make_shared<EventIslandLiveOpsEvent>(common, game.LiveOps().LiveOpsEventsManager().Dependencies(),
                                                               contentKey, lines));
  }
  template <class TEvent>
  static bool Add(Game& game, const std::shared_ptr<TEvent>& event) {
    EXPECT_TRUE(event->IsValid());
    if (!event->IsValid()) return false;
    game.LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(event, false);
    return true;
  }

  std::string eventType;
  std::int64_t id = 0;
  std::string contentKey;
  std::vector<std::string> lines;
};

}  // namespace isle::testing
