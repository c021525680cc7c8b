// The store's own sheet over the game before a purchase is charged: the product, its price on the
// buy button, and cancel. The player's answer goes to the store that opened it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace sdk {

class LocalPurchasingSdk;
struct StoreProductInfo;

class StorePurchaseSheet : public engine::Component {
 public:
  static StorePurchaseSheet* Create(LocalPurchasingSdk& store, std::uint64_t sheet, const StoreProductInfo& product);

  void OnBuyClicked() { Answer(true); }
  void OnCancelClicked() { Answer(false); }
  // The store is gone or has closed the sheet: it answers nobody.
  void Detach() { _store = nullptr; }

  const std::string& productTitle() const { return _title; }
  const std::string& priceText() const { return _price; }

 protected:
  void OnDestroy() override;

 private:
  void Answer(bool buy);

  LocalPurchasingSdk* _store = nullptr;
  std::uint64_t _sheet = 0;
  std::string _title;
  std::string _price;
};

}  // namespace sdk
