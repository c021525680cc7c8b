// The game's list of store products, kept in the save tree so prices and contents are known before
// the platform's store answers. Filled from the shipped price points, refreshed from the game server
// at most once a day, and overlaid with the texts and prices the platform reports.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/time_span.h"
#include "engine/core/routine.h"
#include "engine/net/web_request.h"
#include "src/economy/iap/iap_type.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace sdk {
struct StoreProductInfo;
enum class StoreProductType;
}  // namespace sdk

namespace isle {

class LumoWebRequest;
class StorageController;

// Where the price points are fetched: the game server, over https with its certificate checked.
struct PricePointsServerSettings {
  std::string ServerAddress;
  // Certificate authorities to trust instead of the system's; empty for the system's.
  std::string CertificateAuthorityFile;
  int TimeoutSeconds = 5;
  // A price-points text is small; a longer answer is refused.
  std::size_t MaxResponseBytes = 1024 * 1024;
  // The form fields every request to the server carries (who asks, from which device); none sends
  // the action alone.
  std::function<engine::WebForm()> RequestParameters;
  // Tells the server that a purchase starts; the store sends it and never reads the answer. None
  // sends nothing.
  std::function<std::shared_ptr<LumoWebRequest>(std::string_view item)> PurchaseIntent;
};

class IAPCatalog {
 public:
  static constexpr std::string_view StoreProductsKey = "StoreProductsKey";
  static constexpr std::string_view GameVersionKey = "GameVersionKey";
  static constexpr std::string_view CacheDateTimeKey = "CacheDateTimeKey";
  static constexpr std::string_view DefaultPricePointsVersionKey = "DefaultPricePointsVersionKey";
  static constexpr std::string_view CacheStamp = "1.4.1";
  static constexpr std::string_view PricePointsAction = "getallpricepoints";

  using Product = LumoStoreProduct;
  using ProductFactory = std::function<std::unique_ptr<Product>(StorageDictionary)>;
  using Predicate = std::function<bool(const Product&)>;
  using UtcNow = std::function<engine::DateTime()>;

  // server: none disables the remote refresh. defaultPricePoints: the resource name of the shipped
  // price points. Loads the stored products, then applies the shipped price points when newer.
  IAPCatalog(StorageDictionary storage, std::optional<PricePointsServerSettings> server,
             StorageController& storageController, ProductFactory factory, UtcNow utcNow,
             std::string_view defaultPricePoints = "defaultpricepoints-android");
  IAPCatalog(const IAPCatalog&) = delete;
  IAPCatalog& operator=(const IAPCatalog&) = delete;

  std::vector<Product*> AvailableProducts() const;
  const std::vector<std::unique_ptr<Product>>& AllProducts() const { return _products; }
  Product* FindProduct(std::string_view identifier) const;
  // Sorted by the products' comparison, cheapest first.
  std::vector<Product*> GetProducts(const Predicate& predicate, bool includeUnavailable) const;
  Product* FindProduct(const Predicate& predicate, bool includeUnavailable) const;

  // Refreshes from the game server when forced or when the cache is outdated. Every failure keeps
  // the catalogue and its cache stamp.
  engine::Routine UpdatePricePoints(bool forceReload);
  bool IsOutdated() const;
  // Overlays the platform's texts, currency and price; availability, reference prices and custom
  // properties stay. Products unknown to the catalogue are ignored.
  void UpdateProducts(const std::vector<sdk::StoreProductInfo>& platformProducts);

  static sdk::StoreProductType GetProductType(IAPType type);
  static IAPType GetIAPType(sdk::StoreProductType type);
  // The price points pass when they parse and the first record has an identifier, a price and
  // custom properties.
  static bool CheckPricePoints(std::string_view text, std::vector<StorageDictionary>& records, std::int32_t& version);
  // The price-points address on the game server; none unless it is https.
  static std::optional<std::string> PricePointsUrl(std::string_view serverAddress);

 private:
  void LoadFromStorage();
  void ApplyDefaultPricePoints(std::string_view name);
  void AddOrUpdate(StorageDictionary record);
  void UpdateFromRecords(std::vector<StorageDictionary> records);
  static bool IsRefused(const StorageDictionary& record);
  void Save();

  engine::TimeSpan _pricepointsExpirationtime = engine::TimeSpan::FromDays(1);
  StorageDictionary _storage;
  std::optional<PricePointsServerSettings> _server;
  StorageController& _storageController;
  ProductFactory _storeProductFactory;
  UtcNow _utcNow;
  std::vector<std::unique_ptr<Product>> _products;
  bool _refusedStoredProduct = false;
};

}  // namespace isle
