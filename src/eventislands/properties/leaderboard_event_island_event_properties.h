// The balance data of a leaderboard event island: the event-island values read from its own
// "leaderboardEventIslandEvent" section, the score it ranks by and its leagues. Currency conversion
// is offered on this island, so its offers are read from the event's lines.
#pragma once

#include <memory>
#include <string_view>

#include "src/eventislands/properties/event_island_event_properties.h"
#include "src/eventislands/properties/lei_leagues_properties.h"

namespace isle {

class LeaderboardEventIslandEventProperties : public EventIslandEventProperties {
 public:
  static constexpr std::string_view SectionKey = "leaderboardEventIslandEvent";

  static const EventIslandEventProps& EventProps();

  // Throws PropertiesException for a missing required key or a bad value; mainList outlives the
  // properties.
  LeaderboardEventIslandEventProperties(const IPropertyDictionaryRoot& root, const isle::BuildingPropertiesList& mainList);

  EventLeaderboardScoreType LeaderboardScoreType() const { return _leaderboardScoreType; }
  const LEILeaguesProperties& LeaguesProperties() const { return *_leagues; }

 private:
  EventLeaderboardScoreType _leaderboardScoreType = EventLeaderboardScoreType::Unknown;
  // Shared, so that copies of the properties keep the leagues' addresses.
  std::shared_ptr<const LEILeaguesProperties> _leagues;
};

}  // namespace isle
