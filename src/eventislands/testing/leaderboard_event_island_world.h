// A game's pieces that a leaderboard event island stands on, for its tests: live events with the
// island's event scheduled, a wallet, a reward distributor and the event's manager, over a backend
// that the test hands in (none, or a real server's client).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/testing/building_sections.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"
#include "src/liveops/testing/leaderboard_event_island_lines.h"
#include "src/liveops/testing/live_ops_world.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle::testing {

struct LeaderboardEventIslandWorld : LiveOpsWorld {
  struct MainCatalogue {
    MainCatalogue()
        : root(PropertiesFileParser::ParsePropertyFileFormat(
              FixedTileSections() + BuildingSection("mainHouse", "residential"), nullptr)),
          multipliers(MultiplierProperties::CreateEmpty()),
          xpSources(*root),
          list(*root, xpSources, multipliers) {}
    std::unique_ptr<PropertyDictionary> root;
    MultiplierProperties multipliers;
    BuildingXpSourcesProperties xpSources;
    BuildingPropertiesList list;
  };

  LiveOpsEventDependencies Deps() {
    LiveOpsEventDependencies dependencies = Dependencies();
    dependencies.PopupManager = &popups;
    dependencies.ContentAssets = &content;
    dependencies.BuildingPropertiesList = &catalogue.list;
    dependencies.EventArt = &art;
    return dependencies;
  }
  void StartGame(LeaderboardBackend backend = {}) {
    manager.reset();
    factory.reset();
    liveOps.reset();
    // Read back from the save as a restarted game reads it.
    wallet = std::make_unique<Balance>(savedWallet, 1000000000, popups, stats);
    distributor = std::make_unique<RewardDistributor>(savedDistributor, catalogue.list);
    liveOps = std::make_unique<LiveOps>(savedLiveOps, LiveOpsPullFields{}, Deps(), LiveOpsSettings{});
    factory = std::make_unique<LeaderboardEventIslandEventFactory>(LeaderboardEventIslandEvent::Dependencies{
        .Wallet = wallet.get(),
        .Popups = &popups,
        .Rewards = distributor.get(),
        .Clock = &trusted,
        .XPLevel = nullptr,
        .RoutineRunner = &runner,
        .Timing = nullptr,
        .VideoAds = nullptr,
        .LiveOpsEventQueryManager = nullptr,
        .GameplayFeaturesManager = nullptr,
        .MakeIsland = makeIsland,
        .Backend = std::move(backend)});
    manager = std::make_unique<LeaderboardEventIslandEventManager>(
        savedManager, liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::LeaderboardEventIsland),
        *factory);
    Play(1, 2);
  }
  // The server's event, running from an hour ago for the hours given.
  void ScheduleEvent(double hours, const std::string& scoreType = "Currency_LEI_Cash", std::int64_t id = 61) {
    LiveOpsEventCommon common;
    common.Id = id;
    common.Start = Now().AddHours(-1);
    common.End = Now().AddHours(hours);
    auto event = std::make_shared<LeaderboardEventIslandLiveOpsEvent>(
        common, liveOps->LiveOpsEventsManager().Dependencies(), "lei_regatta", LeaderboardEventIslandLines(scoreType));
    ASSERT_TRUE(event->IsValid());
    liveOps->LiveOpsEventsManager().AddLiveOpsEvent(event, false);
    Play(1, 2);
  }
  void SaveAndQuit() {
    savedWallet = wallet->Serialize();
    savedDistributor = distributor->Serialize();
    savedLiveOps = liveOps->Serialize();
    savedManager = manager->Serialize();
    // Letting go of the event takes its currencies out of the wallet and its buildings from under
    // the rewards still pending; the save keeps both.
    manager.reset();
    factory.reset();
    liveOps.reset();
    popups.CloseAllPopups(true);
  }
  LeaderboardEventIslandEvent* Event() const { return manager->CurrentLeaderboardEventIslandEvent(); }
  // The league rewards handed to the distributor so far.
  std::int64_t LeagueGoldPaid() const {
    std::int64_t gold = 0;
    for (const PendingReward& pending : distributor->PendingRewards()) {
      if (pending.CurrenciesEarnedReason() == CurrenciesEarnedReason::LEI_LeagueReward) {
        gold += pending.Reward().Currencies().GetValue("Gold");
      }
    }
    return gold;
  }

  LeaderboardEventIslandWorld() { content.packages["lei_regatta"] = LeaderboardEventIslandPackage(); }

  MainCatalogue catalogue;
  FakeContentAssetSource content;
  GameplayEventArt art;
  PopupManager popups;
  RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook};
  StorageDictionary savedWallet;
  std::unique_ptr<Balance> wallet;
  StorageDictionary savedDistributor;
  std::unique_ptr<RewardDistributor> distributor;
  StorageDictionary savedLiveOps;
  StorageDictionary savedManager;
  std::unique_ptr<LiveOps> liveOps;
  std::unique_ptr<LeaderboardEventIslandEventFactory> factory;
  std::unique_ptr<LeaderboardEventIslandEventManager> manager;
  // None: the event has no island.
  EventIslandEventBase::IslandFactory makeIsland;
};

}  // namespace isle::testing
