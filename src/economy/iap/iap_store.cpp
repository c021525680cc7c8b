/*
 * Carries a purchase from the request through the platform's callbacks to its confirmation.
 * SyncWithServer refreshes the price points and then passes the store to the platform as its
 * listener; until OnInitialized clears the loading error, purchases are refused and products named
 * by the platform are not resolved. ProcessPurchase holds a new consumable in two lists, one of
 * purchases and one of platform transactions, paired by transaction id, and answers Pending.
 * MarkPurchaseAsConsumed later removes both entries and confirms, while ForgetUnconsumedPurchase
 * removes them without confirming.
 */
#include "src/economy/iap/iap_store.h"

#include <algorithm>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/adsanalytics/analytics/iap_analytics_events.h"
#include "src/backend/web_request/lumo_web_request.h"
#include "src/economy/iap/iap_order_id_parser.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

// Copes with a purchase that has no product, and leaves the receipt and the order id out of the
// text.
std::string Purchase::ToString() const {
  return engine::Format("[Purchase: TransactionID={0}, Product={1}, ShouldBeConsumed={2}, Source={3}]", TransactionID,
                        Product != nullptr ? Product->ToString() : std::string("null"),
                        ShouldBeConsumed ? "True" : "False", NameOf(Source));
}

// Members are initialised in the order the class declares them, and two steps rely on it:
// _purchaseIntent is copied out of server before server is moved into the catalogue, and _storage
// exists before the catalogue asks it for its dictionary.
IAPStore::IAPStore(StorageDictionary purchaseRoot, std::optional<PricePointsServerSettings> server,
                   RoutineRunner& routineRunner, StorageController& storageController,
                   IAPCatalog::ProductFactory factory, IAPCatalog::UtcNow utcNow,
                   std::shared_ptr<sdk::IPurchasingSdk> platform)
    : _routineRunner(routineRunner),
      _purchaseIntent(server ? server->PurchaseIntent : nullptr),
      _storage(std::move(purchaseRoot)),
      _iapCatalog(_storage.GetStorageDict(IAPCatalogStorageKey), std::move(server), storageController,
                  std::move(factory), std::move(utcNow)),
      _platform(std::move(platform)) {
  // A save without the key starts with no granted ids. A list that cannot be read is logged and
  // construction goes on, also with none.
  if (_storage.Contains(GrantedTransactionsKey)) {
    try {
      for (std::string& id : _storage.GetList<std::string>(GrantedTransactionsKey)) {
        _grantedTransactions.push_back(std::move(id));
      }
    } catch (const StorageDictionaryError& error) {
      engine::Log::Error(std::string("The granted transactions cannot be read: ") + error.what());
    }
  }
}

IAPStore::~IAPStore() { Release(); }

namespace {
// Owns the request to its end; nothing waits for it or reads its answer.
engine::Routine SendAndForget(std::shared_ptr<LumoWebRequest> request) {
  co_yield request->SendWebRequest();
  if (request->IsError()) engine::Log::Warning("The purchase intent was not delivered: " + request->ErrorMessage());
  request->Dispose();
}
}  // namespace

void IAPStore::Release() {
  if (_released) return;
  // StartSyncWithServer reads this flag, and so does SyncWithServer after its wait, so neither
  // starts the platform for a released store. It also makes the destructor's call harmless after
  // an explicit one.
  _released = true;
  if (!_syncRoutine.IsEmpty() && !_syncRoutine.IsDone()) _routineRunner.StopRoutine(_syncRoutine);
  _syncRoutine = engine::Routine();
  if (_platform) _platform->RemoveListener(*this);
}

void IAPStore::StartSyncWithServer(bool forceReload) {
  if (_released || (!_syncRoutine.IsEmpty() && !_syncRoutine.IsDone())) return;
  _syncRoutine = SyncWithServer(forceReload);
  _routineRunner.StartRoutine(_syncRoutine);
}

engine::Routine IAPStore::SyncWithServer(bool forceReload) {
  // Any state other than ProductsNotLoaded means a sync has got past the price points, even if the
  // platform then failed. After PurchasingUnavailable, for example, a call with false does nothing
  // and a call with true tries again.
  if (_loadingError != IAPStoreError::ProductsNotLoaded && !forceReload) co_return;
  // During a forced reload this closes the store again: InitiatePurchase refuses, and
  // ProcessPurchase leaves deliveries pending until OnInitialized runs.
  _loadingError = IAPStoreError::ProductsNotLoaded;
  co_yield _iapCatalog.UpdatePricePoints(forceReload);
  _loadingError = IAPStoreError::StoreInitializing;
  // Release may have run during the wait above. Without a platform the state stays at
  // StoreInitializing.
  if (!_platform || _released) co_return;
  std::vector<sdk::StoreProductDefinition> definitions;
  for (const std::unique_ptr<Product>& product : _iapCatalog.AllProducts()) {
    definitions.push_back({product->Identifier, IAPCatalog::GetProductType(product->Type)});
  }
  _platform->Initialize(*this, std::move(definitions));
}

// The catalogue is updated and the error cleared before the event fires, since handlers such as
// IAPWatcher query the catalogue straight away.
void IAPStore::OnInitialized(const std::vector<sdk::StoreProductInfo>& products) {
  _storeController = true;
  _iapCatalog.UpdateProducts(products);
  _loadingError = IAPStoreError::None;
  engine::Log::Info("IAPStore Initialized successfully.");
  InitializedEvent.Fire();
}

// Fires InitializedEvent just as success does, so a handler has to read LoadingError to tell the
// two apart. The error is set before the event for that reason.
void IAPStore::OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) {
  std::string text;
  bool warning = false;
  switch (reason) {
    case sdk::InitializationFailureReason::PurchasingUnavailable:
      _loadingError = IAPStoreError::PurchasingUnavailable;
      text = "Billing disabled!";
      warning = true;
      break;
    case sdk::InitializationFailureReason::NoProductsAvailable:
      _loadingError = IAPStoreError::NoProductsAvailable;
      text = "No products available for purchase!";
      break;
    case sdk::InitializationFailureReason::AppNotKnown:
      _loadingError = IAPStoreError::AppNotKnown;
      text = "Is your App correctly uploaded on the relevant publisher console?";
      break;
    default:
      _loadingError = IAPStoreError::StoreInitializeFailed;
      text = engine::Format("Unknown Store Initialization Failure Reason: {0}", static_cast<int>(reason));
      break;
  }
  if (!message.empty()) text += "\nStore message: " + message;
  if (warning) {
    engine::Log::Warning(text);
  } else {
    engine::Log::Error(text);
  }
  InitializedEvent.Fire();
}

// Null while the store is not ready, even for a product the catalogue holds; the public
// FindProduct has no such condition.
IAPStore::Product* IAPStore::FindProductOfPlatform(std::string_view identifier) const {
  if (_loadingError != IAPStoreError::None) return nullptr;
  return _iapCatalog.FindProduct(identifier);
}

// Each refusal fires PurchaseFailedEvent with its own error. The analytics event and the source
// come before the loading checks, so an attempt refused there is still counted.
void IAPStore::InitiatePurchase(Product* product, IapSource source) {
  if (product == nullptr) {
    engine::Log::Error("Cannot purchase a product which is null.");
    PurchaseFailedEvent.Fire(nullptr, IAPStorePurchaseFailedError::ProductNull);
    return;
  }
  IAPAnalyticsEvents::IAPPaymentInitiated(product->Identifier, NameOf(source));
  // The platform's transaction does not carry the source, so ProcessPurchase looks it up here by
  // product identifier.
  _lastKnownSources.Set(product->Identifier, source);
  if (_loadingError != IAPStoreError::None) {
    engine::Log::Error(engine::Format("Store wasn't loaded correctly. Loading Error: {0}", NameOf(_loadingError)));
    PurchaseFailedEvent.Fire(product, IAPStorePurchaseFailedError::StoreLoadingError);
    return;
  }
  if (!_storeController || !_platform) {
    engine::Log::Error("Store Controller unavailable.");
    PurchaseFailedEvent.Fire(product, IAPStorePurchaseFailedError::StoreNull);
    return;
  }
  if (_purchaseIntent) {
    // The factory may return null, and then nothing is sent. The purchase below does not wait for
    // the intent's delivery.
    if (std::shared_ptr<LumoWebRequest> intent = _purchaseIntent(product->Identifier)) {
      _routineRunner.StartRoutine(SendAndForget(std::move(intent)));
    }
  }
  engine::Log::Info("Going to start purchase of '" + product->Identifier + "'.");
  _platform->InitiatePurchase(product->Identifier);
}

// The result tells the platform whether the transaction is finished. Take a consumable T-1: the
// first delivery is held, announced and answered Pending; a second while it is held gets Pending
// with no event; one after RecordGrantedTransaction("T-1") gets Complete with no event.
sdk::PurchaseProcessingResult IAPStore::ProcessPurchase(const sdk::StoreTransaction& transaction) {
  Product* product = FindProductOfPlatform(transaction.ProductId);
  if (product == nullptr) {
    engine::Log::Error("Couldn't find StoreProduct for '" + transaction.ProductId + "' after purchasing was success!");
    // Pending keeps the paid transaction open at the platform. This also covers a delivery that
    // arrives while the loading error is set.
    return sdk::PurchaseProcessingResult::Pending;
  }
  Purchase purchase;
  purchase.Product = product;
  purchase.TransactionID = transaction.TransactionId;
  purchase.OrderId = IAPOrderIdParser::GetOrderId(transaction.Receipt, transaction.TransactionId, product->Identifier);
  purchase.ShouldBeConsumed = transaction.Type == sdk::StoreProductType::Consumable;
  purchase.Receipt = transaction.Receipt;
  const IapSource* source = _lastKnownSources.Find(product->Identifier);
  // Sources live in memory only, so a purchase started in an earlier run and delivered now is
  // Unknown.
  purchase.Source = source != nullptr ? *source : IapSource::Unknown;

  // Everything that is not a consumable completes at once and is never held or checked against the
  // granted ids, so the success event fires on each delivery.
  if (!purchase.ShouldBeConsumed) {
    engine::Log::Info("Purchase of subscription " + product->Identifier + " successful!");
    PurchaseSuccessEvent.Fire(purchase);
    return sdk::PurchaseProcessingResult::Complete;
  }
  if (WasGranted(purchase.TransactionID)) {
    // Granted and saved before the confirmation reached the platform: confirm, never grant again.
    engine::Log::Info("Purchase " + purchase.TransactionID + " of " + product->Identifier +
                      " was granted before; confirmed again.");
    return sdk::PurchaseProcessingResult::Complete;
  }
  const bool known = std::any_of(_unconsumedPurchases.begin(), _unconsumedPurchases.end(),
                                 [&](const Purchase& held) { return held.TransactionID == purchase.TransactionID; });
  if (known) return sdk::PurchaseProcessingResult::Pending;
  // Both lists are filled before the event fires, so a handler can mark or forget the purchase at
  // once. The event passes the local copy, which outlives such a removal.
  _unconsumedPurchases.push_back(purchase);
  _unconsumedProducts.push_back(transaction);
  engine::Log::Info("Purchase of " + product->Identifier + " successful! Transaction " + purchase.TransactionID);
  PurchaseSuccessEvent.Fire(purchase);
  return sdk::PurchaseProcessingResult::Pending;
}

IAPStorePurchaseFailedError IAPStore::MapFailureReason(sdk::PurchaseFailureReason reason) {
  // There is no default label, so a compiler can warn about an enumerator without a case. A value
  // outside the enumeration reaches the log line below and becomes Unknown.
  switch (reason) {
    case sdk::PurchaseFailureReason::PurchasingUnavailable:
      return IAPStorePurchaseFailedError::PurchasingUnavailable;
    case sdk::PurchaseFailureReason::ExistingPurchasePending:
      return IAPStorePurchaseFailedError::ExistingPurchasePending;
    case sdk::PurchaseFailureReason::ProductUnavailable:
      return IAPStorePurchaseFailedError::ProductUnavailable;
    case sdk::PurchaseFailureReason::SignatureInvalid:
      return IAPStorePurchaseFailedError::SignatureInvalid;
    case sdk::PurchaseFailureReason::UserCancelled:
      return IAPStorePurchaseFailedError::UserCancelled;
    case sdk::PurchaseFailureReason::PaymentDeclined:
      return IAPStorePurchaseFailedError::PaymentDeclined;
    case sdk::PurchaseFailureReason::DuplicateTransaction:
      return IAPStorePurchaseFailedError::DuplicateTransaction;
    case sdk::PurchaseFailureReason::Unknown:
      return IAPStorePurchaseFailedError::Unknown;
  }
  engine::Log::Error(engine::Format("Missing Purchase Failure Reason '{0}' mapping", static_cast<int>(reason)));
  return IAPStorePurchaseFailedError::Unknown;
}

void IAPStore::OnPurchaseFailed(const std::string& productId, sdk::PurchaseFailureReason reason,
                                const std::string& message) {
  const IAPStorePurchaseFailedError error = MapFailureReason(reason);
  std::string text = reason == sdk::PurchaseFailureReason::UserCancelled
                         ? std::string("Used cancelled")
                         : engine::Format("Failed to purchase {0}: {1}", productId, NameOf(error));
  if (!message.empty()) text += "\nStore message: " + message;
  if (reason == sdk::PurchaseFailureReason::UserCancelled) {
    engine::Log::Warning(text);
  } else {
    engine::Log::Error(text);
  }
  // The product is null when the store is not ready or the identifier is unknown, so handlers must
  // accept null.
  PurchaseFailedEvent.Fire(FindProductOfPlatform(productId), error);
}

void IAPStore::OnPurchaseDeferred(const std::string& productId) {
  engine::Log::Info(engine::Format("Purchase Deferred {0}", productId));
  // Nothing is held for a deferred purchase; it enters the lists only if ProcessPurchase is called
  // for it. The product may be null here too.
  PurchaseDeferredEvent.Fire(FindProductOfPlatform(productId));
}

// Matches by transaction id alone. Both entries are looked up before either is erased, so a failed
// call leaves the lists as they were.
void IAPStore::MarkPurchaseAsConsumed(const Purchase& purchase) {
  const std::string identifier = purchase.Product != nullptr ? purchase.Product->Identifier : std::string();
  const auto held = std::find_if(_unconsumedPurchases.begin(), _unconsumedPurchases.end(),
                                 [&](const Purchase& p) { return p.TransactionID == purchase.TransactionID; });
  if (held == _unconsumedPurchases.end()) {
    engine::Log::Error(engine::Format(
        "Cannot mark Purchase of {0} with TransactionID {1} as consumed: purchase not found in the unconsumed list!",
        identifier, purchase.TransactionID));
    return;
  }
  const auto linked = std::find_if(_unconsumedProducts.begin(), _unconsumedProducts.end(),
                                   [&](const sdk::StoreTransaction& t) { return t.TransactionId == purchase.TransactionID; });
  if (linked == _unconsumedProducts.end()) {
    engine::Log::Error(engine::Format(
        "Cannot mark purchase of {0} with transactionID {1} as consumed: it has no linked Product!", identifier,
        purchase.TransactionID));
    return;
  }
  // The copies are needed because erasing destroys the entries, while the platform, the analytics
  // and the event use them afterwards. With the entries gone first, a repeated call from a handler
  // finds nothing to confirm twice.
  const Purchase confirmed = *held;
  const sdk::StoreTransaction transaction = *linked;
  _unconsumedPurchases.erase(held);
  _unconsumedProducts.erase(linked);
  if (_platform) _platform->ConfirmPendingPurchase(transaction);
  IAPAnalyticsEvents::IAPPaymentConfirmed(confirmed);
  PurchaseConsumedEvent.Fire(confirmed);
}

// An id that is not held is ignored without an error, unlike in MarkPurchaseAsConsumed.
void IAPStore::ForgetUnconsumedPurchase(const Purchase& purchase) {
  std::erase_if(_unconsumedPurchases, [&](const Purchase& p) { return p.TransactionID == purchase.TransactionID; });
  std::erase_if(_unconsumedProducts,
                [&](const sdk::StoreTransaction& t) { return t.TransactionId == purchase.TransactionID; });
}

void IAPStore::RecordGrantedTransaction(std::string_view transactionId) {
  // An id already present keeps its place in the queue, and nothing is written.
  if (transactionId.empty() || WasGranted(transactionId)) return;
  // New ids join the back and the oldest leave from the front: with 500 held, one more makes 501
  // and the first is dropped.
  _grantedTransactions.emplace_back(transactionId);
  while (_grantedTransactions.size() > MaxGrantedTransactions) _grantedTransactions.pop_front();
  StorePurchaseRoot();
}

bool IAPStore::WasGranted(std::string_view transactionId) const {
  return std::find(_grantedTransactions.begin(), _grantedTransactions.end(), transactionId) !=
         _grantedTransactions.end();
}

void IAPStore::StorePurchaseRoot() {
  _storage.SetCollection(GrantedTransactionsKey, _grantedTransactions);
}

StorageDictionary IAPStore::Serialize() const {
  StorageDictionary storage = _storage;
  storage.SetCollection(GrantedTransactionsKey, _grantedTransactions);
  return storage;
}

IAPWatcher::IAPWatcher(IAPStore& store, IAPStore::Predicate predicate)
    : _store(&store), _predicate(std::move(predicate)) {
  _handle = _store->InitializedEvent.Add([this] { Refresh(); });
  // Covers a store that initialised before this watcher existed. No handler can be attached to
  // StoreProductChangedEvent yet, so the first result has to be read from StoreProduct.
  Refresh();
}

// Runs after a failed initialisation too, and fires even when the product is the same as before.
// The product is null when no available one matches.
void IAPWatcher::Refresh() {
  _storeProduct = _store->FindProduct(_predicate, false);
  StoreProductChangedEvent.Fire(_storeProduct);
}

// The null pointer marks the watcher as released. Until then it holds a plain pointer to the
// store, so it must be released or destroyed before the store is.
void IAPWatcher::Release() {
  if (_store == nullptr) return;
  _store->InitializedEvent.Remove(_handle);
  _store = nullptr;
}

}  // namespace isle
