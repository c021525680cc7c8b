/*
 * Keeps the island's happiness total in step with what this building contributes. UpdateStats
 * picks the target amount, and SetCurrentHappiness stores it and posts only the difference to the
 * island. The stored amount therefore has to equal what the island was given, which is why it is
 * saved, carried along on an island change and set to zero on destruction.
 */
#include "src/eventislands/island/event_island_community_building.h"

#include <cstddef>

#include "src/buildings/boost_grid/boost_grid.h"
#include "src/buildings/kinds/statistic_difference.h"
#include "src/grid/island/i_writable_island_state.h"

namespace isle {

EventIslandCommunityBuilding::EventIslandCommunityBuilding(
    StorageDictionary storage, const BuildingInstanceData<EventIslandCommunityBuildingProperties>& instanceData,
    const EventIslandBuildingDependencies& dependencies)
    : EventIslandCurrencyConversionBuilding(storage, instanceData, dependencies),
      _communityProperties(&instanceData.Properties()),
      _currentHappiness(storage.Get<std::int32_t>(HappinessKey, 0)) {}

// Gives the possible amount whatever the road or state; UpdateStats applies those. With 3 entries
// only levels 0 to 2 are read, and a negative level also gives 0.
std::int32_t EventIslandCommunityBuilding::Happiness() const {
  const std::vector<std::int32_t>& perLevel = _communityProperties->HappinessPerLevel();
  if (CurrentLevel() < 0 || static_cast<std::size_t>(CurrentLevel()) >= perLevel.size()) return 0;
  return BoostGrid::ApplyBoostPercentage(perLevel[static_cast<std::size_t>(CurrentLevel())], ClampedBoostPercentage());
}

// A change from 20 to 0 posts -20, and an unchanged amount posts nothing and fires no event.
void EventIslandCommunityBuilding::SetCurrentHappiness(std::int32_t happiness) {
  if (happiness == _currentHappiness) return;
  const std::int32_t diff = StatisticDifference(happiness, _currentHappiness);
  _currentHappiness = happiness;
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddHappiness(diff);
  FireStatsChangedEvent(BuildingProperty::Happiness);
}

void EventIslandCommunityBuilding::UpdateStats() {
  SetCurrentHappiness(HasRoad() && State() == BuildingState::Normal ? Happiness() : 0);
}

// Only the happiness moves with the building from one island to the next. Moved before the base's
// hook, whose recount then adds only its own difference; a first island's saved state already holds it.
void EventIslandCommunityBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                                   const std::optional<Registration>& newIslandRegistration) {
  // With 15 stored, the old island loses 15 and the new one gains 15 while the field stays at 15.
  // If a later recount gives 20, only 5 more is posted.
  if (previousIslandRegistration) {
    previousIslandRegistration->WriteableIslandState().AddHappiness(StatisticRemoval(_currentHappiness));
    if (newIslandRegistration) newIslandRegistration->WriteableIslandState().AddHappiness(_currentHappiness);
  }
  EventIslandCurrencyConversionBuilding::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
}

void EventIslandCommunityBuilding::OnDestroyed() {
  // Goes through the setter, before the base's hook, so that a registered island loses the
  // contribution.
  SetCurrentHappiness(0);
  EventIslandCurrencyConversionBuilding::OnDestroyed();
}

StorageDictionary EventIslandCommunityBuilding::Serialize() const {
  StorageDictionary storage = EventIslandCurrencyConversionBuilding::Serialize();
  // Saves the amount in force, not Happiness(), so the first recount after a load posts only a
  // real difference.
  storage.Set(HappinessKey, _currentHappiness);
  return storage;
}

}  // namespace isle
