#include "src/popups/shop_popup/shop_popup.h"

#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/island_id.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/badge_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/popups/shop_popup/shop_buildings.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using Availability = ShopPopupContentBase::ContentAvailabilityFlags;

bool Contains(Availability flags, Availability place) {
  const auto bits = static_cast<std::uint32_t>(flags);
  const auto wanted = static_cast<std::uint32_t>(place);
  return (bits & wanted) == wanted;
}

}  // namespace

std::string_view ShopMenuTabName(ShopMenuTabs tab) {
  switch (tab) {
    case ShopMenuTabs::Gold: return "Shop_gold";
    case ShopMenuTabs::Cash: return "Shop_cash";
    case ShopMenuTabs::Chests: return "Shop_chests";
    case ShopMenuTabs::BuildingPacks: return "Shop_building_packs";
    case ShopMenuTabs::Residential: return "Shop_residential";
    case ShopMenuTabs::Commercial: return "Shop_commercial";
    case ShopMenuTabs::Community: return "Shop_community";
    case ShopMenuTabs::Decorations: return "Shop_decorations";
    default: return "";
  }
}

// --- content base ---

LocalizedString ShopPopupContentBase::LocalizedTitle() const { return Localization::Key(_titleLocalizationKey); }

void ShopPopupContentBase::Initialize(const ShopPopupContentDependencies& dependencies) {
  _islandsManager = dependencies.Game != nullptr ? &dependencies.Game->IslandsManager() : nullptr;
}

void ShopPopupContentBase::SetVisible(bool visible) {
  _isVisible = visible;
  gameObject()->SetActive(visible);
}

bool ShopPopupContentBase::ContentAvailableInCurrentContext() const {
  Availability place = Availability::WorldMap;
  const BaseIsland* island = _islandsManager != nullptr ? _islandsManager->CurrentIsland() : nullptr;
  if (island != nullptr) {
    if (IslandEnumExtensions::IsEventIsland(island->IslandId())) {
      place = Availability::EventIsland;
    } else if (IslandEnumExtensions::IsRegularIsland(island->IslandId())) {
      place = Availability::Island;
    }
  }
  return Contains(_contentAvailabilityFlags, place);
}

// --- tabs ---

void ShopNewBuildingsCountBadge::Initialize(IShopBuildings* shopBuildings) {
  Unsubscribe();
  _shopBuildings = shopBuildings;
  Show();
}

void ShopNewBuildingsCountBadge::ShowInternal() {
  if (_shopBuildings == nullptr) return;
  if (_handle == 0) _handle = _shopBuildings->ViewedShopBuildingHistoryChanged().Add([this] { UpdateBadge(); });
  UpdateBadge();
}

void ShopNewBuildingsCountBadge::HideInternal() { Unsubscribe(); }

void ShopNewBuildingsCountBadge::OnDestroy() {
  Unsubscribe();
  _shopBuildings = nullptr;
  ActivatableBehaviour::OnDestroy();
}

void ShopNewBuildingsCountBadge::UpdateBadge() {
  if (_badge != nullptr && _shopBuildings != nullptr) _badge->SetAmount(_shopBuildings->GetNewBuildingCount(_buildingType));
}

void ShopNewBuildingsCountBadge::Unsubscribe() {
  if (_handle != 0 && _shopBuildings != nullptr) _shopBuildings->ViewedShopBuildingHistoryChanged().Remove(_handle);
  _handle = 0;
}

void ShopPopupBuildingTabView::InitializeTab(IShopBuildings* shopBuildings) {
  if (_newBuildingCountBadge != nullptr) _newBuildingCountBadge->Initialize(shopBuildings);
}

void ShopPopupTabController::Initialize(IShopBuildings* shopBuildings) {
  for (const auto& tab : {ShopMenuTabs::Gold, ShopMenuTabs::Cash, ShopMenuTabs::Residential, ShopMenuTabs::Commercial,
                          ShopMenuTabs::Community, ShopMenuTabs::Decorations}) {
    if (ShopPopupTabView* view = GetTab(tab)) view->InitializeTab(shopBuildings);
  }
  TabController<ShopPopupTabView, ShopMenuTabs>::Initialize();
}

// --- currency bars ---

void ShopPopupCurrencyBarsView::Initialize(Balance& balance, XPLevel& xpLevel, PopupManager& popupManager,
                                           std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler) {
  if (_cashCurrencyBarView != nullptr) _cashCurrencyBarView->Initialize(balance, popupManager);
  if (_goldCurrencyBarView != nullptr) _goldCurrencyBarView->Initialize(balance, popupManager);
  if (_levelView != nullptr) _levelView->Initialize(xpLevel, popupManager, std::move(inputDisableRequestHandler));
}

void ShopPopupCurrencyBarsView::Deinitialize() {
  if (_cashCurrencyBarView != nullptr) _cashCurrencyBarView->Deinitialize();
  if (_goldCurrencyBarView != nullptr) _goldCurrencyBarView->Deinitialize();
  if (_levelView != nullptr) _levelView->Deinitialize();
}

// The cash, gold and level bars show on every tab this shop has; the chests' key bars would swap in here.
void ShopPopupCurrencyBarsView::ToggleCurrencyBars(ShopMenuTabs /*tab*/) {
  for (engine::Component* bar : std::initializer_list<engine::Component*>{_levelView, _cashCurrencyBarView, _goldCurrencyBarView}) {
    if (bar != nullptr) bar->gameObject()->SetActive(true);
  }
}

// --- popup ---

void ShopPopup::SetParts(const Parts& parts) { _parts = parts; }

ShopPopup::~ShopPopup() = default;

void ShopPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _game = model != nullptr ? model->GetGame() : nullptr;
  _inputDisableRequestHandler = popupViewModel.inputDisableRequestHandler;
  _sceneShopBuildings = popupViewModel.shopBuildings;
  _sceneShopBuildingPicker = popupViewModel.shopBuildingPicker;
  IShopBuildings* shopBuildings = _sceneShopBuildings.get();
  if (shopBuildings == nullptr && _game != nullptr) {
    _ownShopBuildings =
        std::make_unique<LevelShopBuildings>(_game->XPLevel(), _game->Properties().BuildingPropertiesList());
    shopBuildings = _ownShopBuildings.get();
  }
  if (_parts.tabController != nullptr) _parts.tabController->Initialize(shopBuildings);
  if (_parts.buildingShopFilter != nullptr) _parts.buildingShopFilter->Initialize();
  _scenePicker = _sceneShopBuildingPicker.get();
  _dependencies = {_game, popupViewModel.purchaseHandler, _parts.buildingShopFilter, shopBuildings, _scenePicker};
  if (_game != nullptr) {
    for (ShopPopupContentBase* content : _parts.content) content->Initialize(_dependencies);
  }
  if (_parts.tabController != nullptr) {
    _tabChangedHandle = _parts.tabController->TabChangedEvent.Add([this](ShopMenuTabs tab) { OnTabChanged(tab); });
  }
}

void ShopPopup::SetBuildingPicker(IShopBuildingPicker* picker) {
  _dependencies.ShopBuildingPicker = picker != nullptr ? picker : _scenePicker;
}

std::string ShopPopup::AnalyticsScreenName() const {
  const ShopMenuTabs tab = _activeContent != nullptr ? _activeContent->ShopMenuTab() : ShopMenuTabs::None;
  const std::string_view name = ShopMenuTabName(tab);
  if (name.empty()) {
    engine::Log::Error(engine::Format("Cannot determine {0} for {1}: {2}", "AnalyticsScreenName", "ShopMenuTabs",
                                      static_cast<std::int32_t>(tab)));
  }
  return "shop_" + std::string(name);
}

void ShopPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto shopRequest = std::dynamic_pointer_cast<ShopPopupRequest>(request);
  if (_game != nullptr && _parts.currencyBarsView != nullptr) {
    _parts.currencyBarsView->Initialize(_game->Balance(), _game->XPLevel(), *GetPopupManager(), _inputDisableRequestHandler);
  }
  if (_parts.currencyAnimatorTargetFinder != nullptr) _parts.currencyAnimatorTargetFinder->Initialize();
  if (!_holdsFrameRate) {
    FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::ShopPopup);
    _holdsFrameRate = true;
  }
  ShopPopupTabController* controller = _parts.tabController;
  if (controller != nullptr) {
    for (ShopPopupContentBase* content : _parts.content) {
      controller->ToggleVisibility(content->ShopMenuTab(), content->CanShowContent());
    }
  }
  ShopMenuTabs tab = shopRequest != nullptr && shopRequest->Tab() ? *shopRequest->Tab() : _lastOpenedTab;
  // A tab not offered here falls back to the first tab that is.
  if (ShopPopupContentBase* wanted = FindContent(tab); wanted == nullptr || !wanted->CanShowContent()) {
    for (ShopPopupContentBase* content : _parts.content) {
      if (content->CanShowContent()) {
        tab = content->ShopMenuTab();
        break;
      }
    }
  }
  if (controller == nullptr || controller->SelectedTabId() == tab) {
    Show(tab);
  } else {
    controller->SelectTab(tab);
  }
  if (shopRequest != nullptr && shopRequest->BuildingProperties() != nullptr) {
    if (auto* buildings = dynamic_cast<ShopPopupBuildingContent*>(_activeContent)) {
      buildings->ScrollToBuilding(*shopRequest->BuildingProperties());
    }
  }
}

void ShopPopup::Show(ShopMenuTabs tab) {
  _lastOpenedTab = tab;
  SwitchContent(tab);
  if (_game != nullptr) {
    if (tab == ShopMenuTabs::Gold || tab == ShopMenuTabs::Cash) {
      _game->GameStats().IAPTabOpened(true);
    } else if (tab == ShopMenuTabs::Chests) {
      _game->GameStats().IAPTabOpened(false);
    }
  }
  TabChangedEvent.Fire(tab);
}

void ShopPopup::OnTabChanged(ShopMenuTabs tab) {
  Show(tab);
  if (_activeContent != nullptr) PushScreenView();
}

void ShopPopup::SwitchContent(ShopMenuTabs tab) {
  if (_activeContent != nullptr) {
    _activeContent->SaveState();
    _activeContent = nullptr;
  }
  if (_parts.buildingShopFilter != nullptr) _parts.buildingShopFilter->Hide();
  ShopPopupContentBase* match = nullptr;
  for (ShopPopupContentBase* content : _parts.content) {
    content->SetVisible(false);
    if (content->ShopMenuTab() == tab) match = content;
  }
  if (match == nullptr) return;
  _activeContent = match;
  _activeContent->SetVisible(true);
  if (_parts.currencyBarsView != nullptr) _parts.currencyBarsView->ToggleCurrencyBars(tab);
  // No live-operations sales run in this game, so the window always shows the content's title.
  if (_parts.popupWindow != nullptr) _parts.popupWindow->SetTitle(_activeContent->LocalizedTitle());
}

ShopPopupContentBase* ShopPopup::FindContent(ShopMenuTabs tab) const {
  for (ShopPopupContentBase* content : _parts.content) {
    if (content->ShopMenuTab() == tab) return content;
  }
  return nullptr;
}

void ShopPopup::OnGoldPlusClicked() {
  if (_parts.tabController != nullptr) _parts.tabController->SelectTab(ShopMenuTabs::Gold);
}

void ShopPopup::OnCashPlusClicked() {
  if (_parts.tabController != nullptr) _parts.tabController->SelectTab(ShopMenuTabs::Cash);
}

void ShopPopup::HideCurrencyBars() {
  if (_parts.currencyBarsView != nullptr) _parts.currencyBarsView->gameObject()->SetActive(false);
}

void ShopPopup::OnPopupClose(bool instant) {
  if (_activeContent != nullptr) _activeContent->SaveState();
  Popup::OnPopupClose(instant);
}

void ShopPopup::OnPopupClosed() {
  if (_parts.currencyBarsView != nullptr) _parts.currencyBarsView->Deinitialize();
  if (_parts.currencyAnimatorTargetFinder != nullptr) _parts.currencyAnimatorTargetFinder->Deinitialize();
  ReleaseFrameRate();
  if (_activeContent != nullptr) _activeContent->SetVisible(false);
  _activeContent = nullptr;
  Popup::OnPopupClosed();
}

void ShopPopup::ReleaseFrameRate() {
  if (!_holdsFrameRate) return;
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::ShopPopup);
  _holdsFrameRate = false;
}

void ShopPopup::OnDestroy() {
  if (_parts.tabController != nullptr && _tabChangedHandle != 0) {
    _parts.tabController->TabChangedEvent.Remove(_tabChangedHandle);
  }
  _tabChangedHandle = 0;
  ReleaseFrameRate();
  Popup::OnDestroy();
}

}  // namespace isle
