// Sales of store products: one product swapped for its sale twin, or the sale versions of the cash
// packs, the gold packs or both. Their products are looked up again whenever the store initialises.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/iap/store_product_category.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/live_ops_event.h"
#include "src/storage/properties/parsing/enum_names.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionaryRoot;
class LumoStoreProduct;

// Which sources may run multi-currency sales; flags.
enum class SaleSource : std::int32_t { None = 0, TavikServer = 1, LiveOps = 2, Any = 3 };

template <>
struct EnumNames<SaleSource> {
  using E = SaleSource;
  static constexpr std::string_view kTypeName = "SaleSource";
  static constexpr std::array<EnumName<E>, 4> kValues{
      {{"None", E::None}, {"TavikServer", E::TavikServer}, {"LiveOps", E::LiveOps}, {"Any", E::Any}}};
};

// The balance data's say on the sources of multi-currency sales; read at every use, so a server
// override takes effect at once.
class MultiCurrencyIAPSaleEventTriggerProperties {
 public:
  static constexpr const char* TypeName = "multiCurrencyIAPSales";
  static constexpr const char* SaleSourceKey = "saleSource";

  explicit MultiCurrencyIAPSaleEventTriggerProperties(isle::SaleSource saleSource = isle::SaleSource::Any)
      : _saleSource(saleSource) {}
  // Without the section both sources may run sales. Throws PropertiesException for an unknown source.
  explicit MultiCurrencyIAPSaleEventTriggerProperties(const IPropertyDictionaryRoot& root);
  isle::SaleSource SaleSource() const { return _saleSource.Value; }
  void SetSaleSource(isle::SaleSource saleSource) { _saleSource.Value = saleSource; }
  bool Allows(isle::SaleSource source) const {
    return (static_cast<std::int32_t>(_saleSource.Value) & static_cast<std::int32_t>(source)) != 0;
  }

 private:
  PersistentProperty<isle::SaleSource> _saleSource;
};

// Also a discount event, so the shop's packs count as on sale; its products carry their own
// amounts, so it names no percentage.
class IAPSaleEventBase : public LiveOpsEvent, public IDiscountEvent {
 public:
  IAPSaleEventBase(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies);
  IAPSaleEventBase(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  ~IAPSaleEventBase() override;

  virtual bool IsRelevantForStoreProduct(const LumoStoreProduct& product) const = 0;
  virtual bool IsRelevantForCurrency(CurrencyType currencyType) const = 0;
  virtual bool IsRelevantForCategory(StoreProductCategory category) const = 0;
  engine::Decimal DiscountMultiplier() const override { return engine::Decimal::One; }
  void Release() override;
  // Looks the products up again now, as when the store initialises.
  void ReloadIaps() { LoadIaps(); }

  // Raised after the products were looked up again.
  engine::Event<> ProductsChangedEvent;

 protected:
  virtual void LoadIaps() = 0;
  // Subclasses call it at the end of their constructors, once their fields are set.
  void Subscribe();

 private:
  engine::EventHandle _initializedHandle = 0;
};

class SingleIAPSaleEvent final : public IAPSaleEventBase {
 public:
  static constexpr const char* IAPSuffixKey = "IAPSuffix";

  SingleIAPSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies, std::string iapSuffix);
  SingleIAPSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  static std::unique_ptr<SingleIAPSaleEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                      const LiveOpsEventDependencies& dependencies,
                                                      const LiveOpsEventCommon& common);

  LiveOpsEventType Type() const override { return LiveOpsEventType::SingleIAP; }
  bool IsValid() const override { return _storeProduct != nullptr && _saleEventStoreProduct != nullptr; }
  const std::string& IAPSuffix() const { return _iapSuffix; }
  const LumoStoreProduct* StoreProduct() const { return _storeProduct; }
  const LumoStoreProduct* SaleEventStoreProduct() const { return _saleEventStoreProduct; }
  bool IsRelevantForStoreProduct(const LumoStoreProduct& product) const override;
  bool IsRelevantForCurrency(CurrencyType currencyType) const override;
  bool IsRelevantForCategory(StoreProductCategory category) const override;
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  void LoadIaps() override;
  bool TryGetStartAnnouncementPopupRequest(PopupClosed onClosed, std::shared_ptr<PopupRequest>& request) override;

 private:
  std::string _iapSuffix;
  const LumoStoreProduct* _storeProduct = nullptr;
  const LumoStoreProduct* _saleEventStoreProduct = nullptr;
};

class MultiCurrencyIAPSaleEvent final : public IAPSaleEventBase {
 public:
  // CashAndGold shares Gold's number, so such a sale covers the gold packs alone.
  enum class IAPType : std::int32_t { Cash = 0, Gold = 1, CashAndGold = 1 };
  static constexpr const char* ActiveIAPTypeKey = "ActiveIAPType";

  MultiCurrencyIAPSaleEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies, IAPType type);
  MultiCurrencyIAPSaleEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies);
  // "iap_type" is a member's name in its exact letter case, or its number.
  static std::unique_ptr<MultiCurrencyIAPSaleEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                             const LiveOpsEventDependencies& dependencies,
                                                             const LiveOpsEventCommon& common);

  LiveOpsEventType Type() const override { return LiveOpsEventType::MultiCurrencyIAP; }
  bool IsValid() const override;
  IAPType ActiveIAPType() const { return _type; }
  const std::vector<const LumoStoreProduct*>& CashSaleProducts() const { return _cashSaleProducts; }
  const std::vector<const LumoStoreProduct*>& GoldSaleProducts() const { return _goldSaleProducts; }
  bool IsRelevantForStoreProduct(const LumoStoreProduct& product) const override;
  bool IsRelevantForCurrency(CurrencyType currencyType) const override;
  bool IsRelevantForCategory(StoreProductCategory category) const override;
  bool Equals(const LiveOpsEvent* other) const override;
  StorageDictionary Serialize() const override;

 protected:
  void LoadIaps() override;

 private:
  bool IsCurrencyOnSale(CurrencyType currencyType) const;
  std::vector<const LumoStoreProduct*> ProductsFor(CurrencyType currencyType) const;

  IAPType _type;
  std::vector<const LumoStoreProduct*> _cashSaleProducts;
  std::vector<const LumoStoreProduct*> _goldSaleProducts;
};

}  // namespace isle
