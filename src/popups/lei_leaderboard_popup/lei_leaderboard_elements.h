// The list of the leaderboard event island's board: a header per league, the rows of the players
// the board holds, and gaps where it skips ranks, each element as high as the list draws it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/vector.h"
#include "src/eventislands/properties/lei_leagues_properties.h"
#include "src/liveops/leaderboards/entries/leaderboard_entries.h"
#include "src/liveops/leaderboards/leaderboard.h"

namespace isle {

class LeaderboardEventIslandEvent;

struct LEILeaderboardData {
  isle::Leaderboard<EventLeaderboardEntry> Leaderboard;
  EventLeaderboardEntry MyEntry;
  const LEILeaguesProperties* Leagues = nullptr;
  const LEILeagueProperties* MyLeague = nullptr;
  EventLeaderboardScoreType ScoreType = EventLeaderboardScoreType::Unknown;

  // The board given with the event's local score laid in; none when the event has no leagues.
  static std::optional<LEILeaderboardData> Create(const LeaderboardEventIslandEvent& event,
                                                  const isle::Leaderboard<EventLeaderboardEntry>& leaderboard);
};

enum class LEILeaderboardElementType : std::int32_t { Unknown = 0, Header = 1, Entry = 2, EntryGap = 3 };

struct LEILeaderboardElement {
  LEILeaderboardElementType Type = LEILeaderboardElementType::Unknown;
  engine::Vector2 ElementSize;
  const LEILeagueProperties* League = nullptr;
  // Entries only.
  std::optional<EventLeaderboardEntry> LeaderboardEntry;
  bool IsMe = false;
  EventLeaderboardScoreType ScoreType = EventLeaderboardScoreType::Unknown;

  engine::Vector2 Size() const { return ElementSize; }
  friend bool operator==(const LEILeaderboardElement& a, const LEILeaderboardElement& b) {
    return a.Type == b.Type && a.League == b.League && a.LeaderboardEntry == b.LeaderboardEntry && a.IsMe == b.IsMe &&
           a.ElementSize.x == b.ElementSize.x && a.ElementSize.y == b.ElementSize.y;
  }
};

struct LEILeaderboardLayoutSizes {
  float ElementWidth = 785;
  float HeaderHeight = 122;
  float EntryHeight = 70;
  // Closes each league's last element.
  float LastEntryExtraHeight = 12;
};

// The elements in list order; entries whose rank lies in no league stay in the last one.
std::vector<LEILeaderboardElement> BuildLEILeaderboardElements(const LEILeaderboardData& data,
                                                               const LEILeaderboardLayoutSizes& sizes);

}  // namespace isle
