#include "src/backend/vardel/vardel_records.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "src/foundations/json/json_reader.h"

namespace isle {
namespace {

using nlohmann::json;

// Each record lists its fields once; reading and writing both walk that list.
template <class V>
void Fields(VardelBaseAPIResponse& r, V& v) {
  v("ResponseCode", r.ResponseCode);
  v("ResponseMessage", r.ResponseMessage);
}
template <class V>
void Fields(VardelErrorResponse& r, V& v) {
  v("ErrorCode", r.ErrorCode);
  v("ErrorMessage", r.ErrorMessage);
}
template <class V>
void Fields(MasterAccountUserData& r, V& v) {
  v("UserId", r.UserId);
  v("DisplayName", r.DisplayName);
  v("CreationTimeStamp", r.CreationTimeStamp);
  v("MarkedAsCheater", r.MarkedAsCheater);
}
template <class V>
void Fields(UserAuthenticateResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("MasterAccountUserId", r.MasterAccountUserId);
  v("SessionToken", r.SessionToken);
  v("SessionTokenExpirationTimeStamp", r.SessionTokenExpirationTimeStamp);
  v("MasterAccountData", r.MasterAccountData);
}
template <class V>
void Fields(UserAuthenticateUsernamePasswordResponse& r, V& v) {
  Fields(static_cast<UserAuthenticateResponse&>(r), v);
  v("Username", r.Username);
}
template <class V>
void Fields(UserAuthenticateGooglePlayResponse& r, V& v) {
  Fields(static_cast<UserAuthenticateResponse&>(r), v);
  v("GooglePlayUserId", r.GooglePlayUserId);
}
template <class V>
void Fields(UserAuthenticateGameCenterResponse& r, V& v) {
  Fields(static_cast<UserAuthenticateResponse&>(r), v);
  v("GameCenterUserId", r.GameCenterUserId);
}
template <class V>
void Fields(UserAuthenticateSIWAResponse& r, V& v) {
  Fields(static_cast<UserAuthenticateResponse&>(r), v);
  v("AppleUserId", r.AppleUserId);
  v("AppleRefreshToken", r.AppleRefreshToken);
}
template <class V>
void Fields(CreateAccountUsernamePasswordResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
}
template <class V>
void Fields(GetMasterUserAccountResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("MasterAccountData", r.MasterAccountData);
}
template <class V>
void Fields(UserLinkAccountResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("SessionToken", r.SessionToken);
  v("SessionTokenExpirationTimeStamp", r.SessionTokenExpirationTimeStamp);
  v("MasterAccountData", r.MasterAccountData);
}
template <class V>
void Fields(AccountLinkingCode& r, V& v) {
  v("Code", r.Code);
  v("ExpirationUTCSeconds", r.ExpirationUTCSeconds);
}
template <class V>
void Fields(GetAccountLinkCodeResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("LinkCode", r.LinkCode);
}
template <class V>
void Fields(AccountLinkingMetadata& r, V& v) {
  v("DisplayName", r.DisplayName);
  v("PlayerLevel", r.PlayerLevel);
}
template <class V>
void Fields(GetAccountLinkMetadataResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("LinkCode", r.LinkCode);
  v("AccountLinkMetadata", r.AccountLinkMetadata);
}
template <class V>
void Fields(VardelCloudSaveData& r, V& v) {
  v("GameId", r.GameId);
  v("GameVersion", r.GameVersion);
  v("OwnerMasterAccountId", r.OwnerMasterAccountId);
  v("PlayerLevel", r.PlayerLevel);
  v("DisplayName", r.DisplayName);
  v("SaveGuid", r.SaveGuid);
  v("SaveStateGuid", r.SaveStateGuid);
  v("PushedTimeStampMillis", r.PushedTimeStampMillis);
  v("GamePayloadBase64", r.GamePayloadBase64);
  v("LastPushedDeviceId", r.LastPushedDeviceId);
  v("VisitingDataPayloadBase64", r.VisitingDataPayloadBase64);
  v("DeviceLastPushedSaveStateGuid", r.DeviceLastPushedSaveStateGuid);
}
template <class V>
void Fields(VardelGetCloudStorageResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("CloudSaveData", r.CloudSaveData);
}

struct Reader {
  const json& object;

  template <class F>
  void operator()(const char* key, F& field) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    Read(key, *found, field);
  }

  static void Read(const char* key, const json& value, std::string& field) {
    if (!value.is_string()) throw std::runtime_error(std::string("'") + key + "' is not a text");
    field = value.get<std::string>();
  }
  static void Read(const char* key, const json& value, bool& field) {
    if (!value.is_boolean()) throw std::runtime_error(std::string("'") + key + "' is not a flag");
    field = value.get<bool>();
  }
  static void Read(const char* key, const json& value, std::int64_t& field) {
    if (!value.is_number_integer()) throw std::runtime_error(std::string("'") + key + "' is not a whole number");
    field = value.get<std::int64_t>();
  }
  static void Read(const char* key, const json& value, std::int32_t& field) {
    std::int64_t wide = 0;
    Read(key, value, wide);
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
      throw std::runtime_error(std::string("'") + key + "' is out of range");
    }
    field = static_cast<std::int32_t>(wide);
  }
  template <class R>
  static void Read(const char* key, const json& value, R& field) {
    if (!value.is_object()) throw std::runtime_error(std::string("'") + key + "' is not an object");
    Reader nested{value};
    Fields(field, nested);
  }
};

struct Writer {
  json& object;

  template <class F>
  void operator()(const char* key, F& field) {
    if constexpr (std::is_class_v<F> && !std::is_same_v<F, std::string>) {
      json nested = json::object();
      Writer inner{nested};
      Fields(field, inner);
      object[key] = std::move(nested);
    } else {
      object[key] = field;
    }
  }
};

}  // namespace

engine::DateTime SecondsToDateTime(std::int64_t seconds) {
  constexpr std::int64_t kMin = -engine::DateTime::kUnixEpochTicks / 10'000'000;
  constexpr std::int64_t kMax = engine::DateTime::kMaxTicks / 10'000'000 - engine::DateTime::kUnixEpochTicks / 10'000'000;
  return engine::DateTime::FromUnixTimeSeconds(std::clamp(seconds, kMin, kMax));
}

engine::DateTime MillisecondsToDateTime(std::int64_t milliseconds) {
  constexpr std::int64_t kMin = -engine::DateTime::kUnixEpochTicks / 10'000;
  constexpr std::int64_t kMax = engine::DateTime::kMaxTicks / 10'000 - engine::DateTime::kUnixEpochTicks / 10'000;
  return engine::DateTime::FromUnixTimeMilliseconds(std::clamp(milliseconds, kMin, kMax));
}

template <class T>
std::optional<T> DecodeVardelReply(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  json value;
  try {
    value = Json::ReadJson(text);
  } catch (const Json::JsonReadError& error) {
    throw std::runtime_error(std::string("The reply is not JSON: ") + error.what());
  }
  if (value.is_null()) return std::nullopt;
  if (!value.is_object()) throw std::runtime_error("The reply is not a JSON object");
  T record;
  Reader reader{value};
  Fields(record, reader);
  return record;
}

template <class T>
std::string EncodeVardelReply(const T& record) {
  json object = json::object();
  Writer writer{object};
  Fields(const_cast<T&>(record), writer);
  return object.dump();
}

#define ISLE_VARDEL_RECORD(T)                                              \
  template std::optional<T> DecodeVardelReply<T>(std::string_view text); \
  template std::string EncodeVardelReply<T>(const T& record);

ISLE_VARDEL_RECORD(VardelBaseAPIResponse)
ISLE_VARDEL_RECORD(VardelErrorResponse)
ISLE_VARDEL_RECORD(UserAuthenticateUsernamePasswordResponse)
ISLE_VARDEL_RECORD(UserAuthenticateGooglePlayResponse)
ISLE_VARDEL_RECORD(UserAuthenticateGameCenterResponse)
ISLE_VARDEL_RECORD(UserAuthenticateSIWAResponse)
ISLE_VARDEL_RECORD(CreateAccountUsernamePasswordResponse)
ISLE_VARDEL_RECORD(GetMasterUserAccountResponse)
ISLE_VARDEL_RECORD(UserLinkAccountResponse)
ISLE_VARDEL_RECORD(GetAccountLinkCodeResponse)
ISLE_VARDEL_RECORD(GetAccountLinkMetadataResponse)
ISLE_VARDEL_RECORD(VardelGetCloudStorageResponse)

#undef ISLE_VARDEL_RECORD

}  // namespace isle
