/*
 * Keeps at most one interstitial ad and decides when it may go up as a popup. TryGetCrossPromoAd
 * fills the slot, ShowCrossPromo hands the held ad to the popup manager once CanShowPopup agrees,
 * and ShowedPromo, called after the popup has closed, empties the slot and restarts the wait.
 * Serialize carries the time of the last popup into the next run.
 */
#include "src/adsanalytics/cross_promotion/cross_promo_popup_scheduler.h"

#include <exception>

#include "src/adsanalytics/cross_promotion/cross_promo.h"
#include "src/adsanalytics/cross_promotion/cross_promo_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

CrossPromoPopupScheduler::CrossPromoPopupScheduler(StorageDictionary storage, PopupManager& popupManager,
                                                   CrossPromo& crossPromo, const CrossPromoProperties& properties,
                                                   Town town, std::function<engine::DateTime()> utcNow)
    : _storage(std::move(storage)),
      _popupManager(popupManager),
      _crossPromo(crossPromo),
      _properties(properties),
      _town(std::move(town)),
      _utcNow(std::move(utcNow)) {
  // A new player may see a popup at once.
  const engine::DateTime due = _utcNow().AddSeconds(-_properties.TimeBetweenPopupSeconds);
  // With 1800 seconds between popups and nothing stored, due lies 30 minutes back, so the wait is
  // already over.
  _lastPromoPopupDay = _storage.GetDateTime(LastPromoPopupKey, due);
  // A popup time ahead of the trusted clock (a device clock set back) would hold popups off for good.
  if (_lastPromoPopupDay > _utcNow()) _lastPromoPopupDay = due;
}

CrossPromoPopupScheduler::~CrossPromoPopupScheduler() { Release(); }

// Zero or less means the wait is over: 1799 seconds after a popup with an interval of 1800 it
// returns 1.
double CrossPromoPopupScheduler::TimeToNextPopup() const {
  return (_lastPromoPopupDay.AddSeconds(_properties.TimeBetweenPopupSeconds) - _utcNow()).TotalSeconds();
}

bool CrossPromoPopupScheduler::CanShowPopup(double secondsSinceLevelLoad) const {
  if (_crossPromoAd == nullptr || !_properties.InterstitialAdsEnabled) return false;
  // A Town callback left unset skips its check instead of blocking the popup.
  if (_town.playerLevel && _town.playerLevel() < _properties.MinimumLevel) return false;
  if (_town.worldMapVisible && _town.worldMapVisible()) return false;
  if (_town.onOwnRegularIsland && !_town.onOwnRegularIsland()) return false;
  if (TimeToNextPopup() > 0) return false;
  if (secondsSinceLevelLoad < _properties.TimeSinceLevelLoadSeconds) return false;
  return !(_town.hasActiveTutorial && _town.hasActiveTutorial());
}

void CrossPromoPopupScheduler::TryGetCrossPromoAd() {
  if (_crossPromoAd == nullptr) _crossPromoAd = _crossPromo.Interstitial();
  // Fires even if the slot was already full or is still empty, so listeners must cope with repeats
  // and with null.
  FireCrossPromoAdChangedEvent();
}

void CrossPromoPopupScheduler::ShowCrossPromo(double secondsSinceLevelLoad) {
  if (!CanShowPopup(secondsSinceLevelLoad)) return;
  // The callback holds the ad weakly and adds no owner, but the request itself shares it. The ad
  // can thus outlive this slot, and its own IsValid decides whether the request still counts.
  std::weak_ptr<CrossPromotion::CrossPromoAd> ad = _crossPromoAd;
  _popupManager.RequestSinglePopup(std::make_shared<CrossPromoPopupRequest>(_crossPromoAd, [ad] {
    const auto held = ad.lock();
    return held != nullptr && held->IsValid();
  }));
}

void CrossPromoPopupScheduler::ShowedPromo() {
  _lastPromoPopupDay = _utcNow();
  // Resetting the pointer alone would not be enough: a request may still share the ad, and Release
  // is what makes it invalid there.
  if (_crossPromoAd != nullptr) _crossPromoAd->Release();
  _crossPromoAd.reset();
  FireCrossPromoAdChangedEvent();
}

void CrossPromoPopupScheduler::FireCrossPromoAdChangedEvent() { CrossPromoAdChangedEvent.Fire(_crossPromoAd); }

StorageDictionary CrossPromoPopupScheduler::Serialize() const {
  StorageDictionary storage = _storage;
  storage.SetDateTime(LastPromoPopupKey, _lastPromoPopupDay);
  return storage;
}

// Leaves the popup time alone and fires no event, unlike ShowedPromo. A second call finds the slot
// empty and does nothing.
void CrossPromoPopupScheduler::Release() {
  if (_crossPromoAd != nullptr) _crossPromoAd->Release();
  _crossPromoAd.reset();
}

}  // namespace isle
