// Makes the go-to actions of the quest kinds and owns them for the life of the game, since every
// quest of a kind shares its kind's actions.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/citylife/walkers/walker_type.h"
#include "src/grid/surface_type.h"

namespace isle {

class BuildingPropertiesList;
class IslandsManager;
class IWorldMap;
class OverworldManager;
class PopupManager;
class PopupRequest;
class QuestActions;
class RoutineRunner;
class VisitingManager;
class XPLevel;

class QuestActionFactory {
 public:
  using PopupRequestFactory = std::function<std::shared_ptr<PopupRequest>()>;

  // All outlive the factory; without a visiting manager the go-tos never end a visit.
  QuestActionFactory(XPLevel& xpLevel, IslandsManager& islandsManager, IWorldMap& worldMap, RoutineRunner& routineRunner,
                     PopupManager& popupManager, const BuildingPropertiesList& buildingPropertiesList,
                     VisitingManager* visitingManager = nullptr, const OverworldManager* overworldManager = nullptr);
  ~QuestActionFactory();
  QuestActionFactory(const QuestActionFactory&) = delete;
  QuestActionFactory& operator=(const QuestActionFactory&) = delete;

  QuestActions* RequestPopup(PopupRequestFactory getPopupRequest);
  QuestActions* ShowShopOnIslandSurfaceType(SurfaceType surfaceType);
  QuestActions* ShowShopOnIslandBuildingType(BuildingType buildingType);
  QuestActions* ShowGoldBuildingInShop();
  QuestActions* ShowUpgradableBuilding();
  QuestActions* ShowProfitBuilding();
  QuestActions* ShowBuildingUnderConstruction();
  QuestActions* BuildRoadsOnIsland();
  QuestActions* ShowExpansionOnIsland();
  QuestActions* ShowWalkerOnIsland(std::vector<WalkerType> walkerTypes);
  QuestActions* ShowUnlockableIslandOnWorldMap();

  // Stops every running navigation.
  void Release();

 private:
  QuestActions* Keep(std::unique_ptr<QuestActions> actions);

  XPLevel& _xpLevel;
  IslandsManager& _islandsManager;
  IWorldMap& _worldMap;
  RoutineRunner& _routineRunner;
  PopupManager& _popupManager;
  const BuildingPropertiesList& _buildingPropertiesList;
  VisitingManager* _visitingManager;
  const OverworldManager* _overworldManager;
  std::vector<std::unique_ptr<QuestActions>> _actions;
};

}  // namespace isle
