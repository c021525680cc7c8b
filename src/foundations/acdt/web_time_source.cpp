/*
 * Builds the time address from the settings, sends a HEAD request to it and exposes the answer
 * through the polled request interface. The address is checked before sending and the final
 * address again after redirects, since a redirect can lead to another host. The request is sent by
 * the wrapper's constructor, so it must be fully set up before it is wrapped.
 */
#include "src/foundations/acdt/web_time_source.h"

#include <cctype>
#include <utility>

#include "engine/core/async_operation.h"
#include "engine/net/web_request.h"
#include "src/foundations/acdt/acdt_debug.h"

namespace isle {

namespace {

// Whether the final answer (after any redirect) came over https from the time server itself: only
// then does its Date set the game's time.
bool FromTimeServer(const std::string& finalUrl, const engine::WebAddress& expected) {
  const std::optional<engine::WebAddress> actual = engine::ParseWebAddress(finalUrl);
  return actual && actual->scheme == "https" && actual->host == expected.host && actual->port == expected.port;
}

class WebTimeRequest : public ITimeRequest {
 public:
  WebTimeRequest(std::shared_ptr<engine::WebRequest> request, engine::WebAddress expected)
      : _request(std::move(request)), _expected(std::move(expected)) {
    _request->SendWebRequest();
  }
  // Dropping the wrapper disposes of the web request, whether or not it has finished.
  ~WebTimeRequest() override { _request->Dispose(); }

  bool isDone() const override { return _request->isDone(); }
  bool succeeded() const override {
    if (_request->result() != engine::WebRequest::Result::Success) return false;
    if (FromTimeServer(_request->finalUrl(), _expected)) return true;
    // The clock may ask more than once about the same answer, so the warning is logged once per
    // request; the flag is mutable because this method is const.
    if (!_warned) {
      _warned = true;
      ACDTDebug::Logger().LogWarning("The time answer came from '" + _request->finalUrl() +
                                     "', not from the time server over https; it is not used.");
    }
    return false;
  }
  std::optional<std::string> dateHeader() const override { return _request->GetResponseHeader("Date"); }

 private:
  std::shared_ptr<engine::WebRequest> _request;
  engine::WebAddress _expected;
  mutable bool _warned = false;
};

bool StartsWithHttps(const std::string& address) {
  static constexpr std::string_view kScheme = "https://";
  if (address.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i) {
    // The cast matters: std::tolower is undefined for negative char values, which non-ASCII bytes
    // can give.
    if (std::tolower(static_cast<unsigned char>(address[i])) != kScheme[i]) return false;
  }
  return true;
}

}  // namespace

WebTimeSource::WebTimeSource(AntiCheatDateTimeSettings settings) : _settings(std::move(settings)) {}

std::optional<std::string> WebTimeSource::TimeUrl(const std::string& serverAddress) {
  if (!StartsWithHttps(serverAddress)) return std::nullopt;
  std::string url = serverAddress;
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url + TimePath;
}

std::unique_ptr<ITimeRequest> WebTimeSource::SendTimeRequest() {
  std::optional<std::string> url = TimeUrl(_settings.ServerAddress);
  if (!url) {
    ACDTDebug::Logger().LogError("The time server's address must be https: '" + _settings.ServerAddress + "'.");
    return nullptr;
  }
  // Taken from the address asked for, so that the final one can be held against it.
  std::optional<engine::WebAddress> expected = engine::ParseWebAddress(*url);
  if (!expected) {
    ACDTDebug::Logger().LogError("The time server's address cannot be read: '" + _settings.ServerAddress + "'.");
    return nullptr;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Head(*url);
  request->SetTimeout(_settings.RequestTimeoutSeconds);
  request->SetCertificateAuthorityFile(_settings.CertificateAuthorityFile);
  return std::make_unique<WebTimeRequest>(std::move(request), std::move(*expected));
}

}  // namespace isle
