// Cloud saves on the backend: the push of a serialised save tree and the pull of the stored one, the
// compressed text form both travel in (GZip, then Base64), and the three-part game version of a save.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

class VardelCredentialManager;

// Bad Base64 or GZip throws std::runtime_error; so does text that inflates past kMaxTextBytes, so a
// small hostile payload cannot exhaust memory.
class VardelStringCompression {
 public:
  static constexpr std::size_t kMaxTextBytes = 256u * 1024u * 1024u;
  static std::vector<std::uint8_t> Compress(std::string_view text);
  static std::string Decompress(const std::vector<std::uint8_t>& bytes, std::size_t maxTextBytes = kMaxTextBytes);
  static std::string ToBase64(const std::vector<std::uint8_t>& bytes);
  static std::string ToBase64(std::string_view text);
  static std::vector<std::uint8_t> FromBase64(std::string_view text);
  static std::vector<std::uint8_t> ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
  static std::string FromBytes(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }
  // The compressed text form.
  static std::string CompressToBase64(std::string_view text) { return ToBase64(Compress(text)); }
};

// False for blank text or text that does not decode (logged); also reads the older wrapped form,
// a JSON object whose "SaveGame" member holds the save.
bool TryDecompressSaveData(std::string_view compressed, std::string& saveText);

class VardelRemoteGameVersion {
 public:
  VardelRemoteGameVersion() = default;
  explicit VardelRemoteGameVersion(std::string_view text) { TryParse(text); }
  // Logs a malformed text; the numbers stay as far as they were read.
  void TryParse(std::string_view text);
  std::string ToString() const;
  std::int32_t Major = 0;
  std::int32_t Minor = 0;
  std::int32_t Revision = 0;
};

class VardelCloudGameState {
 public:
  VardelCloudGameState(std::string saveGame, std::string userId, std::string saveGuid,
                       std::string deviceLastPushedSaveStateGuid, std::string saveStateGuid,
                       std::optional<std::int64_t> utcSaveTimeMilliseconds, std::int32_t playerLevel,
                       std::string displayName, std::string gameVersionStr, std::string downloadUrl, bool isCompressed);

  const std::string SaveGame;
  const std::string UserId;
  const std::string SaveGuid;
  std::string DeviceLastPushedSaveStateGuid;
  const std::string SaveStateGuid;
  const std::optional<std::int64_t> UTCSaveTimeMilliseconds;
  const std::int32_t PlayerLevel;
  const std::string DisplayName;
  const std::string GameVersionStr;
  const std::string DownloadUrl;
  const bool IsCompressed;

  std::optional<engine::DateTime> UTCSaveTimeDT() const;
  // Parsed again on every read.
  VardelRemoteGameVersion GameVersion() const { return VardelRemoteGameVersion(GameVersionStr); }
};

class VardelCloudSavingAPI {
 public:
  static constexpr int LatestVersion = 2;

  // Throws std::out_of_range for a version other than 1 or 2.
  VardelCloudSavingAPI(int apiVersion, std::string gameVersion, VardelWebservice& webservice,
                       VardelCredentialManager& credentials);

  int ApiVersion() const { return _apiVersion; }

  // Throws std::logic_error (after calling onError with code 2) when the API version does not offer it.
  void GetCloudStorage(VardelSuccessCallback<VardelGetCloudStorageResponse> onSuccess, VardelErrorCallback onError);
  void PushCloudStorage(const VardelCloudGameState& gameState, std::string saveStateGuid, std::string deviceId,
                        VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  // The visiting form needs an API version the constructor never accepts, so it always refuses.
  void PushCloudStorage(const VardelCloudGameState& gameState, std::string visitingData, std::string saveStateGuid,
                        std::string deviceId, VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                        VardelErrorCallback onError);

 private:
  void VerifyAPIVersion(std::string_view context, int lowest, int highest, const VardelErrorCallback& onError) const;
  bool ValidateCredentials(std::string_view context, const VardelErrorCallback& onError) const;
  VardelStringMap PushFields(const VardelCloudGameState& gameState, const std::string* visitingData,
                             std::string saveStateGuid, std::string deviceId) const;

  int _apiVersion;
  std::string _gameVersion;
  VardelWebservice& _webservice;
  VardelCredentialManager& _credentials;
};

}  // namespace isle
