// Reads of store products from a balance section: the key's text is the game product name of a
// product of the requested category.
#pragma once

#include <string_view>

#include "src/economy/iap/store_product_category.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

class IAPStore;
class LumoStoreProduct;

struct StoreProductPropertyExtensions {
  // Products the store marks unavailable are not found. Throws PropertiesException when none matches.
  static LumoStoreProduct& GetStoreProduct(const IPropertyDictionary& dictionary, std::string_view key,
                                           StoreProductCategory category, const IAPStore& store);
};

}  // namespace isle
