/*
 * Tests event-island events from server JSON to reminders. The fixture builds a small main
 * building catalogue and feeds JSON text through the event factory, so parsing, validity and the
 * save round trip run as one path. Bad balance lines must give an event that isn't valid, while a
 * missing package key or line list must give no event at all. The last two tests build an event
 * directly to follow its notifications on the world's clock, and load content packages without any
 * event.
 */
#include "src/liveops/event_island_event/event_island_live_ops_event.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/testing/building_sections.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/liveops/events/live_ops_event_factory.h"
#include "src/liveops/testing/event_island_lines.h"
#include "src/liveops/testing/leaderboard_event_island_lines.h"
#include "src/liveops/testing/live_ops_world.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// Gives the inside of a JSON array: the lines a and b become "a", "b". Nothing is escaped, so a
// line holding a quote or a backslash would break the JSON.
std::string Quoted(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "\"" : ", \"") + line + "\"";
  return text;
}

// Appends own after the shared fields, with the comma only when there is something to append, as
// JSON allows no trailing one. The two timestamps are 604800 seconds apart, which is 7 days.
std::string EventJson(const std::string& own) {
  return R"({"id": 41, "minimum_days_played": 0, "event_type": "EventIslandV1Event", )"
         R"("start_timestamp": 1700000000, "end_timestamp": 1700604800)" +
         (own.empty() ? "" : ", " + own) + "}";
}

class EventIslandLiveOpsEventTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  EventIslandLiveOpsEventTest()
      : mainRoot(PropertiesFileParser::ParsePropertyFileFormat(
            isle::testing::FixedTileSections() + isle::testing::BuildingSection("mainHouse", "residential"), nullptr)),
        multipliers(MultiplierProperties::CreateEmpty()),
        xpSources(*mainRoot),
        mainList(*mainRoot, xpSources, multipliers) {}

  // The world's own dependencies carry no building catalogue, which the refusal test uses; this
  // adds one. The result points to mainList, so events made with it must not outlive the fixture.
  LiveOpsEventDependencies Deps() {
    LiveOpsEventDependencies dependencies = Dependencies();
    dependencies.BuildingPropertiesList = &mainList;
    return dependencies;
  }
  std::unique_ptr<LiveOpsEvent> Parse(const std::string& text) {
    std::optional<Json::MiniJsonDictionary> json = Json::MiniJsonDictionary::TryParseJson(text);
    EXPECT_TRUE(json.has_value()) << text;
    // EXPECT lets the helper run on, so this return keeps an empty optional from being
    // dereferenced.
    if (!json) return nullptr;
    std::int64_t id = 0;
    bool cancelled = false;
    return LiveOpsEventFactory::TryParseFromJson(*json, Deps(), id, cancelled);
  }
  std::unique_ptr<LiveOpsEvent> ParseLines(const std::vector<std::string>& lines) {
    return Parse(EventJson(R"("content_asset_key": "eventisland_spring", "properties": [)" + Quoted(lines) + "]"));
  }

  // Declaration order is construction order: mainList is built from the three members above it, so
  // it must stay last.
  std::unique_ptr<PropertyDictionary> mainRoot;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList mainList;
};

TEST_F(EventIslandLiveOpsEventTest, AServerObjectBringsTheIslandsWholeBalanceAndComesBackFromTheSave) {
  std::unique_ptr<LiveOpsEvent> parsed = ParseLines(testing::EventIslandLines());
  auto* event = dynamic_cast<EventIslandLiveOpsEvent*>(parsed.get());
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(event->HasProperties());
  EXPECT_TRUE(event->IsValid());
  const EventIslandEventProperties& properties = *event->Properties();
  EXPECT_EQ(properties.EventIslandId(), IslandId::EventIsland01) << "the default island";
  EXPECT_EQ(properties.UnlockLevel(), 4);
  EXPECT_EQ(properties.BaseHappiness(), 20);
  const Reward start = properties.StartReward();
  EXPECT_EQ(start.Currencies().GetValue("EventIsland_Currency1"), 500);
  EXPECT_EQ(start.Buildings().size(), 2U);
  EXPECT_EQ(properties.HelpPanelRewardBuilding().BaseKey(), "mainHouse");
  EXPECT_EQ(properties.AllowedExpansionSaleDiscountType(), ExpansionDiscountType::Cash);
  EXPECT_EQ(properties.Notification2HoursBeforeEventEnd(), 2);
  ASSERT_EQ(properties.PreBuiltBuildings().size(), 1U);
  EXPECT_EQ(properties.PreBuiltBuildings()[0].Anchor(), "StartBlock");
  EXPECT_EQ(properties.BuildingPropertiesList().GetBuildingProperties("hut")->Context(), GameContext::EventIslandEvent);
  EXPECT_NE(properties.BuildingPropertiesList().TryGetExpansionChestProperties(ExpansionChestType::EndReward), nullptr);
  EXPECT_EQ(properties.ExpansionCostProperties().CostsCurrencyType(), CurrencyType::EventIsland_Currency1);
  EXPECT_EQ(properties.CraneManagerProperties().ExtraCraneCost(), Currency("Gold", 20));
  EXPECT_FALSE(properties.FeatureFlagsProperties().BuildingDemolishEnabled());
  EXPECT_EQ(properties.GoldCostBuckets().BuildingConstructionBuckets().GetGoldCostForSeconds(60), 1);

  // Reloads from the saved form alone, with no server object, so the balance must have been stored
  // with the event.
  std::unique_ptr<LiveOpsEvent> back = LiveOpsEventFactory::TryDeserialize(event->Serialize(), Deps());
  auto* stored = dynamic_cast<EventIslandLiveOpsEvent*>(back.get());
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->HasProperties());
  EXPECT_TRUE(stored->Equals(event));
}

// The lines come from the server: each bad one refuses the event with one line in the log, and the
// event can never become active.
TEST_F(EventIslandLiveOpsEventTest, MalformedBalanceLinesRefuseTheEventWithOneLogLine) {
  // Drops the line with this key and, unless line is empty, adds the new one at the end. Matching
  // the key together with " =" spares longer keys that begin the same way.
  const auto replaced = [](const std::string& key, const std::string& line) {
    std::vector<std::string> lines = testing::EventIslandLines();
    std::erase_if(lines, [&key](const std::string& existing) { return existing.starts_with(key + " ="); });
    if (!line.empty()) lines.push_back(line);
    return lines;
  };
  // Each case changes one key of a balance that is otherwise good, so a refusal can be traced to
  // that key. An empty replacement tests a missing line. The 2000000000 hours of the last case fit
  // a 32-bit integer but are about 228,000 years.
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"no unlock level", replaced("eventIslandEvent.unlockLevel", "")},
      {"negative unlock level", replaced("eventIslandEvent.unlockLevel", "eventIslandEvent.unlockLevel = -1")},
      {"one of the player's own islands", replaced("eventIslandEvent.eventIslandId", "eventIslandEvent.eventIslandId = IslandA")},
      {"an unknown island", replaced("eventIslandEvent.eventIslandId", "eventIslandEvent.eventIslandId = Atlantis")},
      {"negative start currency",
       replaced("eventIslandEvent.startCurrencies", "eventIslandEvent.startCurrencies = EventIsland_Currency1,-5")},
      {"start building not of the event", replaced("eventIslandEvent.startBuildings", "eventIslandEvent.startBuildings = mainHouse,1")},
      {"too many start buildings", replaced("eventIslandEvent.startBuildings", "eventIslandEvent.startBuildings = hut,100000")},
      {"unknown reward building",
       replaced("eventIslandEvent.helpPanelRewardBuilding", "eventIslandEvent.helpPanelRewardBuilding = castle")},
      {"unknown discount type",
       replaced("eventIslandEvent.allowedExpansionSaleDiscountType",
                "eventIslandEvent.allowedExpansionSaleDiscountType = Everything")},
      {"building without duration", replaced("hut.constructionDurationSeconds", "")},
      {"pre-built at no anchor", replaced("lockedHut.anchor", "")},
      {"no expansion prices", replaced("expansionCost.costs", "")},
      {"no speed-up prices", replaced("speedupGoldCost.buildingUpgrade", "")},
      {"no video limits", replaced("eventIslandVideoAds.maxVideosPerTimespan", "")},
      {"no halving switch", replaced("cutTimeInHalf.constructingEnabled", "")},
      {"notification beyond the calendar",
       replaced("eventIslandEvent.notification1HoursBeforeEventEnd",
                "eventIslandEvent.notification1HoursBeforeEventEnd = 2000000000")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A capture for each case, so a message logged by an earlier one can't satisfy the check.
    LogCapture log;
    std::unique_ptr<LiveOpsEvent> event = ParseLines(c.lines);
    // Refused doesn't mean dropped: the object still comes back as an event island, only without
    // valid properties.
    ASSERT_NE(dynamic_cast<EventIslandLiveOpsEvent*>(event.get()), nullptr);
    EXPECT_FALSE(event->IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to parse EventIslandEventProperties"));
  }

  // Without the main catalogue nothing can be read either, and nothing crashes.
  LogCapture log;
  // Parsed by hand, since the fixture's helper would add the catalogue this case has to lack.
  std::optional<Json::MiniJsonDictionary> json = Json::MiniJsonDictionary::TryParseJson(
      EventJson(R"("content_asset_key": "k", "properties": [)" + Quoted(testing::EventIslandLines()) + "]"));
  std::int64_t id = 0;
  bool cancelled = false;
  std::unique_ptr<LiveOpsEvent> alone = LiveOpsEventFactory::TryParseFromJson(*json, Dependencies(), id, cancelled);
  ASSERT_NE(alone, nullptr);
  EXPECT_FALSE(alone->IsValid());
  // The text thrown by EventIslandLiveOpsEventProperties::Parse reaches the log instead of
  // escaping to the caller.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "No building catalogue"));
}

// Both kinds of event island lay their island out from its setup: an island without one, or a
// pre-built building at an anchor the setup lacks, refuses the properties as a bad line does.
TEST_F(EventIslandLiveOpsEventTest, PropertiesWhoseIslandCannotBeLaidOutAreRefused) {
  // Both helpers take the list by value and return the changed copy, so island and board stay as
  // they are and the calls can be nested.
  const auto with = [](std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  const auto without = [](std::vector<std::string> lines, const std::string& key) {
    std::erase_if(lines, [&key](const std::string& line) { return line.starts_with(key + " ="); });
    return lines;
  };
  const std::vector<std::string> island = testing::EventIslandLines();
  const std::vector<std::string> board = testing::LeaderboardEventIslandLines();
  const std::vector<std::string> boardPreBuilt = {"lockedHut.type = preBuiltBuilding", "lockedHut.building = hut"};
  // error decides both outcomes: empty expects valid properties, otherwise the log must contain
  // this text. It may be only part of the message, as with 'harbour', where the expected text ends
  // before the name of the building.
  const struct {
    const char* name;
    const char* eventType;
    std::vector<std::string> lines;
    // Empty for properties that pass.
    std::string error;
  } cases[] = {
      {"event island as it is", "EventIslandV1Event", island, ""},
      {"event island moved by an offset", "EventIslandV1Event", with(island, {"lockedHut.offset = 2,3"}), ""},
      {"event island without a setup", "EventIslandV1Event", with(island, {"eventIslandEvent.eventIslandId = EventIsland02"}),
       "Failed to parse EventIslandEventProperties:\nNo island setup for EventIsland02"},
      {"pre-built at an anchor the setup lacks", "EventIslandV1Event",
       with(without(island, "lockedHut.anchor"), {"lockedHut.anchor = harbour"}),
       "Failed to parse EventIslandEventProperties:\nThe setup of EventIsland01 has no anchor 'harbour'"},
      {"leaderboard island as it is", "LeaderboardEventIsland", board, ""},
      {"leaderboard pre-built at its start", "LeaderboardEventIsland",
       with(board, with(boardPreBuilt, {"lockedHut.anchor = StartBlock"})), ""},
      {"leaderboard island without a setup", "LeaderboardEventIsland",
       with(without(board, "leaderboardEventIslandEvent.eventIslandId"),
            {"leaderboardEventIslandEvent.eventIslandId = EventIsland03"}),
       "Failed to parse LeaderboardEventIslandEventProperties:\nNo island setup for EventIsland03"},
      {"leaderboard pre-built at an anchor the setup lacks", "LeaderboardEventIsland",
       with(board, with(boardPreBuilt, {"lockedHut.anchor = lighthouse"})),
       "Failed to parse LeaderboardEventIslandEventProperties:\nThe setup of LEI_EventIsland01 has no anchor "
       "'lighthouse' for the pre-built hut"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    std::unique_ptr<LiveOpsEvent> event = Parse(
        R"({"id": 41, "minimum_days_played": 0, "event_type": ")" + std::string(c.eventType) +
        R"(", "start_timestamp": 1700000000, "end_timestamp": 1700604800, "content_asset_key": "k", "properties": [)" +
        Quoted(c.lines) + "]}");
    ASSERT_NE(event, nullptr);
    // The two kinds have different event classes, so the test goes through the base they share to
    // ask for the properties.
    const auto* gameplay = dynamic_cast<const GameplayLiveOpsEventBase*>(event.get());
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(gameplay->HasProperties(), c.error.empty());
    EXPECT_EQ(event->IsValid(), c.error.empty());
    if (!c.error.empty()) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.error;
    }
  }
}

// Each object breaks one of the two conditions in FromJson: no key, no list, a number as the key,
// and a string in place of the list. The result is null, not an invalid event.
TEST_F(EventIslandLiveOpsEventTest, AnObjectWithoutContentKeyOrPropertiesIsDropped) {
  EXPECT_EQ(Parse(EventJson(R"("properties": [)" + Quoted(testing::EventIslandLines()) + "]")), nullptr);
  EXPECT_EQ(Parse(EventJson(R"("content_asset_key": "eventisland_spring")")), nullptr);
  EXPECT_EQ(Parse(EventJson(R"("content_asset_key": 5, "properties": [)" + Quoted(testing::EventIslandLines()) + "]")), nullptr);
  EXPECT_EQ(Parse(EventJson(R"("content_asset_key": "k", "properties": "all of them")")), nullptr);
}

TEST_F(EventIslandLiveOpsEventTest, OffersStartAndEndNotificationsOnlyOnceItsPackageIsThere) {
  // Declared before the event so that it outlives it, as the event's dependencies point to it.
  testing::FakeContentAssetSource content;
  LiveOpsEventDependencies dependencies = Deps();
  dependencies.ContentAssets = &content;
  LiveOpsEventCommon common;
  common.Id = 43;
  // Start in 24 hours and end in 72 give a 48-hour event, long enough for the reminder 24 hours
  // before the end to fall inside it.
  common.Start = Now().AddHours(24);
  common.End = Now().AddHours(72);
  EventIslandLiveOpsEvent event(common, dependencies, "eventisland_spring", testing::EventIslandLines());
  EXPECT_TRUE(event.GetNotifications().empty()) << "no package yet";

  content.packages["eventisland_spring"] = testing::EventIslandPackage();
  content.Deliver("eventisland_spring");
  ASSERT_TRUE(event.AreAssetsLoaded());
  // Starting 12 hours before the start, started at the start, 24 and 2 hours before the end.
  std::vector<std::int64_t> delays;
  for (const NotificationData& notification : event.GetNotifications()) {
    EXPECT_EQ(notification.NotificationId, NotificationId::EventIslandEvent);
    delays.push_back(notification.Seconds);
  }
  // The reminders come in the order they are added, here 24, 12, 48 and 70 hours, so they are
  // sorted before the comparison.
  std::sort(delays.begin(), delays.end());
  // The event ends in 72 hours, so 24 and 2 hours before that are 48 and 70 hours away; 24 - 12
  // gives the first value.
  EXPECT_EQ(delays, (std::vector<std::int64_t>{12 * 3600, 24 * 3600, 48 * 3600, 70 * 3600}));

  // Once it runs only the endings are left, and only those still ahead.
  Play(60 * 3600, 20);
  delays.clear();
  for (const NotificationData& notification : event.GetNotifications()) delays.push_back(notification.Seconds);
  // 60 hours on, the reminder at 48 hours is past and the one at 70 is 10 hours away.
  EXPECT_EQ(delays, (std::vector<std::int64_t>{10 * 3600}));
  // The destructor calls Release once more, so the event is also released twice here.
  event.Release();
}

TEST(EventIslandEventAssets, CheckThePlaceholdersOfEveryTextThatIsThere) {
  std::string error;
  // With true the package brings the optional texts, with false it lacks them; both must load.
  std::shared_ptr<const EventIslandEventAssets> assets =
      EventIslandEventAssets::TryLoadFromLoadedAsset(*testing::EventIslandPackage(true), error);
  ASSERT_NE(assets, nullptr) << error;
  EXPECT_NE(assets->OptionalCranesReadyNotificationTextFormat1(), nullptr);

  // error is reused from load to load, which works because each load clears it first.
  assets = EventIslandEventAssets::TryLoadFromLoadedAsset(*testing::EventIslandPackage(false), error);
  ASSERT_NE(assets, nullptr) << error;
  EXPECT_EQ(assets->OptionalProfitReadyNotificationTextFormat1(), nullptr);
  EXPECT_EQ(assets->OptionalCranesReadyNotificationTextFormat1(), nullptr);

  auto wrongOptional = testing::EventIslandPackage(true);
  // A text without a placeholder where one is required: the optional entry is there, so it counts
  // as wrong rather than as missing.
  wrongOptional->SetText("OptionalCranesReadyNotification", Localization::Literal("Cranes are free"));
  EXPECT_EQ(EventIslandEventAssets::TryLoadFromLoadedAsset(*wrongOptional, error), nullptr);
  EXPECT_NE(error.find("placeholder"), std::string::npos);

  auto wrongRequired = testing::EventIslandPackage(true);
  // Holds only {0}, while the title and the hours need two placeholders.
  wrongRequired->SetText("StartingNotification", Localization::Literal("{0} starts soon"));
  EXPECT_EQ(EventIslandEventAssets::TryLoadFromLoadedAsset(*wrongRequired, error), nullptr);

  const testing::FakeContentAsset empty({}, {});
  EXPECT_EQ(EventIslandEventAssets::TryLoadFromLoadedAsset(empty, error), nullptr);
  // The first read, of the title, already fails, and its message has to reach the caller.
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace isle
