/*
 * Drives the backend client end to end against an HTTP server on the loopback address, then checks
 * both what the server received and what the callbacks reported. The fixture wires a scripted
 * server, a routine runner and a backend instance with a clock the tests can move. A test sets the
 * script's status, answer or delay, makes a call, then steps the loop until a callback fires,
 * because replies arrive on the stepping thread while the server answers on its own. Tests that
 * need a session call SignIn first. The log level test at the end uses no server.
 */
#include "src/backend/vardel/vardel_webservice.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/net/testing/loopback_listener.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

using engine::LogLevel;
using namespace std::chrono_literals;

// A fixed start for the backend's clock, so that token expiry depends on numbers in the tests and
// not on the day they run.
engine::DateTime Now() { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }

// The backend as the test scripts it: one answer for every route, and what the last request carried.
// The script is shared with the handler, which may still run while a test that let go of it ends.
class ScriptedBackend : public engine::testing::LoopbackListener<httplib::Server> {
 public:
  // Shared between the server's handler and the test. The handler takes the lock whenever it reads
  // or writes these values.
  struct Script {
    std::mutex lock;
    int status = 200;
    std::string answer = R"({"ResponseCode":1,"ResponseMessage":"fine"})";
    std::chrono::milliseconds delay{0};
    // Counts handlers that have run to their end, delay included, not requests received. It rises
    // before the reply leaves, because httplib sends the response after the handler returns.
    int served = 0;
    std::string route, authorization, apiKey, body;
    std::map<std::string, std::string> fields;
  };

  // The pattern fixes the game id to isle, so the captured route is what follows it:
  // /api/isle/users/x is recorded as users/x. The handler copies the shared pointer, which keeps
  // the script alive for as long as the handler exists.
  ScriptedBackend() {
    server.Post(R"(/api/isle/(.*))", [s = s](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock guard(s->lock);
      s->route = request.matches[1];
      s->authorization = request.get_header_value("Authorization");
      s->apiKey = request.get_header_value("AuthAPIKey");
      s->body = request.body;
      s->fields.clear();
      // httplib puts the decoded fields of a form-encoded body into params. Of a name sent twice,
      // the map keeps the last value.
      for (const auto& [name, value] : request.params) s->fields[name] = value;
      const auto delay = s->delay;
      response.status = s->status;
      response.set_content(s->answer, "application/json");
      // The lock is let go before the sleep; otherwise a test that takes it while stepping the
      // loop would stand still for the whole delay.
      guard.unlock();
      if (delay.count() > 0) std::this_thread::sleep_for(delay);
      std::lock_guard count(s->lock);
      ++s->served;
    });
    Start();
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

  // This initializer runs before the constructor's body, so the handler registered there captures
  // a script that exists.
  std::shared_ptr<Script> s = std::make_shared<Script>();
};

class VardelClientWithServerTest : public ::testing::Test {
 protected:
  // The members below are initialized before this body runs, so the server already listens and
  // Address has its port. The clock is passed as a function that reads now at each call, which
  // lets a test move time after the backend is built.
  VardelClientWithServerTest() {
    VardelBackendSettings settings;
    settings.BaseUrl = server.Address();
    settings.GameId = "isle";
    settings.AppleBundleId = "town.isle.game";
    settings.GameVersion = "1.2.3";
    settings.GameAPIKey = "0123456789abcdef0123456789abcdef";
    backend = std::make_unique<VardelBackendInstance>(settings, runner, [this] { return now; });
  }

  // Steps the loop until the condition holds or five seconds of real time pass.
  template <class F>
  bool StepUntil(F done) {
    // The limit is taken from the real clock, not from the stepped time, since the server's thread
    // and the sockets run in real time. The short sleep in the loop gives them room to work.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.02);
      std::this_thread::sleep_for(2ms);
    }
    // Asked once more, so that a condition met by the very last step still counts.
    return done();
  }

  // Leaves the client signed in as m-1 with the token tok, valid for 3600 seconds from Now(). The
  // sign-in reply stays in the script as the answer to later calls until a test replaces it. The
  // ASSERT ends only this helper when it fails, not the test that called it.
  void SignIn() {
    server.s->answer = R"({"ResponseCode":1,"MasterAccountUserId":"m-1","SessionToken":"tok","SessionTokenExpirationTimeStamp":1700003600,"Username":"ann"})";
    bool done = false;
    backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        "ann", "pw", [&](const auto&, auto) { done = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return done; }));
  }

  engine::Loop loop;
  ScriptedBackend server;
  std::shared_ptr<RoutineRunner> runner = std::make_shared<RoutineRunner>("VardelTestRunner");
  engine::DateTime now = Now();
  // Declared last and so destroyed first, while the runner, the clock value and the server it
  // works with still exist.
  std::unique_ptr<VardelBackendInstance> backend;
};

TEST_F(VardelClientWithServerTest, RepliesBecomeSuccessOrErrorRecords) {
  struct Case {
    int status;
    std::string body;
    std::optional<std::int32_t> successCode;  // none: the error callback
    std::optional<std::int32_t> errorCode;
    std::string errorPart;
  };
  // Status 200 with a readable record is a success whatever its code, so ResponseCode 4 reaches
  // the success callback. A 418 carries the backend's own error record, and its ErrorCode 7 comes
  // through unchanged. The other failures get a code from the client: 8 for status 400, and 0 for
  // status 500 or a body that cannot be read.
  const Case cases[] = {
      {200, R"({"ResponseCode":4,"ResponseMessage":"x"})", 4, std::nullopt, ""},  // codes are the callers' business
      // A 200 without a record is no answer; the caller must hear of it, or it waits for ever.
      {200, "null", std::nullopt, 0, "RC-200: The server returned an empty result."},
      {200, "", std::nullopt, 0, "RC-200: The server returned an empty result."},
      {200, "{broken", std::nullopt, 0, "RC-200: Exception in Vardel API response:"},
      {200, R"({"ResponseCode":"one"})", std::nullopt, 0, "Server Response:\n{\"ResponseCode\":\"one\"}"},
      {200, R"({"ResponseCode":99999999999})", std::nullopt, 0, "out of range"},
      {418, R"({"ErrorCode":7,"ErrorMessage":"not yours"})", std::nullopt, 7, "not yours"},
      {418, "[1]", std::nullopt, 0, "RC-418: Exception in Vardel API response:"},
      {400, "bad", std::nullopt, 8, "RC-400: An unexpected error occurred server-side:"},
      {500, "down", std::nullopt, 0, "RC-500: An unexpected error occurred:\nHTTP/1.1 500 Internal Server Error\ndown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    server.s->status = c.status;
    server.s->answer = c.body;
    std::optional<VardelBaseAPIResponse> reply;
    std::optional<VardelErrorResponse> error;
    backend->UsersAPI().RegisterAccountWithUsernamePassword(
        "ann", "pw", [&](const auto& r) { reply = r; }, [&](const VardelErrorResponse& e) { error = e; });
    const int before = server.s->served;
    // A reply that reaches neither callback has still been served; a few frames more would show a late one.
    StepUntil([&] {
      std::lock_guard g(server.s->lock);
      return reply || error || server.s->served > before;
    });
    // Ten more frames with 5 ms of sleep in each give at least 50 ms for a second or wrong
    // callback to appear before the results are compared.
    for (int frame = 0; frame < 10; ++frame) {
      loop.Step(0.02);
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(reply.has_value(), c.successCode.has_value());
    if (reply && c.successCode) {
      EXPECT_EQ(reply->ResponseCode, *c.successCode);
    }
    // Stops the test on a mismatch, because the block below dereferences the expected code as soon
    // as an error is present.
    ASSERT_EQ(error.has_value(), c.errorCode.has_value());
    if (error) {
      EXPECT_EQ(error->ErrorCode, *c.errorCode);
      // Only a part is compared: the rest of the message may hold the parser's own wording or a
      // dump of the reply.
      EXPECT_NE(error->ErrorMessage.find(c.errorPart), std::string::npos) << error->ErrorMessage;
    }
  }
}

// The server holds its answer for 1500 ms while the client waits one second, so the timeout comes
// first. The success callback is null, which a call accepts.
TEST_F(VardelClientWithServerTest, TransportFailuresAreReportedWithTheirCodes) {
  server.s->delay = 1500ms;
  backend->OverrideWebRequestTimeout(1);
  std::optional<VardelErrorResponse> error;
  backend->UsersAPI().RegisterAccountWithUsernamePassword("ann", "pw", nullptr, [&](const auto& e) { error = e; });
  ASSERT_TRUE(StepUntil([&] { return error.has_value(); }));
  EXPECT_EQ(error->ErrorCode, 9);
  EXPECT_EQ(error->ErrorMessage, "RC-0: The request to the backend timed out.");
  // The capture starts after the call has ended, so the warning looked for comes from the
  // LogErrorResponse call below.
  engine::testing::LogCapture log;
  LogErrorResponse(*error, "Test", "slow");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Test] slow\nError code: TimedOut"));
}

// The values hold a space and an ampersand on purpose. Sent without form encoding, p&w would
// arrive as the password p and a second field named w.
TEST_F(VardelClientWithServerTest, UnauthenticatedCallsCarryTheApiKeyUnlessTheCallerGaveOne) {
  bool done = false;
  backend->UsersAPI().RegisterAccountWithUsernamePassword("ann b", "p&w", [&](const auto&) { done = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(server.s->route, "users/createUserUsernamePassword");
  EXPECT_EQ(server.s->apiKey, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(server.s->fields["username"], "ann b");
  EXPECT_EQ(server.s->fields["password"], "p&w");
  EXPECT_TRUE(server.s->authorization.empty());

  // The web service itself, with the caller's own key.
  VardelSettingsManager settings(server.Address(), "isle", "configured");
  // The web service keeps references to the settings, the credentials and the runner. Both locals
  // are declared before it and therefore outlive it.
  VardelCredentialManager credentials([] { return Now(); });
  VardelWebservice webservice(settings, credentials, *runner, 15);
  done = false;
  // Absent fields are sent as an empty form. The header given here has the same name as the one
  // the service fills from its settings, and the caller's value must win over "configured".
  webservice.MakeUnauthenticatedAPICall<VardelBaseAPIResponse>("x", std::nullopt, VardelStringMap{{"AuthAPIKey", "own"}},
                                                               [&](const auto&) { done = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(server.s->apiKey, "own");
}

// Covers three states of the session: none, valid and just expired. Without a valid token the
// error comes inside the call itself, so the test asserts it without stepping the loop.
TEST_F(VardelClientWithServerTest, AuthenticatedCallsNeedAValidTokenAndSendIt) {
  std::optional<VardelErrorResponse> error;
  backend->UsersAPI().GetActiveMasterAccountData(nullptr, [&](const auto& e) { error = e; });
  ASSERT_TRUE(error);  // at once, with nothing sent
  EXPECT_EQ(error->ErrorCode, 2);
  EXPECT_EQ(error->ErrorMessage, VardelWebservice::kNotAuthorizedMessage);

  SignIn();
  bool done = false;
  backend->UsersAPI().GetActiveMasterAccountData([&](const auto&) { done = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(server.s->authorization, "Bearer tok");
  EXPECT_EQ(server.s->route, "users/getCurrentMasterUser");

  // A token that expires at this very instant is no longer valid.
  now = engine::DateTime::FromUnixTimeSeconds(1'700'003'600);
  error.reset();
  // Taken just before the call and compared just after it, to show that the refusal did not add a
  // served request.
  const int served = server.s->served;
  backend->UsersAPI().GetActiveMasterAccountData(nullptr, [&](const auto& e) { error = e; });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode, 2);
  EXPECT_EQ(server.s->served, served);
  EXPECT_NE(backend->CredentialManager().CurrentAuthenticationData(), nullptr);  // the data stay
}

// The recorded order is the contract: busy when the call starts, idle once the reply has been
// taken in, and only then the caller's callback. Inside that callback the backend must already
// count as authenticated, so a caller can go on with authenticated calls from there.
TEST_F(VardelClientWithServerTest, SignInSetsTheStateBeforeTheCallerHearsOfIt) {
  VardelAuthenticationAPI& api = backend->AuthenticationAPI();
  std::vector<std::string> order;
  api.AuthenticatingStateChangedEvent.Add([&] { order.push_back(api.IsAuthenticating() ? "busy" : "idle"); });
  server.s->answer = R"({"ResponseCode":1,"MasterAccountUserId":"m-9","SessionToken":"gc","SessionTokenExpirationTimeStamp":1700009999,"GameCenterUserId":"G:7"})";
  bool authenticatedInside = false;
  api.GetAuthenticator<VardelGameCenterAuthentication>()->Authenticate(
      "Ann", "G:7", "https://keys/k", "sig", "salt", 1'699'999'999'123, false,
      [&](const UserAuthenticateGameCenterResponse& reply, VardelAuthenticationType type) {
        order.push_back("done");
        authenticatedInside = backend->IsAuthenticated();
        EXPECT_EQ(reply.GameCenterUserId, "G:7");
        EXPECT_EQ(type, VardelAuthenticationType::GameCenter);
      },
      nullptr);
  engine::testing::LogCapture log;
  // Made while the first sign-in is still under way, since the loop has not been stepped since. It
  // must be refused with a warning and leave the first one running.
  api.GetAuthenticator<VardelGameCenterAuthentication>()->Authenticate("Ann", "G:7", "", "", "", 0, false, nullptr, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[VardelAuthenticatorBase]: Already authenticating!"));
  ASSERT_TRUE(StepUntil([&] { return !order.empty() && order.back() == "done"; }));
  // Exactly three entries: the refused second attempt must not raise the state event either.
  EXPECT_EQ(order, (std::vector<std::string>{"busy", "idle", "done"}));
  EXPECT_TRUE(authenticatedInside);
  EXPECT_EQ(server.s->fields["registerIfNotExist"], "False");
  // This millisecond value is far beyond the 32-bit limit of 2147483647, so a narrowing anywhere
  // on its way to the form would show here.
  EXPECT_EQ(server.s->fields["timestamp"], "1699999999123");
  EXPECT_EQ(server.s->fields["bundleid"], "town.isle.game");
  EXPECT_TRUE(backend->IsAuthenticatedWith<VardelGameCenterAuthData>());
  EXPECT_EQ(backend->CredentialManager().CurrentAuthenticationData()->MasterAccountId, "m-9");
}

// A sign-in can be refused in two ways: by a 200 reply whose ResponseCode is not success, or by a
// 418 with an error record. Both must log the same warning, end the busy state and leave the
// earlier session in place.
TEST_F(VardelClientWithServerTest, RefusedSignInKeepsThePreviousState) {
  SignIn();
  VardelAuthenticationAPI& api = backend->AuthenticationAPI();
  struct Case {
    int status;
    std::string body;
  };
  for (const Case& c : {Case{200, R"({"ResponseCode":5,"ResponseMessage":"wrong","SessionToken":"evil"})"},
                        Case{418, R"({"ErrorCode":5,"ErrorMessage":"wrong"})"}}) {
    server.s->status = c.status;
    server.s->answer = c.body;
    engine::testing::LogCapture log;
    bool ended = false;
    // Either callback ends the wait; this test does not fix which of the two hears of a refusal.
    api.GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
        "ann", "bad", [&](const auto&, auto) { ended = true; }, [&](const auto&) { ended = true; });
    ASSERT_TRUE(StepUntil([&] { return ended; }));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not authenticate: (5-InvalidCredential) wrong"));
    // The first refusal carries a token of its own, "evil". It must not replace tok merely because
    // the field is present.
    EXPECT_EQ(backend->CredentialManager().AuthenticationToken()->Token, "tok");
    EXPECT_FALSE(api.IsAuthenticating());
  }
}

// The lookup must tell the two SIWA authenticators apart, as they post to different routes. Logout
// raises the state event once even though nobody was signed in.
TEST_F(VardelClientWithServerTest, AuthenticatorsAreFoundByClassAndLogoutAlwaysAnnouncesIt) {
  VardelAuthenticationAPI& api = backend->AuthenticationAPI();
  auto* identity = api.GetAuthenticator<VardelSIWAIdentityTokenAuthentication>();
  auto* refresh = api.GetAuthenticator<VardelSIWARefreshTokenAuthentication>();
  ASSERT_NE(identity, nullptr);
  ASSERT_NE(refresh, nullptr);
  EXPECT_NE(static_cast<VardelAuthenticatorBase*>(identity), static_cast<VardelAuthenticatorBase*>(refresh));
  EXPECT_EQ(refresh->APIAuthRoute(), "auth/reauthenticateSignInWithApple");
  int changes = 0;
  api.AuthenticatingStateChangedEvent.Add([&] { ++changes; });
  api.Logout();
  EXPECT_EQ(changes, 1);
  // After the release the API object can still be asked, but it no longer has an authenticator to
  // give.
  backend->Release();
  EXPECT_EQ(api.GetAuthenticator<VardelUsernamePasswordAuthentication>(), nullptr);
}

// The link reply names a new token and no account id. The token must therefore be replaced alone,
// with m-1 kept from the sign-in.
TEST_F(VardelClientWithServerTest, LinkingReplacesTheTokenAndKeepsTheAccount) {
  SignIn();
  server.s->answer = R"({"ResponseCode":1,"SessionToken":"linked","SessionTokenExpirationTimeStamp":1700007200})";
  bool done = false;
  // The token is checked inside the callback, because it must be in place before the caller hears
  // of the link.
  backend->UsersAPI().LinkAccount("CODE12", [&](const auto&) {
    done = true;
    EXPECT_EQ(backend->CredentialManager().AuthenticationToken()->Token, "linked");
  }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(server.s->fields["linkCode"], "CODE12");
  EXPECT_EQ(backend->CredentialManager().CurrentAuthenticationData()->MasterAccountId, "m-1");
}

// The release comes while the answer is still held back, and from then on neither callback may
// run.
TEST_F(VardelClientWithServerTest, NoCallbackAfterRelease) {
  server.s->delay = 300ms;
  bool called = false;
  backend->UsersAPI().RegisterAccountWithUsernamePassword("a", "b", [&](const auto&) { called = true; },
                                                          [&](const auto&) { called = true; });
  loop.Step(0.02);
  backend->Release();
  // Twice the server's delay, so the answer has had time to arrive before the flag is checked.
  const auto until = std::chrono::steady_clock::now() + 600ms;
  while (std::chrono::steady_clock::now() < until) loop.Step(0.02);
  EXPECT_FALSE(called);
}

// Checks the form each call sends, above all for arguments left out. Some have a written default,
// such as [] for absent gift ids, while others must not appear in the form at all.
TEST_F(VardelClientWithServerTest, SocialCallsFillTheirFormsWithDefaultsForWhatIsAbsent) {
  SignIn();
  struct Case {
    const char* route;
    std::function<void(std::function<void()>)> call;
    std::map<std::string, std::string> fields;
    std::vector<std::string> absent;
  };
  // Turns a plain finish function into a callback that takes whatever reply type the call has. It
  // holds finish by value, because the reply comes after the call has returned.
  auto done = [](std::function<void()> finish) { return [finish](const auto&) { finish(); }; };
  // A builder without entries, handed over by pointer below. It must count as no custom data, so
  // its field is left out instead of being sent as an empty object.
  StringDictionaryBuilder empty;
  // The defaults differ by field: absent user ids are written as null, but absent custom data keys
  // as [].
  const std::vector<Case> cases = {
      {"gamefriends/v1/redeemGifts",
       [&](auto finish) { backend->GameFriendsAPI().RedeemGifts(std::nullopt, done(finish), nullptr); },
       {{"giftIdsJSON", "[]"}},
       {}},
      {"gamefriends/v1/sendGiftToUserId",
       [&](auto finish) {
         backend->GameFriendsAPI().SendGiftToUserId("u-2", "Coins", 86400, done(finish), nullptr);
       },
       {{"toUserId", "u-2"}, {"giftType", "Coins"}, {"expireDurationSeconds", "86400"}},
       {}},
      {"gamefriends/v1/getFriendSuggestionsWithLevelRange",
       [&](auto finish) {
         backend->GameFriendsAPI().GetFriendSuggestionsWithLevelRange(5, 10, 20, done(finish), nullptr);
       },
       {{"amount", "5"}, {"minLevel", "10"}, {"maxLevel", "20"}},
       {}},
      {"gameprofile/v1/updateProfileData",
       [&](auto finish) {
         backend->GameProfileAPI().UpdateGameProfile("Ann", 7, nullptr, std::nullopt, done(finish), nullptr);
       },
       {{"displayName", "Ann"}, {"playerLevel", "7"}, {"customDataJSON", "{}"}, {"removeKeysJSON", "[]"}},
       {}},
      {"gameprofile/v1/getProfileDataForUsers",
       [&](auto finish) {
         backend->GameProfileAPI().GetProfileDataForUsers(std::nullopt, std::nullopt, done(finish), nullptr);
       },
       {{"userIdsJSON", "null"}, {"customDataKeysJSON", "[]"}},
       {}},
      {"visiting/v1/updateVisitingData",
       [&](auto finish) {
         backend->VisitingAPI().PushVisitingData(0, "g-1", 3, "town", &empty, done(finish), nullptr);
       },
       {{"gameVersion", "1.2.3"}, {"dataVersion", "0"}, {"saveGuid", "g-1"}, {"playerLevel", "3"}},
       {"optionalCustomProfileDataJson"}},
      {"visiting/v1/getVisitingData",
       [&](auto finish) { backend->VisitingAPI().GetVisitingData("u-3", done(finish), nullptr); },
       {{"userId", "u-3"}, {"dataVersion", "0"}},
       {"optionalCustomProfileKeysJson"}},
  };
  // One answer serves all the routes, so each reply type must decode from a record that holds
  // nothing but its ResponseCode.
  server.s->answer = R"({"ResponseCode":1})";
  for (const Case& c : cases) {
    bool finished = false;
    c.call([&] { finished = true; });
    ASSERT_TRUE(StepUntil([&] { return finished; })) << c.route;
    std::lock_guard guard(server.s->lock);
    EXPECT_EQ(server.s->route, c.route);
    for (const auto& [name, value] : c.fields) EXPECT_EQ(server.s->fields[name], value) << c.route << " " << name;
    // Presence is tested rather than an empty value, since a field sent empty would be wrong too.
    // The lookups above add missing names to the map, so a name must not stand in both lists of a
    // case.
    for (const std::string& name : c.absent) EXPECT_FALSE(server.s->fields.contains(name)) << c.route << " " << name;
  }
}

// Some codes decide the level alone: 33 is a warning and 34 an error. Codes 0 and 8 depend on the
// message, where an unresolved host or a request timeout lowers the level to a warning.
TEST(VardelLogErrorResponseTest, LevelsFollowCodeAndMessage) {
  struct Case {
    std::int32_t code;
    std::string message;
    LogLevel level;
  };
  const Case cases[] = {
      {34, "x", LogLevel::Error},
      {49, "x", LogLevel::Error},
      {5, "x", LogLevel::Warning},
      {33, "x", LogLevel::Warning},
      {0, "RC-0: Cannot resolve destination host", LogLevel::Warning},
      {0, "something else", LogLevel::Error},
      {8, "An unexpected error occurred server-side: Request timeout", LogLevel::Warning},
      {8, "other", LogLevel::Error},
      {17, "x", LogLevel::Error},
  };
  for (const Case& c : cases) {
    // A capture for each case, so that a line logged for an earlier case cannot satisfy a later
    // one.
    engine::testing::LogCapture log;
    LogErrorResponse(VardelErrorResponse{c.code, c.message}, "Ctx", "msg");
    EXPECT_TRUE(log.Contains(c.level, "[Ctx] msg\nError code: ")) << c.code << " " << c.message;
  }
}

}  // namespace
}  // namespace isle
