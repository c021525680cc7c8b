/*
 * Resolves a balance key to a store product in two steps: the key's text is read as a game product
 * name, then the store is searched for a product with that name in the requested category. The
 * result is a reference, so a failed search has to end in an exception.
 */
#include "src/economy/iap/store_product_property_extensions.h"

#include <string>

#include "engine/base/format.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/storage/properties/parsing/enum_names.h"
#include "src/storage/properties/parsing/properties_exception.h"

namespace isle {

LumoStoreProduct& StoreProductPropertyExtensions::GetStoreProduct(const IPropertyDictionary& dictionary,
                                                                  std::string_view key, StoreProductCategory category,
                                                                  const IAPStore& store) {
  const std::string name = dictionary.GetProperty<std::string>(key);
  LumoStoreProduct* product = store.FindProduct(
      [category, &name](const LumoStoreProduct& candidate) {
        return candidate.Category == category && candidate.GameProductName == name;
      },
      false);
  // The message carries the full key and the name that was looked up, so a misspelt balance entry
  // can be found from the error alone.
  if (product == nullptr) {
    throw PropertiesException(engine::Format("{0} in the category '{1}' for property key '{2}' does not exist: '{3}'.",
                                             "LumoStoreProduct", NameOf(category), dictionary.GetFullKey(key), name));
  }
  return *product;
}

}  // namespace isle
