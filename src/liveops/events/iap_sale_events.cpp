/*
 * Runs sales of store products by looking those products up in the IAP store and answering whether
 * a product, currency or category is affected. The concrete constructors end in Subscribe, which
 * listens for the store's initialisation and looks the products up at once. Each later
 * initialisation repeats the lookup and then raises ProductsChangedEvent. The relevance queries
 * read just the pointers kept by the last lookup, so they answer no while nothing has been found.
 * Events come from JSON or from storage, and Serialize writes the keys that the storage
 * constructors read.
 */
#include "src/liveops/events/iap_sale_events.h"

#include <algorithm>

#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// The enum is written with its namespace because the class's SaleSource method hides the plain
// name here. A section that is absent gives a property holding Any, which is 3, the TavikServer
// and LiveOps bits together.
MultiCurrencyIAPSaleEventTriggerProperties::MultiCurrencyIAPSaleEventTriggerProperties(
    const IPropertyDictionaryRoot& root)
    : _saleSource(root.HasNestedPropertyDictionary(TypeName)
                      ? PersistentProperty<isle::SaleSource>(root.GetPropertyDictionary(TypeName), SaleSourceKey,
                                                             isle::SaleSource::Any)
                      : PersistentProperty<isle::SaleSource>(isle::SaleSource::Any)) {}

// ---- IAPSaleEventBase

IAPSaleEventBase::IAPSaleEventBase(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(common, dependencies) {}

IAPSaleEventBase::IAPSaleEventBase(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : LiveOpsEvent(std::move(storage), dependencies) {}

// Release clears the handle, so an event that was released first is not removed from the store's
// list a second time here.
IAPSaleEventBase::~IAPSaleEventBase() {
  if (_initializedHandle != 0 && Dependencies().IAPStore != nullptr) {
    Dependencies().IAPStore->InitializedEvent.Remove(_initializedHandle);
  }
}

// LoadIaps is virtual, so this can't be called from the base constructor, where the subclass's
// version doesn't exist yet. The callback captures this, which is why the handle must be given
// back before the object goes.
void IAPSaleEventBase::Subscribe() {
  if (Dependencies().IAPStore != nullptr) {
    // Removed in Release or the destructor, whichever comes first; the store outlives the game.
    _initializedHandle = Dependencies().IAPStore->InitializedEvent.Add([this] {
      // The lookup comes first so that listeners of ProductsChangedEvent already see the new
      // products.
      LoadIaps();
      ProductsChangedEvent.Fire();
    });
  }
  // Covers a store that was initialised before this event was built. It also runs without a store,
  // which leaves the products empty, and it raises no ProductsChangedEvent.
  LoadIaps();
}

void IAPSaleEventBase::Release() {
  if (_initializedHandle != 0 && Dependencies().IAPStore != nullptr) {
    Dependencies().IAPStore->InitializedEvent.Remove(_initializedHandle);
  }
  // A zero handle marks the event as unsubscribed, so a repeated Release or the destructor skips
  // the removal.
  _initializedHandle = 0;
  LiveOpsEvent::Release();
}

// ---- SingleIAPSaleEvent

SingleIAPSaleEvent::SingleIAPSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                                       std::string iapSuffix)
    : IAPSaleEventBase(common, dependencies), _iapSuffix(std::move(iapSuffix)) {
  Subscribe();
}

// The storage is copied to the base, not moved, because the suffix is still read from it
// afterwards.
SingleIAPSaleEvent::SingleIAPSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : IAPSaleEventBase(storage, dependencies), _iapSuffix(storage.Get<std::string>(IAPSuffixKey, "")) {
  Subscribe();
}

// Gives null when "iap_suffix" can't be read. The shared fields are copied so that the cancelled
// flag can be cleared without touching the caller's.
std::unique_ptr<SingleIAPSaleEvent> SingleIAPSaleEvent::FromJson(const Json::MiniJsonDictionary& json,
                                                                 const LiveOpsEventDependencies& dependencies,
                                                                 const LiveOpsEventCommon& common) {
  std::optional<std::string> suffix = json.TryGetValue<std::string>("iap_suffix");
  if (!suffix) return nullptr;
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<SingleIAPSaleEvent>(running, dependencies, std::move(*suffix));
}

void SingleIAPSaleEvent::LoadIaps() {
  // Both pointers are cleared first, so a missing store or a failed search can't leave products
  // from an earlier lookup behind, and IsValid then turns false.
  _storeProduct = nullptr;
  _saleEventStoreProduct = nullptr;
  const IAPStore* store = Dependencies().IAPStore;
  if (store == nullptr) return;
  const std::string suffix = _iapSuffix;
  _storeProduct = store->FindProduct(
      [&suffix](const LumoStoreProduct& product) {
        // The text may stand anywhere in the identifier, not just at its end: "_gold1" matches
        // "pack_gold1" and also "pack_gold10". The category keeps the regular product and its sale
        // twin apart, as both are searched with the same text.
        return (product.Category == StoreProductCategory::Shop || product.Category == StoreProductCategory::Chest) &&
               product.Identifier.find(suffix) != std::string::npos;
      },
      false);
  _saleEventStoreProduct = store->FindProduct(
      [&suffix](const LumoStoreProduct& product) {
        return (product.Category == StoreProductCategory::ShopSale ||
                product.Category == StoreProductCategory::ChestSale) &&
               product.Identifier.find(suffix) != std::string::npos;
      },
      false);
}

bool SingleIAPSaleEvent::IsRelevantForStoreProduct(const LumoStoreProduct& product) const {
  // Compares addresses, so an equal copy of a product doesn't count. A pointer that is still null
  // matches no product.
  return &product == _storeProduct || &product == _saleEventStoreProduct;
}

// Goes by what the regular product contains, in any position of its currency list; the sale twin
// isn't consulted.
bool SingleIAPSaleEvent::IsRelevantForCurrency(CurrencyType currencyType) const {
  if (_storeProduct == nullptr) return false;
  const Currencies& currencies = _storeProduct->Currencies;
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    if (currencies.GetCurrencyAt(i).ToCurrencyType() == currencyType) return true;
  }
  return false;
}

// A sale on a Shop product answers yes for Shop and no for ShopSale, since the regular product's
// category decides.
bool SingleIAPSaleEvent::IsRelevantForCategory(StoreProductCategory category) const {
  return _storeProduct != nullptr && _storeProduct->Category == category;
}

bool SingleIAPSaleEvent::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  // The cast is unchecked, so it leans on the base comparison above to have turned away other
  // kinds of event.
  return _iapSuffix == static_cast<const SingleIAPSaleEvent&>(*other)._iapSuffix;
}

StorageDictionary SingleIAPSaleEvent::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  storage.Set(IAPSuffixKey, _iapSuffix);
  return storage;
}

bool SingleIAPSaleEvent::TryGetStartAnnouncementPopupRequest(PopupClosed, std::shared_ptr<PopupRequest>& request) {
  request = nullptr;
  // IsValid has to stay first: it guarantees that _storeProduct isn't null before its category is
  // read. Chest products leave here with no request.
  if (!IsValid() || _storeProduct->Category != StoreProductCategory::Shop) return false;
  return NoStartAnnouncementPopup("SingleIAPSaleEvent");
}

// ---- MultiCurrencyIAPSaleEvent

MultiCurrencyIAPSaleEvent::MultiCurrencyIAPSaleEvent(const LiveOpsEventCommon& common,
                                                     LiveOpsEventDependencies dependencies, IAPType type)
    : IAPSaleEventBase(common, dependencies), _type(type) {
  Subscribe();
}

// A stored event without a type becomes a Cash sale. The storage is copied to the base because the
// type is read from it next.
MultiCurrencyIAPSaleEvent::MultiCurrencyIAPSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : IAPSaleEventBase(storage, dependencies), _type(storage.GetEnum<IAPType>(ActiveIAPTypeKey, IAPType::Cash)) {
  Subscribe();
}

std::unique_ptr<MultiCurrencyIAPSaleEvent> MultiCurrencyIAPSaleEvent::FromJson(
    const Json::MiniJsonDictionary& json, const LiveOpsEventDependencies& dependencies,
    const LiveOpsEventCommon& common) {
  std::optional<std::string> text = json.TryGetValue<std::string>("iap_type");
  if (!text) return nullptr;
  // Stays empty for a text that isn't listed, such as "cash" or "2", and the event is then not
  // created.
  std::optional<IAPType> type;
  if (*text == "Cash" || *text == "0") type = IAPType::Cash;
  if (*text == "Gold" || *text == "CashAndGold" || *text == "1") type = IAPType::Gold;
  if (!type) return nullptr;
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<MultiCurrencyIAPSaleEvent>(running, dependencies, *type);
}

// Depends on the source alone, not on whether products were found. With the setting at LiveOps
// (2), a sale with the Tavik server id tests 2 & 1 = 0 and is invalid, while another sale tests 2
// & 2 = 2 and is valid.
bool MultiCurrencyIAPSaleEvent::IsValid() const {
  const MultiCurrencyIAPSaleEventTriggerProperties* settings = Dependencies().MultiCurrencyIAPSaleEventTriggerProperties;
  const SaleSource source =
      Id() == ReservedLiveOpsEventIds::TavikServerSaleEventId ? SaleSource::TavikServer : SaleSource::LiveOps;
  // Without settings both sources may run sales, as the balance data's default does.
  return settings == nullptr || settings->Allows(source);
}

// At most one currency passes, as the type holds a single value, so one of the two product lists
// always stays empty.
bool MultiCurrencyIAPSaleEvent::IsCurrencyOnSale(CurrencyType currencyType) const {
  if (currencyType == CurrencyType::Cash) return _type == IAPType::Cash;
  if (currencyType == CurrencyType::Gold) return _type == IAPType::Gold;
  return false;
}

std::vector<const LumoStoreProduct*> MultiCurrencyIAPSaleEvent::ProductsFor(CurrencyType currencyType) const {
  std::vector<const LumoStoreProduct*> products;
  const IAPStore* store = Dependencies().IAPStore;
  if (store == nullptr || !IsCurrencyOnSale(currencyType)) return products;
  for (const LumoStoreProduct* product : store->GetProducts(
           [currencyType](const LumoStoreProduct& product) {
             // The count is checked before the first currency is read. That first currency alone
             // files the pack: one listing gold and then cash is a gold pack.
             return product.Category == StoreProductCategory::ShopSale && product.Currencies.KeyCount() > 0 &&
                    product.Currencies.GetCurrencyAt(0).ToCurrencyType() == currencyType;
           },
           false)) {
    products.push_back(product);
  }
  return products;
}

// Both lists are replaced as a whole, so repeated lookups don't pile up duplicates.
void MultiCurrencyIAPSaleEvent::LoadIaps() {
  _cashSaleProducts = ProductsFor(CurrencyType::Cash);
  _goldSaleProducts = ProductsFor(CurrencyType::Gold);
}

bool MultiCurrencyIAPSaleEvent::IsRelevantForStoreProduct(const LumoStoreProduct& product) const {
  return std::find(_cashSaleProducts.begin(), _cashSaleProducts.end(), &product) != _cashSaleProducts.end() ||
         std::find(_goldSaleProducts.begin(), _goldSaleProducts.end(), &product) != _goldSaleProducts.end();
}

// Follows the packs found, not the sale's type: a Gold sale for which the store has no gold packs
// answers no.
bool MultiCurrencyIAPSaleEvent::IsRelevantForCurrency(CurrencyType currencyType) const {
  if (currencyType == CurrencyType::Gold) return !_goldSaleProducts.empty();
  if (currencyType == CurrencyType::Cash) return !_cashSaleProducts.empty();
  return false;
}

bool MultiCurrencyIAPSaleEvent::IsRelevantForCategory(StoreProductCategory category) const {
  return (category == StoreProductCategory::Shop && !_cashSaleProducts.empty()) || !_goldSaleProducts.empty();
}

bool MultiCurrencyIAPSaleEvent::Equals(const LiveOpsEvent* other) const {
  if (!LiveOpsEvent::Equals(other)) return false;
  // The product lists are left out of the comparison, since they come from the store and not from
  // the event's own data.
  return _type == static_cast<const MultiCurrencyIAPSaleEvent&>(*other)._type;
}

StorageDictionary MultiCurrencyIAPSaleEvent::Serialize() const {
  StorageDictionary storage = LiveOpsEvent::Serialize();
  storage.SetEnum(ActiveIAPTypeKey, _type);
  return storage;
}

}  // namespace isle
