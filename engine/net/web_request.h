// HTTP requests over libcurl. A request is sent with SendWebRequest and carried out while the loop
// ticks; its operation completes on the main thread, once, whether it succeeded or failed. Only http
// and https addresses are fetched, redirects included; https certificates are always checked.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/http_response_headers.h"

namespace engine {

class AsyncOperation;

// Form fields, sent url-encoded in the order they were added.
class WebForm {
 public:
  void AddField(std::string_view name, std::string_view value);
  void AddField(std::string_view name, int value);
  std::string Encode() const;

 private:
  std::vector<std::pair<std::string, std::string>> _fields;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
  // Asks for the response's status and headers only.
  static std::shared_ptr<WebRequest> Head(std::string url);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return _url; }
  const std::string& method() const { return _method; }

  // Seconds the whole transfer may take; 0 for no limit.
  void SetTimeout(int seconds) { _timeoutSeconds = seconds; }
  int timeout() const { return _timeoutSeconds; }

  // A PEM file of the certificate authorities to trust instead of the system's (a test's own).
  void SetCertificateAuthorityFile(std::string path) { _certificateAuthorityFile = std::move(path); }
  const std::string& certificateAuthorityFile() const { return _certificateAuthorityFile; }

  // Once per request; without a running loop the operation fails at once. Dropping the last handle to
  // the request aborts it.
  std::shared_ptr<AsyncOperation> SendWebRequest();

  bool isDone() const;
  Result result() const { return _result; }
  // Empty on success; "HTTP/1.1 404 Not Found" for an error status; the connection's failure otherwise.
  const std::string& error() const { return _error; }
  long responseCode() const { return _responseCode; }
  // The response body, also for an error status.
  const std::string& text() const { return _text; }
  // A header of the final response (after redirects), by case-insensitive name; the first of several.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

  // Stops a transfer in flight (its operation fails with "Request aborted") and frees it.
  void Dispose();

 private:
  struct Transfer;
  WebRequest(std::string method, std::string url, std::string body);
  // False once the transfer has finished.
  bool Pump();
  void Finish(Result result, std::string error);

  std::string _method;
  std::string _url;
  std::string _body;
  int _timeoutSeconds = 0;
  std::string _certificateAuthorityFile;
  Result _result = Result::InProgress;
  std::string _error;
  long _responseCode = 0;
  std::string _text;
  HttpResponseHeaders _responseHeaders;
  std::shared_ptr<AsyncOperation> _operation;
  std::unique_ptr<Transfer> _transfer;
};

}  // namespace engine
