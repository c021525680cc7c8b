#include "src/core/model/game_server/web_service.h"

#include <charconv>
#include <limits>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/backend/web_request/lumo_web_request.h"
#include "src/core/model/device/user.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/version/lumo_game_version.h"
#include "src/services/localization/system_locale.h"
#include "src/services/native_bindings/native_bindings.h"

namespace isle {

namespace {

// Releases the request however the routine ends, also when it is stopped early.
struct DisposeAtEnd {
  std::shared_ptr<LumoWebRequest> request;
  ~DisposeAtEnd() {
    if (request) request->Dispose();
  }
};

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::shared_ptr<LumoWebRequest> PostTo(std::string_view context, std::string url, const engine::WebForm& form,
                                       int timeoutSeconds) {
  std::shared_ptr<LumoWebRequest> request = LumoWebRequest::Post(std::string(context), std::move(url), form,
                                                                 timeoutSeconds);
  request->SetCertificateAuthorityFile(VardelServer::Settings().CertificateAuthorityFile);
  request->SetMaxResponseBytes(WebService::MaxResponseBytes);
  return request;
}

}  // namespace

std::string LumoWebRequestError::Message() const {
  if (ResponseCode == -1) return Error;
  return Error + engine::Format(" [HTTP code: {0}]", ResponseCode);
}

LumoWebRequestError LumoWebRequestError::FromRequest(const LumoWebRequest& request) {
  LumoWebRequestError error;
  error.HasTimedOut = request.IsTimedOut();
  error.IsNetworkError = request.IsNetworkError();
  error.IsHttpError = !error.HasTimedOut && !error.IsNetworkError && request.ResponseCode() >= 400;
  error.ResponseCode = request.ResponseCode() > 0 ? request.ResponseCode() : -1;
  error.Error = request.ErrorMessage();
  return error;
}

WebService::WebService(StorageDictionary storage, User& user, VardelServer* vardelServer, Clock clock)
    : _storage(std::move(storage)), _user(user), _vardelServer(vardelServer), _clock(std::move(clock)) {
  HandleResponse(_storage.Get<std::string>(LastResponseKey, ""));
}

WebService::~WebService() = default;

engine::WebForm WebService::GenerateRequestParameters() {
  const std::shared_ptr<sdk::INativeBindingsSdk> native = sdk::NativeBindingsSdk::Get();
  const sdk::SystemInfo system = native->GetSystemInfo();
  const std::vector<std::string>& languages = SystemLocale::DefaultLanguages();
  const std::string language = languages.empty() ? engine::Application::systemLanguage() : languages.front();
  const std::string country = NativeBindings::CountryCode();
  engine::WebForm form;
  form.AddField("uid", NativeBindings::UniqueID());
  form.AddField("userKey", _user.UserKey());
  form.AddField("userId", std::to_string(_user.UserId()));
  form.AddField("game_version", LumoGameVersion::GetCurrentVersion().ToString());
  form.AddField("locale", language + "-" + country);
  form.AddField("country", country);
  form.AddField("serial", NativeBindings::DeviceUUID());
  form.AddField("version_release", NativeBindings::DeviceOSVersion());
  if (_vardelServer != nullptr && _vardelServer->IsAuthenticated()) {
    const MasterAccountUserData* account = _vardelServer->CachedMasterAccountUserData();
    form.AddField("vardel_userId", account != nullptr ? account->UserId : "");
    form.AddField("vardel_cloudSaveId", _vardelServer->CloudStorage().SaveGuid);
    form.AddField("vardel_displayName", account != nullptr ? account->DisplayName : "");
  }
  form.AddField("brand", "isle-engine");
  form.AddField("manufacturer", system.graphicsDeviceName);
  form.AddField("model", system.deviceModel);
  form.AddField("product", sdk::ToString(system.deviceType));
  form.AddField("referer", Referrer());
  form.AddField("json_referrer", JsonReferrer());
  return form;
}

std::string WebService::Referrer() {
  std::string stored = _storage.Get<std::string>(ReferrerStorageKey, "");
  if (!stored.empty()) return stored;
  std::string found = NativeBindings::Referrer();
  if (!found.empty()) {
    _storage.Set(ReferrerStorageKey, std::string_view(found));
    UserDetailsCache::SetReferrer(found);
  }
  return found;
}

std::string WebService::JsonReferrer() {
  // The desktop has no referrer of this kind: only a stored one counts.
  return _storage.Get<std::string>(JsonReferrerStorageKey, "");
}

engine::Routine WebService::SyncWithServer(ParameterExtender extender, int timeoutSeconds) {
  if (!TavikServerUrl::IsConfigured()) {
    // Nothing to ask: as offline, without a request or a warning at every try.
    LumoWebRequestError error;
    error.IsNetworkError = true;
    error.Error = "No older game server is configured";
    _lastPullResponseError = std::move(error);
    _lastSyncSuccess = false;
    _lastSyncTime = _clock();
    co_return;
  }
  engine::WebForm form = GenerateRequestParameters();
  if (extender) extender(form);
  DisposeAtEnd guard{PostTo("WebService", TavikServerUrl::UserPropsUrl(), form, timeoutSeconds)};
  co_yield guard.request->SendWebRequest();
  if (guard.request->IsError()) {
    LumoWebRequestError error = LumoWebRequestError::FromRequest(*guard.request);
    engine::Log::Warning(error.Message());
    _lastPullResponseError = std::move(error);
    _lastSyncSuccess = false;
    _lastSyncTime = _clock();
    co_return;
  }
  std::string text = guard.request->DownloadHandler();
  // A page that is not the older server's (a network's sign-in page, a proxy's notice) must not
  // wipe the player's ids there, which would make the next pull a new player.
  auto answer = std::make_unique<ServerProperties>(text, "WebService");
  if (answer->Properties().Find(UserIdServerKey) == nullptr || answer->Properties().Find(UserKeyServerKey) == nullptr) {
    LumoWebRequestError error = LumoWebRequestError::FromRequest(*guard.request);
    error.Error = "The answer holds no player ids; it is not the older game server's";
    engine::Log::Warning(error.Message());
    _lastPullResponseError = std::move(error);
    _lastSyncSuccess = false;
    _lastSyncTime = _clock();
    co_return;
  }
  HandleResponse(std::move(text), std::move(answer));
}

void WebService::HandleResponse(std::string text, std::unique_ptr<ServerProperties> parsed) {
  _serverProperties = parsed != nullptr ? std::move(parsed) : std::make_unique<ServerProperties>(text, "WebService");
  const OrderedMap<std::string, std::string>& properties = _serverProperties->Properties();
  std::int64_t userId = -1;
  if (const std::string* id = properties.Find(UserIdServerKey)) userId = ParseInt64(*id).value_or(-1);
  const std::string* key = properties.Find(UserKeyServerKey);
  _user.SetTavikServerIds(userId, key != nullptr ? *key : std::string());
  if (!_lastABGroup || *_lastABGroup != _serverProperties->ABGroup()) {
    _lastABGroup = _serverProperties->ABGroup();
    UserProperties::SetABGroup(*_lastABGroup);
  }
  std::optional<std::int64_t> seconds;
  if (const std::string* time = properties.Find(TimeServerKey)) seconds = ParseInt64(*time);
  if (seconds && *seconds >= std::numeric_limits<std::int32_t>::min() &&
      *seconds <= std::numeric_limits<std::int32_t>::max()) {
    _lastSyncTime = engine::DateTime::FromUnixTimeSeconds(*seconds);
  } else {
    _lastSyncTime = _clock();
  }
  _lastResponse = std::move(text);
  _lastPullResponseError.reset();
  _lastSyncSuccess = true;
  PullRequestCompletedEvent.Fire(properties);
}

std::shared_ptr<LumoWebRequest> WebService::Action(std::string_view action, std::string_view field,
                                                   std::string_view value) {
  engine::WebForm form = GenerateRequestParameters();
  form.AddField("action", action);
  if (!field.empty()) form.AddField(field, value);
  // No time-out of their own: the callers decide how long they wait.
  return PostTo("WebService", TavikServerUrl::ApiUrl(), form, 0);
}

std::shared_ptr<LumoWebRequest> WebService::RedeemCode(std::string_view code) {
  return Action("redeemcode_extended", "code", code);
}
std::shared_ptr<LumoWebRequest> WebService::PurchaseIntent(std::string_view item) {
  return Action("purchase_intent", "item", item);
}
std::shared_ptr<LumoWebRequest> WebService::PricePoints() { return Action("getallpricepoints", "", ""); }
std::shared_ptr<LumoWebRequest> WebService::RegisterNewsLetter(std::string_view email) {
  return Action("register", "email", email);
}
std::shared_ptr<LumoWebRequest> WebService::DeleteAccount() { return Action("account_delete", "", ""); }
bool WebService::HasServer() const { return TavikServerUrl::IsConfigured(); }

void WebService::DeleteLastResponseData() {
  _user.SetTavikServerIds(-1, "");
  _lastResponse.clear();
}

StorageDictionary WebService::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(LastResponseKey, std::string_view(_lastResponse));
  return storage;
}

}  // namespace isle
