// The event island's play over its live event's life: started when the server's event becomes
// active, the start reward paid once through restarts, minutes on the island counted, its joining
// and its end reported, its buildings kept in its own warehouse, and everything dropped once the
// event has ended.
#include "src/eventislands/event_island_event.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/testing/building_sections.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/testing/level_world.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/island/event_island_building.h"
#include "src/eventislands/island/event_island_model.h"
#include "src/eventislands/testing/recorded_platform_analytics.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"
#include "src/liveops/testing/event_island_lines.h"
#include "src/liveops/testing/live_ops_world.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/popups/end_of_event_popup/end_of_event_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::LogLevel;

// Stands in for the main town's catalogue, apart from the event's own. Its one named building is
// mainHouse and it has no hut, which the tests lean on twice: the event must refuse mainHouse, and
// a reward queue read with this catalogue alone cannot resolve the event's huts.
struct MainCatalogue {
  MainCatalogue()
      : root(PropertiesFileParser::ParsePropertyFileFormat(
            testing::FixedTileSections() + testing::BuildingSection("mainHouse", "residential"), nullptr)),
        multipliers(MultiplierProperties::CreateEmpty()),
        xpSources(*root),
        list(*root, xpSources, multipliers) {}
  // The order of these members matters: C++ initialises them as declared, xpSources reads root,
  // and list is built from the three above it. Moving list up would hand it members that are not
  // constructed yet.
  std::unique_ptr<PropertyDictionary> root;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList list;
};

// One game run lasts from StartGame to SaveAndQuit. Only the two saved branches carry the live
// events and the event manager over to the next run, while the popups, features, wallet and
// distributor are fixture objects that outlive each run, so whatever a run leaves in them is still
// visible afterwards.
class EventIslandEventTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  // The key has to equal the package name that the tests give their live events,
  // "eventisland_spring", as that name is what ties an event to this content.
  EventIslandEventTest() { content.packages["eventisland_spring"] = testing::EventIslandPackage(); }

  // Starts from the dependencies of the shared live-ops world and replaces four of them with the
  // fixture's own objects, so that a test can inspect the same popups and art that the event uses.
  LiveOpsEventDependencies Deps() {
    LiveOpsEventDependencies dependencies = Dependencies();
    dependencies.PopupManager = &popups;
    dependencies.ContentAssets = &content;
    dependencies.BuildingPropertiesList = &catalogue.list;
    dependencies.EventArt = &art;
    return dependencies;
  }
  void StartGame() {
    // No earlier run may still be alive here. Assigning liveOps destroys the previous one at once,
    // while an old manager would still refer to that one's query; SaveAndQuit clears all three
    // first.
    liveOps = std::make_unique<LiveOps>(savedLiveOps, LiveOpsPullFields{}, Deps(), LiveOpsSettings{});
    LiveOpsEventQuery& query = liveOps->LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::EventIsland);
    // The wallet, distributor and island factory are read at this moment, so a test has to set
    // them before StartGame, and changing them later affects only the next run. No routine runner,
    // timing or video ads are given, so timed building processes do not run in these tests.
    factory = std::make_unique<EventIslandEventFactory>(
        EventIslandEvent::Dependencies{
        .Wallet = wallet, .Popups = &popups, .Rewards = rewards, .Clock = &trusted, .XPLevel = xpLevel.get(),
        .GameplayFeaturesManager = &features, .MakeIsland = makeIsland, .Backend = {}});
    // The manager's callbacks hold a reference to the factory, not a copy, which is why the
    // factory is made first and has to stay in place as long as the manager does.
    manager = std::make_unique<EventIslandEventManager>(savedManager, query, *factory);
    Play(1, 2);
  }
  // The server's event, running for three days from an hour ago.
  void ScheduleEvent(std::int64_t id = 41, const std::vector<std::string>& lines = testing::EventIslandLines()) {
    LiveOpsEventCommon common;
    common.Id = id;
    common.Start = Now().AddHours(-1);
    common.End = Now().AddDays(3);
    auto event = std::make_shared<EventIslandLiveOpsEvent>(common, liveOps->LiveOpsEventsManager().Dependencies(),
                                                           "eventisland_spring", lines);
    // A failed ASSERT leaves only this helper, not the test that called it. That is why callers
    // check Event() for null again before they use it.
    ASSERT_TRUE(event->IsValid());
    liveOps->LiveOpsEventsManager().AddLiveOpsEvent(event, false);
    Play(1, 2);
  }
  void SaveAndQuit() {
    // Both branches are written while their owners still exist. Then the owners go in reverse
    // order of creation: the manager refers to the factory and to a query of liveOps, so it has to
    // be the first to go. The popup manager survives the run and is emptied by hand, so that no
    // request of this run shows up in the next.
    savedLiveOps = liveOps->Serialize();
    savedManager = manager->Serialize();
    manager.reset();
    factory.reset();
    liveOps.reset();
    popups.CloseAllPopups(true);
  }
  // Needs a running game, as manager is null between SaveAndQuit and StartGame. The result is null
  // while no event runs, and a restart makes a new event, so a pointer, or a subscription on the
  // event, does not carry over from one run to the next.
  EventIslandEvent* Event() const { return manager->CurrentEventIslandEvent(); }
  // The first spot of the island's open ground where the building fits.
  static std::optional<GridIndex> FreeSpot(const EventIsland& island, const EventIslandBuildingProperties& building) {
    // Walks u within v, so (0,0), (1,0), (2,0) and so on are tried before (0,1). Each candidate is
    // tested with the building's whole area, not just its corner cell. With no fitting place the
    // result is empty, and callers assert on it before dereferencing.
    const GridSize size = island.IsometricGrid().Size();
    for (std::int32_t v = 0; v < size.v; ++v) {
      for (std::int32_t u = 0; u < size.u; ++u) {
        if (island.CanPlaceBuilding(building, GridArea({u, v}, building.Size()), building.SurfaceType(), nullptr)) {
          return GridIndex(u, v);
        }
      }
    }
    return std::nullopt;
  }
  // Looks the hut up in the running event's own catalogue, so an event has to be running and its
  // lines have to define a hut. The reference belongs to that event's properties: after a restart,
  // call this again instead of keeping the old one.
  const EventIslandBuildingProperties& Hut() const {
    return *Event()->EventProperties().BuildingPropertiesList().GetBuildingProperties("hut");
  }

  // The members below lean on those above: xpLevel is made from levels, and distributor takes
  // catalogue.list. They are destroyed in reverse, so the manager goes before the factory, the
  // factory before liveOps, and all three before the objects they were given.
  MainCatalogue catalogue;
  testing::LevelWorld levels;
  std::unique_ptr<XPLevel> xpLevel = levels.MakeXPLevel();
  testing::FakeContentAssetSource content;
  GameplayEventArt art;
  PopupManager popups;
  GameplayFeaturesManager features{GameplayFeaturesProperties()};
  // The same distributor serves all runs of a test unless rewards is pointed elsewhere. Its queue
  // therefore survives a restart without being saved, and a start reward paid twice would show up
  // as a second pending entry.
  RewardDistributor distributor{StorageDictionary(), catalogue.list};
  // What the next start's event pays its rewards through.
  RewardDistributor* rewards = &distributor;
  // Without one the event has no cranes.
  Balance* wallet = nullptr;
  // Empty until the first SaveAndQuit, so the first StartGame of a test is a brand-new game.
  StorageDictionary savedLiveOps;
  StorageDictionary savedManager;
  std::unique_ptr<LiveOps> liveOps;
  std::unique_ptr<EventIslandEventFactory> factory;
  std::unique_ptr<EventIslandEventManager> manager;
  EventIslandEvent::IslandFactory makeIsland;
};

TEST_F(EventIslandEventTest, RunsFromTheServersEventToItsEndPayingTheStartRewardOnceThroughRestarts) {
  // The recorded calls are shared by the whole process, so what earlier tests reported has to be
  // dropped before anything is counted here.
  RecordedAnalytics::Clear();
  // The event island's own reports, by name.
  const auto reported = [](std::string_view name) {
    // Counts the logged events whose first argument is the given name. The emptiness check comes
    // first because a call without arguments has no element 0 to compare.
    int count = 0;
    for (const RecordedAnalyticsCall& call : RecordedAnalytics::Calls("Analytics.LogEvent")) {
      if (!call.Arguments.empty() && call.Arguments[0] == name) ++count;
    }
    return count;
  };
  StartGame();
  EXPECT_EQ(Event(), nullptr) << "nothing scheduled yet";
  ScheduleEvent();
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(Event()->CurrentState(), GameplayEventState::Enabled);
  EXPECT_EQ(static_cast<IEventIslandEventManager&>(*manager).CurrentEvent(), Event());
  // The reward is handed to the distributor but not paid out in this test, so it stays in the
  // queue. A count of one here and after each restart is what shows that it was given once.
  ASSERT_EQ(distributor.PendingRewards().size(), 1U);
  EXPECT_EQ(distributor.PendingRewards().front().Reward().Currencies().GetValue("EventIsland_Currency1"), 500);
  EXPECT_EQ(distributor.PendingRewards().front().CurrenciesEarnedReason(),
            CurrenciesEarnedReason::EventIslandStartingCurrencies)
      << "the island's own earnings, apart from the town's starting currencies";
  // The event ends three days after it was scheduled, and a moment has been played since. That
  // leaves just under three days, which is two whole ones.
  EXPECT_EQ(Event()->GetTimeLeftInDays(), 2);
  ASSERT_NE(Event()->LevelRequirement(), nullptr);
  EXPECT_FALSE(Event()->LevelRequirement()->IsUnlocked()) << "the event asks level 4";
  ASSERT_NE(Event()->BuildingFeatureManager(), nullptr);
  EXPECT_FALSE(Event()->BuildingFeatureManager()->IsDemolishEnabled(BuildingType::Residential));

  // The distributor routes the event's buildings here; the main town's warehouse never sees them.
  const ManualBuildingImageData image(-1, 0);
  Event()->EarnBuilding(Hut(), BuildingObtainSource::EventIslandStartingCurrencies, image, std::nullopt);
  {
    engine::testing::LogCapture log;
    Event()->EarnBuilding(*catalogue.list.GetBuildingProperties("mainHouse"), BuildingObtainSource::Unknown, image,
                          std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'mainHouse' is not a building of this event"));
  }
  // Only the hut earned directly is in the warehouse. mainHouse was refused with an error, and the
  // two huts of the start reward are still pending in the distributor, so they do not count yet.
  EXPECT_EQ(Event()->BuildingWarehouseManager().NewBuildingCount(), 1);

  // Play pressed, 30 minutes on the island, a pause elsewhere that counts nothing.
  int opened = 0;
  Event()->OpenIslandRequestedEvent.Add([&opened] { ++opened; });
  Event()->OnEventButtonClicked();
  EXPECT_EQ(opened, 0) << "the help comes first";
  Event()->OnPlayNowClicked();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Event()->HasOpenedIsland());
  EXPECT_EQ(reported("event_island_joined"), 1);
  // Of the time that follows, 20 minutes count before the pause and 10 after it, which makes 30.
  // The paused hour on the island does not count. The second pause happens on IslandA, and
  // resuming there must not start the count again, so its hour adds nothing either.
  Event()->OnCurrentIslandChanged(IslandId::EventIsland01);
  Play(20 * 60);
  Event()->ApplicationPaused(true);
  Play(60 * 60);
  Event()->ApplicationPaused(false);
  Play(10 * 60);
  Event()->OnCurrentIslandChanged(IslandId::IslandA);
  Event()->ApplicationPaused(true);
  Play(60 * 60);
  Event()->ApplicationPaused(false);
  EXPECT_DOUBLE_EQ(Event()->MinutesPlayedRounded(), 30.0);

  // The checks after this restart cover what the saved branch has to carry: the paid start reward,
  // the pressed play button, the minutes and the warehouse.
  SaveAndQuit();
  StartGame();
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(distributor.PendingRewards().size(), 1U) << "not paid a second time";
  EXPECT_TRUE(Event()->HasGivenStartCurrencies());
  EXPECT_TRUE(Event()->HasClickedPlayNow());
  EXPECT_DOUBLE_EQ(Event()->MinutesPlayedRounded(), 30.0);
  EXPECT_EQ(Event()->BuildingWarehouseManager().GetBuildingCount("hut", true, true), 1);
  // The restarted event is a new object without the earlier subscription, so the counter is
  // attached again. It still stands at 1 from the first run, which is why one more opening makes
  // it 2.
  Event()->OpenIslandRequestedEvent.Add([&opened] { ++opened; });
  Event()->OnEventButtonClicked();
  EXPECT_EQ(opened, 2) << "play was pressed in the earlier run: the button opens the island";
  EXPECT_EQ(reported("event_island_joined"), 1) << "joined once";
  EXPECT_EQ(reported("event_island_ended"), 0);

  // The end: the event leaves, its branch with it, and no restart brings it or its reward back.
  Play(3 * 24 * 3600, 30);
  // The long stretch above takes the clock past the end, since two and a half hours of the three
  // days were already used. The short one after it gives the manager time to let go of the ended
  // event.
  Play(1, 2);
  EXPECT_EQ(Event(), nullptr);
  EXPECT_EQ(reported("event_island_ended"), 1);
  EXPECT_FALSE(manager->Serialize().Contains(EventIslandEventManager::CurrentEventKey));
  SaveAndQuit();
  StartGame();
  EXPECT_EQ(Event(), nullptr);
  EXPECT_EQ(distributor.PendingRewards().size(), 1U);
}

TEST_F(EventIslandEventTest, OnceItRunsItsPackageLendsTheIslandsCurrenciesAndItsCharacter) {
  StartGame();
  EXPECT_TRUE(art.Currencies().empty());
  ScheduleEvent();
  ASSERT_NE(Event(), nullptr);
  ASSERT_EQ(Event()->CurrentState(), GameplayEventState::Enabled);
  // The lent art is compared with this pointer, so it has to come from the very package the event
  // loaded and not from another one with the same contents.
  const std::shared_ptr<const IContentAsset>& package = content.packages.at("eventisland_spring");
  ASSERT_EQ(art.Currencies().size(), 2u);
  EXPECT_EQ(art.Currencies()[0].Type, CurrencyType::EventIsland_Crane);
  EXPECT_EQ(art.Currencies()[0].Prefix, "Crane");
  EXPECT_EQ(art.Currencies()[1].Type, CurrencyType::EventIsland_Currency1);
  EXPECT_EQ(art.Currencies()[1].Prefix, "Currency1");
  for (const GameplayEventArt::CurrencyArt& lent : art.Currencies()) {
    EXPECT_TRUE(lent.WithNames);
    EXPECT_EQ(lent.Content, package);
  }
  ASSERT_EQ(art.Characters().size(), 1u);
  EXPECT_EQ(art.Characters()[0].Type, CharacterType::EventIslandEvent);
  EXPECT_EQ(art.Characters()[0].ImageKey, "TutorialCharacter");
  EXPECT_EQ(art.Characters()[0].Content, package);
}

TEST_F(EventIslandEventTest, ItsBuildingProfitFeatureNamesTheEventsCashAndLeadsToItsWarehouseWhileTheEventRuns) {
  // Set before the game starts, because the event receives its wallet when it is made. Without one
  // it has no crane manager and none of the island's own currency exchanges.
  wallet = &levels.balance;
  StartGame();
  ScheduleEvent();
  ASSERT_NE(Event(), nullptr);
  IGameplayFeature* feature = features.GetFeature(GameplayFeatureType::EventIsland_BuildingProfit);
  ASSERT_NE(feature, nullptr);
  EXPECT_TRUE(feature->SupportedCurrencies().empty())
      << "the event has no commercial building; the main town's profit is not the event's";
  IGameplayFeature* conversion = features.GetFeature(GameplayFeatureType::EventIsland_CurrencyConversion);
  ASSERT_NE(conversion, nullptr) << "registered beside it";
  EXPECT_TRUE(conversion->SupportedCurrencies().empty()) << "the event's island converts nothing";
  feature->OnCallToAction();
  Play(1, 2);
  // If no popup is open or the top one is of another type, the cast gives null, and the ASSERT
  // reports that instead of a crash. The pointer owns nothing and relies on the popup manager
  // keeping the request, so it is fetched afresh after the popups have been closed.
  const auto* request = dynamic_cast<const EventIslandBuildingWarehousePopupRequest*>(popups.TopPopupRequest().get());
  ASSERT_NE(request, nullptr) << "the event's warehouse is asked for";
  EXPECT_EQ(request->GameplayEvent(), Event());
  // The warehouse is closed first, so that the one found after the crane hint can only be a newly
  // requested one.
  popups.CloseAllOpenPopups(true);
  Play(1, 2);

  // The cranes' hint to start using one leads to the warehouse too, in place of what was open.
  auto below = std::make_shared<GenericPopupRequest>("crane_hint_below", GameContext::Default);
  popups.RequestSinglePopup(below);
  Play(1, 2);
  ASSERT_EQ(popups.TopPopupRequest(), below);
  ASSERT_NE(Event()->CraneManager(), nullptr);
  Event()->CraneManager()->ShowStartUsingCrane();
  Play(1, 2);
  request = dynamic_cast<const EventIslandBuildingWarehousePopupRequest*>(popups.TopPopupRequest().get());
  ASSERT_NE(request, nullptr) << "the crane hint opens the event's warehouse";
  EXPECT_FALSE(popups.IsPopupRequested(below)) << "and closes what stood below it";

  // The feature goes with the game's event: nothing is left to call into a gone event.
  SaveAndQuit();
  // The features manager belongs to the fixture and outlives the event. An entry left behind would
  // point to a feature that was destroyed with its event.
  EXPECT_EQ(features.GetFeature(GameplayFeatureType::EventIsland_BuildingProfit), nullptr);
  EXPECT_EQ(features.GetFeature(GameplayFeatureType::EventIsland_CurrencyConversion), nullptr);
}

TEST_F(EventIslandEventTest, ItsBuildingsStillPendingAtARestartAreReadBackWithItsCatalogue) {
  StartGame();
  ScheduleEvent();
  ASSERT_NE(Event(), nullptr);
  ASSERT_EQ(distributor.PendingRewards().size(), 1U) << "the start reward, with its two huts, is not paid yet";
  // Saved before the game quits, while the queue still holds the start reward of 500 and two huts.
  // The restarted distributor below is built from this copy and not from the fixture's live one.
  const StorageDictionary savedRewards = distributor.Serialize();
  SaveAndQuit();

  // The next start reads the queue before any event: the main catalogue has no hut.
  RewardDistributor restarted(savedRewards, catalogue.list);
  // Both huts are set aside, not dropped, because the main catalogue does not know them. The
  // currencies need no catalogue and remain in the pending reward.
  EXPECT_EQ(restarted.HeldBuildingCount(), 2);
  ASSERT_EQ(restarted.PendingRewards().size(), 1U);
  EXPECT_EQ(restarted.PendingRewards().front().Reward().Currencies().GetValue("EventIsland_Currency1"), 500)
      << "the currencies wait as before";
  rewards = &restarted;
  StartGame();
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(restarted.HeldBuildingCount(), 0);
  // The huts are gathered over the whole queue, so the check does not depend on which pending
  // reward they come back in. Comparing addresses with Hut() shows that they were resolved by the
  // restarted event's catalogue, and exactly two entries show that none was lost or doubled.
  std::vector<const IBuildingProperties*> huts;
  for (const PendingReward& pending : restarted.PendingRewards()) {
    for (const auto& building : pending.Reward().Buildings()) huts.push_back(&building->BuildingProperties());
  }
  EXPECT_EQ(huts, (std::vector<const IBuildingProperties*>{&Hut(), &Hut()})) << "the event's own huts, once";
  // The running event was given a pointer to restarted, a local of this test that dies before the
  // fixture's members do. The game therefore has to quit first, and rewards goes back to the
  // distributor that lives as long as the fixture.
  SaveAndQuit();
  rewards = &distributor;
}

TEST_F(EventIslandEventTest, ABrokenSavedBranchFallsBackWithoutCrashing) {
  StartGame();
  ScheduleEvent();
  ASSERT_NE(Event(), nullptr);
  Event()->EarnBuilding(Hut(), BuildingObtainSource::Unknown, ManualBuildingImageData(-1, 0), std::nullopt);
  SaveAndQuit();

  // The branch is edited from the inside out: each changed level is set back into its parent, and
  // finally into savedManager. Three things are tested at once: a negative time, an entry naming
  // an unknown building, and a good entry beside it that has to survive.
  StorageDictionary current = *savedManager.TryGetStorageDict(EventIslandEventManager::CurrentEventKey);
  current.Set(EventIslandEvent::MinutesPlayedKey, -50.0);
  StorageDictionary warehouse = *current.TryGetStorageDict(EventIslandEvent::BuildingWarehouseKey);
  StorageDictionary stranger;
  stranger.Set("name", std::string("castleOfTheMainTown"));
  std::vector<StorageDictionary> entries = warehouse.GetList<StorageDictionary>("NewBuildings");
  entries.push_back(stranger);
  warehouse.SetCollection("NewBuildings", entries);
  current.Set(EventIslandEvent::BuildingWarehouseKey, warehouse);
  savedManager.Set(EventIslandEventManager::CurrentEventKey, current);

  engine::testing::LogCapture log;
  StartGame();
  ASSERT_NE(Event(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "castleOfTheMainTown"));
  EXPECT_EQ(Event()->BuildingWarehouseManager().NewBuildingCount(), 1) << "the known building stays";
  // The saved -50 minutes are read as 0, so a broken value can neither be shown nor eat into the
  // time played later.
  EXPECT_DOUBLE_EQ(Event()->MinutesPlayedRounded(), 0.0);
  // Still one entry: the damage elsewhere in the branch did not make the event forget that its
  // start reward was given.
  EXPECT_EQ(distributor.PendingRewards().size(), 1U);
}

TEST_F(EventIslandEventTest, TheEventBuildsItsIslandFromItsSetupAndKeepsItsBuildingsThroughRestarts) {
  makeIsland = EventIslandModel::Factory();
  StartGame();
  ScheduleEvent();
  ASSERT_NE(Event(), nullptr);
  auto* model = dynamic_cast<EventIslandModel*>(Event()->Island());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->EventIsland().IslandId(), IslandId::EventIsland01);
  EXPECT_EQ(model->EventIsland().IslandState().Happiness(), 20);
  ASSERT_EQ(model->EventIsland().Buildings().size(), 1u) << "the pre-built hut at the start block";
  EXPECT_EQ(model->EventIsland().Buildings()[0]->State(), BuildingState::Locked);
  const EventIslandGridTileFactory factory(Event()->BuildingDependencies(), GameContext::EventIslandEvent);
  // Writing only the state lets the building be read in as a finished one, so the test needs no
  // construction process, which could not run here anyway.
  StorageDictionary built;
  built.SetEnum(EventIslandBuilding::StateKey, BuildingState::Normal);
  const std::optional<GridIndex> spot = FreeSpot(model->EventIsland(), Hut());
  ASSERT_TRUE(spot.has_value());
  ASSERT_TRUE(model->EventIsland().AddGridTile(
      factory.DeserializeBuilding(built, &Hut(), *spot, BuildingObtainSource::ShopCash)));

  SaveAndQuit();
  StartGame();
  ASSERT_NE(Event(), nullptr);
  model = dynamic_cast<EventIslandModel*>(Event()->Island());
  ASSERT_NE(model, nullptr);
  // Two is the pre-built hut plus the placed one. Laying the setup out again on top of the saved
  // grid would give three.
  ASSERT_EQ(model->EventIsland().Buildings().size(), 2u) << "the pre-built hut is placed once";
  // The pre-built hut is on the island first, so the one placed by the test is at index 1.
  const EventIslandBuilding& placed = *model->EventIsland().Buildings()[1];
  EXPECT_EQ(placed.ToString(), "hut");
  EXPECT_EQ(placed.State(), BuildingState::Normal);
  EXPECT_EQ(model->EventIsland().IslandState().Happiness(), 20) << "the base happiness is given once";

  // Without a way to build the island, its saved branch is kept as it was read.
  makeIsland = nullptr;
  // Counts the entries directly under the saved grid. A missing island branch counts as zero,
  // which is why the first count is also required to be at least 1: otherwise two empty branches
  // would compare as equal.
  const auto savedGridEntries = [this] {
    StorageDictionary island = savedManager.TryGetStorageDict(EventIslandEventManager::CurrentEventKey)
                                   ->TryGetStorageDict(EventIslandEvent::IslandKey)
                                   .value_or(StorageDictionary());
    int entries = 0;
    for (const auto& entry : island.GetStorageDict(BaseIsland::IsometricGridKey).InternalDictionary()) {
      static_cast<void>(entry);
      ++entries;
    }
    return entries;
  };
  SaveAndQuit();
  // This save comes from the run that still had an island, since clearing makeIsland does not
  // touch a running event. The next run has none, so an equal count afterwards means that the
  // branch was passed through untouched.
  const int entries = savedGridEntries();
  EXPECT_GE(entries, 1);
  StartGame();
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(Event()->Island(), nullptr);
  SaveAndQuit();
  EXPECT_EQ(savedGridEntries(), entries);
}

// The island's play as analytics sees it: buildings placed and upgraded, expansions opened with the
// count left, and the first three milestone chests, counted on through a restart.
TEST_F(EventIslandEventTest, ReportsItsIslandsBuildingsExpansionsAndFirstThreeMilestoneChests) {
  const testing::RecordedPlatformAnalytics analytics;
  const auto reports = [&analytics](std::string_view name) { return analytics.Reports(name); };
  const auto value = &testing::RecordedPlatformAnalytics::Value;
  std::vector<std::string> lines = testing::EventIslandLines();
  // The old line is removed before its replacement is added, so that the key does not appear
  // twice. With two values for people the hut has two levels, and so the one-entry upgrade lists
  // describe the single step between them.
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("hut.people ="); });
  lines.insert(lines.end(), {"hut.people = [3,4]", "hut.upgradeCosts = [10]", "hut.upgradeInstantGold = [1]",
                             "hut.upgradeDurationSeconds = [5]"});
  wallet = &levels.balance;
  makeIsland = EventIslandModel::Factory();
  StartGame();
  ScheduleEvent(41, lines);
  ASSERT_NE(Event(), nullptr);
  auto* model = dynamic_cast<EventIslandModel*>(Event()->Island());
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(reports("event_island_building_built").empty()) << "laying the island out is not play";
  // The start reward is still pending, so these 300 are all the event cash there is. The building
  // is placed directly and costs nothing, and the report below therefore has to say 300.
  levels.balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Currency1, 300), CurrenciesEarnedReason::Unknown);
  levels.balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Crane, 2), CurrenciesEarnedReason::Unknown);
  levels.balance.EarnCurrencies(Currency(CurrencyType::Gold, 10), CurrenciesEarnedReason::Unknown);

  const EventIslandGridTileFactory factory(Event()->BuildingDependencies(), GameContext::EventIslandEvent);
  // A fresh branch for each building: a placed building writes its identifier into its own.
  const auto built = [] {
    StorageDictionary tile;
    tile.SetEnum(EventIslandBuilding::StateKey, BuildingState::Normal);
    return tile;
  };
  const std::optional<GridIndex> spot = FreeSpot(model->EventIsland(), Hut());
  ASSERT_TRUE(spot.has_value());
  ASSERT_TRUE(model->EventIsland().AddGridTile(
      factory.DeserializeBuilding(built(), &Hut(), *spot, BuildingObtainSource::ShopCash)));
  ASSERT_EQ(reports("event_island_building_built").size(), 1u);
  const sdk::AnalyticsEvent placed = reports("event_island_building_built")[0];
  EXPECT_EQ(value(placed, "event_island_building_basekey"), "hut");
  EXPECT_EQ(value(placed, "event_cash_left"), "300");
  EXPECT_EQ(value(placed, "event_id"), "41");

  // The newly placed hut is the last in the list; the first is the locked, pre-built one.
  EventIslandBuilding& hut = *model->EventIsland().Buildings().back();
  ASSERT_TRUE(hut.CanStartUpgrade());
  hut.StartUpgrade(hut.InstantUpgradeCost(), true);
  EXPECT_TRUE(reports("event_island_building_upgraded").empty()) << "not before it is finished";
  // Even an instant upgrade waits to be collected by a press. Only the press raises the level, and
  // only then is the upgrade reported.
  hut.OnPressed();
  ASSERT_EQ(hut.CurrentLevel(), 1);
  ASSERT_EQ(reports("event_island_building_upgraded").size(), 1u);
  EXPECT_EQ(value(reports("event_island_building_upgraded")[0], "event_island_building_basekey"),
            "hut");

  // Twelve minutes on the island before the blocks are opened, one at a time, each for free.
  Event()->OnCurrentIslandChanged(IslandId::EventIsland01);
  // The player stays on the island, so these twelve minutes are still running when the first
  // milestone is reached. The report has to include the running time to say 12.
  Play(12 * 60, 12);
  std::vector<ExpansionChestType> opened;
  std::int32_t left = -1;
  // Opens the first closed block that the player may open, free of charge, and returns false when
  // there is none. It also returns false when a purchase does not open its block, since the loops
  // below would otherwise try the same block for ever. The model is captured by reference because
  // the restart replaces it.
  const auto openNext = [&]() -> bool {
    auto& blocks = dynamic_cast<ExpansionManagerBase&>(model->EventIsland().ExpansionManager());
    for (ExpansionBlockBase* block : blocks.AllExpansionBlocks()) {
      if (block->Unlocked() || !block->IsPlayerUnlockable()) continue;
      block->TryPurchase(Currency::Invalid);
      if (!block->Unlocked()) return false;
      opened.push_back(block->IslandSetupExpansion().ExpansionChestType);
      const std::vector<sdk::AnalyticsEvent> unlocks = reports("event_island_expansion_unlocked");
      // EXPECT and an explicit return are used because a fatal ASSERT can only stand in a function
      // that returns void, and this lambda returns bool.
      EXPECT_EQ(unlocks.size(), opened.size());
      if (unlocks.empty()) return false;
      EXPECT_EQ(value(unlocks.back(), "event_island_unlocked_expansions_count"), std::to_string(opened.size()));
      // Despite its name, this value is the number of blocks still closed: it falls by one with
      // each opening and reaches 0 when the island is fully open. The starting -1 in left means
      // that there is no earlier report to compare with.
      const std::int32_t nowLeft = std::stoi(value(unlocks.back(), "event_island_total_expansions_count"));
      if (left >= 0) {
        EXPECT_EQ(nowLeft, left - 1) << "one fewer to open";
      }
      left = nowLeft;
      return true;
    }
    return false;
  };
  // Several chests can share one of these three types, so an island may hold more than three
  // milestones.
  const auto isMilestone = [](ExpansionChestType type) {
    return type == ExpansionChestType::EarlyReward || type == ExpansionChestType::MidReward ||
           type == ExpansionChestType::EndReward;
  };
  const auto milestonesOpened = [&] {
    return static_cast<std::int32_t>(std::count_if(opened.begin(), opened.end(), isMilestone));
  };
  // The count is checked before openNext, so no further block is opened once the second milestone
  // is reached. The loop also stops when nothing can be opened, and the ASSERT after it tells the
  // two endings apart.
  while (milestonesOpened() < 2 && openNext()) {
  }
  ASSERT_EQ(milestonesOpened(), 2);
  EXPECT_EQ(Event()->SpecialChestsReached(), 2);
  ASSERT_EQ(reports("event_island_reached_milestone1").size(), 1u);
  EXPECT_EQ(value(reports("event_island_reached_milestone1")[0], "minutes_played"), "12");
  EXPECT_EQ(reports("event_island_reached_milestone2").size(), 1u);

  // A restart in between: the count read back decides which milestone comes next.
  SaveAndQuit();
  StartGame();
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(Event()->SpecialChestsReached(), 2);
  // The old model was destroyed with its event, so it has to be fetched again before openNext uses
  // it through its reference.
  model = dynamic_cast<EventIslandModel*>(Event()->Island());
  ASSERT_NE(model, nullptr);
  const std::size_t builtBefore = reports("event_island_building_built").size();
  while (openNext()) {
  }
  EXPECT_EQ(reports("event_island_building_built").size(), builtBefore) << "reading the island back is not play";
  EXPECT_EQ(left, 0) << "every block is open";
  for (ExpansionChestType type :
       {ExpansionChestType::EarlyReward, ExpansionChestType::MidReward, ExpansionChestType::EndReward}) {
    EXPECT_NE(std::find(opened.begin(), opened.end(), type), opened.end()) << NameOf(type);
  }
  ASSERT_GE(milestonesOpened(), 4) << "the island holds more milestone chests than are reported";
  // The opened list spans both runs. The event's count can only match it if the 2 from before the
  // restart were read back and added to.
  EXPECT_EQ(Event()->SpecialChestsReached(), milestonesOpened());
  EXPECT_EQ(reports("event_island_reached_milestone1").size(), 1u);
  EXPECT_EQ(reports("event_island_reached_milestone2").size(), 1u);
  EXPECT_EQ(reports("event_island_reached_milestone3").size(), 1u);
  EXPECT_TRUE(reports("event_island_reached_milestone4").empty()) << "from the fourth on only the count grows";

  // A released event hears nothing more of its island.
  const EventIslandGridTileFactory restartedFactory(Event()->BuildingDependencies(), GameContext::EventIslandEvent);
  // The event releases what it listens to but still owns its island, so a building can be placed
  // after this. The number of reports must then stay at builtBefore.
  Event()->Release();
  const std::optional<GridIndex> another = FreeSpot(model->EventIsland(), Hut());
  ASSERT_TRUE(another.has_value());
  ASSERT_TRUE(model->EventIsland().AddGridTile(
      restartedFactory.DeserializeBuilding(built(), &Hut(), *another, BuildingObtainSource::ShopCash)));
  EXPECT_EQ(reports("event_island_building_built").size(), builtBefore);
}

TEST_F(EventIslandEventTest, CollectingTheFinalChestTellsThePlayerTheEventIsDone) {
  wallet = &levels.balance;
  makeIsland = EventIslandModel::Factory();
  StartGame();
  ScheduleEvent(41);
  ASSERT_NE(Event(), nullptr);
  auto* model = dynamic_cast<EventIslandModel*>(Event()->Island());
  ASSERT_NE(model, nullptr);
  auto& blocks = dynamic_cast<ExpansionManagerBase&>(model->EventIsland().ExpansionManager());
  // Every block opened for free, so each holds its chest.
  for (bool opened = true; opened;) {
    // Passes over the blocks repeat until one opens nothing, because a block that cannot be opened
    // in one pass may become available once others are open.
    opened = false;
    for (ExpansionBlockBase* block : blocks.AllExpansionBlocks()) {
      if (block->Unlocked() || !block->IsPlayerUnlockable()) continue;
      block->TryPurchase(Currency::Invalid);
      opened = opened || block->Unlocked();
    }
  }
  // The comparison with final works both ways: true finds the chest of type EndReward, false finds
  // the first chest of another type. Blocks without a chest are skipped, and null means that no
  // chest matches.
  const auto chestWhere = [&blocks](bool final) -> ExpansionChest* {
    for (ExpansionBlockBase* block : blocks.AllExpansionBlocks()) {
      ExpansionChest* chest = block->Chest();
      if (chest == nullptr) continue;
      if ((chest->ExpansionChestProperties().ExpansionChestType() == ExpansionChestType::EndReward) == final) return chest;
    }
    return nullptr;
  };
  ExpansionChest* other = chestWhere(false);
  ExpansionChest* final = chestWhere(true);
  ASSERT_NE(final, nullptr);
  // Clears whatever opening the blocks has brought up, so that an end-of-event popup found later
  // can only come from collecting a chest.
  popups.CloseAllPopups(true);
  if (other != nullptr) {
    other->CollectReward();
    EXPECT_FALSE(popups.IsPopupRequested<EndOfEventPopupRequest>()) << "only the final chest ends the goal";
  }
  final->CollectReward();
  std::shared_ptr<EndOfEventPopupRequest> done;
  // All open popups are searched, not just the top one, as collecting the chest may open others as
  // well.
  for (const auto& open : popups.OpenedPopupRequests()) {
    if (auto typed = std::dynamic_pointer_cast<EndOfEventPopupRequest>(open)) done = typed;
  }
  ASSERT_NE(done, nullptr);
  const std::string body = Localization::Translate(done->BodyText());
  EXPECT_NE(body.find('\n'), std::string::npos) << "the call back comes on a line of its own: " << body;
}

// An island whose chests and profit the test decides.
class FlaggedIsland final : public IEventIslandModel, public IGameplayFeature {
 public:
  Reward CollectUnclaimedExpansionChestRewards() override { return Reward(); }
  StorageDictionary Serialize() const override { return StorageDictionary(); }
  // The class is both the island and its chest feature, so returning itself spares a second object
  // and ties the feature's lifetime to the island's.
  IGameplayFeature& ExpansionChestsFeature() override { return *this; }
  bool HasExpansionChests() const override { return chests; }
  bool HasUncollectedExpansionChests() const override { return uncollected; }
  bool HasAllProfitAvailable() const override { return profit; }
  isle::GameplayFeatureType GameplayFeatureType() const override {
    return isle::GameplayFeatureType::EventIsland_ExpansionChests;
  }
  std::vector<CurrencyType> SupportedCurrencies() const override { return {}; }
  void OnCallToAction() override {}

  bool chests = false;
  bool uncollected = false;
  bool profit = false;
};

TEST_F(EventIslandEventTest, ItsButtonCallsThePlayerBackOnlyWhileItsIslandStillHoldsAChest) {
  wallet = &levels.balance;
  // Filled in by the factory when the event builds its island. The event owns the object, so this
  // pointer is good only while the event lives.
  FlaggedIsland* island = nullptr;
  makeIsland = [&island](StorageDictionary, EventIslandEventBase&) {
    auto made = std::make_unique<FlaggedIsland>();
    island = made.get();
    return made;
  };
  StartGame();
  ScheduleEvent();
  ASSERT_NE(Event(), nullptr);
  ASSERT_NE(island, nullptr);
  ASSERT_NE(Event()->CraneManager(), nullptr);
  // Play has not been pressed in this test, which would call the player back by itself at the
  // event's level. Being below that level rules this reason out and leaves the table's flags to
  // decide.
  ASSERT_FALSE(Event()->LevelRequirement()->IsUnlocked()) << "the event's level is above the player's";
  struct Case {
    const char* name;
    bool chests, uncollected, profit, freeCrane;
    bool attention;
  };
  // The first row shows that a free crane does not count once no chest is left, the last that a
  // chest alone is not enough. Each row between them has a chest left and exactly one reason to
  // call.
  for (const Case c : {Case{"no chest left, free cranes", false, false, false, true, false},
                       Case{"a chest left, a free crane", true, false, false, true, true},
                       Case{"a chest to collect", true, true, false, false, true},
                       Case{"every shop's profit waits", true, false, true, false, true},
                       Case{"nothing waits, below the level", true, false, false, false, false}}) {
    SCOPED_TRACE(c.name);
    island->chests = c.chests;
    island->uncollected = c.uncollected;
    island->profit = c.profit;
    // The wallet is shared by all rows, so only the difference is applied: the crane present in
    // the first row is still there in the second, and the third spends every one left.
    const std::int64_t cranes = levels.balance.GetValue(CurrencyType::EventIsland_Crane);
    if (c.freeCrane && cranes == 0) {
      levels.balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Crane, 1), CurrenciesEarnedReason::Unknown);
    } else if (!c.freeCrane && cranes > 0) {
      ASSERT_TRUE(levels.balance.SpendCurrencies(Currency(CurrencyType::EventIsland_Crane, cranes),
                                                 CurrenciesSpentReason::Unknown));
    }
    EXPECT_EQ(Event()->CraneManager()->AvailableCraneCount() > 0, c.freeCrane);
    EXPECT_EQ(Event()->GetRequiresAttention(), c.attention);
  }
}

TEST_F(EventIslandEventTest, AnEventWhoseLinesDoNotReadOrWhoseIslandCannotBeLaidOutNeverStarts) {
  makeIsland = EventIslandModel::Factory();
  // The " =" after the key keeps a longer key that merely starts the same way from being removed
  // too. The new line then takes the place of the old one.
  const auto replaced = [](const std::string& key, const std::string& line) {
    std::vector<std::string> lines = testing::EventIslandLines();
    std::erase_if(lines, [&key](const std::string& existing) { return existing.starts_with(key + " ="); });
    lines.push_back(line);
    return lines;
  };
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"one of the player's own islands",
       replaced("eventIslandEvent.eventIslandId", "eventIslandEvent.eventIslandId = IslandA")},
      {"an event island without a setup",
       replaced("eventIslandEvent.eventIslandId", "eventIslandEvent.eventIslandId = EventIsland02")},
      {"a pre-built building at an anchor the setup lacks", replaced("lockedHut.anchor", "lockedHut.anchor = harbour")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so both saved branches are emptied to give each case a new game
    // with nothing left from the one before.
    savedLiveOps = StorageDictionary();
    savedManager = StorageDictionary();
    StartGame();
    LiveOpsEventCommon common;
    common.Id = 42;
    common.Start = Now().AddHours(-1);
    common.End = Now().AddDays(3);
    // The capture begins before the event is made, because its lines are parsed, and the error
    // logged, during construction. ScheduleEvent cannot be used here, as it insists on a valid
    // event.
    engine::testing::LogCapture log;
    auto event = std::make_shared<EventIslandLiveOpsEvent>(common, liveOps->LiveOpsEventsManager().Dependencies(),
                                                           "eventisland_spring", c.lines);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to parse EventIslandEventProperties:\n"));
    // The broken event is handed to the live events all the same: the point is that no island
    // event starts from it and no start reward is queued.
    liveOps->LiveOpsEventsManager().AddLiveOpsEvent(event, false);
    Play(1, 2);
    EXPECT_EQ(Event(), nullptr);
    EXPECT_TRUE(distributor.PendingRewards().empty());
    SaveAndQuit();
  }
}

}  // namespace
}  // namespace isle
