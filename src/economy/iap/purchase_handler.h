// The game scene's component between the buttons that sell store products and the in-app store: it
// shows a waiting popup while the platform works and the failure popups, and hands each successful
// purchase to the product consumer that grants it. A granted purchase is recorded, saved, and only
// then confirmed to the platform, so a kill at any step grants it exactly once.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "src/economy/iap/iap_store_types.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class CriticalProcesses;
class GameStats;
class IAPStore;
class LumoStoreProduct;
class PopupManager;
class PopupRequest;
class ProductConsumers;
class StorageController;
struct Purchase;

class PurchaseHandler : public engine::Component {
 public:
  using PurchaseConsumedDelegate = std::function<void(const Purchase&)>;

  void Initialize(IAPStore& store, PopupManager& popupManager, CriticalProcesses& criticalProcesses,
                  GameStats& gameStats, StorageController& storageController, ProductConsumers& productConsumers);
  void InitiatePurchase(LumoStoreProduct* product, IapSource iapSource, PurchaseConsumedDelegate purchaseConsumedCallback);
  // Why purchases cannot start now; empty while the store is loaded (or for a state without a text).
  LocalizedString StoreLoadingError() const;
  // The waiting popup of the purchase in flight, if any.
  const std::shared_ptr<PopupRequest>& PurchasePopupRequest() const { return _purchasePopupRequest; }

 protected:
  void OnDestroy() override;

 private:
  void OnPurchaseSuccess(const Purchase& purchase);
  void OnPurchaseFailed(LumoStoreProduct* product, IAPStorePurchaseFailedError error);
  void OnPurchaseDeferred(LumoStoreProduct* product);
  void ShowPurchaseSuccessPopup(const Purchase& purchase);
  void OnConsumePurchase(const Purchase& purchase);
  void ConsumeNextUnconsumedPurchase();
  void ShowFailurePopup(const LocalizedString& reason);
  void ClosePurchasePopup();
  bool SaveGame();

  IAPStore* _store = nullptr;
  PopupManager* _popupManager = nullptr;
  GameStats* _gameStats = nullptr;
  CriticalProcesses* _criticalProcesses = nullptr;
  StorageController* _storageController = nullptr;
  ProductConsumers* _productConsumers = nullptr;
  std::shared_ptr<PopupRequest> _purchasePopupRequest;
  PurchaseConsumedDelegate _purchaseConsumedCallback;
  // Transactions handed to a consumer and not yet granted: asked again, they are not granted twice.
  std::set<std::string> _granting;
  std::uint64_t _successHandle = 0;
  std::uint64_t _failedHandle = 0;
  std::uint64_t _deferredHandle = 0;
  engine::Lifetime _lifetime;
};

}  // namespace isle
