// The consent package: keeps the player's terms answer with their ids in a file of its own
// ("consent.dat") and reports every change of it to the maker's consent service, one request at a
// time. A change the service has not confirmed survives restarts and goes out with the next answer.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/adsanalytics/consent/korvel_consent/consent_data.h"
#include "src/foundations/packages/debug_utility.h"
#include "src/storage/save_game/save_file.h"

namespace engine {
class WebForm;
}

namespace isle::Routines {
class RoutineRunner;
}

namespace isle::KorvelConsent {

class ConsentAPI {
 public:
  static constexpr std::string_view FileName = "consent.dat";
  static constexpr std::string_view SdkVersion = "2.0.1";
  // Sends the form and answers once on the main thread with whether the service took it.
  using Post = std::function<void(const engine::WebForm& form, std::function<void(bool success)> done)>;

  // The file in the persistent data folder, posted to the service's address (none configured: every
  // send fails and the change waits), trusting the authority whose certificate the file named holds.
  ConsentAPI(std::string gameShortcode, std::string serviceUrl, std::string certificateAuthorityFile = {});
  // Tests: any file, any poster.
  ConsentAPI(std::string gameShortcode, std::filesystem::path filePath, Post post);
  ~ConsentAPI();
  ConsentAPI(const ConsentAPI&) = delete;
  ConsentAPI& operator=(const ConsentAPI&) = delete;

  static std::filesystem::path SaveFilePath();

  void SetConsentStatus(bool hasConsent, engine::DateTime timeOfAnswer, const ConsentIds::Builder& ids);
  void TrySendToServer();

  const ConsentData& Data() const { return _consentData; }
  bool ShouldSendDataToServer() const { return _shouldSendDataToServer; }
  bool IsWaitingForServerCallback() const { return _isWaitingForServerCallback; }

  // The "data" field of the request: the record as the service reads it.
  static std::string EncodeRequestData(std::string_view gameShortcode, const ConsentData& data);

  engine::Event<> ConsentChangedEvent;

 private:
  void Load();
  void Serialize();
  void Send();
  void OnSendCompleted(bool success);

  std::string _gameShortcode;
  SaveFile _saveFile;
  std::unique_ptr<Routines::RoutineRunner> _routineRunner;
  Post _post;
  ConsentData _consentData;
  bool _shouldSendDataToServer = false;
  bool _shouldSendDataAfterServerCallback = false;
  bool _isWaitingForServerCallback = false;
  engine::Lifetime _lifetime;
};

inline const DebugUtility ConsentDebug{"Consent"};

}  // namespace isle::KorvelConsent
