// The records that cross the wire between the game and its backend: the reply envelope, the error
// record, and the account and cloud-save replies. Their JSON keys are their field names; a key a record
// lacks is ignored and a missing key keeps the field's default. Time stamps are whole seconds since
// 1970 unless the name ends in Millis or Milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace isle {

// A server's time stamp as a date-time; one beyond the calendar clamps to its ends, never throws.
engine::DateTime SecondsToDateTime(std::int64_t seconds);
engine::DateTime MillisecondsToDateTime(std::int64_t milliseconds);

struct VardelBaseAPIResponse {
  virtual ~VardelBaseAPIResponse() = default;
  std::int32_t ResponseCode = 0;
  std::string ResponseMessage;
};

struct VardelErrorResponse {
  std::int32_t ErrorCode = 0;
  std::string ErrorMessage;
};

struct MasterAccountUserData {
  std::string UserId;
  std::string DisplayName;
  std::int64_t CreationTimeStamp = 0;
  bool MarkedAsCheater = false;
  engine::DateTime CreationDateTime() const { return SecondsToDateTime(CreationTimeStamp); }
};

struct UserAuthenticateResponse : VardelBaseAPIResponse {
  std::string MasterAccountUserId;
  std::string SessionToken;
  std::int64_t SessionTokenExpirationTimeStamp = 0;
  MasterAccountUserData MasterAccountData;
};
struct UserAuthenticateUsernamePasswordResponse : UserAuthenticateResponse {
  std::string Username;
};
struct UserAuthenticateGooglePlayResponse : UserAuthenticateResponse {
  std::string GooglePlayUserId;
};
struct UserAuthenticateGameCenterResponse : UserAuthenticateResponse {
  std::string GameCenterUserId;
};
struct UserAuthenticateSIWAResponse : UserAuthenticateResponse {
  std::string AppleUserId;
  std::string AppleRefreshToken;
};

struct CreateAccountUsernamePasswordResponse : VardelBaseAPIResponse {};

struct GetMasterUserAccountResponse : VardelBaseAPIResponse {
  MasterAccountUserData MasterAccountData;
};

struct UserLinkAccountResponse : VardelBaseAPIResponse {
  std::string SessionToken;
  std::int64_t SessionTokenExpirationTimeStamp = 0;
  MasterAccountUserData MasterAccountData;
};

struct AccountLinkingCode {
  std::string Code;
  std::int64_t ExpirationUTCSeconds = 0;
  engine::DateTime ExpirationDateTime() const { return SecondsToDateTime(ExpirationUTCSeconds); }
};
struct GetAccountLinkCodeResponse : VardelBaseAPIResponse {
  AccountLinkingCode LinkCode;
};

struct AccountLinkingMetadata {
  std::string DisplayName;
  std::int32_t PlayerLevel = 0;
};
struct GetAccountLinkMetadataResponse : VardelBaseAPIResponse {
  std::string LinkCode;
  AccountLinkingMetadata AccountLinkMetadata;
};

struct VardelCloudSaveData {
  std::string GameId;
  std::string GameVersion;
  std::string OwnerMasterAccountId;
  std::int32_t PlayerLevel = 0;
  std::string DisplayName;
  std::string SaveGuid;
  std::string SaveStateGuid;
  std::int64_t PushedTimeStampMillis = 0;
  std::string GamePayloadBase64;
  std::string LastPushedDeviceId;
  std::string VisitingDataPayloadBase64;
  std::string DeviceLastPushedSaveStateGuid;
  engine::DateTime PushedDateTime() const { return MillisecondsToDateTime(PushedTimeStampMillis); }
};
struct VardelGetCloudStorageResponse : VardelBaseAPIResponse {
  VardelCloudSaveData CloudSaveData;
};

// Reads a reply body into a record: none for an empty body or the JSON null; throws
// std::runtime_error for text that is not JSON, not an object, or a field of the wrong kind or range.
template <class T>
std::optional<T> DecodeVardelReply(std::string_view text);

// The JSON text of a record, keys as its field names (what the game's server writes).
template <class T>
std::string EncodeVardelReply(const T& record);

}  // namespace isle
