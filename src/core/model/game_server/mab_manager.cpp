#include "src/core/model/game_server/mab_manager.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/user_properties.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/web_request/lumo_web_request.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/model/device/user.h"
#include "src/core/model/game_server/tavik_server_url.h"
#include "src/core/model/game_server/web_service.h"
#include "src/foundations/utilities/lumo_game_constants.h"

namespace isle {

namespace {

struct DisposeAtEnd {
  std::shared_ptr<LumoWebRequest> request;
  ~DisposeAtEnd() {
    if (request) request->Dispose();
  }
};

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

MABManager::MABManager(StorageDictionary storage, WebService& webService, User& user, CloudStorage& cloudStorage,
                       Clock clock)
    : _storage(std::move(storage)),
      _webService(webService),
      _user(user),
      _cloudStorage(cloudStorage),
      _clock(std::move(clock)) {
  std::string lastResponse;
  try {
    lastResponse = _storage.Get<std::string>(LastResponseKey, "");
    _abGroups = _storage.GetDictionary<std::string>(ABGroupsKey);
  } catch (const std::exception& error) {
    // A damaged branch costs the groups and the answer, never the start.
    engine::Log::Warning(std::string("MABManager: the stored groups do not read: ") + error.what());
    _abGroups = {};
  }
  HandleServerResponse(std::move(lastResponse));
}

MABManager::~MABManager() = default;

std::string MABManager::ServerURL() { return TavikServerUrl::Host() + std::string(ServerPath); }

engine::WebForm MABManager::RequestForm() {
  engine::WebForm form = _webService.GenerateRequestParameters();
  form.AddField("environment", "production");
  form.AddField("platform", LumoGameConstants::CurrentPlatform);
  form.AddField("payer", BoolText(_user.IsPayingUser()));
  form.AddField("save-id", _cloudStorage.SaveGuid);
  if (_user.TrackingPlaytimeFromFirstOpen()) {
    form.AddField("firstOpen", BoolText(_user.IsFirstAppOpen()));
    const double days = (_clock() - _user.FirstAppOpenDate()).TotalDays();
    form.AddField("daysSinceFirstOpen", std::to_string(static_cast<std::int64_t>(std::trunc(days))));
    const double seconds = std::trunc(_user.GetTotalSecondsPlayed());
    const double clamped = std::fmax(std::fmin(seconds, std::numeric_limits<std::int32_t>::max()),
                                     std::numeric_limits<std::int32_t>::min());
    form.AddField("secondsPlayed", std::to_string(static_cast<std::int32_t>(clamped)));
  } else {
    form.AddField("firstOpen", "n/a");
    form.AddField("daysSinceFirstOpen", "n/a");
    form.AddField("secondsPlayed", "n/a");
  }
  return form;
}

engine::Routine MABManager::SyncWithServer() {
  if (!TavikServerUrl::IsConfigured()) co_return;  // nothing to ask: the answer in force stays
  DisposeAtEnd guard{LumoWebRequest::Post("MABManager", ServerURL(), RequestForm(), TimeoutSeconds)};
  guard.request->SetCertificateAuthorityFile(VardelServer::Settings().CertificateAuthorityFile);
  guard.request->SetMaxResponseBytes(WebService::MaxResponseBytes);
  co_yield guard.request->SendWebRequest();
  if (guard.request->IsError()) {
    engine::Log::Warning(LumoWebRequestError::FromRequest(*guard.request).Message());
    co_return;
  }
  HandleServerResponse(guard.request->DownloadHandler());
}

void MABManager::HandleServerResponse(std::string body) {
  _serverProperties = std::make_unique<ServerProperties>(body, "MABManager");
  const std::string& group = _serverProperties->ABGroup();
  if (!_abGroup || *_abGroup != group) {
    _abGroup = group;
    UserProperties::SetMABAbGroupUserProperty(group);
  }
  CheckNewABGroups(group);
  _lastResponse = std::move(body);
}

std::optional<OrderedMap<std::string, std::string>> MABManager::ParseABGroups(std::string_view text) {
  if (text == ServerProperties::DefaultABGroupValue || text.find("error") != std::string_view::npos ||
      text.find("undefined") != std::string_view::npos) {
    return std::nullopt;
  }
  OrderedMap<std::string, std::string> groups;
  std::string number;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      number.push_back(c);
    } else if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && !number.empty()) {
      // A test named twice keeps its last letter: the later one is the server's newer word.
      groups.Set(number, std::string(1, c));
      number.clear();
    }
  }
  return groups;
}

void MABManager::CheckNewABGroups(std::string_view groupText) {
  std::optional<OrderedMap<std::string, std::string>> parsed = ParseABGroups(groupText);
  if (!parsed) return;
  for (const auto& [test, letter] : _abGroups) {
    const std::string* now = parsed->Find(test);
    if (now == nullptr) {
      Analytics::MABGroupChanged(GroupRemoved, test + letter);
    } else if (*now != letter) {
      Analytics::MABGroupChanged(GroupChanged, test + *now);
    }
  }
  for (const auto& [test, letter] : *parsed) {
    if (!_abGroups.Contains(test)) Analytics::MABGroupChanged(GroupAdded, test + letter);
  }
  _abGroups = std::move(*parsed);
}

StorageDictionary MABManager::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(LastResponseKey, std::string_view(_lastResponse));
  storage.SetDictionary(ABGroupsKey, _abGroups);
  return storage;
}

}  // namespace isle
