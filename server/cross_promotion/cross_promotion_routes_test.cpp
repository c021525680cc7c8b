// The cross-promotion server and the game's own client of it: rules and pictures served from the
// data folder, the weighted and capped choice over what was served, the click reported once, and a
// malformed rule set that leaves the last good one in place.
#include "server/cross_promotion/cross_promotion_routes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "engine/base/random.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/adsanalytics/cross_promotion/cross_promo.h"
#include "src/adsanalytics/cross_promotion/cross_promo_statistics.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;
using CrossPromotion::AdType;
using CrossPromotion::CrossPromoAd;

class CrossPromotionRoutesTest : public ::testing::Test {
 protected:
  CrossPromotionRoutesTest() {
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    settings.AdminKey = "admin";
    settings.PasswordCost = PasswordHashCost::Minimal();
    const std::filesystem::path promo = serverFolder.path() / "crosspromo";
    std::filesystem::create_directories(promo);
    const std::filesystem::path data(ISLE_DATA_DIR);
    std::filesystem::copy_file(data / "crosspromo/rules.json", promo / "rules.json");
    for (const auto& entry : std::filesystem::directory_iterator(data / "pictures/crosspromo")) {
      std::filesystem::copy_file(entry.path(), promo / entry.path().filename());
    }
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                          [] { return std::int64_t{1'700'000'000'000}; });
    server->Start();
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~CrossPromotionRoutesTest() override {
    crossPromo.reset();
    engine::Application::SetUrlOpener(nullptr);
    server->Stop();
  }

  // A game start: the package on the game's folder, asking this server.
  void StartGame() {
    CrossPromotion::CrossPromoDependencies dependencies;
    dependencies.cacheDir = gameFolder.path() / "promocache";
    dependencies.settings.ApiUrl = server->BaseUrl() + "/crosspromo/";
    dependencies.utcNow = [this] { return now; };
    dependencies.startTicking = false;
    crossPromo = std::make_unique<CrossPromo>(dependencies);
  }
  CrossPromotion::CrossPromoBehaviour& Service() { return *crossPromo->API()->Behaviour(); }
  // Plays until the request and the picture downloads are done.
  void Settle() {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    auto busy = [this] {
      return Service().IsWaitingForCallback() || (Service().Ads() != nullptr && Service().Ads()->IsDownloading());
    };
    while (busy() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.02);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(busy());
  }
  void WriteServerRules(const std::string& text) { std::ofstream(serverFolder.path() / "crosspromo/rules.json") << text; }
  std::vector<nlohmann::json> Reports() const {
    std::vector<nlohmann::json> reports;
    std::ifstream in(serverFolder.path() / "crosspromo/reports.jsonl");
    for (std::string line; std::getline(in, line);) reports.push_back(nlohmann::json::parse(line));
    return reports;
  }

  engine::Loop loop;
  engine::testing::TempFolder serverFolder;
  engine::testing::TempFolder gameFolder;
  std::unique_ptr<GameServer> server;
  std::unique_ptr<CrossPromo> crossPromo;
  std::vector<std::string> opened;
  engine::DateTime now = engine::DateTime(2026, 6, 1, 10, 0, 0, engine::DateTimeKind::Utc);
};

TEST_F(CrossPromotionRoutesTest, ServedPromotionsShowByTheirWeightsAndCapsAndAClickIsReportedOnce) {
  StartGame();
  EXPECT_EQ(crossPromo->Interstitial(), nullptr);  // nothing until rules arrive
  EXPECT_FALSE(crossPromo->Banners().has_value());
  Service().CommunicateWithServer();
  Settle();
  ASSERT_NE(Service().Ads(), nullptr);
  EXPECT_EQ(Service().Ads()->RulesTag(), "sample-rules-1");
  for (const char* picture : {"harbourtales_interstitial.png", "orchardvalley_banner.png", "lighthouse_banner.png",
                              "orchardvalley_icon.png"}) {
    EXPECT_TRUE(std::filesystem::exists(gameFolder.path() / "promocache" / picture)) << picture;
  }
  EXPECT_TRUE(std::filesystem::exists(gameFolder.path() / "promocache/promo"));  // saved with the answer

  // The sample's interstitials weigh 3 to 1; drawn without being shown, the seeded picks follow that.
  engine::Random::InitState(2026);
  std::map<std::uint32_t, int> picks;
  for (int i = 0; i < 800; ++i) ++picks[crossPromo->Interstitial()->Id()];
  EXPECT_NEAR(picks[101], 600, 40);
  EXPECT_NEAR(picks[102], 200, 40);
  // Shown, each stops at its daily cap of 2.
  std::map<std::uint32_t, int> shown;
  for (int i = 0; i < 10; ++i) {
    if (std::shared_ptr<CrossPromoAd> ad = crossPromo->Interstitial()) {
      ad->AddView();
      ++shown[ad->Id()];
    }
  }
  EXPECT_EQ(shown, (std::map<std::uint32_t, int>{{101, 2}, {102, 2}}));

  // The campaign's banner leads the list, one banner per game.
  CrossPromo::AdList banners = crossPromo->Banners();
  ASSERT_TRUE(banners.has_value());
  ASSERT_EQ(banners->size(), 3u);
  EXPECT_EQ(banners->front()->Id(), 203u);
  std::shared_ptr<CrossPromoAd> orchard;
  for (const auto& banner : *banners) {
    if (banner->Id() == 202) orchard = banner;
  }
  ASSERT_NE(orchard, nullptr);
  orchard->Click();
  orchard->Click();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0],
            "https://store.isletown.example/apps/orchardvalley?from=isletown&referrer=utm_source%3Dcom.isletown.game"
            "%26utm_campaign%3Dorchardvalley_banner%26utm_medium%3Dcrosspromo");

  // No report within the hour after the first start; one after it, and the totals go.
  Service().CommunicateWithServer();
  EXPECT_FALSE(Service().IsWaitingForCallback());
  // An hour on, the rules have expired too: the first tick renews them, the next one reports.
  now = now.AddSeconds(3601);
  Service().CommunicateWithServer();
  Settle();
  EXPECT_TRUE(Reports().empty());
  Service().CommunicateWithServer();
  Settle();
  const std::vector<nlohmann::json> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["rules_uuid"], "sample-rules-1");
  EXPECT_EQ(reports[0]["interval"], "3601");
  bool found = false;
  for (const auto& entry : reports[0]["ads"]) {
    if (entry["id"] == "202") {
      found = true;
      EXPECT_EQ(entry["clicks"], "1");
      EXPECT_EQ(entry["views"], "1");
    }
  }
  EXPECT_TRUE(found);
  EXPECT_FALSE(Service().Statistics().AnythingToReport());
  EXPECT_EQ(Service().LastReportDate(), now);
  EXPECT_EQ(Service().Statistics().GetAdViewsToday(101), 2u);  // the caps outlive the report
}

TEST_F(CrossPromotionRoutesTest, AMalformedRuleSetIsRefusedWithALogLineAndTheLastGoodOneStaysAcrossARestart) {
  StartGame();
  Service().GetRules();
  Settle();
  ASSERT_NE(Service().Ads(), nullptr);
  const engine::DateTime firstExpiry = Service().Ads()->ExpirationDate();

  nlohmann::json rules = nlohmann::json::parse(std::ifstream(std::filesystem::path(ISLE_DATA_DIR) / "crosspromo/rules.json"));
  rules["rules"]["uuid"] = "broken";
  rules["rules"]["ads"]["banner"][0]["weight"] = -4;
  WriteServerRules(rules.dump());
  now = now.AddSeconds(3601);  // the rules expired: the next tick asks for new ones
  engine::testing::LogCapture log;
  Service().CommunicateWithServer();
  Settle();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[CrossPromoSDK] An error occurred: "));
  ASSERT_NE(Service().Ads(), nullptr);
  EXPECT_EQ(Service().Ads()->RulesTag(), "sample-rules-1");
  EXPECT_EQ(Service().Ads()->ExpirationDate(), firstExpiry);

  // A file that is not JSON at all is the server's to refuse.
  WriteServerRules("{ this is not json");
  Service().GetRules();
  Settle();
  EXPECT_EQ(Service().Ads()->RulesTag(), "sample-rules-1");

  // The next start, with the server gone, serves the stored rules and cached pictures.
  crossPromo.reset();
  server->Stop();
  StartGame();
  ASSERT_NE(Service().Ads(), nullptr);
  EXPECT_EQ(Service().Ads()->RulesTag(), "sample-rules-1");
  EXPECT_NE(crossPromo->Interstitial(), nullptr);
}

TEST_F(CrossPromotionRoutesTest, TheFolderServesOnlyPlainPictureNamesAndRefusesRequestsThatAreNoReports) {
  CrossPromotionFolder folder(serverFolder.path() / "crosspromo");
  EXPECT_TRUE(folder.Picture("harbourtales_icon.png").has_value());
  EXPECT_FALSE(folder.Picture("../db.sqlite3").has_value());
  EXPECT_FALSE(folder.Picture("rules.json").has_value());
  const std::string report = R"({"app_id": "com.isletown.game"})";
  EXPECT_EQ(folder.Handle("getrules", "0.2", report, "http://h").status, 400);
  EXPECT_EQ(folder.Handle("getrules", "0.1", "[1]", "http://h").status, 400);
  EXPECT_EQ(folder.Handle("delete", "0.1", report, "http://h").status, 400);
  const CrossPromotionFolder::Answer answer = folder.Handle("getrules", "0.1", report, "http://h");
  ASSERT_EQ(answer.status, 200);
  const nlohmann::json served = nlohmann::json::parse(answer.body);
  EXPECT_EQ(served["status"], "OK");
  EXPECT_EQ(served["rules"]["ads"]["icon"][0]["asset"], "http://h/crosspromo/pictures/harbourtales_icon.png");
}

}  // namespace
}  // namespace isle::server
