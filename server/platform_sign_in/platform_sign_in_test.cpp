/*
 * Checks platform sign-in at two levels: PlatformIdentityVerifier called directly with good and
 * spoiled tokens, and the whole path from the game's own authenticators to a GameServer running in
 * this process. Proofs come from the local SDK classes, whose keys are files in a temp folder, so
 * a second key file plays a second device. The fixture's helpers each send one request, step the
 * loop until a callback has filled an Outcome, and return it. Verifier, server and client are all
 * given the same fixed instant, so the age of a proof depends on its own times and not on when the
 * test runs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/loop.h"
#include "engine/core/testing/temp_folder.h"
#include "sdk/social/platform_sign_in_sdk.h"
#include "server/game_server.h"
#include "server/platform_sign_in/platform_identity_verifier.h"
#include "server/storage/sqlite_storage.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/vardel/vardel_authentication_api.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::server {
namespace {

using namespace std::chrono_literals;
constexpr std::int64_t kNowMillis = 1'700'000'000'000;
// Identity tokens count in seconds, Game Center proofs and the server's clock in milliseconds. The
// division leaves no remainder, so both name the same instant.
constexpr std::int64_t kNowSeconds = kNowMillis / 1000;
constexpr const char* kBundle = "com.isletown.game";
// The fixture gives this same key to the server and to the client.
constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";

// A token signed by `signer` with the claims given, for the cases the desktop's library never makes.
std::string HandMadeToken(const sdk::LocalIdentityKey& signer, nlohmann::json claims, const std::string& alg = "EdDSA") {
  // The algorithm is written into the header but does not change how the token is signed. The
  // "none" case therefore carries a real signature, and its header is what sets it apart.
  const std::string header = sdk::Base64UrlEncode(nlohmann::json{{"alg", alg}}.dump());
  // The signature covers the encoded text "header.payload", not the JSON behind it, so changing
  // one encoded character is enough to spoil it.
  const std::string signedPart = header + "." + sdk::Base64UrlEncode(claims.dump());
  return signedPart + "." + sdk::Base64UrlEncode(signer.Sign(signedPart));
}

// The same provider, audience, issue time and 600-second life as the library's good token in the
// test below, so that a refused case differs by the one thing it changes.
nlohmann::json Claims(const sdk::LocalIdentityKey& key) {
  // The key is raw bytes and may hold a zero, so the string is built with an explicit size.
  const std::string publicKey(reinterpret_cast<const char*>(key.PublicKey().data()), key.PublicKey().size());
  return {{"provider", "google_play"}, {"sub", key.PlayerId()},       {"aud", kBundle},
          {"iat", kNowSeconds},        {"exp", kNowSeconds + 600}, {"key", sdk::Base64UrlEncode(publicKey)}};
}

TEST(PlatformIdentityVerifier, RefusesTokensThatAreUnsignedForgedExpiredOrMeantForAnother) {
  engine::testing::TempFolder folder;
  const sdk::LocalIdentityKey key = *sdk::LocalIdentityKey::LoadOrCreate(folder.path() / "a.key");
  const sdk::LocalIdentityKey other = *sdk::LocalIdentityKey::LoadOrCreate(folder.path() / "b.key");
  const PlatformIdentityVerifier verifier(kBundle);

  const std::string good = sdk::MakeIdentityToken(key, {"google_play", kBundle, kNowSeconds, 600});
  // Keeps the last dot: "aa.bb.cc" has it at index 5, and the first 6 characters are "aa.bb.". The
  // token still has three parts, the signature being empty.
  const std::string unsignedToken = good.substr(0, good.rfind('.') + 1);
  std::string tampered = good;
  // Flips the low bit of the third payload character: in "aa.bbbb.cc" the first dot is at 2, so
  // index 5 changes. Header and signature stay as they were.
  tampered[good.find('.') + 3] ^= 1;
  nlohmann::json foreignSubject = Claims(key);
  // This token is signed by the very key it carries, so the signature holds. It can be refused
  // only by comparing the subject with the id that belongs to that key.
  foreignSubject["sub"] = other.PlayerId();
  nlohmann::json wrongKey = Claims(key);

  struct Case {
    const char* name;
    std::string token;
    bool accepted;
  };
  // The first row is the control: without it a verifier that refused everything would pass. The
  // expired token was issued 601 seconds ago for 600, so it ended one second before now. In
  // "signed by another key" the claims name one key while the signature comes from the other.
  const Case cases[] = {
      {"made by the library", good, true},
      {"no signature", unsignedToken, false},
      {"alg none", HandMadeToken(key, Claims(key), "none"), false},
      {"payload changed after signing", tampered, false},
      {"signed by another key", HandMadeToken(other, Claims(key)), false},
      {"another player's id", HandMadeToken(key, foreignSubject), false},
      {"expired", sdk::MakeIdentityToken(key, {"google_play", kBundle, kNowSeconds - 601, 600}), false},
      {"issued in the future", sdk::MakeIdentityToken(key, {"google_play", kBundle, kNowSeconds + 3600, 600}), false},
      {"another audience", sdk::MakeIdentityToken(key, {"google_play", "com.other.game", kNowSeconds, 600}), false},
      {"another platform", sdk::MakeIdentityToken(key, {"game_center", kBundle, kNowSeconds, 600}), false},
      {"not a token", "MOCK_CODE", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IdentityCheck check = verifier.VerifyIdentityToken(c.token, "google_play", kNowSeconds);
    // The verifier's reason is printed on a mismatch, beside the case's name from the trace.
    EXPECT_EQ(check.identity.has_value(), c.accepted) << check.reason;
    if (check.identity) {
      EXPECT_EQ(check.identity->Subject, key.PlayerId());
    }
  }
}

// The "keys" folder does not exist yet, so the first call has to make it as well as the key. The
// second call must read that file back: a fresh key would give the player a new id, and with it
// another account.
TEST(PlatformIdentityVerifier, TheDeviceKeyIsKeptPrivateAndReused) {
  engine::testing::TempFolder folder;
  const auto file = folder.path() / "keys" / "platform_identity.key";
  const std::optional<sdk::LocalIdentityKey> first = sdk::LocalIdentityKey::LoadOrCreate(file);
  const std::optional<sdk::LocalIdentityKey> again = sdk::LocalIdentityKey::LoadOrCreate(file);
  ASSERT_TRUE(first && again);
  EXPECT_EQ(first->PlayerId(), again->PlayerId());
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits of st_mode and leaves the permissions, which must be read
  // and write for the owner and nothing for anyone else.
  EXPECT_EQ(info.st_mode & 0777, 0600);
  const std::string publicKey(reinterpret_cast<const char*>(first->PublicKey().data()), first->PublicKey().size());
  // Server and client library each work out the player id from the public key. If the two ever
  // differed, the subject of an honest token would no longer match its key.
  EXPECT_EQ(PlatformIdentityVerifier::PlayerIdOf(publicKey), first->PlayerId());
}

class PlatformSignInRoutesTest : public ::testing::Test {
 protected:
  // The server is started before its address is read for the client. The test keeps its own share
  // of the storage, so it can look into and change the tables behind the routes.
  PlatformSignInRoutesTest() {
    ServerSettings settings;
    settings.DataFolder = folder.path();
    settings.GameAPIKey = kApiKey;
    settings.AdminKey = "admin";
    settings.PasswordCost = PasswordHashCost::Minimal();
    storage = std::make_shared<SqliteStorage>(folder.path() / "isletown.sqlite3");
    server = std::make_unique<GameServer>(settings, storage, [] { return kNowMillis; });
    server->Start();
    VardelBackendSettings client;
    client.BaseUrl = server->BaseUrl();
    client.GameId = "raxo";
    client.GameVersion = "1.4.0";
    client.GameAPIKey = kApiKey;
    client.AppleBundleId = kBundle;
    backend = std::make_unique<VardelBackendInstance>(client, std::make_shared<RoutineRunner>("PlayerRunner"), [] {
      return engine::DateTime::FromUnixTimeMilliseconds(kNowMillis);
    });
  }

  // What one request came to: a success fills the ids and leaves errorCode at -1, a refusal sets
  // errorCode and leaves accountId empty.
  struct Outcome {
    std::optional<std::string> accountId;
    std::string platformId;
    std::string refreshToken;  // Sign in with Apple's
    std::int32_t errorCode = -1;
    bool done = false;
  };

  // Steps the loop while the server answers, with a millisecond of real sleep between steps and a
  // limit of ten real seconds. done is a plain bool, so the callbacks have to run on this thread,
  // from within the loop's step.
  void Wait(const Outcome& outcome) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!outcome.done && std::chrono::steady_clock::now() < deadline) {
      loop.Step(0.02);
      std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(outcome.done);
  }

  // One sign-in through the game's own authenticator; read takes what the reply names.
  template <class Authenticator, class Reply, class... Arguments>
  Outcome SignIn(void (*read)(const Reply&, Outcome&), Arguments... arguments) {
    // The callbacks write into this local by reference, which is why the wait comes before the
    // return.
    Outcome outcome;
    backend->AuthenticationAPI().GetAuthenticator<Authenticator>()->Authenticate(
        arguments...,
        [&](const Reply& reply, VardelAuthenticationType) {
          outcome.accountId = reply.MasterAccountUserId;
          read(reply, outcome);
          outcome.done = true;
        },
        [&](const VardelErrorResponse& error) {
          outcome.errorCode = error.ErrorCode;
          outcome.done = true;
        });
    Wait(outcome);
    return outcome;
  }

  Outcome GooglePlay(const std::string& code, bool registerIfNotExist) {
    // The plus turns the lambda into a plain function pointer. Reply is deduced from that
    // pointer's type, which the compiler cannot do from a lambda object.
    return SignIn<VardelGooglePlayAuthentication>(
        +[](const UserAuthenticateGooglePlayResponse& reply, Outcome& outcome) { outcome.platformId = reply.GooglePlayUserId; },
        code, registerIfNotExist);
  }

  Outcome GameCenter(const sdk::IdentityVerificationSignature& proof) {
    return SignIn<VardelGameCenterAuthentication>(
        +[](const UserAuthenticateGameCenterResponse& reply, Outcome& outcome) { outcome.platformId = reply.GameCenterUserId; },
        std::string(), std::string(), proof.PublicKeyUrl, proof.Signature, proof.Salt,
        static_cast<std::int64_t>(proof.Timestamp), true);
  }

  // Both Apple calls answer with the same reply type and share this reader. Being static, it can
  // be passed as a plain function pointer.
  static void ReadApple(const UserAuthenticateSIWAResponse& reply, Outcome& outcome) {
    outcome.platformId = reply.AppleUserId;
    outcome.refreshToken = reply.AppleRefreshToken;
  }
  Outcome SignInWithApple(const std::string& token, const std::string& userId, bool registerIfNotExist = true) {
    return SignIn<VardelSIWAIdentityTokenAuthentication>(&ReadApple, token, std::string("AUTHORIZATION"), userId,
                                                          registerIfNotExist);
  }
  Outcome ReauthenticateWithApple(const std::string& refreshToken, const std::string& userId) {
    return SignIn<VardelSIWARefreshTokenAuthentication>(&ReadApple, refreshToken, userId);
  }

  // Members are destroyed from the last to the first: the client goes before the server it talks
  // to, and the folder goes last, once the database in it is closed.
  engine::testing::TempFolder folder;
  engine::Loop loop;
  std::shared_ptr<SqliteStorage> storage;
  std::unique_ptr<GameServer> server;
  std::unique_ptr<VardelBackendInstance> backend;
};

TEST_F(PlatformSignInRoutesTest, ADeviceSignsInWithItsServerCodeAndKeepsItsAccount) {
  sdk::LocalGooglePlayGamesPlugin plugin(folder.path() / "device.key", [] { return kNowSeconds; });
  plugin.Configure(kBundle, true, false);
  plugin.SignIn(nullptr);
  std::string code;
  // The code is used below without stepping the loop, so the plugin has to call back before this
  // call returns.
  plugin.RequestServerSideAccess(true, [&](std::string made) { code = std::move(made); });

  // The order matters: the first call must find no account and make none, the second registers,
  // and the third finds that account without asking for one. The same code serves all three.
  const Outcome unknown = GooglePlay(code, false);
  EXPECT_EQ(unknown.errorCode, static_cast<std::int32_t>(VardelAPIResponseCode::AccountNotFound));

  const Outcome first = GooglePlay(code, true);
  ASSERT_TRUE(first.accountId) << first.errorCode;
  EXPECT_EQ(first.platformId, plugin.UserId());
  const Outcome second = GooglePlay(code, false);
  EXPECT_EQ(second.accountId, first.accountId);

  sdk::LocalGooglePlayGamesPlugin stranger(folder.path() / "other.key", [] { return kNowSeconds; });
  // A genuine token for another audience. Registration is asked for below, so the refusal cannot
  // be mistaken for a missing account.
  stranger.Configure("com.other.game", true, false);
  stranger.SignIn(nullptr);
  std::string foreign;
  stranger.RequestServerSideAccess(true, [&](std::string made) { foreign = std::move(made); });
  EXPECT_EQ(GooglePlay(foreign, true).errorCode, static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential));
  EXPECT_EQ(GooglePlay("MOCK_CODE", true).errorCode, static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential));
}

TEST_F(PlatformSignInRoutesTest, GameCenterProofsAreCheckedAndOtherKeyAddressesRefused) {
  // Moves the bridge's clock alone; the server's stays at kNowMillis.
  std::atomic<std::int64_t> bridgeNow = kNowMillis;
  sdk::LocalGameCenterBridge bridge(folder.path() / "device.key", [&] { return bridgeNow.load(); });
  bridge.AuthenticatePlayer(nullptr);
  const auto proof = [&](const std::string& bundleId) {
    std::optional<sdk::IdentityVerificationSignature> made;
    bridge.GetIdentityVerificationSignature(bundleId, [&](auto signature, const std::string&) { made = signature; });
    return *made;
  };

  const Outcome signedIn = GameCenter(proof(kBundle));
  ASSERT_TRUE(signedIn.accountId) << signedIn.errorCode;
  EXPECT_EQ(signedIn.platformId, bridge.PlayerId());
  EXPECT_EQ(GameCenter(proof(kBundle)).accountId, signedIn.accountId);

  sdk::IdentityVerificationSignature fetched = proof(kBundle);
  fetched.PublicKeyUrl = "https://127.0.0.1:1/key.cer";
  sdk::IdentityVerificationSignature otherSalt = proof(kBundle);
  // The salt comes from a second proof by the same player at the same instant, so the signature no
  // longer matches what is sent.
  otherSalt.Salt = proof(kBundle).Salt;
  // Eleven minutes, or 660,000 ms, before the server's time. The proof itself is intact and is
  // refused for its age; the clock is set back right after it is made.
  bridgeNow = kNowMillis - 11 * 60 * 1000;
  const sdk::IdentityVerificationSignature stale = proof(kBundle);
  bridgeNow = kNowMillis;
  for (const auto& refused : {fetched, otherSalt, stale}) {
    EXPECT_EQ(GameCenter(refused).errorCode, static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential));
  }
  // A proof made for another game holds as a signature, but not as this game's.
  const sdk::IdentityVerificationSignature forOtherGame = proof("com.other.game");
  // The fixture's client is configured with kBundle, so the verifier is called directly with the
  // bundle id the proof was really signed for. The reason is compared too, to show that the game
  // was refused and not the signature.
  const IdentityCheck other = PlatformIdentityVerifier(kBundle).VerifyGameCenterProof(
      "", "com.other.game", forOtherGame.PublicKeyUrl, forOtherGame.Signature, forOtherGame.Salt,
      static_cast<std::int64_t>(forOtherGame.Timestamp), kNowMillis);
  EXPECT_FALSE(other.identity);
  EXPECT_EQ(other.reason, "The identity proof is meant for another game.");
}

// Sign in with Apple: the identity token is checked like the other platforms' and must name the
// user id sent beside it; the refresh token of the answer signs that player in again, and only that one.
TEST_F(PlatformSignInRoutesTest, SignInWithAppleChecksItsTokenAndItsRefreshToken) {
  const auto key = sdk::LocalIdentityKey::LoadOrCreate(folder.path() / "device.key");
  const auto otherKey = sdk::LocalIdentityKey::LoadOrCreate(folder.path() / "other.key");
  ASSERT_TRUE(key && otherKey);
  const auto token = [&](const sdk::LocalIdentityKey& signer, const char* provider, const char* audience) {
    return sdk::MakeIdentityToken(signer, {.Provider = provider, .Audience = audience, .IssuedAtSeconds = kNowSeconds});
  };
  const std::string player = key->PlayerId();
  const std::string appleToken = token(*key, "sign_in_with_apple", kBundle);

  // Has to come before the first registering call, while the player has no account.
  EXPECT_EQ(SignInWithApple(appleToken, player, false).errorCode,
            static_cast<std::int32_t>(VardelAPIResponseCode::AccountNotFound));
  const Outcome first = SignInWithApple(appleToken, player);
  ASSERT_TRUE(first.accountId) << first.errorCode;
  EXPECT_EQ(first.platformId, player);
  ASSERT_EQ(first.refreshToken.size(), 64U);
  // A second sign-in leaves the first refresh token valid: it is used again further down.
  EXPECT_EQ(SignInWithApple(appleToken, player).accountId, first.accountId);

  // Each row is sent with registration asked for, so a token that passed by mistake would sign in
  // and not answer AccountNotFound.
  const struct {
    const char* name;
    std::string token;
    std::string userId;
  } refused[] = {
      {"another player's id beside the token", appleToken, otherKey->PlayerId()},
      {"another platform's token", token(*key, "google_play", kBundle), player},
      {"another game's token", token(*key, "sign_in_with_apple", "com.other.game"), player},
      {"not a token", "MOCK_TOKEN", player},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(SignInWithApple(c.token, c.userId).errorCode,
              static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential))
        << c.name;
  }

  const Outcome again = ReauthenticateWithApple(first.refreshToken, player);
  EXPECT_EQ(again.accountId, first.accountId) << again.errorCode;
  // Signing in again hands back the same refresh token, not a new one.
  EXPECT_EQ(again.refreshToken, first.refreshToken);
  // A real token with the wrong player, then the right player with an unknown token. The unknown
  // one has the 64 characters of a real one, so its length does not give it away.
  for (const auto& [refresh, userId] : {std::pair{first.refreshToken, otherKey->PlayerId()},
                                        std::pair{std::string(64, '0'), player}}) {
    EXPECT_EQ(ReauthenticateWithApple(refresh, userId).errorCode,
              static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential));
  }
  // The token is kept by its hash only, and goes with the account.
  EXPECT_FALSE(storage->FindPlatformRefreshToken(first.refreshToken, kNowSeconds));
  // Comes last, as the calls above need the account.
  ASSERT_TRUE(storage->DeleteAccount(*first.accountId));
  EXPECT_EQ(ReauthenticateWithApple(first.refreshToken, player).errorCode,
            static_cast<std::int32_t>(VardelAPIResponseCode::InvalidCredential));
}

}  // namespace
}  // namespace isle::server
