// The records of the friends, gifts, game-profile and visiting calls, and the replies that carry them.
// JSON keys are the field names; an absent list or map reads as an empty one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/vardel/vardel_game_profile.h"
#include "src/backend/vardel/vardel_records.h"

namespace isle {

// The numbers are the JSON values, so renumbering breaks the exchange with the backend. None is -1
// and distinct from Unknown, the zero value.
enum class EGameFriendStatus : std::int32_t { None = -1, Unknown = 0, OutgoingPending = 1, IncomingPending = 2, Friends = 3 };

// An aggregate that the tests fill by position, so a member inserted or moved shifts the values
// that follow it.
struct VardelGameGift {
  std::string GiftId;
  std::string InitiatorUserId;
  std::string TargetUserId;
  std::string GiftType;
  std::int64_t CreationTimeStamp = 0;
  bool Redeemed = false;
  // Worked out from the raw seconds at each call; a gift whose stamp was absent has 0 and so dates
  // from the start of 1970.
  engine::DateTime CreationDateTime() const { return SecondsToDateTime(CreationTimeStamp); }
};

struct VardelGameFriend {
  std::string DisplayName;
  std::int32_t XPLevel = 0;
  std::string UserId;
  // A reply without this key reads as Unknown, not None.
  EGameFriendStatus FriendStatus = EGameFriendStatus::Unknown;
  std::vector<VardelGameGift> Gifts;
};

// The envelope's virtual destructor keeps the replies from being aggregates, so their fields are
// assigned one by one and not in a braced list.
struct SendGameFriendRequestResponse : VardelBaseAPIResponse {
  VardelGameFriend GameFriend;
};
struct AcceptGameFriendRequestResponse : VardelBaseAPIResponse {
  VardelGameFriend GameFriend;
};
// Declining returns just the user's id, where sending and accepting return the whole friend
// record.
struct DeclineGameFriendRequestResponse : VardelBaseAPIResponse {
  std::string FriendUserId;
};
struct CancelGameFriendRequestResponse : VardelBaseAPIResponse {
  std::string FriendUserId;
};
struct DeleteGameFriendResponse : VardelBaseAPIResponse {
  // The key differs from the FriendUserId of the decline and cancel replies.
  std::string DeletedFriendUserId;
};
struct GetGameFriendsListResponse : VardelBaseAPIResponse {
  std::vector<VardelGameFriend> Friends;
};
struct GetGameFriendsInviteCodeResponse : VardelBaseAPIResponse {
  std::string InviteCode;
};
struct GetGameFriendsSuggestionResponse : VardelBaseAPIResponse {
  std::vector<VardelGameFriend> SuggestedFriends;
};
struct SendGiftToUserIdRequestResponse : VardelBaseAPIResponse {
  VardelGameFriend GameFriend;
  // An absent type reads as "UNKNOWN", whereas an absent GiftType in a gift reads as an empty
  // string.
  std::string SentGiftType = "UNKNOWN";
};
struct RedeemGiftRequestResponse : VardelBaseAPIResponse {
  VardelGameFriend GameFriend;
  std::string RedeemedGiftId;
};
struct RedeemGiftsRequestResponse : VardelBaseAPIResponse {
  std::vector<VardelGameFriend> GameFriends;
  std::vector<std::string> RedeemedGiftIds;
};
struct GetGameProfileDataResponse : VardelBaseAPIResponse {
  VardelGameProfile GameProfile;
};
struct GetGameProfileDataForUsersResponse : VardelBaseAPIResponse {
  std::vector<VardelGameProfile> GameProfiles;
};

struct VardelVisitingData {
  std::string OwnerMasterAccountId;
  std::string GameVersion;
  // Absent reads as 0 here, while the version lookup on a game profile's custom values gives -1
  // when there is none.
  std::int32_t DataVersion = 0;
  std::string SaveGuid;
  std::string VisitingDataPayloadBase64;
};
struct VardelGetVisitingDataResponse : VardelBaseAPIResponse {
  VardelVisitingData VisitingData;
  VardelGameProfile GameProfile;
};
// Has the same field as GetGameProfileDataResponse but is a separate type, so it needs its own
// entry in the list below.
struct VardelVisitingGameProfileResponse : VardelBaseAPIResponse {
  VardelGameProfile GameProfile;
};

// Every reply record of the friends, profile and visiting calls.
#define ISLE_VARDEL_SOCIAL_RECORDS(X) \
  X(SendGameFriendRequestResponse) \
  X(AcceptGameFriendRequestResponse) \
  X(DeclineGameFriendRequestResponse) \
  X(CancelGameFriendRequestResponse) \
  X(DeleteGameFriendResponse) \
  X(GetGameFriendsListResponse) \
  X(GetGameFriendsInviteCodeResponse) \
  X(GetGameFriendsSuggestionResponse) \
  X(SendGiftToUserIdRequestResponse) \
  X(RedeemGiftRequestResponse) \
  X(RedeemGiftsRequestResponse) \
  X(GetGameProfileDataResponse) \
  X(GetGameProfileDataForUsersResponse) \
  X(VardelGetVisitingDataResponse) \
  X(VardelVisitingGameProfileResponse)

// Declares the specialisations wherever the records are visible, as the language wants them
// declared before a use that would otherwise pick the general template.
#define ISLE_VARDEL_SOCIAL_RECORD(T)                            \
  template <>                                                   \
  std::optional<T> DecodeVardelReply<T>(std::string_view text); \
  template <>                                                   \
  std::string EncodeVardelReply<T>(const T& record);

ISLE_VARDEL_SOCIAL_RECORDS(ISLE_VARDEL_SOCIAL_RECORD)

#undef ISLE_VARDEL_SOCIAL_RECORD

// The records themselves, for the server that writes them.
std::string EncodeVardelGameFriend(const VardelGameFriend& record);
// Neither the friend nor the profile is in the list above, so EncodeVardelReply is not specialised
// for them.
std::string EncodeVardelGameProfile(const VardelGameProfile& record);

}  // namespace isle
