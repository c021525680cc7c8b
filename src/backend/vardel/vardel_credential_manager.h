// The backend's settings and the signed-in state. Both live in memory only: the package stores
// nothing on the device, and signing in again after a restart is the caller's work.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/date_time.h"

namespace isle {

// Everything but the certificate path is fixed at construction.
class VardelSettingsManager {
 public:
  VardelSettingsManager(std::string apiBaseUrl, std::string gameId, std::string gameApiKey)
      : _apiBaseUrl(std::move(apiBaseUrl)), _gameId(std::move(gameId)), _gameApiKey(std::move(gameApiKey)) {}
  const std::string& APIBaseUrl() const { return _apiBaseUrl; }
  const std::string& GameID() const { return _gameId; }
  const std::string& GameAPIKey() const { return _gameApiKey; }
  // The parts are joined as given, so a base address ending in a slash would yield a double one.
  // The game id "isle" adds "/api/isle".
  std::string APIUrl() const { return _apiBaseUrl + "/api/" + _gameId; }
  // A PEM file of the one authority an https backend is trusted through (a local server's own);
  // empty for the system's authorities.
  const std::string& CertificateAuthorityFile() const { return _certificateAuthorityFile; }
  void SetCertificateAuthorityFile(std::string path) { _certificateAuthorityFile = std::move(path); }

 private:
  std::string _apiBaseUrl;
  std::string _gameId;
  std::string _gameApiKey;
  std::string _certificateAuthorityFile;
};

// A new entry also needs a case in VardelAuthenticationTypeName, which otherwise returns its
// number as text.
enum class VardelAuthenticationType { None = 0, UsernamePassword = 1, GooglePlay = 2, GameCenter = 3, SignInWithApple = 4, Facebook = 5 };

std::string VardelAuthenticationTypeName(VardelAuthenticationType type);

struct VardelAuthenticationToken {
  std::string Token;
  engine::DateTime TokenExpirationDate;
  // No margin and no refresh: a token expiring at this very instant is already invalid.
  bool IsValid(engine::DateTime utcNow) const;
};

// What is known about the signed-in account, apart from the session token. The fields are const,
// so a change of account means a new object passed to SetAuthenticated.
class VardelAuthenticationDataBase {
 public:
  explicit VardelAuthenticationDataBase(std::string masterAccountId) : MasterAccountId(std::move(masterAccountId)) {}
  virtual ~VardelAuthenticationDataBase() = default;
  // Each subclass returns one fixed value, which tells a holder of the base pointer which subclass
  // it has.
  virtual VardelAuthenticationType AuthenticationType() const = 0;
  const std::string MasterAccountId;
};

class VardelUsernamePasswordAuthData : public VardelAuthenticationDataBase {
 public:
  VardelUsernamePasswordAuthData(std::string masterAccountId, std::string username)
      : VardelAuthenticationDataBase(std::move(masterAccountId)), Username(std::move(username)) {}
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::UsernamePassword; }
  const std::string Username;
};

class VardelGooglePlayAuthData : public VardelAuthenticationDataBase {
 public:
  VardelGooglePlayAuthData(std::string masterAccountId, std::string googlePlayUserId)
      : VardelAuthenticationDataBase(std::move(masterAccountId)), GooglePlayUserId(std::move(googlePlayUserId)) {}
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::GooglePlay; }
  const std::string GooglePlayUserId;
};

class VardelGameCenterAuthData : public VardelAuthenticationDataBase {
 public:
  VardelGameCenterAuthData(std::string masterAccountId, std::string gameCenterId)
      : VardelAuthenticationDataBase(std::move(masterAccountId)), GameCenterId(std::move(gameCenterId)) {}
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::GameCenter; }
  const std::string GameCenterId;
};

// Besides the user id it carries a refresh token, which is separate from the session token in
// VardelAuthenticationToken.
class VardelSIWAAuthData : public VardelAuthenticationDataBase {
 public:
  VardelSIWAAuthData(std::string masterAccountId, std::string appleUserId, std::string refreshToken)
      : VardelAuthenticationDataBase(std::move(masterAccountId)),
        AppleUserId(std::move(appleUserId)),
        RefreshToken(std::move(refreshToken)) {}
  VardelAuthenticationType AuthenticationType() const override { return VardelAuthenticationType::SignInWithApple; }
  const std::string AppleUserId;
  const std::string RefreshToken;
};

// Keeps the session token and the account data side by side. They are set and read independently,
// and no lock guards them.
class VardelCredentialManager {
 public:
  // The trusted clock's current UTC time, which decides whether the token is still valid.
  using Clock = std::function<engine::DateTime()>;
  // The clock must be callable: UtcNow calls it directly, and IsAuthenticated does so once a token
  // is set. An empty function would throw there.
  explicit VardelCredentialManager(Clock utcNow) : _utcNow(std::move(utcNow)) {}

  // Replaces both halves of the state. The token's validity is not checked here but on each later
  // query.
  void SetAuthenticated(VardelAuthenticationToken token, std::shared_ptr<const VardelAuthenticationDataBase> data) {
    _token = std::move(token);
    _data = std::move(data);
  }
  // Swaps the token alone and leaves the account data as it was, which suits a renewed session of
  // the same account.
  void SetToken(VardelAuthenticationToken token) { _token = std::move(token); }
  void RemoveAllAuthentication() {
    _token.reset();
    _data.reset();
  }
  // Null when no data is set. The manager may be the last owner, so the pointer should not be kept
  // across SetAuthenticated or RemoveAllAuthentication.
  const VardelAuthenticationDataBase* CurrentAuthenticationData() const { return _data.get(); }
  const std::optional<VardelAuthenticationToken>& AuthenticationToken() const { return _token; }
  // Looks at the account data only, so the type is still reported after the token has expired. Use
  // IsAuthenticated to learn whether the session is valid.
  VardelAuthenticationType CurrentAuthenticationType() const {
    return _data ? _data->AuthenticationType() : VardelAuthenticationType::None;
  }
  // Worked out anew on each call, so the answer can turn false with time alone. An expired token
  // stays stored until it is replaced or removed.
  bool IsAuthenticated() const { return _token && _token->IsValid(_utcNow()); }
  bool HasValidSessionToken() const { return IsAuthenticated(); }
  engine::DateTime UtcNow() const { return _utcNow(); }

 private:
  Clock _utcNow;
  std::optional<VardelAuthenticationToken> _token;
  std::shared_ptr<const VardelAuthenticationDataBase> _data;
};

}  // namespace isle
