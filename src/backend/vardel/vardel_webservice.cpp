#include "src/backend/vardel/vardel_webservice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <memory>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

constexpr const char* kApiKeyHeader = "AuthAPIKey";

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

void Report(const VardelErrorCallback& onError, std::int32_t code, std::string message) {
  if (onError) onError(VardelErrorResponse{code, std::move(message)});
}

void ReportException(const VardelErrorCallback& onError, long status, std::string_view what, const std::string& body) {
  Report(onError, 0,
         engine::Format("RC-{0}: Exception in Vardel API response:\n{1}\nServer Response:\n{2}",
                        static_cast<std::int64_t>(status), std::string(what), body));
}

engine::Routine PostRoutine(std::shared_ptr<engine::WebRequest> request, VardelWebservice::BodyHandler onBody,
                            VardelErrorCallback onError) {
  // Disposed however the routine ends, also when the runner drops it half way.
  struct DisposeAtEnd {
    std::shared_ptr<engine::WebRequest> request;
    ~DisposeAtEnd() { request->Dispose(); }
  } dispose{request};
  co_yield request->SendWebRequest();

  const long status = request->responseCode();
  const std::string& body = request->text();
  const std::string& transportError = request->error();
  if (status == 200) {
    try {
      // A 200 that holds no record (an empty body, "null") answers nothing: without an error the
      // caller would wait for ever, as a cloud push that holds back every later one.
      if (!onBody(body)) {
        Report(onError, 0, engine::Format("RC-{0}: The server returned an empty result.", static_cast<std::int64_t>(status)));
      }
    } catch (const std::exception& error) {
      ReportException(onError, status, error.what(), body);
    }
  } else if (status == 400) {
    Report(onError, ToInt(VardelAPIResponseCode::BadRequest),
           engine::Format("RC-{0}: An unexpected error occurred server-side:\n{1}\n{2}", static_cast<std::int64_t>(status),
                          transportError, body));
  } else if (status == 418) {
    try {
      std::optional<VardelErrorResponse> error = DecodeVardelReply<VardelErrorResponse>(body);
      if (error && onError) onError(*error);
    } catch (const std::exception& error) {
      ReportException(onError, status, error.what(), body);
    }
  } else if (IsBlank(transportError)) {
    if (body.empty()) {
      Report(onError, 0, engine::Format("RC-{0}: The server returned an empty result.", static_cast<std::int64_t>(status)));
    } else {
      Report(onError, 0,
             engine::Format("RC-{0}: An unexpected response occured:\nResponse Code {1}\n{2}",
                            static_cast<std::int64_t>(status), static_cast<std::int64_t>(status), body));
    }
  } else if (Lower(transportError) == "request timeout") {
    Report(onError, ToInt(VardelAPIResponseCode::TimedOut),
           engine::Format("RC-{0}: The request to the backend timed out.", static_cast<std::int64_t>(status)));
  } else {
    Report(onError, 0,
           engine::Format("RC-{0}: An unexpected error occurred:\n{1}\n{2}", static_cast<std::int64_t>(status),
                          transportError, body));
  }
}

}  // namespace

VardelWebservice::VardelWebservice(const VardelSettingsManager& settings, const VardelCredentialManager& credentials,
                                   RoutineRunner& runner, int timeoutSeconds)
    : _settings(settings), _credentials(credentials), _runner(runner), _timeoutSeconds(timeoutSeconds) {}

engine::Routine VardelWebservice::MakePostWebCall(std::string url, VardelStringMap headers, VardelStringMap fields,
                                                  BodyHandler onBody, VardelErrorCallback onError) const {
  engine::WebForm form;
  for (const auto& [name, value] : fields) form.AddField(name, value);
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(std::move(url), form);
  request->SetTimeout(_timeoutSeconds);
  if (!_settings.CertificateAuthorityFile().empty()) {
    request->SetCertificateAuthorityFile(_settings.CertificateAuthorityFile());
  }
  for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
  return PostRoutine(std::move(request), std::move(onBody), std::move(onError));
}

void VardelWebservice::StartAuthenticated(std::string_view route, VardelStringMap fields, BodyHandler onBody,
                                          VardelErrorCallback onError, VardelStringMap headers) {
  if (!_credentials.IsAuthenticated()) {
    Report(onError, ToInt(VardelAPIResponseCode::Unauthorized), kNotAuthorizedMessage);
    return;
  }
  headers.emplace_back("Authorization", "Bearer " + _credentials.AuthenticationToken()->Token);
  _runner.StartRoutine(MakePostWebCall(_settings.APIUrl() + "/" + std::string(route), std::move(headers),
                                       std::move(fields), std::move(onBody), std::move(onError)));
}

void VardelWebservice::StartUnauthenticated(std::string_view route, VardelStringMap fields,
                                            std::optional<VardelStringMap> headers, BodyHandler onBody,
                                            VardelErrorCallback onError) {
  VardelStringMap sent = std::move(headers).value_or(VardelStringMap{});
  if (FindEntry(sent, kApiKeyHeader) == nullptr) sent.emplace_back(kApiKeyHeader, _settings.GameAPIKey());
  _runner.StartRoutine(MakePostWebCall(_settings.APIUrl() + "/" + std::string(route), std::move(sent),
                                       std::move(fields), std::move(onBody), std::move(onError)));
}

namespace {

bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::any_of(parts.begin(), parts.end(), [&](std::string_view part) { return text.find(part) != std::string_view::npos; });
}

bool IsWarningCode(std::int32_t code) {
  static constexpr std::array<std::int32_t, 19> kWarnings = {2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 19, 21, 22, 25, 26, 33};
  return std::find(kWarnings.begin(), kWarnings.end(), code) != kWarnings.end();
}

}  // namespace

void LogErrorResponse(const VardelErrorResponse& error, std::string_view context, std::string_view message) {
  const std::string text = engine::Format("[{0}] {1}\nError code: {2}\nError message: {3}", std::string(context),
                                          std::string(message), VardelAPIResponseCodeName(error.ErrorCode),
                                          error.ErrorMessage);
  bool warning = false;
  if (error.ErrorCode > 33) {
    warning = false;
  } else if (IsWarningCode(error.ErrorCode)) {
    warning = true;
  } else if (error.ErrorCode == 0) {
    warning = ContainsAny(error.ErrorMessage,
                          {"Failed to transmit data", "Failed to receive data", "Received no data in response",
                           "Cannot resolve destination host", "Cannot connect to destination host",
                           "Unable to complete SSL connection", "SSL CA certificate error", "No Internet Connection",
                           "Unterminated string."});
  } else if (error.ErrorCode == 8) {
    warning = ContainsAny(error.ErrorMessage, {"Reading the request body timed out due to data arriving too slowly.",
                                               "An unexpected error occurred server-side: Request timeout"});
  }
  if (warning) {
    engine::Log::Warning(text);
  } else {
    engine::Log::Error(text);
  }
}

}  // namespace isle
