/*
 * Checks both sign-in services and the dummy against fakes that hold the sign-in callback until a
 * test calls Answer. That gap lets a test queue several callers, sign out or destroy the service
 * while the sign-in is pending. The tests then compare the collected answers, their order and the
 * number of sign-ins started. Apart from the sign-in the fakes answer inside the call, so the
 * results can be checked as soon as Answer returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/social/platform_sign_in_sdk.h"
#include "src/backend/game_center/game_center_service.h"
#include "src/backend/google_play_games/google_play_games_service.h"

namespace isle {
namespace {

// A plugin whose sign-in answers only when the test says so.
class PendingPlugin : public sdk::IGooglePlayGamesPlugin {
 public:
  void Configure(std::string, bool, bool) override { ++configured; }
  void SignIn(std::function<void(bool, std::string)> onDone) override {
    ++signIns;
    pending = std::move(onDone);
  }
  void SignOut() override { signedIn = false; }
  bool IsAuthenticated() override { return signedIn; }
  std::string UserId() override { return "player-7"; }
  std::string UserDisplayName() override { return "Seven"; }
  // Ignores the sign-in state and answers before returning. An empty code stands for a failed
  // request.
  void RequestServerSideAccess(bool, std::function<void(std::string)> onDone) override { onDone(code); }

  // A sign-in must be pending, because calling an empty std::function throws. The state is set
  // first, since the service asks IsAuthenticated again while it handles the answer. The callback
  // is moved to a local before it runs, so a sign-in started from inside it can store a new
  // pending callback without destroying the one being executed.
  void Answer(bool success, const std::string& message = {}) {
    signedIn = success;
    auto done = std::move(pending);
    pending = nullptr;
    done(success, message);
  }

  std::function<void(bool, std::string)> pending;
  bool signedIn = false;
  int signIns = 0;
  int configured = 0;
  std::string code = "CODE";
};

// The Game Center counterpart of PendingPlugin: sign-in waits for Answer, while the identity proof
// is a fixed value given at once, whatever the sign-in state.
class PendingBridge : public sdk::IGameCenterBridge {
 public:
  void AuthenticatePlayer(std::function<void(bool, std::string)> onDone) override {
    ++signIns;
    pending = std::move(onDone);
  }
  bool IsAuthenticated() override { return signedIn; }
  void GetIdentityVerificationSignature(
      std::string, std::function<void(std::optional<sdk::IdentityVerificationSignature>, std::string)> onDone) override {
    onDone(sdk::IdentityVerificationSignature{"local-key:K", "SIG", "SALT", 42}, {});
  }
  std::string DisplayName() override { return {}; }
  std::string PlayerId() override { return {}; }
  void Answer(bool success, const std::string& message = {}) {
    signedIn = success;
    auto done = std::move(pending);
    pending = nullptr;
    done(success, message);
  }
  std::function<void(bool, std::string)> pending;
  bool signedIn = false;
  int signIns = 0;
};

// One way for a pending sign-in to end. finish brings it about after the callers have queued, and
// code is what the plugin hands out afterwards.
struct GoogleCase {
  const char* name;
  std::function<void(PendingPlugin&, GooglePlayGamesPlaystoreImplementation&)> finish;
  std::string code;
  std::vector<std::string> expected;  // what each of the three callers gets, in order
};

// The first GetServerAuthCode starts the sign-in and the other two only queue. With "signed in",
// Answer(true) runs three waiting actions, and each requests its own code, giving "code CODE"
// three times. With "empty code" the sign-in also succeeds, but each request then ends in the
// error. The sign-out case never calls Answer: SignOut alone fails the callers.
TEST(GooglePlayGamesQueuedSignIn, OneSignInAnswersEveryWaitingCaller) {
  const std::vector<GoogleCase> cases = {
      {"signed in", [](PendingPlugin& p, auto&) { p.Answer(true); }, "CODE", {"code CODE", "code CODE", "code CODE"}},
      {"refused", [](PendingPlugin& p, auto&) { p.Answer(false, "no network"); }, "CODE",
       {"error no network", "error no network", "error no network"}},
      {"signed out while pending", [](PendingPlugin&, auto& gpgs) { gpgs.SignOut(); }, "CODE",
       {"error Manually signed out of Google Play.", "error Manually signed out of Google Play.",
        "error Manually signed out of Google Play."}},
      {"empty code", [](PendingPlugin& p, auto&) { p.Answer(true); }, "",
       {"error Received empty server auth code.", "error Received empty server auth code.",
        "error Received empty server auth code."}},
  };
  for (const GoogleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto plugin = std::make_shared<PendingPlugin>();
    plugin->code = c.code;
    GooglePlayGamesPlaystoreImplementation gpgs(plugin, "com.isletown.game");
    std::vector<std::string> answers;
    for (int i = 0; i < 3; ++i) {
      gpgs.GetServerAuthCode([&](const std::string& code) { answers.push_back("code " + code); },
                             [&](const std::string& error) { answers.push_back("error " + error); });
    }
    // Checked before finish, so the answers compared below can only come from the way the case
    // ends.
    EXPECT_EQ(plugin->signIns, 1);
    EXPECT_TRUE(answers.empty());
    c.finish(*plugin, gpgs);
    EXPECT_EQ(answers, c.expected);
  }
}

// Once "first" is taken off, the queue holds the empty pair and "second". Its callback adds "late"
// and, as the plugin already reports signed in, drains the queue from inside the running round:
// the empty pair is skipped, then come "second" and "late". The outer loop finds nothing left, and
// no second sign-in starts.
TEST(GooglePlayGamesQueuedSignIn, CallersQueuedDuringTheAnswersAreAnsweredInTheSameRound) {
  auto plugin = std::make_shared<PendingPlugin>();
  GooglePlayGamesPlaystoreImplementation gpgs(plugin, "aud");
  std::vector<std::string> answers;
  gpgs.Authenticate(
      [&] {
        answers.push_back("first");
        gpgs.Authenticate([&] { answers.push_back("late"); }, nullptr);
      },
      nullptr);
  gpgs.Authenticate(nullptr, nullptr);  // a pair without callbacks is skipped
  gpgs.Authenticate([&] { answers.push_back("second"); }, nullptr);
  plugin->Answer(true);
  // The late caller waits behind those already queued, but in the same round.
  EXPECT_EQ(answers, (std::vector<std::string>{"first", "second", "late"}));
  EXPECT_EQ(plugin->signIns, 1);
}

// The plugin outlives the service and still holds its callback, which the service's lifetime turns
// into a no-op. Both callbacks count, so zero means that the waiting caller got neither a success
// nor an error.
TEST(GooglePlayGamesQueuedSignIn, AnAnswerAfterTheServiceIsGoneIsDropped) {
  auto plugin = std::make_shared<PendingPlugin>();
  int answers = 0;
  {
    GooglePlayGamesPlaystoreImplementation gpgs(plugin, "aud");
    gpgs.Authenticate([&] { ++answers; }, [&](const std::string&) { ++answers; });
  }
  plugin->Answer(true);
  EXPECT_EQ(answers, 0);
}

// The dummy calls back before each method returns, so the answers stand in the order of the calls.
TEST(GooglePlayGamesDummy, AnswersAtOnceWithFixedValues) {
  GooglePlayGamesDummyImplementation dummy;
  std::vector<std::string> answers;
  const auto take = [&](const std::string& text) { answers.push_back(text); };
  const auto fail = [&](const std::string&) { answers.push_back("error"); };
  dummy.GetServerAuthCode(take, fail);
  dummy.GetDisplayName(take, fail);
  dummy.GetUserId(take, fail);
  dummy.Authenticate([&] { answers.push_back("signed in"); }, fail);
  EXPECT_EQ(answers, (std::vector<std::string>{"MOCK_CODE", "MOCK_DISPLAY_NAME", "MOCK_USER_ID", "signed in"}));
  EXPECT_TRUE(dummy.Authenticated());
  EXPECT_EQ(dummy.UserId(), "MOCK_USER_ID");
}

// Two callers share the cancelled sign-in and both get its error. The third is refused without
// reaching the bridge, so signIns stays at 1. Setting signedIn by hand then lifts the refusal
// without any Authenticate call.
TEST(GameCenterQueuedSignIn, ACancelledSignInRefusesTheRestOfTheRunUntilThePlatformSignsIn) {
  auto bridge = std::make_shared<PendingBridge>();
  GameCenterService gameCenter(bridge, "com.isletown.game");
  std::vector<std::string> errors;
  const auto fail = [&](const std::string& error) { errors.push_back(error); };
  gameCenter.Authenticate(nullptr, fail);
  gameCenter.Authenticate(nullptr, fail);
  // The prefix shows that the cancel text is recognised inside a longer message.
  bridge->Answer(false, std::string("Error: ") + GameCenterService::CancelledByUserMessage);
  // An ASSERT, because errors.back() below needs a list that isn't empty.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(gameCenter.GameCenterDisabledThisSession());

  gameCenter.Authenticate(nullptr, fail);
  EXPECT_EQ(errors.back(), GameCenterService::DisabledMessage);
  EXPECT_EQ(bridge->signIns, 1);

  bridge->signedIn = true;  // signed in from the platform's own settings
  EXPECT_FALSE(gameCenter.GameCenterDisabledThisSession());
  std::string proof;
  gameCenter.GetSignatureVerification(
      [&](const std::string& url, const std::string& signature, const std::string& salt, std::uint64_t timestamp) {
        proof = url + " " + signature + " " + salt + " " + std::to_string(timestamp);
      },
      fail);
  EXPECT_EQ(proof, "local-key:K SIG SALT 42");
}

// The unsupported bridge's message doesn't contain the cancel text, so the failure leaves the flag
// unset. The second request therefore tries the bridge again and gets the same message, not
// DisabledMessage.
TEST(GameCenterQueuedSignIn, WithoutGameCenterEverySignInFailsWithoutDisablingIt) {
  GameCenterService gameCenter(std::make_shared<sdk::UnsupportedGameCenterBridge>(), "com.isletown.game");
  std::vector<std::string> errors;
  gameCenter.Authenticate(nullptr, [&](const std::string& error) { errors.push_back(error); });
  gameCenter.GetSignatureVerification(nullptr, [&](const std::string& error) { errors.push_back(error); });
  const std::string notSupported(sdk::UnsupportedGameCenterBridge::NotSupportedMessage);
  EXPECT_EQ(errors, (std::vector<std::string>{notSupported, notSupported}));
  EXPECT_FALSE(gameCenter.GameCenterDisabledThisSession());
  EXPECT_FALSE(gameCenter.GetIsAuthenticated());
}

}  // namespace
}  // namespace isle
