/*
 * Checks both halves of the sign-in bridge: the refusal given on this platform and the reading of
 * JSON answers. The refusal is tested through the manager, with callbacks that record what they
 * receive. The parsers are called directly with literal answers that mix good fields with broken
 * ones, to show that a bad field falls back alone.
 */
#include "src/backend/vardel/siwa_manager.h"

#include <gtest/gtest.h>

namespace isle {
namespace {

TEST(SIWAManagerTest, ThisPlatformRefusesAtOnce) {
  SIWAManager manager;
  EXPECT_FALSE(manager.IsCurrentPlatformSupported());
  // The callbacks write to these locals, and the checks can follow at once because the refusal
  // arrives before each request returns.
  std::vector<NativeErrorData> errors;
  bool succeeded = false;
  manager.GetNativeCredentialState("user", [&](const auto&) { succeeded = true; },
                                   [&](const NativeErrorData& e) { errors.push_back(e); });
  manager.PerformNewAuthentication(AuthRequestParameters(1, "s", "n"), [&](const auto&) { succeeded = true; },
                                   [&](const NativeErrorData& e) { errors.push_back(e); });
  manager.PerformNewAuthentication(AuthRequestParameters(0, "", ""), nullptr, nullptr);  // nothing to tell
  EXPECT_FALSE(succeeded);
  // Two errors from three requests: the one with empty callbacks adds none.
  ASSERT_EQ(errors.size(), 2u);
  for (const NativeErrorData& error : errors) {
    EXPECT_EQ(error.ErrorCode, EProblemCode::Unknown);
    EXPECT_EQ(error.ErrorMessage, "Sign In With Apple is not supported on the current platform.");
  }
  // The same blank text is emptied by the getter, while a filled state comes back whole.
  EXPECT_EQ(AuthRequestParameters(0, "state", " \t").Nonce(), "");
  EXPECT_EQ(AuthRequestParameters(0, "state", " \t").State(), "state");
}

TEST(SIWAManagerTest, PlatformAnswersAreReadByTheirKeys) {
  // Two fields are broken on purpose: the authorization code is not base64 and becomes empty, and
  // the number 3 among the scopes is skipped, leaving "email".
  const auto response = ParseAuthenticationResponse(
      R"({"identityToken":"YWI=","authorizationCode":"not base64!","state":"st","user":"u.1",)"
      R"("authorizedScopes":["email",3],"fullName":{"givenName":"Ann","phoneticRepresentation":{"familyName":"Lee"}},)"
      R"("email":"a@b.c","realUserStatus":2})");
  ASSERT_TRUE(response);
  EXPECT_EQ(response->IdentityToken, (std::vector<std::uint8_t>{'a', 'b'}));
  EXPECT_TRUE(response->AuthorizationCode.empty());
  EXPECT_EQ(response->UserId, "u.1");
  EXPECT_EQ(response->AuthorizedScopes, std::vector<std::string>{"email"});
  EXPECT_EQ(response->FullName.GivenName, "Ann");
  EXPECT_EQ(response->FullName.PhoneticRepresentation.FamilyName, "Lee");
  EXPECT_EQ(response->RealUserStatus, EUserDetectionStatus::LikelyReal);
  EXPECT_EQ(ParseNativeErrorData(R"({"code":1001,"localizedDescription":"no"})")->ErrorCode, EProblemCode::Canceled);
  EXPECT_EQ(ParseCredentialStateResponse(R"({"stateId":3})")->State, ECredentialState::Transferred);
  // 99 lies outside 0 to 3 and so falls back to Revoked.
  EXPECT_EQ(ParseCredentialStateResponse(R"({"stateId":99})")->State, ECredentialState::Revoked);
  // Readable JSON, but an array, so there is no response at all.
  EXPECT_FALSE(ParseAuthenticationResponse("[1]"));
}

}  // namespace
}  // namespace isle
