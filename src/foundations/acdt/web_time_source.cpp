#include "src/foundations/acdt/web_time_source.h"

#include <cctype>
#include <utility>

#include "engine/core/async_operation.h"
#include "engine/net/web_request.h"
#include "src/foundations/acdt/acdt_debug.h"

namespace isle {

namespace {

class WebTimeRequest : public ITimeRequest {
 public:
  explicit WebTimeRequest(std::shared_ptr<engine::WebRequest> request) : _request(std::move(request)) {
    _request->SendWebRequest();
  }
  ~WebTimeRequest() override { _request->Dispose(); }

  bool isDone() const override { return _request->isDone(); }
  bool succeeded() const override { return _request->result() == engine::WebRequest::Result::Success; }
  std::optional<std::string> dateHeader() const override { return _request->GetResponseHeader("Date"); }

 private:
  std::shared_ptr<engine::WebRequest> _request;
};

bool StartsWithHttps(const std::string& address) {
  static constexpr std::string_view kScheme = "https://";
  if (address.size() <= kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i) {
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
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Head(*url);
  request->SetTimeout(_settings.RequestTimeoutSeconds);
  request->SetCertificateAuthorityFile(_settings.CertificateAuthorityFile);
  return std::make_unique<WebTimeRequest>(std::move(request));
}

}  // namespace isle
