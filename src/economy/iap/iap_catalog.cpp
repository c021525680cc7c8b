/*
 * Builds and maintains the list of store products from saved records, shipped price points, server
 * price points and the platform's own answers. Construction loads the save and then lays the
 * shipped points over it; a later refresh downloads newer ones. Both kinds of price points pass
 * CheckPricePoints and then UpdateFromRecords, which screens each record before it touches a
 * product. Every change to the list from outside the save ends in Save, so the stored list follows
 * the one in memory.
 */
#include "src/economy/iap/iap_catalog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/net/web_request.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/backend/web_request/lumo_web_request.h"
#include "src/economy/iap/price_points_parser.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

namespace {

// Compares the scheme without regard to case. The address must be longer than the eight characters
// of the scheme, so the scheme alone fails.
bool StartsWithHttps(std::string_view address) {
  static constexpr std::string_view kScheme = "https://";
  if (address.size() <= kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    if (std::tolower(static_cast<unsigned char>(address[i])) != kScheme[i]) return false;
  }
  return true;
}

// Ends the request also when the routine is stopped before it finishes.
struct DisposeAtEnd {
  std::shared_ptr<LumoWebRequest> request;
  ~DisposeAtEnd() {
    if (request) request->Dispose();
  }
};

}  // namespace

IAPCatalog::IAPCatalog(StorageDictionary storage, std::optional<PricePointsServerSettings> server,
                       StorageController& storageController, ProductFactory factory, UtcNow utcNow,
                       std::string_view defaultPricePoints)
    : _storage(std::move(storage)),
      _server(std::move(server)),
      _storageController(storageController),
      _storeProductFactory(std::move(factory)),
      _utcNow(std::move(utcNow)) {
  // The save must be read first: the shipped price points update the products it made and depend
  // on the refusal flag it sets.
  LoadFromStorage();
  ApplyDefaultPricePoints(defaultPricePoints);
}

void IAPCatalog::LoadFromStorage() {
  // A first start has no list yet; the shipped price points then fill the catalogue.
  if (!_storage.Contains(StoreProductsKey)) return;
  try {
    for (StorageDictionary& record : _storage.GetList<StorageDictionary>(StoreProductsKey)) {
      // The flag makes ApplyDefaultPricePoints run even if its version is not newer, as the
      // skipped product would otherwise be absent.
      if (IsRefused(record)) {
        _refusedStoredProduct = true;
        continue;
      }
      AddOrUpdate(record);
    }
  } catch (const StorageDictionaryError& error) {
    // A broken cache is refilled by the shipped and the remote price points.
    engine::Log::Error(std::string("The stored store products cannot be read: ") + error.what());
  }
}

void IAPCatalog::ApplyDefaultPricePoints(std::string_view name) {
  // -1 means no usable version. An unreadable one leaves it at -1 too, so the shipped price points
  // are applied.
  std::int32_t storedVersion = -1;
  try {
    storedVersion = _storage.Get<std::int32_t>(DefaultPricePointsVersionKey, -1);
  } catch (const StorageDictionaryError&) {
    engine::Log::Error("The stored default price-points version cannot be read.");
  }
  const std::optional<std::string> text = engine::Resources::LoadText(PricePointsConstants::ResourcePath(name));
  if (!text) {
    engine::Log::Error("Unable to open TextAsset " + std::string(name) + ".");
    return;
  }
  std::vector<StorageDictionary> records;
  std::int32_t version = -1;
  if (!CheckPricePoints(*text, records, version)) {
    engine::Log::Error("Invalid default pricepoints. - Not using them.");
    return;
  }
  // A refused cached product is taken from the shipped price points again.
  if (storedVersion != -1 && storedVersion >= version && !_refusedStoredProduct) return;
  // With version 2 stored, shipped version 2 gets here only after a refusal, while shipped version
  // 3 always does.
  UpdateFromRecords(std::move(records));
  // Set before Save so that the version and the products it describes are written together.
  _storage.Set(DefaultPricePointsVersionKey, version);
  Save();
}

bool IAPCatalog::CheckPricePoints(std::string_view text, std::vector<StorageDictionary>& records,
                                  std::int32_t& version) {
  PricePointsParser::Result parsed = PricePointsParser::TryParsePricePoints(text);
  // The version is handed out even when the check fails; the records are filled only on success.
  version = parsed.Version;
  if (parsed.Success) {
    // Only the first record is looked at here, as a sign that the text has the right shape. The
    // others are judged one by one in IsRefused.
    const StorageDictionary& first = parsed.Records.front();
    if (first.Contains(StoreProduct::ProductIdentifierKey) && first.Contains(StoreProduct::ProductPriceKey) &&
        first.Contains(StoreProduct::CustomPropertiesKey)) {
      records = std::move(parsed.Records);
      return true;
    }
  }
  engine::Log::Error("Failed to parse pricepoints: First product is missing data");
  return false;
}

// Updates the product with the record's identifier in place, or makes a new one. Updating in place
// keeps the pointers given to callers valid.
void IAPCatalog::AddOrUpdate(StorageDictionary record) {
  std::string identifier(StoreProduct::UnknownIdentifier);
  try {
    // A missing or unreadable identifier falls back to the unknown one, so all such records land
    // on the same product.
    identifier = record.Get<std::string>(StoreProduct::ProductIdentifierKey, identifier);
  } catch (const StorageDictionaryError&) {
  }
  if (Product* product = FindProduct(identifier)) {
    product->Update(std::move(record));
    return;
  }
  // The factory may return null, in which case the record adds nothing.
  if (std::unique_ptr<Product> made = _storeProductFactory(std::move(record))) _products.push_back(std::move(made));
}

// Asks the product class whether the record is acceptable and logs the reason if not. The
// identifier is read only for that message, so failing to read it does not change the result.
bool IAPCatalog::IsRefused(const StorageDictionary& record) {
  const std::optional<std::string> reason = Product::RefusalReason(record);
  if (!reason) return false;
  std::string identifier(StoreProduct::UnknownIdentifier);
  try {
    identifier = record.Get<std::string>(StoreProduct::ProductIdentifierKey, identifier);
  } catch (const StorageDictionaryError&) {
  }
  engine::Log::Error("Store product '" + identifier + "' is refused, " + *reason + "; the product as it was is kept.");
  return true;
}

void IAPCatalog::UpdateFromRecords(std::vector<StorageDictionary> records) {
  // A refused record leaves its product as it was, available or not, so a paid pack never grants nothing.
  std::vector<std::string> kept;
  // The records are split before any product is touched, because the pass below needs the full
  // list of refused identifiers.
  std::vector<StorageDictionary> accepted;
  for (StorageDictionary& record : records) {
    if (!IsRefused(record)) {
      accepted.push_back(std::move(record));
      continue;
    }
    try {
      // A refused record for a known product protects it from being switched off below; one for a
      // new product has no effect on the list.
      kept.push_back(record.Get<std::string>(StoreProduct::ProductIdentifierKey, std::string()));
    } catch (const StorageDictionaryError&) {
    }
  }
  // Products the new list does not name stay in the catalogue but become unavailable. This has to
  // come before the accepted records are applied, or it would switch those off as well.
  for (const std::unique_ptr<Product>& product : _products) {
    if (std::find(kept.begin(), kept.end(), product->Identifier) == kept.end()) product->Available = false;
  }
  for (StorageDictionary& record : accepted) AddOrUpdate(std::move(record));
}

// Writes the whole list, unavailable products included, so their contents are still known after a
// restart.
void IAPCatalog::Save() {
  std::vector<StorageDictionary> stored;
  stored.reserve(_products.size());
  for (const std::unique_ptr<Product>& product : _products) stored.push_back(product->Serialize());
  _storage.SetCollection(StoreProductsKey, stored);
  _storageController.Save();
}

// The pointers stay owned by the catalogue. Products are never removed from the list, so they are
// valid as long as the catalogue is.
std::vector<IAPCatalog::Product*> IAPCatalog::AvailableProducts() const {
  std::vector<Product*> result;
  for (const std::unique_ptr<Product>& product : _products) {
    if (product->Available) result.push_back(product.get());
  }
  return result;
}

// Finds unavailable products too; null when the identifier is unknown.
IAPCatalog::Product* IAPCatalog::FindProduct(std::string_view identifier) const {
  for (const std::unique_ptr<Product>& product : _products) {
    if (product->Identifier == identifier) return product.get();
  }
  return nullptr;
}

std::vector<IAPCatalog::Product*> IAPCatalog::GetProducts(const Predicate& predicate, bool includeUnavailable) const {
  std::vector<Product*> result;
  for (const std::unique_ptr<Product>& product : _products) {
    // An empty predicate accepts every product.
    if ((includeUnavailable || product->Available) && (!predicate || predicate(*product))) {
      result.push_back(product.get());
    }
  }
  // The stable sort keeps products that compare equal in catalogue order, so the first match is
  // the same on each call.
  std::stable_sort(result.begin(), result.end(),
                   [](const Product* a, const Product* b) { return a->CompareTo(*b) < 0; });
  return result;
}

IAPCatalog::Product* IAPCatalog::FindProduct(const Predicate& predicate, bool includeUnavailable) const {
  std::vector<Product*> products = GetProducts(predicate, includeUnavailable);
  return products.empty() ? nullptr : products.front();
}

// The cache is outdated when its stamp differs from CacheStamp, when it has no time, or when it is
// more than a day old; at exactly one day it still counts as current. Changing CacheStamp
// therefore forces a refresh.
bool IAPCatalog::IsOutdated() const {
  try {
    const std::string stamp = _storage.Get<std::string>(GameVersionKey, "");
    if (stamp != CacheStamp) return true;
    if (!_storage.Contains(CacheDateTimeKey)) return true;
    const engine::DateTime cached = engine::DateTime::FromBinary(_storage.Get<std::int64_t>(CacheDateTimeKey, 0));
    return _utcNow() - cached > _pricepointsExpirationtime;
  } catch (const std::exception&) {
    // A cache stamp that cannot be read is an outdated one.
    return true;
  }
}

// Returns the address unchanged when it has the https scheme and also parses as a web address.
std::optional<std::string> IAPCatalog::PricePointsUrl(std::string_view serverAddress) {
  if (!StartsWithHttps(serverAddress) || !engine::ParseWebAddress(serverAddress)) return std::nullopt;
  return std::string(serverAddress);
}

// Forcing skips only the age check; a server and an https address are still needed. The routine
// uses members after it resumes, so the catalogue must outlive it.
engine::Routine IAPCatalog::UpdatePricePoints(bool forceReload) {
  if (!forceReload && !IsOutdated()) co_return;
  if (!_server) co_return;
  const std::optional<std::string> url = PricePointsUrl(_server->ServerAddress);
  if (!url) {
    engine::Log::Error("The game server's address must be https: '" + _server->ServerAddress +
                       "'; the price points are not refreshed.");
    co_return;
  }
  engine::WebForm form = _server->RequestParameters ? _server->RequestParameters() : engine::WebForm();
  form.AddField("action", PricePointsAction);
  // From here the guard disposes the request on every way out, the early returns below included.
  DisposeAtEnd guard{LumoWebRequest::Post("PricePoints", *url, form, _server->TimeoutSeconds)};
  // The certificate authorities and the size limit are set before the request is sent.
  guard.request->SetCertificateAuthorityFile(_server->CertificateAuthorityFile);
  guard.request->SetMaxResponseBytes(_server->MaxResponseBytes);
  co_yield guard.request->SendWebRequest();

  // Nothing in the catalogue has changed up to this point, so returning leaves it as it was.
  if (guard.request->IsError()) {
    engine::Log::Warning("Error downloading pricepoints. Error:\n" + guard.request->ErrorMessage() + "\nResponse:\n" +
                         guard.request->DownloadHandler());
    co_return;
  }
  std::vector<StorageDictionary> records;
  std::int32_t version = -1;
  if (!CheckPricePoints(guard.request->DownloadHandler(), records, version)) {
    engine::Log::Error("Invalid remote pricepoints. - Not using them.");
    co_return;
  }
  UpdateFromRecords(std::move(records));
  // The stamp and time are written only after the answer was accepted. A failed download leaves an
  // outdated cache outdated, and the next unforced call tries again.
  _storage.Set(GameVersionKey, CacheStamp);
  _storage.Set(CacheDateTimeKey, _utcNow().ToBinary());
  Save();
}

void IAPCatalog::UpdateProducts(const std::vector<sdk::StoreProductInfo>& platformProducts) {
  for (const sdk::StoreProductInfo& platform : platformProducts) {
    Product* product = FindProduct(platform.Id);
    if (product == nullptr) continue;
    // The overlay starts from the product's own record and goes back through AddOrUpdate, so the
    // fields the platform does not report are carried along.
    StorageDictionary stored = product->Serialize();
    // An empty platform value removes the key instead of leaving an older text in place.
    auto setOrRemove = [&stored](std::string_view key, const std::string& value) {
      if (value.empty()) {
        stored.Remove(key);
      } else {
        stored.Set(key, std::string_view(value));
      }
    };
    setOrRemove(StoreProduct::ProductTitleKey, platform.LocalizedTitle);
    setOrRemove(StoreProduct::ProductDescriptionKey, platform.LocalizedDescription);
    setOrRemove(StoreProduct::ProductCurrencyCodeKey, platform.IsoCurrencyCode);
    setOrRemove(StoreProduct::ProductFormattedPriceKey, platform.LocalizedPriceString);
    stored.SetEnum(StoreProduct::TypeKey, GetIAPType(platform.Type));
    // A price that does not parse leaves the former one standing.
    if (const std::optional<engine::Decimal> price = PricePointsParser::ParseInvariantDecimal(platform.LocalizedPrice)) {
      stored.Set(StoreProduct::ProductPriceKey, *price);
    }
    AddOrUpdate(std::move(stored));
  }
  // One save covers the whole batch.
  Save();
}

// Unsupported types are logged and treated as consumable. GetIAPType answers Unknown for its
// unsupported types instead, so the two are not inverses for those.
sdk::StoreProductType IAPCatalog::GetProductType(IAPType type) {
  switch (type) {
    case IAPType::Consumable:
      return sdk::StoreProductType::Consumable;
    case IAPType::Subscription:
      return sdk::StoreProductType::Subscription;
    default:
      engine::Log::Warning(engine::Format("IAP type '{0}' is not supported", NameOf(type)));
      return sdk::StoreProductType::Consumable;
  }
}

IAPType IAPCatalog::GetIAPType(sdk::StoreProductType type) {
  switch (type) {
    case sdk::StoreProductType::Consumable:
      return IAPType::Consumable;
    case sdk::StoreProductType::Subscription:
      return IAPType::Subscription;
    default:
      engine::Log::Warning(engine::Format("Product type '{0}' is not supported", "NonConsumable"));
      return IAPType::Unknown;
  }
}

}  // namespace isle
