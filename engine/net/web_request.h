// HTTP requests over libcurl. A request is sent with SendWebRequest and carried out while the loop
// ticks; its operation completes on the main thread, once, whether it succeeded or failed. Only http
// and https addresses are fetched, redirects included, and a request begun over https never follows
// a redirect to plain http; https certificates are always checked. A response body is kept up to a
// limit of the request's; a larger one fails the request.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/http_response_headers.h"

namespace engine {

class AsyncOperation;

// The parts of an http or https address that say where it leads.
struct WebAddress {
  std::string scheme;  // lower case
  std::string host;    // lower case
  int port = 0;        // the scheme's default when the address names none
};

// None for an address that is not a well-formed http or https address.
std::optional<WebAddress> ParseWebAddress(std::string_view url);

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
  // DataProcessingError: the answer came but could not be taken, such as a body over the limit.
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

  // Generous for any answer the game asks for; a request that expects more says so.
  static constexpr std::size_t kDefaultMaxResponseBytes = 16 * 1024 * 1024;

  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
  // Posts the bytes as they are; the caller names their kind with a "Content-Type" header.
  static std::shared_ptr<WebRequest> PostData(std::string url, std::string body);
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

  // Sent in the order set; set before sending. A name or value with a line break is refused.
  void SetRequestHeader(std::string_view name, std::string_view value);

  // Bytes of response body the request takes at most; set before sending.
  void SetMaxResponseBytes(std::size_t bytes) { _maxResponseBytes = bytes; }
  std::size_t maxResponseBytes() const { return _maxResponseBytes; }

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
  // The address of the final response, after redirects; empty until a response is taken (an
  // error status counts), and for a request that failed.
  const std::string& finalUrl() const { return _finalUrl; }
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
  std::vector<std::pair<std::string, std::string>> _requestHeaders;
  std::size_t _maxResponseBytes = kDefaultMaxResponseBytes;
  bool _bodyTooLarge = false;
  std::string _finalUrl;
  Result _result = Result::InProgress;
  std::string _error;
  long _responseCode = 0;
  std::string _text;
  HttpResponseHeaders _responseHeaders;
  std::shared_ptr<AsyncOperation> _operation;
  std::unique_ptr<Transfer> _transfer;
};

}  // namespace engine
