/*
 * Plays the game's own backend client against a running server on the loopback address, on each
 * storage engine, and checks what the client reports, what raw HTTP replies hold and what is left
 * in the database. A call goes out with callbacks that fill an outcome, and the test steps a
 * shared loop until one of them has run; forms the client would not send go out as raw posts. The
 * schema tests leave HTTP aside and open one scratch database several times, as a restarted server
 * or two processes would. Time on the server comes from a clock the test holds, so expiry and lock
 * windows are crossed by setting a number.
 */
#include "server/game_server.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "server/security/credentials.h"
#include "server/security/local_certificate_authority.h"
#include "server/storage/open_server_storage.h"
#include "server/storage/sqlite_storage.h"
#include "server/testing/scratch_storage.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;
using testing::ScratchStorage;
using testing::StorageEngine;

// The engine's name becomes the suffix of the test's name, so a failure tells which storage it
// happened on.
std::string EngineParamName(const ::testing::TestParamInfo<StorageEngine>& info) { return testing::EngineName(info.param); }

// Both the client's and the server's clock start here. It is a whole number of seconds, so
// expected expiries can be worked out from kNowMillis / 1000 = 1'700'000'000 without a remainder.
constexpr std::int64_t kNowMillis = 1'700'000'000'000;

// One player's game: a backend client of its own on the shared loop.
struct Player {
  // The client's clock is fixed at kNowMillis and does not follow the server's, so a test can let
  // a session run out on the server while the client still believes in it. The base URL has to
  // come from a started server, since the port may be picked when it binds.
  Player(const std::string& baseUrl, const std::string& apiKey, std::string gameId = "raxo") {
    VardelBackendSettings settings;
    settings.BaseUrl = baseUrl;
    settings.GameId = std::move(gameId);
    settings.GameVersion = "1.4.0";
    settings.GameAPIKey = apiKey;
    backend = std::make_unique<VardelBackendInstance>(settings, std::make_shared<RoutineRunner>("PlayerRunner"),
                                                      [] { return engine::DateTime::FromUnixTimeMilliseconds(kNowMillis); });
  }
  std::unique_ptr<VardelBackendInstance> backend;
};

// What one call ended in.
template <class T>
struct Outcome {
  // Both stay empty while the call is under way; the success callback sets the first and the
  // failure callback the second.
  std::optional<T> reply;
  std::optional<VardelErrorResponse> error;
  bool Done() const { return reply || error; }
  // -1 means that no error arrived, so comparing with a real code also fails when the call
  // succeeded. 0 is itself an error: the tests below meet it for a 404, a 429, a body over the
  // limit and a refused TLS connection.
  std::int32_t ErrorCode() const { return error ? error->ErrorCode : -1; }
};

// Every case runs on each storage engine; PostgreSQL's are skipped where none is reachable.
class GameServerTest : public ::testing::TestWithParam<StorageEngine> {
 protected:
  // The order matters. The scratch storage comes first, because it knows whether the engine can be
  // reached; the settings must be complete before the server is built, since it takes them by
  // value; and the server must have started before a test asks for its port or URL.
  void SetUp() override {
    scratch = std::make_unique<ScratchStorage>(GetParam(), folder.path());
    // GTEST_SKIP returns from SetUp and the test body is then not run, so the server pointer that
    // is still null here is not used.
    if (!scratch->Unavailable().empty()) GTEST_SKIP() << scratch->Unavailable();
    settings.DataFolder = folder.path();
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    settings.AdminKey = "admin";
    // Low enough for tests to cross cheaply: 300 KiB of padding gets a 413, while a 200 KiB town
    // made of one repeated letter compresses to far less and passes.
    settings.MaxBodyBytes = 256 * 1024;
    // Registrations and password checks hash, and some tests make many of them, so the cheapest
    // cost keeps the suite quick.
    settings.PasswordCost = PasswordHashCost::Minimal();
    storage = scratch->Open();
    // The clock reads the member at each call instead of capturing a value, so a test can move
    // time on while the server runs. The server calls it from threads of its own, hence the
    // atomic.
    server = std::make_unique<GameServer>(settings, storage, [this] { return serverNowMillis.load(); });
    server->Start();
  }

  // The key must equal the one SetUp gives the server; with another key the client is refused with
  // code 2, as SignInRefusalsCarryTheirCodes checks.
  Player NewPlayer() { return Player(server->BaseUrl(), "0123456789abcdef0123456789abcdef"); }

  // The client's callbacks arrive through the loop, so the waiting thread has to step it rather
  // than block. The deadline is real time, not the test's clock: a lost answer becomes a failure
  // after ten seconds instead of a hang. ASSERT_TRUE leaves this function alone, so the caller
  // goes on with an empty outcome and its own checks fail too.
  template <class T>
  void Wait(const Outcome<T>& outcome) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!outcome.Done() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.02);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(outcome.Done());
  }

  // The callbacks write into the local outcome by reference, which is why the function waits for
  // the call to end before it returns. Registering does not sign the player in; tests that need a
  // session call SignIn next.
  Outcome<CreateAccountUsernamePasswordResponse> Register(Player& player, const std::string& name,
                                                          const std::string& password) {
    Outcome<CreateAccountUsernamePasswordResponse> outcome;
    player.backend->UsersAPI().RegisterAccountWithUsernamePassword(
        name, password, [&](const auto& r) { outcome.reply = r; }, [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    return outcome;
  }

  // On success the client keeps the session, and later calls through the same player carry its
  // token. The password is sent as given: a hash of "x" put straight into storage matches a
  // sign-in with "x" in the test of old accounts.
  Outcome<UserAuthenticateUsernamePasswordResponse> SignIn(Player& player, const std::string& name,
                                                           const std::string& password) {
    Outcome<UserAuthenticateUsernamePasswordResponse> outcome;
    player.backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        name, password, [&](const auto& r, auto) { outcome.reply = r; }, [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    return outcome;
  }

  // The level also makes up the state's id, so a push at the default level 4 is stored as
  // "state-4" and a test can tell two pushes apart by either field.
  Outcome<VardelBaseAPIResponse> Push(Player& player, const std::string& save, std::int32_t level = 4) {
    Outcome<VardelBaseAPIResponse> outcome;
    const VardelCloudGameState state(save, "", "lineage-1", "", "", std::nullopt, level, "", "1.4.0", "", false);
    player.backend->CloudSavingAPI().PushCloudStorage(state, "state-" + std::to_string(level), "device-a",
                                                      [&](const auto& r) { outcome.reply = r; },
                                                      [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    return outcome;
  }

  // Needs a signed-in player. An account without a save ends in code 6, while a session the server
  // does not accept ends in code 2.
  Outcome<VardelGetCloudStorageResponse> Pull(Player& player) {
    Outcome<VardelGetCloudStorageResponse> outcome;
    player.backend->CloudSavingAPI().GetCloudStorage([&](const auto& r) { outcome.reply = r; },
                                                     [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    return outcome;
  }

  // A failed pull and a payload that does not unpack both give the empty string, so comparing with
  // a non-empty town fails in either case.
  std::string PulledSave(Player& player) {
    Outcome<VardelGetCloudStorageResponse> pulled = Pull(player);
    std::string save;
    if (pulled.reply) TryDecompressSaveData(pulled.reply->CloudSaveData.GamePayloadBase64, save);
    return save;
  }

  // A raw form POST, for what the game's client would never send.
  int RawPost(const std::string& route, const std::string& body, const std::string& token = "") {
    return RawAnswer(route, body, token).first;
  }
  // Port 0 stands for the fixture's own server; the lock test passes the port of a second one.
  std::pair<int, std::string> RawAnswer(const std::string& route, const std::string& body,
                                        const std::string& token = "", int port = 0) {
    httplib::Client client("127.0.0.1", port != 0 ? port : server->Port());
    httplib::Headers headers{{"AuthAPIKey", "0123456789abcdef0123456789abcdef"}};
    // Without a token the header is left out altogether, so the "no token" case tests a missing
    // header and not an empty bearer value.
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    auto result = client.Post("/api/raxo/" + route, headers, body, "application/x-www-form-urlencoded");
    // No answer at all, such as a refused connection, becomes -1, which is no HTTP status and so
    // matches none of the expected ones.
    return result ? std::pair{result->status, result->body} : std::pair{-1, std::string()};
  }
  // Shows the bare status, where the client would turn a 429 into code 0. Both values are encoded
  // so that a space, as in " ivo", or an "&" stays inside its field.
  std::pair<int, std::string> RawSignIn(const std::string& name, const std::string& password, int port = 0) {
    return RawAnswer("auth/authenticateUsernamePassword",
                     "username=" + httplib::detail::encode_query_param(name) +
                         "&password=" + httplib::detail::encode_query_param(password),
                     "", port);
  }

  // Members are destroyed from the last to the first: the server goes while the clock and storage
  // it uses still exist, and the folder goes last, after whatever holds database files open in it.
  engine::testing::TempFolder folder;
  engine::Loop loop;
  std::atomic<std::int64_t> serverNowMillis = kNowMillis;  // the server's clock, which a test may move on
  ServerSettings settings;
  std::unique_ptr<ScratchStorage> scratch;
  std::shared_ptr<IServerStorage> storage;
  std::unique_ptr<GameServer> server;
};

// Both engines are listed wherever the tests are built; whether PostgreSQL's cases run is decided
// in SetUp at run time.
INSTANTIATE_TEST_SUITE_P(Engines, GameServerTest, ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres),
                         EngineParamName);

// One player's whole path: register, sign in under another spelling of the name, read the account,
// push a save and read it back field by field. The reply carries the name as registered, "Annika",
// although "annika" signed in.
TEST_P(GameServerTest, APlayerRegistersSignsInAndKeepsACloudSave) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Annika", "5BAA61E4C9B93F3F0682250B6CF8331B7EE68FD8").reply);
  auto signedIn = SignIn(player, "annika", "5BAA61E4C9B93F3F0682250B6CF8331B7EE68FD8");
  ASSERT_TRUE(signedIn.reply);
  EXPECT_EQ(signedIn.reply->ResponseCode, 1);
  EXPECT_EQ(signedIn.reply->Username, "Annika");
  EXPECT_EQ(signedIn.reply->SessionToken.size(), 64u);
  // The expiry is in seconds, not milliseconds: 1'700'000'000 plus 30 days of 86'400 seconds gives
  // 1'702'592'000.
  EXPECT_EQ(signedIn.reply->SessionTokenExpirationTimeStamp, kNowMillis / 1000 + 30 * 24 * 3600);
  EXPECT_TRUE(player.backend->IsAuthenticated());

  Outcome<GetMasterUserAccountResponse> me;
  player.backend->UsersAPI().GetActiveMasterAccountData([&](const auto& r) { me.reply = r; },
                                                        [&](const auto& e) { me.error = e; });
  Wait(me);
  ASSERT_TRUE(me.reply);
  // The account the session belongs to must be the one the sign-in reply named.
  EXPECT_EQ(me.reply->MasterAccountData.UserId, signedIn.reply->MasterAccountUserId);

  EXPECT_EQ(Pull(player).ErrorCode(), 6);  // nothing pushed yet
  // The accented letter checks that the text survives compression, base64 and form encoding as
  // UTF-8, and the long run that a save much larger than its compressed form comes back at full
  // length.
  const std::string town = "town \u00e9 " + std::string(200 * 1024, 'x');
  ASSERT_TRUE(Push(player, town).reply);
  Outcome<VardelGetCloudStorageResponse> pulled = Pull(player);
  ASSERT_TRUE(pulled.reply);
  EXPECT_EQ(pulled.reply->CloudSaveData.OwnerMasterAccountId, signedIn.reply->MasterAccountUserId);
  EXPECT_EQ(pulled.reply->CloudSaveData.SaveGuid, "lineage-1");
  EXPECT_EQ(pulled.reply->CloudSaveData.SaveStateGuid, "state-4");
  EXPECT_EQ(pulled.reply->CloudSaveData.PlayerLevel, 4);
  // Both clocks stand at kNowMillis here, so the stamp can be compared exactly.
  EXPECT_EQ(pulled.reply->CloudSaveData.PushedTimeStampMillis, kNowMillis);
  EXPECT_EQ(pulled.reply->CloudSaveData.GameVersion, "1.4.0");
  EXPECT_EQ(pulled.reply->CloudSaveData.LastPushedDeviceId, "device-a");
  std::string save;
  ASSERT_TRUE(TryDecompressSaveData(pulled.reply->CloudSaveData.GamePayloadBase64, save));
  EXPECT_EQ(save, town);
}

// Goes through the refusals a sign-in screen can meet: 3 for a name already taken, 5 for a wrong
// name or password, 8 for a field the server does not accept and 2 for a wrong game key.
TEST_P(GameServerTest, SignInRefusalsCarryTheirCodes) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Bo-Bo", "secret-one").reply);
  // Names are compared without regard to case, so this meets the account made a line above, and
  // the different password does not matter.
  EXPECT_EQ(Register(player, "BO-BO", "other-secret").ErrorCode(), 3);
  EXPECT_EQ(SignIn(player, "Bo-Bo", "wrong").ErrorCode(), 5);
  EXPECT_EQ(SignIn(player, "nobody", "secret-one").ErrorCode(), 5);  // an unknown name is not told apart
  // Two characters are too few and twenty-six too many; three are enough, as "Kim" and "Ivo" show
  // in other tests.
  EXPECT_EQ(Register(player, "ab", "secret-one").ErrorCode(), 8);
  EXPECT_EQ(Register(player, std::string(26, 'a'), "secret-one").ErrorCode(), 8);
  EXPECT_EQ(Register(player, "tab\tname", "secret-one").ErrorCode(), 8);
  // Neither the registration that succeeded nor the refused sign-ins may leave a session behind in
  // the client.
  EXPECT_FALSE(player.backend->IsAuthenticated());

  // Name and password are right here, so the refusal can come from the key alone.
  Player wrongKey(server->BaseUrl(), "ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(SignIn(wrongKey, "Bo-Bo", "secret-one").ErrorCode(), 2);
  Player otherGame(server->BaseUrl(), "0123456789abcdef0123456789abcdef", "othergame");
  EXPECT_EQ(SignIn(otherGame, "Bo-Bo", "secret-one").ErrorCode(), 0);  // no such route: 404
}

TEST_P(GameServerTest, MalformedUploadsChangeNothingStored) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Cleo", "password-123").reply);
  const std::string token = SignIn(player, "Cleo", "password-123").reply->SessionToken;
  ASSERT_TRUE(Push(player, "first town").reply);

  // The form the cases below are cut from. playerLevel must stay last with a one-digit value: they
  // drop the final character and append, which turns "3" into "x" or "-3" and leaves the other
  // fields as they were.
  const std::string good = "saveGameBlob=" + httplib::detail::encode_query_param(VardelStringCompression::CompressToBase64("x")) +
                           "&gameVersion=1.0.0&pushedMillis=5&saveStateGuid=s&saveGuid=g&deviceId=d&playerLevel=3";
  struct Case {
    std::string name;
    std::string body;
    std::string token;
    int status;
  };
  // The status tells two kinds of refusal apart: 418 for a request that was read and turned down,
  // 413 for a body over the limit. "AAAA" is valid base64 but decodes to three zero bytes, so that
  // case gets past the decoding and fails for want of a gzip header.
  const Case cases[] = {
      {"no token", good, "", 418},
      {"unknown token", good, std::string(64, 'a'), 418},
      {"missing field", "saveGameBlob=AAAA&gameVersion=1", token, 418},
      {"level not a number", good.substr(0, good.size() - 1) + "x", token, 418},
      {"negative level", good.substr(0, good.size() - 1) + "-3", token, 418},
      {"blob not gzip", "saveGameBlob=AAAA" + good.substr(good.find("&gameVersion")), token, 418},
      {"body too large", good + "&pad=" + std::string(300 * 1024, 'p'), token, 413},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RawPost("cloudsaving/v2/updateCloudSave", c.body, c.token), c.status) << c.name;
  }
  // Read back through the client, the save must still be the first one, so none of the refused
  // uploads touched the row.
  EXPECT_EQ(PulledSave(player), "first town");
  // The client meets the same refusal for a save over the body limit, and reports it as a failure.
  std::string noise(400 * 1024, '\0');
  // Noise does not compress, so 400 KiB stays above the 256 KiB limit even after gzip, where
  // repeated text would shrink below it. The fixed start gives the same bytes on each run.
  std::uint32_t state = 12345;
  for (char& c : noise) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of such a generator repeat after short cycles,
    // which gzip could exploit. The multiplication wraps at 32 bits, which is defined for unsigned
    // numbers.
    c = static_cast<char>(state >> 24);
  }
  EXPECT_EQ(Push(player, noise).ErrorCode(), 0);
  EXPECT_EQ(PulledSave(player), "first town");
}

// A real town compresses to far more than a few kilobytes; its form must be read whole all the same.
TEST_P(GameServerTest, ATownSaveOfManyKilobytesIsKeptWhole) {
  // Random letters from an alphabet of 26 hold about 4.7 bits each, so 60 KiB of them compress to
  // some 36 KB and grow to about 48 KB in base64: well under the body limit, yet far beyond what a
  // form limit of a few kilobytes would let through.
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Dora", "password-123").reply);
  ASSERT_TRUE(SignIn(player, "Dora", "password-123").reply);
  std::string town(60 * 1024, '\0');
  std::uint32_t state = 777;
  for (char& c : town) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>('a' + (state >> 24) % 26);
  }
  ASSERT_TRUE(Push(player, town).reply);
  EXPECT_EQ(PulledSave(player), town);
}

// The server's clock moves to the very second the session expires and back again, with the
// client's standing still throughout.
TEST_P(GameServerTest, AnExpiredSessionIsRefusedAndForgotten) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Hal", "password-hal").reply);
  const auto signedIn = SignIn(player, "Hal", "password-hal");
  ASSERT_TRUE(signedIn.reply);
  ASSERT_TRUE(Push(player, "hal's town").reply);
  // The client's clock stands still, so it still sends the token the server has let expire.
  serverNowMillis = signedIn.reply->SessionTokenExpirationTimeStamp * 1000;
  // The bound is exclusive: at the expiry second itself the session is already refused.
  EXPECT_EQ(Pull(player).ErrorCode(), 2);
  EXPECT_EQ(Push(player, "overwritten").ErrorCode(), 2);
  serverNowMillis = kNowMillis;  // the session is gone, not just out of date
  EXPECT_EQ(Pull(player).ErrorCode(), 2);
  ASSERT_TRUE(SignIn(player, "Hal", "password-hal").reply);
  // A new sign-in finds the old town, so the push with the expired token stored nothing.
  EXPECT_EQ(PulledSave(player), "hal's town");
}

// Two players are signed in at the same time on one server, and the session alone decides whose
// save is read or written.
TEST_P(GameServerTest, AnAccountSeesOnlyItsOwnSave) {
  Player ann = NewPlayer();
  Player bob = NewPlayer();
  ASSERT_TRUE(Register(ann, "Ann", "password-ann").reply);
  ASSERT_TRUE(Register(bob, "Bob", "password-bob").reply);
  ASSERT_TRUE(SignIn(ann, "Ann", "password-ann").reply);
  ASSERT_TRUE(SignIn(bob, "Bob", "password-bob").reply);
  ASSERT_TRUE(Push(ann, "ann's town").reply);
  // Bob gets "no save" rather than Ann's town, although hers is already stored for the same game.
  EXPECT_EQ(Pull(bob).ErrorCode(), 6);
  ASSERT_TRUE(Push(bob, "bob's town").reply);
  EXPECT_EQ(PulledSave(ann), "ann's town");
  EXPECT_EQ(PulledSave(bob), "bob's town");
}

TEST_P(GameServerTest, DeletingAnAccountRemovesItsRowsAndEndsItsSession) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Dana", "password-dana").reply);
  ASSERT_TRUE(SignIn(player, "Dana", "password-dana").reply);
  // Taken while the player is signed in, so that storage can be asked about the account directly
  // once it is gone.
  const std::string id = player.backend->CredentialManager().CurrentAuthenticationData()->MasterAccountId;
  ASSERT_TRUE(Push(player, "dana's town").reply);
  Outcome<VardelBaseAPIResponse> deleted;
  player.backend->UsersAPI().DeleteAccount([&](const auto& r) { deleted.reply = r; },
                                           [&](const auto& e) { deleted.error = e; });
  Wait(deleted);
  ASSERT_TRUE(deleted.reply);
  // These two look past the server into storage: the rows themselves must be gone, not merely out
  // of reach without a session.
  EXPECT_FALSE(storage->FindAccount(id));
  EXPECT_FALSE(storage->GetCloudSave(id, "raxo"));
  EXPECT_EQ(Pull(player).ErrorCode(), 2);  // the token still held by the client is refused by the server
  // The login went with the account, so the name is now answered like one that was not registered.
  EXPECT_EQ(SignIn(player, "Dana", "password-dana").ErrorCode(), 5);
}

// Two accounts with a device each: the first makes a code, the second looks at it and then uses
// it, and from then on the second login leads to the first account.
TEST_P(GameServerTest, ALinkCodeBringsASecondDeviceToTheSameAccount) {
  Player first = NewPlayer();
  Player second = NewPlayer();
  ASSERT_TRUE(Register(first, "Gina", "password-gina").reply);
  ASSERT_TRUE(Register(second, "Gina2", "password-gina2").reply);
  const std::string gina = SignIn(first, "Gina", "password-gina").reply->MasterAccountUserId;
  ASSERT_TRUE(SignIn(second, "Gina2", "password-gina2").reply);
  ASSERT_TRUE(Push(first, "gina's town", 12).reply);

  Outcome<GetAccountLinkCodeResponse> code;
  first.backend->UsersAPI().GetAccountLinkCode([&](const auto& r) { code.reply = r; },
                                               [&](const auto& e) { code.error = e; });
  Wait(code);
  ASSERT_TRUE(code.reply);
  const std::string linkCode = code.reply->LinkCode.Code;
  EXPECT_EQ(linkCode.size(), 8u);
  // Codes last ten minutes: 1'700'000'000 + 600 = 1'700'000'600, in seconds.
  EXPECT_EQ(code.reply->LinkCode.ExpirationUTCSeconds, kNowMillis / 1000 + 600);

  auto metadata = [&](Player& player, const std::string& text) {
    Outcome<GetAccountLinkMetadataResponse> outcome;
    player.backend->UsersAPI().GetAccountLinkMetadata(text, [&](const auto& r) { outcome.reply = r; },
                                                      [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    return outcome;
  };
  auto link = [&](Player& player, const std::string& text) {
    Outcome<UserLinkAccountResponse> outcome;
    player.backend->UsersAPI().LinkAccount(text, [&](const auto& r) { outcome.reply = r; },
                                           [&](const auto& e) { outcome.error = e; });
    Wait(outcome);
    return outcome;
  };
  // Looking up a code does not use it up, so a player can see whose account it is and at what
  // level before linking; the same code still works below.
  Outcome<GetAccountLinkMetadataResponse> seen = metadata(second, linkCode);
  ASSERT_TRUE(seen.reply);
  EXPECT_EQ(seen.reply->AccountLinkMetadata.DisplayName, "Gina");
  EXPECT_EQ(seen.reply->AccountLinkMetadata.PlayerLevel, 12);
  EXPECT_EQ(metadata(second, "WRONG123").ErrorCode(), 11);
  // This refusal must leave the code usable too, since the second device links with it next.
  EXPECT_EQ(link(first, linkCode).ErrorCode(), 14);  // not with itself

  // Linking moves the second client over to Gina's account at once: the pull that follows brings
  // her town without a new sign-in.
  Outcome<UserLinkAccountResponse> linked = link(second, linkCode);
  ASSERT_TRUE(linked.reply);
  EXPECT_EQ(linked.reply->MasterAccountData.UserId, gina);
  EXPECT_EQ(PulledSave(second), "gina's town");
  EXPECT_EQ(link(second, linkCode).ErrorCode(), 11);  // used up
  // Signing in again on the second device leads to the linked account.
  second.backend->AuthenticationAPI().Logout();
  // Gina2's name and password go on working after the link; the linked account is looked up when
  // the session is made.
  EXPECT_EQ(SignIn(second, "Gina2", "password-gina2").reply->MasterAccountUserId, gina);
}

// Reads the tables directly after one registration and one sign-in, so the queries for the hash
// and the token each find a single row.
TEST_P(GameServerTest, SecretsAreStoredOnlyAsHashes) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Eve", "plain-password").reply);
  const std::string token = SignIn(player, "Eve", "plain-password").reply->SessionToken;
  // rfind with position 0 tests for a prefix: the stored value must be an Argon2id hash string.
  EXPECT_EQ(scratch->Sql("SELECT password_hash FROM password_logins").rfind("$argon2id$", 0), 0u);
  const std::string stored = scratch->Sql("SELECT token_hash FROM sessions");
  // The client's token is 64 characters long as well, so the length alone would not show a hash;
  // the comparison after it does.
  EXPECT_EQ(stored.size(), 64u);
  EXPECT_NE(stored, token);
  EXPECT_EQ(scratch->Sql("SELECT version FROM schema_version"), std::to_string(scratch->LatestSchemaVersion()));
}

TEST_P(GameServerTest, AnUploadCutOffHalfWayLeavesThePreviousSaveWhole) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Finn", "password-finn").reply);
  const std::string token = SignIn(player, "Finn", "password-finn").reply->SessionToken;
  ASSERT_TRUE(Push(player, "finn's first town").reply);

  // The connection dies with half the body sent, as when the game is killed during an upload.
  const int socketFd = ::socket(AF_INET, SOCK_STREAM, 0);
  // A plain socket is used because an HTTP client would send the body to its end.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string body = "saveGameBlob=" + httplib::detail::encode_query_param(VardelStringCompression::CompressToBase64("new")) +
                           "&gameVersion=1&pushedMillis=9&saveStateGuid=s&saveGuid=g&deviceId=d&playerLevel=9";
  // Content-Length announces the whole body although half of it will be sent. That is how the
  // server can tell a broken upload from a short form.
  const std::string head = "POST /api/raxo/cloudsaving/v2/updateCloudSave HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                           "Authorization: Bearer " + token + "\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  // The headers are sent complete and the cut falls in the body, so the server has already begun
  // reading the form when the connection closes.
  const std::string half = head + body.substr(0, body.size() / 2);
  ASSERT_EQ(::send(socketFd, half.data(), half.size(), 0), static_cast<ssize_t>(half.size()));
  ::close(socketFd);
  // Gives the server time to notice the closed connection and finish with the request; a pull made
  // at once might look before it had.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(PulledSave(player), "finn's first town");
}

// A stranger's guesses at one account, from anywhere and through any process, soon get nothing but
// the rate limit's answer; the owner's game keeps its account and gets in once the window has passed.
TEST_P(GameServerTest, RepeatedWrongPasswordsLockTheNameForAWhileOnEveryProcess) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Ivo", "right-password").reply);
  ASSERT_TRUE(Register(player, "Jan", "right-password").reply);
  // A second server with a storage object of its own on the same database, standing for another
  // process. It reads the same clock, so both agree on when the window ends.
  GameServer second(settings, scratch->Open(), [this] { return serverNowMillis.load(); });
  second.Start();
  const int ports[] = {server->Port(), second.Port()};
  // Even attempts send "Ivo" to the first server and odd ones " ivo" to the second. The failures
  // add up to the limit only if they are counted in the shared database and under the normalised
  // name.
  for (int attempt = 0; attempt < settings.FailedSignInsPerName; ++attempt) {
    EXPECT_EQ(RawSignIn(attempt % 2 == 0 ? "Ivo" : " ivo", "guess-" + std::to_string(attempt), ports[attempt % 2]).first,
              418);
  }
  // From here even the right password is turned away, on both servers, so a guesser cannot learn
  // that a guess was right.
  EXPECT_EQ(RawSignIn("Ivo", "right-password", ports[0]).first, 429);
  EXPECT_EQ(RawSignIn("IVO", "right-password", ports[1]).first, 429);
  // The client meets a refusal that does not say the password is wrong, so it keeps its account.
  EXPECT_EQ(SignIn(player, "Ivo", "right-password").ErrorCode(), 0);
  EXPECT_TRUE(SignIn(player, "Jan", "right-password").reply) << "another name is not locked";
  // An unknown name locks the same way, so the lock does not tell which names exist.
  for (int attempt = 0; attempt < settings.FailedSignInsPerName; ++attempt) RawSignIn("Nobody", "guess");
  EXPECT_EQ(RawSignIn("Nobody", "guess").first, 429);

  // One second past the window, measured from the time at which the failures were recorded.
  serverNowMillis = kNowMillis + settings.FailedSignInWindowSeconds * 1000 + 1000;
  EXPECT_TRUE(SignIn(player, "Ivo", "right-password").reply);
  // A success forgets the failures before it.
  for (int attempt = 0; attempt + 1 < settings.FailedSignInsPerName; ++attempt) RawSignIn("Ivo", "guess");
  // One failure short of the limit does not lock the name, so the right password still gets in.
  EXPECT_TRUE(SignIn(player, "Ivo", "right-password").reply);
  EXPECT_EQ(RawSignIn("Ivo", "guess").first, 418);
}

// Compares status and body together, so the error record must match to the letter and not just in
// its code. The name may not appear in it, since the two names differ.
TEST_P(GameServerTest, AnUnknownNameAndAWrongPasswordGetTheSameAnswer) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Kim", "right-password").reply);
  const auto wrongPassword = RawSignIn("Kim", "wrong-password");
  const auto unknownName = RawSignIn("Kimberly", "wrong-password");
  EXPECT_EQ(wrongPassword.first, 418);
  EXPECT_EQ(unknownName, wrongPassword);
}

// Names are kept trimmed and with one space between words, and a name that would only look like
// another player's is taken.
TEST_P(GameServerTest, NamesAreNormalisedWhereTheyEnterAndLookAlikesAreTaken) {
  // The first registration is kept as "Lena Maria", and the names that follow are measured against
  // it.
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "  Lena  Maria ", "right-password").reply);
  struct Case {
    const char* name;
    int code;
  };
  // Code 3 means that the name came down to the same key as the one already taken; code 8 that the
  // name itself is not acceptable.
  const Case registrations[] = {
      {"Lena Maria", 3},
      {"lena maria ", 3},
      {"LENA\u00a0MARIA", 3},  // a no-break space
      {"\uff2c\uff45\uff4e\uff41 Maria", 3},  // full-width letters
      {"Lena\u200b Maria", 3},  // a zero-width space
      {"  ab  ", 8},  // two characters once trimmed
      {"Lena\xff Maria", 8},  // not UTF-8
      {"Lena\tMaria", 8},  // a control character
  };
  for (const Case& c : registrations) EXPECT_EQ(Register(player, c.name, "right-password").ErrorCode(), c.code) << c.name;
  // Sign-in normalises in the same way as registration, down to a trailing ideographic space, and
  // replies with the name as it was kept.
  for (const char* name : {"Lena Maria", " lena  maria", "LENA MARIA\u3000"}) {
    const auto signedIn = SignIn(player, name, "right-password");
    ASSERT_TRUE(signedIn.reply) << name;
    EXPECT_EQ(signedIn.reply->Username, "Lena Maria");
  }
}

// The game sends a digest of the player's password; anything else must be long enough to be one.
TEST_P(GameServerTest, ANewPasswordMustBeLongEnoughButOldAccountsKeepTheirs) {
  Player player = NewPlayer();
  // "Mo" is too short as a name as well as "x" as a password; the next line, with a longer name,
  // leaves the password as the one reason.
  EXPECT_EQ(Register(player, "Mo", "x").ErrorCode(), 8);
  EXPECT_EQ(Register(player, "Moira", "x").ErrorCode(), 8);
  EXPECT_EQ(Register(player, "Moira", "seven77").ErrorCode(), 8);
  // Seven accented letters take fourteen bytes in UTF-8, so a check that counted bytes would let
  // them through.
  EXPECT_EQ(Register(player, "Moira", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9").ErrorCode(), 8) << "characters count";
  EXPECT_TRUE(Register(player, "Moira", "eight888").reply);
  // Written straight to storage, past the route's length check, as an account from before that
  // rule. The length is checked where a password is chosen and not at sign-in, or such players
  // would be locked out.
  ASSERT_TRUE(storage->CreatePasswordAccount("Old Nick", HashPassword("x", PasswordHashCost::Minimal()), 1));
  EXPECT_TRUE(SignIn(player, "Old Nick", "x").reply);
}

TEST_P(GameServerTest, SigningOutEndsTheSessionOnTheServer) {
  Player player = NewPlayer();
  ASSERT_TRUE(Register(player, "Nora", "right-password").reply);
  // Kept apart from the client, which drops its session at logout, to see whether the server still
  // honours the token.
  const std::string copied = SignIn(player, "Nora", "right-password").reply->SessionToken;
  ASSERT_EQ(RawPost("users/getCurrentMasterUser", "", copied), 200);
  // The client forgets its session at once, while the server hears of it through a request that
  // finishes on the loop. The test therefore steps the loop until the copied token stops working
  // or ten seconds have passed.
  player.backend->AuthenticationAPI().Logout();
  EXPECT_FALSE(player.backend->IsAuthenticated());
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (RawPost("users/getCurrentMasterUser", "", copied) == 200 && std::chrono::steady_clock::now() < deadline) {
    loop.Step(0.02);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(RawPost("users/getCurrentMasterUser", "", copied), 418) << "a copy of the token still works";
  // Signing out needs a live session like the other signed-in calls, so doing it again with the
  // dead token is refused.
  EXPECT_EQ(RawPost("auth/signOut", "", copied), 418);
}

// Two devices share one account. The one that changes the password stays signed in; the other
// loses its session and has to use the new password.
TEST_P(GameServerTest, ChangingThePasswordEndsTheOtherSessions) {
  Player phone = NewPlayer();
  Player tablet = NewPlayer();
  ASSERT_TRUE(Register(phone, "Otto", "first-password").reply);
  const std::string phoneToken = SignIn(phone, "Otto", "first-password").reply->SessionToken;
  const std::string tabletToken = SignIn(tablet, "Otto", "first-password").reply->SessionToken;
  struct Case {
    const char* what;
    std::string body;
    int status;
    int code;
  };
  // None of these may change the password, since the accepted request further down still gives the
  // first one as current.
  const Case refusals[] = {
      {"wrong current password", "currentPassword=guess-one&newPassword=second-password", 418, 5},
      {"short new password", "currentPassword=first-password&newPassword=short", 418, 8},
      {"missing field", "currentPassword=first-password", 418, 8},
  };
  for (const Case& c : refusals) {
    const auto answer = RawAnswer("users/changePassword", c.body, phoneToken);
    EXPECT_EQ(answer.first, c.status) << c.what;
    EXPECT_EQ(nlohmann::json::parse(answer.second, nullptr, false).value("ErrorCode", -1), c.code) << c.what;
  }
  EXPECT_EQ(RawPost("users/changePassword", "currentPassword=first-password&newPassword=second-password", ""), 418);
  ASSERT_EQ(RawPost("users/changePassword", "currentPassword=first-password&newPassword=second-password", phoneToken),
            200);
  // The phone's token was used for the change and survives it, while the tablet's, made with the
  // same old password, is dead.
  EXPECT_EQ(RawPost("users/getCurrentMasterUser", "", phoneToken), 200);
  EXPECT_EQ(RawPost("users/getCurrentMasterUser", "", tabletToken), 418);
  EXPECT_EQ(SignIn(tablet, "Otto", "first-password").ErrorCode(), 5);
  EXPECT_TRUE(SignIn(tablet, "Otto", "second-password").reply);
  // Guesses through a session count towards the name's limit like sign-ins do.
  for (int attempt = 0; attempt < settings.FailedSignInsPerName; ++attempt) {
    RawPost("users/changePassword", "currentPassword=guess&newPassword=third-password", phoneToken);
  }
  // The current password is right here, but the name is locked, and the lock goes before the
  // password. Sign-in shares the same count, as the next check shows.
  EXPECT_EQ(RawPost("users/changePassword", "currentPassword=second-password&newPassword=third-password", phoneToken),
            429);
  EXPECT_EQ(RawSignIn("Otto", "second-password").first, 429);
}

// The same server is tried twice over HTTPS, first by a client that does not know the local
// authority and then by one that is given its certificate.
TEST(GameServerTlsTest, TheGameTrustsTheLocalAuthorityOnlyWhenTold) {
  engine::testing::TempFolder folder;
  const LocalCertificates certificates = EnsureLocalCertificates(folder.path() / "tls");
  // A second start keeps the authority, so clients that trust it go on doing so.
  const std::string authority = [&] {
    std::ifstream in(certificates.AuthorityCertificate);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // With the server's certificate gone, the second call has to make a new one, and it must sign it
  // with the existing authority. Comparing the authority file byte for byte shows that it was not
  // made anew.
  std::filesystem::remove(certificates.ServerCertificate);
  EnsureLocalCertificates(folder.path() / "tls");
  std::ifstream again(certificates.AuthorityCertificate);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), authority);

  ServerSettings settings;
  settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
  settings.CertificateFile = certificates.ServerCertificate.string();
  settings.KeyFile = certificates.ServerKey.string();
  settings.PasswordCost = PasswordHashCost::Minimal();
  // TLS does not depend on the storage engine, so SQLite alone is enough, without the fixture.
  GameServer server(settings, std::make_shared<SqliteStorage>(folder.path() / "db.sqlite3"), [] { return kNowMillis; });
  server.Start();
  ASSERT_EQ(server.BaseUrl().rfind("https://", 0), 0u);
  engine::Loop loop;
  // The untrusting client goes first. Its registration must stop at the handshake: had it reached
  // the server, "Tess" would be taken and the second round would fail.
  for (bool trusted : {false, true}) {
    VardelBackendSettings client;
    client.BaseUrl = server.BaseUrl();
    client.GameId = "raxo";
    client.GameAPIKey = settings.GameAPIKey;
    if (trusted) client.CertificateAuthorityFile = certificates.AuthorityCertificate.string();
    VardelBackendInstance backend(client, std::make_shared<RoutineRunner>("TlsRunner"),
                                  [] { return engine::DateTime::FromUnixTimeMilliseconds(kNowMillis); });
    Outcome<CreateAccountUsernamePasswordResponse> outcome;
    backend.UsersAPI().RegisterAccountWithUsernamePassword("Tess", "password-tess", [&](const auto& r) { outcome.reply = r; },
                                                           [&](const auto& e) { outcome.error = e; });
    // The same stepping as the fixture's Wait, which a plain TEST does not have.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!outcome.Done() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.02);
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(outcome.reply.has_value(), trusted);
    if (!trusted) {
      // Code 0 and not one of the server's own codes: the connection failed before a reply could
      // be read.
      EXPECT_EQ(outcome.ErrorCode(), 0);
    }
  }
}

// Holds no state: each test makes its own folder and scratch storage, because it has to decide
// itself when and how often the database is opened.
class StorageSchemaTest : public ::testing::TestWithParam<StorageEngine> {};

INSTANTIATE_TEST_SUITE_P(Engines, StorageSchemaTest, ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres),
                         EngineParamName);

TEST_P(StorageSchemaTest, TheSchemaIsMigratedForwardAndANewerOneIsRefused) {
  engine::testing::TempFolder folder;
  ScratchStorage scratch(GetParam(), folder.path());
  if (!scratch.Unavailable().empty()) GTEST_SKIP() << scratch.Unavailable();
  {
    // The inner block closes this storage before the schema is taken apart by hand. "h" is no real
    // password hash, but nothing here checks a password.
    auto first = scratch.Open();
    EXPECT_EQ(first->SchemaVersion(), scratch.LatestSchemaVersion());
    ASSERT_TRUE(first->CreatePasswordAccount("kept", "h", 1));
  }
  // Back to the first schema, as an older server left it: reopening adds the later steps only.
  scratch.Sql(
      "DROP TABLE link_codes; DROP TABLE account_links; DROP TABLE platform_logins; DROP TABLE platform_refresh_tokens; "
      "DROP INDEX accounts_by_display_name; DROP TABLE failed_logins; DROP INDEX password_logins_by_key; "
      "ALTER TABLE password_logins DROP COLUMN username_key; "
      "ALTER TABLE accounts DROP COLUMN is_admin; UPDATE schema_version SET version = 1");
  // On SQLite the way back to version 1 takes two more indexes, so that its later steps can create
  // them again.
  if (GetParam() == StorageEngine::Sqlite) {
    scratch.Sql("DROP INDEX password_logins_by_account; DROP INDEX sessions_by_expiry");
  }
  {
    auto migrated = scratch.Open();
    EXPECT_EQ(migrated->SchemaVersion(), scratch.LatestSchemaVersion());
    // The key column was dropped above, so finding "kept" by "KEPT" shows that the migration
    // filled in the keys of rows that were already there, not just added the column.
    const auto kept = migrated->FindPasswordLogin("KEPT");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(migrated->FindLinkCode("x", 0));  // the new tables and columns are there
    EXPECT_FALSE(migrated->FindPlatformRefreshToken("x", 0));
    EXPECT_TRUE(migrated->SetAdmin(kept->Account.Id, true));
    EXPECT_TRUE(migrated->FindAccountAdminRecord(kept->Account.Id)->IsAdmin);
  }
  // A version above the latest known one, as if a newer server had been here. Opening must throw
  // instead of working on tables it does not know.
  scratch.Sql("UPDATE schema_version SET version = 99");
  EXPECT_THROW(scratch.Open(), StorageError);
  EXPECT_EQ(scratch.Sql("SELECT version FROM schema_version"), "99");  // refused untouched
  // With the number put back, the same database opens again and still holds the account.
  scratch.Sql("UPDATE schema_version SET version = " + std::to_string(scratch.LatestSchemaVersion()));
  auto back = scratch.Open();
  EXPECT_TRUE(back->FindPasswordLogin("kept"));  // nothing was lost by the refusal
}

// Names kept before they were compared by their keys: where two of them now share a key, each is still
// found by its name as stored, the older by the key, and no new account may take the key.
TEST_P(StorageSchemaTest, NamesKeptBeforeKeysStayReachableAndTakeTheirKeys) {
  engine::testing::TempFolder folder;
  ScratchStorage scratch(GetParam(), folder.path());
  if (!scratch.Unavailable().empty()) GTEST_SKIP() << scratch.Unavailable();
  // Opened once just to create the latest schema, which the statements below then take back to
  // version 5.
  scratch.Open();
  scratch.Sql(
      "DROP TABLE failed_logins; DROP INDEX password_logins_by_key; ALTER TABLE password_logins DROP COLUMN username_key; "
      "DROP INDEX link_codes_by_expiry; UPDATE schema_version SET version = 5");
  if (GetParam() == StorageEngine::Sqlite) {
    scratch.Sql("DROP INDEX password_logins_by_account; DROP INDEX sessions_by_expiry; DROP INDEX link_codes_by_account");
  }
  scratch.Sql(
      "INSERT INTO accounts(id, display_name, created_at) VALUES ('old', 'Bob ', 1), ('new', 'bob', 2), "
      "('carol', 'Carol', 3); INSERT INTO password_logins(username, account_id, password_hash) VALUES "
      "('Bob ', 'old', 'h'), ('bob', 'new', 'h'), ('Carol', 'carol', 'h')");
  auto storage = scratch.Open();
  EXPECT_EQ(storage->SchemaVersion(), scratch.LatestSchemaVersion());
  // The name as stored goes first, apart from case: "BOB" finds 'bob', the newer account. " bob"
  // and the full-width spelling match neither stored name, so the shared key decides, and it
  // belongs to the older account.
  const std::pair<const char*, const char*> lookups[] = {
      {"Bob ", "old"}, {"bob", "new"}, {"BOB", "new"}, {" bob", "old"}, {"ｂｏｂ", "old"}, {" carol ", "carol"}};
  for (const auto& [name, id] : lookups) {
    const auto found = storage->FindPasswordLogin(name);
    ASSERT_TRUE(found) << name;
    EXPECT_EQ(found->Account.Id, id) << name;
  }
  // In full-width letters this still comes to the key that Bob's account holds, so the name counts
  // as taken.
  EXPECT_FALSE(storage->CreatePasswordAccount("Ｂｏｂ", "h", 4));
  EXPECT_FALSE(storage->CreatePasswordAccount("CAROL", "h", 4));
  EXPECT_TRUE(storage->CreatePasswordAccount("Dave", "h", 4));
}

// Two storages on one place stand for two server processes on one database: what only one of
// them may win (a user name, a link code) is decided by the database, not by either process.
TEST_P(StorageSchemaTest, TwoProcessesOnOneDatabaseNeverBothWinOneName) {
  // Races four threads, two on each storage, for the same names and link codes, and then counts
  // the winners.
  engine::testing::TempFolder folder;
  ScratchStorage scratch(GetParam(), folder.path());
  if (!scratch.Unavailable().empty()) GTEST_SKIP() << scratch.Unavailable();
  const std::shared_ptr<IServerStorage> processes[] = {scratch.Open(), scratch.Open()};
  const auto owner = processes[0]->CreatePasswordAccount("owner", "h", 1);
  const auto other = processes[1]->CreatePasswordAccount("other", "h", 1);
  ASSERT_TRUE(owner && other);
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    // One code for each round, made by the first storage and used through both. They expire at 100
    // and are used at time 2, so losing a race is the one reason for a link to fail.
    processes[0]->AddLinkCode("code-" + std::to_string(round), owner->Id, 100);
  }
  std::atomic<int> names = 0;
  std::atomic<int> links = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      IServerStorage& storage = *processes[t % 2];
      for (int round = 0; round < kRounds; ++round) {
        // Threads of the first storage write "Name-3" where those of the second write "NAME-3", so
        // the database has to see the two as one name, not merely refuse equal text.
        if (storage.CreatePasswordAccount(t % 2 == 0 ? "Name-" + std::to_string(round) : "NAME-" + std::to_string(round),
                                          "h", 2)) {
          ++names;
        }
        if (storage.LinkAccount("code-" + std::to_string(round), other->Id, owner->Id, "raxo", 2)) ++links;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Four threads times eight rounds make 32 attempts at 8 names and as many at 8 codes, and each
  // name and code may have one winner. With owner and other from the start, that leaves 10
  // accounts.
  EXPECT_EQ(names.load(), kRounds);
  EXPECT_EQ(links.load(), kRounds);
  // The losers' half-made accounts were rolled back with their logins.
  EXPECT_EQ(scratch.Sql("SELECT COUNT(*) FROM accounts"), std::to_string(2 + kRounds));
  EXPECT_EQ(processes[1]->FindLinkTarget(other->Id, "raxo")->Id, owner->Id);
}

// A platform's player is one account, whichever process signs them in first, until it is deleted.
TEST_P(StorageSchemaTest, APlatformPlayerIsOneAccountAcrossProcessesUntilDeleted) {
  engine::testing::TempFolder folder;
  ScratchStorage scratch(GetParam(), folder.path());
  if (!scratch.Unavailable().empty()) GTEST_SKIP() << scratch.Unavailable();
  const std::shared_ptr<IServerStorage> processes[] = {scratch.Open(), scratch.Open()};
  EXPECT_FALSE(processes[0]->FindPlatformLogin("gpgs", "player-1"));
  // Sized before the threads start, so that each writes an element of its own and the vector does
  // not move while they run.
  std::vector<std::string> ids(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it. A thread that loses the race
    // must get the winner's account back rather than an error, which is why the four ids are
    // compared below.
    threads.emplace_back([&, t] { ids[t] = processes[t % 2]->FindOrCreatePlatformAccount("gpgs", "player-1", "Ana", 5).Id; });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& id : ids) EXPECT_EQ(id, ids[0]);
  EXPECT_EQ(scratch.Sql("SELECT COUNT(*) FROM accounts"), "1") << "the losers' accounts were rolled back";
  EXPECT_EQ(processes[1]->FindPlatformLogin("gpgs", "player-1")->Id, ids[0]);
  EXPECT_FALSE(processes[1]->FindPlatformLogin("gc", "player-1")) << "another platform's player of that name";
  // A refresh token made by one process is found by the other until it expires, and goes with the account.
  const PlatformRefreshToken grant{"siwa", "player-1", ids[0]};
  processes[0]->AddPlatformRefreshToken("expiring", grant, 100);
  processes[0]->AddPlatformRefreshToken("lasting", grant, 1000);
  // Expiry is exclusive here as well: a token that expires at 100 is found at 99 and no longer at
  // 100.
  const auto found = processes[1]->FindPlatformRefreshToken("expiring", 99);
  ASSERT_TRUE(found);
  EXPECT_EQ(std::tie(found->Provider, found->Subject, found->AccountId), std::tie(grant.Provider, grant.Subject, grant.AccountId));
  EXPECT_FALSE(processes[1]->FindPlatformRefreshToken("expiring", 100));
  // At time 5 the token would still be valid, so finding nothing shows that the lookup at 100
  // deleted the row.
  EXPECT_FALSE(processes[0]->FindPlatformRefreshToken("expiring", 5)) << "an expired token is removed";
  EXPECT_TRUE(processes[0]->DeleteAccount(ids[0]));
  EXPECT_FALSE(processes[1]->FindPlatformLogin("gpgs", "player-1"));
  // This token would have lasted until 1000, so at time 5 its absence can come from nothing but
  // the deleted account.
  EXPECT_FALSE(processes[1]->FindPlatformRefreshToken("lasting", 5));
}

TEST(ServerSettingsTest, KeysAreMadeOnceAndKeptPrivate) {
  engine::testing::TempFolder folder;
  // The data folder does not exist yet; the first load makes it and writes the new keys to
  // server.json.
  const ServerSettings first = ServerSettings::LoadOrCreate(folder.path() / "data");
  EXPECT_EQ(first.GameAPIKey.size(), 32u);
  EXPECT_EQ(first.AdminKey.size(), 64u);
  // The second load must read that file. Fresh keys at each start would shut out clients that were
  // given the earlier ones.
  const ServerSettings second = ServerSettings::LoadOrCreate(folder.path() / "data");
  EXPECT_EQ(second.GameAPIKey, first.GameAPIKey);
  const auto perms = std::filesystem::status(folder.path() / "data" / "server.json").permissions();
  // The file holds both keys, so neither the group nor others may have a single permission bit on
  // it.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  // A setting of the wrong type must stop the start; falling back to defaults would hide the
  // mistake and could replace the keys.
  std::ofstream(folder.path() / "data" / "server.json") << "{\"port\": \"eighty\"}";
  EXPECT_THROW(ServerSettings::LoadOrCreate(folder.path() / "data"), std::runtime_error);
}

// The setting picks the engine; a database that cannot be reached is an error, never a quiet fall
// back to a file of this process, and the error does not show the password.
TEST(ServerSettingsTest, APostgresConnectionChoosesTheSharedStorage) {
  engine::testing::TempFolder folder;
  // PostgreSQL's client library takes a host that begins with a slash as the folder of a Unix
  // socket, so the connection fails at once without touching the network.
  std::ofstream(folder.path() / "server.json")
      << R"({"postgresConnection": "host=/nonexistent/isle dbname=isle user=isle password=s3cret-word"})";
  ServerSettings settings = ServerSettings::LoadOrCreate(folder.path());
  EXPECT_EQ(settings.PostgresConnection, "host=/nonexistent/isle dbname=isle user=isle password=s3cret-word");
  try {
    OpenServerStorage(settings);
    ADD_FAILURE() << "an unreachable database was accepted";
  } catch (const StorageError& error) {
    // Such messages end up in logs, so the text may name the trouble but not repeat the password
    // from the connection string.
    EXPECT_EQ(std::string(error.what()).find("s3cret-word"), std::string::npos) << error.what();
  }
  // The failed attempt must not have left a SQLite file behind; a server that quietly went on with
  // one would split its accounts from those of the other processes.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "isletown.sqlite3"));
  // Without a connection string the same settings choose SQLite, and its file then appears in the
  // data folder.
  settings.PostgresConnection.clear();
  EXPECT_EQ(OpenServerStorage(settings)->SchemaVersion(), SqliteStorage::kSchemaVersion);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "isletown.sqlite3"));
}

}  // namespace
}  // namespace isle::server
