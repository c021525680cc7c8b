// The older game server's exchanges, each driven by the game's own client against the real server
// on a loopback port.
#include "server/web_service/web_service_routes.h"

#include <httplib.h>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <chrono>
#include <iterator>
#include <memory>
#include <thread>
#include <string>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/storage/sqlite_storage.h"
#include "server/web_service/sqlite_web_service_storage.h"
#include "src/backend/web_request/lumo_web_request.h"
#include "src/core/model/device/user.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/model/game_server/web_service.h"
#include "src/backend/accounts/accounts_deleter.h"
#include "src/core/testing/recorded_services.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle::server {
namespace {

// The server's clock stands still at this moment, a whole number of seconds, so dividing by 1000
// gives 1,700,000,000 with nothing lost. The web service under test gets a different clock, 42
// seconds after the epoch, so a sync time shows which side it came from.
constexpr std::int64_t kNowMillis = 1'700'000'000'000;

// A loopback port that takes connections and never answers.
class SilentPort {
 public:
  // Port 0 in the zeroed address lets the system choose a free port, which getsockname then writes
  // back into the same address. Listening without ever accepting is enough: the system completes
  // the connection from the backlog, and the client then waits for an answer. If any step fails,
  // port stays 0.
  SilentPort() {
    _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (_socket >= 0 && ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::listen(_socket, 16) == 0 && ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port = ntohs(address.sin_port);
    }
  }
  ~SilentPort() {
    // Closing the listening socket ends the port, so an instance has to outlive the requests sent
    // to it.
    if (_socket >= 0) ::close(_socket);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  int port = 0;

 private:
  int _socket = -1;
};

// Wraps a routine so that its end can be seen from outside: the flag is set only when the wrapped
// routine has run to its end and this one is resumed.
engine::Routine MarkDone(engine::Routine routine, bool* done) {
  co_yield routine;
  *done = true;
}

// Runs a real server over a temporary data folder. Tests first write the configured files, then
// build a service and drive its routines by stepping the loop by hand, as nothing else advances
// it.
class WebServiceRoutesTest : public ::testing::Test {
 protected:
  WebServiceRoutesTest() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    settings.PasswordCost = PasswordHashCost::Minimal();
    // The folder must exist before Configure writes into it, since opening an output stream
    // creates a file but no folders.
    std::filesystem::create_directories(folder.path() / WebServiceRoutes::FolderName);
    server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder.path() / "game.sqlite3"),
                                          [] { return kNowMillis; });
    server->Start();
    // The address is static state that the client code reads, not part of a service, so a test
    // that sets another one redirects the requests that follow. The destructor clears it for the
    // next test.
    TavikServerUrl::Configure(server->BaseUrl());
    user = std::make_unique<User>(StorageDictionary(), [] { return engine::DateTime::FromUnixTimeMilliseconds(kNowMillis); });
  }
  ~WebServiceRoutesTest() override {
    // The client goes first, while the user it refers to and the server are still there.
    webService.reset();
    server->Stop();
    TavikServerUrl::Configure("");
  }

  void Configure(const char* file, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before the next request reads it. Earlier content is replaced, not added to.
    std::ofstream(folder.path() / WebServiceRoutes::FolderName / file, std::ios::trunc) << text;
  }

  WebService& Service(StorageDictionary storage = StorageDictionary()) {
    // Replaces the service of an earlier call, so a reference returned before is dead afterwards.
    // The new service is built before the old one is destroyed, and both work on the same user,
    // whose ids therefore carry over.
    webService = std::make_unique<WebService>(std::move(storage), *user, nullptr,
                                              [] { return engine::DateTime::FromUnixTimeMilliseconds(42'000); });
    return *webService;
  }

  // Steps the loop until the routine ends or the frames run out: by default 400 steps of 0.05 make
  // 20 seconds of loop time. The 2 ms sleep in each frame gives the server's threads real time to
  // answer.
  void Run(engine::Routine routine, double step = 0.05, int frames = 400) {
    bool done = false;
    runner.StartRoutine(MarkDone(std::move(routine), &done));
    for (int i = 0; i < frames && !done; ++i) {
      loop.Step(step);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A failed assertion here leaves only this method; the calling test goes on and reports its
    // own failures too.
    ASSERT_TRUE(done);
  }

  // An action's post, sent; its status and body.
  std::pair<long, std::string> Send(const std::shared_ptr<LumoWebRequest>& request) {
    // The status and body are read only after the routine has ended, since the request has no
    // answer before.
    Run(request->SendWebRequest());
    return {request->ResponseCode(), request->DownloadHandler()};
  }

  // Members are destroyed in reverse order, so the folder, declared first, is removed after the
  // server and the clients that use it are gone.
  engine::testing::TempFolder folder;
  engine::Loop loop;
  RoutineRunner runner{"WebServiceRoutesTest"};
  std::unique_ptr<GameServer> server;
  std::unique_ptr<User> user;
  std::unique_ptr<WebService> webService;
};

TEST_F(WebServiceRoutesTest, APullGivesThePlayerIdsTheConfiguredLinesAndTheServerTime) {
  // The operator's file may not hand out ids or the time: the server's own lines stand.
  Configure(WebServiceRoutes::UserPropsFile,
            "abgroup = 12a\nproperty.featureFlags.weatherEnabled = false\ngift.welcome = gold,5\nuserId = 7\ntime = 1\n");
  WebService& service = Service();
  int completed = 0;
  service.PullRequestCompletedEvent.Add([&](const auto&) { ++completed; });
  // One pull with an unknown player: the server creates one and sends the ids along with the
  // configured lines.
  Run(service.SyncWithServer(nullptr, WebService::DefaultTimeoutSeconds));

  ASSERT_TRUE(service.LastSyncSuccess());
  EXPECT_EQ(completed, 1);
  EXPECT_GE(user->UserId(), 1);
  EXPECT_EQ(user->UserKey().size(), 32u);
  // The time is the server's 1,700,000,000 seconds, neither the file's "time = 1" nor the client's
  // own clock at 42 seconds.
  EXPECT_EQ(service.LastSyncTime(), engine::DateTime::FromUnixTimeSeconds(kNowMillis / 1000));
  EXPECT_EQ(*service.Properties().Find("gift.welcome"), "gold,5");
  ASSERT_NE(service.GetPropertyOverrides(), nullptr);
  // Overrides are looked up without the "property." prefix that their lines carry in the file.
  EXPECT_EQ(*service.GetPropertyOverrides()->Find("featureFlags.weatherEnabled"), "false");

  // The next pull knows the player by id and key.
  const std::int64_t id = user->UserId();
  const std::string key = user->UserKey();
  Run(service.SyncWithServer(nullptr, WebService::DefaultTimeoutSeconds));
  EXPECT_EQ(user->UserId(), id);
  EXPECT_EQ(user->UserKey(), key);

  // A wrong key is a new player, never the one whose id it names; so is the player id that analytics
  // and reports carry in the key's place.
  for (const std::string& wrong : {std::string("not-the-key"), UserDetailsCache::PlayerIdOf(key)}) {
    // The id is set again in each round because the round before left the user with the ids of a
    // newly created player.
    user->SetTavikServerIds(id, wrong);
    Run(service.SyncWithServer(nullptr, WebService::DefaultTimeoutSeconds));
    EXPECT_NE(user->UserId(), id) << wrong;
    EXPECT_NE(user->UserKey(), key) << wrong;
  }
}

TEST_F(WebServiceRoutesTest, TheServerKeepsOnlyTheKeysDigestAndTakesTheKeysOfAFileFromBefore) {
  // A file as the server wrote it when it kept the keys themselves.
  server->Stop();
  server.reset();
  const std::filesystem::path file = folder.path() / "web_service.sqlite3";
  // The write-ahead files go too; left behind, they could be taken as belonging to the new
  // database of the same name.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  const std::string oldKey = "00112233445566778899aabbccddeeff";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The old table has a user_key column holding the key in plain text. Row 5 is the player who
    // must still be recognised after the server has opened this file.
    const std::string sql =
        "CREATE TABLE web_service_users(id INTEGER PRIMARY KEY AUTOINCREMENT, user_key TEXT NOT NULL, "
        "created_at INTEGER NOT NULL); INSERT INTO web_service_users(id, user_key, created_at) VALUES(5, '" +
        oldKey + "', 1)";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  ServerSettings settings;
  settings.DataFolder = folder.path();
  settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
  settings.PasswordCost = PasswordHashCost::Minimal();
  // Starting a server over the same data folder makes it open the old file. The address is
  // configured again because this is another server instance.
  server = std::make_unique<GameServer>(settings, std::make_shared<SqliteStorage>(folder.path() / "game.sqlite3"),
                                        [] { return kNowMillis; });
  server->Start();
  TavikServerUrl::Configure(server->BaseUrl());

  WebService& service = Service();
  user->SetTavikServerIds(5, oldKey);
  Run(service.SyncWithServer(nullptr, 5));
  EXPECT_EQ(user->UserId(), 5) << "the player from before is still known by their key";
  EXPECT_EQ(user->UserKey(), oldKey);
  // Id -1 with an empty key stands for no known player, so this pull makes the server create one
  // beside player 5.
  user->SetTavikServerIds(-1, "");
  Run(service.SyncWithServer(nullptr, 5));
  const std::string newKey = user->UserKey();
  ASSERT_EQ(newKey.size(), 32u);

  // A second connection to the file the running server uses, to see what was really stored.
  SqliteWebServiceStorage kept(file);
  // The server computes the player id from what it keeps.
  EXPECT_EQ(kept.FindUser(5)->KeyDigest.substr(0, 32), UserDetailsCache::PlayerIdOf(oldKey));
  // The player id equals the first 32 characters of the stored digest, for a newly created player
  // as for the converted one.
  EXPECT_EQ(kept.FindUser(user->UserId())->KeyDigest.substr(0, 32), UserDetailsCache::PlayerIdOf(newKey));
  // The raw bytes are searched, not the rows, because a replaced value can linger in unused parts
  // of a database file. The write-ahead log counts as well, as recent writes may still be there.
  for (const char* name : {"web_service.sqlite3", "web_service.sqlite3-wal"}) {
    std::ifstream in(folder.path() / name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(oldKey), std::string::npos) << name;
    EXPECT_EQ(bytes.find(newKey), std::string::npos) << name;
  }
}

TEST_F(WebServiceRoutesTest, TheLastAnswerIsStoredAndInForceAtTheNextStart) {
  Configure(WebServiceRoutes::UserPropsFile, "property.a.b = 2\n");
  WebService& first = Service();
  Run(first.SyncWithServer(nullptr, 5));
  const StorageDictionary stored = first.Serialize();
  // With the server stopped, whatever the next service knows can only come from the stored answer.
  server->Stop();

  WebService& next = Service(stored);
  EXPECT_TRUE(next.LastSyncSuccess());
  // No pull has run on this service: the overrides are in force from its construction.
  EXPECT_EQ(*next.GetPropertyOverrides()->Find("a.b"), "2");
}

TEST_F(WebServiceRoutesTest, AFailedPullKeepsThePropertiesInForceAndTellsNoListener) {
  Configure(WebServiceRoutes::UserPropsFile, "property.a.b = 2\n");
  WebService& service = Service();
  Run(service.SyncWithServer(nullptr, 5));
  ASSERT_TRUE(service.LastSyncSuccess());

  // Declared outside the loop so that the port stays open while its case runs.
  const SilentPort silent;
  struct Case {
    const char* name;
    std::string address;
    bool timedOut;
  };
  const Case cases[] = {
      {"refusing", server->BaseUrl(), false},
      {"silent", "http://127.0.0.1:" + std::to_string(silent.port), true},
  };
  // The first case needs the address of a server that is gone, so the address was copied into the
  // table before this stop.
  server->Stop();
  for (const Case& c : cases) {
    TavikServerUrl::Configure(c.address);
    int completed = 0;
    const engine::EventHandle handle = service.PullRequestCompletedEvent.Add([&](const auto&) { ++completed; });
    engine::testing::LogCapture log;
    // Larger steps let the 5 second timeout pass in few frames: at 0.25 a step, 400 frames cover
    // 100 seconds of loop time instead of 20.
    Run(service.SyncWithServer(nullptr, 5), 0.25);
    // The listener refers to this round's counter, so it must be removed before the counter goes
    // out of scope.
    service.PullRequestCompletedEvent.Remove(handle);
    EXPECT_FALSE(service.LastSyncSuccess()) << c.name;
    ASSERT_TRUE(service.LastPullResponseError().has_value()) << c.name;
    EXPECT_EQ(service.LastPullResponseError()->HasTimedOut, c.timedOut) << c.name;
    // With no answer there is no server time, so the failed pull is stamped by the client's own
    // clock.
    EXPECT_EQ(service.LastSyncTime(), engine::DateTime::FromUnixTimeMilliseconds(42'000)) << c.name;
    EXPECT_TRUE(log.Any(engine::LogLevel::Warning)) << c.name;
    EXPECT_EQ(completed, 0) << c.name;
    EXPECT_EQ(*service.GetPropertyOverrides()->Find("a.b"), "2") << c.name;
  }
}

// A network's sign-in page answers the pull with 200: it is no answer of the older server, so the
// player's ids there and the properties in force stay, and the pull counts as failed.
TEST_F(WebServiceRoutesTest, APageThatIsNotTheServersAnswerKeepsThePlayersIds) {
  WebService& service = Service();
  Run(service.SyncWithServer(nullptr, 5));
  ASSERT_TRUE(service.LastSyncSuccess());
  const std::int64_t id = user->UserId();
  const std::string key = user->UserKey();
  ASSERT_GE(id, 1);

  httplib::Server portal;
  // The pattern matches every path, as a sign-in page would. The body contains one well-formed
  // property line, so being able to read a line is not enough to make it an answer.
  portal.Post(R"(.*)", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("<html><body>Please sign in to the network</body></html>\nabgroup = x\n", "text/html");
  });
  const int port = portal.bind_to_any_port("127.0.0.1");
  // The port is bound before the thread starts, so its number is known and the pull can connect
  // even if the thread is not serving yet.
  std::thread serving([&portal] { portal.listen_after_bind(); });
  TavikServerUrl::Configure("http://127.0.0.1:" + std::to_string(port));
  int completed = 0;
  service.PullRequestCompletedEvent.Add([&](const auto&) { ++completed; });
  engine::testing::LogCapture log;
  Run(service.SyncWithServer(nullptr, 5));
  // The thread is joined before the assertions, because one that returns early would destroy a
  // joinable thread and end the program.
  portal.stop();
  serving.join();

  EXPECT_FALSE(service.LastSyncSuccess());
  ASSERT_TRUE(service.LastPullResponseError().has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "holds no player ids"));
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(user->UserId(), id);
  EXPECT_EQ(user->UserKey(), key);
  // What a later start reads is still the server's own answer.
  WebService& next = Service(service.Serialize());
  EXPECT_EQ(user->UserId(), id);
  EXPECT_TRUE(next.LastSyncSuccess());
}

TEST_F(WebServiceRoutesTest, GarbageInTheServedLinesIsSkippedLineByLine) {
  // The explicit length carries the text past its NUL byte, where a plain C string would end after
  // 59 bytes. The 70 bytes stop right after \xfe, so the last line also lacks its line break.
  Configure(WebServiceRoutes::UserPropsFile,
            std::string("\x01\xff no equals sign\n=empty key\nproperty.x = 1\nproperty.x = 2\n\0binary = \xfe\n", 70));
  WebService& service = Service();
  engine::testing::LogCapture log;
  Run(service.SyncWithServer(nullptr, 5));
  ASSERT_TRUE(service.LastSyncSuccess());
  // Of two lines with the same key the first one counts, here 1 and not 2, and the second is
  // reported in the log.
  EXPECT_EQ(*service.GetPropertyOverrides()->Find("x"), "1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Duplicate key in 'WebService'"));
  EXPECT_GE(user->UserId(), 1);
}

TEST_F(WebServiceRoutesTest, ActionsAnswerAsTheirCallersRead) {
  WebService& service = Service();
  // The pull gives the user an id and key, which the deletion cases below depend on.
  Run(service.SyncWithServer(nullptr, 5));
  Configure(WebServiceRoutes::PricePointsFile, "version = 3\np1.name = gold_1\np1.dollar = 0.99\np1.gold = 10\n");
  struct Case {
    const char* name;
    std::shared_ptr<LumoWebRequest> request;
    long status;
    std::string body;
  };
  // All requests are built here, before any is sent. The second deletion thus still names the
  // player whom the first one removes, and is refused with 403. The deletions stand last so that
  // the other actions run while the player exists.
  Case cases[] = {
      {"price points", service.PricePoints(), 200, "version = 3\np1.name = gold_1\np1.dollar = 0.99\np1.gold = 10\n"},
      {"newsletter", service.RegisterNewsLetter("player@example.org"), 200, "SUCCESS"},
      {"newsletter without an at sign", service.RegisterNewsLetter("player.example.org"), 200,
       "Invalid email address"},
      {"newsletter with a line break", service.RegisterNewsLetter("a@b\r\nBcc: c@d"), 200, "Invalid email address"},
      {"purchase intent", service.PurchaseIntent("gold_1"), 200, "OK"},
      {"unknown code", service.RedeemCode("FREEGOLD"), 200, "Invalid code"},
      {"account deletion", service.DeleteAccount(), 200, "SUCCESS"},
      {"account deletion again", service.DeleteAccount(), 403, "Unknown user"},
  };
  for (Case& c : cases) {
    const auto [status, body] = Send(c.request);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(body, c.body) << c.name;
  }
  std::filesystem::remove(folder.path() / WebServiceRoutes::FolderName / WebServiceRoutes::PricePointsFile);
  const auto [status, body] = Send(service.PricePoints());
  // A missing price point file is an error, unlike a missing A/B-group file, which gives an empty
  // answer with status 200.
  EXPECT_EQ(status, 503);
}

TEST_F(WebServiceRoutesTest, TheAbGroupServiceServesItsFileAndNothingWhenThereIsNone) {
  httplib::Client client("127.0.0.1", server->Port());
  // This client blocks until the answer is there, so the loop needs no stepping.
  auto none = client.Post("/raxo", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->status, 200);
  EXPECT_EQ(none->body, "");
  Configure(WebServiceRoutes::AbGroupsFile, "abgroup = 3a5b\nproperty.a.b = 1\n");
  auto served = client.Post("/raxo", "", "application/x-www-form-urlencoded");
  ASSERT_TRUE(served);
  EXPECT_EQ(served->body, "abgroup = 3a5b\nproperty.a.b = 1\n");
}

TEST_F(WebServiceRoutesTest, AServerWithoutADataFolderLeavesNoFileWhereItRuns) {
  engine::testing::TempFolder elsewhere;
  const std::filesystem::path before = std::filesystem::current_path();
  // The working directory belongs to the whole process. A file opened by a relative name would
  // land in this empty folder, where the last check finds it.
  std::filesystem::current_path(elsewhere.path());
  {
    // DataFolder stays unset, while the game's own storage is given a path in the fixture's
    // folder, so it leaves nothing in the working directory.
    ServerSettings settings;
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    GameServer bare(settings, std::make_shared<SqliteStorage>(folder.path() / "bare.sqlite3"));
    bare.Start();
    TavikServerUrl::Configure(bare.BaseUrl());
    WebService& service = Service();
    Run(service.SyncWithServer(nullptr, 5));
    EXPECT_TRUE(service.LastSyncSuccess());
    EXPECT_GE(user->UserId(), 1);
    bare.Stop();
  }
  // The bare server is destroyed by now, so files written at its shutdown count too. The old
  // directory is restored before the temporary folder is removed.
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST_F(WebServiceRoutesTest, AStartedPurchaseReachesTheServerAsTheKnownPlayersIntent) {
  isle::testing::RecordedServices services;  // the platform store's data folder
  WebService& service = Service();
  Run(service.SyncWithServer(nullptr, 5));
  ASSERT_GE(user->UserId(), 1);
  sdk::LocalStoreSettings immediate;
  // The platform then needs no waiting time, and its answers are handed over by DeliverAnswers
  // below.
  immediate.answerDelaySeconds = 0;
  auto platform = std::make_shared<sdk::LocalPurchasingSdk>(immediate);
  // As the game's server objects wire the store to the web service.
  PricePointsServerSettings wiring;
  wiring.ServerAddress = TavikServerUrl::ApiUrl();  // plain http: the price points stay shipped
  // Both callbacks hold the service by reference, so the service must not be replaced while the
  // store is in use.
  wiring.RequestParameters = [&service] { return service.GenerateRequestParameters(); };
  wiring.PurchaseIntent = [&service](std::string_view item) { return service.PurchaseIntent(item); };
  StorageController controller;
  IAPStore store(controller.PurchaseRoot(), wiring, runner, controller,
                 [](StorageDictionary record) { return std::make_unique<LumoStoreProduct>(std::move(record)); },
                 [] { return engine::DateTime::FromUnixTimeMilliseconds(kNowMillis); }, platform);
  Run(store.SyncWithServer(false));
  platform->DeliverAnswers();
  ASSERT_EQ(store.LoadingError(), IAPStoreError::None);

  SqliteWebServiceStorage kept(folder.path() / "web_service.sqlite3");
  store.InitiatePurchase(store.FindProduct("com.isletown.gold.pack1"), IapSource::ShopPopup);
  // Nothing waits for the intent: the purchase goes on while it travels.
  EXPECT_EQ(platform->StartedPurchases(), std::vector<std::string>{"com.isletown.gold.pack1"});
  // The intent arrives at some later frame, so the database is polled for it, up to 400 times,
  // instead of being read once.
  for (int i = 0; i < 400 && kept.PurchaseIntents(user->UserId()).empty(); ++i) {
    loop.Step(0.05);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(kept.PurchaseIntents(user->UserId()), std::vector<std::string>{"com.isletown.gold.pack1"});

  // A product the store cannot start names nothing to the server.
  store.InitiatePurchase(nullptr, IapSource::ShopPopup);
  // One second of loop time gives a wrongly sent intent the chance to go out before the count is
  // checked.
  for (int i = 0; i < 20; ++i) loop.Step(0.05);
  EXPECT_EQ(kept.PurchaseIntents(user->UserId()).size(), 1u);
}

// Drives one deletion of the older server's record to its end; its outcome.
bool DeleteRecord(WebService& service, RoutineRunner& runner, engine::Loop& loop) {
  TavikServerAccountDeletionProcess process(service, runner);
  // Empty until the process reports its end, which keeps "not finished" apart from "failed" in the
  // loop. A process that never reports counts as failed in the returned value.
  std::optional<bool> outcome;
  process.ProcessFinishedEvent.Add([&](bool success) { outcome = success; });
  process.StartProcess();
  process.StartProcess();  // ignored while it runs
  for (int i = 0; i < 400 && !outcome; ++i) {
    loop.Step(0.05);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(process.IsCompleted());
  return outcome.value_or(false);
}

TEST_F(WebServiceRoutesTest, DeletingTheAccountRemovesTheServersRecordAndForgetsItsIdsOnlyWhenTheServerDidSo) {
  WebService& service = Service();
  Run(service.SyncWithServer(nullptr, 5));
  const std::int64_t id = user->UserId();
  ASSERT_GE(id, 1);
  // The server's table is read directly, so the checks do not rest on what the client believes.
  SqliteWebServiceStorage kept(folder.path() / "web_service.sqlite3");

  // The server refuses a key that is not the player's: the ids stay for the next attempt.
  const std::string key = user->UserKey();
  user->SetTavikServerIds(id, "not-the-key");
  EXPECT_FALSE(DeleteRecord(service, runner, loop));
  EXPECT_EQ(user->UserId(), id);
  EXPECT_TRUE(kept.FindUser(id).has_value());

  // Nor the player id derived from the key.
  user->SetTavikServerIds(id, UserDetailsCache::PlayerIdOf(key));
  EXPECT_FALSE(DeleteRecord(service, runner, loop));
  EXPECT_TRUE(kept.FindUser(id).has_value());

  // The refused attempts left the record in place, so the right pair of id and key still deletes
  // it.
  user->SetTavikServerIds(id, key);
  EXPECT_TRUE(DeleteRecord(service, runner, loop));
  EXPECT_FALSE(kept.FindUser(id).has_value());
  EXPECT_EQ(user->UserId(), -1);
  EXPECT_EQ(user->UserKey(), "");
  // The default "x" would make a missing entry fail the check: the stored answer must be present
  // and empty, so that a later start does not bring the deleted ids back.
  EXPECT_TRUE(service.Serialize().Get<std::string>(WebService::LastResponseKey, "x").empty());

  // Without a configured server there is no record, and nothing to fail.
  TavikServerUrl::Configure("");
  EXPECT_TRUE(DeleteRecord(service, runner, loop));
}

}  // namespace
}  // namespace isle::server
