// Signing in to the backend: one authenticator per sign-in method, each sending one unauthenticated
// call, and the API that owns them and turns a successful reply into the credential state.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

// Shared part of the sign-in methods: a derived class supplies the route and the type, while this
// class sends the call and holds the busy flag and the events. Instances must be owned by a
// std::shared_ptr, because SendAuthenticationCall takes a weak pointer to itself; without a shared
// owner that pointer is empty and replies are dropped.
class VardelAuthenticatorBase : public std::enable_shared_from_this<VardelAuthenticatorBase> {
 public:
  explicit VardelAuthenticatorBase(VardelWebservice& webservice) : _webservice(webservice) {}
  virtual ~VardelAuthenticatorBase() = default;
  VardelAuthenticatorBase(const VardelAuthenticatorBase&) = delete;
  VardelAuthenticatorBase& operator=(const VardelAuthenticatorBase&) = delete;

  virtual std::string APIAuthRoute() const = 0;
  virtual VardelAuthenticationType AuthenticationType() const = 0;
  bool IsAuthenticating() const { return _isAuthenticating; }

  // Carries the reply as its general type, so one handler can serve all the sign-in methods. The
  // specific reply type goes only to the Completion passed with the call.
  engine::Event<const UserAuthenticateResponse&, VardelAuthenticationType> AuthenticationSuccessEvent;
  engine::Event<> AuthenticatingStateChangedEvent;

 protected:
  template <class T>
  using Completion = std::function<void(const T&, VardelAuthenticationType)>;

  // Allows one call at a time per authenticator. A second request made while the flag is set only
  // logs the warning: it is not queued, and neither of its callbacks runs. T must convert to
  // UserAuthenticateResponse, since the reply is also passed to OnAuthResponseInternal.
  template <class T>
  void SendAuthenticationCall(VardelStringMap fields, Completion<T> completion, VardelErrorCallback onError) {
    if (_isAuthenticating) {
      WarnAlreadyAuthenticating();
      return;
    }
    // Held weakly so that a pending call does not keep the authenticator alive. If it is gone when
    // the reply arrives, the caller's callbacks are skipped too.
    std::weak_ptr<VardelAuthenticatorBase> weak = weak_from_this();
    _webservice.MakeUnauthenticatedAPICall<T>(
        APIAuthRoute(), std::move(fields), std::nullopt,
        [weak, completion](const T& reply) {
          // The locked pointer keeps the object alive to the end of the lambda, even if the
          // completion drops the last other owner.
          std::shared_ptr<VardelAuthenticatorBase> self = weak.lock();
          if (!self) return;
          // Runs before the completion, so the caller's code sees the state this step leaves
          // behind.
          self->OnAuthResponseInternal(reply);
          if (completion) completion(reply, self->AuthenticationType());
        },
        [weak, onError](const VardelErrorResponse& error) {
          std::shared_ptr<VardelAuthenticatorBase> self = weak.lock();
          if (!self) return;
          self->OnAuthErrorResponseInternal(error);
          if (onError) onError(error);
        });
    SetIsAuthenticating(true);
  }

  // Call fields are text, so a boolean has to be spelled out: true becomes "True" with a capital
  // letter, not "true" or "1".
  static std::string Flag(bool value) { return value ? "True" : "False"; }

 private:
  void SetIsAuthenticating(bool value);
  void WarnAlreadyAuthenticating() const;
  void OnAuthResponseInternal(const UserAuthenticateResponse& reply);
  void OnAuthErrorResponseInternal(const VardelErrorResponse& error);
  void FireAuthenticationSuccessEvent(const UserAuthenticateResponse& reply);
  void FireAuthenticatingStateChangedEvent();

  // Borrowed, so the web service must outlive the authenticator. VardelBackendInstance ensures
  // this by declaring its web service before the authentication API, which is then destroyed
  // first.
  VardelWebservice& _webservice;
  bool _isAuthenticating = false;
};

class VardelUsernamePasswordAuthentication : public VardelAuthenticatorBase {
 public:
  using VardelAuthenticatorBase::VardelAuthenticatorBase;
  std::string APIAuthRoute() const override { return "auth/authenticateUsernamePassword"; }
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::UsernamePassword; }
  // Has no registerIfNotExist choice, unlike the Google Play, Game Center and identity token
  // forms.
  void Authenticate(std::string username, std::string password,
                    Completion<UserAuthenticateUsernamePasswordResponse> completion, VardelErrorCallback onError);
};

class VardelGooglePlayAuthentication : public VardelAuthenticatorBase {
 public:
  using VardelAuthenticatorBase::VardelAuthenticatorBase;
  std::string APIAuthRoute() const override { return "auth/authenticateGooglePlay"; }
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::GooglePlay; }
  void Authenticate(std::string serverAuthCode, bool registerIfNotExist,
                    Completion<UserAuthenticateGooglePlayResponse> completion, VardelErrorCallback onError);
};

class VardelGameCenterAuthentication : public VardelAuthenticatorBase {
 public:
  // Needs its own constructor because the bundle id is fixed for the object's life, while the
  // other sign-in values arrive with each Authenticate call.
  VardelGameCenterAuthentication(VardelWebservice& webservice, std::string bundleId)
      : VardelAuthenticatorBase(webservice), _bundleId(std::move(bundleId)) {}
  std::string APIAuthRoute() const override { return "auth/authenticateGameCenter"; }
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::GameCenter; }
  // Game Center signs the player id, bundle id, timestamp and salt together, so signature, salt,
  // timestamp and publicKeyUrl must come from the same identity request. Values mixed from two
  // requests do not verify.
  void Authenticate(std::string displayName, std::string playerId, std::string publicKeyUrl, std::string signature,
                    std::string salt, std::int64_t timestamp, bool registerIfNotExist,
                    Completion<UserAuthenticateGameCenterResponse> completion, VardelErrorCallback onError);

 private:
  std::string _bundleId;
};

class VardelSIWAIdentityTokenAuthentication : public VardelAuthenticatorBase {
 public:
  using VardelAuthenticatorBase::VardelAuthenticatorBase;
  std::string APIAuthRoute() const override { return "auth/authenticateSignInWithApple"; }
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::SignInWithApple; }
  void Authenticate(std::string identityToken, std::string authorizationCode, std::string appleUserId,
                    bool registerIfNotExist, Completion<UserAuthenticateSIWAResponse> completion,
                    VardelErrorCallback onError);
};

// Signs in again from a refresh token instead of an identity token. It reports the same
// AuthenticationType as VardelSIWAIdentityTokenAuthentication, so a handler that is given only the
// type cannot tell the two apart; the route differs.
class VardelSIWARefreshTokenAuthentication : public VardelAuthenticatorBase {
 public:
  using VardelAuthenticatorBase::VardelAuthenticatorBase;
  std::string APIAuthRoute() const override { return "auth/reauthenticateSignInWithApple"; }
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::SignInWithApple; }
  void Authenticate(std::string refreshToken, std::string appleUserId, Completion<UserAuthenticateSIWAResponse> completion,
                    VardelErrorCallback onError);
};

// Owns the authenticators but keeps no copy of the sign-in state: the current type and data are
// read from the credential manager on each request. The credential manager and the web service are
// borrowed and must outlive this object.
class VardelAuthenticationAPI {
 public:
  // Ends the session on the server; sent by Logout while signed in.
  static constexpr const char* kSignOutRoute = "auth/signOut";

  VardelAuthenticationAPI(VardelCredentialManager& credentials, VardelWebservice& webservice, std::string bundleId);
  ~VardelAuthenticationAPI();
  VardelAuthenticationAPI(const VardelAuthenticationAPI&) = delete;
  VardelAuthenticationAPI& operator=(const VardelAuthenticationAPI&) = delete;

  // The first registered authenticator of that class (or derived from it); null after Release.
  template <class T>
  T* GetAuthenticator() const {
    // Registration order decides when several entries match T. The returned pointer is borrowed,
    // so callers must not delete it or keep it beyond the life of this API.
    for (const auto& entry : _authenticators) {
      if (auto* found = dynamic_cast<T*>(entry.authenticator.get())) return found;
    }
    return nullptr;
  }
  bool IsAuthenticating() const;
  VardelAuthenticationType CurrentAuthenticationType() const { return _credentials.CurrentAuthenticationType(); }
  // Can be null, so test the result before use, as the credential check of the cloud-save API
  // does.
  const VardelAuthenticationDataBase* CurrentAuthenticationData() const {
    return _credentials.CurrentAuthenticationData();
  }
  // Forgets the token and the sign-in data (after asking the server to end the session, when there
  // is one), then raises AuthenticatingStateChangedEvent.
  void Logout();
  void Release();

  engine::Event<> AuthenticatingStateChangedEvent;

 private:
  // Keeps an authenticator together with the subscriptions to its two events. Members are
  // destroyed in reverse order, so both handles go before the authenticator that holds the events.
  struct Registered {
    std::shared_ptr<VardelAuthenticatorBase> authenticator;
    engine::EventHandle success;
    engine::EventHandle state;
  };
  void Register(std::shared_ptr<VardelAuthenticatorBase> authenticator);
  void OnAuthenticatorAuthenticate(const UserAuthenticateResponse& reply, VardelAuthenticationType type);

  VardelCredentialManager& _credentials;
  VardelWebservice& _webservice;
  std::string _bundleId;
  std::vector<Registered> _authenticators;
  // Released authenticators stay alive while this API does, so a sign-in still in flight finds them.
  std::vector<std::shared_ptr<VardelAuthenticatorBase>> _released;
};

}  // namespace isle
