// The game's named analytics events, family by family, as the game's own collector on a local
// server keeps them: the name the game logs and every parameter with its value; the platform analytics
// behind the started cloud services gets the same events with the same keys.
#include <gtest/gtest.h>
#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/analytics/analytics_sdk.h"
#include "server/analytics/analytics_collector.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/adsanalytics/ads/ad_type.h"
#include "src/adsanalytics/ads/video_source.h"
#include "src/adsanalytics/analytics/ad_analytics_events.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/iap_analytics_events.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/quenby/testing/fake_collector.h"
#include "src/adsanalytics/analytics/treasure_chest_analytics.h"
#include "src/adsanalytics/analytics/tutorial_analytics.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/buildings/dependencies/building_analytics_events.h"
#include "src/core/game/notifications/notification_permission_request_trigger.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase.h"
#include "src/foundations/packages/social_media_links.h"
#include "src/liveops/analytics/live_ops_analytics_events.h"

namespace isle::server {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// One event reduced to what the test compares. The parameters are a vector and not a map, so their
// order counts: the same keys and values in another order make two events unequal.
struct Kept {
  std::string name;
  Parameters parameters;
  // Compares name and parameters member by member. The vector comparison inside EXPECT_EQ relies
  // on it.
  friend bool operator==(const Kept&, const Kept&) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the namespace of Kept. A level-up to 15 prints as "level_up { level=15 }".
void PrintTo(const Kept& kept, std::ostream* out) {
  *out << kept.name << " {";
  for (const auto& [key, value] : kept.parameters) *out << " " << key << "=" << value;
  *out << " }";
}

// A parameter's value in text, marked by its kind so that a number sent as text shows.
std::string Text(const QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam& parameter) {
  // The value is a protobuf oneof, so at most one kind is set and the case tells which one.
  switch (parameter.value_case()) {
    case QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam::kStringValue:
      // The quotes mark a string: a level sent as text gives '14', one sent as an integer gives
      // 14, and the two never compare equal.
      return "'" + parameter.string_value() + "'";
    case QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam::kIntValue:
      return std::to_string(parameter.int_value());
    case QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam::kDoubleValue:
      // std::to_string writes six decimals, so 1.99 becomes "1.990000". That is why the expected
      // doubles below go through std::to_string as well and are not written out by hand.
      return std::to_string(parameter.double_value());
    case QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam::kBoolValue:
      // A real bool has no quotes, which sets it apart from a flag sent as the text 'true'.
      return parameter.bool_value() ? "true" : "false";
    default:
      // Reached when no value is set or its kind is not handled above. No expected value is a bare
      // question mark, so such a parameter fails the comparison.
      return "?";
  }
}

// Runs a local game server with an analytics collector, points the process-wide client at it and
// installs a recording platform SDK. An event logged by the game then leaves two traces: one goes
// through the client's queue to the server's storage, where Collected reads it, the other stays in
// memory, where PlatformKeys reads it. The client and the SDK are global, so the constructor sets
// them and the destructor clears them.
class GameAnalyticsEventsTest : public ::testing::Test {
 protected:
  // The members below are already built when this body runs. The server is started before the
  // client is set up, because the client's end point is made from the server's base URL.
  GameAnalyticsEventsTest() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    // Without TLS the client needs no certificate for the local server.
    settings.Tls = false;
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder / "isletown.sqlite3"));
    // The collector gets the same storage object that Collected reads, so the test sees what the
    // server wrote without a second connection.
    server->AddAnalyticsCollector(std::make_shared<AnalyticsCollector>(storage));
    server->Start();
    quenby::Analytics::Dependencies dependencies;
    // The client's queue file has a folder of its own, apart from the server's databases.
    dependencies.filePath = folder / "client" / "QuenbyAnalytics.dat";
    dependencies.settings = {.TablePrefix = "isletown", .EndPoint = server->BaseUrl() + "/analytics/raxo/"};
    // The client is one instance for the whole process. Releasing first drops any instance left
    // from before, so the settings given here are the ones in use.
    QuenbyAnalytics::Release();
    QuenbyAnalytics::Initialize(std::move(dependencies));
    sdk::AnalyticsSdk::Set(platform);
  }
  // Clears the globals in the body, which runs before the members are destroyed. The client is
  // thus released while the server, the loop and its folder still exist.
  ~GameAnalyticsEventsTest() override {
    sdk::AnalyticsSdk::Set(nullptr);
    QuenbyAnalytics::Release();
  }

  // The platform's events in the collector's form, but for the values, which it takes as text.
  std::vector<std::pair<std::string, std::vector<std::string>>> PlatformKeys() const {
    std::vector<std::pair<std::string, std::vector<std::string>>> keys;
    // The recorder keeps every event since the fixture was built, so the result grows during a
    // test and the caller has to skip the part it has already checked.
    for (const sdk::AnalyticsEvent& event : platform->Events()) {
      std::vector<std::string> names;
      for (const auto& parameter : event.parameters) names.push_back(parameter.first);
      keys.emplace_back(event.name, std::move(names));
    }
    return keys;
  }
  // Brings expected events into the same shape as PlatformKeys, names and keys without values and
  // in unchanged order, so that the two lists can be compared directly.
  static std::vector<std::pair<std::string, std::vector<std::string>>> Keys(const std::vector<Kept>& kept) {
    std::vector<std::pair<std::string, std::vector<std::string>>> keys;
    for (const Kept& one : kept) {
      std::vector<std::string> names;
      for (const auto& parameter : one.parameters) names.push_back(parameter.first);
      keys.emplace_back(one.name, std::move(names));
    }
    return keys;
  }

  // What the server kept of the game's events, once the client's queue is empty, engagement aside.
  std::vector<Kept> Collected() {
    // Events travel asynchronously, so the loop has to run until the client has nothing left to
    // send. EXPECT is used because the ASSERT macros return without a value and do not compile in
    // a function that returns one. After a failed wait the method goes on with what has arrived.
    EXPECT_TRUE(quenby::testing::PumpUntil(loop, [] { return QuenbyAnalytics::Instance()->Queue().Count() == 0; },
                                           0.5));
    std::vector<Kept> kept;
    // Reads from the beginning on each call, so the result holds the whole test's events and not
    // just the latest family's.
    for (const CollectedAnalyticsEvent& event : storage->Events(0, 100000)) {
      QVAnalyticsContainer_QVAnalyticsEvent message;
      // The storage keeps each event as a serialized protobuf message. A message that does not
      // parse is reported as a failure, and the loop still goes on.
      EXPECT_TRUE(message.ParseFromString(event.Message));
      // Only this exact name is left out. "qv_engagement", which the test logs itself, is another
      // name and stays in the result.
      if (message.event_name() == "engagement") continue;
      Kept one{message.event_name(), {}};
      for (const auto& parameter : message.event_params()) one.parameters.emplace_back(parameter.key(), Text(parameter));
      kept.push_back(std::move(one));
    }
    return kept;
  }

  // Declared first, so it is built before the storage that needs its path and destroyed last,
  // after the members whose files lie in it.
  engine::testing::TempFolder folder;
  // Opened by a member initializer, which uses the folder above; the order of the two declarations
  // must stay.
  std::shared_ptr<SqliteAnalyticsStorage> storage =
      std::make_shared<SqliteAnalyticsStorage>(folder / "analytics.sqlite3");
  std::unique_ptr<GameServer> server;
  engine::Loop loop;
  // Shared, because the SDK holder and the fixture both use it: one hands it events, the other
  // reads them back.
  std::shared_ptr<sdk::RecordingAnalyticsSdk> platform = std::make_shared<sdk::RecordingAnalyticsSdk>();
  testing::StartedCloudServices cloud;
};

// One step of the test: the calls to make and the events they must produce, in order. The name
// serves only to label failures.
struct Family {
  const char* name;
  // std::function lets lambdas with and without captures stand in the same table.
  std::function<void()> log;
  std::vector<Kept> expected;
};

// Takes the families one after another on the same server and client. For each it makes the calls,
// waits for the server, and compares the events added since the last family with the expected
// ones, first on the server with their values, then on the platform with keys only.
TEST_F(GameAnalyticsEventsTest, EveryFamilyReachesTheCollectorWithItsParameters) {
  StorageDictionary record;
  record.Set(StoreProduct::ProductIdentifierKey, std::string_view("com.isletown.gold_1"));
  // Parsed from text, so the price does not pass through a binary double, which cannot hold 1.99
  // exactly.
  record.Set(StoreProduct::ProductPriceKey, engine::Decimal::Parse("1.99"));
  LumoStoreProduct product(record);
  product.DollarPrice = engine::Decimal::Parse("1.99");
  // Differs from the dollar price, so a mix-up of the two currencies would show in the event.
  product.EuroPrice = engine::Decimal::Parse("1.5");
  product.CurrencyCode = "USD";
  product.Title = "Gold";
  product.Description = "A pile";
  // Takes the product's address, so the product has to outlive the purchase. The two identifiers
  // differ on purpose of the check: "GPA.1" is expected in iap_payment_confirmed and "t-1" in
  // in_app_purchase.
  const Purchase purchase{&product, "t-1", "GPA.1", true, "receipt", IapSource::ShopPopup};
  // Only the id is set, since the event island events are expected to carry event_id but neither
  // type nor remaining time.
  LiveOpsAnalyticsData island;
  island.Id = 61;
  LiveOpsAnalyticsData live;
  live.Id = 7;
  live.LiveOpsEventType = LiveOpsEventType::Building;
  // Set as a whole number but expected as a double: the parameter reads "90.000000".
  live.TimeRemainingSeconds = 90;
  const std::vector<std::pair<std::string, std::string>> liveParameters = {
      {"event_id", "7"}, {"event_type", "'Building'"}, {"time_remaining_seconds", std::to_string(90.0)}};
  // Puts the three shared parameters before the event's own, because order counts in the
  // comparison. With milestone_id 2 the list is event_id, event_type, time_remaining_seconds,
  // milestone_id. It works on a copy, so the shared list stays as it is for the next call.
  const auto withLive = [&](std::vector<std::pair<std::string, std::string>> own) {
    Parameters all = liveParameters;
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  const Currencies price{Currency::CashCurrency(300)};
  const Currencies reward{Currency::GoldCurrency(4), Currency::CashCurrency(50)};
  // Quoted by hand, as Text does for strings. The text comes from the currencies themselves, so
  // the order events are checked against whatever ToString gives.
  const std::string priceText = "'" + price.ToString() + "'";
  const std::string rewardText = "'" + reward.ToString() + "'";

  // The expected events stand in the order of the calls, but not one to one: some calls give
  // several events and some give none. A new call needs its events at the matching place in the
  // list.
  const std::vector<Family> families = {
      {"buildings",
       [] {
         BuildingAnalyticsEvents::BuildingDemolished("hut");
         // The enum value is expected as its name in quotes, the level as a plain integer.
         BuildingAnalyticsEvents::BuildingMovedToWarehouse("hut", 3, BuildingObtainSource::ShopGold);
         BuildingAnalyticsEvents::BuildingMovedFromWarehouse("hut", 3, BuildingObtainSource::ShopGold);
       },
       {{"demolish_building", {{"building_name", "'hut'"}}},
        {"building_to_warehouse", {{"building_name", "'hut'"}, {"level", "3"}, {"warehouse_source", "'ShopGold'"}}},
        {"building_from_warehouse", {{"building_name", "'hut'"}, {"level", "3"}, {"warehouse_source", "'ShopGold'"}}}}},
      {"offers",
       [] {
         Analytics::CraneOfferStarted();
         Analytics::PresentOffer("crane_offer_iap");
         Analytics::CraneOfferIAPPurchased();
         // The flag is expected as the text 'true', not as a bool.
         Analytics::LogViewingCurrenciesTraderDeal(true, "Gold:5 -> Cash:500");
         Analytics::LogAcceptedCurrenciesTraderOffer(false, "Gold:5 -> Cash:500");
         Analytics::LogOneTimeOfferBuildingView("villa", 12);
         Analytics::LogOneTimeOfferTreasureChestView("Gold", 12);
         // The event names need not resemble the methods: this call is expected as
         // hud_countdown_timer_show.
         Analytics::HUDVideoButtonShown();
         Analytics::HUDVideoButtonClicked();
       },
       {{"crane_offer_started", {}},
        {"present_offer", {{"id", "'crane_offer_iap'"}}},
        {"crane_offer_iap_purchased", {}},
        {"trader_offer_viewed", {{"trader_afford_immediately", "'true'"}, {"trader_offer", "'Gold:5 -> Cash:500'"}}},
        {"trader_accepted_offer", {{"trader_afford_immediately", "'false'"}, {"trader_offer", "'Gold:5 -> Cash:500'"}}},
        {"one_time_offer_building_seen", {{"offer_name", "'villa'"}, {"level", "12"}}},
        {"one_time_offer_treasure_chest_seen", {{"offer_name", "'Gold'"}, {"level", "12"}}},
        {"hud_countdown_timer_show", {}},
        {"hud_countdown_timer_clicked", {}}}},
      {"purchases",
       [&] {
         IAPAnalyticsEvents::IAPPaymentInitiated("com.isletown.gold_1", "Shop");
         IAPAnalyticsEvents::IAPPaymentCancelled("com.isletown.gold_1", "UserCancelled");
         // One call, two events: iap_payment_confirmed and in_app_purchase with prices and
         // receipt. The second is taken out again before the platform is compared.
         IAPAnalyticsEvents::IAPPaymentConfirmed(purchase);
         // The numbers come back in the event's name, session_2_iap_purchased_1, and not as
         // parameters.
         IAPAnalyticsEvents::IAPConsumed(1, 0, 2);
         IAPAnalyticsEvents::IAPTabOpened(5, 4);
         // Both 25 and 50 lie between 20 and 51.5, so both conversion events are expected, the
         // smaller first.
         IAPAnalyticsEvents::MoneySpent(engine::Decimal::Parse("51.5"), engine::Decimal::Parse("20"));
       },
       {{"iap_payment_initated", {{"iap_identifier", "'com.isletown.gold_1'"}, {"iap_source", "'Shop'"}}},
        {"iap_payment_cancelled", {{"iap_identifier", "'com.isletown.gold_1'"}, {"iap_payment_error", "'UserCancelled'"}}},
        {"iap_payment_confirmed",
         {{"iap_identifier", "'com.isletown.gold_1'"}, {"transaction_identifier", "'GPA.1'"}, {"iap_source", "'ShopPopup'"}}},
        {"in_app_purchase",
         {{"iap_identifier", "'com.isletown.gold_1'"},
          {"iap_transaction_id", "'t-1'"},
          {"iap_dollar_price", std::to_string(1.99)},
          {"iap_price", std::to_string(1.99)},
          {"iap_euro_price", std::to_string(1.5)},
          {"iap_currency_code", "'USD'"},
          {"iap_title", "'Gold'"},
          {"iap_description", "'A pile'"},
          {"iap_receipt", "'receipt'"}}},
        {"session_2_iap_purchased_1", {}},
        {"conv_opened_iap_shop_5_times", {}},
        {"conv_iap_atleast_25_dollar", {}},
        {"conv_iap_atleast_50_dollar", {}}}},
      {"treasure chests",
       [] {
         // The three chest calls share one event name and differ in purchased_with. Here that key
         // comes second, in the other two it comes last, and the comparison holds the code to
         // those positions.
         TreasureChestAnalytics::TreasureChestOpenedWithAd(TreasureChestType::Wooden, 1, 4);
         TreasureChestAnalytics::TreasureChestPurchasedWithKeys(TreasureChestType::Gold, "GoldKey", 3, 1, 2);
         TreasureChestAnalytics::TreasureChestRewarded(TreasureChestType::Silver, 1, 7);
       },
       {{"purchase_treasure_chest",
         {{"chest_type", "'Wooden'"}, {"purchased_with", "'ad'"}, {"delta", "1"}, {"abs_value", "4"}}},
        {"purchase_treasure_chest",
         {{"chest_type", "'Gold'"},
          {"virtual_currency_name", "'GoldKey'"},
          {"value", "3"},
          {"delta", "1"},
          {"abs_value", "2"},
          {"purchased_with", "'keys'"}}},
        {"purchase_treasure_chest",
         {{"chest_type", "'Silver'"}, {"delta", "1"}, {"abs_value", "7"}, {"purchased_with", "'rewarded'"}}}}},
      {"tutorials", [] { TutorialAnalytics::SpeedupDuringTutorial(); }, {{"speedup_in_tutorial", {}}}},
      {"account and services",
       [] {
         // The time is expected as text with the month before the day, single digits padded to
         // two, as in 09:05:07, and the UTC offset at the end.
         Analytics::CloudConflictAction(
             "remote", 14, engine::DateTime(2026, 5, 1, 9, 5, 7, engine::DateTimeKind::Utc));
         Analytics::GiftCodeRedeemed();
         Analytics::SubscriptionStarted("club");
         Analytics::SubscriptionEnded("club");
         Analytics::SocialMediaLinkOpened(SocialMediaType::Discord);
       },
       {{"cloud_conflict",
         {{"cloud_conflict_action", "'remote'"},
          {"cloud_conflict_level", "14"},
          {"cloud_conflict_time_stamp", "'05/01/2026 09:05:07 +00:00'"}}},
        {"giftcode_redeemed", {}},
        {"subscription_started", {{"subscription_identifier", "'club'"}}},
        {"subscription_ended", {{"subscription_identifier", "'club'"}}},
        {"social_media_link_opened", {{"social_media_type", "'Discord'"}}}}},
      {"event islands",
       [&] {
         LiveOpsAnalyticsEvents::EventIslandJoined(island);
         LiveOpsAnalyticsEvents::EventIslandBuildingBuilt(island, 250, "regattaStall");
         LiveOpsAnalyticsEvents::EventIslandExpansionUnlocked(island, 240, 1, 9);
         // The milestone number 2 becomes part of the event name, event_island_reached_milestone2.
         // The minutes are expected as a double, "12.000000", the cash as an integer.
         LiveOpsAnalyticsEvents::EventIslandMilestone(island, 2, 240, 12);
         LiveOpsAnalyticsEvents::EventIslandEnded(island, 10, 30);
       },
       {{"event_island_joined", {{"event_id", "61"}}},
        {"event_island_building_built",
         {{"event_id", "61"}, {"event_cash_left", "250"}, {"event_island_building_basekey", "'regattaStall'"}}},
        {"event_island_expansion_unlocked",
         {{"event_id", "61"},
          {"event_cash_left", "240"},
          {"event_island_unlocked_expansions_count", "1"},
          {"event_island_total_expansions_count", "9"}}},
        {"event_island_reached_milestone2",
         {{"event_id", "61"}, {"event_cash_left", "240"}, {"minutes_played", std::to_string(12.0)}}},
        {"event_island_ended", {{"event_id", "61"}, {"event_cash_left", "10"}, {"minutes_played", std::to_string(30.0)}}}}},
      {"sessions and play time",
       [] {
         Analytics::Session(1, 5);
         Analytics::DayPlayed();
         Analytics::DaysPlayedStreak(3);
         // One flag is true and the other false, so swapped parameters would fail.
         Analytics::LogFirstSessionDataSync(true, false);
         Analytics::SessionStats(2, 7, 120, 30, 4);
         // Expected to log nothing: the list holds a single session_stats, the one with
         // session_count 2 from the call above.
         Analytics::SessionStats(7, 7, 120, 30, 4);
         // Gives three events, each with minutes_played 5: the general one and those for the first
         // 48 and 72 hours.
         Analytics::MinutePlayed(4, 5, 30, 2);
         Analytics::Engagement(60000);
       },
       {{"session", {{"delta", "1"}, {"abs_value", "5"}}},
        {"day_played", {}},
        {"days_played_streak", {{"value", "3"}}},
        {"session_1_server_sync", {{"did_firebase_sync", "'true'"}, {"did_statserver_sync", "'false'"}}},
        {"session_stats",
         {{"session_count", "2"}, {"level", "7"}, {"gold_balance", "120"}, {"building_count", "30"},
          {"expansions_bought", "4"}}},
        {"session_length", {{"minutes_played", "5"}}},
        {"session_length_first48h", {{"minutes_played", "5"}}},
        {"session_length_first72h", {{"minutes_played", "5"}}},
        {"qv_engagement", {{"value", "60000"}}}}},
      {"currencies",
       [] {
         Analytics::EarnVirtualCurrency(Currency::GoldCurrency(5), CurrenciesEarnedReason::BuildingCollect, 25);
         // Adds no expected event. The same call with gold is logged and with cash it is not, so
         // an event here would fail the family.
         Analytics::EarnVirtualCurrency(Currency::CashCurrency(5), CurrenciesEarnedReason::BuildingCollect, 25);
         Analytics::SpendVirtualCurrency(Currency::GoldCurrency(7), CurrenciesSpentReason::Speedup_BuildingUpgrade);
         // 25 and 50 both lie between 20 and 60. The 50 is expected in the event for session 1,
         // the 25 in the general one.
         Analytics::GoldSpent(60, 20, 1);
         Analytics::WheelOfFortuneSpent("Gold", 10);
         Analytics::WheelOfFortuneEarned("Cash", 500);
         // Four events come from this one call: the shop visits within 10 and 15 minutes, and the
         // fifth viewing for session 1 and for session 1 or 2.
         Analytics::CurrencyMenuWatched(8, 1, 1, 4, 5);
       },
       {{"earn_virtual_currency",
         {{"virtual_currency_name", "'Gold'"}, {"value", "5"}, {"item_name", "'BuildingCollect'"}, {"total", "25"}}},
        {"spend_virtual_currency",
         {{"virtual_currency_name", "'Gold'"}, {"value", "7"}, {"item_name", "'Speedup_BuildingUpgrade'"}}},
        {"session_1_spend_gold_50", {}},
        {"spend_gold_25", {}},
        {"wheel_of_fortune_spent", {{"currency_type", "'Gold'"}, {"currency_amount", "10"}}},
        {"wheel_of_fortune_earned", {{"currency_type", "'Cash'"}, {"currency_amount", "500"}}},
        {"visited_currency_shop_within_10m", {}},
        {"visited_currency_shop_within_15m", {}},
        {"session_1_currency_menu_watched_5", {}},
        {"session_1_or_2_currency_menu_watched_5", {}}}},
      {"levels, quests and speed-ups",
       [] {
         // Four events are expected, all for the new level 15: level_up, level_reached_15,
         // level_stats with the town's figures, and session_1_level_15.
         Analytics::LevelUp(14, 15, 120, 80, 40, 95, 1);
         Analytics::QuestAccepted("build_hut", 1, 3);
         Analytics::QuestRewardClaimed("build_hut", 1, 2);
         Analytics::DailyBonusStreakCompleted(1, 1, 0);
         // Expected as three events: the one for session 1, speedup_gold with the session count,
         // and speedup_1.
         Analytics::Speedup(1, 1, 0, 1, true);
       },
       {{"level_up", {{"level", "15"}}},
        {"level_reached_15", {}},
        {"level_stats",
         {{"level", "15"}, {"population", "120"}, {"happiness", "80"}, {"jobs", "40"}, {"minutes_played", "95"}}},
        {"session_1_level_15", {}},
        {"quest_accepted", {{"quest", "'build_hut'"}, {"delta", "1"}, {"abs_value", "3"}}},
        {"quest_reward_claimed", {{"quest", "'build_hut'"}, {"delta", "1"}, {"abs_value", "2"}}},
        {"daily_bonus_streak_completed", {{"delta", "1"}, {"abs_value", "1"}}},
        {"daily_bonus_streak_completed_1", {}},
        {"session_1_speedup", {{"delta", "1"}, {"abs_value", "1"}}},
        {"speedup_gold", {{"session_count", "1"}, {"delta", "1"}, {"abs_value", "1"}}},
        {"speedup_1", {}}}},
      {"islands, expansions and purchases with gold",
       [] {
         Analytics::IslandUnlocked(2, "island2", 5, "Gold", 50);
         // The currency is split into virtual_currency_name 'Gold' and value 50. The last two
         // numbers appear only in the name of the second event, island_2_purchased_after_1_hour.
         Analytics::IslandPurchased("island2", Currency::GoldCurrency(50), 2, 1);
         Analytics::ExpansionUnlocked(3, "island1", 12, "Cash", 800);
         Analytics::ExpansionBoughtWithGold(1, 1, 1);
         Analytics::ExpansionBoughtWithCash(1, 2);
         // The 2 goes into the name, first_expansion_bought_in_session_2, and the event has no
         // parameters.
         Analytics::FirstExpansionBought(2);
         Analytics::KeyDealPurchased("villa", Currency::GoldCurrency(30));
         Analytics::OneTimeOfferBuildingPurchased("villa", Currency::GoldCurrency(40), 1, 1);
         // The cost is passed and expected as text, '4.99', unlike the in-app purchase prices,
         // which are doubles.
         Analytics::OneTimeOfferTreasureChestPurchased("Gold", "4.99", 1, 1);
         Analytics::OneTimeOfferIAPIntentTreasureChest();
       },
       {{"island_unlocked",
         {{"total_unlocked", "2"}, {"island", "'island2'"}, {"total_islands", "5"}, {"currency_type", "'Gold'"},
          {"currency_amount", "50"}}},
        {"island_purchased", {{"island", "'island2'"}, {"virtual_currency_name", "'Gold'"}, {"value", "50"}}},
        {"island_2_purchased_after_1_hour", {}},
        {"expansion_unlocked",
         {{"total_unlocked", "3"}, {"island", "'island1'"}, {"total_island_expansions", "12"},
          {"currency_type", "'Cash'"}, {"currency_amount", "800"}}},
        {"expansion_purchased_1", {}},
        {"purchase_expansion_with_gold", {{"delta", "1"}, {"abs_value", "1"}}},
        {"first_expansion_bought_with_gold", {}},
        {"purchase_expansion_with_cash", {{"delta", "1"}, {"abs_value", "2"}}},
        {"first_expansion_bought_in_session_2", {}},
        {"key_deal_purchased", {{"building_name", "'villa'"}, {"virtual_currency_name", "'Gold'"}, {"value", "30"}}},
        {"one_time_offer_building_purchased",
         {{"building_name", "'villa'"}, {"virtual_currency_name", "'Gold'"}, {"value", "40"}, {"delta", "1"},
          {"abs_value", "1"}}},
        {"one_time_offer_treasure_chest_purchased",
         {{"chest_type", "'Gold'"}, {"chest_cost", "'4.99'"}, {"delta", "1"}, {"abs_value", "1"}}},
        {"one_time_offer_iap_intent_treasurechest", {}}}},
      {"settings and sign-ins",
       [] {
         Analytics::SettingsMusicChanged(false);
         Analytics::SettingsSFXChanged(true);
         Analytics::SettingsNotificationsChanged(true);
         // The blanks are there to check trimming: the event must carry 'de'.
         Analytics::SettingsLanguageChanged(" de ");
         // The answer is expected as a real bool, so true has no quotes here, while the settings
         // above send theirs as text.
         Analytics::NotificationPermissionRequested(true, NotificationPermissionRequestSource::WoodenChest);
         Analytics::SocialAuthenticationChanged(true);
         // Logged twice: a general login with the method alone, then login_vardel with the account
         // id added.
         Analytics::VardelLogin("GooglePlay", "m-1");
         Analytics::GameCenterLogin("gc-1");
         Analytics::GooglePlayGamesLogin("gp-1");
       },
       {{"settings_music_changed", {{"enabled", "'false'"}}},
        {"settings_sfx_changed", {{"enabled", "'true'"}}},
        {"settings_notifications_changed", {{"enabled", "'true'"}}},
        {"settings_language_changed", {{"value", "'de'"}}},
        {"notification_permission_request",
         {{"notification_permission_response", "true"}, {"notification_request_source", "'WoodenChest'"}}},
        {"social_authentication", {{"enabled", "'true'"}}},
        {"login", {{"method", "'GooglePlay'"}}},
        {"login_vardel", {{"method", "'GooglePlay'"}, {"master_account_id", "'m-1'"}}},
        {"login_gamecenter", {{"id", "'gc-1'"}}},
        {"login_googleplaygames", {{"id", "'gp-1'"}}}}},
      {"device and platform services",
       [] {
         Analytics::DeviceUUID("d-1");
         Analytics::UUID("u-1");
         Analytics::AdvertisersID("a-1");
         Analytics::VendorID("v-1");
         // Surrounding blanks must be gone in the event here too.
         Analytics::SendAndroidInstallReferrerEvent(" utm_source=test ");
         Analytics::DeepLinkRewardClaimed("spring");
         Analytics::RatingAction("like");
         Analytics::Crashed();
         // Gives the subscription event and, after it, a conversion event without parameters.
         Analytics::NewsLetterSubscribed(true, "player@example.com");
         Analytics::MABGroupChanged("changed", "12A");
       },
       {{"device_uuid", {{"id", "'d-1'"}}},
        {"uuid", {{"id", "'u-1'"}}},
        {"advertisers_id", {{"id", "'a-1'"}}},
        {"vendor_id", {{"id", "'v-1'"}}},
        {"android_set_install_referrer", {{"value", "'utm_source=test'"}}},
        {"deep_link_reward_claimed", {{"deep_link_identifier", "'spring'"}}},
        {"rating_popup_action", {{"rating_action", "'like'"}}},
        {"exceptionreport", {}},
        {"newsletter_subscription", {{"email", "'player@example.com'"}}},
        {"conv_subscribed_to_newsletter", {}},
        {"mab_group_changed", {{"mab_change_type", "'changed'"}, {"mab_group", "'12A'"}}}}},
      {"ads",
       [] {
         AdAnalyticsEvents::VideoOpened(1, 1, VideoSource::Speedup_BuildingConstruction);
         // A first watched video gives the counted event and the extra video_watched_1; the
         // interstitial below follows the same pattern.
         AdAnalyticsEvents::VideoWatched(1, 1, VideoSource::Speedup_BuildingConstruction);
         AdAnalyticsEvents::InterstitialOpened(1, 1);
         AdAnalyticsEvents::InterstitialWatched(1, 1, 0);
         // The revenue is expected as the integer that was passed, 12345.
         AdAnalyticsEvents::AdmobAdRevenue(12345, "USD", "Precise", VideoSource::Speedup_BuildingConstruction,
                                           AdType::Video);
         // Here the same 12345 is expected divided by a million, 0.012345, which six decimals show
         // in full. The adapter is expected as ad_platform and the network as ad_source.
         AdAnalyticsEvents::AdmobAdImpression(12345, "USD", "unit/1", "adapter", "network", AdType::Video);
       },
       {{"video_opened", {{"video_source", "'Speedup_BuildingConstruction'"}, {"delta", "1"}, {"abs_value", "1"}}},
        {"video_watched", {{"video_source", "'Speedup_BuildingConstruction'"}, {"delta", "1"}, {"abs_value", "1"}}},
        {"video_watched_1", {}},
        {"interstitial_Opened", {{"delta", "1"}, {"abs_value", "1"}}},
        {"interstitial_watched", {{"delta", "1"}, {"abs_value", "1"}}},
        {"interstitial_watched_1", {}},
        {"ad_revenue",
         {{"revenue", "12345"}, {"currency", "'USD'"}, {"precision", "'Precise'"},
          {"video_source", "'Speedup_BuildingConstruction'"}, {"ad_type", "'Video'"}}},
        {"qv_ad_impression",
         {{"value", std::to_string(0.012345)}, {"currency", "'USD'"}, {"ad_source", "'network'"},
          {"ad_unit_name", "'unit/1'"}, {"ad_platform", "'adapter'"}, {"ad_format", "'Video'"}}}}},
      {"live events",
       [&] {
         LiveOpsAnalyticsEvents::LiveOpsEventParticipated(live);
         LiveOpsAnalyticsEvents::LiveOpsEventPopupShown(live);
         LiveOpsAnalyticsEvents::GameplayEventStarted(live);
         LiveOpsAnalyticsEvents::MilestoneAchieved(live, 2);
         // Collecting gives two events, the milestone's own and event_reward_collected with the
         // reward alone. Collected challenges and orders do the same, while a bought milestone
         // gives just one.
         LiveOpsAnalyticsEvents::MilestoneCollected(live, 2, "chest");
         LiveOpsAnalyticsEvents::MilestoneIAPBought(live, 3, "com.isletown.pack", reward);
         LiveOpsAnalyticsEvents::ChallengeAchieved(live, "c1");
         LiveOpsAnalyticsEvents::ChallengeCollected(live, "c1", "chest");
         LiveOpsAnalyticsEvents::ChallengeDiscarded(live, "c2");
         LiveOpsAnalyticsEvents::ChallengeSkipped(live, "c3", Currency::GoldCurrency(3));
         LiveOpsAnalyticsEvents::OrderCollected(live, price, reward);
         // A discarded order adds no event_reward_collected, and can_afford is a real bool without
         // quotes.
         LiveOpsAnalyticsEvents::OrderDiscarded(live, price, reward, false);
         LiveOpsAnalyticsEvents::GameplayEventExpired(live);
         LiveOpsAnalyticsEvents::GameplayEventEnded(live);
       },
       {{"liveops_event_participated", withLive({})},
        {"live_ops_event_popup_shown", withLive({})},
        {"gameplay_event_started", withLive({})},
        {"event_milestone_achieved", withLive({{"milestone_id", "2"}})},
        {"event_milestone_collected", withLive({{"milestone_id", "2"}, {"reward", "'chest'"}})},
        {"event_reward_collected", withLive({{"reward", "'chest'"}})},
        {"event_milestone_iap_bought",
         withLive({{"milestone_id", "3"}, {"reward", rewardText}, {"iap_name", "'com.isletown.pack'"}})},
        {"event_challenge_achieved", withLive({{"challenge_id", "'c1'"}})},
        {"event_challenge_collected", withLive({{"challenge_id", "'c1'"}, {"reward", "'chest'"}})},
        {"event_reward_collected", withLive({{"reward", "'chest'"}})},
        {"event_challenge_discarded", withLive({{"challenge_id", "'c2'"}})},
        {"event_challenge_skipped", withLive({{"challenge_id", "'c3'"}, {"price", "'Gold:3'"}})},
        {"event_order_collected", withLive({{"price", priceText}, {"reward", rewardText}})},
        {"event_reward_collected", withLive({{"reward", rewardText}})},
        {"event_order_discarded", withLive({{"price", priceText}, {"reward", rewardText}, {"can_afford", "false"}})},
        {"gameplay_event_expired", withLive({})},
        {"gameplay_event_ended", withLive({})}}},
      {"tutorial steps",
       [] {
         TutorialAnalytics::TutorialStarted(TutorialType::Start, TutorialSequenceType::InitialSequence, 0, 1, 1);
         // The step is the fourth argument but the last parameter of the event, after delta and
         // abs_value.
         TutorialAnalytics::TutorialStepReached(TutorialType::Start, TutorialSequenceType::InitialSequence, 0, 2, 1, 1);
         TutorialAnalytics::TutorialFinished(TutorialType::Start, TutorialSequenceType::InitialSequence, 0, 1, 1);
         TutorialAnalytics::TutorialRestarted(TutorialType::Start, TutorialSequenceType::InitialSequence, 0, 1, 1);
         TutorialAnalytics::TutorialStopped(TutorialType::Start, TutorialSequenceType::InitialSequence, 0, 1, 1);
         // Takes no counts, yet the event is expected to carry delta and abs_value, both 0.
         TutorialAnalytics::TutorialQuit(TutorialType::Start, TutorialSequenceType::InitialSequence, 0);
       },
       {{"tutorial_begin",
         {{"type", "'Start'"}, {"sequence_number", "'InitialSequence'"}, {"tutorial_number", "0"}, {"delta", "1"},
          {"abs_value", "1"}}},
        {"tutorial_step_reached",
         {{"type", "'Start'"}, {"sequence_number", "'InitialSequence'"}, {"tutorial_number", "0"}, {"delta", "1"},
          {"abs_value", "1"}, {"step", "2"}}},
        {"tutorial_complete",
         {{"type", "'Start'"}, {"sequence_number", "'InitialSequence'"}, {"tutorial_number", "0"}, {"delta", "1"},
          {"abs_value", "1"}}},
        {"tutorial_restart",
         {{"type", "'Start'"}, {"sequence_number", "'InitialSequence'"}, {"tutorial_number", "0"}, {"delta", "1"},
          {"abs_value", "1"}}},
        {"tutorial_stopped",
         {{"type", "'Start'"}, {"sequence_number", "'InitialSequence'"}, {"tutorial_number", "0"}, {"delta", "1"},
          {"abs_value", "1"}}},
        {"tutorial_quit",
         {{"type", "'Start'"}, {"sequence_number", "'InitialSequence'"}, {"tutorial_number", "0"}, {"delta", "0"},
          {"abs_value", "0"}}}}},
  };
  // How many events earlier families have used up. The platform has a counter of its own because
  // it gets fewer events: after the purchases family the server stands at 20 and the platform at
  // 19.
  std::size_t seen = 0;
  std::size_t platformSeen = 0;
  for (const Family& family : families) {
    // Adds the family's name to any failure in this round, since the same lines check all of them.
    SCOPED_TRACE(family.name);
    family.log();
    const std::vector<Kept> collected = Collected();
    // Guards the iterator arithmetic below: with fewer events than already seen, begin() plus the
    // offset would lie past the end.
    ASSERT_GE(collected.size(), seen);
    // Compares the new tail as a whole, so a missing, extra or reordered event fails as well as a
    // wrong value.
    EXPECT_EQ(std::vector<Kept>(collected.begin() + static_cast<std::ptrdiff_t>(seen), collected.end()),
              family.expected);
    // Moves on by what arrived and not by what was expected, so one family's failure does not
    // shift the slices of the next.
    seen = collected.size();
    // "in_app_purchase" and its receipt are the game's own client's alone.
    std::vector<Kept> forPlatform;
    for (const Kept& kept : family.expected) {
      if (kept.name != "in_app_purchase") forPlatform.push_back(kept);
    }
    // Read after Collected has run the loop, so both sides are looked at for the same set of
    // calls.
    const auto platformKeys = PlatformKeys();
    ASSERT_GE(platformKeys.size(), platformSeen);
    // Only event names and parameter keys are compared here, in order. The decltype builds the
    // tail as the same vector type that Keys returns.
    EXPECT_EQ(decltype(platformKeys)(platformKeys.begin() + static_cast<std::ptrdiff_t>(platformSeen), platformKeys.end()),
              Keys(forPlatform));
    platformSeen = platformKeys.size();
  }
}

}  // namespace
}  // namespace isle::server
