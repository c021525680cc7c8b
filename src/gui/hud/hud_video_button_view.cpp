/*
 * Shows one video offer at a time on the display's button. The manager announces offers; the view
 * keeps the current one, fills in its reward and countdown, and lets the offer's visibility switch
 * the button's region. A tap goes to whichever offer is current.
 */
#include "src/gui/hud/hud_video_button_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/economy/hud_video_button/hud_video_button_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/timers/timer_views.h"

namespace isle {

// Call once per button: a further call adds another click listener, and one tap would then start
// the video twice.
void HUDVideoButtonView::SetSceneObjects(const SceneObjects& objects) {
  _objects = objects;
  if (_objects.button != nullptr) _objects.button->onClick.Add([this] { OnClicked(); });
}

// Undoes an earlier run first, so it can be repeated. An offer already running is picked up by
// hand, since the event tells of later changes only.
void HUDVideoButtonView::Initialize(HUDVideoButtonManager& manager) {
  Deinitialize();
  _manager = &manager;
  _offerChangedHandle = manager.OfferChangedEvent.Add([this](HUDVideoButtonOffer* offer) { OnOfferChanged(offer); });
  OnOfferChanged(manager.CurrentOffer());
  manager.RegisterView();
}

// Hides the offer even when no manager was set, which leaves a never initialised view blank.
void HUDVideoButtonView::Deinitialize() {
  HideOffer();
  if (_manager != nullptr) {
    _manager->OfferChangedEvent.Remove(_offerChangedHandle);
    _manager->UnregisterView();
  }
  _manager = nullptr;
}

void HUDVideoButtonView::OnClicked() {
  if (_currentOffer != nullptr) _currentOffer->WatchVideo();
}

void HUDVideoButtonView::OnOfferChanged(HUDVideoButtonOffer* offer) {
  if (offer != nullptr) {
    ShowOffer(*offer);
  } else {
    HideOffer();
  }
}

void HUDVideoButtonView::ShowOffer(HUDVideoButtonOffer& offer) {
  // Drops the previous offer's listener before its handle is overwritten; otherwise the old offer
  // would keep switching the region.
  HideOffer();
  _currentOffer = &offer;
  _visibleHandle = offer.IsVisibleChangedEvent.Add([this](bool visible) {
    if (_objects.hudRegion != nullptr) _objects.hudRegion->SetEnabled(visible, false);
  });
  if (_objects.currencyView != nullptr) {
    _objects.currencyView->Initialize(offer.Reward());
    _objects.currencyView->gameObject()->SetActive(true);
  }
  // The offer plays its video without the ads' confirmation dialog, so the plain look shows.
  if (_objects.withConfirmationRoot != nullptr) _objects.withConfirmationRoot->SetActive(false);
  if (_objects.withoutConfirmationRoot != nullptr) _objects.withoutConfirmationRoot->SetActive(true);
  if (_objects.timerView != nullptr) _objects.timerView->StartTimer(offer.ExpireTime(), true);
  if (_objects.hudRegion != nullptr) _objects.hudRegion->SetEnabled(offer.IsVisible(), false);
}

void HUDVideoButtonView::HideOffer() {
  // The offer is still used here, so it must live until the change to the next one has been told.
  if (_currentOffer != nullptr) _currentOffer->IsVisibleChangedEvent.Remove(_visibleHandle);
  _currentOffer = nullptr;
  if (_objects.timerView != nullptr) _objects.timerView->Hide();
  // Without an offer there is no reward to show; its icon would be drawn blank.
  if (_objects.currencyView != nullptr) _objects.currencyView->gameObject()->SetActive(false);
  if (_objects.hudRegion != nullptr) _objects.hudRegion->SetEnabled(false, false);
}

void HUDVideoButtonView::OnDestroy() { Deinitialize(); }

}  // namespace isle
