/*
 * Packs save text for the backend, unpacks it again, and sends the calls that push and pull cloud
 * saves. For a push, PushFields compresses the save into GZip and Base64 and adds the version,
 * time and ids; TryDecompressSaveData reverses both encodings for a stored save. Each call checks
 * the API version first, which throws on a mismatch, and then the credentials, which report a
 * failure through onError without throwing. Only after both checks are the callbacks moved into
 * the web service.
 */
#include "src/backend/vardel/vardel_cloud_saving_api.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/backend/vardel/vardel_api_response_code.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/foundations/json/json_reader.h"

namespace isle {
namespace {

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos; }

// Surrounding white space and a sign are allowed, as an invariant integer read takes them.
std::optional<std::int32_t> ReadInt32(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters: "12a" reads 12 but stops before the "a", so it
  // gives no value. A number outside the 32-bit range fails through the error code.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::uint8_t> VardelStringCompression::Compress(std::string_view text) {
  z_stream stream{};
  // 15 + 16: a GZip wrapper around the deflate stream.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("GZip could not start");
  }
  // deflateBound gives the largest size the output can reach, so a single deflate call with
  // Z_FINISH can complete and no output loop is needed.
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(text.size())) + 32);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  const std::size_t written = stream.total_out;
  // Comes before the result check so that the zlib state is freed on the failing path as well.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("GZip could not compress the text");
  out.resize(written);
  return out;
}

// Inflates block by block because the final size is not known beforehand. Text of 10000 bytes, for
// example, arrives as 4096, 4096 and 1808 bytes.
std::string VardelStringCompression::Decompress(const std::vector<std::uint8_t>& bytes, std::size_t maxTextBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 16) != Z_OK) throw std::runtime_error("GZip could not start");
  stream.next_in = const_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::uint8_t block[4096];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = block;
    stream.avail_out = sizeof block;
    result = inflate(&stream, Z_NO_FLUSH);
    // Input that is empty or ends early lands here too: inflate can make no more progress and
    // returns Z_BUF_ERROR, so the loop cannot spin forever.
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw std::runtime_error("The data is not a whole GZip stream");
    }
    // avail_out is the unused part of the block, so the difference is what this round produced.
    out.append(reinterpret_cast<const char*>(block), sizeof block - stream.avail_out);
    // Checked after each block, so the text exceeds the limit by at most one block before the call
    // gives up.
    if (out.size() > maxTextBytes) {
      inflateEnd(&stream);
      throw std::runtime_error("The data inflates beyond what a save may be");
    }
  }
  inflateEnd(&stream);
  return out;
}

std::string VardelStringCompression::ToBase64(const std::vector<std::uint8_t>& bytes) {
  // Base64 writes four characters for every three bytes begun: 1 or 3 bytes need 4 characters, 4
  // bytes need 8. EVP_EncodeBlock also writes a closing zero, which falls on the string's own
  // terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::string VardelStringCompression::ToBase64(std::string_view text) { return ToBase64(ToBytes(text)); }

std::vector<std::uint8_t> VardelStringCompression::FromBase64(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  // White space is dropped first, so Base64 broken into lines is accepted and the length check
  // counts only real characters.
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
  }
  // Rejects bad lengths before the output buffer is allocated. The upper limit also keeps the
  // length within the int that EVP_DecodeBlock takes.
  if (compact.size() % 4 != 0 || compact.size() / 4 * 3 > kMaxTextBytes) {
    throw std::runtime_error("The input is not a valid Base-64 string.");
  }
  std::vector<std::uint8_t> out(compact.size() / 4 * 3);
  const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                      static_cast<int>(compact.size()));
  if (written < 0) throw std::runtime_error("The input is not a valid Base-64 string.");
  std::size_t size = static_cast<std::size_t>(written);
  // EVP_DecodeBlock counts the padding as zero bytes.
  if (!compact.empty() && compact.back() == '=') --size;
  // With "TQ==" the decoder reports 3 bytes; the two padding characters take off one each, which
  // leaves the single byte "M".
  if (compact.size() >= 2 && compact[compact.size() - 2] == '=') --size;
  out.resize(size);
  return out;
}

// Failures while decoding are caught here, so callers need to test only the result. Blank input
// returns false without a log entry.
bool TryDecompressSaveData(std::string_view compressed, std::string& saveText) {
  saveText.clear();
  if (IsBlank(compressed)) return false;
  try {
    std::string text = VardelStringCompression::Decompress(VardelStringCompression::FromBase64(compressed));
    // The plain text is stored first and replaced only if the wrapped form is found. JSON without
    // a "SaveGame" member, or with one that is not a string, is therefore kept whole as the save.
    saveText = text;
    try {
      const nlohmann::json wrapped = Json::ReadJson(text);
      auto member = wrapped.is_object() ? wrapped.find("SaveGame") : wrapped.end();
      if (wrapped.is_object() && member != wrapped.end() && member->is_string()) saveText = member->get<std::string>();
    } catch (const Json::JsonReadError&) {
      // Not the wrapped form: the text is the save itself.
    }
  } catch (const std::exception& error) {
    engine::Log::ErrorFormat("[{0}]: Exception during encoded savegame deserialization: {1}",
                             "VardelCloudSavingExtensions", std::string(error.what()));
    saveText.clear();
  }
  // A save that decodes to white space alone also counts as failed, though nothing is logged for
  // it.
  return !IsBlank(saveText);
}

// Splits at every dot and keeps empty parts: "1..3" has three parts, the middle one empty, while
// "1.2" has two. A wrong number of parts returns before any of the numbers is changed.
void VardelRemoteGameVersion::TryParse(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  const std::string whole(text);
  if (parts.size() != 3) {
    engine::Log::ErrorFormat("Invalid version format! Should be x.y.z, is {0}", whole);
    return;
  }
  static constexpr const char* kNames[] = {"Major", "Minor", "Revision"};
  std::int32_t* numbers[] = {&Major, &Minor, &Revision};
  for (int i = 0; i < 3; ++i) {
    // A bad part does not stop the loop. "1.x.3" sets Major to 1 and Revision to 3, logs the minor
    // part and leaves Minor at its earlier value.
    if (std::optional<std::int32_t> value = ReadInt32(parts[static_cast<std::size_t>(i)])) {
      *numbers[i] = *value;
    } else {
      engine::Log::ErrorFormat("Invalid version format! {0} version ({1}) is not an integer!", kNames[i], whole);
    }
  }
}

std::string VardelRemoteGameVersion::ToString() const { return engine::Format("{0}.{1}.{2}", Major, Minor, Revision); }

// Except for DeviceLastPushedSaveStateGuid the fields are const, so this is the only place where
// they get their values, and one state cannot be assigned to another.
VardelCloudGameState::VardelCloudGameState(std::string saveGame, std::string userId, std::string saveGuid,
                                           std::string deviceLastPushedSaveStateGuid, std::string saveStateGuid,
                                           std::optional<std::int64_t> utcSaveTimeMilliseconds,
                                           std::int32_t playerLevel, std::string displayName,
                                           std::string gameVersionStr, std::string downloadUrl, bool isCompressed)
    : SaveGame(std::move(saveGame)),
      UserId(std::move(userId)),
      SaveGuid(std::move(saveGuid)),
      DeviceLastPushedSaveStateGuid(std::move(deviceLastPushedSaveStateGuid)),
      SaveStateGuid(std::move(saveStateGuid)),
      UTCSaveTimeMilliseconds(utcSaveTimeMilliseconds),
      PlayerLevel(playerLevel),
      DisplayName(std::move(displayName)),
      GameVersionStr(std::move(gameVersionStr)),
      DownloadUrl(std::move(downloadUrl)),
      IsCompressed(isCompressed) {}

std::optional<engine::DateTime> VardelCloudGameState::UTCSaveTimeDT() const {
  // Only a missing time gives no result; zero milliseconds is a present value and is converted.
  if (!UTCSaveTimeMilliseconds) return std::nullopt;
  return MillisecondsToDateTime(*UTCSaveTimeMilliseconds);
}

VardelCloudSavingAPI::VardelCloudSavingAPI(int apiVersion, std::string gameVersion, VardelWebservice& webservice,
                                           VardelCredentialManager& credentials)
    : _apiVersion(apiVersion), _gameVersion(std::move(gameVersion)), _webservice(webservice), _credentials(credentials) {
  // Version 1 passes this check, but the pull and both pushes need 2 or higher and will throw on
  // such an object.
  if (apiVersion < 1 || apiVersion > LatestVersion) {
    throw std::out_of_range(engine::Format("The given {0} {1} should be between 0 and {2}.", "apiVersion", apiVersion,
                                           LatestVersion));
  }
}

// On a mismatch the caller is told twice: onError runs first, within this call, and then the
// exception leaves the calling method. Both bounds are inclusive.
void VardelCloudSavingAPI::VerifyAPIVersion(std::string_view context, int lowest, int highest,
                                            const VardelErrorCallback& onError) const {
  if (lowest <= _apiVersion && _apiVersion <= highest) return;
  if (onError) {
    onError(VardelErrorResponse{ToInt(VardelAPIResponseCode::Unauthorized),
                                "The client attempted to call an incompatible VardelCloudSavingAPI."});
  }
  // The wording follows the bounds: 2 and 2 give "in v2", while 2 and 3 give "between v2 and v3".
  const std::string range = lowest == highest ? engine::Format("in v{0}", lowest)
                                              : engine::Format("between v{0} and v{1}", lowest, highest);
  throw std::logic_error(engine::Format("{0} cannot be called when using API version {1}, it is only supported {2}",
                                        std::string(context), _apiVersion, range));
}

bool VardelCloudSavingAPI::ValidateCredentials(std::string_view context, const VardelErrorCallback& onError) const {
  const VardelAuthenticationDataBase* data = _credentials.CurrentAuthenticationData();
  // A valid session token alone is not enough: sign-in data with a master account id that is not
  // blank must be there as well.
  if (_credentials.HasValidSessionToken() && data != nullptr && !IsBlank(data->MasterAccountId)) return true;
  engine::Log::Error("[VardelCloudSavingAPI]: Cannot call " + std::string(context) + " whilst not authenticated!");
  if (onError) {
    onError(VardelErrorResponse{ToInt(VardelAPIResponseCode::InvalidCredential),
                                "The user is not authenticated according to the client."});
  }
  return false;
}

void VardelCloudSavingAPI::GetCloudStorage(VardelSuccessCallback<VardelGetCloudStorageResponse> onSuccess,
                                           VardelErrorCallback onError) {
  // Comes before the credential check, so an unsupported version throws even when nobody is signed
  // in. Both checks take onError by reference, and it is moved only into the final call.
  VerifyAPIVersion("GetCloudStorage", 2, 3, onError);
  if (!ValidateCredentials("GetCloudStorage", onError)) return;
  _webservice.MakeAuthenticatedAPICall<VardelGetCloudStorageResponse>(
      engine::Format("cloudsaving/v{0}/getCloudSave", _apiVersion), std::move(onSuccess), std::move(onError));
}

// Builds the fields that both pushes share. The saveStateGuid comes from the argument and not from
// gameState.SaveStateGuid, while the saveGuid does come from the state.
VardelStringMap VardelCloudSavingAPI::PushFields(const VardelCloudGameState& gameState, const std::string* visitingData,
                                                 std::string saveStateGuid, std::string deviceId) const {
  VardelStringMap fields;
  fields.emplace_back("saveGameBlob", VardelStringCompression::CompressToBase64(gameState.SaveGame));
  // A null pointer leaves the field out altogether; an empty string would still be compressed and
  // sent.
  if (visitingData != nullptr) fields.emplace_back("visitingDataBlob", VardelStringCompression::CompressToBase64(*visitingData));
  // This is the version given to the API's constructor, not the GameVersionStr stored in the state
  // being pushed.
  fields.emplace_back("gameVersion", _gameVersion);
  // Uses the credential manager's clock, so the time follows whatever clock the backend instance
  // was given.
  fields.emplace_back("pushedMillis", std::to_string(_credentials.UtcNow().ToUnixTimeMilliseconds()));
  fields.emplace_back("saveStateGuid", std::move(saveStateGuid));
  fields.emplace_back("saveGuid", gameState.SaveGuid);
  fields.emplace_back("deviceId", std::move(deviceId));
  fields.emplace_back("playerLevel", std::to_string(gameState.PlayerLevel));
  return fields;
}

// Passes null as visiting data, so the request carries no visitingDataBlob field.
void VardelCloudSavingAPI::PushCloudStorage(const VardelCloudGameState& gameState, std::string saveStateGuid,
                                            std::string deviceId, VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                            VardelErrorCallback onError) {
  VerifyAPIVersion("PushCloudStorage (v2)", 2, 2, onError);
  if (!ValidateCredentials("PushCloudStorage (v2)", onError)) return;
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>(
      engine::Format("cloudsaving/v{0}/updateCloudSave", _apiVersion),
      PushFields(gameState, nullptr, std::move(saveStateGuid), std::move(deviceId)), std::move(onSuccess),
      std::move(onError));
}

// Differs from the other overload in passing the address of visitingData. PushFields compresses
// that text before it returns, so the pointer is not kept beyond the call.
void VardelCloudSavingAPI::PushCloudStorage(const VardelCloudGameState& gameState, std::string visitingData,
                                            std::string saveStateGuid, std::string deviceId,
                                            VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                            VardelErrorCallback onError) {
  VerifyAPIVersion("PushCloudStorage (v3)", 3, 3, onError);
  if (!ValidateCredentials("PushCloudStorage (v3)", onError)) return;
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>(
      engine::Format("cloudsaving/v{0}/updateCloudSave", _apiVersion),
      PushFields(gameState, &visitingData, std::move(saveStateGuid), std::move(deviceId)), std::move(onSuccess),
      std::move(onError));
}

}  // namespace isle
