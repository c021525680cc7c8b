/*
 * Runs the dialog for one building, placed or still to be obtained, from opening to close. Opening
 * copies the request into fields, picks the live events that apply, subscribes to the building and
 * its converter and fills the window; UpdateContent then chooses between the warning, conversion
 * and purchase blocks and runs again while a conversion changes state. The raw building pointer is
 * paired with a life guard, since the building can go away while the dialog is up. Unsubscribe
 * detaches from a building that still stands, and ForgetBuilding drops the pointers without
 * calling the building, so Unsubscribe has to come first where both are needed.
 */
#include "src/popups/building_popup/building_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "src/builder/building_property_lines/building_property_lines_layout.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/building_popup/building_popup_walker_content.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/economy/currency_conversion/currency_converter.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// A null event gives null, as does an event of another class, so callers need only one null check
// after the cast.
template <class T>
const T* ActiveEvent(const ILiveOpsEvent* event) {
  return dynamic_cast<const T*>(event);
}

}  // namespace

BuildingPopup::BuildingPopup() = default;
BuildingPopup::~BuildingPopup() = default;

// Parts and services must be set before this runs: each part present is wired here once, and a
// missing part is simply skipped.
void BuildingPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  // The game frees its islands before its popup queue, and both before the scene's views.
  _releasingPopupManager = &popupManager;
  // The handle is kept so that OnDestroy can unsubscribe. The callback clears the manager pointer
  // as well, which makes OnDestroy leave a released manager alone.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] {
    _releasingPopupManager = nullptr;
    _releasedHandle = 0;
    ForgetBuilding();
  });
  _liveOpsEventQueryManager = _services.liveOps;
  if (_parts.buildingPropertyLinesLayout != nullptr) _parts.buildingPropertyLinesLayout->Initialize(_liveOpsEventQueryManager);
  if (_parts.purchaseButtonsContent != nullptr) _parts.purchaseButtonsContent->Initialize(_services.purchases);
  if (_parts.warningContent != nullptr) {
    _parts.warningContent->Initialize(&popupManager, _services.startRoadDrawing, [this] { ClosePopupRequest(false); });
  }
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Initialize(&popupManager);
  if (_parts.walkerContent != nullptr) {
    // Without a model or a game the walker content gets a null property list instead of the popup
    // failing here.
    Game* game = model != nullptr ? model->GetGame() : nullptr;
    _parts.walkerContent->Initialize(game != nullptr ? &game->Properties().WalkerPropertiesList() : nullptr,
                                     &popupManager, popupViewModel.overworldManagerView);
  }
}

BuildingPopupCurrencyConversionsContent* BuildingPopup::CurrencyConversionsContent() const {
  return _parts.currencyConversionsContentParent != nullptr
             ? _parts.currencyConversionsContentParent->CurrencyConversionsContent()
             : nullptr;
}

// The masks and the conversions content are reached through their parts, so a popup built without
// such a part answers null.
engine::RectTransform* BuildingPopup::WarehouseButtonTutorialMask() const {
  return _parts.buttonsContent != nullptr ? _parts.buttonsContent->WarehouseButtonTutorialMask() : nullptr;
}

engine::RectTransform* BuildingPopup::UpgradeButtonsTutorialMask() const {
  return _parts.purchaseButtonsContent != nullptr ? _parts.purchaseButtonsContent->ButtonsTutorialMask() : nullptr;
}

void BuildingPopup::OverrideCashBuildTime(double newBuildTime) {
  if (_parts.purchaseButtonsContent != nullptr) _parts.purchaseButtonsContent->OverrideCashBuildTime(newBuildTime);
}

void BuildingPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  // The cast shares ownership of the request, which is held until OnPopupClosed. A request of
  // another class, or a null one, ends in the exception before any building is looked at.
  _request = std::dynamic_pointer_cast<BuildingPopupRequest>(request);
  if (_request == nullptr) throw std::logic_error("The building popup shows a request of another class.");
  _building = _request->Building();
  // The guard is taken together with the pointer, because the pointer alone cannot tell that the
  // building is gone. With no building an empty guard is stored.
  _buildingGuard = _building != nullptr ? _building->Guard() : engine::LifeGuard();
  _buildingProperties = &_request->BuildingProperties();
  _buildingImageData = _request->BuildingImageData();
  _buildingObtainSource = _request->BuildingObtainSource();
  const BuildingProperties& properties = *_buildingProperties;

  const ILiveOpsEventQueryManager* liveOps = _liveOpsEventQueryManager;
  // The events start from none, so each stays null unless its own relevance test below passes.
  _purchaseSaleEvent = nullptr;
  _upgradeSaleEvent = nullptr;
  _extraXpEvent = nullptr;
  // A purchase sale is looked for only without a placed building and an upgrade sale only with
  // one, so at most one of the two is set.
  if (_building == nullptr) {
    const BuildingSaleEvent* sale = _request->BuildingSaleEvent().get();
    // The event carried by the request goes before the active one. The active sale is a fallback,
    // asked for by building type, and either must still be relevant for these properties.
    if (sale == nullptr && liveOps != nullptr) {
      sale = ActiveEvent<BuildingSaleEvent>(liveOps->GetActiveBuildingSaleEvent(properties.BuildingType()));
    }
    if (sale != nullptr && sale->IsRelevantForBuilding(properties)) _purchaseSaleEvent = sale;
  } else if (_building->IsUpgradeAvailable() && liveOps != nullptr) {
    const auto* sale = ActiveEvent<UpgradeSaleEvent>(liveOps->GetActiveEvent(LiveOpsEventType::Upgrade));
    if (sale != nullptr && sale->IsRelevantForBuilding(*_building)) _upgradeSaleEvent = sale;
  }
  // Extra experience is tested for placed and unplaced buildings alike, so it can apply at the
  // same time as a sale; ShowSaleBanner then decides which of them the banner names.
  if (liveOps != nullptr) {
    const auto* extraXp = ActiveEvent<ExtraXPEvent>(liveOps->GetActiveEvent(LiveOpsEventType::ExtraXP));
    if (extraXp != nullptr && extraXp->IsRelevantForBuilding(_building, properties, _buildingObtainSource)) {
      _extraXpEvent = extraXp;
    }
  }

  if (_building != nullptr) {
    _stateHandle = _building->StateChangedEvent.Add([this](BuildingState state) {
      // A destroyed building is freed at the end of this frame, before the popup has finished closing.
      if (state == BuildingState::Destroyed) {
        // Unsubscribe reads the handles and the building pointer that ForgetBuilding clears, so
        // the reverse order would leave the handlers registered. Destroyed also passes the next
        // test, so the popup closes too.
        Unsubscribe();
        ForgetBuilding();
      }
      // An upgrade, a demolition or an unlocking has started: the building is no longer shown as it was.
      if (state != BuildingState::Normal) ClosePopupRequest();
    });
    // The cast gives null for a null building and for one that converts nothing. A non-null result
    // therefore means that _building is set as well, which UpdateContent relies on.
    _currencyConversionBuilding = dynamic_cast<ICurrencyConversionBuilding*>(_building);
    if (_currencyConversionBuilding != nullptr && _currencyConversionBuilding->CurrencyConverter() != nullptr) {
      _converterStateHandle = _currencyConversionBuilding->CurrencyConverter()->StateChangedEvent.Add(
          [this](CurrencyConverter&) { OnConverterStateChanged(); });
    }
  }

  if (_parts.popupWindow != nullptr) {
    _parts.popupWindow->SetTitle(properties.LocalizedName());
    _parts.popupWindow->SetSubtitle(Localization::Key(_style.Rarity(properties.BuildingRarity()).nameKey));
  }
  // Reads the three event fields, so they have to be settled before this call.
  ShowSaleBanner(properties);
  ShowPicture();
  if (_parts.buildingPropertyLinesLayout != nullptr) {
    _parts.buildingPropertyLinesLayout->Show(properties, _building, _buildingObtainSource, _request->IsNewBuilding());
  }
  if (_parts.walkerContent != nullptr) _parts.walkerContent->Show(_building, properties);
  UpdateContent();
}

void BuildingPopup::ShowSaleBanner(const BuildingProperties& properties) {
  // The event that ends first; on a tie the earlier in this order.
  _bannerEvent = nullptr;
  for (const LiveOpsEvent* event : {static_cast<const LiveOpsEvent*>(_extraXpEvent),
                                         static_cast<const LiveOpsEvent*>(_purchaseSaleEvent),
                                         static_cast<const LiveOpsEvent*>(_upgradeSaleEvent)}) {
    // The strict comparison is what keeps the earlier entry on a tie. With extra experience ending
    // at 18:00 and a sale at 12:00 the sale wins; with both ending at 12:00 extra experience
    // stays.
    if (event != nullptr && (_bannerEvent == nullptr || event->EndTime() < _bannerEvent->EndTime())) _bannerEvent = event;
  }
  if (_parts.popupWindow != nullptr) {
    // A running event overrides the window style of the building's rarity; the subtitle still
    // names the rarity.
    _parts.popupWindow->ApplyStyle(_bannerEvent != nullptr ? PopupWindowStyleType::Fancy_Orange
                                                           : _style.Rarity(properties.BuildingRarity()).windowStyle);
  }
  if (_parts.saleBanner != nullptr) _parts.saleBanner->SetActive(_bannerEvent != nullptr);
  if (_bannerEvent == nullptr) {
    // The timer is stopped explicitly, so that a countdown from an earlier opening does not run on
    // behind the hidden banner.
    if (_parts.saleBannerTimer != nullptr) _parts.saleBannerTimer->StopTimer();
    return;
  }
  if (_parts.saleBannerText != nullptr) {
    _parts.saleBannerText->SetLocalizedString(Localization::Key(_bannerEvent == _extraXpEvent ? "extra_xp" : "sale"));
  }
  if (_parts.saleBannerTimer != nullptr) _parts.saleBannerTimer->StartTimer(_bannerEvent->EndTime(), true);
}

void BuildingPopup::ShowPicture() {
  if (_parts.buildingImage == nullptr) return;
  // The image is taken down before it is set up again, since the same component serves each
  // building the popup shows.
  _parts.buildingImage->Deinitialize();
  _parts.buildingImage->Initialize(_buildingProperties, _buildingImageData.get(), MaterialType::UI_Clip);
}

// Works out the blocks afresh from the current state, so it can be called again at any time while
// a request is held. After closing there is no request and it does nothing.
void BuildingPopup::UpdateContent() {
  if (_request == nullptr) return;
  if (_parts.buttonsContent != nullptr) _parts.buttonsContent->Show(_building);
  // The warning is tried first because its result decides whether the conversions may appear at
  // all.
  const bool warning = _parts.warningContent != nullptr && _parts.warningContent->TryShow(_request, _building);
  CurrencyConverter* converter =
      _currencyConversionBuilding != nullptr ? _currencyConversionBuilding->CurrencyConverter() : nullptr;
  const std::vector<CurrencyConversion> available =
      converter != nullptr ? converter->GetAvailableCurrencyConversions() : std::vector<CurrencyConversion>{};
  const bool converting = converter != nullptr && converter->IsConverting();
  // A null requirement counts as met, so only a level that exists and is still locked holds back
  // the conversion offers.
  const XPLevelRequirement* upgradeLevel = _building != nullptr ? _building->UpgradeUnlockLevelRequirement() : nullptr;
  // The state can be read without a null check: a converter comes only from
  // _currencyConversionBuilding, which is a cast of _building.
  const bool canConvert = converter != nullptr && !available.empty() && _building->State() == BuildingState::Normal &&
                          (upgradeLevel == nullptr || upgradeLevel->IsUnlocked());
  BuildingPopupCurrencyConversionsContentParent* conversions = _parts.currencyConversionsContentParent;
  // A running conversion needs no available offers and no Normal state to be shown, but a warning
  // hides it as well.
  const bool showConversions = !warning && (converting || canConvert);
  if (conversions != nullptr) {
    if (!showConversions) {
      conversions->Hide();
    } else if (converting) {
      conversions->ShowActiveConversions(*converter);
    } else {
      conversions->ShowAvailableConversions(*_currencyConversionBuilding, available);
    }
  }
  // Only a running conversion hides the purchase block. Offers that have not been started leave it
  // visible, so a building can offer conversions and an upgrade together.
  if (showConversions && converting) {
    if (_parts.purchaseButtonsContent != nullptr) _parts.purchaseButtonsContent->Hide();
  } else if (_parts.purchaseButtonsContent != nullptr) {
    // Only std::out_of_range is caught. It is logged with the popup type and the block is hidden,
    // so the rest of the dialog stays usable; other exceptions go on to the caller.
    try {
      _parts.purchaseButtonsContent->Show(_request, _purchaseSaleEvent, _upgradeSaleEvent);
    } catch (const std::out_of_range& error) {
      engine::Log::ErrorFormat("The building popup cannot show the purchase of {0}: {1}", _request->PopupType().Name(),
                               error.what());
      _parts.purchaseButtonsContent->Hide();
    }
  }
}

void BuildingPopup::OnMoveClicked() {
  if (_building == nullptr) return;
  // The popup closes only when the move request is accepted. A refused move leaves it open, and a
  // missing service is logged.
  if (_services.requestMove && _services.requestMove(*_building)) {
    ClosePopupRequest();
  } else if (!_services.requestMove) {
    engine::Log::Error("A building was to be moved from its popup, but the game has no building builder.");
  }
}

void BuildingPopup::OnWarehouseClicked() {
  if (_building == nullptr || !_building->CanMoveToWarehouse()) return;
  // The building leaves its island and is freed at the end of the frame, before this popup has
  // finished closing, so the popup lets go of it first.
  isle::Building* building = _building;
  // Detaching first also keeps state changes raised by the move from reaching this popup. The
  // local pointer carries the building past ForgetBuilding, which clears the field.
  Unsubscribe();
  ForgetBuilding();
  if (building->TryMoveToWarehouse()) ClosePopupRequest();
}

void BuildingPopup::OnDemolishClicked() {
  PopupManager* popups = GetPopupManager();
  if (_building == nullptr || popups == nullptr) return;
  // The confirmation captures the building and its guard by value and not this popup, so it still
  // works after the popup has closed or let go of the building.
  isle::Building* building = _building;
  const BuildingProperties& properties = building->BuildingProperties();
  // The building may be gone by the time the player confirms.
  popups->RequestInActiveSequence(MakeDemolishConfirmRequest(properties, _buildingImageData, building->GameContext(),
                                                             [building, guard = building->Guard()] {
                                                               if (guard) building->StartDemolishing();
                                                             }));
}

void BuildingPopup::OnConverterStateChanged() {
  CurrencyConverter* converter =
      _currencyConversionBuilding != nullptr ? _currencyConversionBuilding->CurrencyConverter() : nullptr;
  // While the converter is still converting, the change only refreshes the blocks. Any other
  // state, or no converter, counts as the end and closes the popup.
  if (converter != nullptr && converter->IsConverting()) {
    UpdateContent();
    return;
  }
  // The conversion is over: its block must not follow a process that is gone.
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Hide();
  ClosePopupRequest();
}

void BuildingPopup::Unsubscribe() {
  // A building that is gone took its events with it.
  const bool standing = _building != nullptr && _buildingGuard;
  if (standing && _stateHandle != 0) _building->StateChangedEvent.Remove(_stateHandle);
  _stateHandle = 0;
  if (standing && _currencyConversionBuilding != nullptr && _converterStateHandle != 0) {
    if (CurrencyConverter* converter = _currencyConversionBuilding->CurrencyConverter()) {
      converter->StateChangedEvent.Remove(_converterStateHandle);
    }
  }
  // A zero handle means no subscription, so calling this a second time, as closing and then
  // destroying the popup does, removes nothing twice.
  _converterStateHandle = 0;
  _currencyConversionBuilding = nullptr;
}

void BuildingPopup::OnPopupClosed() {
  // Has to run before _building is cleared, or the handlers would stay registered with a building
  // that still stands.
  Unsubscribe();
  _building = nullptr;
  _request = nullptr;
  _buildingProperties = nullptr;
  _buildingObtainSource = BuildingObtainSource::Unknown;
  _purchaseSaleEvent = nullptr;
  _upgradeSaleEvent = nullptr;
  _extraXpEvent = nullptr;
  _bannerEvent = nullptr;
  if (_parts.saleBanner != nullptr) _parts.saleBanner->SetActive(false);
  if (_parts.saleBannerTimer != nullptr) _parts.saleBannerTimer->StopTimer();
  if (_parts.buttonsContent != nullptr) _parts.buttonsContent->Hide();
  if (_parts.buildingPropertyLinesLayout != nullptr) _parts.buildingPropertyLinesLayout->Hide();
  if (_parts.purchaseButtonsContent != nullptr) _parts.purchaseButtonsContent->Hide();
  if (_parts.warningContent != nullptr) _parts.warningContent->Hide();
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Hide();
  if (_parts.walkerContent != nullptr) _parts.walkerContent->Hide();
  Popup::OnPopupClosed();
}

// Clears the handles without removing them, since the building may no longer be there to ask. The
// request and the properties stay, so the name and picture can remain on screen until the popup
// closes.
void BuildingPopup::ForgetBuilding() {
  _stateHandle = 0;
  _converterStateHandle = 0;
  _currencyConversionBuilding = nullptr;
  if (_parts.currencyConversionsContentParent != nullptr) _parts.currencyConversionsContentParent->Hide();
  if (_parts.walkerContent != nullptr) _parts.walkerContent->Hide();
  _building = nullptr;
  _buildingGuard = engine::LifeGuard();
  if (_parts.buildingPropertyLinesLayout != nullptr) _parts.buildingPropertyLinesLayout->ForgetBuilding();
  if (_parts.warningContent != nullptr) _parts.warningContent->Hide();
}

void BuildingPopup::OnDestroy() {
  Unsubscribe();
  _building = nullptr;
  // The pointer is non-null only while the manager has not announced its release, so the handler
  // is never removed from a released manager.
  if (_releasingPopupManager != nullptr) _releasingPopupManager->ReleasedEvent.Remove(_releasedHandle);
  _releasingPopupManager = nullptr;
  Popup::OnDestroy();
}

}  // namespace isle
