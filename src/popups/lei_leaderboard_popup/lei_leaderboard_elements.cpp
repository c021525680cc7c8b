/*
 * Turns an event leaderboard into the flat list of elements that the board draws. Create lays the
 * local entry into the board and looks up its league; BuildLEILeaderboardElements then walks
 * entries and leagues side by side, moving on when a rank falls outside the current league.
 * Entries have to come in ascending rank, as the walk never steps back.
 */
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_elements.h"

#include "src/eventislands/leaderboard_event_island_event.h"

namespace isle {

std::optional<LEILeaderboardData> LEILeaderboardData::Create(
    const LeaderboardEventIslandEvent& event, const isle::Leaderboard<EventLeaderboardEntry>& leaderboard) {
  const LEILeaguesProperties& leagues = event.EventProperties().LeaguesProperties();
  std::optional<EventLeaderboardEntry> mine;
  isle::Leaderboard<EventLeaderboardEntry> merged =
      leaderboard.WithLocalEntry(event.LeaderboardScoreSyncer().GetLocalEntry(), true, mine);
  if (!mine || leagues.LeaguePropertiesList().empty()) return std::nullopt;
  const LEILeagueProperties* myLeague = leagues.GetLeagueProperties(mine->Rank());
  // The league pointers reach into the event's properties, so the data must not outlive them.
  return LEILeaderboardData{std::move(merged), *mine, &leagues, myLeague,
                            event.EventProperties().LeaderboardScoreType()};
}

std::vector<LEILeaderboardElement> BuildLEILeaderboardElements(const LEILeaderboardData& data,
                                                               const LEILeaderboardLayoutSizes& sizes) {
  std::vector<LEILeaderboardElement> elements;
  if (data.Leagues == nullptr || data.Leagues->LeaguePropertiesList().empty()) return elements;
  const std::vector<LEILeagueProperties>& leagues = data.Leagues->LeaguePropertiesList();
  const float h = sizes.EntryHeight;
  const float closing = sizes.EntryHeight + sizes.LastEntryExtraHeight;
  std::size_t current = 0;
  bool leagueIsEmpty = true;
  const auto header = [&](std::size_t league) {
    elements.push_back({LEILeaderboardElementType::Header, {sizes.ElementWidth, sizes.HeaderHeight}, &leagues[league],
                        std::nullopt, false, data.ScoreType});
    leagueIsEmpty = true;
  };
  const auto gap = [&](float height) {
    elements.push_back({LEILeaderboardElementType::EntryGap, {sizes.ElementWidth, height}, &leagues[current],
                        std::nullopt, false, data.ScoreType});
  };
  header(0);
  const std::vector<EventLeaderboardEntry>& entries = data.Leaderboard.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const EventLeaderboardEntry& entry = entries[i];
    // A league passed over without a row gets a closing gap under its header. The size test keeps
    // ranks beyond the last range in the last league.
    while (!leagues[current].Range().ContainsValue(entry.Rank()) && current + 1 < leagues.size()) {
      if (leagueIsEmpty) gap(closing);
      ++current;
      header(current);
    }
    const bool last = i + 1 == entries.size();
    const bool closesLeague = entry.Rank() == leagues[current].Range().Maximum || last;
    elements.push_back({LEILeaderboardElementType::Entry, {sizes.ElementWidth, closesLeague ? closing : h},
                        &leagues[current], entry, entry.UserId() == data.MyEntry.UserId(), data.ScoreType});
    leagueIsEmpty = false;
    if (!last && entries[i + 1].Rank() != entry.Rank() + 1) {
      // With a league of 0 to 49, rank 2 followed by 40 gives a plain gap of 70 by the default
      // sizes, while rank 1 followed by 99 gives a closing one of 82.
      gap(leagues[current].Range().ContainsValue(entries[i + 1].Rank()) ? h : closing);
    }
  }
  for (std::size_t league = current + 1; league < leagues.size(); ++league) {
    // The gap lambda reads current, so it has to move along with the trailing leagues.
    current = league;
    header(league);
    gap(closing);
  }
  return elements;
}

}  // namespace isle
