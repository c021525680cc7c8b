// The backend's two leaderboard services: the simple leaderboard (one standing board per game version,
// ranked by the packed total of three scores) and the event leaderboards (one board per live event).
// Every call is authenticated and reports once through its success or its error callback.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/backend/vardel/leaderboards_utils.h"
#include "src/backend/vardel/vardel_leaderboards_records.h"
#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

using ProfileKeys = std::optional<std::vector<std::string>>;

// Client for the standing board of one game version. It holds only that version and a reference to
// the webservice, so one object can serve many calls. The reference member also means that an
// object cannot be assigned to another.
class VardelSimpleLeaderboardsAPI {
 public:
  // Sent as the error text, together with the Unauthorized code, by both test-account methods.
  static constexpr const char* NotAllowedOnProductionMessage = "Not allowed on production";

  // The webservice is kept by reference and not owned, so it must outlive this object. The version
  // string is taken by value and moved into place.
  VardelSimpleLeaderboardsAPI(std::string gameVersion, VardelWebservice& webservice)
      : _gameVersion(std::move(gameVersion)), _webservice(webservice) {}

  void PostLeaderboardScore(std::int32_t xpLevel, std::int32_t primaryScore, std::int32_t secondaryScore,
                            std::int32_t tertiaryScore, VardelSuccessCallback<PostLeaderboardScoreResponse> onSuccess,
                            VardelErrorCallback onError);
  // Same call as above for callers that hold a request record; the members are unpacked and
  // forwarded.
  void PostLeaderboardScore(const VardelPostSimpleLeaderboardScoreRequest& request,
                            VardelSuccessCallback<PostLeaderboardScoreResponse> onSuccess, VardelErrorCallback onError);
  // Expects the packed 64-bit total. Such totals outgrow 32 bits easily: 4398046511104, which is 2
  // to the power of 42, is a valid one.
  void GetLeaderboardAround40(std::int64_t totalScore, const ProfileKeys& profileKeys,
                              VardelSuccessCallback<GetLeaderboardEntriesAroundResponse> onSuccess,
                              VardelErrorCallback onError);
  void GetLeaderboardAround40(const VardelPostSimpleLeaderboardGetAroundRequest& request,
                              VardelSuccessCallback<GetLeaderboardEntriesAroundResponse> onSuccess,
                              VardelErrorCallback onError);
  void GetLeaderboardTop(std::int32_t amount, const ProfileKeys& profileKeys,
                         VardelSuccessCallback<GetLeaderboardEntriesResponse> onSuccess, VardelErrorCallback onError);
  // Looks an entry up by account instead of by score; the reply carries a single entry with its
  // rank and scores.
  void GetUserLeaderboardMetadata(const std::string& userId, const ProfileKeys& profileKeys,
                                  VardelSuccessCallback<GetLeaderboardScoreResponse> onSuccess,
                                  VardelErrorCallback onError);
  void PostLeaderboardRebuild(VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  void GetLeaderboardEntriesCount(VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  void PostRemoveUserFromLeaderboard(const std::string& userId, const std::string& displayName,
                                     VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                     VardelErrorCallback onError);
  // A lone std::int32_t score also binds to this overload by widening and is then taken as a
  // packed total, so pass partial scores through the three-score overload even when two of them
  // are zero.
  void PostGetApproximateRankByScore(std::int64_t totalScore, VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                     VardelErrorCallback onError);
  void PostGetApproximateRankByScore(std::int32_t primaryScore, std::int32_t secondaryScore,
                                     std::int32_t tertiaryScore, VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                     VardelErrorCallback onError);
  // Test accounts exist only on a test backend: these always fail here, without a request.
  void PostCreateTestAccounts(std::int32_t amount, VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                              VardelErrorCallback onError);
  void PostDeleteTestAccounts(VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);

 private:
  // Fixed for the life of the object; working with the board of another version takes another
  // object.
  std::string _gameVersion;
  VardelWebservice& _webservice;
};

// Client for the boards of live events. The event is not part of the object's state: each method
// takes its eventId, so one object serves several events.
class VardelEventLeaderboardsAPI {
 public:
  // Becomes the "v1" part of the event routes. Changing it moves all three of them at once, so the
  // server must offer every one under the new number.
  static constexpr int SystemVersion = 1;

  // The arguments come in the opposite order to the simple client's constructor; swapping them
  // does not compile. The webservice is again borrowed and must outlive this object.
  VardelEventLeaderboardsAPI(VardelWebservice& webservice, std::string gameVersion)
      : _webservice(webservice), _gameVersion(std::move(gameVersion)) {}

  void PostScore(std::int32_t xpLevel, std::int32_t score, std::int64_t eventId,
                 VardelSuccessCallback<PostEventLeaderboardScoreResponse> onSuccess, VardelErrorCallback onError);
  void GetAround40(std::int32_t score, std::int64_t eventId,
                   VardelSuccessCallback<GetEventLeaderboardEntriesAroundResponse> onSuccess,
                   VardelErrorCallback onError);
  void GetTopX(std::int32_t amount, std::int64_t eventId,
               VardelSuccessCallback<GetEventLeaderboardEntriesResponse> onSuccess, VardelErrorCallback onError);

 private:
  VardelWebservice& _webservice;
  std::string _gameVersion;
};

}  // namespace isle
