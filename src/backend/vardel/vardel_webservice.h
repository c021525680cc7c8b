// Every backend call: a form-encoded POST to <base>/api/<game>/<route>, decoded into the call's reply
// record, in a routine on the backend's runner. Each call reports once, success or failure, on the main
// thread; nothing is retried. A call still running when the runner is released reports nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/routine.h"
#include "src/backend/vardel/string_dictionary_builder.h"
#include "src/backend/vardel/vardel_records.h"

namespace isle {

class RoutineRunner;
class VardelCredentialManager;
class VardelSettingsManager;

using VardelErrorCallback = std::function<void(const VardelErrorResponse&)>;
template <class T>
using VardelSuccessCallback = std::function<void(const T&)>;

class VardelWebservice {
 public:
  static constexpr const char* kNotAuthorizedMessage =
      "Client has determined you are not authorized to perform this action.";

  VardelWebservice(const VardelSettingsManager& settings, const VardelCredentialManager& credentials,
                   RoutineRunner& runner, int timeoutSeconds);

  void SetWebRequestTimeoutSeconds(int seconds) { _timeoutSeconds = seconds; }
  int WebRequestTimeoutSeconds() const { return _timeoutSeconds; }

  template <class T>
  void MakeAuthenticatedAPICall(std::string_view route, VardelStringMap fields, VardelSuccessCallback<T> onSuccess,
                                VardelErrorCallback onError) {
    StartAuthenticated(route, std::move(fields), Handler<T>(std::move(onSuccess)), std::move(onError));
  }
  // With headers of the caller's beside the session's, such as an administration tool's key.
  template <class T>
  void MakeAuthenticatedAPICall(std::string_view route, VardelStringMap fields, VardelStringMap headers,
                                VardelSuccessCallback<T> onSuccess, VardelErrorCallback onError) {
    StartAuthenticated(route, std::move(fields), Handler<T>(std::move(onSuccess)), std::move(onError),
                       std::move(headers));
  }
  template <class T>
  void MakeAuthenticatedAPICall(std::string_view route, VardelSuccessCallback<T> onSuccess, VardelErrorCallback onError) {
    MakeAuthenticatedAPICall<T>(route, VardelStringMap{}, std::move(onSuccess), std::move(onError));
  }
  template <class T>
  void MakeAuthenticatedAPICall(std::string_view route, const StringDictionaryBuilder& fields,
                                VardelSuccessCallback<T> onSuccess, VardelErrorCallback onError) {
    MakeAuthenticatedAPICall<T>(route, fields.Build(), std::move(onSuccess), std::move(onError));
  }

  template <class T>
  void MakeUnauthenticatedAPICall(std::string_view route, std::optional<VardelStringMap> fields,
                                  std::optional<VardelStringMap> headers, VardelSuccessCallback<T> onSuccess,
                                  VardelErrorCallback onError) {
    StartUnauthenticated(route, std::move(fields).value_or(VardelStringMap{}), std::move(headers),
                         Handler<T>(std::move(onSuccess)), std::move(onError));
  }

  // Reads the body of a 200 reply: false when it decoded to nothing. May throw.
  using BodyHandler = std::function<bool(std::string_view body)>;

  // The request routine of one call, not yet started.
  engine::Routine MakePostWebCall(std::string url, VardelStringMap headers, VardelStringMap fields,
                                  BodyHandler onBody, VardelErrorCallback onError) const;

  const VardelSettingsManager& Settings() const { return _settings; }

 private:
  template <class T>
  static BodyHandler Handler(VardelSuccessCallback<T> onSuccess) {
    return [onSuccess = std::move(onSuccess)](std::string_view body) {
      std::optional<T> reply = DecodeVardelReply<T>(body);
      if (!reply) return false;
      if (onSuccess) onSuccess(*reply);
      return true;
    };
  }
  void StartAuthenticated(std::string_view route, VardelStringMap fields, BodyHandler onBody,
                          VardelErrorCallback onError, VardelStringMap headers = {});
  void StartUnauthenticated(std::string_view route, VardelStringMap fields, std::optional<VardelStringMap> headers,
                            BodyHandler onBody, VardelErrorCallback onError);

  const VardelSettingsManager& _settings;
  const VardelCredentialManager& _credentials;
  RoutineRunner& _runner;
  int _timeoutSeconds;
};

// Writes a backend error to the log at the level its code and message call for.
void LogErrorResponse(const VardelErrorResponse& error, std::string_view context, std::string_view message);

}  // namespace isle
