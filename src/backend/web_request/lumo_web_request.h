// The game's web request: an engine request with a time-out of its own that gives up on a request
// that makes no progress, and a plain error record. The engine reports no partial progress, so a
// request still waiting for its answer counts as stalled at 0%.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace engine {
class WebForm;
class WebRequest;
}  // namespace engine

namespace isle {

class LumoWebRequest : public std::enable_shared_from_this<LumoWebRequest> {
 public:
  static constexpr const char* TimeoutMessageFormat = "{0} custom timeout at {1}% progress after {2} seconds";

  // Nothing is sent yet. A time-out below 1 second leaves the request without one.
  static std::shared_ptr<LumoWebRequest> Post(std::string contextName, std::string url, const engine::WebForm& form,
                                              int timeoutSeconds);
  ~LumoWebRequest();
  LumoWebRequest(const LumoWebRequest&) = delete;
  LumoWebRequest& operator=(const LumoWebRequest&) = delete;

  void SetCertificateAuthorityFile(std::string path);
  // Bytes of response body taken at most (the engine's default unless set); a larger body fails.
  void SetMaxResponseBytes(std::size_t bytes);

  // Resumes every frame until the request is done, failed or timed out. Once per request.
  engine::Routine SendWebRequest();

  const std::string& ContextName() const { return _contextName; }
  bool IsDone() const { return _done; }
  bool IsError() const { return !_errorMessage.empty(); }
  const std::string& ErrorMessage() const { return _errorMessage; }
  bool IsTimedOut() const { return _timedOut; }
  // Failed before any answer came (no connection, no name, refused).
  bool IsNetworkError() const { return _networkError; }
  // 0 when no answer came.
  long ResponseCode() const { return _responseCode; }
  // The response body.
  const std::string& DownloadHandler() const { return _text; }

  // Frees the engine request (aborting it when in flight) and clears the error.
  void Dispose();

 private:
  LumoWebRequest(std::string contextName, std::shared_ptr<engine::WebRequest> request, int timeoutSeconds);

  std::string _contextName;
  std::shared_ptr<engine::WebRequest> _request;
  int _timeoutSeconds;
  bool _sent = false;
  bool _done = false;
  bool _timedOut = false;
  bool _networkError = false;
  long _responseCode = 0;
  std::string _errorMessage;
  std::string _text;
};

}  // namespace isle
