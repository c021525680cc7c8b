// When the game tries an interstitial by itself: when a popup closes (a level-up popup after every
// few levels, any popup once enough play time passed), when the player switches islands, never
// soon after an in-app purchase. The level mark and the purchase cool-down are kept in the save.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "src/core/ads/ad_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class GameState;
class IAPStore;
class InterstitialAdsManager;
class OverworldManager;
class PopupManager;
class PopupRequest;
class XPLevel;

class InterstitialAdsTrigger final : public IStorable {
 public:
  static constexpr std::string_view NextLevelUpInterstitialLevelStorageKey = "NextLevelUpInterstitialLevel";
  static constexpr std::string_view CooldownAfterIAPPurchasedKey = "CooldownAfterIAPPurchased";

  InterstitialAdsTrigger(StorageDictionary storage, const InterstitialAdsProperties& properties,
                         InterstitialAdsManager& interstitialAdsManager, GameState& gameState, const XPLevel& xpLevel,
                         PopupManager& popupManager, OverworldManager* overworldManager, IAPStore* iapStore,
                         std::function<engine::DateTime()> utcNow);
  ~InterstitialAdsTrigger() override;
  InterstitialAdsTrigger(const InterstitialAdsTrigger&) = delete;
  InterstitialAdsTrigger& operator=(const InterstitialAdsTrigger&) = delete;

  bool IsReady() const;
  bool InGameInterstitialReady() const;
  bool IsLevelUpInterstitialReady() const;

  void TryShowPopupClosedInterstitial(const std::shared_ptr<PopupRequest>& request);
  void TryShowInGameInterstitial();

  std::int32_t NextLevelUpInterstitialLevel() const { return _levelUpNextInterstitialLevel; }
  std::int32_t NextInGameInterstitialSecondsPlayed() const { return _inGameNextInterstitialSecondsPlayed; }

  void Release();
  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  const InterstitialAdsProperties& _properties;
  InterstitialAdsManager& _interstitialAdsManager;
  GameState& _gameState;
  const XPLevel& _xpLevel;
  PopupManager& _popupManager;
  OverworldManager* _overworldManager;
  IAPStore* _iapStore;
  std::function<engine::DateTime()> _utcNow;
  std::int32_t _levelUpNextInterstitialLevel = 1;
  std::int32_t _inGameNextInterstitialSecondsPlayed = 0;
  engine::DateTime _cooldownAfterIAPPurchased = engine::DateTime::MinValue;
  engine::EventHandle _popupClosedHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _purchaseHandle = 0;
};

}  // namespace isle
