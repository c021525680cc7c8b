// The game's named analytics events, family by family, as the game's own collector on a local
// server keeps them: the name the game logs and every parameter with its value.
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
#include "server/analytics/analytics_collector.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/iap_analytics_events.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/quenby/testing/fake_collector.h"
#include "src/adsanalytics/analytics/treasure_chest_analytics.h"
#include "src/adsanalytics/analytics/tutorial_analytics.h"
#include "src/buildings/dependencies/building_analytics_events.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase.h"
#include "src/foundations/packages/social_media_links.h"
#include "src/liveops/analytics/live_ops_analytics_events.h"

namespace isle::server {
namespace {

using Parameters = std::vector<std::pair<std::string, std::string>>;

struct Kept {
  std::string name;
  Parameters parameters;
  friend bool operator==(const Kept&, const Kept&) = default;
};

void PrintTo(const Kept& kept, std::ostream* out) {
  *out << kept.name << " {";
  for (const auto& [key, value] : kept.parameters) *out << " " << key << "=" << value;
  *out << " }";
}

// A parameter's value in text, marked by its kind so that a number sent as text shows.
std::string Text(const QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam& parameter) {
  switch (parameter.value_case()) {
    case QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam::kStringValue:
      return "'" + parameter.string_value() + "'";
    case QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam::kIntValue:
      return std::to_string(parameter.int_value());
    case QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam::kDoubleValue:
      return std::to_string(parameter.double_value());
    case QVAnalyticsContainer_QVAnalyticsEvent_QVAnalyticsParam::kBoolValue:
      return parameter.bool_value() ? "true" : "false";
    default:
      return "?";
  }
}

class GameAnalyticsEventsTest : public ::testing::Test {
 protected:
  GameAnalyticsEventsTest() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.Tls = false;
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder / "isletown.sqlite3"));
    server->AddAnalyticsCollector(std::make_shared<AnalyticsCollector>(storage));
    server->Start();
    quenby::Analytics::Dependencies dependencies;
    dependencies.filePath = folder / "client" / "QuenbyAnalytics.dat";
    dependencies.settings = {.TablePrefix = "isletown", .EndPoint = server->BaseUrl() + "/analytics/raxo/"};
    QuenbyAnalytics::Release();
    QuenbyAnalytics::Initialize(std::move(dependencies));
  }
  ~GameAnalyticsEventsTest() override { QuenbyAnalytics::Release(); }

  // What the server kept of the game's events, once the client's queue is empty, engagement aside.
  std::vector<Kept> Collected() {
    EXPECT_TRUE(quenby::testing::PumpUntil(loop, [] { return QuenbyAnalytics::Instance()->Queue().Count() == 0; },
                                           0.5));
    std::vector<Kept> kept;
    for (const CollectedAnalyticsEvent& event : storage->Events(0, 100000)) {
      QVAnalyticsContainer_QVAnalyticsEvent message;
      EXPECT_TRUE(message.ParseFromString(event.Message));
      if (message.event_name() == "engagement") continue;
      Kept one{message.event_name(), {}};
      for (const auto& parameter : message.event_params()) one.parameters.emplace_back(parameter.key(), Text(parameter));
      kept.push_back(std::move(one));
    }
    return kept;
  }

  engine::testing::TempFolder folder;
  std::shared_ptr<SqliteAnalyticsStorage> storage =
      std::make_shared<SqliteAnalyticsStorage>(folder / "analytics.sqlite3");
  std::unique_ptr<GameServer> server;
  engine::Loop loop;
};

struct Family {
  const char* name;
  std::function<void()> log;
  std::vector<Kept> expected;
};

TEST_F(GameAnalyticsEventsTest, EveryFamilyReachesTheCollectorWithItsParameters) {
  StorageDictionary record;
  record.Set(StoreProduct::ProductIdentifierKey, std::string_view("com.isletown.gold_1"));
  record.Set(StoreProduct::ProductPriceKey, engine::Decimal::Parse("1.99"));
  LumoStoreProduct product(record);
  product.DollarPrice = engine::Decimal::Parse("1.99");
  product.EuroPrice = engine::Decimal::Parse("1.5");
  product.CurrencyCode = "USD";
  product.Title = "Gold";
  product.Description = "A pile";
  const Purchase purchase{&product, "t-1", "GPA.1", true, "receipt", IapSource::ShopPopup};
  LiveOpsAnalyticsData island;
  island.Id = 61;

  const std::vector<Family> families = {
      {"buildings",
       [] {
         BuildingAnalyticsEvents::BuildingDemolished("hut");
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
         Analytics::LogViewingCurrenciesTraderDeal(true, "Gold:5 -> Cash:500");
         Analytics::LogAcceptedCurrenciesTraderOffer(false, "Gold:5 -> Cash:500");
         Analytics::LogOneTimeOfferBuildingView("villa", 12);
         Analytics::LogOneTimeOfferTreasureChestView("Gold", 12);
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
         IAPAnalyticsEvents::IAPPaymentConfirmed(purchase);
         IAPAnalyticsEvents::IAPConsumed(1, 0, 2);
         IAPAnalyticsEvents::IAPTabOpened(5, 4);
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
  };
  std::size_t seen = 0;
  for (const Family& family : families) {
    SCOPED_TRACE(family.name);
    family.log();
    const std::vector<Kept> collected = Collected();
    ASSERT_GE(collected.size(), seen);
    EXPECT_EQ(std::vector<Kept>(collected.begin() + static_cast<std::ptrdiff_t>(seen), collected.end()),
              family.expected);
    seen = collected.size();
  }
}

}  // namespace
}  // namespace isle::server
