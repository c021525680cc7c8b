// The scene views that popups may reach, built by the game scene's bootstrapper and handed to every
// popup's Initialize. A view the scene does not have is null. The scene's shared models are held
// here too, since the scene's objects go away in no set order.
#pragma once

#include <memory>

namespace isle {

class HUDRegionUpdater;
class InputDisableRequestHandler;
class OverworldManagerView;
class IShopBuildingPicker;
class IShopBuildings;
class PurchaseHandler;
class RewardDistributorView;
class SessionRestarter;
class PhotoModeView;

struct PopupViewModel {
  std::shared_ptr<HUDRegionUpdater> hudRegionUpdater;
  std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler;
  // The scene's purchase handler; null where the scene sells nothing.
  PurchaseHandler* purchaseHandler = nullptr;
  // The scene's islands, for popups that look at the island shown; null where there is none.
  OverworldManagerView* overworldManagerView = nullptr;
  // The shop's view of the buildings manager; null: the shop reads the catalogue against the level.
  std::shared_ptr<IShopBuildings> shopBuildings = nullptr;
  // Where a building picked in the shop goes to be placed; null: the pick is only logged.
  std::shared_ptr<IShopBuildingPicker> shopBuildingPicker = nullptr;
  // What restarts the session after the account is deleted; null where the scene has none.
  SessionRestarter* sessionRestarter = nullptr;
  // Photo mode's view, which its popup takes pictures and shares through; null where there is none.
  PhotoModeView* photoModeView = nullptr;
  // What reward dialogs show of a reward; null: they ask the wallet themselves.
  RewardDistributorView* rewardDistributorView = nullptr;
};

}  // namespace isle
