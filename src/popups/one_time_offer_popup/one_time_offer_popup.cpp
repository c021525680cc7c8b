/*
 * Runs the popup of a one-time offer from opening to release. Opening tells from the offer's class
 * whether to show a building or a chest, fills that content, and only then keeps the offer, with a
 * guard on its life and a handler for its end. The offer can go before the popup does, so later
 * code asks the guard before it touches the pointer. A chest purchase, a yes to the confirmation
 * and the offer's end each request the close, and Forget then drops the offer and what was bound
 * to it.
 */
#include "src/popups/one_time_offer_popup/one_time_offer_popup.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/buildings/properties/building_properties.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/model.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/one_time_offer/one_time_offer.h"
#include "src/economy/one_time_offer/one_time_offer_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

OneTimeOfferPopup::OneTimeOfferPopup() = default;
OneTimeOfferPopup::~OneTimeOfferPopup() = default;

void OneTimeOfferPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  ToggleableInteractionPopup::Initialize(popupManager, model, popupViewModel);
  _purchaseHandler = popupViewModel.purchaseHandler;
  // Without a model or a game both pointers stay null; the player's level then counts as 0 and the
  // view of a chest offer goes uncounted.
  _gameStats = model != nullptr && model->GetGame() != nullptr ? &model->GetGame()->GameStats() : nullptr;
  _xpLevel = model != nullptr && model->GetGame() != nullptr ? &model->GetGame()->XPLevel() : nullptr;
}

void OneTimeOfferPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  ToggleableInteractionPopup::OnPopupOpen(request);
  // A request of another type leaves the offer null, and dynamic_cast of null gives null again, so
  // such a request ends in the error branch below.
  auto typed = std::dynamic_pointer_cast<OneTimeOfferPopupRequest>(request);
  OneTimeOfferBase* offer = typed != nullptr ? &typed->OneTimeOffer() : nullptr;
  auto* building = dynamic_cast<OneTimeOfferBuilding*>(offer);
  auto* chest = dynamic_cast<OneTimeOfferTreasureChest*>(offer);
  // The offer may have ended between the request and the opening, so a building must still have
  // its properties and a chest must still be active. The chest also needs the purchase handler,
  // which ShowTreasureChest dereferences unchecked.
  if (building != nullptr && building->BuildingProperties() != nullptr) {
    _analyticsScreenName = "one_time_offer_building";
    ToggleContent(true);
    ShowBuilding(*building);
    Analytics::LogOneTimeOfferBuildingView(building->BuildingProperties()->BaseKey(), PlayerLevel());
    Analytics::PresentOffer("one_time_offer_building");
  } else if (chest != nullptr && chest->IsActive() && _purchaseHandler != nullptr) {
    _analyticsScreenName = "one_time_offer_treasure_chest";
    ToggleContent(false);
    ShowTreasureChest(*chest);
    Analytics::LogOneTimeOfferTreasureChestView(NameOf(chest->OfferedTreasureChestType()), PlayerLevel());
    Analytics::PresentOffer("one_time_offer_chest");
    if (_gameStats != nullptr) _gameStats->IAPViewed();
  } else {
    engine::Log::Error("Invalid OneTimeOffer type in OneTimeOfferPopup.");
    _analyticsScreenName = "one_time_offer_";
    // _offer is still null on this path, so Forget finds no handler to remove when the popup
    // closes.
    ClosePopupRequest(true);
    return;
  }
  _offer = offer;
  _offerGuard = _offer->Guard();
  // The handler holds a bare this, so its handle is kept for Forget to remove it before the popup
  // goes.
  _stoppedHandle = _offer->OfferStoppedEvent.Add([this] {
    if (IsOpen()) ClosePopupRequest(false);
  });
}

std::int32_t OneTimeOfferPopup::PlayerLevel() const { return _xpLevel != nullptr ? _xpLevel->Level() : 0; }

// Sets both frames each time, so nothing of an earlier offer's content stays visible when the
// popup opens again with the other kind.
void OneTimeOfferPopup::ToggleContent(bool building) {
  if (_parts.buildingFrame != nullptr) _parts.buildingFrame->SetActive(building);
  if (_parts.treasureChestFrame != nullptr) _parts.treasureChestFrame->SetActive(!building);
}

void OneTimeOfferPopup::ShowBuilding(OneTimeOfferBuilding& offer) {
  if (_parts.buildingImage != nullptr) {
    _parts.buildingImage->Deinitialize();
    const ManualBuildingImageData imageData(offer.AccessoryIndex(), 0);
    _parts.buildingImage->Initialize(offer.BuildingProperties(), &imageData, MaterialType::UI_Clip);
  }
  if (_parts.badgeText != nullptr) {
    // The discount is a fraction: 0.25 becomes 25 and the badge reads -25%. lround takes halves
    // away from zero, so 0.125 gives 12.5 and then 13, where a plain cast would cut it to 12.
    const auto percent = static_cast<std::int32_t>(std::lround(offer.CurrentDiscountPercentage() * 100));
    _parts.badgeText->SetLocalizedString(
        Localization::Format(Localization::Key("percentage"), {Localization::Integer(-percent)}));
  }
  if (_parts.currencySaleButton != nullptr) {
    _parts.currencySaleButton->Initialize(offer.DiscountedPrice(), offer.NormalPrice(), true);
  }
}

void OneTimeOfferPopup::ShowTreasureChest(OneTimeOfferTreasureChest& offer) {
  const CurrencyType currency = TreasureChestEnumExtensions::ToCurrencyType(offer.OfferedTreasureChestType());
  if (_parts.treasureChestIcon != nullptr) {
    // The sprite's name is built from the currency's name: SilverTreasureChest gives
    // currencies/SilverTreasureChest_default. A chest type therefore needs a picture that follows
    // this pattern.
    _parts.treasureChestIcon->SetSprite(
        engine::SpriteLibrary::Load("currencies/" + std::string(CurrencyEnumExtensions::ToCurrencyString(currency)) + "_default"));
  }
  if (_parts.treasureChestName != nullptr && offer.TreasureChest() != nullptr) {
    _parts.treasureChestName->SetLocalizedString(offer.TreasureChest()->LocalizedName());
  }
  if (_parts.iapSaleButton != nullptr) {
    // The store may finish the purchase after the popup let the offer go.
    _parts.iapSaleButton->Initialize(*_purchaseHandler, offer.OriginalChestIAP(), offer.DiscountedChestIAP(), true,
                                     IapSource::OneTimeOffer, _offerLifetime.Bind([this](const Purchase&) {
                                       // The offer's own end may have closed the popup already, so
                                       // a second close request is held back.
                                       if (IsOpen()) ClosePopupRequest(false);
                                     }));
  }
}

void OneTimeOfferPopup::OnBuildingInfoClicked() {
  // The guard comes before the cast, because dynamic_cast reads the object and _offer may point to
  // one that is gone.
  auto* building = _offerGuard ? dynamic_cast<OneTimeOfferBuilding*>(_offer) : nullptr;
  if (building == nullptr || building->BuildingProperties() == nullptr || GetPopupManager() == nullptr) return;
  GetPopupManager()->RequestInActiveSequence(std::make_shared<InfoBuildingPopupRequest>(
      *building->BuildingProperties(), std::make_shared<const ManualBuildingImageData>(building->AccessoryIndex(), 0),
      BuildingObtainSource::OneTimeOffer, GameContext::Default));
}

void OneTimeOfferPopup::OnTreasureChestInfoClicked() {
  auto* chest = _offerGuard ? dynamic_cast<OneTimeOfferTreasureChest*>(_offer) : nullptr;
  if (chest == nullptr || chest->TreasureChest() == nullptr || GetPopupManager() == nullptr) return;
  GetPopupManager()->RequestInActiveSequence(
      std::make_shared<TreasureChestContentsPopupRequest>(*chest->TreasureChest(), true));
}

// Serves the building's price button only; for a chest the cast gives null and nothing happens, as
// its store button runs the purchase itself. The popup is not closed here: it stays open if the
// gold is short, and goes when OfferStoppedEvent fires.
void OneTimeOfferPopup::OnPurchaseClicked() {
  if (!_offerGuard) return;
  if (auto* building = dynamic_cast<OneTimeOfferBuilding*>(_offer)) building->Purchase();
}

void OneTimeOfferPopup::OnHandleCloseClicked() {
  if (_offer == nullptr || GetPopupManager() == nullptr) {
    ClosePopupRequest(false);
    return;
  }
  // Blocks further taps while the question is up, so a second tap on close can't ask twice. Only
  // "no" turns input back on, which is why the question has to be answered with one of its
  // buttons.
  SetInteractable(false);
  auto confirm = std::make_shared<GenericPopupRequest>("one_time_offer_confirm_close");
  confirm->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetDismissable(PopupDismissableType::None)
      .SetTexts(Localization::Key("confirmspend.sure"), Localization::Key("limited_time_offer_close"), std::nullopt,
                TextStyleType::Default_Black)
      .SetLeftButton(Localization::Key("transfer_accept_confirm_yes"), _offerLifetime.Bind([this] {
                       if (_offer != nullptr && _offerGuard) _offer->IgnoreOffer();
                       // IgnoreOffer may raise OfferStoppedEvent, whose handler closes the popup,
                       // so the state is asked again here.
                       if (IsOpen()) ClosePopupRequest(false);
                     }),
                     ButtonStyleType::RectangleLarge_Green)
      .SetRightButton(Localization::Key("transfer_accept_confirm_no"), _offerLifetime.Bind([this] {
                        SetInteractable(true);
                      }),
                      ButtonStyleType::RectangleLarge_Red);
  GetPopupManager()->RequestInActiveSequence(confirm);
}

// The order matters. Callbacks are cut off first, then the handler is removed while the guard can
// still tell whether the offer lives, and only then are guard and pointer cleared. A second call
// does no harm: with _offer null the removal is skipped.
void OneTimeOfferPopup::Forget() {
  _offerLifetime.Cancel();
  if (_offer != nullptr && _offerGuard) _offer->OfferStoppedEvent.Remove(_stoppedHandle);
  _offerGuard = engine::LifeGuard();
  _offer = nullptr;
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
}

void OneTimeOfferPopup::OnPopupClosed() {
  ToggleableInteractionPopup::OnPopupClosed();
  Forget();
}

// Covers a popup destroyed while it still holds an offer, which would otherwise keep a handler
// pointing at a dead popup. The base class comes last here, but first in OnPopupClosed.
void OneTimeOfferPopup::OnDestroy() {
  Forget();
  ToggleableInteractionPopup::OnDestroy();
}

}  // namespace isle
