/*
 * Carries out HTTP requests with libcurl's multi interface, without blocking the loop.
 * SendWebRequest configures a Transfer and subscribes to the current loop's PollEvent; each tick
 * calls Pump, which lets curl move data through the Transfer callbacks into the request. When curl
 * reports the end, Pump sorts the outcome into a result and Finish completes the operation that
 * callers wait on. Headers, body, limits and the like must be set before sending, because the curl
 * options are built once at that point.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>

#include <curl/curl.h>

#include "engine/base/format.h"
#include "engine/core/async_operation.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"

namespace engine {

namespace {

// Percent-encodes every byte outside the unreserved set, so the result is plain ASCII. A space
// becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Reading bytes as unsigned keeps the shift below in the range 0 to 15; a negative char would
  // index outside the hex table.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string ConnectionErrorText(CURLcode code, const char* detail) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
    case CURLE_UNSUPPORTED_PROTOCOL: return "Only http and https addresses can be requested";
    // Curl's own detail is preferred for other failures; when its buffer is empty, the general
    // text for the code stands in.
    default: return detail[0] != '\0' ? std::string(detail) : std::string(curl_easy_strerror(code));
  }
}

}  // namespace

void WebForm::AddField(std::string_view name, std::string_view value) { _fields.emplace_back(name, value); }

void WebForm::AddField(std::string_view name, int value) { _fields.emplace_back(name, std::to_string(value)); }

// Fields keep the order they were added in, and repeated names are all sent. Escape also encodes &
// and = inside names and values, so the separators written here stay unambiguous: a=1 and b="x&y"
// give a=1&b=x%26y.
std::string WebForm::Encode() const {
  std::string out;
  for (const auto& [name, value] : _fields) {
    if (!out.empty()) out += '&';
    out += Escape(name);
    out += '=';
    out += Escape(value);
  }
  return out;
}

namespace {

// Compares without regard to case and includes the colon, so "http:" fails at its fifth character.
// An address without a scheme counts as not https.
bool IsHttps(std::string_view url) {
  static constexpr std::string_view kScheme = "https:";
  if (url.size() < kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  }
  return true;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::optional<WebAddress> ParseWebAddress(std::string_view url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
  // A NUL would cut the text short at c_str(), and the parsed address would then differ from the
  // one given.
  if (!handle || url.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string text(url);
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  // Copies a part out and frees curl's buffer; a part that is missing or fails becomes nullopt.
  auto part = [&](CURLUPart which, unsigned int flags) -> std::optional<std::string> {
    char* value = nullptr;
    if (curl_url_get(handle.get(), which, &value, flags) != CURLUE_OK || value == nullptr) return std::nullopt;
    std::string result(value);
    curl_free(value);
    return result;
  };
  std::optional<std::string> scheme = part(CURLUPART_SCHEME, 0);
  std::optional<std::string> host = part(CURLUPART_HOST, 0);
  // The flag fills in the scheme's default when the address names no port, so https without one
  // yields 443.
  std::optional<std::string> port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port || host->empty()) return std::nullopt;
  // Scheme and host are lowercased so that two spellings of one address compare equal. The port
  // stays 0 until its range has been checked.
  WebAddress address{Lower(*scheme), Lower(*host), 0};
  if (address.scheme != "http" && address.scheme != "https") return std::nullopt;
  // The parser takes any digits, port 0 among them, and nothing can be reached there.
  const long number = std::strtol(port->c_str(), nullptr, 10);
  if (number <= 0 || number > 65535) return std::nullopt;
  address.port = static_cast<int>(number);
  return address;
}

namespace {

std::string BodyTooLargeText(std::size_t limit) {
  return Format("The response body is larger than the request's limit of {0} bytes", static_cast<std::int64_t>(limit));
}

}  // namespace

// Owns the curl side of one request in flight. The callbacks receive the WebRequest as a raw
// pointer, which holds because the request owns this object and releases it in Dispose or at the
// end of Pump.
struct WebRequest::Transfer {
  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<WebRequest*>(user);
    const size_t bytes = size * count;
    // The stored text never exceeds the limit, so the subtraction cannot wrap, while adding the
    // sizes could. With a limit of 10 and 8 bytes held, a chunk of 3 is refused whole.
    if (bytes > request->_maxResponseBytes - request->_text.size()) {
      request->_bodyTooLarge = true;
      return 0;  // not all taken: curl ends the transfer
    }
    request->_text.append(data, bytes);
    return bytes;
  }
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    // Each response of a redirect chain starts with its status line; the last response wins.
    static_cast<WebRequest*>(user)->_responseHeaders.AddLine(std::string_view(data, size * count));
    return size * count;
  }

  // The easy handle leaves the multi handle before either is cleaned up, as curl requires. The
  // header list goes last because curl only borrows it. The null checks cover a setup that got
  // only part of the way.
  ~Transfer() {
    if (multi != nullptr && easy != nullptr) curl_multi_remove_handle(multi, easy);
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (multi != nullptr) curl_multi_cleanup(multi);
    if (headers != nullptr) curl_slist_free_all(headers);
  }

  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : _method(std::move(method)), _url(std::move(url)), _body(std::move(body)) {}

// Dropping the last reference during a transfer counts as an abort, so the operation still
// completes.
WebRequest::~WebRequest() { Dispose(); }

// Requests are handed out in a shared_ptr because SendWebRequest calls shared_from_this, which
// needs a shared owner.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), form.Encode()));
}

std::shared_ptr<WebRequest> WebRequest::PostData(std::string url, std::string body) {
  return std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url), std::move(body)));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest("HEAD", std::move(url), {}));
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  // A line break would let a value add headers of its own.
  auto clean = [](std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; };
  // A colon in the name would move the split between name and value, so it is refused, while
  // values may contain colons. A refused header is logged and left out, and the request can still
  // be sent.
  if (name.empty() || !clean(name) || !clean(value) || name.find(':') != std::string_view::npos) {
    Log::Error(Format("The request header '{0}' was refused: its name or value is malformed.", name));
    return;
  }
  // Setting the same name twice sends both lines; nothing is replaced.
  _requestHeaders.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  return _responseHeaders.Get(name);
}

bool WebRequest::isDone() const { return _result != Result::InProgress; }

std::shared_ptr<AsyncOperation> WebRequest::SendWebRequest() {
  // One request is sent at most once: a second call gets the first call's operation, finished or
  // not.
  if (_operation) {
    Log::Error(Format("The request to '{0}' was sent already.", _url));
    return _operation;
  }
  _operation = std::make_shared<AsyncOperation>();
  Loop* loop = Loop::Current();
  if (loop == nullptr) {
    // Here the operation is already complete when the caller receives it.
    Finish(Result::ConnectionError, "No loop is running to carry the request out");
    return _operation;
  }

  static std::once_flag curlReady;
  // Global setup has to happen before the first handle is made, and call_once lets concurrent
  // first requests share it.
  std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  _transfer = std::make_unique<Transfer>();
  CURL* easy = _transfer->easy = curl_easy_init();
  _transfer->multi = curl_multi_init();
  curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // What began over https stays on https.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(_url) ? "https" : "http,https");
  // Redirects are followed inside curl, up to 32 of them, so Pump sees only the end of the chain.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  // Keeps curl from using signals for its timeouts, which would be unsafe in a program with
  // several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!_certificateAuthorityFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, _certificateAuthorityFile.c_str());
  // The timeout covers the whole request, not just the connection; zero or less sets no limit.
  if (_timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(_timeoutSeconds));
  // Refused at once when the answer announces a larger body; counted as it comes otherwise.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::size_t>(
                                                          _maxResponseBytes, std::numeric_limits<curl_off_t>::max())));
  // Without this, curl would wait for a body that a HEAD response never sends.
  if (_method == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  for (const auto& [name, value] : _requestHeaders) {
    _transfer->headers = curl_slist_append(_transfer->headers, (name + ": " + value).c_str());
  }
  if (_transfer->headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _transfer->headers);
  if (_method == "POST") {
    // The explicit size lets a body contain NUL bytes. Curl keeps only the pointer passed next, so
    // _body must stay unchanged until the transfer ends.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _body.c_str());
  }
  curl_multi_add_handle(_transfer->multi, easy);

  // The loop drives the transfer each tick; the handler lets go of a request that is gone or done.
  auto handle = std::make_shared<EventHandle>(0);
  // The subscription holds the request weakly, so it does not keep an abandoned request alive. The
  // handle sits in shared storage because it is known only after Add returns, yet the handler
  // needs it to remove itself.
  std::weak_ptr<WebRequest> weak = shared_from_this();
  Event<>& tick = loop->PollEvent;
  *handle = tick.Add([weak, handle, &tick] {
    // The strong reference lasts through Pump, so a completion callback that drops the caller's
    // last reference cannot destroy the request halfway.
    std::shared_ptr<WebRequest> request = weak.lock();
    if (!request || !request->Pump()) tick.Remove(*handle);
  });
  return _operation;
}

// Advances the transfer by one step and returns whether it needs another tick. False tells the
// handler to unsubscribe, including after Dispose has released the transfer.
bool WebRequest::Pump() {
  if (!_transfer) return false;
  int running = 0;
  curl_multi_perform(_transfer->multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(_transfer->multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The code, error text and effective address are copied out first, since all of them live in
    // memory that goes away with the transfer.
    CURLcode code = message->data.result;
    std::string detail = _transfer->errorBuffer;
    curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &_responseCode);
    const char* effectiveText = nullptr;
    curl_easy_getinfo(_transfer->easy, CURLINFO_EFFECTIVE_URL, &effectiveText);
    const std::string effective = effectiveText != nullptr ? effectiveText : "";
    // A redirect off https is refused with the address it led to as the effective one.
    const std::string refusedRedirect =
        code == CURLE_UNSUPPORTED_PROTOCOL && IsHttps(_url) && !effective.empty() && !IsHttps(effective) ? effective
                                                                                                          : "";
    // Released before Finish, so a completion callback that calls Dispose finds nothing in flight
    // and cannot finish the request a second time.
    _transfer.reset();
    // This also holds for HTTP error statuses, because curl counts a delivered 404 as a successful
    // transfer.
    if (code == CURLE_OK) _finalUrl = effective;
    if (_bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      // A truncated body is cleared rather than left for callers to read. The flag is tested
      // before the code because curl reports a refused chunk as a mere write error.
      _text.clear();
      Finish(Result::DataProcessingError, BodyTooLargeText(_maxResponseBytes));
    } else if (!refusedRedirect.empty()) {
      Finish(Result::ConnectionError, Format("A redirect from https to '{0}' was refused: it leaves https",
                                             refusedRedirect));
    } else if (code != CURLE_OK) {
      Finish(Result::ConnectionError, ConnectionErrorText(code, detail.c_str()));
    } else if (_responseCode >= 400) {
      const std::string& statusLine = _responseHeaders.StatusLine();
      // The server's own status line serves as the error text, with "HTTP 404" and the like as the
      // fallback. The body received stays readable.
      Finish(Result::ProtocolError, statusLine.empty() ? Format("HTTP {0}", _responseCode) : statusLine);
    } else {
      Finish(Result::Success, {});
    }
    return false;
  }
  return true;
}

// Result and error are stored before Complete, so whoever it wakes already sees the final state.
// Success passes an empty error.
void WebRequest::Finish(Result result, std::string error) {
  _result = result;
  _error = std::move(error);
  if (_operation) {
    _operation->SetProgress(1);
    _operation->Complete(_error);
  }
}

// Acts only while a transfer is in flight: before sending and after completion it changes nothing,
// so repeated calls are harmless.
void WebRequest::Dispose() {
  if (!_transfer) return;
  _transfer.reset();
  Finish(Result::ConnectionError, "Request aborted");
}

}  // namespace engine
