// The records of the backend's server-to-server calls, which the game never makes but shares with the
// backend: players marked as cheaters and the players taking part in a leaderboard, each named by
// account and save. JSON keys are the field names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/vardel/vardel_records.h"

namespace isle {

struct Cheater {
  std::string UserId;
  std::string SaveGuid;
};

struct ParticipatingLeaderboardUser {
  std::string UserId;
  std::string SaveGuid;
};

struct GetCheatersResponse : VardelBaseAPIResponse {
  std::vector<Cheater> Cheaters;
};

struct GetParticipatingLeaderboardUsersResponse : VardelBaseAPIResponse {
  std::vector<ParticipatingLeaderboardUser> ParticipatingUsers;
};

#define ISLE_VARDEL_SERVER_RECORD(T)                            \
  template <>                                                   \
  std::optional<T> DecodeVardelReply<T>(std::string_view text); \
  template <>                                                   \
  std::string EncodeVardelReply<T>(const T& record);

ISLE_VARDEL_SERVER_RECORD(GetCheatersResponse)
ISLE_VARDEL_SERVER_RECORD(GetParticipatingLeaderboardUsersResponse)

#undef ISLE_VARDEL_SERVER_RECORD

}  // namespace isle
