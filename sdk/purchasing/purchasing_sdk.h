// The platform's in-app purchase service: initialised with the products and their types, it answers
// with the products' localised texts and prices or a failure; it starts purchases and calls back with
// a transaction, a failure or a deferral; a transaction the game answers as pending stays with the
// store until the game confirms it, and is delivered again at the next initialisation.
//
// The local stand-in sells the products of data/IAP/store_catalog.json, answers as
// data/IAP/store_settings.json (or a test) says, after a delay, on the main thread, and keeps its
// unconfirmed transactions in the data folder, so a kill before confirming redelivers them. With
// its confirmation sheet on (the app's store) a purchase first asks the player, as a phone's store
// does: product, price, buy or cancel.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "sdk/instance.h"

namespace sdk {

class StorePurchaseSheet;

enum class StoreProductType { Consumable, NonConsumable, Subscription };

struct StoreProductDefinition {
  std::string Id;
  StoreProductType Type = StoreProductType::Consumable;
};

struct StoreProductInfo {
  std::string Id;
  StoreProductType Type = StoreProductType::Consumable;
  std::string LocalizedTitle;
  std::string LocalizedDescription;
  std::string LocalizedPriceString;
  std::string IsoCurrencyCode;
  // Invariant decimal text, such as "4.99".
  std::string LocalizedPrice;
  bool AvailableToPurchase = true;
};

struct StoreTransaction {
  std::string TransactionId;
  std::string ProductId;
  StoreProductType Type = StoreProductType::Consumable;
  // Proof of purchase for the game's server; never to be logged.
  std::string Receipt;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class PurchaseProcessingResult { Complete, Pending };

// Called on the main thread only.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(const std::vector<StoreProductInfo>& products) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreTransaction& transaction) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                const std::string& message) = 0;
  virtual void OnPurchaseDeferred(const std::string& productId) = 0;
};

class IPurchasingSdk {
 public:
  virtual ~IPurchasingSdk() = default;
  // The listener stays registered until RemoveListener; answers come later, never inside the call.
  virtual void Initialize(IStoreListener& listener, std::vector<StoreProductDefinition> products) = 0;
  // No answer reaches the listener after this.
  virtual void RemoveListener(IStoreListener& listener) = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  // Ends a transaction that was answered as pending.
  virtual void ConfirmPendingPurchase(const StoreTransaction& transaction) = 0;
};

// What the next purchase does.
struct PurchaseOutcome {
  enum class Kind { Success, Failure, Deferral };
  Kind kind = Kind::Success;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;

  static PurchaseOutcome Success() { return {}; }
  static PurchaseOutcome Cancel() { return {Kind::Failure, PurchaseFailureReason::UserCancelled}; }
  static PurchaseOutcome Failure(PurchaseFailureReason why) { return {Kind::Failure, why}; }
  static PurchaseOutcome Deferral() { return {Kind::Deferral, PurchaseFailureReason::Unknown}; }
  // "Success", "Cancel", "Deferral" or a failure reason's name ("PaymentDeclined"); none otherwise.
  static std::optional<PurchaseOutcome> Parse(std::string_view name);
};

struct LocalStoreSettings {
  // None: initialisation succeeds.
  std::optional<InitializationFailureReason> initializationFailure;
  // Seconds of real time before an answer arrives.
  double answerDelaySeconds = 0.5;
  PurchaseOutcome defaultOutcome;
  // The store's file of unconfirmed transactions, under the data folder.
  std::string pendingFile = "purchasing_pending.json";
  // Each purchase waits for the player's buy or cancel on the store's own sheet; off, the scripted
  // or default outcome answers at once.
  bool confirmationSheet = false;

  // From data/IAP/store_settings.json; the defaults above for what it lacks or cannot be read.
  static LocalStoreSettings Load();
};

// Made with std::make_shared so that the loop's frames can deliver its answers.
class LocalPurchasingSdk : public IPurchasingSdk, public std::enable_shared_from_this<LocalPurchasingSdk> {
 public:
  static constexpr std::string_view CatalogFile = "IAP/store_catalog.json";
  static constexpr std::string_view SettingsFile = "IAP/store_settings.json";

  // From the settings file, without the sheet: the stand-in that tests script.
  LocalPurchasingSdk();
  explicit LocalPurchasingSdk(LocalStoreSettings settings);
  ~LocalPurchasingSdk() override;

  void Initialize(IStoreListener& listener, std::vector<StoreProductDefinition> products) override;
  void RemoveListener(IStoreListener& listener) override;
  void InitiatePurchase(std::string_view productId) override;
  void ConfirmPendingPurchase(const StoreTransaction& transaction) override;

  void SetSettings(LocalStoreSettings settings);
  const LocalStoreSettings& Settings() const { return _settings; }
  // The outcomes of the next purchases, in order; after them the default outcome applies.
  void ScriptOutcome(PurchaseOutcome outcome);
  // Answers every waiting answer now, whatever its delay. The loop's frames answer those due.
  void DeliverAnswers();
  // Answers those whose delay has passed.
  void DeliverDueAnswers() { DeliverDue(false); }
  bool HasWaitingAnswers() const { return !_answers.empty(); }
  // Transactions answered as pending and not confirmed, oldest first; kept in the data folder.
  std::vector<StoreTransaction> PendingTransactions() const;
  std::vector<std::string> ConfirmedTransactionIds() const;
  std::vector<std::string> StartedPurchases() const;
  // The sheet asking the player, or null.
  StorePurchaseSheet* Sheet() const;

 private:
  friend class StorePurchaseSheet;
  // The player's answer on the sheet `sheet` (a stale one is ignored).
  void OnSheetAnswered(std::uint64_t sheet, bool buy);
  void Purchase(const std::string& id);
  void CloseSheet();

  struct Answer {
    double dueAt = 0;
    std::function<void(IStoreListener&)> deliver;
  };
  void Queue(std::function<void(IStoreListener&)> deliver);
  void DeliverDue(bool all);
  void LoadPending();
  void StorePending() const;
  std::filesystem::path PendingPath() const;
  const StoreProductInfo* FindProduct(std::string_view id) const;
  void Deliver(const StoreTransaction& transaction, IStoreListener& listener);

  LocalStoreSettings _settings;
  std::vector<StoreProductInfo> _catalog;
  std::vector<StoreProductInfo> _initialized;
  IStoreListener* _listener = nullptr;
  std::deque<Answer> _answers;
  std::deque<PurchaseOutcome> _scripted;
  std::vector<StoreTransaction> _pending;
  std::vector<std::string> _confirmed;
  std::vector<std::string> _started;
  bool _delivering = false;
  engine::ObjectRef<StorePurchaseSheet> _sheet;
  std::uint64_t _sheetId = 0;
  std::string _sheetProduct;
};

using PurchasingSdk = Instance<IPurchasingSdk, LocalPurchasingSdk>;

}  // namespace sdk
