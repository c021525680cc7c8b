// The backend's friends service: friend requests by user id or invite code, the friends list,
// suggestions, and gifts between friends. Every call is authenticated and reports once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/backend/vardel/vardel_social_records.h"
#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

// A thin front for the web service that holds no friends, requests or gifts itself. Results reach
// the caller only through the callbacks, so a list shown to the player has to be fetched again
// after a change.
class VardelGameFriendsAPI {
 public:
  // Part of every path that Route builds, so changing it moves all calls of this class to another
  // version at once.
  static constexpr int SystemVersion = 1;

  // Keeps a reference, so the web service must outlive this object.
  explicit VardelGameFriendsAPI(VardelWebservice& webservice) : _webservice(webservice) {}

  void SendFriendRequestToInviteCode(const std::string& inviteCode,
                                     VardelSuccessCallback<SendGameFriendRequestResponse> onSuccess,
                                     VardelErrorCallback onError);
  // Reports the same response type as the invite code variant, so both can share a success
  // callback.
  void SendFriendRequestToUserId(const std::string& userId,
                                 VardelSuccessCallback<SendGameFriendRequestResponse> onSuccess,
                                 VardelErrorCallback onError);
  void AcceptFriendRequest(const std::string& friendUserId,
                           VardelSuccessCallback<AcceptGameFriendRequestResponse> onSuccess,
                           VardelErrorCallback onError);
  void DeclineFriendRequest(const std::string& friendUserId,
                            VardelSuccessCallback<DeclineGameFriendRequestResponse> onSuccess,
                            VardelErrorCallback onError);
  void CancelFriendRequest(const std::string& friendUserId,
                           VardelSuccessCallback<CancelGameFriendRequestResponse> onSuccess,
                           VardelErrorCallback onError);
  void DeleteFriend(const std::string& friendUserId, VardelSuccessCallback<DeleteGameFriendResponse> onSuccess,
                    VardelErrorCallback onError);
  void GetFriendsList(VardelSuccessCallback<GetGameFriendsListResponse> onSuccess, VardelErrorCallback onError);
  void GetFriendInviteCode(VardelSuccessCallback<GetGameFriendsInviteCodeResponse> onSuccess,
                           VardelErrorCallback onError);
  // The amount is the number asked for; it is not checked here, and callers should not count on
  // getting exactly that many.
  void GetFriendSuggestions(std::int32_t amount, VardelSuccessCallback<GetGameFriendsSuggestionResponse> onSuccess,
                            VardelErrorCallback onError);
  // maxLevel is exclusive.
  void GetFriendSuggestionsWithLevelRange(std::int32_t amount, std::int32_t minLevel, std::int32_t maxLevel,
                                          VardelSuccessCallback<GetGameFriendsSuggestionResponse> onSuccess,
                                          VardelErrorCallback onError);
  // The duration is relative and in seconds, so one day is 86400.
  void SendGiftToUserId(const std::string& userId, const std::string& giftType, std::int64_t expireDurationSeconds,
                        VardelSuccessCallback<SendGiftToUserIdRequestResponse> onSuccess, VardelErrorCallback onError);
  void RedeemGift(const std::string& giftId, VardelSuccessCallback<RedeemGiftRequestResponse> onSuccess,
                  VardelErrorCallback onError);
  // No list counts as an empty one.
  void RedeemGifts(const std::optional<std::vector<std::string>>& giftIds,
                   VardelSuccessCallback<RedeemGiftsRequestResponse> onSuccess, VardelErrorCallback onError);

  // Static, so a path can be built without an instance. The name must not be null, since it is
  // appended as a C string.
  static std::string Route(const char* name);

 private:
  // Not owned. Being a reference, it also makes the class copyable but not assignable.
  VardelWebservice& _webservice;
};

}  // namespace isle
