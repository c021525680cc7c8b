/*
 * Turns each friends operation into one authenticated call of the web service. A method collects
 * its arguments as text fields, builds the path with Route and hands over both callbacks. The
 * response type is named as the template argument and has to match the one the success callback
 * takes. Nothing is kept between calls, and arguments are sent without being checked here.
 */
#include "src/backend/vardel/vardel_game_friends_api.h"

#include "src/backend/vardel/string_dictionary_json.h"

namespace isle {

// With version 1, the name "deleteFriend" gives "gamefriends/v1/deleteFriend". The name is
// appended without escaping, so it should be a plain path segment.
std::string VardelGameFriendsAPI::Route(const char* name) {
  return "gamefriends/v" + std::to_string(SystemVersion) + "/" + name;
}

void VardelGameFriendsAPI::SendFriendRequestToInviteCode(const std::string& inviteCode,
                                                         VardelSuccessCallback<SendGameFriendRequestResponse> onSuccess,
                                                         VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("inviteCode", inviteCode);
  // The callbacks are taken by value and moved on, so they must not be used after this statement.
  _webservice.MakeAuthenticatedAPICall<SendGameFriendRequestResponse>(
      Route("sendFriendRequestToInviteCode"), fields, std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::SendFriendRequestToUserId(const std::string& userId,
                                                     VardelSuccessCallback<SendGameFriendRequestResponse> onSuccess,
                                                     VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  // The recipient goes out as toUserId, the same key that SendGiftToUserId uses.
  fields.SetString("toUserId", userId);
  _webservice.MakeAuthenticatedAPICall<SendGameFriendRequestResponse>(Route("sendFriendRequestToUserId"), fields,
                                                                      std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::AcceptFriendRequest(const std::string& friendUserId,
                                               VardelSuccessCallback<AcceptGameFriendRequestResponse> onSuccess,
                                               VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  // The key is targetUserId here, while declining, cancelling and deleting send friendUserId. Keep
  // this in mind before folding these methods into one helper.
  fields.SetString("targetUserId", friendUserId);
  _webservice.MakeAuthenticatedAPICall<AcceptGameFriendRequestResponse>(Route("acceptFriendRequest"), fields,
                                                                        std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::DeclineFriendRequest(const std::string& friendUserId,
                                                VardelSuccessCallback<DeclineGameFriendRequestResponse> onSuccess,
                                                VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  // The fields match those of CancelFriendRequest and DeleteFriend; only the route tells the
  // server which of the three is meant.
  fields.SetString("friendUserId", friendUserId);
  _webservice.MakeAuthenticatedAPICall<DeclineGameFriendRequestResponse>(Route("declineFriendRequest"), fields,
                                                                         std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::CancelFriendRequest(const std::string& friendUserId,
                                               VardelSuccessCallback<CancelGameFriendRequestResponse> onSuccess,
                                               VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("friendUserId", friendUserId);
  // Cancelling has its own route and response type, so it cannot stand in for declining even
  // though both send the same field.
  _webservice.MakeAuthenticatedAPICall<CancelGameFriendRequestResponse>(Route("cancelFriendRequest"), fields,
                                                                        std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::DeleteFriend(const std::string& friendUserId,
                                        VardelSuccessCallback<DeleteGameFriendResponse> onSuccess,
                                        VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("friendUserId", friendUserId);
  _webservice.MakeAuthenticatedAPICall<DeleteGameFriendResponse>(Route("deleteFriend"), fields, std::move(onSuccess),
                                                                 std::move(onError));
}

void VardelGameFriendsAPI::GetFriendsList(VardelSuccessCallback<GetGameFriendsListResponse> onSuccess,
                                          VardelErrorCallback onError) {
  // The request has no parameters of its own, so an empty map takes the place of a builder.
  _webservice.MakeAuthenticatedAPICall<GetGameFriendsListResponse>(Route("getFriendsList"), VardelStringMap{},
                                                                   std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::GetFriendInviteCode(VardelSuccessCallback<GetGameFriendsInviteCodeResponse> onSuccess,
                                               VardelErrorCallback onError) {
  // Takes no user id: the authenticated call is all that can tell the server whose code is wanted.
  _webservice.MakeAuthenticatedAPICall<GetGameFriendsInviteCodeResponse>(Route("getInviteCode"), VardelStringMap{},
                                                                         std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::GetFriendSuggestions(std::int32_t amount,
                                                VardelSuccessCallback<GetGameFriendsSuggestionResponse> onSuccess,
                                                VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  // Fields hold only text, so the number is written in decimal: 5 becomes "5". Zero and negative
  // amounts are passed on unchanged.
  SetInt(fields, "amount", amount);
  _webservice.MakeAuthenticatedAPICall<GetGameFriendsSuggestionResponse>(Route("getFriendSuggestions"), fields,
                                                                         std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::GetFriendSuggestionsWithLevelRange(
    std::int32_t amount, std::int32_t minLevel, std::int32_t maxLevel,
    VardelSuccessCallback<GetGameFriendsSuggestionResponse> onSuccess, VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  // The three numbers go out as given, with no check that minLevel lies below maxLevel. As the
  // upper end is exclusive, a maxLevel of 20 leaves out level 20 itself.
  SetInt(fields, "amount", amount);
  SetInt(fields, "minLevel", minLevel);
  SetInt(fields, "maxLevel", maxLevel);
  // A separate route from GetFriendSuggestions, with the same response type, so one success
  // callback can serve both.
  _webservice.MakeAuthenticatedAPICall<GetGameFriendsSuggestionResponse>(
      Route("getFriendSuggestionsWithLevelRange"), fields, std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::SendGiftToUserId(const std::string& userId, const std::string& giftType,
                                            std::int64_t expireDurationSeconds,
                                            VardelSuccessCallback<SendGiftToUserIdRequestResponse> onSuccess,
                                            VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("toUserId", userId);
  fields.SetString("giftType", giftType);
  // The duration is a 64-bit count of seconds and needs SetLong; SetInt would cut off large
  // values.
  SetLong(fields, "expireDurationSeconds", expireDurationSeconds);
  _webservice.MakeAuthenticatedAPICall<SendGiftToUserIdRequestResponse>(Route("sendGiftToUserId"), fields,
                                                                        std::move(onSuccess), std::move(onError));
}

void VardelGameFriendsAPI::RedeemGift(const std::string& giftId,
                                      VardelSuccessCallback<RedeemGiftRequestResponse> onSuccess,
                                      VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  // A single id is sent as plain text, unlike the packed list in RedeemGifts.
  fields.SetString("giftId", giftId);
  _webservice.MakeAuthenticatedAPICall<RedeemGiftRequestResponse>(Route("redeemGift"), fields, std::move(onSuccess),
                                                                  std::move(onError));
}

void VardelGameFriendsAPI::RedeemGifts(const std::optional<std::vector<std::string>>& giftIds,
                                       VardelSuccessCallback<RedeemGiftsRequestResponse> onSuccess,
                                       VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  // The whole list is packed into one text field, because the dictionary maps a key to a single
  // string. value_or makes a missing list and an empty one the same request, so the server cannot
  // tell them apart.
  SetList(fields, "giftIdsJSON", giftIds.value_or(std::vector<std::string>{}));
  _webservice.MakeAuthenticatedAPICall<RedeemGiftsRequestResponse>(Route("redeemGifts"), fields, std::move(onSuccess),
                                                                   std::move(onError));
}

}  // namespace isle
