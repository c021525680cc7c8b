/*
 * Reads the balance of a leaderboard event island in two steps: the base constructor takes the
 * shared event values, helped by the fixed currencies and contexts of EventProps(), and the body
 * then adds the score type and the leagues from the same section.
 */
#include "src/eventislands/properties/leaderboard_event_island_event_properties.h"

#include "src/buildings/properties/building_properties_list.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

const EventIslandEventProps& LeaderboardEventIslandEventProperties::EventProps() {
  // Built once, on the first call, and kept until the program ends. The base constructor can be
  // handed it because the function is static and needs no object.
  static const EventIslandEventProps props{
      {CurrencyType::LeaderboardEventIsland_Crane, CurrencyType::LeaderboardEventIsland_Cash,
       CurrencyType::LeaderboardEventIsland_Points},
      CurrencyType::LeaderboardEventIsland_Crane,
      CurrencyType::LeaderboardEventIsland_Cash,
      BuildingObtainSource::LeaderboardEventIslandEvent,
      GameContext::LeaderboardEventIslandEvent};
  return props;
}

LeaderboardEventIslandEventProperties::LeaderboardEventIslandEventProperties(
    const IPropertyDictionaryRoot& root, const isle::BuildingPropertiesList& mainList)
    : EventIslandEventProperties(root, mainList, EventProps(), SectionKey, true) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  _leaderboardScoreType = section.GetProperty<EventLeaderboardScoreType>("leaderboardScoreType");
  _leagues = std::make_shared<const LEILeaguesProperties>(section, mainList);
}

}  // namespace isle
