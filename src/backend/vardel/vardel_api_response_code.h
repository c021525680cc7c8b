// The result codes the game and its backend share. Two pairs of names share a number, so code that
// tests a result compares numbers.
#pragma once

#include <cstdint>
#include <string>

namespace isle {

enum class VardelAPIResponseCode : std::int32_t {
  Unknown = 0,
  OK = 1,
  Unauthorized = 2,
  AccountExists = 3,
  AccountNotFound = 4,
  InvalidCredential = 5,
  CloudStorageNotFound = 6,
  CloudStorageNotOwned = 7,
  BadRequest = 8,
  TimedOut = 9,
  LeaderboardsError = 10,
  LinkCodeInvalidOrExpired = 11,
  LinkingAccountInvalidAuthData = 12,
  LinkingNotSupported = 13,
  LinkingSameAccountBlocked = 14,
  CloudStorageIncompatibleSystemVersion = 15,
  GameFriendRequestSent = 17,
  GameFriendRequestAccepted = 18,
  GameFriendRequestExists = 19,
  GameFriendsDisabledForGame = 20,
  GameFriendsNoSuchRequest = 21,
  GameFriendsNoSuchFriendship = 22,
  GameFriendsFriendDeleted = 23,
  GameFriendsGenerateCodeError = 24,
  GameFriendsMaxFriendsReachedRequester = 25,
  GameFriendsMaxFriendsReachedTarget = 26,
  GameFriendsInviteCodeNotFound = 27,
  GameFriendGiftAlreadyExists = 28,
  GameFriendGiftDoesNotExist = 29,
  GameFriendGiftExpired = 30,
  GameFriendGiftNotForUserId = 31,
  GameFriendGiftRedeemed = 32,
  GameProfileNotFound = 33,
  EventLeaderboardsError = 35,
  S2SGetParticipatingLeaderboardUsersError = 36,
  S2SFlagCheatersByUserIdsError = 37,
  S2SUnflagCheatersByUserIdsError = 38,
  AccountAlreadyLinkedForThisGame = 39,
  LinkingDeletedAccountBlocked = 40,
  Visiting_AddLikeError = 41,
  S2SGetCheatersError = 41,
  Visiting_AddUniqueVisitError = 42,
  Visiting_SetVisitingDataError = 43,
  Visiting_GetVisitingDataError = 44,
  GameProfile_GetProfileError = 45,
  GameProfile_GetProfilesError = 46,
  GameProfile_UpdateProfileError = 47,
  GameFriendGiftsRedeemed = 48,
  GameProfile_UpdatingAllProfilesFailed = 48,
  GameFriendGiftsRedeemedError = 49,
};

constexpr std::int32_t ToInt(VardelAPIResponseCode code) { return static_cast<std::int32_t>(code); }

// The code's name, or its number when it has none. 41 and 48 print their first name.
std::string VardelAPIResponseCodeName(std::int32_t code);

}  // namespace isle
