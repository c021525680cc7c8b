/*
 * Reads and writes the friend, gift, profile and visiting replies as JSON. The lists for gifts,
 * friends and visiting data come first, then those of the replies that hold them; the profile's
 * list and the envelope's come from the shared header. The record list in the social header drives
 * the last macro, so declarations and definitions cover the same types. Two plain functions encode
 * a friend or a profile without an envelope.
 */
#include "src/backend/vardel/vardel_social_records.h"

#include "src/backend/vardel/vardel_json_fields.h"
#include "src/backend/vardel/vardel_shared_fields.h"

namespace isle {
namespace {

template <class V>
void Fields(VardelGameGift& r, V& v) {
  v("GiftId", r.GiftId);
  v("InitiatorUserId", r.InitiatorUserId);
  v("TargetUserId", r.TargetUserId);
  v("GiftType", r.GiftType);
  v("CreationTimeStamp", r.CreationTimeStamp);
  v("Redeemed", r.Redeemed);
}
template <class V>
void Fields(VardelGameFriend& r, V& v) {
  v("DisplayName", r.DisplayName);
  // The level's key is XPLevel for a friend but PlayerLevel in a game profile.
  v("XPLevel", r.XPLevel);
  v("UserId", r.UserId);
  // Travels as the enum's number, so 3 in the JSON reads as Friends.
  v("FriendStatus", r.FriendStatus);
  v("Gifts", r.Gifts);
}
template <class V>
void Fields(VardelVisitingData& r, V& v) {
  v("OwnerMasterAccountId", r.OwnerMasterAccountId);
  v("GameVersion", r.GameVersion);
  v("DataVersion", r.DataVersion);
  v("SaveGuid", r.SaveGuid);
  v("VisitingDataPayloadBase64", r.VisitingDataPayloadBase64);
}

// Builds the list of a reply with a single field besides the envelope. #NAME turns the member's
// name into the key, so (GetGameFriendsListResponse, Friends) gives v("Friends", r.Friends), and
// renaming the member changes the JSON.
#define ISLE_ONE_FIELD(T, NAME)                          \
  template <class V>                                     \
  void Fields(T& r, V& v) {                              \
    Fields(static_cast<VardelBaseAPIResponse&>(r), v);   \
    v(#NAME, r.NAME);                                    \
  }
ISLE_ONE_FIELD(SendGameFriendRequestResponse, GameFriend)
ISLE_ONE_FIELD(AcceptGameFriendRequestResponse, GameFriend)
ISLE_ONE_FIELD(DeclineGameFriendRequestResponse, FriendUserId)
ISLE_ONE_FIELD(CancelGameFriendRequestResponse, FriendUserId)
ISLE_ONE_FIELD(DeleteGameFriendResponse, DeletedFriendUserId)
ISLE_ONE_FIELD(GetGameFriendsListResponse, Friends)
ISLE_ONE_FIELD(GetGameFriendsInviteCodeResponse, InviteCode)
ISLE_ONE_FIELD(GetGameFriendsSuggestionResponse, SuggestedFriends)
ISLE_ONE_FIELD(GetGameProfileDataResponse, GameProfile)
ISLE_ONE_FIELD(GetGameProfileDataForUsersResponse, GameProfiles)
ISLE_ONE_FIELD(VardelVisitingGameProfileResponse, GameProfile)
#undef ISLE_ONE_FIELD

template <class V>
void Fields(SendGiftToUserIdRequestResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("GameFriend", r.GameFriend);
  v("SentGiftType", r.SentGiftType);
}
template <class V>
void Fields(RedeemGiftRequestResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("GameFriend", r.GameFriend);
  v("RedeemedGiftId", r.RedeemedGiftId);
}
template <class V>
void Fields(RedeemGiftsRequestResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  // Plural keys, unlike the single-gift reply above. A body with GameFriend and RedeemedGiftId
  // read as this record gives two empty lists and no error.
  v("GameFriends", r.GameFriends);
  v("RedeemedGiftIds", r.RedeemedGiftIds);
}
template <class V>
void Fields(VardelGetVisitingDataResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("VisitingData", r.VisitingData);
  v("GameProfile", r.GameProfile);
}

// Calls the overloads above, so that the shared reader and writer see them all.
struct RecordFields {
  template <class R, class V>
  void operator()(R& record, V& visitor) const {
    // Must stay below the unnamed namespace's overloads, which argument-dependent lookup cannot
    // find.
    Fields(record, visitor);
  }
};

}  // namespace

#define ISLE_VARDEL_SOCIAL_RECORD(T)                                                                              \
  template <>                                                                                                     \
  std::optional<T> DecodeVardelReply<T>(std::string_view text) { return vardel_json::Decode<T, RecordFields>(text); } \
  template <>                                                                                                     \
  std::string EncodeVardelReply<T>(const T& record) { return vardel_json::Encode<T, RecordFields>(record); }

// A record added to the header's list also needs a field list above; without one it would bind to
// the envelope's overload and lose its own fields with no compile error.
ISLE_VARDEL_SOCIAL_RECORDS(ISLE_VARDEL_SOCIAL_RECORD)

#undef ISLE_VARDEL_SOCIAL_RECORD

std::string EncodeVardelGameFriend(const VardelGameFriend& record) {
  return vardel_json::Encode<VardelGameFriend, RecordFields>(record);
}
std::string EncodeVardelGameProfile(const VardelGameProfile& record) {
  return vardel_json::Encode<VardelGameProfile, RecordFields>(record);
}

}  // namespace isle
