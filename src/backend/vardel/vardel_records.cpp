/*
 * Maps the account and cloud-save replies to and from JSON, and converts server time stamps to
 * date-times. DecodeVardelReply and EncodeVardelReply hand the shared reader or writer the
 * RecordFields functor, which picks the Fields overload for the record. A derived record's
 * overload runs its base's list first, so the envelope's two fields lead; that list comes from the
 * shared header. The template bodies live here, so a reply type without specialisations of its own
 * links only if the ISLE_VARDEL_RECORD list names it.
 */
#include "src/backend/vardel/vardel_records.h"

#include <algorithm>

#include "src/backend/vardel/vardel_json_fields.h"
#include "src/backend/vardel/vardel_shared_fields.h"

namespace isle {
namespace {

// Each record lists its fields once; reading and writing both walk that list.
template <class V>
void Fields(VardelErrorResponse& r, V& v) {
  // No envelope here: a body such as {"ResponseCode":5} read as this record leaves ErrorCode at 0
  // and ErrorMessage empty, since unknown keys are ignored.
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
// Must stand above the sign-in overloads that cast to this type. Declared below them, it would not
// be found, yet their calls would still compile by binding to the shared envelope overload, and
// the session fields would silently drop out.
template <class V>
void Fields(UserAuthenticateResponse& r, V& v) {
  // The cast selects the base's overload; passing r itself would pick this function again and
  // recurse without end.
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
  // A plain string here, while GetAccountLinkCodeResponse keeps an object with Code and
  // ExpirationUTCSeconds under the same key; a body of one kind read as the other throws.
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

// Calls the overloads above, so that the shared reader and writer see them all.
struct RecordFields {
  template <class R, class V>
  void operator()(R& record, V& visitor) const {
    // Argument-dependent lookup does not see into the unnamed namespace, so this body must come
    // after all the overloads there; the envelope's, in isle itself, is found by that lookup. A
    // derived record without its own overload binds to its base's and loses its extra fields with
    // no compile error.
    Fields(record, visitor);
  }
};

}  // namespace

engine::DateTime SecondsToDateTime(std::int64_t seconds) {
  // With 10'000'000 ticks to the second, this is minus the number of whole seconds between tick 0
  // and 1970. If the epoch lay at 6 s and the calendar's end at 10 s, the range would run from -6
  // to 4.
  constexpr std::int64_t kMin = -engine::DateTime::kUnixEpochTicks / 10'000'000;
  constexpr std::int64_t kMax = engine::DateTime::kMaxTicks / 10'000'000 - engine::DateTime::kUnixEpochTicks / 10'000'000;
  // Clamping comes before the conversion, so FromUnixTimeSeconds gets a value inside the calendar
  // even when the server sends the largest 64-bit number.
  return engine::DateTime::FromUnixTimeSeconds(std::clamp(seconds, kMin, kMax));
}

engine::DateTime MillisecondsToDateTime(std::int64_t milliseconds) {
  // The same bounds at 10'000 ticks to the millisecond.
  constexpr std::int64_t kMin = -engine::DateTime::kUnixEpochTicks / 10'000;
  constexpr std::int64_t kMax = engine::DateTime::kMaxTicks / 10'000 - engine::DateTime::kUnixEpochTicks / 10'000;
  return engine::DateTime::FromUnixTimeMilliseconds(std::clamp(milliseconds, kMin, kMax));
}

template <class T>
std::optional<T> DecodeVardelReply(std::string_view text) {
  return vardel_json::Decode<T, RecordFields>(text);
}

template <class T>
std::string EncodeVardelReply(const T& record) {
  return vardel_json::Encode<T, RecordFields>(record);
}

#define ISLE_VARDEL_RECORD(T)                                              \
  template std::optional<T> DecodeVardelReply<T>(std::string_view text); \
  template std::string EncodeVardelReply<T>(const T& record);

// Types that occur only inside a reply, such as MasterAccountUserData, or only as a base, such as
// UserAuthenticateResponse, are not listed; decoding one by itself would compile and then fail to
// link.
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
