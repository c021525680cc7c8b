// The bridge to the operating system's Sign in with Apple service. This platform has no such service,
// so its one implementation answers every request with the "not supported" error.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isle {

// Values combine as bits: FullName and EmailAddress together are 3.
enum class EAuthScope : int { Base = 0, FullName = 1, EmailAddress = 2 };
// The numbers are those of the "stateId" field, which the parser casts straight to this type;
// renumbering would change how answers are read.
enum class ECredentialState : int { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };
enum class EUserDetectionStatus : int { Unsupported = 0, Unknown = 1, LikelyReal = 2 };
// Parsed errors may carry a number not listed here, so a switch over this type needs a default
// branch.
enum class EProblemCode : int {
  Invalid = 0,
  CustomPluginError = -420,
  Unknown = 1000,
  Canceled = 1001,
  InvalidResponse = 1002,
  NotHandled = 1003,
  Failed = 1004,
  NotInteractive = 1005,
};

// Holds what one sign-in request asks for. State and nonce are kept as given, and only the getters
// turn blank text into empty.
class AuthRequestParameters {
 public:
  AuthRequestParameters(int scopes, std::string state, std::string nonce)
      : Scopes(scopes), _state(std::move(state)), _nonce(std::move(nonce)) {}
  int Scopes;  // EAuthScope flags
  // Blank values read as empty.
  std::string State() const;
  // A nonce of a space and a tab reads as empty, while "n" comes back unchanged.
  std::string Nonce() const;

 private:
  std::string _state;
  std::string _nonce;
};

struct NativeErrorData {
  // Invalid is also what a parsed answer without a usable code gets.
  EProblemCode ErrorCode = EProblemCode::Invalid;
  std::string ErrorMessage;
};

// The parser fills these by position, and all six are strings, so reordering them would still
// compile but would put names in the wrong fields.
struct PersonNameComponentsRoot {
  std::string NamePrefix, GivenName, MiddleName, FamilyName, NameSuffix, Nickname;
};
// The phonetic part has the base type, so the nesting ends after one level.
struct PersonNameComponents : PersonNameComponentsRoot {
  PersonNameComponentsRoot PhoneticRepresentation;
};

// Parsing starts from these defaults and overwrites what the answer holds, so an empty field may
// mean absent, of the wrong type or sent empty.
struct AuthenticationResponse {
  // Decoded bytes, not the base64 text of the answer; the same goes for the authorization code.
  std::vector<std::uint8_t> IdentityToken;
  std::vector<std::uint8_t> AuthorizationCode;
  std::string AppState;
  std::string UserId;
  // Scope names as the answer spells them, not EAuthScope flags.
  std::vector<std::string> AuthorizedScopes;
  PersonNameComponents FullName;
  std::string Email;
  EUserDetectionStatus RealUserStatus = EUserDetectionStatus::Unsupported;
};

struct CredentialStateResponse {
  ECredentialState State = ECredentialState::Revoked;
};

// The platform's JSON answers; none for text that is not such an answer.
std::optional<NativeErrorData> ParseNativeErrorData(std::string_view json);
// Gives a response for any JSON object, even an empty one, so callers must check the fields they
// depend on.
std::optional<AuthenticationResponse> ParseAuthenticationResponse(std::string_view json);
std::optional<CredentialStateResponse> ParseCredentialStateResponse(std::string_view json);

// Requests return nothing; their outcome arrives through one of the two callbacks, which an
// implementation may call before the request returns.
class ISIWAManagerImplementation {
 public:
  using CredentialStateReceivedCallback = std::function<void(const CredentialStateResponse&)>;
  using AuthenticationResponseReceivedDelegate = std::function<void(const AuthenticationResponse&)>;
  using ErrorReceivedCallback = std::function<void(const NativeErrorData&)>;

  // Needed because SIWAManager destroys its implementation through a pointer to this base.
  virtual ~ISIWAManagerImplementation() = default;
  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual void GetNativeCredentialState(const std::string& userId, CredentialStateReceivedCallback onState,
                                        ErrorReceivedCallback onError) = 0;
  virtual void PerformNewAuthentication(const AuthRequestParameters& parameters,
                                        AuthenticationResponseReceivedDelegate onResponse,
                                        ErrorReceivedCallback onError) = 0;
};

class SIWAManagerUnsupportedPlatformImplementation : public ISIWAManagerImplementation {
 public:
  static constexpr const char* kNotSupportedMessage = "Sign In With Apple is not supported on the current platform.";
  // Lets callers find out before asking; a request made anyway still gets the error.
  bool IsCurrentPlatformSupported() const override { return false; }
  void GetNativeCredentialState(const std::string& userId, CredentialStateReceivedCallback onState,
                                ErrorReceivedCallback onError) override;
  void PerformNewAuthentication(const AuthRequestParameters& parameters,
                                AuthenticationResponseReceivedDelegate onResponse,
                                ErrorReceivedCallback onError) override;
};

// Forwards each call to the implementation chosen at construction, so callers do not depend on the
// platform. The sole ownership below means a manager can be moved but not copied.
class SIWAManager {
 public:
  SIWAManager() : _implementation(CreatePlatformImplementation()) {}
  bool IsCurrentPlatformSupported() const { return _implementation->IsCurrentPlatformSupported(); }
  void GetNativeCredentialState(const std::string& userId, ISIWAManagerImplementation::CredentialStateReceivedCallback onState,
                                ISIWAManagerImplementation::ErrorReceivedCallback onError) {
    // The callbacks were taken by value, so they are moved on without another copy; an empty one
    // is passed along as it is.
    _implementation->GetNativeCredentialState(userId, std::move(onState), std::move(onError));
  }
  void PerformNewAuthentication(const AuthRequestParameters& parameters,
                                ISIWAManagerImplementation::AuthenticationResponseReceivedDelegate onResponse,
                                ISIWAManagerImplementation::ErrorReceivedCallback onError) {
    _implementation->PerformNewAuthentication(parameters, std::move(onResponse), std::move(onError));
  }

 private:
  // The single place where the implementation is chosen; one for another platform would be
  // returned here.
  static std::unique_ptr<ISIWAManagerImplementation> CreatePlatformImplementation() {
    return std::make_unique<SIWAManagerUnsupportedPlatformImplementation>();
  }
  // Filled by the constructor and not replaced by the other methods, which is why they use it
  // without a null test.
  std::unique_ptr<ISIWAManagerImplementation> _implementation;
};

}  // namespace isle
