/*
 * Signs players in by several methods and records the result as the current session. Each
 * authenticator packs its own credentials into text fields and sends them; an accepted reply fires
 * its success event, which VardelAuthenticationAPI listens to. That handler works out the reply's
 * concrete type, builds the matching account data and stores it with the session token in the
 * credential manager. State changes of the separate authenticators are passed on as one event of
 * the API object. The event handlers capture the API object, so they have to be removed before it
 * goes away.
 */
#include "src/backend/vardel/vardel_authentication_api.h"

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/backend/vardel/vardel_api_response_code.h"

namespace isle {

// Fires only on a real change, so setting the same value twice notifies nobody. The flag is stored
// before the event, so a listener that asks IsAuthenticating sees the new value.
void VardelAuthenticatorBase::SetIsAuthenticating(bool value) {
  if (_isAuthenticating == value) return;
  _isAuthenticating = value;
  FireAuthenticatingStateChangedEvent();
}

void VardelAuthenticatorBase::WarnAlreadyAuthenticating() const {
  engine::Log::Warning("[VardelAuthenticatorBase]: Already authenticating!");
}

// The reply is kept as a reference to the base type all the way to the success event. Copying it
// into a base object would strip the derived part that OnAuthenticatorAuthenticate needs to
// recognise the sign-in method.
void VardelAuthenticatorBase::OnAuthResponseInternal(const UserAuthenticateResponse& reply) {
  if (reply.ResponseCode == ToInt(VardelAPIResponseCode::OK)) {
    engine::Log::Info("[VardelAuthenticatorBase]: " + reply.ResponseMessage);
    FireAuthenticationSuccessEvent(reply);
  } else {
    // Prints the code both ways: code 5 appears as (5-InvalidCredential). A refused sign-in is
    // only logged here and fires no success event.
    engine::Log::WarningFormat("[{0}]: Could not authenticate: ({1}-{2}) {3}", "VardelAuthenticatorBase",
                               reply.ResponseCode, VardelAPIResponseCodeName(reply.ResponseCode),
                               reply.ResponseMessage);
  }
  // Runs after either branch, so a refusal does not leave the authenticator busy. On success it
  // comes after the event, so listeners there run while the flag has not yet been cleared by this
  // call.
  SetIsAuthenticating(false);
}

// The path for a call that ended in an error response. It clears the busy state like the reply
// path but never reports success.
void VardelAuthenticatorBase::OnAuthErrorResponseInternal(const VardelErrorResponse& error) {
  engine::Log::WarningFormat("[{0}]: Could not authenticate: ({1}-{2}) {3}", "VardelAuthenticatorBase", error.ErrorCode,
                             VardelAPIResponseCodeName(error.ErrorCode), error.ErrorMessage);
  SetIsAuthenticating(false);
}

void VardelAuthenticatorBase::FireAuthenticationSuccessEvent(const UserAuthenticateResponse& reply) {
  AuthenticationSuccessEvent.Fire(reply, AuthenticationType());
}

void VardelAuthenticatorBase::FireAuthenticatingStateChangedEvent() { AuthenticatingStateChangedEvent.Fire(); }

// The reply type named in each Authenticate matters beyond decoding: OnAuthenticatorAuthenticate
// has one branch per type, and a new method with a new reply type needs a branch there too.
void VardelUsernamePasswordAuthentication::Authenticate(std::string username, std::string password,
                                                        Completion<UserAuthenticateUsernamePasswordResponse> completion,
                                                        VardelErrorCallback onError) {
  SendAuthenticationCall<UserAuthenticateUsernamePasswordResponse>(
      {{"username", std::move(username)}, {"password", std::move(password)}}, std::move(completion), std::move(onError));
}

void VardelGooglePlayAuthentication::Authenticate(std::string serverAuthCode, bool registerIfNotExist,
                                                  Completion<UserAuthenticateGooglePlayResponse> completion,
                                                  VardelErrorCallback onError) {
  SendAuthenticationCall<UserAuthenticateGooglePlayResponse>(
      {{"serverAuthCode", std::move(serverAuthCode)}, {"registerIfNotExist", Flag(registerIfNotExist)}},
      std::move(completion), std::move(onError));
}

// All values travel as text, the timestamp as decimal digits. Most keys here are lower case,
// unlike those of the other methods, and must stay exactly so. _bundleId is copied, not moved, as
// later sign-ins need it again.
void VardelGameCenterAuthentication::Authenticate(std::string displayName, std::string playerId,
                                                  std::string publicKeyUrl, std::string signature, std::string salt,
                                                  std::int64_t timestamp, bool registerIfNotExist,
                                                  Completion<UserAuthenticateGameCenterResponse> completion,
                                                  VardelErrorCallback onError) {
  SendAuthenticationCall<UserAuthenticateGameCenterResponse>({{"playerid", std::move(playerId)},
                                                              {"bundleid", _bundleId},
                                                              {"name", std::move(displayName)},
                                                              {"publickeyurl", std::move(publicKeyUrl)},
                                                              {"signature", std::move(signature)},
                                                              {"salt", std::move(salt)},
                                                              {"timestamp", std::to_string(timestamp)},
                                                              {"registerIfNotExist", Flag(registerIfNotExist)}},
                                                             std::move(completion), std::move(onError));
}

void VardelSIWAIdentityTokenAuthentication::Authenticate(std::string identityToken, std::string authorizationCode,
                                                         std::string appleUserId, bool registerIfNotExist,
                                                         Completion<UserAuthenticateSIWAResponse> completion,
                                                         VardelErrorCallback onError) {
  SendAuthenticationCall<UserAuthenticateSIWAResponse>({{"identityToken", std::move(identityToken)},
                                                        {"authorizationCode", std::move(authorizationCode)},
                                                        {"appleUserId", std::move(appleUserId)},
                                                        {"registerIfNotExist", Flag(registerIfNotExist)}},
                                                       std::move(completion), std::move(onError));
}

// Shares its reply type with the identity-token method, so both end in the same account data. It
// sends no registerIfNotExist field.
void VardelSIWARefreshTokenAuthentication::Authenticate(std::string refreshToken, std::string appleUserId,
                                                        Completion<UserAuthenticateSIWAResponse> completion,
                                                        VardelErrorCallback onError) {
  SendAuthenticationCall<UserAuthenticateSIWAResponse>(
      {{"refreshToken", std::move(refreshToken)}, {"appleUserId", std::move(appleUserId)}}, std::move(completion),
      std::move(onError));
}

VardelAuthenticationAPI::VardelAuthenticationAPI(VardelCredentialManager& credentials, VardelWebservice& webservice,
                                                 std::string bundleId)
    : _credentials(credentials), _webservice(webservice), _bundleId(std::move(bundleId)) {
  // The Game Center entry below is given the member _bundleId, because the constructor's parameter
  // has already been moved from.
  Register(std::make_shared<VardelUsernamePasswordAuthentication>(_webservice));
  Register(std::make_shared<VardelGooglePlayAuthentication>(_webservice));
  Register(std::make_shared<VardelGameCenterAuthentication>(_webservice, _bundleId));
  Register(std::make_shared<VardelSIWAIdentityTokenAuthentication>(_webservice));
  Register(std::make_shared<VardelSIWARefreshTokenAuthentication>(_webservice));
}

VardelAuthenticationAPI::~VardelAuthenticationAPI() { Release(); }

// Subscribes before the pointer is moved into the entry, since the parameter is empty afterwards.
// The two handles are kept because Release needs them to remove exactly these handlers.
void VardelAuthenticationAPI::Register(std::shared_ptr<VardelAuthenticatorBase> authenticator) {
  Registered entry;
  entry.success = authenticator->AuthenticationSuccessEvent.Add(
      [this](const UserAuthenticateResponse& reply, VardelAuthenticationType type) { OnAuthenticatorAuthenticate(reply, type); });
  entry.state = authenticator->AuthenticatingStateChangedEvent.Add([this] { AuthenticatingStateChangedEvent.Fire(); });
  entry.authenticator = std::move(authenticator);
  _authenticators.push_back(std::move(entry));
}

// True while at least one registered authenticator is busy; with none registered, as after
// Release, it is false.
bool VardelAuthenticationAPI::IsAuthenticating() const {
  for (const auto& entry : _authenticators) {
    if (entry.authenticator->IsAuthenticating()) return true;
  }
  return false;
}

void VardelAuthenticationAPI::Logout() {
  // The server ends the session as well, so a copy of the token is worth nothing after signing out.
  // Nobody waits for the answer: a session the server could not end still runs out in time.
  if (_credentials.IsAuthenticated()) {
    // Must come before the credentials are removed, because this is an authenticated call and
    // needs the session that is about to be dropped.
    _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>(kSignOutRoute, nullptr, nullptr);
  }
  _credentials.RemoveAllAuthentication();
  // Fired directly, even when no authenticator changed state, so listeners also hear of a
  // sign-out.
  AuthenticatingStateChangedEvent.Fire();
}

// Emptying the list makes a second call do nothing, so the destructor may follow an explicit
// Release.
void VardelAuthenticationAPI::Release() {
  for (auto& entry : _authenticators) {
    entry.authenticator->AuthenticationSuccessEvent.Remove(entry.success);
    entry.authenticator->AuthenticatingStateChangedEvent.Remove(entry.state);
    // The authenticators move to _released and stay alive until this object is destroyed, though
    // their events no longer reach it.
    _released.push_back(std::move(entry.authenticator));
  }
  _authenticators.clear();
}

// The branch is chosen by the reply's dynamic type; the type argument is used only in the log
// texts.
void VardelAuthenticationAPI::OnAuthenticatorAuthenticate(const UserAuthenticateResponse& reply,
                                                          VardelAuthenticationType type) {
  engine::Log::InfoFormat("[{0}]: Auth successful {1}, setting auth data in credential manager..",
                          "VardelAuthenticationAPI", VardelAuthenticationTypeName(type));
  std::shared_ptr<const VardelAuthenticationDataBase> data;
  if (const auto* password = dynamic_cast<const UserAuthenticateUsernamePasswordResponse*>(&reply)) {
    data = std::make_shared<VardelUsernamePasswordAuthData>(reply.MasterAccountUserId, password->Username);
  } else if (const auto* google = dynamic_cast<const UserAuthenticateGooglePlayResponse*>(&reply)) {
    data = std::make_shared<VardelGooglePlayAuthData>(reply.MasterAccountUserId, google->GooglePlayUserId);
  } else if (const auto* gameCenter = dynamic_cast<const UserAuthenticateGameCenterResponse*>(&reply)) {
    data = std::make_shared<VardelGameCenterAuthData>(reply.MasterAccountUserId, gameCenter->GameCenterUserId);
  } else if (const auto* apple = dynamic_cast<const UserAuthenticateSIWAResponse*>(&reply)) {
    // Apple is the one case that stores a refresh token. Together with the Apple user id, it makes
    // up the two values that VardelSIWARefreshTokenAuthentication sends.
    data = std::make_shared<VardelSIWAAuthData>(reply.MasterAccountUserId, apple->AppleUserId, apple->AppleRefreshToken);
  }
  // A reply of no known type can't be turned into account data, so the player is signed out and no
  // token is stored, even though the server accepted the sign-in.
  if (!data) {
    engine::Log::ErrorFormat("[{0}]: Authentication completion not supported for {1}!", "VardelAuthenticationAPI",
                             VardelAuthenticationTypeName(type));
    Logout();
    return;
  }
  // The expiry arrives as a count of seconds and is converted here, so the credential manager
  // receives a date.
  VardelAuthenticationToken token{reply.SessionToken,
                                  SecondsToDateTime(reply.SessionTokenExpirationTimeStamp)};
  _credentials.SetAuthenticated(std::move(token), std::move(data));
}

}  // namespace isle
