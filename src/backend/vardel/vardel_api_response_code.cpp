/*
 * Turns a numeric result code into readable text for logs, falling back to the number itself.
 */
#include "src/backend/vardel/vardel_api_response_code.h"

#include <array>
#include <string_view>

namespace isle {

std::string VardelAPIResponseCodeName(std::int32_t code) {
  // A name's position is its code, so the 50 entries cover 0 to 49 and must follow the
  // enumeration's numbers. Slots 16 and 34 belong to no enumerator but have to stay: dropping slot
  // 16 would make 17 print the name of 18.
  static constexpr std::array<std::string_view, 50> kNames = {
      "Unknown", "OK", "Unauthorized", "AccountExists", "AccountNotFound", "InvalidCredential",
      "CloudStorageNotFound", "CloudStorageNotOwned", "BadRequest", "TimedOut", "LeaderboardsError",
      "LinkCodeInvalidOrExpired", "LinkingAccountInvalidAuthData", "LinkingNotSupported",
      "LinkingSameAccountBlocked", "CloudStorageIncompatibleSystemVersion", "", "GameFriendRequestSent",
      "GameFriendRequestAccepted", "GameFriendRequestExists", "GameFriendsDisabledForGame",
      "GameFriendsNoSuchRequest", "GameFriendsNoSuchFriendship", "GameFriendsFriendDeleted",
      "GameFriendsGenerateCodeError", "GameFriendsMaxFriendsReachedRequester", "GameFriendsMaxFriendsReachedTarget",
      "GameFriendsInviteCodeNotFound", "GameFriendGiftAlreadyExists", "GameFriendGiftDoesNotExist",
      "GameFriendGiftExpired", "GameFriendGiftNotForUserId", "GameFriendGiftRedeemed", "GameProfileNotFound", "",
      "EventLeaderboardsError", "S2SGetParticipatingLeaderboardUsersError", "S2SFlagCheatersByUserIdsError",
      "S2SUnflagCheatersByUserIdsError", "AccountAlreadyLinkedForThisGame", "LinkingDeletedAccountBlocked",
      "Visiting_AddLikeError", "Visiting_AddUniqueVisitError", "Visiting_SetVisitingDataError",
      "Visiting_GetVisitingDataError", "GameProfile_GetProfileError", "GameProfile_GetProfilesError",
      "GameProfile_UpdateProfileError", "GameFriendGiftsRedeemed", "GameFriendGiftsRedeemedError"};
  // The range is tested before the table is indexed, so -1 gives "-1" and 50 gives "50". An entry
  // without text falls through to the number too.
  if (code >= 0 && static_cast<std::size_t>(code) < kNames.size() && !kNames[static_cast<std::size_t>(code)].empty()) {
    return std::string(kNames[static_cast<std::size_t>(code)]);
  }
  return std::to_string(code);
}

}  // namespace isle
