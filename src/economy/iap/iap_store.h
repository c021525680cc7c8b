// The game's gateway to the platform's in-app purchase service. It owns the catalogue, brings it up
// to date and then starts the platform service with its products, starts purchases, keeps every
// successful consumable purchase unconsumed until the game has granted it, and confirms it to the
// platform afterwards. The ids of granted transactions are kept (the newest 500, saved in the
// purchase root), so a transaction the platform delivers again is confirmed without a second grant.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/economy/iap/iap_catalog.h"
#include "src/economy/iap/iap_store_types.h"
#include "src/economy/iap/purchase.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class RoutineRunner;
class StorageController;

class IAPStore : public sdk::IStoreListener {
 public:
  static constexpr std::string_view IAPCatalogStorageKey = "IAPCatalogStorage";
  static constexpr std::string_view GrantedTransactionsKey = "GrantedTransactions";
  static constexpr std::size_t MaxGrantedTransactions = 500;

  using Product = LumoStoreProduct;
  using Predicate = IAPCatalog::Predicate;

  // purchaseRoot: the save tree's purchase root. server: none disables the price-points refresh.
  IAPStore(StorageDictionary purchaseRoot, std::optional<PricePointsServerSettings> server,
           RoutineRunner& routineRunner, StorageController& storageController, IAPCatalog::ProductFactory factory,
           IAPCatalog::UtcNow utcNow, std::shared_ptr<sdk::IPurchasingSdk> platform);
  ~IAPStore() override;
  IAPStore(const IAPStore&) = delete;
  IAPStore& operator=(const IAPStore&) = delete;

  // Refreshes the catalogue, then starts the platform service; does not wait for its answer.
  engine::Routine SyncWithServer(bool forceReload);
  // The same on the store's own runner, so a start-up need not wait for the price points; one at a
  // time, and stopped when the store is released.
  void StartSyncWithServer(bool forceReload);
  void InitiatePurchase(Product* product, IapSource source);
  // Confirms a granted purchase to the platform.
  void MarkPurchaseAsConsumed(const Purchase& purchase);
  // Takes a purchase out of the unconsumed list without confirming it: its grant is done but not yet
  // saved, so the platform keeps it pending and delivers it again at the next start.
  void ForgetUnconsumedPurchase(const Purchase& purchase);
  std::vector<Purchase> UnconsumedPurchases() const { return {_unconsumedPurchases.begin(), _unconsumedPurchases.end()}; }

  // Recorded before the save that makes the grant last; kept in the purchase root.
  void RecordGrantedTransaction(std::string_view transactionId);
  bool WasGranted(std::string_view transactionId) const;

  Product* FindProduct(std::string_view identifier) const { return _iapCatalog.FindProduct(identifier); }
  Product* FindProduct(const Predicate& predicate, bool includeUnavailable) const {
    return _iapCatalog.FindProduct(predicate, includeUnavailable);
  }
  std::vector<Product*> GetProducts(const Predicate& predicate, bool includeUnavailable) const {
    return _iapCatalog.GetProducts(predicate, includeUnavailable);
  }
  IAPCatalog& Catalog() { return _iapCatalog; }
  IAPStoreError LoadingError() const { return _loadingError; }

  // Writes the granted transactions into the purchase root (which the store's storage views).
  StorageDictionary Serialize() const;
  // Stops listening to the platform. A second call does nothing.
  void Release();

  // sdk::IStoreListener
  void OnInitialized(const std::vector<sdk::StoreProductInfo>& products) override;
  void OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) override;
  sdk::PurchaseProcessingResult ProcessPurchase(const sdk::StoreTransaction& transaction) override;
  void OnPurchaseFailed(const std::string& productId, sdk::PurchaseFailureReason reason,
                        const std::string& message) override;
  void OnPurchaseDeferred(const std::string& productId) override;

  static IAPStorePurchaseFailedError MapFailureReason(sdk::PurchaseFailureReason reason);

  engine::Event<> InitializedEvent;
  engine::Event<const Purchase&> PurchaseSuccessEvent;
  engine::Event<Product*, IAPStorePurchaseFailedError> PurchaseFailedEvent;
  engine::Event<Product*> PurchaseDeferredEvent;
  engine::Event<const Purchase&> PurchaseConsumedEvent;

 private:
  Product* FindProductOfPlatform(std::string_view identifier) const;
  void StorePurchaseRoot();

  RoutineRunner& _routineRunner;
  std::function<std::shared_ptr<LumoWebRequest>(std::string_view)> _purchaseIntent;
  StorageDictionary _storage;
  IAPCatalog _iapCatalog;
  std::shared_ptr<sdk::IPurchasingSdk> _platform;
  bool _storeController = false;
  std::deque<Purchase> _unconsumedPurchases;
  std::vector<sdk::StoreTransaction> _unconsumedProducts;
  OrderedMap<std::string, IapSource> _lastKnownSources;
  std::deque<std::string> _grantedTransactions;
  IAPStoreError _loadingError = IAPStoreError::ProductsNotLoaded;
  bool _released = false;
  engine::Routine _syncRoutine;
};

// Keeps the cheapest available product that matches up to date as the store initialises.
class IAPWatcher {
 public:
  IAPWatcher(IAPStore& store, IAPStore::Predicate predicate);
  ~IAPWatcher() { Release(); }
  IAPWatcher(const IAPWatcher&) = delete;
  IAPWatcher& operator=(const IAPWatcher&) = delete;

  LumoStoreProduct* StoreProduct() const { return _storeProduct; }
  void Release();

  engine::Event<LumoStoreProduct*> StoreProductChangedEvent;

 private:
  void Refresh();

  IAPStore* _store;
  IAPStore::Predicate _predicate;
  LumoStoreProduct* _storeProduct = nullptr;
  engine::EventHandle _handle = 0;
};

}  // namespace isle
