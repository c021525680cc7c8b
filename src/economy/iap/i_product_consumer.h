// Grants the contents of a bought store product. onConsumed runs once the contents are granted, and
// never when granting fails, so the purchase stays pending with the platform.
#pragma once

#include <functional>

namespace isle {

class LumoStoreProduct;

class IProductConsumer {
 public:
  virtual ~IProductConsumer() = default;
  virtual bool CanConsumeProduct(const LumoStoreProduct& product) const = 0;
  virtual void TryConsumeProduct(const LumoStoreProduct& product, std::function<void()> onConsumed) = 0;
};

}  // namespace isle
