/*
 * Drives the shop window: it hands the tabs, contents and currency bars what they need from the
 * game and swaps the visible content when the tab changes. Initialize wires the parts; OnPopupOpen
 * then takes what one showing needs, and OnPopupClose and OnPopupClosed give it back. A tab choice
 * runs from the tab controller's event through OnTabChanged and Show to SwitchContent, which sets
 * _activeContent; the title, sale look, analytics name and building scroll read that field, so
 * they must come after it. Tab badges and sale decorations follow their own events, with a handle
 * of 0 meaning not subscribed.
 */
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
#include "src/economy/iap/store_product_category.h"
#include "src/gui/buttons/badge_view.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/safe_area/safe_area_manager.h"
#include "src/gui/safe_area/safe_area_rect.h"
#include "src/gui/timers/timer_views.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/economy/shop/shop_enum_extensions.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/popups/buy_expansion_popup/sale_popup_window.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/popups/shop_popup/shop_buildings.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using Availability = ShopPopupContentBase::ContentAvailabilityFlags;

// The window's look while no sale runs, as the template builds it.
constexpr PopupWindowStyleType NormalWindowStyle = PopupWindowStyleType::Square_White;

// The place's bits must all be set, so a partial overlap fails: flags 01 against place 11 leave
// 01, which differs from 11. A place of value 0 would match whatever the flags are.
bool Contains(Availability flags, Availability place) {
  const auto bits = static_cast<std::uint32_t>(flags);
  const auto wanted = static_cast<std::uint32_t>(place);
  return (bits & wanted) == wanted;
}

}  // namespace

// The views point at string literals and so stay valid for the whole run. An empty result marks a
// tab without a name, which AnalyticsScreenName tests for.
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

// Without a game the islands manager stays null, and ContentAvailableInCurrentContext then judges
// as if on the world map.
void ShopPopupContentBase::Initialize(const ShopPopupContentDependencies& dependencies) {
  _islandsManager = dependencies.Game != nullptr ? &dependencies.Game->IslandsManager() : nullptr;
}

// Hiding also drops the sale event, so a sale from one showing does not linger into the next. A
// caller that wants the event must read it while the content is visible.
void ShopPopupContentBase::SetVisible(bool visible) {
  _isVisible = visible;
  gameObject()->SetActive(visible);
  if (!visible) _activeSaleEvent.reset();
}

// Falls back to the content's own rectangle when no special mask was set.
engine::RectTransform* ShopPopupContentBase::ContentTutorialMask() const {
  return _contentTutorialMask != nullptr ? _contentTutorialMask : gameObject()->GetComponent<engine::RectTransform>();
}

// WorldMap is the starting answer and stays when there is no current island, or when the island is
// neither an event nor a regular one.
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
  // Started afresh: a badge already showing (its owner's reset hands it no buildings first) would
  // otherwise keep the old count and never hear of a change.
  Hide();
  // Has to run before the pointer changes, because the handle is known only to the old buildings'
  // event.
  Unsubscribe();
  _shopBuildings = shopBuildings;
  Show();
}

// The handle test keeps repeated shows from subscribing twice. The count is read afresh on each
// show, since changes made while the badge was hidden were not heard.
void ShopNewBuildingsCountBadge::ShowInternal() {
  if (_shopBuildings == nullptr) return;
  if (_handle == 0) _handle = _shopBuildings->ViewedShopBuildingHistoryChanged().Add([this] { UpdateBadge(); });
  UpdateBadge();
}

void ShopNewBuildingsCountBadge::HideInternal() { Unsubscribe(); }

// The subscribed callback captures this, so it must be gone before the badge is.
void ShopNewBuildingsCountBadge::OnDestroy() {
  Unsubscribe();
  _shopBuildings = nullptr;
  ActivatableBehaviour::OnDestroy();
}

void ShopNewBuildingsCountBadge::UpdateBadge() {
  if (_badge != nullptr && _shopBuildings != nullptr) _badge->SetAmount(_shopBuildings->GetNewBuildingCount(_buildingType));
}

// Clearing the handle makes a second call do nothing, so hide, destroy and a fresh Initialize can
// each call this in whatever order they come.
void ShopNewBuildingsCountBadge::Unsubscribe() {
  if (_handle != 0 && _shopBuildings != nullptr) _shopBuildings->ViewedShopBuildingHistoryChanged().Remove(_handle);
  _handle = 0;
}

// Called by the live-ops base during Initialize; the tab id decides which currency's sale the tab
// follows.
LiveOpsEventQuery* ShopPopupCurrencyTabView::GetEventQuery(const ILiveOpsEventQueryManager& manager) const {
  return manager.GetCurrencySaleQuery(ShopEnumExtensions::ToCurrencyType(TabId()));
}

// Unsubscribe also clears the manager, so the new one can only be stored after it. With a null
// manager the badge gets the amount 0 and hears no changes.
void ShopChestCountBadge::Initialize(isle::TreasureChestManager* treasureChestManager) {
  Unsubscribe();
  _treasureChestManager = treasureChestManager;
  if (_treasureChestManager != nullptr) {
    _handle = _treasureChestManager->AnyChestOpenableChangedEvent.Add([this] { UpdateBadge(); });
  }
  UpdateBadge();
}

void ShopChestCountBadge::UpdateBadge() {
  if (_badgeView == nullptr) return;
  _badgeView->SetAmount(_treasureChestManager != nullptr ? _treasureChestManager->OpenableChestCount() : 0);
}

// The manager is dropped along with the handle, so an UpdateBadge after this would show 0 until
// Initialize supplies a manager again.
void ShopChestCountBadge::Unsubscribe() {
  if (_handle != 0 && _treasureChestManager != nullptr) _treasureChestManager->AnyChestOpenableChangedEvent.Remove(_handle);
  _handle = 0;
  _treasureChestManager = nullptr;
}

void ShopChestCountBadge::OnDestroy() { Unsubscribe(); }

void ShopPopupTreasureChestTabView::Initialize(const ShopPopupTabDependencies& dependencies) {
  ShopPopupLiveOpsTabView::Initialize(dependencies);
  if (_chestCountBadge != nullptr) _chestCountBadge->Initialize(dependencies.TreasureChestManager);
}

// Chest sales are looked up by store product category, where the currency tabs ask by currency and
// the building tabs by building type.
LiveOpsEventQuery* ShopPopupTreasureChestTabView::GetEventQuery(const ILiveOpsEventQueryManager& manager) const {
  return manager.GetStoreProductCategorySaleQuery(StoreProductCategory::Chest);
}

void ShopPopupBuildingTabView::Initialize(const ShopPopupTabDependencies& dependencies) {
  if (_newBuildingCountBadge != nullptr) _newBuildingCountBadge->Initialize(dependencies.BuildingsManager);
  ShopPopupLiveOpsTabView::Initialize(dependencies);
}

LiveOpsEventQuery* ShopPopupBuildingTabView::GetEventQuery(const ILiveOpsEventQueryManager& manager) const {
  return manager.GetBuildingSaleQuery(ShopEnumExtensions::ToBuildingType(TabId()));
}

void ShopPopupLiveOpsTabView::Initialize(const ShopPopupTabDependencies& dependencies) {
  // Removal goes through the query still held, so it must come before the query is replaced. The
  // zeroed handle is also what lets ShowInternal subscribe to the new one.
  Unsubscribe();
  _liveOpsEventQuery =
      dependencies.LiveOpsEventQueryManager != nullptr ? GetEventQuery(*dependencies.LiveOpsEventQueryManager) : nullptr;
  // A tab shown before it knew its query picks the query up now.
  if (IsShowing() && gameObject()->activeInHierarchy()) ShowInternal();
}

// Subscribes at most once per showing, then applies the current event by hand, because the
// subscription reports only later changes. Without a query the tab goes back to its plain look.
void ShopPopupLiveOpsTabView::ShowInternal() {
  ShopPopupTabView::ShowInternal();
  if (_liveOpsEventQuery == nullptr) {
    HideEvent();
    return;
  }
  if (_handle == 0) {
    _handle = _liveOpsEventQuery->ActiveEventChangedEvent.Add([this] { ApplyEvent(_liveOpsEventQuery->ActiveEvent()); });
  }
  ApplyEvent(_liveOpsEventQuery->ActiveEvent());
}

// A hidden tab hears nothing about its sale; the next ShowInternal catches up by reading the
// active event again.
void ShopPopupLiveOpsTabView::HideInternal() {
  ShopPopupTabView::HideInternal();
  Unsubscribe();
}

void ShopPopupLiveOpsTabView::OnDestroy() {
  // Needs the query pointer, so the pointer is cleared only afterwards.
  Unsubscribe();
  _liveOpsEventQuery = nullptr;
  ShopPopupTabView::OnDestroy();
}

void ShopPopupLiveOpsTabView::Unsubscribe() {
  if (_handle != 0 && _liveOpsEventQuery != nullptr) _liveOpsEventQuery->ActiveEventChangedEvent.Remove(_handle);
  _handle = 0;
}

// Turns the event, or its absence, into the tab's look. The sprite is copied into a local that
// lives through the ShowEvent call, which receives a pointer to it. An event with no loaded asset,
// or an asset without a "ShopTab" image, passes null: the tab keeps its default picture but still
// gets the sale badge and timer.
void ShopPopupLiveOpsTabView::ApplyEvent(const ILiveOpsEvent* liveOpsEvent) {
  if (liveOpsEvent == nullptr) {
    HideEvent();
    return;
  }
  std::optional<engine::Sprite> sprite;
  if (const ILoadedAsset* asset = liveOpsEvent->StartAsset()) {
    if (LoadedImage image = asset->TryGetImage("ShopTab")) sprite = image.sprite;
  }
  ShowEvent(*liveOpsEvent, sprite ? &*sprite : nullptr);
}

// Undoes each decoration ShowEvent can set, including the sprite, so the event's picture is not
// left on the hidden image. Each part is optional.
void ShopPopupLiveOpsTabView::HideEvent() {
  const Decorations& d = _decorations;
  if (d.defaultImageRoot != nullptr) d.defaultImageRoot->SetActive(true);
  if (d.eventImageRoot != nullptr) d.eventImageRoot->SetActive(false);
  if (d.eventImage != nullptr) d.eventImage->SetSprite(engine::Sprite());
  if (d.saleBadge != nullptr) d.saleBadge->Hide();
  if (d.timerView != nullptr) {
    d.timerView->StopTimer();
    d.timerView->gameObject()->SetActive(false);
  }
}

// The two image roots are switched on opposite conditions, so one picture shows at a time: the
// event's when there is a sprite, the default otherwise.
void ShopPopupLiveOpsTabView::ShowEvent(const ILiveOpsEvent& liveOpsEvent, const engine::Sprite* sprite) {
  const Decorations& d = _decorations;
  if (d.defaultImageRoot != nullptr) d.defaultImageRoot->SetActive(sprite == nullptr);
  if (d.eventImageRoot != nullptr) d.eventImageRoot->SetActive(sprite != nullptr);
  if (d.eventImage != nullptr) d.eventImage->SetSprite(sprite != nullptr ? *sprite : engine::Sprite());
  if (d.saleBadge != nullptr) d.saleBadge->ShowSalePercentage(liveOpsEvent, false);
  if (d.timerView != nullptr) {
    const std::optional<engine::DateTime> end = liveOpsEvent.EndDateTime();
    // An event without an end has no time left to count.
    d.timerView->gameObject()->SetActive(end.has_value());
    if (end) d.timerView->StartTimer(*end, true);
  }
}

// The tabs receive their dependencies before the base controller's own setup runs. A tab this shop
// does not have comes back null and is skipped.
void ShopPopupTabController::Initialize(const ShopPopupTabDependencies& dependencies) {
  for (const auto& tab : {ShopMenuTabs::Gold, ShopMenuTabs::Cash, ShopMenuTabs::Chests, ShopMenuTabs::BuildingPacks,
                          ShopMenuTabs::Residential, ShopMenuTabs::Commercial, ShopMenuTabs::Community,
                          ShopMenuTabs::Decorations}) {
    if (ShopPopupTabView* view = GetTab(tab)) view->Initialize(dependencies);
  }
  TabController<ShopPopupTabView, ShopMenuTabs>::Initialize();
}

// --- currency bars ---

void ShopPopupCurrencyBarsView::Initialize(Balance& balance, XPLevel& xpLevel, CraneManager* craneManager,
                                           PopupManager& popupManager, const FeatureFlagProperties& featureFlags,
                                           std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler) {
  if (_bars.cashCurrencyBarView != nullptr) _bars.cashCurrencyBarView->Initialize(balance, popupManager);
  if (_bars.goldCurrencyBarView != nullptr) _bars.goldCurrencyBarView->Initialize(balance, popupManager);
  // The level bar is the one taker of the input handler, which is why the shared pointer can be
  // moved rather than copied.
  if (_bars.levelView != nullptr) {
    _bars.levelView->Initialize(xpLevel, popupManager, std::move(inputDisableRequestHandler),
                                &LiveOpsEventQuery::ForRun(LiveOpsEventType::ExtraXP));
  }
  // The bar takes the manager by reference, so a null manager leaves the bar uninitialized instead
  // of being dereferenced.
  if (_bars.craneCurrencyBarView != nullptr && craneManager != nullptr) {
    _bars.craneCurrencyBarView->Initialize(*craneManager, popupManager, featureFlags);
  }
  for (CurrencyBarView* key : {_bars.goldKeyCurrencyBarView, _bars.silverKeyCurrencyBarView, _bars.diamondKeyCurrencyBarView}) {
    if (key != nullptr) key->Initialize(balance, popupManager);
  }
}

// Counterpart of Initialize: the popup initializes the bars at each opening and calls this once it
// has closed.
void ShopPopupCurrencyBarsView::Deinitialize() {
  if (_bars.cashCurrencyBarView != nullptr) _bars.cashCurrencyBarView->Deinitialize();
  if (_bars.goldCurrencyBarView != nullptr) _bars.goldCurrencyBarView->Deinitialize();
  if (_bars.levelView != nullptr) _bars.levelView->Deinitialize();
  if (_bars.craneCurrencyBarView != nullptr) _bars.craneCurrencyBarView->Deinitialize();
  for (CurrencyBarView* key : {_bars.goldKeyCurrencyBarView, _bars.silverKeyCurrencyBarView, _bars.diamondKeyCurrencyBarView}) {
    if (key != nullptr) key->Deinitialize();
  }
}

// Chests trades the crane bar for the three key bars; other tabs do the reverse. Gold, for
// instance, shows level, cash, gold and crane, while Chests shows level, cash, gold and the keys.
void ShopPopupCurrencyBarsView::ToggleCurrencyBars(ShopMenuTabs tab) {
  const bool chests = tab == ShopMenuTabs::Chests;
  const auto toggle = [](engine::Component* bar, bool active) {
    if (bar != nullptr) bar->gameObject()->SetActive(active);
  };
  toggle(_bars.levelView, true);
  toggle(_bars.cashCurrencyBarView, true);
  toggle(_bars.goldCurrencyBarView, true);
  toggle(_bars.craneCurrencyBarView, !chests);
  toggle(_bars.goldKeyCurrencyBarView, chests);
  toggle(_bars.silverKeyCurrencyBarView, chests);
  toggle(_bars.diamondKeyCurrencyBarView, chests);
}

// --- bottom tabs, side buttons, frame texts ---

float ShopPopupAnimation::TargetBottomTabsOffset() const {
  // The bottom margin raises the tabs clear of the screen's unsafe edge: a default offset of 100
  // with a margin of 34 gives 134. Without a safe area rectangle the default stands alone.
  const float margin = _verticalSafeArea != nullptr ? _verticalSafeArea->AdjustedSafeAreaMargins().bottom : 0.0f;
  return _defaultBottomTabsOffset + margin;
}

// The opening track ends where the closing one begins, so both need the same value or the tabs
// would jump when closing starts. It is computed anew on each call because the margins can change.
void ShopPopupAnimation::Show() {
  const float target = TargetBottomTabsOffset();
  if (_bottomTabsOpenTweenerTrack != nullptr) _bottomTabsOpenTweenerTrack->SetTo(target);
  if (_bottomTabsCloseTweenerTrack != nullptr) _bottomTabsCloseTweenerTrack->SetFrom(target);
}

// The flag records where the buttons are heading, not where they are, and is set before the slide
// finishes. An animated call is therefore ignored while they are already on their way in; an
// instant call skips that test and also cuts off a running slide.
void ShopPopupSideButtons::Show(bool instant) {
  if (instant) {
    if (_tweener != nullptr) _tweener->StopAndReset(true);
    _sideButtonsShowing = true;
    return;
  }
  if (_sideButtonsShowing) return;
  _sideButtonsShowing = true;
  PlayForward();
}

// Mirrors Show, with the same difference between instant and animated calls.
void ShopPopupSideButtons::Hide(bool instant) {
  if (instant) {
    if (_tweener != nullptr) _tweener->StopAndReset(false);
    _sideButtonsShowing = false;
    return;
  }
  if (!_sideButtonsShowing) return;
  _sideButtonsShowing = false;
  PlayReverse();
}

void ShopPopupSideButtons::Toggle(bool show, bool instant) {
  if (show) {
    Show(instant);
  } else {
    Hide(instant);
  }
}

// Starts from the beginning when idle, turns a reverse run round, and leaves a run that is already
// going forward alone.
void ShopPopupSideButtons::PlayForward() {
  if (_tweener == nullptr) return;
  if (!_tweener->IsPlaying()) {
    _tweener->PlayWithOffset(0);
  } else if (_tweener->IsPlaybackReversed()) {
    // Turn round where the buttons are now.
    const float offset = _tweener->AnimationTime() - _tweener->Time();
    _tweener->Stop();
    _tweener->PlayWithOffset(offset);
  }
}

void ShopPopupSideButtons::PlayReverse() {
  if (_tweener == nullptr) return;
  if (!_tweener->IsPlaying()) {
    _tweener->PlayReverseWithOffset(0);
  } else if (!_tweener->IsPlaybackReversed()) {
    // The same conversion as in PlayForward: the part of the forward run not yet played is how far
    // into the reverse run the buttons already are.
    const float offset = _tweener->AnimationTime() - _tweener->Time();
    _tweener->Stop();
    _tweener->PlayReverseWithOffset(offset);
  }
}

// A style of None means the default style, which also removes a style left by an earlier call. The
// root is shown even when there is no text part.
void ToggleableText::Show(const LocalizedString& text, TextStyleType textStyleType) {
  if (_root != nullptr) _root->SetActive(true);
  if (_text == nullptr) return;
  _text->SetLocalizedString(text);
  _text->ApplyStyle(textStyleType == TextStyleType::None ? _defaultTextStyleSettings : textStyleType);
}

void ToggleableText::Hide() {
  if (_root != nullptr) _root->SetActive(false);
}

// --- popup ---

void ShopPopup::SetParts(const Parts& parts) { _parts = parts; }

// Defined in this file, where the shop building types are complete, as deleting through
// _ownShopBuildings requires.
ShopPopup::~ShopPopup() = default;

// A null model or game is allowed: the tabs then get null managers and the contents are not
// initialized. The scene's buildings and picker are kept in members because the tabs and contents
// are handed raw pointers to them.
void ShopPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _game = model != nullptr ? model->GetGame() : nullptr;
  _inputDisableRequestHandler = popupViewModel.inputDisableRequestHandler;
  _sceneShopBuildings = popupViewModel.shopBuildings;
  _sceneShopBuildingPicker = popupViewModel.shopBuildingPicker;
  IShopBuildings* shopBuildings = _sceneShopBuildings.get();
  // The popup builds its own level-based list only when the scene supplied none; the scene's list
  // wins.
  if (shopBuildings == nullptr && _game != nullptr) {
    _ownShopBuildings =
        std::make_unique<LevelShopBuildings>(_game->XPLevel(), _game->Properties().BuildingPropertiesList());
    shopBuildings = _ownShopBuildings.get();
  }
  ShopPopupTabDependencies tabDependencies;
  tabDependencies.LiveOpsEventQueryManager = _game != nullptr ? &_game->LiveOpsEventQueryManager() : nullptr;
  tabDependencies.TreasureChestManager = _game != nullptr ? &_game->TreasureChestManager() : nullptr;
  tabDependencies.BuildingsManager = shopBuildings;
  tabDependencies.BuildingPackManager = _game != nullptr ? &_game->BuildingPackManager() : nullptr;
  if (_parts.tabController != nullptr) _parts.tabController->Initialize(tabDependencies);
  if (_parts.buildingShopFilter != nullptr) _parts.buildingShopFilter->Initialize();
  _scenePicker = _sceneShopBuildingPicker.get();
  // Stored in a member because SetBuildingPicker changes the picker in it later.
  _dependencies = {_game, popupViewModel.purchaseHandler, _parts.buildingShopFilter, shopBuildings, _scenePicker};
  if (_game != nullptr) {
    for (ShopPopupContentBase* content : _parts.content) content->Initialize(_dependencies);
  }
  if (_parts.tabController != nullptr) {
    // Subscribed after the controller's Initialize, so a tab event fired during that setup does
    // not reach OnTabChanged.
    _tabChangedHandle = _parts.tabController->TabChangedEvent.Add([this](ShopMenuTabs tab) { OnTabChanged(tab); });
  }
}

// Null does not leave the shop without a picker but brings back the one the scene gave, which may
// itself be null.
void ShopPopup::SetBuildingPicker(IShopBuildingPicker* picker) {
  _dependencies.ShopBuildingPicker = picker != nullptr ? picker : _scenePicker;
}

// Named after the content actually shown, not the selected tab. The Gold tab gives
// "shop_Shop_gold"; with no active content the tab counts as None, an error is logged and the
// result is just "shop_".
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
  // A request of another type, or none, gives null here and the popup opens on the tab used last.
  auto shopRequest = std::dynamic_pointer_cast<ShopPopupRequest>(request);
  if (_game != nullptr && _parts.currencyBarsView != nullptr) {
    _parts.currencyBarsView->Initialize(_game->Balance(), _game->XPLevel(), &_game->CraneManager(), *GetPopupManager(),
                                        _game->Properties().FeatureFlagProperties(), _inputDisableRequestHandler);
  }
  if (_parts.currencyAnimatorTargetFinder != nullptr) _parts.currencyAnimatorTargetFinder->Initialize();
  // The flag pairs each push with one pop, even if the popup is opened again before
  // ReleaseFrameRate has run.
  if (!_holdsFrameRate) {
    FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::ShopPopup);
    _holdsFrameRate = true;
  }
  if (_parts.shopPopupAnimation != nullptr) _parts.shopPopupAnimation->Show();
  ShopPopupTabController* controller = _parts.tabController;
  if (controller != nullptr) {
    // Worked out at each opening, since whether a content can be shown may have changed since the
    // last one.
    for (ShopPopupContentBase* content : _parts.content) {
      controller->ToggleVisibility(content->ShopMenuTab(), content->CanShowContent());
    }
  }
  // A tab without content here is still selected: nothing is shown and the title stays.
  const ShopMenuTabs tab = shopRequest != nullptr && shopRequest->Tab() ? *shopRequest->Tab() : _lastOpenedTab;
  // SelectTab relies on the controller's event to reach Show. If the tab is already selected, Show
  // is called directly so the content appears without counting on an event for an unchanged tab.
  if (controller == nullptr || controller->SelectedTabId() == tab) {
    Show(tab);
  } else {
    controller->SelectTab(tab);
  }
  // Must follow the tab selection, as it works on _activeContent. The cast yields null both for no
  // content and for a content that is not a building list, and the scroll is then skipped.
  if (shopRequest != nullptr && shopRequest->BuildingProperties() != nullptr) {
    if (auto* buildings = dynamic_cast<ShopPopupBuildingContent*>(_activeContent)) {
      buildings->ScrollToBuilding(*shopRequest->BuildingProperties());
    }
  }
  // Removes a leftover subscription first, so opening twice does not make each safe area change
  // run the handler twice.
  UnsubscribeSafeArea();
  _safeAreaChangedHandle = SafeAreaManager::SafeAreaChangedEvent().Add([this] { OnSafeAreaChanged(); });
}

void ShopPopup::OnSafeAreaChanged() {
  // The tracks still hold the offset for the old margins, so it is recomputed before the jump to
  // the end.
  if (_parts.shopPopupAnimation != nullptr) _parts.shopPopupAnimation->Show();
  // Snap to the new layout rather than sliding again.
  ResetOpenAnimationToEnd();
}

void ShopPopup::UnsubscribeSafeArea() {
  if (_safeAreaChangedHandle != 0) SafeAreaManager::SafeAreaChangedEvent().Remove(_safeAreaChangedHandle);
  _safeAreaChangedHandle = 0;
}

engine::RectTransform* ShopPopup::GetTutorialTabTarget(ShopMenuTabs tab) const {
  ShopPopupTabView* view = _parts.tabController != nullptr ? _parts.tabController->GetTab(tab) : nullptr;
  return view != nullptr ? view->TutorialMaskTarget() : nullptr;
}

// The tab is remembered even if it has no content, and the next opening without a requested tab
// returns to it. The event fires last, so listeners find the content already switched.
void ShopPopup::Show(ShopMenuTabs tab) {
  _lastOpenedTab = tab;
  SwitchContent(tab);
  if (_game != nullptr) {
    // The currency tabs report true and the chests false; the building tabs report nothing.
    if (tab == ShopMenuTabs::Gold || tab == ShopMenuTabs::Cash) {
      _game->GameStats().IAPTabOpened(true);
    } else if (tab == ShopMenuTabs::Chests) {
      _game->GameStats().IAPTabOpened(false);
    }
  }
  TabChangedEvent.Fire(tab);
}

// The screen view comes after Show because its name is read from the active content. With no
// content it is skipped, as there would be no name to give.
void ShopPopup::OnTabChanged(ShopMenuTabs tab) {
  Show(tab);
  if (_activeContent != nullptr) PushScreenView();
}

// Saves the old content's state before the loop hides it, then hides the contents one by one and
// shows the match. The filter is hidden up front, so it does not stay behind from the previous
// tab.
void ShopPopup::SwitchContent(ShopMenuTabs tab) {
  if (_activeContent != nullptr) {
    _activeContent->SaveState();
    _activeContent = nullptr;
  }
  if (_parts.buildingShopFilter != nullptr) _parts.buildingShopFilter->Hide();
  ShopPopupContentBase* match = nullptr;
  for (ShopPopupContentBase* content : _parts.content) {
    content->SetVisible(false);
    // The loop runs on after a match because the remaining contents must be hidden too; if two
    // contents shared a tab, the later one would be shown.
    if (content->ShopMenuTab() == tab) match = content;
  }
  // The currency bars, the sale look and the title then stay as the previous tab left them, and
  // _activeContent stays null.
  if (match == nullptr) return;
  _activeContent = match;
  _activeContent->SetVisible(true);
  if (_parts.currencyBarsView != nullptr) _parts.currencyBarsView->ToggleCurrencyBars(tab);
  // Asked only once the content is visible, because the base content clears its sale event when
  // hidden and the loop above has just hidden it.
  const bool showsSale = _parts.salePopupWindow != nullptr &&
                         _parts.salePopupWindow->TryShowSale(_activeContent->ActiveSaleEvent(), NormalWindowStyle);
  if (_parts.popupWindow == nullptr) return;
  if (showsSale) {
    _parts.popupWindow->ToggleTitle(false);
  } else {
    _parts.popupWindow->SetTitle(_activeContent->LocalizedTitle());
  }
}

// Returns the first content for the tab, whether or not it is visible, or null if there is none.
ShopPopupContentBase* ShopPopup::FindContent(ShopMenuTabs tab) const {
  for (ShopPopupContentBase* content : _parts.content) {
    if (content->ShopMenuTab() == tab) return content;
  }
  return nullptr;
}

// Goes through the tab controller rather than Show, so the selected tab and the visible content
// change together.
void ShopPopup::OnGoldPlusClicked() {
  if (_parts.tabController != nullptr) _parts.tabController->SelectTab(ShopMenuTabs::Gold);
}

void ShopPopup::OnCashPlusClicked() {
  if (_parts.tabController != nullptr) _parts.tabController->SelectTab(ShopMenuTabs::Cash);
}

// Only deactivates the bars' object; they stay initialized until OnPopupClosed.
void ShopPopup::HideCurrencyBars() {
  if (_parts.currencyBarsView != nullptr) _parts.currencyBarsView->gameObject()->SetActive(false);
}

// Runs as closing begins: the state is saved while the content is still visible, and safe area
// changes can no longer snap the window to its open position. The bars and the content are kept
// until OnPopupClosed.
void ShopPopup::OnPopupClose(bool instant) {
  UnsubscribeSafeArea();
  if (_activeContent != nullptr) _activeContent->SaveState();
  Popup::OnPopupClose(instant);
}

void ShopPopup::OnPopupClosed() {
  if (_parts.currencyBarsView != nullptr) _parts.currencyBarsView->Deinitialize();
  if (_parts.currencyAnimatorTargetFinder != nullptr) _parts.currencyAnimatorTargetFinder->Deinitialize();
  ReleaseFrameRate();
  // Clearing the pointer after hiding matters for the next opening: SwitchContent would otherwise
  // save the state of a content that is already hidden.
  if (_activeContent != nullptr) _activeContent->SetVisible(false);
  _activeContent = nullptr;
  Popup::OnPopupClosed();
}

// Does nothing unless a request is held, so OnPopupClosed and OnDestroy can both call it without
// popping twice.
void ShopPopup::ReleaseFrameRate() {
  if (!_holdsFrameRate) return;
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::ShopPopup);
  _holdsFrameRate = false;
}

// Also covers a popup destroyed while still open, when the closing calls may not have run. The tab
// and safe area callbacks capture this, so both must be removed here.
void ShopPopup::OnDestroy() {
  if (_parts.tabController != nullptr && _tabChangedHandle != 0) {
    _parts.tabController->TabChangedEvent.Remove(_tabChangedHandle);
  }
  _tabChangedHandle = 0;
  UnsubscribeSafeArea();
  ReleaseFrameRate();
  Popup::OnDestroy();
}

}  // namespace isle
