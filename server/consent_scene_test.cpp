// A fresh start with the platform's consent dialogs, through the real scenes to the welcome scene,
// with the game's analytics reaching the game's server on a free loopback port: nothing asks for an
// ad before the player has answered, the ads and both analytics follow the answers, a refusal is
// kept by the next run, and the settings' consent entry changes it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "sdk/consent/ad_consent_sdk.h"
#include "sdk/consent/consent_dialog.h"
#include "sdk/consent/terms_consent_plugin.h"
#include "sdk/consent/tracking_transparency_sdk.h"
#include "server/analytics/analytics_collector.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/consent/consent_service.h"
#include "server/consent/sqlite_consent_storage.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "src/adsanalytics/consent/korvel_consent/consent_api.h"
#include "src/core/consent/korvel_consent_manager.h"
#include "src/adsanalytics/analytics/quenby/quenby_analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/core/ads/admob_ad_consent_requester.h"
#include "src/core/game/game.h"
#include "src/core/model/device/device.h"
#include "src/core/model/device/user.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/model_loading_services.h"
#include "src/core/scene_loading/scene_requests/platform_model_loading_services.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle::server {
namespace {

using ::testing::ElementsAre;

const sdk::AnalyticsConsent kDenied{false, false, false, false};
const sdk::AnalyticsConsent kGranted{true, true, true, true};

// One run of the game on the test's data folder: its loop, the platform's consent services as a new
// process finds them (their answers read from the data folder), and the start scenes.
struct GameRun {
  GameRun() {
    sdk::TermsConsentPlugin::Set(terms);
    sdk::TrackingTransparencySdk::Set(tracking);
    sdk::AdConsentSdk::Set(adConsent);
    sdk::MobileAdsSdk::Set(ads);
    AdConsentManager::SetRequester(std::make_shared<AdMobAdConsentRequester>());
    ModelLoadingServices::Set(std::make_shared<PlatformModelLoadingServices>());
    AntiCheatDateTime::StartForRun();
    Loader::ResetForTests();
    engine::SceneManager::LoadScene(GameScenes::Start);
  }
  ~GameRun() {
    if (std::shared_ptr<isle::Model> model = CurrentModel()) model->Release();
    AdConsentManager::ReleaseRequester();
    loop.reset();
    sdk::TermsConsentPlugin::Set(nullptr);
    sdk::TrackingTransparencySdk::Set(nullptr);
    sdk::AdConsentSdk::Set(nullptr);
    sdk::MobileAdsSdk::Set(nullptr);
  }

  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      loop->Step(1.0 / 30);
    }
    return done();
  }
  std::shared_ptr<isle::Model> CurrentModel() const {
    auto* welcome = testing::FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
    return welcome != nullptr ? welcome->GetModel() : nullptr;
  }
  bool Welcomed() const {
    return !Loader::IsLoading() && testing::LoadedScenes() == std::vector<std::string>{"Welcome"} && CurrentModel() != nullptr;
  }

  std::unique_ptr<engine::Loop> loop = std::make_unique<engine::Loop>();
  std::shared_ptr<sdk::LocalTermsConsentPlugin> terms = std::make_shared<sdk::LocalTermsConsentPlugin>();
  std::shared_ptr<sdk::LocalTrackingTransparencySdk> tracking = std::make_shared<sdk::LocalTrackingTransparencySdk>();
  std::shared_ptr<sdk::LocalAdConsentSdk> adConsent = std::make_shared<sdk::LocalAdConsentSdk>();
  std::shared_ptr<sdk::LocalMobileAdsSdk> ads = std::make_shared<sdk::LocalMobileAdsSdk>();
};

class ConsentSceneTest : public ::testing::Test {
 protected:
  ConsentSceneTest() {
    GameScenes::Register();
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.Port = 0;
    settings.Tls = false;
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder / "isletown.sqlite3"));
    server->AddAnalyticsCollector(std::make_shared<AnalyticsCollector>(collected));
    server->AddConsentService(std::make_shared<ConsentService>(consents));
    server->Start();
    KorvelConsentManager::Configure(server->BaseUrl() + "/consent/");
    // The same server answers the older server's pulls, which give the player a key.
    TavikServerUrl::Configure(server->BaseUrl());
    // A save, so the start goes past the language selection to the model's loading.
    StorageController(StorageClock()).Save();
  }
  // The model-loading services went with each run's loop.
  ~ConsentSceneTest() override {
    QuenbyAnalytics::Release();
    KorvelConsentManager::Configure({});
    TavikServerUrl::Configure("");
  }

  // The game's own analytics client of a run, sending to the server.
  void StartAnalytics() {
    quenby::Analytics::Dependencies dependencies;
    dependencies.filePath = services.dataFolder.path() / "QuenbyAnalytics" / "QuenbyAnalytics.dat";
    dependencies.settings = {.TablePrefix = "isletown", .EndPoint = server->BaseUrl() + "/analytics/raxo/"};
    dependencies.utcNow = [] { return engine::DateTime::UtcNow(); };
    QuenbyAnalytics::Initialize(std::move(dependencies));
  }

  std::vector<QVAnalyticsContainer_QVAnalyticsEvent> Collected() const {
    std::vector<QVAnalyticsContainer_QVAnalyticsEvent> events;
    for (const CollectedAnalyticsEvent& event : collected->Events(0, 100000)) {
      QVAnalyticsContainer_QVAnalyticsEvent message;
      if (message.ParseFromString(event.Message)) events.push_back(message);
    }
    return events;
  }
  static std::vector<std::string> Names(const std::vector<QVAnalyticsContainer_QVAnalyticsEvent>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.event_name());
    return names;
  }

  testing::RecordedServices services;
  engine::testing::TempFolder serverFolder;
  std::shared_ptr<SqliteAnalyticsStorage> collected =
      std::make_shared<SqliteAnalyticsStorage>(serverFolder / "analytics.sqlite3");
  std::shared_ptr<SqliteConsentStorage> consents =
      std::make_shared<SqliteConsentStorage>(serverFolder / "consent.sqlite3");
  std::unique_ptr<GameServer> server;
};

TEST_F(ConsentSceneTest, AFreshStartAsksBeforeAnyAdAndARefusalHoldsUntilTheSettingsChangeIt) {
  {
    GameRun run;
    StartAnalytics();
    // Each question in turn, with nothing of the ads or the platform analytics asked meanwhile.
    ASSERT_TRUE(run.StepUntil([&] { return run.terms->Dialog() != nullptr; }));
    EXPECT_EQ(run.terms->Dialog()->content().title, "Important");
    EXPECT_EQ(run.terms->Dialog()->content().buttons.back(), "Accept");
    run.terms->Dialog()->Press(1);
    ASSERT_TRUE(run.StepUntil([&] { return run.tracking->Prompt() != nullptr; }));
    run.tracking->Prompt()->Press(1);
    ASSERT_TRUE(run.StepUntil([&] { return run.adConsent->Form() != nullptr; }));
    EXPECT_TRUE(run.ads->LoadedAdUnits().empty());
    EXPECT_TRUE(services.analytics->Consents().empty());
    EXPECT_EQ(run.CurrentModel(), nullptr);
    run.adConsent->Form()->Press(0);  // do not consent

    ASSERT_TRUE(run.StepUntil([&] { return run.Welcomed(); }));
    run.StepUntil([] { return false; }, 60);
    EXPECT_FALSE(AdConsentManager::HasConsent());
    EXPECT_TRUE(run.ads->LoadedAdUnits().empty());
    EXPECT_THAT(services.analytics->Consents(), ElementsAre(kDenied));

    // The terms answer reaches the game's server after the first open, with the player's answer.
    std::vector<QVAnalyticsContainer_QVAnalyticsEvent> events;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      events = Collected();
      const std::vector<std::string> names = Names(events);
      if (std::find(names.begin(), names.end(), "consent_changed") != names.end()) break;
      run.loop->Step(0.5);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::vector<std::string> names = Names(events);
    const auto firstOpen = std::find(names.begin(), names.end(), "first_open");
    const auto consent = std::find(names.begin(), names.end(), "consent_changed");
    ASSERT_NE(consent, names.end());
    EXPECT_LT(firstOpen, consent);
    bool hasConsent = false;
    for (const auto& param : events[consent - names.begin()].event_params()) {
      if (param.key() == "has_consent") hasConsent = param.bool_value();
    }
    EXPECT_TRUE(hasConsent);  // the terms were accepted; the ad refusal is the ad network's

    // The first session tells whether the remote configuration and the older server were reached:
    // the desktop's remote values are files, and this server answers the older server's sync.
    const auto syncs = RecordedAnalytics::Calls("Analytics.LogFirstSessionDataSync");
    ASSERT_EQ(syncs.size(), 1u);
    EXPECT_EQ(syncs[0].Arguments.size(), 2u);

    // The consent service holds the terms answer, with the install it came from.
    std::vector<ConsentRecordRow> answers;
    for (int i = 0; i < 200 && answers.empty(); ++i) {
      answers = consents->Records(0, 10);
      run.loop->Step(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].GameShortcode, "RAXO");
    EXPECT_TRUE(answers[0].ConsentGiven);
    EXPECT_TRUE(answers[0].InstallId.has_value());
    EXPECT_GT(answers[0].TimeAnswered, 0);
    // It names the player by the id derived from the older server's key, never by the key.
    const std::string key = run.CurrentModel()->GetDevice().GetUser().UserKey();
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(nlohmann::json::parse(answers[0].Ids).value("FriendCode", ""), UserDetailsCache::PlayerIdOf(key));
    EXPECT_EQ(answers[0].Ids.find(key), std::string::npos);
    EXPECT_FALSE(KorvelConsentManager::ConsentApi().ShouldSendDataToServer());
  }
  QuenbyAnalytics::Release();
  RecordedAnalytics::Clear();

  GameRun nextRun;
  StartAnalytics();
  ASSERT_TRUE(nextRun.StepUntil([&] { return nextRun.Welcomed(); }));
  nextRun.StepUntil([] { return false; }, 60);
  EXPECT_TRUE(RecordedAnalytics::Calls("Analytics.LogFirstSessionDataSync").empty()) << "only the first session";
  EXPECT_EQ(nextRun.terms->DialogsShown(), 0);
  EXPECT_EQ(nextRun.tracking->PromptsShown(), 0);
  EXPECT_EQ(nextRun.adConsent->FormsShown(), 0);
  EXPECT_FALSE(AdConsentManager::HasConsent());
  EXPECT_TRUE(nextRun.ads->LoadedAdUnits().empty());
  EXPECT_THAT(services.analytics->Consents(), ElementsAre(kDenied, kDenied));

  // The settings' consent entry shows the privacy options; consenting there starts the ads.
  ASSERT_TRUE(AdConsentManager::CanManageConsent());
  AdConsentManager::ManageConsent(nextRun.CurrentModel()->GetGame()->PopupManager());
  ASSERT_TRUE(nextRun.StepUntil([&] { return nextRun.adConsent->Form() != nullptr; }));
  nextRun.adConsent->Form()->Press(1);
  ASSERT_TRUE(nextRun.StepUntil([&] { return !nextRun.ads->LoadedAdUnits().empty(); }));
  EXPECT_TRUE(AdConsentManager::HasConsent());
  EXPECT_THAT(services.analytics->Consents(), ElementsAre(kDenied, kDenied, kGranted));
}

}  // namespace
}  // namespace isle::server
