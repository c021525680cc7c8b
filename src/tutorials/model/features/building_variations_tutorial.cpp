/*
 * Finds two standing residential buildings of one kind with different looks, then steps through a
 * fixed series of texts about them. The start check runs the search and caches the pair in mutable
 * members, and the accessors hand it out only while its life guards hold. Each dismissed text
 * advances the state by one until the last one finishes the tutorial.
 */
#include "src/tutorials/model/features/building_variations_tutorial.h"

#include <algorithm>
#include <string>
#include <vector>

#include "src/buildings/kinds/residential_building.h"

namespace isle {

BuildingVariationsTutorial::BuildingVariationsTutorial(const TutorialManager::GetTutorialStorage& storage,
                                                       TutorialManager& manager, const TutorialDependencies& dependencies)
    : Base(storage, TutorialType::BuildingVariations,
           *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::BuildingVariations), manager, dependencies) {}

bool BuildingVariationsTutorial::IsBuildingOnCurrentIsland(const ResidentialBuilding* building) const {
  // Islands are compared by id, and a missing building or island on either side counts as no
  // match.
  const Island* island = CurrentIsland();
  return building != nullptr && island != nullptr && building->CurrentIsland() != nullptr &&
         building->CurrentIsland()->IslandId() == island->IslandId();
}

bool BuildingVariationsTutorial::FindBuildings() const {
  if (IsBuildingOnCurrentIsland(BuildingA()) && IsBuildingOnCurrentIsland(BuildingB())) return true;
  // The old pair and its guards are dropped before searching, so a failed search leaves both
  // accessors returning null.
  _buildingA = nullptr;
  _buildingB = nullptr;
  _guardA = engine::LifeGuard();
  _guardB = engine::LifeGuard();
  Island* island = CurrentIsland();
  if (island == nullptr) return false;
  const std::vector<ResidentialBuilding*> standing = island->GridObjectCollection().FindBuildings<ResidentialBuilding>(
      [](const ResidentialBuilding& building) { return building.State() == BuildingState::Normal; });
  // Kinds in the order of their first building; within a kind, one building per look.
  std::vector<std::vector<ResidentialBuilding*>> kinds;
  // Buildings of kind and look A0, A0, B1, A2 give the groups {A0, A2} and {B1}: the second A0 is
  // dropped as a repeated look.
  for (ResidentialBuilding* building : standing) {
    const std::string& key = building->BuildingProperties().BaseKey();
    auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const auto& group) {
      return group.front()->BuildingProperties().BaseKey() == key;
    });
    if (kind == kinds.end()) {
      kinds.push_back({building});
      continue;
    }
    const bool sameLook = std::any_of(kind->begin(), kind->end(), [&](const ResidentialBuilding* earlier) {
      return earlier->AccessoryIndex() == building->AccessoryIndex();
    });
    if (!sameLook) kind->push_back(building);
  }
  // In that example A0 and A2 become the pair. Had B gained a second look first, A would still
  // win, as its first building came earlier.
  for (const auto& kind : kinds) {
    if (kind.size() < 2) continue;
    _buildingA = kind[0];
    _buildingB = kind[1];
    // Without the guards the accessors would go on returning pointers to buildings that may have
    // been destroyed.
    _guardA = _buildingA->Guard();
    _guardB = _buildingB->Guard();
    return true;
  }
  return false;
}

bool BuildingVariationsTutorial::HasMetHardStartRequirements() const {
  // The grid search runs only once the base requirements hold.
  return Base::HasMetHardStartRequirements() && FindBuildings();
}

void BuildingVariationsTutorial::Begin() {
  Base::Begin();
  // Base::Begin may leave the tutorial not running, and then no first text must appear.
  if (IsRunning()) SetCurrentState(TutorialState::FoundNewFeature);
}

void BuildingVariationsTutorial::Deinitialize() {
  Base::Deinitialize();
  _buildingA = nullptr;
  _buildingB = nullptr;
  _guardA = engine::LifeGuard();
  _guardB = engine::LifeGuard();
}

void BuildingVariationsTutorial::TextDismissed() {
  const TutorialState state = CurrentState();
  if (state == TutorialState::DiscoverThemAll) {
    Finish();
  } else if (state >= TutorialState::FoundNewFeature && state <= TutorialState::MultipleVariations) {
    // Relies on consecutive enumerator values: FoundNewFeature (1) becomes LooksIdentical (2), and
    // MultipleVariations (7) becomes DiscoverThemAll (8). A gap in the enum would yield a state
    // without a name.
    SetCurrentState(static_cast<TutorialState>(static_cast<std::int32_t>(state) + 1));
  } else {
    SetCurrentState(state);
  }
}

}  // namespace isle
