/*
 * Three features that each answer a call to action by requesting the shop popup through the popup
 * manager, differing in the tab it opens on. Each constructor also derives the feature's supported
 * currencies from the building list: construction rewards, profit or upgrade rewards.
 */
#include "src/buildings/building_manager/building_gameplay_features.h"

#include <memory>

#include "src/buildings/properties/building_properties_list_extensions.h"
#include "src/core/game_state/game_state.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_popup_request.h"

namespace isle {

BuildingConstructionFeature::BuildingConstructionFeature(const IBuildingPropertiesList& buildings,
                                                         PopupManager& popupManager, const GameState& gameState)
    : _popupManager(popupManager),
      _gameState(gameState),
      _supportedCurrencies(BuildingPropertiesListExtensions::GetBuildingConstructionRewardCurrencyTypes(buildings)) {}

// The tab is looked up on each call, so it follows the game state at that moment rather than at
// construction.
void BuildingConstructionFeature::OnCallToAction() {
  _popupManager.RequestInActiveSequence(std::make_shared<ShopPopupRequest>(_gameState.GetShopMenuTabForLowestStat()));
}

BuildingProfitFeature::BuildingProfitFeature(const IBuildingPropertiesList& buildings, PopupManager& popupManager)
    : _popupManager(popupManager),
      _supportedCurrencies(BuildingPropertiesListExtensions::GetBuildingProfitCurrencyTypes(buildings)) {}

// Profit uses the fixed Commercial tab, which is why this feature needs no game state.
void BuildingProfitFeature::OnCallToAction() {
  _popupManager.RequestInActiveSequence(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Commercial));
}

BuildingUpgradeFeature::BuildingUpgradeFeature(const IBuildingPropertiesList& buildings, PopupManager& popupManager,
                                               const GameState& gameState, const XPLevelRequirement& levelRequirement)
    : _popupManager(popupManager),
      _gameState(gameState),
      _levelRequirement(levelRequirement),
      _supportedCurrencies(BuildingPropertiesListExtensions::GetBuildingUpgradeRewardCurrencyTypes(buildings)) {}

// Opens the shop on the lowest stat's tab, exactly as construction does; the level requirement is
// not checked here.
void BuildingUpgradeFeature::OnCallToAction() {
  _popupManager.RequestInActiveSequence(std::make_shared<ShopPopupRequest>(_gameState.GetShopMenuTabForLowestStat()));
}

}  // namespace isle
