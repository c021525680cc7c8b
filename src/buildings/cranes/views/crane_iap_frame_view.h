// The crane store frame that the hire-or-buy popup and the cranes overview share: the current crane
// offer (for a wallet price or as a store product on sale) or, without one, the default crane
// product. It tells its owner once when cranes were bought.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/base/event.h"

namespace engine {
class GameObject;
}

namespace isle {

class Balance;
class CraneIAPManager;
class CraneOffer;
class CraneOfferManager;
class CurrencyButton;
class CurrencyView;
class FrameViewBase;
class GameStats;
class IAPSaleButton;
class PurchaseHandler;

class CraneIAPFrameView : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    FrameViewBase* frameView = nullptr;
    CurrencyView* currencyView = nullptr;
    engine::GameObject* iapButtonRoot = nullptr;
    IAPSaleButton* iapSaleButton = nullptr;
    engine::GameObject* currencyButtonRoot = nullptr;
    CurrencyButton* currencyButton = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // The purchase handler may be null where the scene sells nothing: the store button then does nothing.
  void Initialize(PurchaseHandler* purchaseHandler, CraneIAPManager& craneIAPManager,
                  CraneOfferManager& craneOfferManager, Balance& balance, GameStats& gameStats,
                  std::function<void()> cranePurchasedCallback);
  void Deinitialize();
  // The offer went with its game: let go without touching it.
  void Forget() {
    _craneOffer = nullptr;
    _awardedHandle = 0;
    _cranePurchasedCallback = nullptr;
  }

  // Bound to the currency button.
  void OnCurrencyButtonClicked();

  CraneOffer* ShownOffer() const { return _craneOffer; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void PresentOffer(CraneOffer& offer, PurchaseHandler* purchaseHandler);
  void OnCranesPurchased();

  Parts _parts;
  std::function<void()> _cranePurchasedCallback;
  CraneOffer* _craneOffer = nullptr;
  engine::EventHandle _awardedHandle = 0;
};

}  // namespace isle
