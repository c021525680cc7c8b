// The game's record of one item the platform's store sells: identifier, texts, prices, availability,
// type and the free-form custom properties that say what it gives. Its stored form is the record the
// catalogue keeps and the price points are parsed into.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/decimal.h"
#include "src/economy/iap/iap_type.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class StoreProduct : public IStorable {
 public:
  static constexpr std::string_view AvailableKey = "Available";
  static constexpr std::string_view ProductIdentifierKey = "ProductIdentifier";
  static constexpr std::string_view ProductTitleKey = "ProductTitle";
  static constexpr std::string_view ProductDescriptionKey = "ProductDescription";
  static constexpr std::string_view ProductPriceKey = "ProductPrice";
  static constexpr std::string_view ProductCurrencyCodeKey = "ProductCurrencyCode";
  static constexpr std::string_view ProductFormattedPriceKey = "ProductFormattedPrice";
  static constexpr std::string_view ProductDollarPriceKey = "ProductDollarPrice";
  static constexpr std::string_view ProductEuroPriceKey = "ProductEuroPrice";
  static constexpr std::string_view CustomPropertiesKey = "CustomProperties";
  static constexpr std::string_view TypeKey = "Type";
  static constexpr std::string_view UnknownIdentifier = "unknown";

  using PropertyMap = OrderedMap<std::string, std::string>;

  ~StoreProduct() override = default;
  StoreProduct(const StoreProduct&) = delete;
  StoreProduct& operator=(const StoreProduct&) = delete;

  // Every field is read again; a missing key takes its default. A value of the wrong kind (a broken
  // save) is logged and takes the default too.
  virtual void Update(StorageDictionary storage);
  StorageDictionary Serialize() const override;
  std::string ToString() const;
  // By the first of price, euro price and dollar price that this product has above 0; equal when it
  // has none.
  virtual int CompareTo(const StoreProduct& other) const;

  bool Available = false;
  std::string Identifier = std::string(UnknownIdentifier);
  std::string Title;
  std::string Description;
  engine::Decimal Price;
  std::string CurrencyCode;
  std::string FormattedPrice;
  engine::Decimal DollarPrice;
  engine::Decimal EuroPrice;
  PropertyMap CustomProperties;
  IAPType Type = IAPType::Consumable;

 protected:
  // Derived classes call Update themselves once they are built, so their own reading runs too.
  StoreProduct() = default;
};

}  // namespace isle
