/*
 * Wraps an engine web request in a routine that polls it once a frame and copies the outcome into
 * plain fields. Code, body and error are therefore readable after the engine request has been
 * freed. An error is simply a non-empty message, so each failing end of the routine has to set
 * one.
 */
#include "src/backend/web_request/lumo_web_request.h"

#include <cmath>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"

namespace isle {

std::shared_ptr<LumoWebRequest> LumoWebRequest::Post(std::string contextName, std::string url,
                                                     const engine::WebForm& form, int timeoutSeconds) {
  return std::shared_ptr<LumoWebRequest>(
      new LumoWebRequest(std::move(contextName), engine::WebRequest::Post(std::move(url), form), timeoutSeconds));
}

LumoWebRequest::LumoWebRequest(std::string contextName, std::shared_ptr<engine::WebRequest> request,
                               int timeoutSeconds)
    : _contextName(std::move(contextName)), _request(std::move(request)), _timeoutSeconds(timeoutSeconds) {}

LumoWebRequest::~LumoWebRequest() { Dispose(); }

void LumoWebRequest::SetCertificateAuthorityFile(std::string path) {
  if (_request) _request->SetCertificateAuthorityFile(std::move(path));
}

void LumoWebRequest::SetMaxResponseBytes(std::size_t bytes) {
  if (_request) _request->SetMaxResponseBytes(bytes);
}

engine::Routine LumoWebRequest::SendWebRequest() {
  // Kept alive by the routine, so a caller that drops its handle does not pull the request away.
  const std::shared_ptr<LumoWebRequest> self = shared_from_this();
  if (_sent || !_request) {
    engine::Log::ErrorFormat("[{0}] A web request is sent once.", _contextName);
    co_return;
  }
  _sent = true;
  // Real time is measured from the send, so the limit covers the whole wait for the answer.
  const double start = engine::Time::frameRealtime();
  _request->SendWebRequest();
  while (!_request->isDone()) {
    const double elapsed = engine::Time::frameRealtime() - start;
    // With a limit of 10, a frame at 9.9 seconds waits on and one at 10.4 gives up, reporting 10
    // seconds because the value is floored.
    if (_timeoutSeconds >= 1 && elapsed >= _timeoutSeconds) {
      // Aborts the transfer; the response code stays 0 and the body empty, as neither is copied on
      // this path.
      _request->Dispose();
      _timedOut = true;
      _done = true;
      _errorMessage = engine::Format(TimeoutMessageFormat, "LumoWebRequest", 0, static_cast<int>(std::floor(elapsed)));
      co_return;
    }
    co_yield nullptr;
  }
  _done = true;
  _responseCode = _request->responseCode();
  _text = _request->text();
  if (_request->result() != engine::WebRequest::Result::Success) {
    _networkError = _request->result() == engine::WebRequest::Result::ConnectionError;
    // The fallback text matters: with an empty message IsError would report a failed request as
    // good.
    _errorMessage = _request->error().empty() ? "Web request failed" : _request->error();
  }
}

// May be called again, as the destructor does. The copied code and body survive, but IsError turns
// false, so read the error first.
void LumoWebRequest::Dispose() {
  if (_request) _request->Dispose();
  _request = nullptr;
  _errorMessage.clear();
}

}  // namespace isle
