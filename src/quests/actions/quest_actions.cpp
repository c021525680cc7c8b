/*
 * Each go-to is a coroutine: Perform stops the previous run, closes the popups and hands the
 * routine made by PerformActions to the runner. The popup and shop kinds finish in one step, while
 * the others wait over frames for an island or the world map. The island kinds first yield
 * OpenIslandRoutine, so the code after that yield runs with the target island open. Since
 * buildings and walkers can vanish during the wait, they are searched for again afterwards instead
 * of being kept as pointers.
 */
#include "src/quests/actions/quest_actions.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/backend/world_map/model/world_map.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/roads/road_enum_extensions.h"
#include "src/citylife/walkers/walker.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_popup_request.h"

namespace isle {

namespace {

constexpr float kScrollSeconds = 0.6f;

Building* FindIn(const Island& island, const ShowBuildingOnIslandQuestActions::Predicate& predicate) {
  return island.GridObjectCollection().FindBuilding<Building>(predicate);
}

}  // namespace

// The coroutine body uses this object's members, so a run must not stay with the runner once the
// object is gone.
QuestActions::~QuestActions() { Release(); }

// Release comes first so that two navigations of the same actions never run side by side. The
// popups are closed before PerformActions is called, or this call could shut a popup the new
// routine has just requested.
void QuestActions::Perform() {
  Release();
  _popupManager.CloseAllOpenPopups(false);
  _performRoutine = PerformActions();
  _routineRunner.StartRoutine(_performRoutine);
}

// Nothing clears the handle when a routine ends by itself, so a finished one is also stopped and
// dropped here. Resetting the handle makes a second call do nothing.
void QuestActions::Release() {
  if (_performRoutine.IsEmpty()) return;
  _routineRunner.StopRoutine(_performRoutine);
  _performRoutine = engine::Routine();
}

// The factory is called on each run, so the request can reflect the state of that moment. A null
// request leaves the player with the popups closed and nothing opened.
engine::Routine ShowPopupQuestActions::PerformActions() {
  if (std::shared_ptr<PopupRequest> request = _getPopupRequest()) _popupManager.RequestInActiveSequence(request);
  co_return;
}

// The shop's buildings are gathered once, here, as pointers into the catalogue. Only the level and
// the predicate are tested again on each run.
ShowShopPopupQuestActions::ShowShopPopupQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager,
                                                     XPLevel& xpLevel,
                                                     const BuildingPropertiesList& buildingPropertiesList,
                                                     Predicate predicate)
    : QuestActions(routineRunner, popupManager),
      _xpLevel(xpLevel),
      _allBuildingProperties(
          buildingPropertiesList.GetBuildings(BuildingAvailability::Shop, BuildingType::AllBuildings)),
      _buildingPredicate(std::move(predicate)) {}

engine::Routine ShowShopPopupQuestActions::PerformActions() {
  std::vector<const BuildingProperties*> candidates;
  for (const BuildingProperties* properties : _allBuildingProperties) {
    if (properties->IsUnlocked(_xpLevel.Level()) && _buildingPredicate(*properties)) candidates.push_back(properties);
  }
  // Without a fitting building the routine ends here, after Perform has already closed the popups.
  if (!candidates.empty()) {
    // The pick is used as an index unchecked, so it relies on Range leaving out its upper end:
    // three candidates give 0, 1 or 2.
    const auto pick = engine::Random::Range(0, static_cast<std::int32_t>(candidates.size()));
    _popupManager.RequestInActiveSequence(
        std::make_shared<ShopPopupRequest>(*candidates[static_cast<std::size_t>(pick)]));
  }
  co_return;
}

// Null has two meanings: no island is open, or the open one is not an Island but another kind of
// BaseIsland.
Island* IslandQuestActions::CurrentRegularIsland() const {
  return dynamic_cast<Island*>(_islandsManager.CurrentIsland());
}

// An empty predicate accepts any current regular island. It has to be tested before the call,
// because calling an empty std::function throws.
IslandId IslandQuestActions::GetUnlockedIsland(const IslandPredicate& predicate) const {
  if (Island* current = CurrentRegularIsland(); current != nullptr && (!predicate || predicate(*current))) {
    return current->IslandId();
  }
  if (Island* island = _islandsManager.FindUnlockedIsland(predicate)) return island->IslandId();
  return GetFallbackIslandId();
}

IslandId IslandQuestActions::GetFallbackIslandId() const {
  if (const BaseIsland* current = _islandsManager.CurrentIsland()) return current->IslandId();
  return IslandId::IslandA;
}

// Has to be yielded by the caller's routine, which goes on only when this one ends. If the island
// is already current and the map hidden, the last loop ends without waiting a frame.
engine::Routine IslandQuestActions::OpenIslandRoutine(IslandId islandId) {
  if (_visitingManager != nullptr && _visitingManager->IsVisiting()) {
    _visitingManager->StopVisiting();
    const auto* home = static_cast<const IIslandsManager*>(&_islandsManager);
    // The end of the visit takes frames. With an overworld manager, the wait also lasts until its
    // current islands manager is the very object held here, compared by address; without one, only
    // the visiting flag counts.
    while (_visitingManager->IsVisiting() ||
           (_overworldManager != nullptr && &_overworldManager->CurrentIslandsManager() != home)) {
      co_yield nullptr;
    }
  }
  _islandsManager.OpenIsland(islandId);
  // An island the collection lacks never opens: the wait lasts until the actions run again or stop.
  for (;;) {
    const BaseIsland* current = _islandsManager.CurrentIsland();
    if (current != nullptr && current->IslandId() == islandId && !_worldMap.IsVisible()) break;
    co_yield nullptr;
  }
}

// The current island goes first, so the player is not moved away from a match already in view. The
// others follow in collection order, with locked ones skipped.
Building* ShowBuildingOnIslandQuestActions::FindBuilding() const {
  if (Island* current = CurrentRegularIsland()) {
    if (Building* building = FindIn(*current, _predicate)) return building;
  }
  for (Island* island : _islandsManager.Islands().Islands()) {
    if (island->LockState() != IslandLockState::Unlocked) continue;
    if (Building* building = FindIn(*island, _predicate)) return building;
  }
  return nullptr;
}

engine::Routine ShowBuildingOnIslandQuestActions::PerformActions() {
  Building* building = FindBuilding();
  const IBaseIsland* island = building != nullptr ? building->CurrentIsland() : nullptr;
  // With no building found, the fallback island is opened all the same, and the second search
  // below decides between scrolling and the shop.
  co_yield OpenIslandRoutine(island != nullptr ? island->IslandId() : GetFallbackIslandId());
  // The building may have gone while the island opened.
  building = FindBuilding();
  if (building != nullptr && _islandsManager.CurrentIsland() != nullptr) {
    _islandsManager.CurrentIsland()->CameraOperator().ScrollTo(*building, kScrollSeconds);
  } else if (building == nullptr) {
    _popupManager.RequestInActiveSequence(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Commercial));
  }
}

// The empty predicate means any open regular island will do, so the player normally stays put. An
// island without a road builder is opened and nothing more happens.
engine::Routine BuildRoadsOnIslandQuestActions::PerformActions() {
  co_yield OpenIslandRoutine(GetUnlockedIsland({}));
  if (Island* island = CurrentRegularIsland(); island != nullptr && island->RoadBuilder() != nullptr) {
    island->RoadBuilder()->StartProcess();
  }
}

engine::Routine ShowExpansionOnIslandQuestAction::PerformActions() {
  // If no unlocked island has expansions left, this opens the fallback island, and the scroll is
  // still requested there.
  co_yield OpenIslandRoutine(
      GetUnlockedIsland([](const Island& island) { return island.ExpansionManager().HasExpansionsLeft(); }));
  if (BaseIsland* island = _islandsManager.CurrentIsland())
    island->CameraOperator().ScrollToClosestExpansion(kScrollSeconds);
}

Walker* ShowWalkerOnIslandQuestActions::TryFindWalkerOnIsland(const Island& island) const {
  const WalkerSpawnerManager* walkers = island.WalkerSpawnerManager();
  if (walkers == nullptr) return nullptr;
  const auto ofTheKinds = [this](const Walker& walker) {
    return std::find(_walkerTypes.begin(), _walkerTypes.end(), walker.WalkerType()) != _walkerTypes.end();
  };
  // Two passes are needed: a single one would return the first walker of the kinds even if a later
  // one carries a balloon.
  if (Walker* withBalloon = walkers->FindWalker(
          [&ofTheKinds](const Walker& walker) { return ofTheKinds(walker) && walker.WalkerBalloon() != nullptr; })) {
    return withBalloon;
  }
  return walkers->FindWalker(ofTheKinds);
}

// islandId is written on every path. With a null result it holds the fallback, so the caller can
// open an island either way.
Walker* ShowWalkerOnIslandQuestActions::TryFindWalker(IslandId& islandId) const {
  if (Island* current = CurrentRegularIsland()) {
    if (Walker* walker = TryFindWalkerOnIsland(*current)) {
      islandId = current->IslandId();
      return walker;
    }
  }
  for (Island* island : _islandsManager.Islands().Islands()) {
    if (island->LockState() != IslandLockState::Unlocked) continue;
    if (Walker* walker = TryFindWalkerOnIsland(*island)) {
      islandId = island->IslandId();
      return walker;
    }
  }
  islandId = GetFallbackIslandId();
  return nullptr;
}

engine::Routine ShowWalkerOnIslandQuestActions::PerformActions() {
  IslandId islandId = IslandId::None;
  // Only the fact that a walker was found is kept, since the walker itself may be gone after the
  // yield.
  const bool found = TryFindWalker(islandId) != nullptr;
  co_yield OpenIslandRoutine(islandId);
  // Walkers come and go while the island opens: the one to show is looked up again.
  IslandId shownId = IslandId::None;
  Walker* walker = found ? TryFindWalker(shownId) : nullptr;
  // The second search may answer with a walker on another island, which the camera here could not
  // show, so the ids must match. Road building is kept for the case where the first search found
  // nobody: a walker lost during the wait leads to neither.
  if (walker != nullptr && shownId == islandId && _islandsManager.CurrentIsland() != nullptr) {
    _islandsManager.CurrentIsland()->CameraOperator().ScrollTo(walker->Position(), kScrollSeconds);
  } else if (Island* island = CurrentRegularIsland();
             !found && island != nullptr && island->RoadBuilder() != nullptr && !_walkerTypes.empty()) {
    island->RoadBuilder()->StartProcess(RoadEnumExtensions::ToRoadType(_walkerTypes.front()));
  }
}

IslandId ShowIslandOnWorldMapQuestActions::GetFirstUnlockableIslandId(const IslandsManager& islandsManager) {
  for (const Island* island : islandsManager.Islands().Islands()) {
    if (IsUnlockable(island->LockState())) return island->IslandId();
  }
  return IslandId::None;
}

engine::Routine ShowIslandOnWorldMapQuestActions::PerformActions() {
  const IslandId islandId = _findIsland ? _findIsland(_islandsManager) : IslandId::None;
  // Leaving before the island is closed keeps the player where they are when there is nothing to
  // point out.
  if (islandId == IslandId::None) co_return;
  // The selection waits until the map is visible, as closing the island may take frames.
  _islandsManager.CloseCurrentIsland();
  while (!_worldMap.IsVisible()) co_yield nullptr;
  _worldMap.SelectIsland(islandId);
}

}  // namespace isle
