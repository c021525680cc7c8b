/*
 * Fills the changing parts of a building popup: the row of move, warehouse and demolish buttons,
 * the purchase block and the warning strip. The purchase block first resets itself, then picks a
 * layout from the runtime type of the request and the state of the building, and gives its price
 * buttons a price, texts and a callback. A click passes the stored price back through that
 * callback to the purchase service, to the building itself or to the function the request
 * supplied. Callbacks hold raw pointers to services, buildings and definitions, so these must
 * outlive the shown content; hiding a button drops its callback. UI parts are optional and are
 * tested for null before use.
 */
#include "src/popups/building_popup/building_popup_contents.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/base/time_span.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/economy/key_deals/key_deal.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/island.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/tooltips/tooltip_display_handler.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/building_popup/own_purchase_building_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_extensions.h"

namespace isle {

namespace {

// Seconds the unlocking camera takes to reach the next expansion.
constexpr float kScrollToExpansionSeconds = 0.6f;

// Accepts null because a layout may leave out a part; callers can then switch optional roots
// without a test of their own.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// Clamps before rounding, so -3 seconds shows as 0. Under the default rounding mode 2.5 becomes 2
// and 3.5 becomes 4.
LocalizedString Duration(double seconds, TimeSpanFormatting parts = TimeSpanFormatting::TwoParts) {
  // Whole seconds, halves to the even neighbour, as every count-down of the game shows them.
  const double whole = std::nearbyint(std::clamp(seconds, 0.0, 9.0e11));
  return Localization::TimeSpan(engine::TimeSpan::FromSeconds(whole), true, parts);
}

}  // namespace

// Services that know no speed-up price of their own fall back on the definition's instant price.
Currency IBuildingPopupPurchases::GetConstructionTimeSpeedupCost(const BuildingProperties& buildingProperties) const {
  // ShowWarehouse uses this same price when it has no service at all, so the two places have to
  // change together.
  return Currency::GoldCurrency(buildingProperties.ConstructionInstantGoldCost());
}

// --- BuildingPopupButtonsContent -------------------------------------------------------------

void BuildingPopupButtonsContent::Show(const Building* building) {
  // Without a building there is nothing to act on: four false flags disable the buttons and also
  // hide the whole row.
  if (building == nullptr) {
    SetButtons(false, false, false, false);
    return;
  }
  SetButtons(building->Movable(), building->CanMoveToWarehouse(), building->Destructible(),
             building->IsDemolishEnabled());
}

// Switches off just the root; the button states stay as they were until the next Show sets them
// again.
void BuildingPopupButtonsContent::Hide() { SetActive(_parts.root, false); }

// Move and warehouse are merely disabled when not allowed, while demolish has two separate flags:
// destructible decides whether it reacts, isDemolishEnabled whether it appears.
void BuildingPopupButtonsContent::SetButtons(bool movable, bool canMoveToWarehouse, bool destructible,
                                             bool isDemolishEnabled) {
  if (_parts.moveButton != nullptr) _parts.moveButton->SetInteractable(movable);
  if (_parts.warehouseButton != nullptr) _parts.warehouseButton->SetInteractable(canMoveToWarehouse);
  if (_parts.demolishButton != nullptr) {
    _parts.demolishButton->SetInteractable(destructible);
    _parts.demolishButton->gameObject()->SetActive(isDemolishEnabled);
  }
  // The row stays up while at least one button can be used. A building that is destructible but
  // has demolishing switched off, and can be neither moved nor stored, hides the row, since its
  // demolish button is hidden too.
  SetActive(_parts.root, movable || canMoveToWarehouse || (destructible && isDemolishEnabled));
}

// --- BuildingPopupCurrencyPurchaseButton -------------------------------------------------------

BuildingPopupCurrencyPurchaseButton& BuildingPopupCurrencyPurchaseButton::SetPrice(
    const Currency& fullPrice, const BuildingLiveOpsEvent* liveOpsEvent, bool interactable) {
  // A sale counts for this button only if it covers the button's own discount type, so one event
  // can lower the timed price and leave the instant one at full price. A price of 0 gets no sale
  // badge, as there is nothing to take off.
  const bool discounted = liveOpsEvent != nullptr &&
                          ContainsDiscountType(liveOpsEvent->ActiveDiscountType(), _parts.discountType) &&
                          fullPrice.Value() > 0;
  if (discounted) {
    // The reduced price is stored, not just displayed: OnClicked hands _currentPrice to the
    // callback, so this is the amount the buyer is asked for.
    _currentPrice = CurrencyExtensions::ApplyDiscount(fullPrice, liveOpsEvent);
    if (_parts.salePercentageBadge != nullptr) _parts.salePercentageBadge->TryShowSalePercentage(*liveOpsEvent, false);
  } else {
    _currentPrice = fullPrice;
    if (_parts.salePercentageBadge != nullptr) _parts.salePercentageBadge->Hide();
  }
  // Gets both amounts, the one to pay and the full one; without a sale the two are equal.
  if (_parts.currencySaleButton != nullptr) _parts.currencySaleButton->Initialize(_currentPrice, fullPrice, interactable);
  if (_parts.button != nullptr) _parts.button->SetInteractable(interactable);
  return *this;
}

BuildingPopupCurrencyPurchaseButton& BuildingPopupCurrencyPurchaseButton::SetUpperText(const LocalizedString& text) {
  if (_parts.upperText != nullptr) _parts.upperText->SetLocalizedString(text);
  return *this;
}

BuildingPopupCurrencyPurchaseButton& BuildingPopupCurrencyPurchaseButton::SetReward(const Currency& reward) {
  // Currency::Invalid is how callers say there is no reward; a reward of 0 hides the view as well.
  const bool show = reward.IsValid() && reward.Value() > 0;
  SetActive(_parts.rewardRoot, show);
  if (show && _parts.rewardCurrencyView != nullptr) _parts.rewardCurrencyView->Initialize(reward);
  return *this;
}

// Call SetPrice first, because the stored price decides whether the button appears. Set the reward
// before this too: when the price is invalid, Hide also switches off a reward view that SetReward
// has just turned on.
void BuildingPopupCurrencyPurchaseButton::Show(std::function<void(const Currency&)> onClicked) {
  // A definition without this price (no instant upgrade, say) offers no button for it.
  if (!_currentPrice.IsValid()) {
    Hide();
    return;
  }
  SetActive(_parts.root, true);
  _onClicked = std::move(onClicked);
}

// Leaves _currentPrice untouched, so a callback that hides the button while it runs can still read
// the price it was given.
void BuildingPopupCurrencyPurchaseButton::Hide() {
  SetActive(_parts.root, false);
  SetActive(_parts.rewardRoot, false);
  if (_parts.salePercentageBadge != nullptr) _parts.salePercentageBadge->Hide();
  _onClicked = nullptr;
}

// Calls a copy of the function. Hide assigns null to _onClicked, and without the copy that would
// destroy the running callback together with the pointers and deals it captured.
void BuildingPopupCurrencyPurchaseButton::OnClicked() {
  // The callback may close the popup, which hides this button and drops it.
  if (auto callback = _onClicked) callback(_currentPrice);
}

// A button that was given no root object reports false.
bool BuildingPopupCurrencyPurchaseButton::IsShown() const {
  return _parts.root != nullptr && _parts.root->activeSelf();
}

// --- BuildingPopupGenericPurchaseButton --------------------------------------------------------

BuildingPopupGenericPurchaseButton& BuildingPopupGenericPurchaseButton::SetText(const LocalizedString& text) {
  if (_parts.buttonText != nullptr) _parts.buttonText->SetLocalizedString(text);
  return *this;
}

BuildingPopupGenericPurchaseButton& BuildingPopupGenericPurchaseButton::SetUpperText(const LocalizedString& text) {
  if (_parts.upperText != nullptr) _parts.upperText->SetLocalizedString(text);
  return *this;
}

// There is no price to check here, so unlike the currency button this one appears on each call.
void BuildingPopupGenericPurchaseButton::Show(std::function<void()> onClicked) {
  SetActive(_parts.root, true);
  _onClicked = std::move(onClicked);
}

void BuildingPopupGenericPurchaseButton::Hide() {
  SetActive(_parts.root, false);
  _onClicked = nullptr;
}

void BuildingPopupGenericPurchaseButton::OnClicked() {
  // Copied for the same reason as in the currency button: the callback may end in Hide, which
  // clears _onClicked.
  if (auto callback = _onClicked) callback();
}

// --- BuildingPopupPurchaseButtonsContent -------------------------------------------------------

void BuildingPopupPurchaseButtonsContent::SetTitle(const LocalizedString& title) {
  if (_parts.titleText != nullptr) _parts.titleText->SetLocalizedString(title);
}

// Puts the block back to a blank state, which the layouts below rely on: they switch on what they
// need and don't turn off leftovers of an earlier request. The title text is kept, hidden with the
// root.
void BuildingPopupPurchaseButtonsContent::Hide() {
  SetActive(_parts.root, false);
  if (_parts.timedPurchaseButton != nullptr) _parts.timedPurchaseButton->Hide();
  if (_parts.instantPurchaseButton != nullptr) _parts.instantPurchaseButton->Hide();
  if (_parts.genericPurchaseButton != nullptr) _parts.genericPurchaseButton->Hide();
  if (_parts.levelLockOverlay != nullptr) _parts.levelLockOverlay->Deinitialize();
  SetActive(_parts.maxLevelTextRoot, false);
}

// Chooses the layout by testing the request's runtime type from top to bottom; the first match
// wins. A null request, or one that no branch accepts, throws std::out_of_range.
void BuildingPopupPurchaseButtonsContent::Show(const std::shared_ptr<BuildingPopupRequest>& request,
                                               const BuildingSaleEvent* purchaseSale,
                                               const UpgradeSaleEvent* upgradeSale) {
  Hide();
  SetActive(_parts.root, true);
  if (request == nullptr) throw std::out_of_range("buildingPopupRequest");
  if (const auto keyDeal = std::dynamic_pointer_cast<KeyDealBuildingPopupRequest>(request)) {
    ShowKeyDeal(keyDeal->KeyDeal());
  } else if (std::dynamic_pointer_cast<PurchaseBuildingPopupRequest>(request) != nullptr) {
    ShowPurchase(*request, purchaseSale);
  } else if (std::dynamic_pointer_cast<InfoBuildingPopupRequest>(request) != nullptr) {
    // An info popup sells nothing, so the root that was switched on above goes off again.
    Hide();
  } else if (std::dynamic_pointer_cast<BuiltBuildingPopupRequest>(request) != nullptr && request->Building() != nullptr) {
    // A locked building is offered for activation; one in another state is offered its next level.
    Building& building = *request->Building();
    if (building.State() == BuildingState::Locked) {
      ShowLocked(building);
    } else {
      ShowUpgrade(building, upgradeSale);
    }
  } else if (const auto* own = dynamic_cast<const IOwnPurchaseContentBuildingPopupRequest*>(request.get())) {
    // The interface is tested last and through the raw pointer. The purchase is a local value, so
    // its build function can be moved out.
    IOwnPurchaseContentBuildingPopupRequest::WarehousePurchase purchase = own->PurchaseContent();
    ShowWarehouse(purchase.buildingProperties, purchase.newBuilding, std::move(purchase.build));
  } else {
    throw std::out_of_range("buildingPopupRequest");
  }
}

// A key deal has one price and one button; the instant button stays hidden from the earlier reset.
// With no deal or no timed button, just the title is set.
void BuildingPopupPurchaseButtonsContent::ShowKeyDeal(const std::shared_ptr<KeyDeal>& keyDeal) {
  SetTitle(Localization::Key("purchase_verb"));
  auto* timed = _parts.timedPurchaseButton;
  if (keyDeal == nullptr || timed == nullptr) return;
  // The lambda captures these locals and not this. The shared pointer keeps the deal alive until
  // the callback is dropped, while the service is a raw pointer and must live at least as long.
  IBuildingPopupPurchases* purchases = _purchases;
  std::shared_ptr<KeyDeal> deal = keyDeal;
  // Passing null for the event means a building sale doesn't change the price of a key deal.
  timed->SetPrice(deal->Price(), nullptr, true)
      .SetUpperText(Duration(deal->BuildingProperties().ConstructionDurationSeconds()))
      .SetReward(Currency::Invalid);
  timed->Show([purchases, deal](const Currency& price) {
    if (purchases == nullptr) {
      engine::Log::Error("A key deal was bought in its popup, but the game has no building builder to place it.");
      return;
    }
    purchases->RequestKeyDealBuilding(deal, price);
  });
}

// Offers the same building twice: at the timed price with its normal construction time, or at the
// instant price with 0 seconds. Prices come from the purchase service if there is one, otherwise
// from the definition.
void BuildingPopupPurchaseButtonsContent::ShowPurchase(const BuildingPopupRequest& request,
                                                       const BuildingSaleEvent* saleEvent) {
  SetTitle(Localization::Key("purchase_verb"));
  const BuildingProperties& properties = request.BuildingProperties();
  const Currency timedCost =
      _purchases != nullptr ? _purchases->GetConstructionCost(properties) : properties.BaseConstructionCost();
  const Currency instantCost = _purchases != nullptr ? _purchases->GetInstantConstructionCost(properties)
                                                     : Currency::GoldCurrency(properties.ConstructionInstantGoldCost());
  const std::int32_t duration = properties.ConstructionDurationSeconds();
  IBuildingPopupPurchases* purchases = _purchases;
  // Kept as a plain pointer, so the definition must outlive the callbacks; the image data is
  // shared and stays alive with them.
  const BuildingProperties* definition = &properties;
  std::shared_ptr<const IBuildingImageData> imageData = request.BuildingImageData();
  // Both buttons copy this lambda and differ in the seconds they pass. With a duration of 300, the
  // timed button requests 300 and the instant one 0. Without a service the click is logged and
  // nothing is bought.
  const auto buy = [purchases, definition, imageData](const Currency& price, std::int32_t seconds) {
    if (purchases == nullptr) {
      engine::Log::Error("A building was bought in its popup, but the game has no building builder to place it.");
      return;
    }
    // The flag after the seconds tells the service whether the price is in Cash, read from the
    // price that was clicked.
    purchases->RequestShopBuilding(*definition, imageData, price, seconds, price.IsMatchingName(CurrencyType::Cash),
                                   true);
  };
  if (auto* timed = _parts.timedPurchaseButton) {
    timed->SetPrice(timedCost, saleEvent, true).SetUpperText(Duration(duration)).SetReward(Currency::Invalid);
    timed->Show([buy, duration](const Currency& price) { buy(price, duration); });
  }
  if (auto* instant = _parts.instantPurchaseButton) {
    instant->SetPrice(instantCost, saleEvent, true).SetUpperText(Localization::Key("instant")).SetReward(Currency::Invalid);
    instant->Show([buy](const Currency& price) { buy(price, 0); });
  }
}

void BuildingPopupPurchaseButtonsContent::ShowLocked(Building& building) {
  // Money can't activate a building whose expansion is still locked, so the block is hidden; the
  // warning strip handles this case with its unlock button.
  if (building.IsExpansionLocked()) {
    SetActive(_parts.root, false);
    return;
  }
  SetTitle(Localization::Key("activate"));
  const BuildingProperties& properties = building.BuildingProperties();
  // The callbacks keep a raw pointer, so the building must exist until Hide or a later Show
  // replaces them.
  Building* target = &building;
  if (auto* timed = _parts.timedPurchaseButton) {
    timed->SetPrice(properties.BaseConstructionCost(), nullptr, true)
        .SetUpperText(Duration(properties.ConstructionDurationSeconds()))
        .SetReward(Currency::Invalid);
    // The second argument separates the two ways to pay: false here for the timed unlock, true for
    // the instant one below.
    timed->Show([target](const Currency& price) { target->Unlock(price, false); });
  }
  if (auto* instant = _parts.instantPurchaseButton) {
    const Currency instantCost = _purchases != nullptr ? _purchases->GetInstantConstructionCost(properties)
                                                       : Currency::GoldCurrency(properties.ConstructionInstantGoldCost());
    instant->SetPrice(instantCost, nullptr, true)
        .SetUpperText(Localization::Key("instant"))
        .SetReward(Currency::Invalid);
    instant->Show([target](const Currency& price) { target->Unlock(price, true); });
  }
}

void BuildingPopupPurchaseButtonsContent::ShowUpgrade(Building& building, const UpgradeSaleEvent* upgradeSale) {
  const BuildingProperties& properties = building.BuildingProperties();
  // A maximum level below 1 means the building has no upgrades, so not even the max level text is
  // shown.
  if (properties.MaximumLevel() < 1) {
    SetActive(_parts.root, false);
    return;
  }
  // With a maximum of 3, a building at level 2 gets the title for level 3 and both price buttons,
  // while one at level 3 gets the max level text and no buttons.
  if (building.CurrentLevel() >= properties.MaximumLevel()) {
    SetActive(_parts.maxLevelTextRoot, true);
    SetTitle(LocalizationExtensions::ToUpper(Localization::Key("max")));
    return;
  }
  SetTitle(Localization::Format(Localization::Key("upgrade_to_level_x"), {Localization::Integer(building.CurrentLevel() + 1)}));
  const XPLevelRequirement* requirement = building.UpgradeUnlockLevelRequirement();
  // A missing requirement counts as unlocked.
  const bool unlocked = requirement == nullptr || requirement->IsUnlocked();
  if (_parts.levelLockOverlay != nullptr) {
    _parts.levelLockOverlay->Initialize(requirement, TooltipTitleDescription::TooltipData(
                                                         Localization::Key("building_upgrades_tooltip_title"),
                                                         Localization::Key("building_upgrades_tooltip_description")));
  }
  Building* target = &building;
  if (auto* timed = _parts.timedPurchaseButton) {
    // While the level requirement is unmet the price stays visible but the button doesn't react,
    // and the reward is withheld by passing Currency::Invalid.
    timed->SetPrice(building.TimedUpgradeCost(), upgradeSale, unlocked)
        .SetUpperText(Duration(building.TimedUpgradeDuration()))
        .SetReward(unlocked ? building.TimedUpgradeReward() : Currency::Invalid);
    timed->Show([target](const Currency& price) { target->StartUpgrade(price, false); });
  }
  if (auto* instant = _parts.instantPurchaseButton) {
    instant->SetPrice(building.InstantUpgradeCost(), upgradeSale, unlocked)
        .SetUpperText(Localization::Key("instant"))
        .SetReward(unlocked ? building.InstantUpgradeReward() : Currency::Invalid);
    instant->Show([target](const Currency& price) { target->StartUpgrade(price, true); });
  }
}

// Places a building through the request's own build function, not through the purchase service.
// One that is not new takes a single button and costs 0 Cash and 0 seconds. A new one offers a
// choice: with a duration of 120, the timed button calls build with 0 Cash and 120, the instant
// one with the speed-up price and 0.
void BuildingPopupPurchaseButtonsContent::ShowWarehouse(const BuildingProperties& properties, bool newBuilding,
                                                        std::function<void(const Currency&, std::int32_t)> build) {
  SetTitle(Localization::Key("build"));
  if (!newBuilding) {
    if (auto* generic = _parts.genericPurchaseButton) {
      generic->SetText(Localization::Key("WAREHOUSE_PLACE")).SetUpperText(Localization::Key("instant"));
      generic->Show([build] {
        // The function may be empty, and calling an empty std::function throws, so it is tested in
        // each of the three callbacks.
        if (build) build(Currency::CashCurrency(0), 0);
      });
    }
    return;
  }
  const std::int32_t duration = properties.ConstructionDurationSeconds();
  if (auto* timed = _parts.timedPurchaseButton) {
    timed->SetPrice(Currency::CashCurrency(0), nullptr, true)
        .SetUpperText(Duration(duration))
        .SetReward(Currency::Invalid);
    timed->Show([build, duration](const Currency& price) {
      if (build) build(price, duration);
    });
  }
  if (auto* instant = _parts.instantPurchaseButton) {
    const Currency speedup = _purchases != nullptr ? _purchases->GetConstructionTimeSpeedupCost(properties)
                                                   : Currency::GoldCurrency(properties.ConstructionInstantGoldCost());
    instant->SetPrice(speedup, nullptr, true).SetUpperText(Localization::Key("instant")).SetReward(Currency::Invalid);
    instant->Show([build](const Currency& price) {
      if (build) build(price, 0);
    });
  }
}

// Changes the text above the timed button and nothing else: the price and the seconds held by its
// callback stay the same. Call it after Show, which writes its own duration there.
void BuildingPopupPurchaseButtonsContent::OverrideCashBuildTime(double newBuildTime) {
  if (_parts.timedPurchaseButton != nullptr) {
    _parts.timedPurchaseButton->SetUpperText(Duration(newBuildTime, TimeSpanFormatting::OnePart));
  }
}

// --- BuildingPopupWarningContent ---------------------------------------------------------------

void BuildingPopupWarningContent::Initialize(PopupManager* popupManager, std::function<bool(Building&)> startRoadDrawing,
                                             std::function<void()> closePopup) {
  _popupManager = popupManager;
  _startRoadDrawing = std::move(startRoadDrawing);
  _closePopup = std::move(closePopup);
}

// Decides which warning applies and returns whether the strip is visible. The building is kept as
// a raw pointer for the click handlers, so it must stay alive until Hide or the next call.
bool BuildingPopupWarningContent::TryShow(const std::shared_ptr<BuildingPopupRequest>& request, Building* building) {
  _request = request;
  _building = building;
  if (building == nullptr) {
    _contentType = ContentType::None;
  } else if (building->IsExpansionLocked()) {
    _contentType = ContentType::ExpansionLocked;
  } else if (building->State() == BuildingState::Normal && !building->HasRoad()) {
    _contentType = ContentType::RoadRequired;
  } else {
    _contentType = ContentType::None;
  }
  const bool shown = _contentType != ContentType::None;
  SetActive(_parts.root, shown);
  // Both inner roots are set on each call, so changing from one warning to the other leaves no old
  // one behind.
  SetActive(_parts.roadWarningRoot, _contentType == ContentType::RoadRequired);
  SetActive(_parts.expansionWarningRoot, _contentType == ContentType::ExpansionLocked);
  return shown;
}

// Clearing _building also disarms the click handlers, which return at once when it is null.
void BuildingPopupWarningContent::Hide() {
  SetActive(_parts.root, false);
  _request = nullptr;
  _building = nullptr;
  _contentType = ContentType::None;
}

void BuildingPopupWarningContent::OnBuildRoadsClicked() {
  if (_building == nullptr || !_startRoadDrawing) return;
  // The popup closes only when road drawing reports that it started; on false it stays open with
  // the warning still visible.
  if (_startRoadDrawing(*_building) && _closePopup) _closePopup();
}

// Moves the camera to the nearest expansion that can be unlocked and then closes the popup. It
// unlocks nothing itself, and if there is no suitable island or block the popup stays open.
void BuildingPopupWarningContent::OnUnlockExpansionClicked() {
  if (_building == nullptr) return;
  // dynamic_cast turns both a null island and one of another type into null, so the next test
  // covers the two cases.
  auto* island = dynamic_cast<Island*>(_building->CurrentIsland());
  if (island == nullptr) return;
  // Distance is measured from the centre of the building's area, so the result needn't be the
  // block the building stands on.
  IReadOnlyExpansionBlock* block = island->ExpansionManager().FindClosestUnlockableExpansionBlock(_building->Area().Center());
  if (block == nullptr) return;
  island->CameraOperator().ScrollToExpansion(*block, kScrollToExpansionSeconds);
  if (_closePopup) _closePopup();
}

// Only builds the request; the caller has to show it. onConfirm is tied to the left button, while
// the cancel button on the right gets an empty callback, so cancelling runs no code from here.
std::shared_ptr<GenericPopupRequest> MakeDemolishConfirmRequest(const IBuildingProperties& building,
                                                                std::shared_ptr<const IBuildingImageData> imageData,
                                                                GameContext gameContext, std::function<void()> onConfirm) {
  auto confirm = std::make_shared<GenericPopupRequest>("building_demolish_confirm", gameContext);
  confirm->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetTexts(building.LocalizedName(), Localization::Key("destroy_building_confirm"), Localization::Key("demolish"),
                TextStyleType::Default_Black)
      .SetDismissable(PopupDismissableType::All)
      .SetLeftOkButton(std::move(onConfirm), ButtonStyleType::RectangleLarge_Green)
      .SetRightCancelButton({}, ButtonStyleType::RectangleLarge_Red)
      .SetIcon(building, std::move(imageData), std::string("ui_sprites/Demolish"));
  return confirm;
}

}  // namespace isle
