/*
 * Turns the JSON answers of the sign-in service into typed structures, and refuses requests on a
 * platform without that service. Each parser first reads the text as a JSON object and gives none
 * if that fails. After that it is lenient: a field that is missing or of the wrong type falls back
 * to a default, so one bad field does not lose the rest of the answer. The small readers at the
 * top hold those fallback rules, and the parsers share them.
 */
#include "src/backend/vardel/siwa_manager.h"

#include <nlohmann/json.hpp>

#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/foundations/json/json_reader.h"

namespace isle {
namespace {

using nlohmann::json;

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

// Valid JSON that is not an object, such as "[1]", gives none just like text that cannot be read.
std::optional<json> ReadObject(std::string_view text) {
  try {
    json value = Json::ReadJson(text);
    if (value.is_object()) return value;
  } catch (const Json::JsonReadError&) {
  }
  return std::nullopt;
}

// A missing key and a value that is not a string both read as empty, so callers cannot tell them
// from a field sent empty.
std::string Text(const json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Numbers the platform sends stay inside int; anything else is the default.
int Number(const json& object, const char* key, int defaultValue) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return defaultValue;
  // Read as 64 bits so that the range is tested before narrowing: 2147483648 gives the default
  // instead of wrapping to a negative int.
  const auto value = found->get<std::int64_t>();
  return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : defaultValue;
}

// Text that does not decode as base64 gives no bytes, the same as a missing key.
std::vector<std::uint8_t> Bytes(const json& object, const char* key) {
  const std::string text = Text(object, key);
  if (text.empty()) return {};
  try {
    return VardelStringCompression::FromBase64(text);
  } catch (const std::exception&) {
    return {};
  }
}

PersonNameComponentsRoot ReadNames(const json& object) {
  return {Text(object, "namePrefix"), Text(object, "givenName"),  Text(object, "middleName"),
          Text(object, "familyName"), Text(object, "nameSuffix"), Text(object, "nickname")};
}

}  // namespace

std::string AuthRequestParameters::State() const { return IsBlank(_state) ? std::string() : _state; }
std::string AuthRequestParameters::Nonce() const { return IsBlank(_nonce) ? std::string() : _nonce; }

std::optional<NativeErrorData> ParseNativeErrorData(std::string_view text) {
  std::optional<json> object = ReadObject(text);
  if (!object) return std::nullopt;
  // The code is cast without a check against the listed values, so ErrorCode can hold a number
  // that has no name. A missing code becomes 0, which is Invalid.
  return NativeErrorData{static_cast<EProblemCode>(Number(*object, "code", 0)), Text(*object, "localizedDescription")};
}

std::optional<AuthenticationResponse> ParseAuthenticationResponse(std::string_view text) {
  std::optional<json> object = ReadObject(text);
  if (!object) return std::nullopt;
  AuthenticationResponse response;
  response.IdentityToken = Bytes(*object, "identityToken");
  response.AuthorizationCode = Bytes(*object, "authorizationCode");
  response.AppState = Text(*object, "state");
  response.UserId = Text(*object, "user");
  if (auto scopes = object->find("authorizedScopes"); scopes != object->end() && scopes->is_array()) {
    for (const json& scope : *scopes) {
      if (scope.is_string()) response.AuthorizedScopes.push_back(scope.get<std::string>());
    }
  }
  if (auto name = object->find("fullName"); name != object->end() && name->is_object()) {
    // The cast assigns only the base part, the six plain names; PhoneticRepresentation stays empty
    // unless the nested object below fills it.
    static_cast<PersonNameComponentsRoot&>(response.FullName) = ReadNames(*name);
    if (auto phonetic = name->find("phoneticRepresentation"); phonetic != name->end() && phonetic->is_object()) {
      response.FullName.PhoneticRepresentation = ReadNames(*phonetic);
    }
  }
  response.Email = Text(*object, "email");
  const int status = Number(*object, "realUserStatus", 0);
  // The bounds follow the enum's values 0 to 2, so a new value needs a wider test here. A status
  // of 3 reads as Unsupported.
  response.RealUserStatus = status >= 0 && status <= 2 ? static_cast<EUserDetectionStatus>(status)
                                                       : EUserDetectionStatus::Unsupported;
  return response;
}

std::optional<CredentialStateResponse> ParseCredentialStateResponse(std::string_view text) {
  std::optional<json> object = ReadObject(text);
  if (!object) return std::nullopt;
  const int state = Number(*object, "stateId", 0);
  // A number outside 0 to 3 reads as Revoked, and so does a missing stateId through its default 0:
  // an unclear answer never counts as Authorized.
  return CredentialStateResponse{state >= 0 && state <= 3 ? static_cast<ECredentialState>(state)
                                                          : ECredentialState::Revoked};
}

void SIWAManagerUnsupportedPlatformImplementation::GetNativeCredentialState(const std::string&,
                                                                            CredentialStateReceivedCallback,
                                                                            ErrorReceivedCallback onError) {
  // The error is delivered before this call returns, so the caller must be ready for it by then.
  // The state callback is not used, and an empty error callback is skipped.
  if (onError) onError(NativeErrorData{EProblemCode::Unknown, kNotSupportedMessage});
}

void SIWAManagerUnsupportedPlatformImplementation::PerformNewAuthentication(const AuthRequestParameters&,
                                                                            AuthenticationResponseReceivedDelegate,
                                                                            ErrorReceivedCallback onError) {
  if (onError) onError(NativeErrorData{EProblemCode::Unknown, kNotSupportedMessage});
}

}  // namespace isle
