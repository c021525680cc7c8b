/*
 * Listens for closed popups, island changes and purchases, and turns the first two into attempts
 * to show an interstitial. Two marks space the shows: a player level, kept in the save, and the
 * seconds played this session, which start afresh. Both move only after the manager reports a
 * started show, so a refused attempt can be repeated at the next event.
 */
#include "src/core/ads/triggers/interstitial_ads_trigger.h"

#include <utility>

#include "src/core/ads/interstitial_ads_manager.h"
#include "src/core/game_state/game_state.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

// The properties, managers and game state are kept by reference or pointer and must outlive the
// trigger, whose destructor still unsubscribes from them.
InterstitialAdsTrigger::InterstitialAdsTrigger(StorageDictionary storage, const InterstitialAdsProperties& properties,
                                               InterstitialAdsManager& interstitialAdsManager, GameState& gameState,
                                               const XPLevel& xpLevel, PopupManager& popupManager,
                                               OverworldManager* overworldManager, IAPStore* iapStore,
                                               std::function<engine::DateTime()> utcNow)
    : _storage(std::move(storage)),
      _properties(properties),
      _interstitialAdsManager(interstitialAdsManager),
      _gameState(gameState),
      _xpLevel(xpLevel),
      _popupManager(popupManager),
      _overworldManager(overworldManager),
      _iapStore(iapStore),
      _utcNow(std::move(utcNow)) {
  _levelUpNextInterstitialLevel = _storage.Get<std::int32_t>(NextLevelUpInterstitialLevelStorageKey, 1);
  // MinValue lies in the past, so a save without a purchase has no cool-down.
  _cooldownAfterIAPPurchased = _storage.GetDateTime(CooldownAfterIAPPurchasedKey, engine::DateTime::MinValue);
  // The first in-game interstitial also waits one full interval: with 180, not before 180 s of
  // this session.
  _inGameNextInterstitialSecondsPlayed = _properties.IngameIntervalSeconds;
  _popupClosedHandle = _popupManager.PopupClosedEvent.Add(
      [this](const std::shared_ptr<PopupRequest>& request, bool) { TryShowPopupClosedInterstitial(request); });
  if (_overworldManager != nullptr) {
    _islandChangedHandle = _overworldManager->IslandChangedEvent.Add([this](BaseIsland*) { TryShowInGameInterstitial(); });
  }
  if (_iapStore != nullptr) {
    _purchaseHandle = _iapStore->PurchaseSuccessEvent.Add([this](const Purchase&) {
      _cooldownAfterIAPPurchased = _utcNow().AddSeconds(_properties.CooldownAfterIapSeconds);
    });
  }
}

InterstitialAdsTrigger::~InterstitialAdsTrigger() { Release(); }

bool InterstitialAdsTrigger::IsReady() const {
  // The cool-down is an end time, not a duration: with 3600 s, a purchase at 12:00 blocks until
  // just after 13:00.
  return _interstitialAdsManager.IsReady() && _cooldownAfterIAPPurchased < _utcNow();
}

bool InterstitialAdsTrigger::InGameInterstitialReady() const {
  return IsReady() && !_popupManager.IsShowingPopup() &&
         _gameState.TotalMinutesPlayed().Value() >= _properties.IngameMinutesPlayed &&
         _gameState.SecondsPlayedInThisSession() >= _inGameNextInterstitialSecondsPlayed;
}

bool InterstitialAdsTrigger::IsLevelUpInterstitialReady() const {
  // The level-up popup has just closed, so another popup may still be showing.
  return IsReady() && _gameState.TotalMinutesPlayed().Value() >= _properties.LevelMinutesPlayed &&
         _xpLevel.Level() >= _levelUpNextInterstitialLevel;
}

void InterstitialAdsTrigger::TryShowPopupClosedInterstitial(const std::shared_ptr<PopupRequest>& request) {
  // The order of the conditions matters: ShowAd has a visible effect, so it comes last, after the
  // popup type and the level rule.
  if (std::dynamic_pointer_cast<LevelUpPopupRequest>(request) != nullptr && IsLevelUpInterstitialReady() &&
      _interstitialAdsManager.ShowAd()) {
    // Counted from the current level, not from the old mark: at level 5 with a step of 3 the next
    // is 8, even if the mark was still 1.
    _levelUpNextInterstitialLevel = _xpLevel.Level() + _properties.LevelAmount;
    return;
  }
  // Other popups, and level-up popups that brought no ad, still get a try under the play-time
  // rule.
  TryShowInGameInterstitial();
}

void InterstitialAdsTrigger::TryShowInGameInterstitial() {
  if (IsReady() && InGameInterstitialReady() && _interstitialAdsManager.ShowAd()) {
    // Counted from this show, so late shows don't pile up: one at 1860 s with an interval of 180
    // sets the mark to 2040.
    _inGameNextInterstitialSecondsPlayed = _gameState.SecondsPlayedInThisSession() + _properties.IngameIntervalSeconds;
  }
}

// Removes the handlers, which capture this. Zeroed handles make a second call harmless, as when
// the destructor follows an explicit Release.
void InterstitialAdsTrigger::Release() {
  if (_purchaseHandle != 0 && _iapStore != nullptr) _iapStore->PurchaseSuccessEvent.Remove(_purchaseHandle);
  _purchaseHandle = 0;
  if (_popupClosedHandle != 0) _popupManager.PopupClosedEvent.Remove(_popupClosedHandle);
  _popupClosedHandle = 0;
  if (_islandChangedHandle != 0 && _overworldManager != nullptr) {
    _overworldManager->IslandChangedEvent.Remove(_islandChangedHandle);
  }
  _islandChangedHandle = 0;
}

StorageDictionary InterstitialAdsTrigger::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(NextLevelUpInterstitialLevelStorageKey, _levelUpNextInterstitialLevel);
  storage.SetDateTime(CooldownAfterIAPPurchasedKey, _cooldownAfterIAPPurchased);
  return storage;
}

}  // namespace isle
