/*
 * Turns typed leaderboard requests into named fields plus a route and hands both, with the
 * caller's callbacks, to the shared webservice. Neither class changes its own state during a call,
 * so the methods need no particular order among themselves. Convenience overloads only convert
 * their arguments and forward to the overload that builds the fields, which keeps the field names
 * of a route in one place. Simple routes are spelled out where they are used, while event routes
 * get their version from EventRoute. The two test-account methods answer through onError at once
 * and do not touch the webservice.
 */
#include "src/backend/vardel/vardel_leaderboards_api.h"

#include "src/backend/vardel/string_dictionary_json.h"
#include "src/backend/vardel/vardel_api_response_code.h"

namespace isle {
namespace {

// No list and an empty list are treated alike: the field is left out altogether, so a request
// without keys looks the same whichever way the caller expressed it. A list holding just
// LikeAmount is sent as a list of one under optionalProfileKeysJson. The keys choose which custom
// values come back in an entry's GameProfile.
void SetProfileKeys(StringDictionaryBuilder& fields, const ProfileKeys& keys) {
  if (keys && !keys->empty()) SetList(fields, "optionalProfileKeysJson", *keys);
}

// The name must come without a leading slash, because the slash is added here: "postscore" with
// SystemVersion 1 gives "eventleaderboards/v1/postscore". std::to_string yields a std::string,
// which is what lets the literals on both sides be joined with +.
std::string EventRoute(const char* name) {
  return "eventleaderboards/v" + std::to_string(VardelEventLeaderboardsAPI::SystemVersion) + "/" + name;
}

}  // namespace

// The three scores travel as separate fields and no total is computed on this side; the packed
// total comes back in the reply's UpdatedEntry. Values are sent as given, without a range check
// here.
void VardelSimpleLeaderboardsAPI::PostLeaderboardScore(std::int32_t xpLevel, std::int32_t primaryScore,
                                                       std::int32_t secondaryScore, std::int32_t tertiaryScore,
                                                       VardelSuccessCallback<PostLeaderboardScoreResponse> onSuccess,
                                                       VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  SetInt(fields, "xpLevel", xpLevel);
  SetInt(fields, "primaryScore", primaryScore);
  SetInt(fields, "secondaryScore", secondaryScore);
  SetInt(fields, "tertiaryScore", tertiaryScore);
  // Route and field names are plain text agreed with the server, so a misspelling compiles and
  // shows up only when the call is answered.
  _webservice.MakeAuthenticatedAPICall<PostLeaderboardScoreResponse>("simpleLeaderboards/postscore", fields,
                                                                     std::move(onSuccess), std::move(onError));
}

void VardelSimpleLeaderboardsAPI::PostLeaderboardScore(const VardelPostSimpleLeaderboardScoreRequest& request,
                                                       VardelSuccessCallback<PostLeaderboardScoreResponse> onSuccess,
                                                       VardelErrorCallback onError) {
  // All four values are std::int32_t, so swapping two of them would still compile; keep them in
  // the order of the overload above. The request is only read before this call returns, so a
  // temporary will do.
  PostLeaderboardScore(request.XPLevel, request.PrimaryScore, request.SecondaryScore, request.TertiaryScore,
                       std::move(onSuccess), std::move(onError));
}

// The place on the board is given by totalScore alone, as no user id is among the fields. It has
// to be the packed total, the same quantity as an entry's TotalScore, and not one of the three
// partial scores.
void VardelSimpleLeaderboardsAPI::GetLeaderboardAround40(
    std::int64_t totalScore, const ProfileKeys& profileKeys,
    VardelSuccessCallback<GetLeaderboardEntriesAroundResponse> onSuccess, VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  SetLong(fields, "totalScore", totalScore);
  SetProfileKeys(fields, profileKeys);
  _webservice.MakeAuthenticatedAPICall<GetLeaderboardEntriesAroundResponse>(
      "simpleLeaderboards/getAround40", fields, std::move(onSuccess), std::move(onError));
}

void VardelSimpleLeaderboardsAPI::GetLeaderboardAround40(
    const VardelPostSimpleLeaderboardGetAroundRequest& request,
    VardelSuccessCallback<GetLeaderboardEntriesAroundResponse> onSuccess, VardelErrorCallback onError) {
  // The request record has no member for profile keys, so std::nullopt goes on and SetProfileKeys
  // leaves the field out. A caller who wants profile values with the entries needs the other
  // overload.
  GetLeaderboardAround40(request.TotalScore, std::nullopt, std::move(onSuccess), std::move(onError));
}

// The amount goes out unchecked, zero and negative values included, so the answer to an odd amount
// is left to the server.
void VardelSimpleLeaderboardsAPI::GetLeaderboardTop(std::int32_t amount, const ProfileKeys& profileKeys,
                                                    VardelSuccessCallback<GetLeaderboardEntriesResponse> onSuccess,
                                                    VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  SetInt(fields, "amount", amount);
  SetProfileKeys(fields, profileKeys);
  _webservice.MakeAuthenticatedAPICall<GetLeaderboardEntriesResponse>("simpleLeaderboards/getTopX", fields,
                                                                      std::move(onSuccess), std::move(onError));
}

// Unlike the query around a score, this one names the account, so the caller needs no score
// beforehand. An empty userId is not caught here and is sent like any other.
void VardelSimpleLeaderboardsAPI::GetUserLeaderboardMetadata(
    const std::string& userId, const ProfileKeys& profileKeys,
    VardelSuccessCallback<GetLeaderboardScoreResponse> onSuccess, VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("userId", userId);
  fields.SetString("gameVersion", _gameVersion);
  SetProfileKeys(fields, profileKeys);
  _webservice.MakeAuthenticatedAPICall<GetLeaderboardScoreResponse>("simpleLeaderboards/getUserRankAndScore", fields,
                                                                    std::move(onSuccess), std::move(onError));
}

// The game version is the only field, so the version this object was built with alone decides
// which board the request concerns.
void VardelSimpleLeaderboardsAPI::PostLeaderboardRebuild(VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                                         VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>("simpleLeaderboards/leaderboardRebuild", fields,
                                                              std::move(onSuccess), std::move(onError));
}

// The success callback receives the plain base response; there is no record type with a member for
// the count among the leaderboard records.
void VardelSimpleLeaderboardsAPI::GetLeaderboardEntriesCount(VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                                             VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>("simpleLeaderboards/entriesCount", fields,
                                                              std::move(onSuccess), std::move(onError));
}

// Both the id and the display name are sent, and neither is checked against the other or for being
// empty before the request goes out.
void VardelSimpleLeaderboardsAPI::PostRemoveUserFromLeaderboard(const std::string& userId,
                                                                const std::string& displayName,
                                                                VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                                                VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  fields.SetString("userId", userId);
  fields.SetString("displayName", displayName);
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>("simpleLeaderboards/removeUserFromLeaderboard", fields,
                                                              std::move(onSuccess), std::move(onError));
}

// Takes a total that is already packed; callers holding the three partial scores use the overload
// below, which ends up here.
void VardelSimpleLeaderboardsAPI::PostGetApproximateRankByScore(std::int64_t totalScore,
                                                                VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                                                VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  SetLong(fields, "totalScore", totalScore);
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>("simpleLeaderboards/getApproximateRank", fields,
                                                              std::move(onSuccess), std::move(onError));
}

void VardelSimpleLeaderboardsAPI::PostGetApproximateRankByScore(std::int32_t primaryScore, std::int32_t secondaryScore,
                                                                std::int32_t tertiaryScore,
                                                                VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                                                VardelErrorCallback onError) {
  // Packing goes through LeaderboardsUtils so that the total is comparable with the one the board
  // is ranked by. Adding the three scores up would not give that number.
  PostGetApproximateRankByScore(LeaderboardsUtils::CalcTotalScore(primaryScore, secondaryScore, tertiaryScore),
                                std::move(onSuccess), std::move(onError));
}

// The error callback runs inside this call, before it returns, so a caller must be ready for it at
// that point. The success callback is never used, and with an empty onError nothing happens at
// all; the check matters because calling an empty std::function throws.
void VardelSimpleLeaderboardsAPI::PostCreateTestAccounts(std::int32_t /*amount*/,
                                                         VardelSuccessCallback<VardelBaseAPIResponse> /*onSuccess*/,
                                                         VardelErrorCallback onError) {
  if (onError) onError(VardelErrorResponse{ToInt(VardelAPIResponseCode::Unauthorized), NotAllowedOnProductionMessage});
}

void VardelSimpleLeaderboardsAPI::PostDeleteTestAccounts(VardelSuccessCallback<VardelBaseAPIResponse> /*onSuccess*/,
                                                         VardelErrorCallback onError) {
  if (onError) onError(VardelErrorResponse{ToInt(VardelAPIResponseCode::Unauthorized), NotAllowedOnProductionMessage});
}

// The event id picks the board. An event entry has a single EventScore, so one score is sent and
// nothing is packed.
void VardelEventLeaderboardsAPI::PostScore(std::int32_t xpLevel, std::int32_t score, std::int64_t eventId,
                                           VardelSuccessCallback<PostEventLeaderboardScoreResponse> onSuccess,
                                           VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  SetInt(fields, "xpLevel", xpLevel);
  SetInt(fields, "score", score);
  fields.SetString("gameVersion", _gameVersion);
  SetLong(fields, "eventId", eventId);
  _webservice.MakeAuthenticatedAPICall<PostEventLeaderboardScoreResponse>(EventRoute("postscore"), fields,
                                                                          std::move(onSuccess), std::move(onError));
}

// The score is the plain 32-bit event score, not a packed total as in the simple leaderboard's
// query of the same name, so the two arguments must not be mixed up.
void VardelEventLeaderboardsAPI::GetAround40(std::int32_t score, std::int64_t eventId,
                                             VardelSuccessCallback<GetEventLeaderboardEntriesAroundResponse> onSuccess,
                                             VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  SetInt(fields, "score", score);
  SetLong(fields, "eventId", eventId);
  _webservice.MakeAuthenticatedAPICall<GetEventLeaderboardEntriesAroundResponse>(
      EventRoute("getAround40"), fields, std::move(onSuccess), std::move(onError));
}

// The entries come back as EventLeaderboardsEntry records, which have no GameProfile; that is why
// there is no profile key argument here.
void VardelEventLeaderboardsAPI::GetTopX(std::int32_t amount, std::int64_t eventId,
                                         VardelSuccessCallback<GetEventLeaderboardEntriesResponse> onSuccess,
                                         VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  SetInt(fields, "amount", amount);
  SetLong(fields, "eventId", eventId);
  _webservice.MakeAuthenticatedAPICall<GetEventLeaderboardEntriesResponse>(EventRoute("getTopX"), fields,
                                                                           std::move(onSuccess), std::move(onError));
}

}  // namespace isle
