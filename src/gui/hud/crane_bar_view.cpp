/*
 * Shows the crane counts as "available /total", with an icon, a tooltip and a buy button for
 * temporary cranes around them. The inner view keeps two pairs of numbers, the value on screen and
 * the value it is heading for; events from the crane manager move the second, and a tweener brings
 * the first after it. The outer view initialises the inner one with the same manager, restyles the
 * available text that the inner one writes, and sends button presses to the cranes overview or a
 * purchase popup. Managers are held by plain pointer between Initialize and Deinitialize, so they
 * must live at least that long.
 */
#include "src/gui/hud/crane_bar_view.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/core/feature_flags/crane_bar_buy_button.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/foundations/utilities/lumo_utilities.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/text_style_type.h"
#include "src/gui/timers/timer_views.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Tweened values carry fractions; the text drops them, so 4.7 on the way from 3 to 5 reads as 4.
std::int64_t Whole(const engine::Decimal& value) { return LumoUtilities::ToLongSafe(engine::Decimal::Truncate(value)); }

}  // namespace

// Deinitialize runs first so that a second call does not leave the old handlers subscribed and
// count each change twice. The starting counts are set directly, without a tween.
void CraneBarView::Initialize(ICraneManager& craneManager) {
  Deinitialize();
  _craneManager = &craneManager;
  if (_objects.currencyIconView != nullptr) _objects.currencyIconView->Initialize(_objects.currencyType);
  _endAvailableValue = engine::Decimal(craneManager.AvailableCraneCount());
  _endTotalValue = engine::Decimal(craneManager.TotalCraneCount());
  SetAvailable(_endAvailableValue);
  SetTotal(_endTotalValue);
  // A build count change moves only the available number: with 2 /3 on screen, a delta of -1 leads
  // to 1 /3.
  _buildCountHandle = craneManager.BuildCountChangedEvent.Add([this](std::int32_t delta) {
    _endAvailableValue += engine::Decimal(delta);
    TweenAvailable();
  });
  // Gains arrive with their crane icons; a loss shows at once.
  _craneCountHandle = craneManager.CraneCountChangedEvent.Add([this](std::int32_t delta, CurrencyType) {
    // A gain is left to the animation handler below; adding it here as well would count it twice.
    // A loss of one crane takes 2 /3 to 1 /2.
    if (delta >= 0) return;
    _endAvailableValue += engine::Decimal(delta);
    _endTotalValue += engine::Decimal(delta);
    TweenAvailable();
    TweenTotal();
  });
  if (_objects.currencyAnimationTarget != nullptr) {
    // The icon's arrival raises both numbers by the value it carries: 1 /2 with a value of 1
    // becomes 2 /3.
    _targetHandle = _objects.currencyAnimationTarget->FlyingCurrencyFinishedPlayingEvent.Add([this](const FlyingObjectData& data) {
      _endAvailableValue += engine::Decimal(data.Value());
      _endTotalValue += engine::Decimal(data.Value());
      TweenAvailable();
      TweenTotal();
    });
  }
}

// A set _craneManager marks that the handlers are subscribed, so a repeated call, or one before
// the first Initialize, removes nothing.
void CraneBarView::Deinitialize() {
  if (_craneManager != nullptr) {
    _craneManager->BuildCountChangedEvent.Remove(_buildCountHandle);
    _craneManager->CraneCountChangedEvent.Remove(_craneCountHandle);
    if (_objects.currencyAnimationTarget != nullptr) {
      _objects.currencyAnimationTarget->FlyingCurrencyFinishedPlayingEvent.Remove(_targetHandle);
    }
  }
  // A running tween calls back into this view, so it is stopped along with the events.
  if (_objects.availableCountNumberTweener != nullptr) _objects.availableCountNumberTweener->StopTweening();
  if (_objects.totalCountNumberTweener != nullptr) _objects.totalCountNumberTweener->StopTweening();
  _craneManager = nullptr;
}

// Also the tween's callback: recording the value on each call lets a later tween start from what
// is on screen.
void CraneBarView::SetAvailable(const engine::Decimal& value) {
  _currentAvailableValue = value;
  if (_objects.availableCraneCountText != nullptr) {
    _objects.availableCraneCountText->SetLocalizedString(Localization::Integer(Whole(value)));
  }
}

void CraneBarView::SetTotal(const engine::Decimal& value) {
  _currentTotalValue = value;
  if (_objects.totalCraneCountText != nullptr) {
    _objects.totalCraneCountText->SetLocalizedString(
        Localization::Format("/{0}", {Localization::Integer(Whole(value))}));
  }
}

// Without a tweener, or while the bar is inactive, the text jumps to the end value. Otherwise the
// count starts from the shown value, so changes can overlap: if a count from 5 to 3 has reached 4
// when another -1 arrives, it goes on from 4 to 2.
void CraneBarView::TweenAvailable() {
  if (_objects.availableCountNumberTweener == nullptr || !gameObject()->activeInHierarchy()) {
    SetAvailable(_endAvailableValue);
    return;
  }
  _objects.availableCountNumberTweener->StartTweening(_currentAvailableValue, _endAvailableValue,
                                                      [this](const engine::Decimal& v) { SetAvailable(v); });
}

void CraneBarView::TweenTotal() {
  if (_objects.totalCountNumberTweener == nullptr || !gameObject()->activeInHierarchy()) {
    SetTotal(_endTotalValue);
    return;
  }
  _objects.totalCountNumberTweener->StartTweening(_currentTotalValue, _endTotalValue,
                                                  [this](const engine::Decimal& v) { SetTotal(v); });
}

// A bar hidden in the middle of a count comes back with the final numbers instead of resuming the
// old tween.
void CraneBarView::OnEnable() {
  if (_objects.availableCountNumberTweener != nullptr) _objects.availableCountNumberTweener->StopTweening();
  if (_objects.totalCountNumberTweener != nullptr) _objects.totalCountNumberTweener->StopTweening();
  SetAvailable(_endAvailableValue);
  SetTotal(_endTotalValue);
}

void TemporaryCraneTooltipItemView::Initialize(int index, CurrencyType craneType, const ITimingProcess& timingProcess) {
  if (_craneText != nullptr) {
    const CurrencyViewSettings::Entry* entry = CurrencyViewSettings::Find(craneType);
    // The name is the form for one crane. A type without a settings entry gets the number 0 in
    // place of its name.
    const LocalizedString name = entry != nullptr ? Localization::PluralKey(entry->nameKey, 1) : Localization::Integer(0);
    // Rows are numbered from one: index 0 gives the name followed by 1.
    _craneText->SetLocalizedString(Localization::Format("{0} {1}", {name, Localization::Integer(index + 1)}));
  }
  if (_timerView != nullptr) _timerView->StartTimer(timingProcess);
}

void TemporaryCraneTooltipItemView::Deinitialize() {
  if (_timerView != nullptr) _timerView->Hide();
}

void TemporaryCraneTooltipView::Initialize(CraneManager& craneManager) {
  _craneManager = &craneManager;
  if (_tooltipDisplayHandler != nullptr) _tooltipDisplayHandler->HideInstant();
}

// The same click opens and closes the list. With no manager or no temporary cranes it can only
// close, so an empty list is not opened.
void TemporaryCraneTooltipView::OnToggleTooltipClicked() {
  const bool visible = _tooltipDisplayHandler != nullptr && _tooltipDisplayHandler->IsVisible();
  if (_craneManager == nullptr || _craneManager->TemporaryCranesCount() == 0 || visible) {
    if (_tooltipDisplayHandler != nullptr) _tooltipDisplayHandler->Hide();
    return;
  }
  // The rows are filled before showing, so the list holds the cranes of this moment. Rebuild
  // relies on the null check of the manager above.
  Rebuild();
  if (_tooltipDisplayHandler != nullptr) _tooltipDisplayHandler->Show();
}

int TemporaryCraneTooltipView::ShownItemCount() const {
  int count = 0;
  for (const TemporaryCraneTooltipItemView* item : _items) count += item->gameObject()->activeSelf() ? 1 : 0;
  return count;
}

void TemporaryCraneTooltipView::Rebuild() {
  // The items are kept and reused: a list opened again fills the same rows.
  for (TemporaryCraneTooltipItemView* item : _items) {
    // Every row is switched off first, which also stops showing timers of cranes that have gone.
    // After three rows, a rebuild for one crane turns on row 0 and leaves the other two hidden.
    item->Deinitialize();
    item->gameObject()->SetActive(false);
  }
  if (_itemParent == nullptr || _itemTemplate == nullptr) return;
  const std::vector<const ITimingProcess*> cranes = _craneManager->TemporaryCranes();
  for (std::size_t i = 0; i < cranes.size(); ++i) {
    // Rows are made only when there are more cranes than ever before, so the list grows to the
    // largest count shown.
    if (i >= _items.size()) _items.push_back(_itemTemplate(_itemParent));
    TemporaryCraneTooltipItemView* item = _items[i];
    item->gameObject()->SetActive(true);
    item->Initialize(static_cast<int>(i), CurrencyType::Crane, *cranes[i]);
  }
}

// Order matters: the old subscription is dropped while _craneManager still points at the manager
// that holds it, and only then are the new pointers stored.
void TemporaryCraneBarView::Initialize(CraneManager& craneManager, PopupManager& popupManager,
                                       const FeatureFlagProperties& featureFlags) {
  Deinitialize();
  _craneManager = &craneManager;
  _popupManager = &popupManager;
  _featureFlagProperties = &featureFlags;
  if (_objects.craneBarView != nullptr) _objects.craneBarView->Initialize(craneManager);
  if (_objects.temporaryCraneIcon != nullptr) _objects.temporaryCraneIcon->Initialize(_objects.temporaryCraneType, 99);
  if (_objects.tooltip != nullptr) _objects.tooltip->Initialize(craneManager);
  // The event reports only later changes, so the icon and text style are set once here for the
  // cranes already present.
  UpdateTemporaryCranes();
  const bool buyable = featureFlags.CraneBarBuyButton().Value != CraneBarBuyButton::None;
  for (engine::GameObject* button : _objects.buyButtons) button->SetActive(buyable);
  // The delta and type are ignored because the update reads the temporary count afresh.
  _craneCountHandle = craneManager.CraneCountChangedEvent.Add([this](std::int32_t, CurrencyType) { UpdateTemporaryCranes(); });
}

void TemporaryCraneBarView::Deinitialize() {
  if (_objects.craneBarView != nullptr) _objects.craneBarView->Deinitialize();
  if (_objects.tooltip != nullptr) _objects.tooltip->Deinitialize();
  if (_craneManager != nullptr) _craneManager->CraneCountChangedEvent.Remove(_craneCountHandle);
  _craneManager = nullptr;
  _popupManager = nullptr;
}

void TemporaryCraneBarView::UpdateTemporaryCranes() {
  if (_craneManager == nullptr) return;
  const std::int64_t temporary = _craneManager->TemporaryCranesCount();
  if (_objects.temporaryCraneIcon != nullptr) _objects.temporaryCraneIcon->gameObject()->SetActive(temporary > 0);
  if (_objects.availableCraneCountText != nullptr) {
    // The style switches at the same point as the icon: 0 cranes give HUD_Currency and no icon, 1
    // or more give HUD_TempCrane and the icon.
    _objects.availableCraneCountText->ApplyStyle(temporary < 1 ? TextStyleType::HUD_Currency : TextStyleType::HUD_TempCrane);
  }
}

// The click handler stays attached from AddViews on, so a press before Initialize or after
// Deinitialize arrives here and is ignored. The flag is read at each press.
void TemporaryCraneBarView::OnPlusButtonClicked() {
  if (_craneManager == nullptr || _popupManager == nullptr || _featureFlagProperties == nullptr) return;
  switch (_featureFlagProperties->CraneBarBuyButton().Value) {
    case CraneBarBuyButton::CranesOverview:
      _craneManager->ShowCranesOverview();
      break;
    case CraneBarBuyButton::IAP:
      _popupManager->RequestPopup(std::make_shared<CraneHireBuyPopupRequest>(nullptr, nullptr, false), true);
      break;
    case CraneBarBuyButton::None:
      break;
  }
}

void HUDCraneCurrencyBar::Initialize(CraneManager& craneManager, PopupManager& popupManager,
                                     const FeatureFlagProperties& featureFlags) {
  if (_craneBarView != nullptr) _craneBarView->Initialize(craneManager, popupManager, featureFlags);
  if (_buyButtonHudRegion != nullptr) {
    // The button's HUD region follows the same flag as the button itself, so None disables both.
    _buyButtonHudRegion->SetEnabled(featureFlags.CraneBarBuyButton().Value != CraneBarBuyButton::None, true);
  }
}

void HUDCraneCurrencyBar::Deinitialize() {
  if (_craneBarView != nullptr) _craneBarView->Deinitialize();
}

// Wires both views onto one bar but does not start them; Initialize must follow. The available and
// total texts and the plus button are dereferenced here and must not be null, while the views
// check the icons, target and tooltip before use.
TemporaryCraneBarView* TemporaryCraneBarView::AddViews(engine::GameObject& bar, const Parts& parts,
                                                       float countSeconds) {
  auto* generic = bar.AddComponent<CraneBarView>();
  CraneBarView::SceneObjects genericObjects;
  genericObjects.currencyType = CurrencyType::Crane;
  genericObjects.currencyIconView = parts.icon;
  genericObjects.currencyAnimationTarget = parts.target;
  genericObjects.availableCraneCountText = parts.available;
  genericObjects.availableCountNumberTweener = NumberTweener::AddCounter(*parts.available->gameObject(), countSeconds);
  genericObjects.totalCraneCountText = parts.total;
  genericObjects.totalCountNumberTweener = NumberTweener::AddCounter(*parts.total->gameObject(), countSeconds);
  generic->SetSceneObjects(genericObjects);
  auto* temporary = bar.AddComponent<TemporaryCraneBarView>();
  SceneObjects temporaryObjects;
  temporaryObjects.craneBarView = generic;
  temporaryObjects.buyButtons = {parts.plus->gameObject()};
  temporaryObjects.temporaryCraneIcon = parts.temporaryIcon;
  // The same text is given to both views: the generic one writes its number, this one sets its
  // style.
  temporaryObjects.availableCraneCountText = parts.available;
  temporaryObjects.tooltip = parts.tooltip;
  temporary->SetSceneObjects(temporaryObjects);
  parts.plus->onClick.Add([temporary] { temporary->OnPlusButtonClicked(); });
  return temporary;
}

}  // namespace isle
