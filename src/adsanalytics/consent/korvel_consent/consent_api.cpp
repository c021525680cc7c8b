/*
 * Keeps the consent record in memory and on disk and posts it until the service confirms it. A new
 * answer is compared with the record, saved, announced and then sent, and the completion either
 * clears the pending flag or sends again. Three flags steer this: one says that something is
 * unconfirmed, one that a request is in flight, and one that an answer came during that flight.
 * Only the first is saved with the record, so a restart keeps the pending change but not the
 * request.
 */
#include "src/adsanalytics/consent/korvel_consent/consent_api.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <map>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/net/web_request.h"
#include "src/foundations/packages/routines/routine_runner.h"

namespace isle::KorvelConsent {

namespace {
// Both keys are part of the file format: under another name, values already saved would no longer
// be found.
constexpr const char* kConsentDataKey = "ConsentData";
constexpr const char* kShouldSendKey = "ShouldSendDataToServer";
}  // namespace

// Delegates with no poster and fills it in afterwards, which works because loading the file never
// sends.
ConsentAPI::ConsentAPI(std::string gameShortcode, std::string serviceUrl, std::string certificateAuthorityFile)
    : ConsentAPI(std::move(gameShortcode), SaveFilePath(), nullptr) {
  // Its answer may come after the scene that asked has gone.
  engine::GameObject* host = engine::GameObject::Create("ConsentRoutineRunner");
  engine::DontDestroyOnLoad(host);
  _routineRunner = Routines::RoutineRunner::CreateRuntime(*host);
  if (serviceUrl.empty()) return;  // nowhere to send: every change waits, and nothing warns
  _post = [this, url = std::move(serviceUrl), authority = std::move(certificateAuthorityFile)](
              const engine::WebForm& form, std::function<void(bool)> done) {
    _routineRunner->Post(
        url, form, [done = std::move(done)](bool success, const std::string&) { done(success); }, authority);
  };
}

// Starts from a new file and takes the loaded one only if it read without error and has a root.
// The root is then filled if absent, because Load and Serialize dereference it unchecked.
ConsentAPI::ConsentAPI(std::string gameShortcode, std::filesystem::path filePath, Post post)
    : _gameShortcode(std::move(gameShortcode)), _saveFile(SaveFile::New(filePath)), _post(std::move(post)) {
  SaveFile loaded = SaveFile::TryLoad(filePath);
  if (loaded.Error() == SaveError::None && loaded.Root()) _saveFile = std::move(loaded);
  if (!_saveFile.Root()) _saveFile.Root() = SaveObject();
  Load();
}

ConsentAPI::~ConsentAPI() {
  // Cancelled before the runner is released, so an answer arriving during teardown cannot reach
  // OnSendCompleted.
  _lifetime.Cancel();
  if (_routineRunner) _routineRunner->Release();
}

std::filesystem::path ConsentAPI::SaveFilePath() {
  return std::filesystem::path(engine::Application::persistentDataPath()) / FileName;
}

void ConsentAPI::Load() {
  const SaveObject& root = *_saveFile.Root();
  try {
    _consentData = ConsentData::Read(root.GetStorageDict(kConsentDataKey));
    _shouldSendDataToServer = root.Get<bool>(kShouldSendKey, false);
  } catch (const std::exception& error) {
    // An error in either value resets both, so a half-read record is never kept.
    ConsentDebug.LogWarning(std::string("The consent file does not read; starting from no answer: ") + error.what());
    _consentData = ConsentData();
    _shouldSendDataToServer = false;
    _saveFile = SaveFile::New(_saveFile.FilePath());
    _saveFile.Root() = SaveObject();
  }
}

// The pending flag is only ever raised here, so after a failed send even an identical answer goes
// out. Saving comes before the event and the send, so the change is on file before a listener or
// the poster runs.
void ConsentAPI::SetConsentStatus(bool hasConsent, engine::DateTime timeOfAnswer, const ConsentIds::Builder& builder) {
  ConsentIds ids = builder.Build();
  const ConsentStatus status = Extensions::ToConsentStatus(hasConsent);
  const bool changed =
      status != _consentData.Status || timeOfAnswer != _consentData.Timestamp || !(ids == _consentData.Ids);
  _shouldSendDataToServer = _shouldSendDataToServer || changed;
  // The request in flight carries the earlier record, so its success must not count as confirming
  // this one.
  if (_isWaitingForServerCallback) {
    _shouldSendDataAfterServerCallback = _shouldSendDataAfterServerCallback || _shouldSendDataToServer;
  }
  // Must follow the comparison above, which needs both the old record and the ids that are moved
  // away here.
  _consentData = ConsentData(status, timeOfAnswer, std::move(ids));
  Serialize();
  ConsentChangedEvent.Fire();
  if (!_isWaitingForServerCallback && _shouldSendDataToServer) Send();
}

// Retries a pending change without a new answer; does nothing while a request is in flight.
void ConsentAPI::TrySendToServer() {
  if (!_isWaitingForServerCallback && _shouldSendDataToServer) Send();
}

void ConsentAPI::Serialize() {
  SaveObject& root = *_saveFile.Root();
  root.Set(kConsentDataKey, &_consentData);
  root.Set(kShouldSendKey, _shouldSendDataToServer);
  _saveFile.Save();  // a failed save is the save package's to log; the answer is asked again next launch
}

void ConsentAPI::Send() {
  // Returns before the waiting flag is raised: with no poster nothing would lower it again.
  if (!_post) return;
  // Raised before posting, so a poster that answers at once finds it set and can lower it.
  _isWaitingForServerCallback = true;
  engine::WebForm form;
  form.AddField("command", "getrules");
  form.AddField("data", EncodeRequestData(_gameShortcode, _consentData));
  _post(form, _lifetime.Bind([this](bool success) { OnSendCompleted(success); }));
}

void ConsentAPI::OnSendCompleted(bool success) {
  _isWaitingForServerCallback = false;
  // The pending flag stays up, and nothing is retried until the next answer or TrySendToServer.
  if (!success) {
    ConsentDebug.LogWarning("Failed to send consent data to the server.");
    return;
  }
  // If Denied arrives while Given is in flight, both flags are true: this success leaves the
  // change pending and Denied is sent. The next success finds the second flag false and clears the
  // first.
  _shouldSendDataToServer = _shouldSendDataToServer && _shouldSendDataAfterServerCallback;
  _shouldSendDataAfterServerCallback = false;
  Serialize();
  if (_shouldSendDataToServer) Send();
}

// The ordered JSON keeps the keys as inserted. Some names differ from those in the save file:
// GameCenterId goes out as AppleGameCenter, TavikFriendCode as FriendCode.
std::string ConsentAPI::EncodeRequestData(std::string_view gameShortcode, const ConsentData& data) {
  const ConsentIds& ids = data.Ids;
  nlohmann::ordered_json idsJson = nlohmann::ordered_json::object();
  auto add = [&idsJson](const char* key, const OptionalId& value) {
    if (value && !value->empty()) idsJson[key] = *value;
  };
  add("AdvertisingId", ids.AdvertisingId);
  add("VendorId", ids.VendorId);
  add("FacebookId", ids.FacebookId);
  add("GooglePlayId", ids.GooglePlayId);
  add("AppleGameCenter", ids.GameCenterId);
  add("AppleSignIn", ids.SignInWithAppleId);
  add("FriendCode", ids.TavikFriendCode);
  add("SaveId", ids.SaveId);
  nlohmann::ordered_json json;
  json["GameShortcode"] = std::string(gameShortcode);
  json["SdkVersion"] = std::string(SdkVersion);
  // Unlike the other ids, the install id is always present, as null when there is none.
  json["InstallId"] = ids.InstallId ? nlohmann::ordered_json(*ids.InstallId) : nlohmann::ordered_json(nullptr);
  json["Ids"] = std::move(idsJson);
  // False for an unknown status as well as for a refusal.
  json["ConsentGiven"] = data.Status == ConsentStatus::Given;
  json["TimeAnswered"] = Extensions::ToUnixTimestamp(data.Timestamp);
  return json.dump();
}

}  // namespace isle::KorvelConsent
