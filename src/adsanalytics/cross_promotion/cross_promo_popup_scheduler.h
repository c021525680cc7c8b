// When the full-screen cross-promotion popup may appear in the town: it holds one interstitial,
// asked for again while there is none, and lets it be shown only to a player of the least level, on
// one of their own regular islands, with no tutorial running, and no sooner than the balance data's
// time after the previous popup closed, by the trusted clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/adsanalytics/cross_promotion/cross_promo_properties.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

namespace CrossPromotion {
class CrossPromoAd;
}
class CrossPromo;
class PopupManager;

class CrossPromoPopupScheduler : public IStorable {
 public:
  static constexpr const char* LastPromoPopupKey = "LastPromoPopupKey";

  // What the scheduler reads of the town; the game fills it from its managers.
  struct Town {
    std::function<std::int32_t()> playerLevel;
    std::function<bool()> worldMapVisible;
    std::function<bool()> onOwnRegularIsland;
    std::function<bool()> hasActiveTutorial;
  };

  CrossPromoPopupScheduler(StorageDictionary storage, PopupManager& popupManager, CrossPromo& crossPromo,
                           const CrossPromoProperties& properties, Town town,
                           std::function<engine::DateTime()> utcNow);
  ~CrossPromoPopupScheduler() override;

  const std::shared_ptr<CrossPromotion::CrossPromoAd>& CrossPromoAd() const { return _crossPromoAd; }
  engine::Event<const std::shared_ptr<CrossPromotion::CrossPromoAd>&> CrossPromoAdChangedEvent;

  double TimeToNextPopup() const;
  // secondsSinceLevelLoad: since the game scene was loaded.
  bool CanShowPopup(double secondsSinceLevelLoad) const;
  void TryGetCrossPromoAd();
  void ShowCrossPromo(double secondsSinceLevelLoad);
  // The popup was closed.
  void ShowedPromo();

  StorageDictionary Serialize() const override;
  void Release();
  // Ends when the scheduler goes.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

 private:
  void FireCrossPromoAdChangedEvent();

  StorageDictionary _storage;
  PopupManager& _popupManager;
  CrossPromo& _crossPromo;
  CrossPromoProperties _properties;
  Town _town;
  std::function<engine::DateTime()> _utcNow;
  engine::DateTime _lastPromoPopupDay;
  std::shared_ptr<CrossPromotion::CrossPromoAd> _crossPromoAd;
  engine::Lifetime _lifetime;
};

}  // namespace isle
