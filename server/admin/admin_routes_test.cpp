/*
 * Exercises the administration routes end to end: a GameServer over scratch storage is called
 * through the game's own client backend, once per storage engine. StartServer comes first in a
 * test, because SignedIn needs the server's address, and the test must then return if the engine
 * was unavailable. Client calls end through callbacks while the loop is stepped; Run waits for
 * them and turns each call into an Outcome to check. Server and clients share one fixed clock,
 * which makes stored times predictable.
 */
#include "server/admin/admin_routes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/testing/scratch_storage.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/vardel/vardel_user_admin_utils.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::server {
namespace {

using testing::ScratchStorage;
using testing::StorageEngine;

constexpr std::int64_t kNowMillis = 1'700'000'000'000;
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";
// Written as plain numbers and not taken from the server's enum, so renumbering the codes that
// clients receive makes these tests fail.
constexpr int kUnauthorized = 2;
constexpr int kAccountNotFound = 4;

// Both members are empty while a call is pending, and the callback that fires fills one of them.
// ErrorCode gives -1 whenever there is no error, which includes a call that never ended; Run
// reports that case itself.
template <class T>
struct Outcome {
  std::optional<T> reply;
  std::optional<VardelErrorResponse> error;
  bool Done() const { return reply || error; }
  std::int32_t ErrorCode() const { return error ? error->ErrorCode : -1; }
};

class AdminRoutesTest : public ::testing::TestWithParam<StorageEngine> {
 protected:
  // GTEST_SKIP returns only from this function, not from the test that called it, so each test
  // checks IsSkipped() before it uses the server.
  void StartServer(const std::string& adminKey) {
    scratch = std::make_unique<ScratchStorage>(GetParam(), folder.path());
    if (!scratch->Unavailable().empty()) GTEST_SKIP() << scratch->Unavailable();
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = kApiKey;
    settings.AdminKey = adminKey;
    // Each SignedIn registers and signs in with a password, so the cost of hashing is paid many
    // times over in these tests.
    settings.PasswordCost = PasswordHashCost::Minimal();
    // The fixture keeps the storage as well as the server, so a test can read an account record
    // directly and not through the routes it is checking.
    storage = scratch->Open();
    server = std::make_unique<GameServer>(settings, storage, [] { return kNowMillis; });
    server->Start();
  }

  // Start receives a success and a failure callback and begins the call. T is named by the caller,
  // since it cannot be deduced from the generic lambdas passed in.
  template <class T, class Start>
  Outcome<T> Run(Start start) {
    Outcome<T> outcome;
    start([&](const T& reply) { outcome.reply = reply; }, [&](const VardelErrorResponse& e) { outcome.error = e; });
    // The deadline is measured in real time, independent of the fixed clock given to server and
    // clients. A call that hangs fails the expectation below after ten seconds instead of blocking
    // the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!outcome.Done() && std::chrono::steady_clock::now() < deadline) {
      // The client's routines advance only when the loop is stepped; the short sleep gives the
      // server real time to answer between steps.
      loop.Step(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(outcome.Done());
    return outcome;
  }

  // A signed-in client: a player's game, or an administration tool when given the key.
  std::unique_ptr<VardelBackendInstance> SignedIn(const std::string& name, const std::string& adminKey = "") {
    VardelBackendSettings settings;
    settings.BaseUrl = server->BaseUrl();
    settings.GameId = "raxo";
    settings.GameVersion = "1.4.1";
    settings.GameAPIKey = kApiKey;
    settings.AdminKey = adminKey;
    auto backend = std::make_unique<VardelBackendInstance>(settings, std::make_shared<RoutineRunner>("AdminRunner"),
                                                           [] { return engine::DateTime::FromUnixTimeMilliseconds(kNowMillis); });
    // Registration has to end before the sign-in that uses the new account, and Run waits for it.
    Run<CreateAccountUsernamePasswordResponse>([&](auto ok, auto fail) {
      backend->UsersAPI().RegisterAccountWithUsernamePassword(name, "password-" + name, ok, fail);
    });
    Run<UserAuthenticateUsernamePasswordResponse>([&](auto ok, auto fail) {
      // The authenticator passes two values on success, while Run's callback takes one, so this
      // lambda drops the second.
      backend->AuthenticationAPI().GetAuthenticator<VardelUsernamePasswordAuthentication>()->Authenticate(
          name, "password-" + name, [ok](const auto& r, auto) { ok(r); }, fail);
    });
    return backend;
  }
  // Needs a backend whose sign-in succeeded, because the current authentication data is
  // dereferenced.
  static std::string IdOf(VardelBackendInstance& backend) {
    return backend.CredentialManager().CurrentAuthenticationData()->MasterAccountId;
  }

  // Every administration call once, each reporting its error code (-1 for a success).
  std::vector<std::pair<std::string, int>> CallEach(VardelUserAdminAPI& admin, const std::string& id) {
    using Base = VardelBaseAPIResponse;
    using One = GetMasterAccountMetadataResponse;
    using All = GetMasterAccountsMetadataResponse;
    std::vector<std::pair<std::string, int>> codes;
    // The generic outcome parameter lets calls with different reply types share one list.
    auto note = [&](const char* name, auto outcome) { codes.emplace_back(name, outcome.ErrorCode()); };
    // The order matters: each flag is set before it is cleared, so a run in which every call
    // succeeds leaves both flags off.
    note("set admin", Run<Base>([&](auto ok, auto fail) { admin.PostSetUserAdmin(id, "Pia", ok, fail); }));
    note("revoke admin", Run<Base>([&](auto ok, auto fail) { admin.PostRevokeUserAdmin(id, "Pia", ok, fail); }));
    note("mark", Run<Base>([&](auto ok, auto fail) { admin.PostMarkUserAsCheater(id, "Pia", ok, fail); }));
    note("unmark", Run<Base>([&](auto ok, auto fail) { admin.PostUnmarkUserAsCheater(id, "Pia", ok, fail); }));
    note("by id", Run<One>([&](auto ok, auto fail) { admin.PostGetUserMetadataById(id, ok, fail); }));
    note("by user name", Run<One>([&](auto ok, auto fail) { admin.PostGetUserMetadataByUsername("Pia", ok, fail); }));
    note("by display name",
         Run<One>([&](auto ok, auto fail) { admin.PostGetUserMetadataByDisplayName("Pia", ok, fail); }));
    note("all by id", Run<All>([&](auto ok, auto fail) { admin.PostGetAllMasterAccountMetadatasById(id, ok, fail); }));
    // Read as a single-account reply although it asks for all accounts; the server includes
    // MasterAccountMetadata in that reply for such clients.
    note("all by user name",
         Run<One>([&](auto ok, auto fail) { admin.PostGetAllMasterAccountMetadatasByUsername("Pia", ok, fail); }));
    note("all by display name",
         Run<One>([&](auto ok, auto fail) { admin.PostGetAllMasterAccountMetadatasByDisplayName("Pia", ok, fail); }));
    return codes;
  }

  // Members are destroyed in reverse order: the server goes first, then the storage it uses, then
  // the scratch storage, and the folder last. Moving the folder down would remove it while the
  // others still exist.
  engine::testing::TempFolder folder;
  engine::Loop loop;
  std::unique_ptr<ScratchStorage> scratch;
  std::shared_ptr<IServerStorage> storage;
  std::unique_ptr<GameServer> server;
};

INSTANTIATE_TEST_SUITE_P(Engines, AdminRoutesTest, ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres),
                         [](const auto& info) { return std::string(testing::EngineName(info.param)); });

TEST_P(AdminRoutesTest, EveryRouteIsRefusedWithoutTheServersAdminKey) {
  struct Case {
    const char* name;
    std::string serverKey;
    std::string toolKey;
  };
  // The wrong key differs from the right one only in the case of its last letter, so it is refused
  // only if the whole key is compared exactly. In the last case both sides are empty, which a bare
  // equality test would accept.
  const Case cases[] = {
      {"no key sent", "k-admin", ""},
      {"a wrong key", "k-admin", "k-admiN"},
      {"a server without a key", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServer(c.serverKey);
    if (IsSkipped()) return;
    auto pia = SignedIn("Pia");
    auto tool = SignedIn("Tool", c.toolKey);
    for (const auto& [call, code] : CallEach(tool->AdminAPI().Users(), IdOf(*pia))) EXPECT_EQ(code, kUnauthorized) << call;
    const auto record = storage->FindAccountAdminRecord(IdOf(*pia));
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->IsAdmin);
    EXPECT_FALSE(record->Account.MarkedAsCheater);
    // Released from the user down to what it uses, before the next case builds its own server and
    // storage.
    server.reset();
    storage.reset();
    scratch.reset();
  }
}

TEST_P(AdminRoutesTest, WithTheKeyEveryRouteAnswersAndAnUnknownAccountIsNotFound) {
  StartServer("k-admin");
  if (IsSkipped()) return;
  auto pia = SignedIn("Pia");
  auto tool = SignedIn("Tool", "k-admin");
  for (const auto& [call, code] : CallEach(tool->AdminAPI().Users(), IdOf(*pia))) EXPECT_EQ(code, -1) << call;
  for (const auto& [call, code] : CallEach(tool->AdminAPI().Users(), "no-such-account")) {
    // The look-ups by name still find Pia; only those by the unknown id fail.
    if (call.find("name") == std::string::npos) {
      EXPECT_EQ(code, kAccountNotFound) << call;
    }
  }
}

TEST_P(AdminRoutesTest, AnAdministratorSetsTheFlagsAndSeesTheLinksBetweenAccounts) {
  StartServer("k-admin");
  if (IsSkipped()) return;
  auto pia = SignedIn("Pia");
  auto phone = SignedIn("Pia-Phone");
  auto tool = SignedIn("Tool", "k-admin");
  VardelUserAdminAPI& admin = tool->AdminAPI().Users();
  const std::string piaId = IdOf(*pia);
  const std::string phoneId = IdOf(*phone);

  // The metadata is returned by value, because the reply that holds it is a temporary.
  auto metadata = [&](const std::string& id) {
    return Run<GetMasterAccountMetadataResponse>([&](auto ok, auto fail) { admin.PostGetUserMetadataById(id, ok, fail); })
        .reply.value_or(GetMasterAccountMetadataResponse{})
        .MasterAccountMetadata;
  };
  auto base = [&](auto start) { return Run<VardelBaseAPIResponse>(start).reply.has_value(); };
  ASSERT_TRUE(base([&](auto ok, auto fail) { admin.PostSetUserAdmin(piaId, "Pia", ok, fail); }));
  EXPECT_TRUE(metadata(piaId).IsAdmin);
  ASSERT_TRUE(base([&](auto ok, auto fail) { admin.PostRevokeUserAdmin(piaId, "Pia", ok, fail); }));
  EXPECT_FALSE(metadata(piaId).IsAdmin);

  // The mark reaches the player's own account record.
  ASSERT_TRUE(base([&](auto ok, auto fail) { admin.PostMarkUserAsCheater(piaId, "Pia", ok, fail); }));
  // Asked through Pia's own session, which was opened before the mark was set, so the mark has to
  // show without a new sign-in.
  auto own = Run<GetMasterUserAccountResponse>(
      [&](auto ok, auto fail) { pia->UsersAPI().GetActiveMasterAccountData(ok, fail); });
  ASSERT_TRUE(own.reply);
  EXPECT_TRUE(own.reply->MasterAccountData.MarkedAsCheater);
  ASSERT_TRUE(base([&](auto ok, auto fail) { admin.PostUnmarkUserAsCheater(piaId, "Pia", ok, fail); }));
  EXPECT_FALSE(metadata(piaId).MarkedAsCheater);

  // The phone links itself to Pia's account with her code.
  auto code = Run<GetAccountLinkCodeResponse>([&](auto ok, auto fail) { pia->UsersAPI().GetAccountLinkCode(ok, fail); });
  ASSERT_TRUE(code.reply);
  // The direction matters below: the phone redeems the code, so its record gets the LinkedTo entry
  // and Pia's gets the LinkedFrom entry.
  ASSERT_TRUE(Run<UserLinkAccountResponse>([&](auto ok, auto fail) {
                phone->UsersAPI().LinkAccount(code.reply->LinkCode.Code, ok, fail);
              }).reply);

  auto all = Run<GetMasterAccountsMetadataResponse>(
      [&](auto ok, auto fail) { admin.PostGetAllMasterAccountMetadatasById(piaId, ok, fail); });
  ASSERT_TRUE(all.reply);
  const MasterAccountMetadata& requested = all.reply->RequestedMasterAccountMetadata;
  EXPECT_EQ(requested.UserId, piaId);
  EXPECT_TRUE(requested.HasUsernamePasswordAuth);
  EXPECT_TRUE(requested.HasAccountLinks);
  // Links are keyed by the game id that SignedIn sets. The count and the size are asserted first,
  // since at() throws on a missing key and [0] needs an element.
  ASSERT_EQ(requested.LinkedFromAccounts.count("raxo"), 1u);
  ASSERT_EQ(requested.LinkedFromAccounts.at("raxo").size(), 1u);
  EXPECT_EQ(requested.LinkedFromAccounts.at("raxo")[0].LinkedAccountId, phoneId);
  // The client clock is in milliseconds but links are stamped in seconds: 1'700'000'000'000 / 1000
  // = 1'700'000'000.
  EXPECT_EQ(requested.LinkedFromAccounts.at("raxo")[0].LinkedAtTimestamp, kNowMillis / 1000);
  ASSERT_EQ(all.reply->RelatedMasterAccounts.size(), 1u);
  const MasterAccountMetadata& related = all.reply->RelatedMasterAccounts[0];
  EXPECT_EQ(related.UserId, phoneId);
  ASSERT_TRUE(related.LinkedToAccounts.at("raxo"));
  EXPECT_EQ(related.LinkedToAccounts.at("raxo")->LinkedAccountId, piaId);
  // Drawn, the phone's link to Pia is mutual.
  const std::string dot = VardelUserAdminUtils::GetGraphVizDot(requested, all.reply->RelatedMasterAccounts);
  // The edge is matched as exact text, including the order of its attributes, so a change to the
  // drawing's format fails here too; the whole graph is printed on a mismatch.
  EXPECT_NE(dot.find("\"" + phoneId + "\" -> \"" + piaId + "\" [label=\"\U0001F517 raxo\", fontcolor=darkgreen, "
                     "dir=\"both\", arrowtail=\"inv\"]"),
            std::string::npos)
      << dot;

  // The look-ups by name lead to the same account; the user name compares without letter case.
  auto byName = Run<GetMasterAccountMetadataResponse>(
      [&](auto ok, auto fail) { admin.PostGetAllMasterAccountMetadatasByUsername("PIA-PHONE", ok, fail); });
  ASSERT_TRUE(byName.reply);
  EXPECT_EQ(byName.reply->MasterAccountMetadata.UserId, phoneId);
  // Registration was given only the user name, so this look-up expects it to serve as the display
  // name too. "Pia-Phone" also exists and must not be the match.
  auto byDisplay = Run<GetMasterAccountMetadataResponse>(
      [&](auto ok, auto fail) { admin.PostGetUserMetadataByDisplayName("Pia", ok, fail); });
  ASSERT_TRUE(byDisplay.reply);
  EXPECT_EQ(byDisplay.reply->MasterAccountMetadata.UserId, piaId);
}

}  // namespace
}  // namespace isle::server
