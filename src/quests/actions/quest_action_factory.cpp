/*
 * Makes the actions that lead a player from a quest to where it can be done, such as a popup, a
 * filtered shop, a building, a walker or an island. Each method combines the game services given
 * to the constructor with its own filter or target and passes the new object to Keep. The factory
 * owns what it makes, so the raw pointers it returns are good only while it lives. Release reaches
 * every action made so far, and the destructor runs it too, so the services must outlive the
 * factory.
 */
#include "src/quests/actions/quest_action_factory.h"

#include <utility>

#include "src/buildings/building/building.h"
#include "src/buildings/profit/profit_building.h"
#include "src/buildings/profit/profit_collection_handler.h"
#include "src/buildings/properties/building_properties.h"
#include "src/quests/actions/quest_actions.h"

namespace isle {

// Nothing is copied here: the references and the two pointers are stored and passed on to the
// actions. The pointers are handed over unchecked, so an action receives null if the factory did.
QuestActionFactory::QuestActionFactory(XPLevel& xpLevel, IslandsManager& islandsManager, IWorldMap& worldMap,
                                       RoutineRunner& routineRunner, PopupManager& popupManager,
                                       const BuildingPropertiesList& buildingPropertiesList,
                                       VisitingManager* visitingManager, const OverworldManager* overworldManager)
    : _xpLevel(xpLevel),
      _islandsManager(islandsManager),
      _worldMap(worldMap),
      _routineRunner(routineRunner),
      _popupManager(popupManager),
      _buildingPropertiesList(buildingPropertiesList),
      _visitingManager(visitingManager),
      _overworldManager(overworldManager) {}

// The body runs before the members are destroyed, so the actions are released while all of them
// still exist. After an explicit Release they are released a second time here, which
// QuestActions::Release has to allow.
QuestActionFactory::~QuestActionFactory() { Release(); }

void QuestActionFactory::Release() {
  // The list is not emptied, so pointers handed out earlier still refer to existing, though
  // released, actions.
  for (const auto& actions : _actions) actions->Release();
}

// The pointer stays valid as the vector grows, because growth moves the unique_ptrs and not the
// actions. Entries stay until the factory is destroyed.
QuestActions* QuestActionFactory::Keep(std::unique_ptr<QuestActions> actions) {
  _actions.push_back(std::move(actions));
  return _actions.back().get();
}

QuestActions* QuestActionFactory::RequestPopup(PopupRequestFactory getPopupRequest) {
  return Keep(std::make_unique<ShowPopupQuestActions>(_routineRunner, _popupManager, std::move(getPopupRequest)));
}

// The filter is kept by the action and runs after this method has returned, so surfaceType is
// captured by value; a reference would dangle.
QuestActions* QuestActionFactory::ShowShopOnIslandSurfaceType(SurfaceType surfaceType) {
  return Keep(std::make_unique<ShowShopPopupQuestActions>(
      _routineRunner, _popupManager, _xpLevel, _buildingPropertiesList,
      [surfaceType](const BuildingProperties& building) {
        // Decorations are left out even when their surface matches.
        return building.SurfaceType() == surfaceType && building.BuildingType() != BuildingType::Decoration;
      }));
}

// Unlike the surface filter, this one has no exception for decorations, so asking for
// BuildingType::Decoration does find them.
QuestActions* QuestActionFactory::ShowShopOnIslandBuildingType(BuildingType buildingType) {
  return Keep(std::make_unique<ShowShopPopupQuestActions>(
      _routineRunner, _popupManager, _xpLevel, _buildingPropertiesList,
      [buildingType](const BuildingProperties& building) { return building.BuildingType() == buildingType; }));
}

QuestActions* QuestActionFactory::ShowGoldBuildingInShop() {
  return Keep(std::make_unique<ShowShopPopupQuestActions>(
      _routineRunner, _popupManager, _xpLevel, _buildingPropertiesList, [](const BuildingProperties& building) {
        // Gold stands for the Rare rarity here, not for a price in gold.
        return building.BuildingRarity() == BuildingRarity::Rare && building.BuildingType() != BuildingType::Decoration;
      }));
}

QuestActions* QuestActionFactory::ShowUpgradableBuilding() {
  return Keep(std::make_unique<ShowBuildingOnIslandQuestActions>(
      _routineRunner, _popupManager, _islandsManager, _worldMap, _visitingManager, _overworldManager,
      [](const Building& building) { return building.CanStartUpgrade(); }));
}

QuestActions* QuestActionFactory::ShowProfitBuilding() {
  return Keep(std::make_unique<ShowBuildingOnIslandQuestActions>(
      _routineRunner, _popupManager, _islandsManager, _worldMap, _visitingManager, _overworldManager,
      [](const Building& building) {
        // The cast gives null for buildings of other kinds, and a profit building may have no
        // collection handler. The order of the tests matters, as each one guards the next
        // dereference.
        const auto* profit = dynamic_cast<const ProfitBuilding*>(&building);
        return profit != nullptr && profit->ProfitCollectionHandler() != nullptr &&
               profit->ProfitCollectionHandler()->HasProfit();
      }));
}

QuestActions* QuestActionFactory::ShowBuildingUnderConstruction() {
  return Keep(std::make_unique<ShowBuildingOnIslandQuestActions>(
      _routineRunner, _popupManager, _islandsManager, _worldMap, _visitingManager, _overworldManager,
      [](const Building& building) {
        // A building being upgraded counts as well as one being built for the first time.
        return building.State() == BuildingState::Constructing || building.State() == BuildingState::Upgrading;
      }));
}

QuestActions* QuestActionFactory::BuildRoadsOnIsland() {
  return Keep(std::make_unique<BuildRoadsOnIslandQuestActions>(_routineRunner, _popupManager, _islandsManager, _worldMap,
                                                              _visitingManager, _overworldManager));
}

QuestActions* QuestActionFactory::ShowExpansionOnIsland() {
  return Keep(std::make_unique<ShowExpansionOnIslandQuestAction>(_routineRunner, _popupManager, _islandsManager, _worldMap,
                                                                _visitingManager, _overworldManager));
}

// The island is not fixed here: the action gets a function that picks it, so the choice can follow
// the islands' state at the time it is called.
QuestActions* QuestActionFactory::ShowUnlockableIslandOnWorldMap() {
  return Keep(std::make_unique<ShowIslandOnWorldMapQuestActions>(_routineRunner, _popupManager, _islandsManager, _worldMap,
                                                                 &ShowIslandOnWorldMapQuestActions::GetFirstUnlockableIslandId));
}

// The list is taken by value and moved into the action, so it does not depend on the caller's
// vector.
QuestActions* QuestActionFactory::ShowWalkerOnIsland(std::vector<WalkerType> walkerTypes) {
  return Keep(std::make_unique<ShowWalkerOnIslandQuestActions>(_routineRunner, _popupManager, _islandsManager,
                                                               _worldMap, _visitingManager, _overworldManager,
                                                               std::move(walkerTypes)));
}

}  // namespace isle
