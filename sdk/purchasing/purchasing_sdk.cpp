/*
 * Answers purchase calls from a product catalogue and settings, through a queue of delayed
 * callbacks. Initialize, InitiatePurchase and the sheet's answer do not call the listener
 * themselves: each puts a closure in _answers, and DeliverDue runs the closures in order, either
 * from a loop frame through PurchasingPump or from DeliverAnswers. A successful purchase enters
 * _pending and its file before its answer is queued, and leaves both in ConfirmPendingPurchase.
 * Initialize has to come before a purchase can succeed, because Purchase looks products up in
 * _initialized.
 */
#include "sdk/purchasing/purchasing_sdk.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

#include "engine/base/guid.h"
#include "engine/core/application.h"
#include "engine/core/file_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "sdk/purchasing/store_purchase_sheet.h"

namespace sdk {

namespace {

// Names that PurchaseOutcome::Parse accepts as failures, matched exactly and with case.
// "PaymentDeclined" in the settings gives Failure(PaymentDeclined), while "paymentdeclined" gives
// no outcome at all.
constexpr std::array<std::pair<std::string_view, PurchaseFailureReason>, 8> kReasons{{
    {"PurchasingUnavailable", PurchaseFailureReason::PurchasingUnavailable},
    {"ExistingPurchasePending", PurchaseFailureReason::ExistingPurchasePending},
    {"ProductUnavailable", PurchaseFailureReason::ProductUnavailable},
    {"SignatureInvalid", PurchaseFailureReason::SignatureInvalid},
    {"UserCancelled", PurchaseFailureReason::UserCancelled},
    {"PaymentDeclined", PurchaseFailureReason::PaymentDeclined},
    {"DuplicateTransaction", PurchaseFailureReason::DuplicateTransaction},
    {"Unknown", PurchaseFailureReason::Unknown},
}};

// An unlisted name gives nullopt, which the settings read as "initialisation succeeds". A text
// such as "Success" therefore works without having its own case.
std::optional<InitializationFailureReason> ParseInitialization(std::string_view name) {
  if (name == "PurchasingUnavailable") return InitializationFailureReason::PurchasingUnavailable;
  if (name == "NoProductsAvailable") return InitializationFailureReason::NoProductsAvailable;
  if (name == "AppNotKnown") return InitializationFailureReason::AppNotKnown;
  return std::nullopt;
}

// Writes the names that ParseType reads back, so a type survives the trip through the pending
// file. Change both together: a name ParseType does not know comes back as Consumable.
const char* TypeName(StoreProductType type) {
  switch (type) {
    case StoreProductType::NonConsumable:
      return "NonConsumable";
    case StoreProductType::Subscription:
      return "Subscription";
    default:
      return "Consumable";
  }
}

StoreProductType ParseType(std::string_view name) {
  if (name == "NonConsumable") return StoreProductType::NonConsumable;
  if (name == "Subscription") return StoreProductType::Subscription;
  return StoreProductType::Consumable;
}

// A missing key and a value that is not a string both give an empty text, so callers test only for
// empty. A price written as the number 4.99 instead of "4.99" is read as empty.
std::string Text(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The receipt nests its order data as texts inside texts, as the platform's do.
std::string MakeReceipt(const std::string& transactionId, const std::string& productId) {
  const nlohmann::json order = {{"orderId", transactionId}, {"productId", productId}, {"purchaseState", 0}};
  const nlohmann::json payload = {{"json", order.dump()}, {"signature", engine::Guid::NewGuid().ToString()}};
  const nlohmann::json receipt = {{"Store", "LocalStore"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}};
  return receipt.dump();
}

// The loop's frames deliver the answers that are due, as the platform's events arrive between frames.
// Kept by the loop for its run, like the hook it adds.
struct PurchasingPump {
  bool hooked = false;
  std::vector<std::weak_ptr<LocalPurchasingSdk>> stores;

  // A store not owned by a shared_ptr gives an empty weak_ptr, which counts as expired, so it is
  // not added and has to be driven by DeliverAnswers. Two weak pointers share an owner when
  // neither orders before the other; this keeps a store that initialises twice from being listed
  // twice.
  void Add(std::weak_ptr<LocalPurchasingSdk> store) {
    if (store.expired()) return;
    for (const auto& known : stores) {
      if (!known.owner_before(store) && !store.owner_before(known)) return;
    }
    stores.push_back(std::move(store));
  }
  // Works on a copy because a callback may initialise another store, and Add would then grow the
  // vector being walked. The locked pointer keeps a store alive until its own call returns, even
  // if a callback drops the last outside reference.
  void Deliver() {
    std::erase_if(stores, [](const std::weak_ptr<LocalPurchasingSdk>& store) { return store.expired(); });
    const std::vector<std::weak_ptr<LocalPurchasingSdk>> now = stores;
    for (const auto& weak : now) {
      if (std::shared_ptr<LocalPurchasingSdk> store = weak.lock()) store->DeliverDueAnswers();
    }
  }
};

}  // namespace

// "Cancel" is a short form of the "UserCancelled" failure; both give the same outcome. The reason
// names are tried after the three fixed words.
std::optional<PurchaseOutcome> PurchaseOutcome::Parse(std::string_view name) {
  if (name == "Success") return Success();
  if (name == "Cancel") return Cancel();
  if (name == "Deferral") return Deferral();
  for (const auto& [reasonName, reason] : kReasons) {
    if (reasonName == name) return Failure(reason);
  }
  return std::nullopt;
}

LocalStoreSettings LocalStoreSettings::Load() {
  LocalStoreSettings settings;
  const std::optional<std::string> text = engine::Resources::LoadText(LocalPurchasingSdk::SettingsFile);
  if (!text) return settings;
  // With exceptions turned off, malformed text gives a discarded value. That is not an object, so
  // the check below handles bad syntax and a wrong top-level type alike.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Error("The store settings cannot be read; the defaults are used.");
    return settings;
  }
  if (const std::string initialization = Text(json, "initialization"); !initialization.empty()) {
    settings.initializationFailure = ParseInitialization(initialization);
  }
  if (const auto delay = json.find("answerDelaySeconds"); delay != json.end() && delay->is_number()) {
    const double seconds = delay->get<double>();
    // A delay outside 0 to 60 is ignored rather than clamped: 61 or -1 leaves the default of 0.5
    // in place.
    if (seconds >= 0 && seconds <= 60) settings.answerDelaySeconds = seconds;
  }
  if (const std::optional<PurchaseOutcome> outcome = PurchaseOutcome::Parse(Text(json, "defaultOutcome"))) {
    settings.defaultOutcome = *outcome;
  }
  if (const auto sheet = json.find("confirmationSheet"); sheet != json.end() && sheet->is_boolean()) {
    settings.confirmationSheet = sheet->get<bool>();
  }
  return settings;
}

namespace {
// Turns the sheet off whatever the settings file says, so that purchases on a default-constructed
// store go straight to the scripted or default outcome instead of waiting for a player.
LocalStoreSettings Scripted(LocalStoreSettings settings) {
  settings.confirmationSheet = false;
  return settings;
}
}  // namespace

LocalPurchasingSdk::LocalPurchasingSdk() : LocalPurchasingSdk(Scripted(LocalStoreSettings::Load())) {}

// The sheet was created with a reference to this store, so it is detached and destroyed before the
// store goes.
LocalPurchasingSdk::~LocalPurchasingSdk() { CloseSheet(); }

LocalPurchasingSdk::LocalPurchasingSdk(LocalStoreSettings settings) : _settings(std::move(settings)) {
  if (const std::optional<std::string> text = engine::Resources::LoadText(CatalogFile)) {
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    // When the root is not an object, the iterator is set to json.end() so that the comparison
    // below also covers that case. The catalogue then stays empty.
    const auto products = json.is_object() ? json.find("products") : json.end();
    if (products != json.end() && products->is_array()) {
      for (const nlohmann::json& entry : *products) {
        if (!entry.is_object()) continue;
        StoreProductInfo product;
        product.Id = Text(entry, "id");
        product.Type = ParseType(Text(entry, "type"));
        product.LocalizedTitle = Text(entry, "title");
        product.LocalizedDescription = Text(entry, "description");
        product.LocalizedPrice = Text(entry, "price");
        product.LocalizedPriceString = Text(entry, "priceText");
        product.IsoCurrencyCode = Text(entry, "currencyCode");
        // An entry without an id could not be asked for, so it is dropped. Other missing texts are
        // kept as empty.
        if (!product.Id.empty()) _catalog.push_back(std::move(product));
      }
    }
  }
  // Runs after _settings is set, because PendingPath takes the file name from it. SetSettings does
  // not read the file again.
  LoadPending();
}

void LocalPurchasingSdk::SetSettings(LocalStoreSettings settings) { _settings = std::move(settings); }

void LocalPurchasingSdk::ScriptOutcome(PurchaseOutcome outcome) { _scripted.push_back(outcome); }

// A later call replaces the listener, and answers still waiting go to the new one, because
// DeliverDue looks up _listener at delivery time.
void LocalPurchasingSdk::Initialize(IStoreListener& listener, std::vector<StoreProductDefinition> products) {
  _listener = &listener;
  if (engine::Loop* loop = engine::Loop::Current()) {
    PurchasingPump& pump = loop->RunState<PurchasingPump>();
    // One hook per loop serves every store in the pump. A second hook would run Deliver twice in a
    // frame.
    if (!pump.hooked) {
      pump.hooked = true;
      loop->PollEvent.Add([&pump] { pump.Deliver(); });
    }
    pump.Add(weak_from_this());
  }
  if (_settings.initializationFailure) {
    // Copied by value, since SetSettings may change the settings before the answer is delivered.
    const InitializationFailureReason reason = *_settings.initializationFailure;
    Queue([reason](IStoreListener& target) { target.OnInitializeFailed(reason, "Local store set to fail"); });
    return;
  }
  std::vector<StoreProductInfo> known;
  for (const StoreProductDefinition& definition : products) {
    if (const StoreProductInfo* product = FindProduct(definition.Id)) {
      StoreProductInfo info = *product;
      // The game's type wins over the catalogue's, and is later copied into the transactions. Ids
      // the catalogue lacks are left out without an error; if two are asked for and one is known,
      // the listener gets one product.
      info.Type = definition.Type;
      known.push_back(std::move(info));
    }
  }
  if (known.empty()) {
    Queue([](IStoreListener& target) {
      target.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "No product of the game is sold");
    });
    return;
  }
  // Set at once, not when the answer arrives, so a purchase started right after this call finds
  // its product. Its answer still comes after OnInitialized, as the queue keeps order.
  _initialized = known;
  // The store reports again every transaction the game has not confirmed.
  const std::vector<StoreTransaction> pending = _pending;
  // Walks a copy because Deliver may confirm a transaction and so erase it from _pending. The
  // listener is checked before each delivery because the previous callback may have removed or
  // replaced it.
  Queue([this, known, pending](IStoreListener& target) {
    target.OnInitialized(known);
    for (const StoreTransaction& transaction : pending) {
      if (_listener != &target) return;
      Deliver(transaction, target);
    }
  });
}

// A call from a listener that has since been replaced does nothing. Dropping the answers does not
// lose a charged purchase: it is still in _pending and is delivered again after the next
// successful Initialize.
void LocalPurchasingSdk::RemoveListener(IStoreListener& listener) {
  if (_listener != &listener) return;
  _listener = nullptr;
  _answers.clear();
  CloseSheet();
}

// Each call is recorded in _started, including those refused later. The id is copied first because
// the view may not outlive the queued answer. The sheet opens for a known product while a loop is
// current; otherwise Purchase decides at once, and answers ProductUnavailable for an unknown id.
void LocalPurchasingSdk::InitiatePurchase(std::string_view productId) {
  const std::string id(productId);
  _started.push_back(id);
  if (_sheet.get() != nullptr) {
    // One purchase at a time, as a phone's store allows.
    Queue([id](IStoreListener& target) {
      target.OnPurchaseFailed(id, PurchaseFailureReason::ExistingPurchasePending, "");
    });
    return;
  }
  const StoreProductInfo* known = nullptr;
  for (const StoreProductInfo& product : _initialized) {
    if (product.Id == id) known = &product;
  }
  if (_settings.confirmationSheet && known != nullptr && engine::Loop::Current() != nullptr) {
    _sheetProduct = id;
    _sheet = StorePurchaseSheet::Create(*this, ++_sheetId, *known);
    return;
  }
  Purchase(id);
}

StorePurchaseSheet* LocalPurchasingSdk::Sheet() const { return _sheet.get(); }

// _sheetId grows with each sheet, so an answer from sheet 1 is ignored once sheet 2 is open. The
// id is taken out and the sheet closed before the purchase goes on, so a second answer from the
// same sheet finds nothing to act on.
void LocalPurchasingSdk::OnSheetAnswered(std::uint64_t sheet, bool buy) {
  if (sheet != _sheetId || _sheet.get() == nullptr) return;
  const std::string id = std::exchange(_sheetProduct, std::string());
  CloseSheet();
  if (buy) {
    Purchase(id);
  } else {
    Queue([id](IStoreListener& target) { target.OnPurchaseFailed(id, PurchaseFailureReason::UserCancelled, ""); });
  }
}

void LocalPurchasingSdk::CloseSheet() {
  if (StorePurchaseSheet* sheet = _sheet.get()) {
    sheet->Detach();
    engine::Destroy(sheet->gameObject());
  }
  _sheet = nullptr;
}

// A scripted outcome is used up even when the product turns out to be unknown. The unknown product
// then forces a failure, which returns inside the switch, so product is not null where its type is
// read further down.
void LocalPurchasingSdk::Purchase(const std::string& id) {
  PurchaseOutcome outcome = _settings.defaultOutcome;
  if (!_scripted.empty()) {
    outcome = _scripted.front();
    _scripted.pop_front();
  }
  const StoreProductInfo* product = nullptr;
  for (const StoreProductInfo& known : _initialized) {
    if (known.Id == id) product = &known;
  }
  if (product == nullptr) outcome = PurchaseOutcome::Failure(PurchaseFailureReason::ProductUnavailable);
  switch (outcome.kind) {
    case PurchaseOutcome::Kind::Failure: {
      const PurchaseFailureReason reason = outcome.reason;
      Queue([id, reason](IStoreListener& target) { target.OnPurchaseFailed(id, reason, ""); });
      return;
    }
    case PurchaseOutcome::Kind::Deferral:
      Queue([id](IStoreListener& target) { target.OnPurchaseDeferred(id); });
      return;
    case PurchaseOutcome::Kind::Success:
      break;
  }
  StoreTransaction transaction;
  transaction.TransactionId = "LOCAL." + engine::Guid::NewGuid().ToString();
  transaction.ProductId = id;
  transaction.Type = product->Type;
  transaction.Receipt = MakeReceipt(transaction.TransactionId, id);
  // Charged now: the transaction is kept until confirmed, so a kill before that redelivers it.
  _pending.push_back(transaction);
  StorePending();
  Queue([this, transaction](IStoreListener& target) { Deliver(transaction, target); });
}

// An answer other than Complete leaves the transaction in _pending until the game calls
// ConfirmPendingPurchase.
void LocalPurchasingSdk::Deliver(const StoreTransaction& transaction, IStoreListener& listener) {
  if (listener.ProcessPurchase(transaction) == PurchaseProcessingResult::Complete) {
    ConfirmPendingPurchase(transaction);
  }
}

// Matches by transaction id alone; an unknown or already confirmed id changes nothing. The file is
// rewritten at once so a restart does not deliver the transaction again. _confirmed is held in
// memory and starts empty in a new store.
void LocalPurchasingSdk::ConfirmPendingPurchase(const StoreTransaction& transaction) {
  for (auto it = _pending.begin(); it != _pending.end(); ++it) {
    if (it->TransactionId != transaction.TransactionId) continue;
    _pending.erase(it);
    _confirmed.push_back(transaction.TransactionId);
    StorePending();
    return;
  }
}

// Returns a copy, so a caller can confirm transactions while walking the result.
std::vector<StoreTransaction> LocalPurchasingSdk::PendingTransactions() const { return _pending; }
std::vector<std::string> LocalPurchasingSdk::ConfirmedTransactionIds() const { return _confirmed; }
std::vector<std::string> LocalPurchasingSdk::StartedPurchases() const { return _started; }

// The due time is fixed here from the current delay; a later SetSettings does not move it. Answers
// keep their queue order, so one queued with delay 0 behind one with delay 60 waits for the first.
void LocalPurchasingSdk::Queue(std::function<void(IStoreListener&)> deliver) {
  _answers.push_back(
      Answer{engine::Time::realtimeSinceStartupAsDouble() + _settings.answerDelaySeconds, std::move(deliver)});
}

void LocalPurchasingSdk::DeliverAnswers() { DeliverDue(true); }

// Returns at once when a callback calls it again; the outer loop goes on with the queue. The time
// is read once, so without `all` an answer queued by a callback with a positive delay waits for a
// later call. Without a listener the answers stay queued.
void LocalPurchasingSdk::DeliverDue(bool all) {
  if (_delivering) return;
  _delivering = true;
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  while (!_answers.empty() && _listener != nullptr && (all || _answers.front().dueAt <= now)) {
    // Moved out and popped before the call, because the callback may clear _answers through
    // RemoveListener and would otherwise destroy the closure that is running.
    Answer answer = std::move(_answers.front());
    _answers.pop_front();
    answer.deliver(*_listener);
  }
  _delivering = false;
}

const StoreProductInfo* LocalPurchasingSdk::FindProduct(std::string_view id) const {
  for (const StoreProductInfo& product : _catalog) {
    if (product.Id == id) return &product;
  }
  return nullptr;
}

// An empty path means there is no data folder; loading and storing then both do nothing, and
// transactions last as long as the store object.
std::filesystem::path LocalPurchasingSdk::PendingPath() const {
  const std::filesystem::path folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::filesystem::path() : folder / _settings.pendingFile;
}

void LocalPurchasingSdk::LoadPending() {
  const std::filesystem::path path = PendingPath();
  if (path.empty() || !std::filesystem::exists(path)) return;
  const engine::ReadTextResult read = engine::FileSystem::ReadText(path);
  if (read.error) {
    engine::Log::Error("The store's pending transactions cannot be read.");
    return;
  }
  const nlohmann::json json = nlohmann::json::parse(read.text, nullptr, false);
  if (!json.is_array()) {
    engine::Log::Error("The store's pending transactions are malformed; none are redelivered.");
    return;
  }
  for (const nlohmann::json& entry : json) {
    if (!entry.is_object()) continue;
    StoreTransaction transaction{Text(entry, "transactionId"), Text(entry, "productId"),
                                 ParseType(Text(entry, "type")), Text(entry, "receipt")};
    // An entry needs both ids: the first to be confirmed by, the second to tell the game what was
    // bought.
    if (!transaction.TransactionId.empty() && !transaction.ProductId.empty()) _pending.push_back(std::move(transaction));
  }
}

// Writes the whole list each time, so an empty _pending leaves an empty array in the file.
void LocalPurchasingSdk::StorePending() const {
  const std::filesystem::path path = PendingPath();
  if (path.empty()) return;
  nlohmann::json json = nlohmann::json::array();
  for (const StoreTransaction& transaction : _pending) {
    json.push_back({{"transactionId", transaction.TransactionId},
                    {"productId", transaction.ProductId},
                    {"type", TypeName(transaction.Type)},
                    {"receipt", transaction.Receipt}});
  }
  engine::FileSystem::CreateDirectories(path.parent_path());
  // A true result means the write failed. It is logged, and the transaction stays in memory.
  if (engine::FileSystem::WriteAtomically(path, json.dump())) {
    engine::Log::Error("The store's pending transactions cannot be written.");
  }
}

}  // namespace sdk
