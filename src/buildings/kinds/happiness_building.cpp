/*
 * Keeps an island's happiness total in step with what one building gives. UpdateStats works out
 * the amount, and SetCurrentHappiness passes only the change to the island and tells listeners.
 * The amount last given is saved and read back, so a recount after loading starts from it.
 */
#include "src/buildings/kinds/happiness_building.h"

#include <cstddef>
#include <utility>

#include "src/buildings/boost_grid/boost_grid.h"
#include "src/buildings/kinds/statistic_difference.h"
#include "src/grid/island/i_writable_island_state.h"

namespace isle {

// The storage is not moved into the base, because the saved happiness is still read from it
// afterwards; without one it is 0.
HappinessBuilding::HappinessBuilding(StorageDictionary storage,
                                     const BuildingInstanceData<isle::HappinessBuildingProperties>& instanceData,
                                     const BuildingDependencies& dependencies)
    : Building(storage, instanceData, dependencies),
      _happinessBuildingProperties(&instanceData.Properties()),
      _currentHappiness(storage.Get<std::int32_t>(HappinessKey, 0)) {}

std::int32_t HappinessBuilding::Happiness() const {
  const auto& table = _happinessBuildingProperties->HappinessPerLevel();
  // Turns away negative levels before the cast below would make them huge indexes.
  if (!_levelTable.Contains(table.size(), CurrentLevel(), ToString())) return 0;
  return BoostGrid::ApplyBoostPercentage(table[static_cast<std::size_t>(CurrentLevel())], ClampedBoostPercentage());
}

void HappinessBuilding::SetCurrentHappiness(std::int32_t happiness) {
  if (happiness == _currentHappiness) return;
  // Taken before the field is overwritten, as it needs the old amount.
  const std::int32_t diff = StatisticDifference(happiness, _currentHappiness);
  _currentHappiness = happiness;
  if (CurrentIslandRegistration()) CurrentIslandRegistration()->WriteableIslandState().AddHappiness(diff);
  FireStatsChangedEvent(BuildingProperty::Happiness);
}

void HappinessBuilding::UpdateStats() {
  Building::UpdateStats();
  // A park of 5 that loses its road drops to 0 here, while Happiness() still answers 5.
  SetCurrentHappiness(HasRoad() && State() == BuildingState::Normal ? Happiness() : 0);
}

void HappinessBuilding::OnDestroyed() {
  SetCurrentHappiness(0);
  Building::OnDestroyed();
}

void HappinessBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                        const std::optional<Registration>& newIslandRegistration) {
  // Before the base's hook, for the same reason as the other kinds: its recount adds only the change.
  if (previousIslandRegistration) {
    // Without a previous island nothing is added, so a loaded amount must already be in the
    // island's total.
    previousIslandRegistration->WriteableIslandState().AddHappiness(StatisticRemoval(_currentHappiness));
    if (newIslandRegistration) newIslandRegistration->WriteableIslandState().AddHappiness(_currentHappiness);
  }
  Building::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
}

StorageDictionary HappinessBuilding::Serialize() const {
  StorageDictionary storage = Building::Serialize();
  storage.Set(HappinessKey, _currentHappiness);
  return storage;
}

}  // namespace isle
