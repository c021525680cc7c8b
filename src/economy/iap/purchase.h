// One successful transaction of the platform's store, with the product it bought.
#pragma once

#include <string>

#include "src/economy/iap/iap_store_types.h"

namespace isle {

class LumoStoreProduct;

struct Purchase {
  // Owned by the catalogue, which keeps its products for the store's life.
  LumoStoreProduct* Product = nullptr;
  std::string TransactionID;
  std::string OrderId;
  bool ShouldBeConsumed = false;
  // Proof of purchase for the game's server: never logged, never in ToString.
  std::string Receipt;
  IapSource Source = IapSource::Unknown;

  std::string ToString() const;
};

}  // namespace isle
