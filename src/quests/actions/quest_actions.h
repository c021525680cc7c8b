// A quest kind's go-to behaviour: close the popups, then take the player to where the goal can be
// worked on (a popup, the shop on a fitting building, an island scrolled to a building or an
// expansion, road building). The navigation runs as a routine because opening an island takes frames.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "src/buildings/properties/building_enums.h"
#include "src/citylife/walkers/walker_type.h"
#include "src/grid/island/island_id.h"

namespace isle {

class Building;
class BuildingProperties;
class BuildingPropertiesList;
class Island;
class IslandsManager;
class IWorldMap;
class OverworldManager;
class VisitingManager;
class PopupManager;
class PopupRequest;
class RoutineRunner;
class Walker;
class XPLevel;

class QuestActions {
 public:
  // Both outlive the actions.
  QuestActions(RoutineRunner& routineRunner, PopupManager& popupManager)
      : _routineRunner(routineRunner), _popupManager(popupManager) {}
  virtual ~QuestActions();
  QuestActions(const QuestActions&) = delete;
  QuestActions& operator=(const QuestActions&) = delete;

  // Replaces a navigation still running.
  void Perform();
  void Release();
  bool IsPerforming() const { return !_performRoutine.IsEmpty() && !_performRoutine.IsDone(); }

 protected:
  virtual engine::Routine PerformActions() = 0;

  RoutineRunner& _routineRunner;
  PopupManager& _popupManager;

 private:
  engine::Routine _performRoutine;
};

class ShowPopupQuestActions final : public QuestActions {
 public:
  using PopupRequestFactory = std::function<std::shared_ptr<PopupRequest>()>;
  ShowPopupQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager, PopupRequestFactory getPopupRequest)
      : QuestActions(routineRunner, popupManager), _getPopupRequest(std::move(getPopupRequest)) {}

 protected:
  engine::Routine PerformActions() override;

 private:
  PopupRequestFactory _getPopupRequest;
};

class ShowShopPopupQuestActions final : public QuestActions {
 public:
  using Predicate = std::function<bool(const BuildingProperties&)>;
  ShowShopPopupQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager, XPLevel& xpLevel,
                            const BuildingPropertiesList& buildingPropertiesList, Predicate predicate);

 protected:
  engine::Routine PerformActions() override;

 private:
  XPLevel& _xpLevel;
  std::vector<const BuildingProperties*> _allBuildingProperties;
  Predicate _buildingPredicate;
};

// The kinds that open an island first.
class IslandQuestActions : public QuestActions {
 public:
  // All outlive the actions. Without a visiting manager the player is never away visiting.
  IslandQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager, IslandsManager& islandsManager,
                     IWorldMap& worldMap, VisitingManager* visitingManager = nullptr,
                     const OverworldManager* overworldManager = nullptr)
      : QuestActions(routineRunner, popupManager),
        _islandsManager(islandsManager),
        _worldMap(worldMap),
        _visitingManager(visitingManager),
        _overworldManager(overworldManager) {}

 protected:
  using IslandPredicate = std::function<bool(const Island&)>;
  // The current regular island if it fits, else the first unlocked one that does, else the fallback.
  IslandId GetUnlockedIsland(const IslandPredicate& predicate) const;
  // The current island, or the first island when none is open.
  IslandId GetFallbackIslandId() const;
  // Ends a visit to another town first and waits for the home islands; then opens the island and
  // waits until it is the current one and the world map has gone.
  engine::Routine OpenIslandRoutine(IslandId islandId);
  Island* CurrentRegularIsland() const;

  IslandsManager& _islandsManager;
  IWorldMap& _worldMap;
  VisitingManager* _visitingManager;
  const OverworldManager* _overworldManager;
};

class ShowBuildingOnIslandQuestActions final : public IslandQuestActions {
 public:
  using Predicate = std::function<bool(const Building&)>;
  ShowBuildingOnIslandQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager,
                                   IslandsManager& islandsManager, IWorldMap& worldMap, VisitingManager* visitingManager,
                                   const OverworldManager* overworldManager, Predicate predicate)
      : IslandQuestActions(routineRunner, popupManager, islandsManager, worldMap, visitingManager, overworldManager),
        _predicate(std::move(predicate)) {}

 protected:
  engine::Routine PerformActions() override;

 private:
  Building* FindBuilding() const;
  Predicate _predicate;
};

class BuildRoadsOnIslandQuestActions final : public IslandQuestActions {
 public:
  using IslandQuestActions::IslandQuestActions;

 protected:
  engine::Routine PerformActions() override;
};

class ShowExpansionOnIslandQuestAction final : public IslandQuestActions {
 public:
  using IslandQuestActions::IslandQuestActions;

 protected:
  engine::Routine PerformActions() override;
};

// Scrolls to a walker of the kinds, one with a balloon first; with none about, road building for
// the first kind's road.
class ShowWalkerOnIslandQuestActions final : public IslandQuestActions {
 public:
  ShowWalkerOnIslandQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager,
                                 IslandsManager& islandsManager, IWorldMap& worldMap, VisitingManager* visitingManager,
                                 const OverworldManager* overworldManager, std::vector<WalkerType> walkerTypes)
      : IslandQuestActions(routineRunner, popupManager, islandsManager, worldMap, visitingManager, overworldManager),
        _walkerTypes(std::move(walkerTypes)) {}

 protected:
  engine::Routine PerformActions() override;

 private:
  // The walker and its island: the current island's first, else the first unlocked island's.
  Walker* TryFindWalker(IslandId& islandId) const;
  Walker* TryFindWalkerOnIsland(const Island& island) const;

  std::vector<WalkerType> _walkerTypes;
};

// Closes the island for the world map and points an island out on it.
class ShowIslandOnWorldMapQuestActions final : public QuestActions {
 public:
  // None when there is no island to show.
  using FindIsland = std::function<IslandId(const IslandsManager&)>;
  // All outlive the actions.
  ShowIslandOnWorldMapQuestActions(RoutineRunner& routineRunner, PopupManager& popupManager,
                                   IslandsManager& islandsManager, IWorldMap& worldMap, FindIsland findIsland)
      : QuestActions(routineRunner, popupManager),
        _islandsManager(islandsManager),
        _worldMap(worldMap),
        _findIsland(std::move(findIsland)) {}

  // The first island in collection order that is still to be unlocked (locked, or its unlocking
  // under way or waiting to be finished), or none.
  static IslandId GetFirstUnlockableIslandId(const IslandsManager& islandsManager);

 protected:
  engine::Routine PerformActions() override;

 private:
  IslandsManager& _islandsManager;
  IWorldMap& _worldMap;
  FindIsland _findIsland;
};

}  // namespace isle
