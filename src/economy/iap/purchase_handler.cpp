/*
 * Takes a purchase from the player's tap to a saved and confirmed grant. InitiatePurchase puts up
 * a spinner and asks the store, whose success, failure and deferral events each take the spinner
 * down. A success goes to a product consumer, which calls back when the reward is granted;
 * OnConsumePurchase then records it, saves, and only after a good save tells the store.
 * Transactions being granted are kept in _granting, so the same one isn't offered twice, and
 * unconsumed purchases are worked off one after another. Initialize must run before a purchase can
 * start.
 */
#include "src/economy/iap/purchase_handler.h"

#include <cctype>
#include <utility>

#include "engine/core/log.h"
#include "src/adsanalytics/analytics/iap_analytics_events.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/managers/critical_processes.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/product_consumers.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/spinner_popup/spinner_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, hence the cast through unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

void PurchaseHandler::Initialize(IAPStore& store, PopupManager& popupManager, CriticalProcesses& criticalProcesses,
                                 GameStats& gameStats, StorageController& storageController,
                                 ProductConsumers& productConsumers) {
  _store = &store;
  _popupManager = &popupManager;
  _criticalProcesses = &criticalProcesses;
  _gameStats = &gameStats;
  _storageController = &storageController;
  _productConsumers = &productConsumers;
  // Subscribes before the pass over unconsumed purchases below, so the handler is fully set up if
  // a grant completes at once.
  _successHandle = _store->PurchaseSuccessEvent.Add([this](const Purchase& purchase) { OnPurchaseSuccess(purchase); });
  _failedHandle = _store->PurchaseFailedEvent.Add(
      [this](LumoStoreProduct* product, IAPStorePurchaseFailedError error) { OnPurchaseFailed(product, error); });
  _deferredHandle = _store->PurchaseDeferredEvent.Add([this](LumoStoreProduct* product) { OnPurchaseDeferred(product); });
  // A purchase the platform reported again at start-up is granted now.
  ConsumeNextUnconsumedPurchase();
}

LocalizedString PurchaseHandler::StoreLoadingError() const {
  if (_store == nullptr) return Localization::LiteralEmpty();
  switch (_store->LoadingError()) {
    case IAPStoreError::StoreInitializing:
      return Localization::Key("purchase.failed_internet_connection");
    case IAPStoreError::PurchasingUnavailable:
      return Localization::Key("purchase.failed_purchasing_unavailable");
    // Empty for no error as well as for errors without a text of their own.
    default:
      return Localization::LiteralEmpty();
  }
}

void PurchaseHandler::InitiatePurchase(LumoStoreProduct* product, IapSource iapSource,
                                       PurchaseConsumedDelegate purchaseConsumedCallback) {
  if (_store == nullptr) {
    engine::Log::Error("Cannot initiate Purchase, PurchaseHandler was never initialized.");
    return;
  }
  if (_store->LoadingError() != IAPStoreError::None) {
    ShowFailurePopup(StoreLoadingError());
    return;
  }
  // The spinner request doubles as the mark of a purchase in flight; ClosePurchasePopup clears it
  // on any of the three answers.
  if (_purchasePopupRequest != nullptr) {
    engine::Log::Error("Purchase failed, Another purchase is still pending.");
    return;
  }
  _purchasePopupRequest = std::make_shared<SpinnerPopupRequest>(
      "purchase_loading", Localization::Concat({Localization::Key("communicating_with_store"),
                                                Localization::LiteralNewLine(), Localization::Key("one_moment_please")}));
  _popupManager->RequestInActiveSequence(_purchasePopupRequest);
  _criticalProcesses->RegisterCriticalProcess(this);
  _purchaseConsumedCallback = std::move(purchaseConsumedCallback);
  // Comes last: spinner, critical process and callback are in place, so an answer given during
  // this call finds them all.
  _store->InitiatePurchase(product, iapSource);
}

void PurchaseHandler::ClosePurchasePopup() {
  if (_purchasePopupRequest == nullptr) return;
  // The member is emptied before the popup is removed, so a nested call from the removal returns
  // at the first line.
  std::shared_ptr<PopupRequest> request = std::move(_purchasePopupRequest);
  _purchasePopupRequest = nullptr;
  _popupManager->RemovePopupRequest(request, true);
}

void PurchaseHandler::OnPurchaseSuccess(const Purchase& purchase) {
  ClosePurchasePopup();
  // A product that needs consuming keeps its callback until the reward is granted. Otherwise there
  // is nothing to wait for, and the callback runs now.
  if (purchase.ShouldBeConsumed) {
    AudioManager::PlayClipWithLowerMusicVolume(Clip::IAPCompleted, 1.0f, 0.2f);
    ShowPurchaseSuccessPopup(purchase);
  } else {
    PurchaseConsumedDelegate callback = std::move(_purchaseConsumedCallback);
    _purchaseConsumedCallback = nullptr;
    if (callback) callback(purchase);
  }
  _criticalProcesses->UnregisterCriticalProcess(this);
}

void PurchaseHandler::ShowPurchaseSuccessPopup(const Purchase& purchase) {
  // A transaction already in _granting has its popup open or waiting; a repeated report must not
  // hand it to a consumer again.
  if (purchase.Product == nullptr || _granting.contains(purchase.TransactionID)) return;
  IProductConsumer* consumer = _productConsumers->GetProductConsumer(*purchase.Product);
  if (consumer == nullptr) {
    engine::Log::Error("There is no IProductConsumer for purchase: " + purchase.ToString());
    return;
  }
  // Goes in before the consumer is called, because a reward of treasure chests alone calls back at
  // once and OnConsumePurchase erases the entry. Inserted afterwards, it would stay in the set for
  // good.
  _granting.insert(purchase.TransactionID);
  // The purchase is captured by value, as the popup may be collected long after the caller's
  // reference is gone. The binding to _lifetime ends with OnDestroy.
  consumer->TryConsumeProduct(*purchase.Product, _lifetime.Bind([this, purchase] { OnConsumePurchase(purchase); }));
}

bool PurchaseHandler::SaveGame() {
  bool failed = false;
  // Save returns no result here, so failure is learned from the event. The handler writes to a
  // local variable and is therefore removed before this method returns.
  const engine::EventHandle handle = _storageController->SaveFailedEvent.Add([&failed] { failed = true; });
  _storageController->Save();
  _storageController->SaveFailedEvent.Remove(handle);
  return !failed;
}

void PurchaseHandler::OnConsumePurchase(const Purchase& purchase) {
  // Null once OnDestroy has run.
  if (_store == nullptr) return;
  _granting.erase(purchase.TransactionID);
  // Granted: recorded and saved first, so the platform is told only of a grant that lasts.
  _store->RecordGrantedTransaction(purchase.TransactionID);
  _gameStats->IAPConsumed(purchase.Product->DollarPrice);
  if (SaveGame()) {
    _store->MarkPurchaseAsConsumed(purchase);
    engine::Log::Info("IAP handled, purchases marked as consumed. Transaction " + purchase.TransactionID);
  } else {
    // Left pending with the platform: redelivered at the next start, it is granted then only if
    // this grant was lost with the save.
    _store->ForgetUnconsumedPurchase(purchase);
    engine::Log::Error("The game could not be saved after granting transaction " + purchase.TransactionID +
                       "; it is not confirmed yet.");
  }
  // Moved out and cleared before it is called, so a callback that starts another purchase can
  // store a new one without it being wiped here.
  PurchaseConsumedDelegate callback = std::move(_purchaseConsumedCallback);
  _purchaseConsumedCallback = nullptr;
  if (callback) callback(purchase);
  // Moves on to the next one: with A and B unconsumed, B's popup is requested only once A has been
  // granted.
  ConsumeNextUnconsumedPurchase();
}

void PurchaseHandler::ConsumeNextUnconsumedPurchase() {
  if (_store == nullptr) return;
  for (const Purchase& purchase : _store->UnconsumedPurchases()) {
    if (_granting.contains(purchase.TransactionID)) continue;
    ShowPurchaseSuccessPopup(purchase);
    // Stops after one, because a consumer may finish at once and change the store's list while it
    // is being walked. The rest follow from OnConsumePurchase.
    return;
  }
}

void PurchaseHandler::OnPurchaseFailed(LumoStoreProduct* product, IAPStorePurchaseFailedError error) {
  ClosePurchasePopup();
  if (product != nullptr) {
    // For a loading error the event carries the name of the store's own error, unchanged. Other
    // errors go in lower case, so PaymentDeclined becomes "paymentdeclined".
    const std::string text = error == IAPStorePurchaseFailedError::StoreLoadingError
                                 ? std::string(NameOf(_store->LoadingError()))
                                 : Lower(NameOf(error));
    IAPAnalyticsEvents::IAPPaymentCancelled(product->Identifier, text);
  }
  // Left empty when the player cancelled, and then no popup is shown.
  std::optional<LocalizedString> reason;
  switch (error) {
    case IAPStorePurchaseFailedError::StoreLoadingError:
      reason = StoreLoadingError();
      break;
    case IAPStorePurchaseFailedError::PurchasingUnavailable:
      reason = Localization::Key("purchase.failed_purchasing_unavailable");
      break;
    case IAPStorePurchaseFailedError::ExistingPurchasePending:
      reason = Localization::Key("purchase.failed_pending_purchase");
      break;
    case IAPStorePurchaseFailedError::ProductUnavailable:
      reason = Localization::Key("purchase.failed_product_unavailable");
      break;
    case IAPStorePurchaseFailedError::SignatureInvalid:
      reason = Localization::Key("purchase.failed_signature_invalid");
      break;
    case IAPStorePurchaseFailedError::PaymentDeclined:
      reason = Localization::Key("purchase.failed_payment_declined");
      break;
    case IAPStorePurchaseFailedError::UserCancelled:
      break;
    default:
      // Also reached by errors without a case above, such as a duplicate transaction.
      reason = Localization::Key("unknown");
      break;
  }
  if (reason) ShowFailurePopup(*reason);
  // Dropped without being called, so it can't run for a later purchase.
  _purchaseConsumedCallback = nullptr;
  _criticalProcesses->UnregisterCriticalProcess(this);
}

// Closes the spinner and lets the player go on, but keeps _purchaseConsumedCallback for a success
// that may still arrive.
void PurchaseHandler::OnPurchaseDeferred(LumoStoreProduct* /*product*/) {
  ClosePurchasePopup();
  _criticalProcesses->UnregisterCriticalProcess(this);
}

void PurchaseHandler::ShowFailurePopup(const LocalizedString& reason) {
  auto popup = std::make_shared<GenericPopupRequest>("purchase_failed", GameContext::Default);
  popup->SetWindowStyle(PopupWindowStyleType::Square_Red)
      .SetDismissable(PopupDismissableType::None)
      .SetTexts(Localization::Key("purchase.failed_title"),
                Localization::Format(Localization::Key("purchase.failed_desc"), {reason}), std::nullopt,
                TextStyleType::Default_Black)
      .SetLeftOkButton({}, ButtonStyleType::RectangleLarge_Green);
  _popupManager->RequestInActiveSequence(popup);
}

void PurchaseHandler::OnDestroy() {
  // Null if Initialize never ran, in which case there are no subscriptions to remove.
  if (_store != nullptr) {
    _store->PurchaseSuccessEvent.Remove(_successHandle);
    _store->PurchaseFailedEvent.Remove(_failedHandle);
    _store->PurchaseDeferredEvent.Remove(_deferredHandle);
    // Cleared so that the methods testing _store return early from here on.
    _store = nullptr;
  }
  if (_criticalProcesses != nullptr) _criticalProcesses->UnregisterCriticalProcess(this);
  _criticalProcesses = nullptr;
  // Cancels the callbacks handed to consumers, as a reward popup may outlive this object.
  _lifetime.Cancel();
}

}  // namespace isle
