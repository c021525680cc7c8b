// The game's own server objects (sign-in, the stored account, the cloud save) against the real
// server on a free port, each "device" with a data folder of its own.
#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "sdk/social/platform_sign_in_sdk.h"
#include "src/backend/accounts/accounts_deleter.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/social/social_services_manager.h"
#include "src/backend/vardel/vardel_utils.h"
#include "src/backend/vardel_server/social_authentication_setting.h"
#include "src/backend/vardel_server/vardel_account_storage.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";
constexpr std::int64_t kStartMillis = 1'700'000'000'000;

// The one clock of the test: the server's and every device's.
std::atomic<std::int64_t> gNowMillis = kStartMillis;
engine::DateTime Now() { return engine::DateTime::FromUnixTimeMilliseconds(gNowMillis.load()); }

engine::Routine RunToEnd(engine::Routine routine, bool* done) {
  co_yield routine;
  *done = true;
}

// One installation of the game: its data folder, save file, social sign-in switch and server object,
// saving as the model does (everyone writes, then the cloud save is offered).
struct GameDevice {
  explicit GameDevice(bool socialAllowed = false) : setting(socialAllowed) { Launch(); }
  ~GameDevice() { Quit(); }

  // A new run of the game on the same data folder.
  void Launch() {
    storage = std::make_unique<StorageController>(folder.path() / "Storage", [] { return Now(); });
    // The platforms' desktop stand-ins, proving this device's own key.
    const std::filesystem::path key = folder.path() / sdk::LocalIdentityKey::FileName;
    const std::string bundleId = VardelServer::Settings().BundleId;
    std::shared_ptr<sdk::IGameCenterBridge> gameCenter;
    if (withoutGameCenter) {
      gameCenter = std::make_shared<sdk::UnsupportedGameCenterBridge>();
    } else {
      gameCenter = std::make_shared<sdk::LocalGameCenterBridge>(key, [] { return gNowMillis.load(); });
    }
    social = std::make_unique<SocialServicesManager>(
        std::make_unique<GameCenterService>(gameCenter, bundleId),
        std::make_unique<GooglePlayGamesService>(std::make_unique<GooglePlayGamesPlaystoreImplementation>(
            std::make_shared<sdk::LocalGooglePlayGamesPlugin>(key, [] { return gNowMillis.load() / 1000; }),
            bundleId)));
    server = std::make_unique<VardelServer>(storage->ForeverRoot().GetStorageDict("VardelServer"), setting, *social,
                                            *storage, [] { return Now(); }, Account());
    serialize = storage->SerializeEvent.Add([this] { server->Serialize(); });
    serialized = storage->SerializedEvent.Add([this] { server->CloudStorage().TryPush(level); });
  }
  void Quit() {
    if (!server) return;
    storage->SerializeEvent.Remove(serialize);
    storage->SerializedEvent.Remove(serialized);
    server->Release();
    server.reset();
    social.reset();
    storage.reset();
  }

  VardelAccountStorage Account() const { return VardelAccountStorage(folder.path()); }
  std::string Town() const { return storage->GameRoot().Get<std::string>("Town", std::string()); }
  void Build(const std::string& town) { storage->GameRoot().Set("Town", town); }

  engine::testing::TempFolder folder;
  MemorySocialAuthenticationSetting setting;
  bool withoutGameCenter = false;  // a platform that has none
  std::unique_ptr<StorageController> storage;
  std::unique_ptr<SocialServicesManager> social;
  std::unique_ptr<VardelServer> server;
  std::int64_t level = 1;
  engine::EventHandle serialize = 0;
  engine::EventHandle serialized = 0;
};

class GameSessionTest : public ::testing::Test {
 protected:
  GameSessionTest() {
    gNowMillis = kStartMillis;
    ServerSettings settings;
    settings.DataFolder = serverFolder.path();
    settings.GameAPIKey = kApiKey;
    settings.AdminKey = "admin";
    settings.PasswordCost = PasswordHashCost::Minimal();
    httpServer = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(serverFolder.path() / "db.sqlite3"),
                                              [] { return gNowMillis.load(); });
    httpServer->Start();
    Configure(httpServer->BaseUrl());
  }
  ~GameSessionTest() override { VardelServer::Configure(VardelServerSettings()); }

  static void Configure(const std::string& baseUrl,
                        VardelAuthenticationType socialSignIn = VardelAuthenticationType::UsernamePassword) {
    VardelServerSettings settings;
    settings.BaseUrl = baseUrl;
    settings.GameAPIKey = kApiKey;
    settings.SocialSignIn = socialSignIn;
    VardelServer::Configure(settings);
  }

  // Steps the loop (advancing game time by step seconds) until done or ten real seconds pass.
  template <class Done>
  bool StepUntil(Done done, double step = 0.02) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(step);
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }

  bool Run(engine::Routine routine, double step = 0.02) {
    bool done = false;
    runner.StartRoutine(RunToEnd(std::move(routine), &done));
    return StepUntil([&] { return done; }, step);
  }

  // The registration form's road: a new account, then social sign-in switched on with it.
  void RegisterAndSignIn(GameDevice& device, const std::string& name, const std::string& password) {
    bool registered = false;
    device.server->AuthenticationController().RegisterUsernamePassword(
        name, SecurityUtils::ToHashedString(password), [&](const auto&) { registered = true; },
        [](const VardelErrorResponse& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(StepUntil([&] { return registered; }));
    SwitchOn(device);
  }

  // The user-name form's road on a device that has no account yet.
  void SignIn(GameDevice& device, const std::string& name, const std::string& password) {
    bool signedIn = false;
    device.server->AuthenticationController().AuthenticateUserName(
        name, SecurityUtils::ToHashedString(password), [&](const auto&, auto) { signedIn = true; },
        [](const VardelErrorResponse& error) { ADD_FAILURE() << error.ErrorMessage; });
    ASSERT_TRUE(StepUntil([&] { return signedIn; }));
    SwitchOn(device);
  }

  void SwitchOn(GameDevice& device) {
    bool switched = false;
    device.server->AuthenticationController().SetSocialAuthenticationAllowed(
        true, [&] { switched = true; }, [] { ADD_FAILURE() << "switching social sign-in on failed"; });
    ASSERT_TRUE(StepUntil([&] { return switched && device.server->IsAuthenticated(); }));
  }

  void SaveAndPush(GameDevice& device) {
    device.storage->Save();
    ASSERT_TRUE(StepUntil([&] { return !device.server->CloudStorage().IsPushing(); }));
  }

  // What the model-loading request does before the game starts.
  void LaunchSync(GameDevice& device) {
    ASSERT_TRUE(Run(device.server->SyncWithServer()));
    ASSERT_TRUE(Run(device.server->CloudStorage().SyncWithServer()));
    device.server->CloudStorage().EnablePullOnAuthenticationChange();
  }

  engine::testing::TempFolder serverFolder;
  engine::Loop loop;
  RoutineRunner runner{"GameSessionTestRunner"};
  std::unique_ptr<GameServer> httpServer;
};

TEST_F(GameSessionTest, ASecondDeviceOnTheSameAccountIsAskedAndTakesTheFirstTown) {
  GameDevice first;
  first.Build("first town");
  first.storage->Save();  // played before signing in: the save is not signed
  RegisterAndSignIn(first, "Annika", "harbour1");
  first.level = 7;
  SaveAndPush(first);

  GameDevice second;
  second.Build("second town");
  second.storage->Save();
  SignIn(second, "annika", "harbour1");
  second.Quit();
  second.Launch();
  LaunchSync(second);

  CloudStorage& cloud = second.server->CloudStorage();
  ASSERT_EQ(cloud.LastResolutionResult, ConflictSolution::AskPlayer);
  ASSERT_TRUE(cloud.LastCloudGameState);
  EXPECT_EQ(cloud.LastCloudGameState->PlayerLevel, 7);
  EXPECT_EQ(cloud.LastCloudGameState->UserId, second.server->CachedMasterAccountUserData()->UserId);
  // While the player has not chosen, nothing of this device reaches the cloud.
  second.storage->Save();
  EXPECT_FALSE(cloud.IsPushing());

  // The analytics learn the save's identifier from this event (the game server passes it on).
  std::optional<std::string> announced;
  const engine::EventHandle announcing =
      cloud.SaveGuidLoadedEvent.Add([&announced](const std::string& saveGuid) { announced = saveGuid; });
  bool loaded = false;
  cloud.LoadLastCloudSaveGame([&] { loaded = true; }, [] { ADD_FAILURE() << "the cloud save did not load"; });
  cloud.SaveGuidLoadedEvent.Remove(announcing);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(second.Town(), "first town");
  EXPECT_EQ(cloud.SaveGuid, first.server->CloudStorage().SaveGuid);
  EXPECT_EQ(announced, cloud.SaveGuid) << "the save is known by the identifier it carries on";
}

TEST_F(GameSessionTest, TheSameDeviceKeepsItsOwnSaveWithoutAsking) {
  GameDevice device;
  RegisterAndSignIn(device, "Bertil", "lighthouse");
  device.Build("town");
  SaveAndPush(device);
  device.Quit();
  device.Launch();
  LaunchSync(device);
  EXPECT_TRUE(device.server->IsAuthenticated());  // signed in again from the stored account
  EXPECT_EQ(device.server->CloudStorage().LastResolutionResult, ConflictSolution::PickLocal);
}

TEST_F(GameSessionTest, TheStoredAccountIsSealedAndSwitchingOffForgetsIt) {
  GameDevice device;
  RegisterAndSignIn(device, "Cecilia", "pinecone");
  const std::string hash = SecurityUtils::ToHashedString("pinecone");
  EXPECT_EQ(device.Account().LoadAccount().Password, hash);
  // The hash signs the player in, so it never lies in the clear in the folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(device.folder.path())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find(hash), std::string::npos) << entry.path();
  }

  bool switched = false;
  device.server->AuthenticationController().SetSocialAuthenticationAllowed(false, [&] { switched = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return switched; }));
  EXPECT_FALSE(device.server->IsAuthenticated());
  EXPECT_FALSE(device.setting.SocialAuthenticationAllowed());
  EXPECT_EQ(device.Account().LoadAccount().Username, "");
}

TEST_F(GameSessionTest, AStoredAccountTheServerRefusesTurnsSocialSignInOff) {
  GameDevice device;
  RegisterAndSignIn(device, "Dagny", "seashell");
  device.Quit();
  device.Account().SaveAccount("Dagny", SecurityUtils::ToHashedString("not her password"));
  device.Launch();
  LaunchSync(device);
  EXPECT_FALSE(device.server->IsAuthenticated());
  EXPECT_FALSE(device.setting.SocialAuthenticationAllowed());
}

// With a platform's game service chosen, the switch signs the device in with its own key's proof,
// makes its account on the first time, reports the sign-in, and signs in to the same account at the
// next launch; another device's key has an account of its own.
TEST_F(GameSessionTest, APlatformSignInKeepsTheDevicesAccountAcrossLaunches) {
  for (const VardelAuthenticationType kind : {VardelAuthenticationType::GooglePlay, VardelAuthenticationType::GameCenter}) {
    SCOPED_TRACE(VardelAuthenticationTypeName(kind));
    Configure(httpServer->BaseUrl(), kind);
    GameDevice device;
    EXPECT_EQ(device.server->AuthenticationController().SocialAuthenticationType(), kind);
    std::vector<std::pair<std::string, std::string>> reported;
    device.server->AuthenticationController().SignedInEvent.Add(
        [&](const std::string& method, const std::string& account) { reported.emplace_back(method, account); });
    SwitchOn(device);
    ASSERT_TRUE(device.server->IsAuthenticated());
    const std::string account = device.server->CachedMasterAccountUserData()->UserId;
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, std::string>>{{VardelAuthenticationTypeName(kind), account}}));
    EXPECT_EQ(device.server->API().AuthenticationAPI().CurrentAuthenticationType(), kind);

    device.Quit();
    device.Launch();
    LaunchSync(device);
    ASSERT_TRUE(device.server->IsAuthenticated());
    EXPECT_EQ(device.server->CachedMasterAccountUserData()->UserId, account);

    GameDevice other;
    SwitchOn(other);
    EXPECT_NE(other.server->CachedMasterAccountUserData()->UserId, account);
  }
}

// A platform whose service fails leaves the switch off with the service's reason, and signs nothing in.
TEST_F(GameSessionTest, APlatformServiceThatFailsLeavesSocialSignInOff) {
  Configure(httpServer->BaseUrl(), VardelAuthenticationType::GameCenter);
  GameDevice device;
  device.Quit();
  device.withoutGameCenter = true;
  device.Launch();
  bool failed = false;
  device.server->AuthenticationController().SetSocialAuthenticationAllowed(
      true, [] { ADD_FAILURE() << "signed in without a platform"; }, [&] { failed = true; });
  ASSERT_TRUE(StepUntil([&] { return failed; }));
  EXPECT_FALSE(device.setting.SocialAuthenticationAllowed());
  EXPECT_FALSE(device.server->IsAuthenticated());
}

TEST_F(GameSessionTest, AManualSignInWithTheWrongPasswordStoresNothing) {
  GameDevice device;
  RegisterAndSignIn(device, "Elis", "driftwood");
  GameDevice other;
  std::optional<VardelErrorResponse> refused;
  other.server->AuthenticationController().AuthenticateUserName(
      "Elis", SecurityUtils::ToHashedString("wrong"), [](const auto&, auto) { ADD_FAILURE(); },
      [&](const VardelErrorResponse& error) { refused = error; });
  ASSERT_TRUE(StepUntil([&] { return refused.has_value(); }));
  EXPECT_EQ(refused->ErrorCode, 5);
  EXPECT_EQ(other.Account().LoadAccount().Username, "");
  EXPECT_FALSE(other.setting.SocialAuthenticationAllowed());
}

TEST_F(GameSessionTest, DeletingTheAccountRemovesItOnTheServerAndTheLocalSignIn) {
  GameDevice device;
  RegisterAndSignIn(device, "Greta", "tidepool");
  device.Build("town");
  SaveAndPush(device);
  AccountsDeleter deleter(runner, *device.server);
  std::vector<bool> outcomes;
  deleter.RequestFinishedEvent.Add([&](bool success) { outcomes.push_back(success); });
  deleter.DeleteAccounts();
  deleter.DeleteAccounts();  // a second press while it runs starts nothing
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  for (int i = 0; i < 20; ++i) loop.Step(0.02);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_FALSE(device.server->IsAuthenticated());
  EXPECT_FALSE(device.setting.SocialAuthenticationAllowed());
  EXPECT_EQ(device.Account().LoadAccount().Username, "");
  EXPECT_EQ(device.Town(), "town");  // the local save stays

  // The account is gone on the server: signing in with it is refused.
  std::optional<VardelErrorResponse> refused;
  device.server->AuthenticationController().AuthenticateUserName(
      "Greta", SecurityUtils::ToHashedString("tidepool"), [](const auto&, auto) { ADD_FAILURE(); },
      [&](const VardelErrorResponse& error) { refused = error; });
  ASSERT_TRUE(StepUntil([&] { return refused.has_value(); }));
  EXPECT_EQ(refused->ErrorCode, 5);  // the answer of a wrong password, so no name is told to exist

  // Not signed in is nothing to delete: that succeeds at once.
  deleter.DeleteAccounts();
  EXPECT_EQ(outcomes, (std::vector<bool>{true, true}));
}

TEST_F(GameSessionTest, AFailedDeletionKeepsTheSignIn) {
  GameDevice device;
  RegisterAndSignIn(device, "Hugo", "moonlight");
  httpServer->Stop();
  AccountsDeleter deleter(runner, *device.server);
  std::optional<bool> outcome;
  deleter.RequestFinishedEvent.Add([&](bool success) { outcome = success; });
  deleter.DeleteAccounts();
  ASSERT_TRUE(StepUntil([&] { return outcome.has_value(); }));
  EXPECT_FALSE(*outcome);
  EXPECT_TRUE(device.setting.SocialAuthenticationAllowed());
  EXPECT_EQ(device.Account().LoadAccount().Username, "Hugo");
  EXPECT_FALSE(deleter.IsDeleting());
}

// A backend that is down, holds the request, or answers garbage: the launch goes on, the local save
// stays, and nothing is pushed or pulled.
TEST_F(GameSessionTest, TheLaunchGoesOnWhateverTheBackendDoes) {
  httplib::Server fake;
  std::atomic<bool> hold = false;
  fake.Post(".*", [&](const httplib::Request&, httplib::Response& response) {
    if (hold) std::this_thread::sleep_for(1500ms);
    response.set_content("{\"ResponseCode\": \"garbage", "application/json");
  });
  const int port = fake.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { fake.listen_after_bind(); });

  struct Case {
    const char* name;
    std::string baseUrl;
    bool hold;
  };
  const Case cases[] = {{"garbage", "http://127.0.0.1:" + std::to_string(port), false},
                        {"held", "http://127.0.0.1:" + std::to_string(port), true},
                        {"down", "http://127.0.0.1:1", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.baseUrl);
    hold = c.hold;
    GameDevice device(true);
    device.Account().SaveAccount("Frida", SecurityUtils::ToHashedString("anchor"));
    device.Quit();
    device.Launch();
    device.Build("local town");
    // Whole seconds of game time a frame: the sign-in wait ends on game time, before a held answer.
    ASSERT_TRUE(Run(device.server->SyncWithServer(), 1.0));
    ASSERT_TRUE(Run(device.server->CloudStorage().SyncWithServer(), 1.0));
    EXPECT_FALSE(device.server->IsAuthenticated());
    EXPECT_EQ(device.server->CloudStorage().LastResolutionResult, ConflictSolution::None);
    device.storage->Save();
    EXPECT_FALSE(device.server->CloudStorage().IsPushing());
    EXPECT_EQ(device.Town(), "local town");
  }
  fake.stop();
  serving.join();
}

}  // namespace
}  // namespace isle::server
