/*
 * Turns a stored record into a product's fields and back, and ranks products by price. Update
 * fills the fields through Read, ReadProperties and ReadType, which fall back to a default on a
 * bad value, so one damaged field leaves the others readable. Serialize writes under the same
 * keys, so a key or kind changed on one side must change on the other. A default taken on reading
 * is written out like a real value at the next Serialize.
 */
#include "src/economy/iap/store_product.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/core/log.h"

namespace isle {

namespace {

// A broken record must not stop the catalogue from loading: a wrong kind reads as the default.
template <class T>
T Read(const StorageDictionary& storage, std::string_view key, const T& defaultValue) {
  try {
    return storage.Get<T>(key, defaultValue);
  } catch (const StorageDictionaryError& error) {
    engine::Log::Error(std::string("Store product field '") + std::string(key) + "' cannot be read: " + error.what());
    return defaultValue;
  }
}

// A missing key gives an empty map without a log entry, as a product may simply have no
// properties. A map that cannot be read is dropped whole.
StoreProduct::PropertyMap ReadProperties(StorageDictionary storage) {
  if (!storage.Contains(StoreProduct::CustomPropertiesKey)) return {};
  try {
    return storage.GetDictionary<std::string>(StoreProduct::CustomPropertiesKey);
  } catch (const StorageDictionaryError& error) {
    engine::Log::Error(std::string("Store product custom properties cannot be read: ") + error.what());
    return {};
  }
}

// The stored number is matched against the named values instead of being cast, so a number without
// a name becomes Unknown and no unlisted enum value gets into Type.
IAPType ReadType(const StorageDictionary& storage) {
  const std::int32_t value = Read<std::int32_t>(storage, StoreProduct::TypeKey, 0);
  for (const auto& entry : EnumNames<IAPType>::kValues) {
    if (static_cast<std::int32_t>(entry.value) == value) return entry.value;
  }
  return IAPType::Unknown;
}

int Sign(const engine::Decimal& a, const engine::Decimal& b) { return a < b ? -1 : (b < a ? 1 : 0); }

}  // namespace

// Not a merge: a record holding just a price also resets Identifier to "unknown" and Available to
// false, so callers must pass the full record.
void StoreProduct::Update(StorageDictionary storage) {
  Available = Read<bool>(storage, AvailableKey, false);
  Identifier = Read<std::string>(storage, ProductIdentifierKey, std::string(UnknownIdentifier));
  Title = Read<std::string>(storage, ProductTitleKey, "");
  Description = Read<std::string>(storage, ProductDescriptionKey, "");
  Price = Read<engine::Decimal>(storage, ProductPriceKey, engine::Decimal::Zero);
  CurrencyCode = Read<std::string>(storage, ProductCurrencyCodeKey, "");
  FormattedPrice = Read<std::string>(storage, ProductFormattedPriceKey, "");
  DollarPrice = Read<engine::Decimal>(storage, ProductDollarPriceKey, engine::Decimal::Zero);
  EuroPrice = Read<engine::Decimal>(storage, ProductEuroPriceKey, engine::Decimal::Zero);
  CustomProperties = ReadProperties(storage);
  Type = ReadType(storage);
}

StorageDictionary StoreProduct::Serialize() const {
  StorageDictionary storage;
  storage.Set(ProductIdentifierKey, std::string_view(Identifier));
  storage.Set(ProductTitleKey, std::string_view(Title));
  storage.Set(ProductDescriptionKey, std::string_view(Description));
  storage.Set(ProductPriceKey, Price);
  storage.Set(ProductCurrencyCodeKey, std::string_view(CurrencyCode));
  storage.Set(ProductFormattedPriceKey, std::string_view(FormattedPrice));
  storage.Set(ProductEuroPriceKey, EuroPrice);
  storage.Set(ProductDollarPriceKey, DollarPrice);
  storage.SetDictionary(CustomPropertiesKey, CustomProperties);
  storage.Set(AvailableKey, Available);
  storage.SetEnum(TypeKey, Type);
  return storage;
}

std::string StoreProduct::ToString() const {
  return engine::Format("[StoreProduct: {0}; Available: {1}]", Identifier, Available ? "True" : "False");
}

// This product's own prices choose the field, and the other product is compared on that same
// field. With Price 4.99 against 9.99 the result is -1, and the euro and dollar prices are not
// looked at.
int StoreProduct::CompareTo(const StoreProduct& other) const {
  if (Price > engine::Decimal::Zero) return Sign(Price, other.Price);
  if (EuroPrice > engine::Decimal::Zero) return Sign(EuroPrice, other.EuroPrice);
  if (DollarPrice > engine::Decimal::Zero) return Sign(DollarPrice, other.DollarPrice);
  return 0;
}

}  // namespace isle
