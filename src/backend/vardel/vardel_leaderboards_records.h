// The records of the leaderboard calls: entries of the simple and the event leaderboards and the
// replies that carry them. JSON keys are the field names; ranks are zero-based positions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/vardel/vardel_game_profile.h"
#include "src/backend/vardel/vardel_records.h"

namespace isle {

struct BaseLeaderboardsEntry {
  std::string UserId;
  std::string DisplayName;
  std::int64_t TotalScore = 0;
  std::int64_t Rank = 0;
  std::int32_t XPLevel = 0;
};

struct SimpleLeaderboardsEntry : BaseLeaderboardsEntry {
  std::int32_t PrimaryScore = 0;
  std::int32_t SecondaryScore = 0;
  std::int32_t TertiaryScore = 0;
  // Only the profile values the request asked for; none leaves the member out of the JSON.
  std::optional<VardelGameProfile> GameProfile;
};

struct EventLeaderboardsEntry : BaseLeaderboardsEntry {
  std::int32_t EventScore = 0;
};

enum class ELeaderboardAroundMode : std::int32_t { Unknown = 0, FortyMaxAround = 1 };
enum class EEventLeaderboardAroundMode : std::int32_t { Unknown = 0, FortyMaxAround = 1 };

struct GetLeaderboardEntriesResponse : VardelBaseAPIResponse {
  std::vector<SimpleLeaderboardsEntry> Entries;
};
struct GetLeaderboardEntriesAroundResponse : GetLeaderboardEntriesResponse {
  ELeaderboardAroundMode ResultMode = ELeaderboardAroundMode::Unknown;
};
struct GetLeaderboardScoreResponse : VardelBaseAPIResponse {
  SimpleLeaderboardsEntry LeaderboardEntry;
};
struct PostLeaderboardScoreResponse : VardelBaseAPIResponse {
  SimpleLeaderboardsEntry UpdatedEntry;
};
struct GetEventLeaderboardEntriesResponse : VardelBaseAPIResponse {
  std::vector<EventLeaderboardsEntry> Entries;
};
struct GetEventLeaderboardEntriesAroundResponse : GetEventLeaderboardEntriesResponse {
  EEventLeaderboardAroundMode ResultMode = EEventLeaderboardAroundMode::Unknown;
};
struct PostEventLeaderboardScoreResponse : VardelBaseAPIResponse {
  EventLeaderboardsEntry UpdatedEntry;
};

// The older request records, kept for callers that build a request first.
struct VardelPostSimpleLeaderboardScoreRequest {
  std::int32_t XPLevel = 0;
  std::int32_t PrimaryScore = 0;
  std::int32_t SecondaryScore = 0;
  std::int32_t TertiaryScore = 0;
};
struct VardelPostSimpleLeaderboardGetAroundRequest {
  std::int64_t TotalScore = 0;
};

#define ISLE_VARDEL_LEADERBOARD_RECORD(T)                          \
  template <>                                                      \
  std::optional<T> DecodeVardelReply<T>(std::string_view text);    \
  template <>                                                      \
  std::string EncodeVardelReply<T>(const T& record);

ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardEntriesResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardEntriesAroundResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetLeaderboardScoreResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(PostLeaderboardScoreResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetEventLeaderboardEntriesResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(GetEventLeaderboardEntriesAroundResponse)
ISLE_VARDEL_LEADERBOARD_RECORD(PostEventLeaderboardScoreResponse)

#undef ISLE_VARDEL_LEADERBOARD_RECORD

}  // namespace isle
